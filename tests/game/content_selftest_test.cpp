// What the full self-test run's mounted groups rely on in the packaged document: AUTO on the
// flying sword travels before any cast can dismount it, and the attack press of the dismount
// group is an attack, never a quest action. Each rule is a function of a document, so a copy
// with the offending value changed shows that the rule sees it.
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/content_doc.h"

using eng::Json;

namespace {

constexpr int MOUNTED_LEVEL = 35;
constexpr double MOUNTED_MP = 240.0;
constexpr double AUTO_FAR_RANGE = 300.0;  // beyond this AUTO would cast from where it stands
constexpr double ACTION_REACH = 420.0;    // a quest character this near takes the attack press
constexpr eng::Vec2 FOREST_ENTRY{640, 1240};

const Json& first(const Json& list) { return list.empty() ? eng::empty_object() : list[0]; }

Json& sect1_branch1_skills(Json& doc) { return doc["sects"][0]["branches"][0]["skills"]; }

/** Every skill of sect 1 branch 1 that a level-35 player with 240 mp can cast reaches ≤ 300 px. */
bool mounted_auto_skills_short(const Json& doc) {
    const Json& skills = eng::read_arr(first(eng::read_arr(first(eng::read_arr(doc, "sects")), "branches")), "skills");
    if (skills.empty()) return false;
    for (const Json& s : skills) {
        const bool castable = eng::read_int(s, "unlock", 1) <= MOUNTED_LEVEL && eng::read_num(s, "mp", 0) <= MOUNTED_MP;
        if (castable && eng::read_num(s, "range", 0) > AUTO_FAR_RANGE) return false;
    }
    return true;
}

/** Quest 21 is no "action" quest whose character stands within 420 px of the forest entry. */
bool quest21_no_action_near_entry(const Json& doc) {
    const Json& q = content::find_by(eng::read_arr(doc, "openingQuests"), "n", "21");
    const Json& o = eng::read_obj(q, "objective");
    if (eng::read_str(o, "type") != "action" || eng::read_str(o, "map") != "village_edge") return true;
    const eng::Vec2 at{float(eng::read_num(o, "x", 0) * content::DESIGN_TO_WORLD),
                       float(eng::read_num(o, "y", 0) * content::DESIGN_TO_WORLD)};
    return (at - FOREST_ENTRY).length() > ACTION_REACH;
}

}  // namespace

TEST(ContentSelftest, MountedAutoSkillsReachNoFurtherThan300) {
    ASSERT_TRUE(content::doc().is_object());
    EXPECT_TRUE(mounted_auto_skills_short(content::doc()));
    Json copy = content::doc();
    Json& skill = sect1_branch1_skills(copy)[2];
    skill["range"] = 400;
    skill["unlock"] = 20;
    EXPECT_FALSE(mounted_auto_skills_short(copy));
    skill["unlock"] = 36;  // out of reach at the group's level: allowed
    EXPECT_TRUE(mounted_auto_skills_short(copy));
}

TEST(ContentSelftest, Quest21IsNoActionQuestBesideTheForestEntry) {
    EXPECT_TRUE(quest21_no_action_near_entry(content::doc()));
    Json copy = content::doc();
    for (Json& q : copy["openingQuests"]) {
        if (eng::read_int(q, "n", 0) != 21) continue;
        q["objective"] = Json{{"type", "action"}, {"map", "village_edge"}, {"x", 500}, {"y", 800}};
    }
    EXPECT_FALSE(quest21_no_action_near_entry(copy));
}

namespace {

const Json& map_of(const Json& doc, std::string_view id) { return content::find_by(eng::read_arr(doc, "maps"), "id", id); }

/** The village's signposts read "Lv1" to the forest and "locked" to the town at level 0, and
 *  its arrival line says it is safe: portals to both, the forest's ordinary monsters' bands
 *  from level 1, the town from a level above 0, the village safe. */
bool village_signs_hold(const Json& doc) {
    const Json& village = map_of(doc, "village");
    bool to_forest = false, to_town = false;
    for (const Json& p : eng::read_arr(village, "portals")) {
        to_forest = to_forest || eng::read_str(p, "to") == "village_edge";
        to_town = to_town || eng::read_str(p, "to") == "town";
    }
    int lowest = 0;
    for (const Json& sp : eng::read_arr(map_of(doc, "village_edge"), "spawns")) {
        const Json& m = content::find_by(eng::read_arr(doc, "monsters"), "species", eng::read_str(sp, "species"));
        if (eng::read_truthy(m, "boss")) continue;
        const Json& band = eng::read_arr(m, "levelBand");
        const int lv = band.empty() ? eng::read_int(m, "level", 0) : eng::as_int(band[0]);
        if (lowest == 0 || lv < lowest) lowest = lv;
    }
    return to_forest && to_town && lowest == 1 && eng::read_int(map_of(doc, "town"), "minLevel", 0) >= 1 &&
           eng::read_truthy(village, "safe");
}

Json& map_in(Json& doc, std::string_view id) {
    for (Json& m : doc["maps"]) {
        if (eng::read_str(m, "id") == id) return m;
    }
    return doc["maps"][0];
}

}  // namespace

TEST(ContentSelftest, VillageSignpostsAndArrivalLineHaveWhatTheyRead) {
    EXPECT_TRUE(village_signs_hold(content::doc()));
    const auto broken = [](auto edit) {
        Json copy = content::doc();
        edit(copy);
        return village_signs_hold(copy);
    };
    EXPECT_FALSE(broken([](Json& d) { map_in(d, "town")["minLevel"] = 0; }));
    EXPECT_FALSE(broken([](Json& d) { map_in(d, "village")["safe"] = false; }));
    EXPECT_FALSE(broken([](Json& d) { map_in(d, "village")["portals"] = Json::array(); }));
    EXPECT_FALSE(broken([](Json& d) {
        for (Json& m : d["monsters"]) {
            m["levelBand"] = Json::array({2, 9});
        }
    }));
}
