// Maps, monsters and the opening story of the packaged document: the shapes that route
// guidance, the quest navigator and the map signs rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "game/content_doc.h"

using content::DESIGN_TO_WORLD;
using content::doc;
using content::map_def;
using content::monster;
using content::quest;
using eng::Json;
using eng::read_arr;
using eng::read_int;
using eng::read_num;
using eng::read_obj;
using eng::read_str;

namespace {

/** Character radius plus the border that collision keeps free, in world px. */
constexpr double EDGE_CLEARANCE = 36 + 22;
/** Distance at which a running character enters a portal, world px. */
constexpr double PORTAL_REACH = 46;

// Holds world pixels throughout. Document coordinates are in design units and must go through
// world() or box_centre() before they are compared with the pixel distances above.
struct Pt { double x, y; };
double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The key names are parameters because one record can hold several points: a portal has its own x
// and y as well as toX and toY, which belong to the destination map.
Pt world(const Json& rec, const char* kx = "x", const char* ky = "y") {
    return {read_num(rec, kx) * DESIGN_TO_WORLD, read_num(rec, ky) * DESIGN_TO_WORLD};
}
// Takes the midpoint in design units and scales it afterwards; a box from 100 to 300 gives 200
// times DESIGN_TO_WORLD.
Pt box_centre(const Json& box) {
    return {(read_num(box, "xMin") + read_num(box, "xMax")) / 2 * DESIGN_TO_WORLD,
            (read_num(box, "yMin") + read_num(box, "yMax")) / 2 * DESIGN_TO_WORLD};
}
// Callers check the result with empty() to find out that the map has no spawn of that species.
const Json& spawn_box(const Json& map, const std::string& species) {
    return content::find_by(read_arr(map, "spawns"), "species", species);
}
const Json& portal_to(const Json& map, const std::string& to) {
    return content::find_by(read_arr(map, "portals"), "to", to);
}

/** Whether a world point lies inside the walkable area of a document map. */
::testing::AssertionResult inside(const std::string& map_id, Pt p) {
    // The usable area shrinks by 58 px on every side, limits included, so x may run from 58 to w -
    // 58. The map size is scaled first because p is already in world pixels.
    const auto& m = map_def(map_id);
    const double w = read_num(m, "w") * DESIGN_TO_WORLD, h = read_num(m, "h") * DESIGN_TO_WORLD;
    if (p.x >= EDGE_CLEARANCE && p.x <= w - EDGE_CLEARANCE && p.y >= EDGE_CLEARANCE &&
        p.y <= h - EDGE_CLEARANCE)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ") outside " << map_id;
}

/** Map ids reachable from `from` through the document's portals. */
std::set<std::string> reachable(const std::string& from) {
    // Breadth-first search with the start marked as seen, so the result includes the start even if
    // no portal leads back to it.
    std::set<std::string> seen{from};
    std::deque<std::string> queue{from};
    while (!queue.empty()) {
        // The id is copied because pop_front destroys the element that a reference would point to.
        const auto cur = queue.front();
        queue.pop_front();
        for (const auto& p : read_arr(map_def(cur), "portals")) {
            const auto to = read_str(p, "to");
            // insert reports true only for a new id, so each map is queued once and the search
            // ends even when two maps have portals to each other.
            if (seen.insert(to).second) queue.push_back(to);
        }
    }
    return seen;
}

}  // namespace

TEST(ContentMaps, VillagePortalsMatchTheForestArrivalAndReachTown) {
    // Map sizes below are compared in design units, whereas the portal and arrival points go
    // through world() and are compared in pixels.
    const auto& v = map_def("village");
    EXPECT_EQ(read_int(v, "w"), 2560);
    EXPECT_EQ(read_int(v, "h"), 1792);
    // The default of true lets the village leave the flag out; only an explicit false fails.
    EXPECT_TRUE(eng::read_bool(v, "safe", true));
    const auto& forest = portal_to(v, "village_edge");
    Pt at = world(forest), arrive = world(forest, "toX", "toY");
    EXPECT_EQ(at.x, 3648);
    EXPECT_EQ(at.y, 1344);
    EXPECT_EQ(arrive.x, 480);
    EXPECT_EQ(arrive.y, 1440);
    EXPECT_FALSE(read_str(forest, "label").empty());
    const auto& town = portal_to(v, "town");
    // Stops here if there is no portal to town, so the key checks below report missing fields and
    // not a missing portal.
    ASSERT_FALSE(town.empty());
    EXPECT_TRUE(eng::has_key(town, "toX") && eng::has_key(town, "toY") && eng::has_key(town, "label"));
}

TEST(ContentMaps, TownForestAndAssemblyShapes) {
    const auto& town = map_def("town");
    EXPECT_GE(read_int(town, "minLevel"), 1);
    EXPECT_EQ(read_int(town, "w"), 2560);
    EXPECT_EQ(read_int(town, "h"), 1792);
    EXPECT_TRUE(eng::read_bool(town, "safe", true));
    const auto& edge = map_def("village_edge");
    EXPECT_EQ(read_int(edge, "w"), 2816);
    EXPECT_EQ(read_int(edge, "h"), 1920);
    // The default is the opposite of the one used for the town: a map that leaves the flag out
    // counts as unsafe here.
    EXPECT_FALSE(eng::read_bool(edge, "safe", false));
    EXPECT_EQ(read_int(edge, "minLevel"), 0);
    EXPECT_FALSE(map_def("assembly").empty());
}

TEST(ContentMaps, ForestSignReadsHuntingFromLevelOne) {
    // The start value lies above the expected minimum, so a forest with no ordinary monsters fails
    // instead of passing unnoticed.
    int lowest = 1000;
    for (const auto& s : read_arr(map_def("village_edge"), "spawns")) {
        const auto& m = monster(read_str(s, "species"));
        // Bosses are left out before their band is read, so they need no levelBand and cannot
        // lower the minimum.
        if (eng::read_bool(m, "boss")) continue;
        const auto& band = read_arr(m, "levelBand");
        ASSERT_GE(band.size(), 2u) << read_str(s, "species");
        EXPECT_GE(eng::as_int(band[0]), 1);
        // Keeps the smallest lower bound over all species: bands starting at 1 and 4 give 1.
        lowest = std::min(lowest, eng::as_int(band[0]));
    }
    EXPECT_EQ(lowest, 1);
    const auto& dog = monster("cho_hoang");
    EXPECT_EQ(read_str(dog, "name"), "Chó Hoang");
    EXPECT_EQ(read_int(dog, "level"), 2);
}

TEST(ContentMaps, EverySpawnedOrHuntedSpeciesHasAMonsterRecord) {
    for (const auto& m : read_arr(doc(), "maps"))
        for (const auto& s : read_arr(m, "spawns")) {
            EXPECT_FALSE(monster(read_str(s, "species")).empty()) << read_str(s, "species");
            // Checks the raw value's type, since a numeric read alone would not tell a missing
            // bound from a real one.
            for (const char* k : {"xMin", "xMax", "yMin", "yMax"}) EXPECT_TRUE(eng::read_any(s, k).is_number()) << k;
            // The strict comparisons rule out swapped bounds and boxes with no width or height.
            EXPECT_LT(read_num(s, "xMin"), read_num(s, "xMax"));
            EXPECT_LT(read_num(s, "yMin"), read_num(s, "yMax"));
        }
    for (const auto& q : read_arr(doc(), "openingQuests")) {
        const auto species = read_str(read_obj(q, "objective"), "species");
        // Objectives without a species, such as talks, are skipped; only a species that is named
        // must resolve to a monster.
        if (!species.empty()) { EXPECT_FALSE(monster(species).empty()) << species; }
    }
    // These species need a record whether or not a spawn or an opening quest names them.
    for (const char* sp : {"khi_rung", "heo_rung", "tuong_khi_duoi_cut", "soi", "soi_nhiem", "ma_troi_dam",
                           "hac_phong_lang_vuong"})
        EXPECT_FALSE(monster(sp).empty()) << sp;
    EXPECT_TRUE(eng::read_bool(monster("tuong_khi_duoi_cut"), "boss"));
    EXPECT_TRUE(eng::read_bool(monster("hac_phong_lang_vuong"), "boss"));
}

TEST(ContentMaps, EveryMapIsReachableFromTheVillage) {
    // The search runs once and follows portals in their own direction only, so this proves a way
    // out from the village to each map, not a way back.
    const auto from_village = reachable("village");
    for (const auto& m : read_arr(doc(), "maps")) EXPECT_TRUE(from_village.count(read_str(m, "id"))) << read_str(m, "id");
}

TEST(ContentMaps, PortalsLeadToKnownMapsAndArriveClearOfTheirPortals) {
    for (const auto& m : read_arr(doc(), "maps")) {
        const auto id = read_str(m, "id");
        for (const auto& p : read_arr(m, "portals")) {
            const auto to = read_str(p, "to");
            SCOPED_TRACE(id + " -> " + to);
            // Must hold before the arrival checks, which read the size and portals of the
            // destination map.
            ASSERT_FALSE(map_def(to).empty());
            EXPECT_FALSE(read_str(p, "label").empty());
            EXPECT_TRUE(inside(id, world(p)));
            // The portal stands on map id but its arrival point belongs to map to, so each is
            // measured against a different map's bounds.
            const Pt arrive = world(p, "toX", "toY");
            EXPECT_TRUE(inside(to, arrive));
            // Arriving inside a portal's reach would bounce the player straight back.
            for (const auto& back : read_arr(map_def(to), "portals"))
                EXPECT_GT(dist(arrive, world(back)), 2 * PORTAL_REACH);
        }
    }
}

TEST(ContentMaps, SpawnBoxCentresLieInsideTheirMaps) {
    // Only the midpoint is tested; a box may still extend into the border at its edges.
    for (const auto& m : read_arr(doc(), "maps"))
        for (const auto& s : read_arr(m, "spawns")) EXPECT_TRUE(inside(read_str(m, "id"), box_centre(s)));
}

TEST(ContentMaps, PointsStayOffTheWaterOfTheBuiltInLayouts) {
    // Ponds and streams of the maps with their own ground (design units: left, top, w, h).
    struct Water { const char* map; double x, y, w, h; };
    // A map without a row here counts as dry everywhere. A new layout with water needs its own row
    // before this test can guard its points.
    const Water WATER[] = {
        {"village", 2048, 384, 320, 256}, {"village_edge", 384, 1408, 448, 192}, {"intro", 768, 1024, 384, 160},
        {"town", 384, 1152, 448, 224},    {"map1", 1152, 1280, 640, 192},        {"bicanh", 1152, 1280, 512, 192},
    };
    constexpr double SHORE = 60;  // world px kept free around water
    // The rectangle is scaled first and the shore added afterwards, because the shore is already
    // in pixels. For the village pond, x is wet from 2048 to 2368 design units plus 60 px on
    // either side.
    auto wet = [&](const std::string& map, Pt p) {
        for (const auto& w : WATER)
            if (map == w.map && p.x > w.x * DESIGN_TO_WORLD - SHORE && p.x < (w.x + w.w) * DESIGN_TO_WORLD + SHORE &&
                p.y > w.y * DESIGN_TO_WORLD - SHORE && p.y < (w.y + w.h) * DESIGN_TO_WORLD + SHORE)
                return true;
        return false;
    };
    for (const auto& m : read_arr(doc(), "maps")) {
        const auto id = read_str(m, "id");
        for (const auto& p : read_arr(m, "portals")) {
            EXPECT_FALSE(wet(id, world(p))) << id << " portal to " << read_str(p, "to");
            // An arrival is checked against the water of the destination map, while the message
            // names the map the player came from.
            EXPECT_FALSE(wet(read_str(p, "to"), world(p, "toX", "toY"))) << "arrival from " << id;
        }
        for (const auto& s : read_arr(m, "spawns")) EXPECT_FALSE(wet(id, box_centre(s))) << id;
        EXPECT_FALSE(wet(id, world(m, "spawnX", "spawnY"))) << id;
    }
    for (const auto& q : read_arr(doc(), "openingQuests")) {
        const auto& o = read_obj(q, "objective");
        // Objectives without a point are skipped, as reading them anyway would test a position the
        // quest never gave.
        if (eng::has_key(o, "x")) { EXPECT_FALSE(wet(read_str(o, "map"), world(o))) << read_int(q, "n"); }
        for (const auto& s : read_arr(o, "spots")) EXPECT_FALSE(wet(read_str(s, "map"), world(s))) << read_int(q, "n");
    }
}

TEST(ContentMaps, PointsLieOnRoadsWhereNoPropIsPlanted) {
    // Roads and plazas of the built-in layouts (design units: left, top, w, h); random planting
    // keeps off them, and off a ring around every portal. Maps without a layout of their own
    // share the one road across the middle.
    struct Road { const char* map; double x, y, w, h; };
    const Road ROADS[] = {
        {"village", 320, 800, 2240, 192}, {"village", 1184, 320, 192, 1408}, {"village", 1024, 640, 512, 448},
        {"village_edge", 128, 896, 2560, 128}, {"village_edge", 2432, 320, 128, 704},
        {"intro", 128, 640, 1664, 128},
        {"town", 1216, 128, 128, 1600}, {"town", 384, 832, 2048, 128}, {"town", 1024, 576, 512, 384},
        {"assembly", 1088, 384, 128, 1152}, {"assembly", 512, 768, 1280, 128}, {"assembly", 832, 448, 640, 640},
        {"bicanh", 2240, 512, 128, 512}, {"*", 128, 896, 2560, 128},
    };
    constexpr double PORTAL_RING = 190;  // world px kept free of planting around a portal
    // A point counts as free of planting if it lies on a road of its map or within the ring of one
    // of that map's portals.
    auto on_road = [&](const std::string& map, Pt p) {
        for (const auto& r : ROADS) {
            // The shared road applies to every map except the four named here. village_edge and
            // bicanh therefore use it in addition to their own rows; a new map with a full layout
            // must be added to this exclusion.
            const bool own = map == r.map || (std::string(r.map) == "*" && map != "village" && map != "town" &&
                                              map != "assembly" && map != "intro");
            // Left and top edges count as road, right and bottom edges do not, so adjoining
            // rectangles do not overlap.
            if (own && p.x >= r.x * DESIGN_TO_WORLD && p.x < (r.x + r.w) * DESIGN_TO_WORLD &&
                p.y >= r.y * DESIGN_TO_WORLD && p.y < (r.y + r.h) * DESIGN_TO_WORLD)
                return true;
        }
        // An arrival off the road can still pass through this ring. Together with the bounce check
        // it then has to lie more than 92 px but less than 190 px from the nearest portal.
        for (const auto& portal : read_arr(map_def(map), "portals"))
            if (dist(world(portal), p) < PORTAL_RING) return true;
        return false;
    };
    for (const auto& m : read_arr(doc(), "maps")) {
        const auto id = read_str(m, "id");
        // Only arrivals need the check: a portal is at distance 0 from itself and so is inside its
        // own ring.
        for (const auto& p : read_arr(m, "portals")) {
            EXPECT_TRUE(on_road(read_str(p, "to"), world(p, "toX", "toY"))) << "arrival from " << id;
        }
        for (const auto& s : read_arr(m, "spawns")) { EXPECT_TRUE(on_road(id, box_centre(s))) << id; }
        EXPECT_TRUE(on_road(id, world(m, "spawnX", "spawnY"))) << id;
    }
    for (const auto& q : read_arr(doc(), "openingQuests")) {
        const auto& o = read_obj(q, "objective");
        if (eng::has_key(o, "x")) { EXPECT_TRUE(on_road(read_str(o, "map"), world(o))) << read_int(q, "n"); }
        for (const auto& s : read_arr(o, "spots")) { EXPECT_TRUE(on_road(read_str(s, "map"), world(s))) << read_int(q, "n"); }
        // A scripted event has its own map and point, separate from the objective's, and needs the
        // same free ground.
        const auto& sc = read_obj(o, "scripted");
        if (!sc.empty()) { EXPECT_TRUE(on_road(read_str(sc, "map"), world(sc))) << read_int(q, "n"); }
    }
}

TEST(ContentQuests, TwentyEightQuestsNumberedOnceEachOnKnownMaps) {
    const auto& quests = read_arr(doc(), "openingQuests");
    // With exactly 28 records, finding every number from 1 to 28 leaves no room for a duplicate or
    // a stray number.
    ASSERT_EQ(quests.size(), 28u);
    const std::set<std::string> types{"talk", "items", "action", "reach", "kill_reach",
                                      "collect", "boss", "kill", "trial_join"};
    // Looks quests up by number, not by array position, so their order in the document does not
    // matter.
    for (int n = 1; n <= 28; ++n) {
        const auto& q = quest(n);
        SCOPED_TRACE("quest " + std::to_string(n));
        ASSERT_FALSE(q.empty());
        EXPECT_FALSE(read_str(q, "title").empty());
        EXPECT_FALSE(read_str(q, "desc").empty());
        EXPECT_FALSE(read_str(q, "dialogue").empty());
        EXPECT_FALSE(map_def(read_str(q, "map")).empty());
        EXPECT_FALSE(map_def(read_str(q, "giverMap")).empty());
        const auto& obj = read_obj(q, "objective");
        EXPECT_TRUE(types.count(read_str(obj, "type"))) << read_str(obj, "type");
        // An objective that names no map falls back to the quest's own map.
        if (eng::has_key(obj, "x")) { EXPECT_TRUE(inside(read_str(obj, "map", read_str(q, "map")), world(obj))); }
        // A spot falls back to the objective's map, not to the quest's, so at least one of the two
        // has to name a map.
        for (const auto& spot : read_arr(obj, "spots"))
            EXPECT_TRUE(inside(read_str(spot, "map", read_str(obj, "map")), world(spot)));
    }
}

TEST(ContentQuests, GuideChainShapes) {
    const auto& q1 = quest(1);
    EXPECT_EQ(read_str(q1, "map"), "village");
    EXPECT_EQ(read_str(q1, "giverMap"), "village");
    EXPECT_EQ(read_str(q1, "npc"), "hua_lao");
    EXPECT_EQ(read_str(q1, "npcName"), "Hứa Thủ Nguyên");
    EXPECT_EQ(read_str(read_obj(q1, "objective"), "type"), "talk");

    const auto& o3 = read_obj(quest(3), "objective");
    EXPECT_EQ(read_str(quest(3), "map"), "village_edge");
    EXPECT_EQ(read_str(o3, "map"), "village_edge");
    // The hunted species comes from the quest and the box from the map, so renaming the species in
    // just one place fails here.
    const auto& dogs = spawn_box(map_def("village_edge"), read_str(o3, "species"));
    ASSERT_FALSE(dogs.empty());
    EXPECT_TRUE(reachable("village").count("village_edge"));

    // Quest 8 closes the guide chain; the talk-through test below applies stricter rules from
    // quest 9 on.
    EXPECT_EQ(read_str(read_obj(quest(8), "objective"), "type"), "trial_join");
}

TEST(ContentQuests, StoryShapesTheNavigatorChecks) {
    const auto& q9 = quest(9);
    EXPECT_EQ(read_str(q9, "returnNpc"), "sect_master");
    EXPECT_EQ(read_str(q9, "returnMap"), "assembly");
    EXPECT_FALSE(read_str(q9, "returnNpcName").empty());

    const auto& o10 = read_obj(quest(10), "objective");
    EXPECT_EQ(read_str(o10, "type"), "collect");
    EXPECT_GE(read_arr(o10, "spots").size(), 3u);

    const auto& o14 = read_obj(quest(14), "objective");
    const auto type14 = read_str(o14, "type");
    // A boss objective is accepted only without spots, whereas a kill objective may have them.
    EXPECT_TRUE(type14 == "kill" || (type14 == "boss" && read_arr(o14, "spots").empty())) << type14;
    const auto& scripted = read_obj(o14, "scripted");
    // Compared as stored, in design units, without the scaling that world() applies.
    EXPECT_EQ(read_num(scripted, "x"), 1500);
    EXPECT_EQ(read_num(scripted, "y"), 960);
    EXPECT_FALSE(map_def(read_str(scripted, "map")).empty());

    EXPECT_EQ(read_str(quest(20), "map"), "map3");
    EXPECT_FALSE(read_arr(quest(20), "dialogueBattle").empty());

    // Entering with an "action" quest near its giver would count the attack press instead of
    // dismounting.
    EXPECT_NE(read_str(read_obj(quest(21), "objective"), "type"), "action");
}

TEST(ContentQuests, EveryQuestCanBeTalkedThroughToItsEnd) {
    // Who stands where in the built-in roster; "sect_master" is the player's own envoy.
    const std::set<std::pair<std::string, std::string>> roster = {
        {"village", "child_f"}, {"village", "farmer_f"}, {"village", "hua_lao"}, {"village", "ong_ngam"},
        {"village", "old_woman"}, {"village", "herbalist"}, {"village", "woodcutter"}, {"village", "blacksmith"},
        {"village", "farmer_m"}, {"village", "peddler"}, {"village", "hunter"}, {"village", "child_m"},
        {"town", "lao_uc"}, {"town", "shopkeeper"}, {"town", "elder"}, {"town", "innkeeper"},
        {"assembly", "sect_master"}, {"assembly", "elder"}, {"assembly", "luc_dang"}, {"assembly", "thach_cam"},
        {"assembly", "yen_tieu"}, {"assembly", "bach_chi"}, {"map3", "luc_dang"}, {"map3", "to_hoang"},
        {"intro", "skeleton"},
    };
    for (int n = 1; n <= 28; ++n) {
        const auto& q = quest(n);
        SCOPED_TRACE("quest " + std::to_string(n));
        const auto type = read_str(read_obj(q, "objective"), "type");
        // A quest without a giver map is expected to be given on the map where it takes place.
        const auto giver_map = read_str(q, "giverMap", read_str(q, "map"));
        EXPECT_TRUE(roster.count({giver_map, read_str(q, "npc")})) << read_str(q, "npc") << " on " << giver_map;
        EXPECT_FALSE(read_str(q, "npcName").empty());
        // The guide quests 1 to 8 need only a giver who is present and has a name. Later ones also
        // need someone to return to and lines for accepting and returning.
        if (n <= 8) continue;
        // Press counting and item hand-ins only complete in the guide chain.
        EXPECT_NE(type, "action");
        EXPECT_NE(type, "items");
        // The return map has no fallback, so a quest that leaves it out gives a pair the roster
        // does not hold and fails.
        const auto ret = read_str(q, "returnNpc"), ret_map = read_str(q, "returnMap");
        EXPECT_TRUE(roster.count({ret_map, ret})) << ret << " on " << ret_map;
        EXPECT_FALSE(read_str(q, "returnNpcName").empty());
        EXPECT_FALSE(read_arr(q, "dialogueAccept").empty());
        EXPECT_FALSE(read_arr(q, "dialogueReturn").empty());
    }
}

TEST(ContentQuests, KillThenReachPointIsApartFromItsSpawnBox) {
    const auto& o = read_obj(quest(27), "objective");
    EXPECT_EQ(read_str(o, "type"), "kill_reach");
    EXPECT_FALSE(eng::has_key(o, "scripted"));
    // A missing target counts as one kill and passes; a written one must lie between 1 and 99.
    const int target = read_int(o, "target", 1);
    EXPECT_GE(target, 1);
    EXPECT_LE(target, 99);
    const auto& box = spawn_box(map_def(read_str(o, "map")), read_str(o, "species"));
    ASSERT_FALSE(box.empty());
    // Measured in world pixels from the centre of the box, so the kill and reach steps do not
    // share one point. The reach point may still lie inside the box.
    EXPECT_GE(dist(box_centre(box), world(o)), 10.0);
}

TEST(ContentQuests, DialogueLinesAreSpeakerTextRecords) {
    const char* lists[] = {"dialogueAccept", "dialogueReturn", "dialogueCutscene", "dialogueBattle"};
    for (const auto& q : read_arr(doc(), "openingQuests"))
        for (const char* key : lists)
            for (const auto& line : read_arr(q, key)) {
                // The speaker key must exist but may be empty, whereas the text on the next line
                // must not be.
                EXPECT_TRUE(line.is_object() && eng::has_key(line, "speaker")) << key;
                EXPECT_FALSE(read_str(line, "text").empty()) << key;
            }
}
