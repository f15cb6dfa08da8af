// Where a quest leads (the destination rules in order, with their fall-backs) and the chain of
// portals between maps, on fixture quests, maps and rosters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/frame_harness.h"

using eng::Json;
using eng::Vec2;

namespace {

/** Three maps; "edge" has no spawn point and a species' box, "assembly" holds the elder. */
Json fixture_maps() {
    // On "edge" the useful box of "cho" stands between a box of another species and an all-zero
    // box of its own. A lookup that ignored the species or took the last match would miss its
    // middle, (1425, 1440).
    return Json::array({
        {{"id", "village"}, {"spawn", {{"x", 1920}, {"y", 1344}}}, {"w", 3840}, {"h", 2688},
         {"portals", Json::array({{{"x", 3648}, {"y", 1344}, {"to", "edge"}, {"label", "Rừng"}}})}},
        {{"id", "edge"}, {"spawn", Json::object()}, {"w", 4224}, {"h", 2880},
         {"spawns", Json::array({{{"species", "soi"}, {"xMin", 10}, {"xMax", 20}, {"yMin", 10}, {"yMax", 20}},
                                 {{"species", "cho"}, {"xMin", 1200}, {"xMax", 1650}, {"yMin", 1365}, {"yMax", 1515}},
                                 {{"species", "cho"}, {"xMin", 0}, {"xMax", 0}, {"yMin", 0}, {"yMax", 0}}})}},
        {{"id", "assembly"}, {"spawn", {{"x", 1728}, {"y", 1800}}}},
    });
}

// A frame harness whose maps, rosters and quests are replaced by the fixtures, so the expected
// points below can be worked out from this document alone.
struct DestRig : FrameHarness {
    DestRig() {
        defs.map_list = fixture_maps();
        // The roster id "sect_rep_1" carries the sect's number; the sect_master case must end at
        // this entry although no roster has an id "sect_master".
        defs.map_npcs["village"] = {{"hua_lao", "Hứa Thủ Nguyên", "", "", 1000, 900, 0},
                                    {"sect_rep_1", "Sư phụ", "", "", 2000, 500, 0}};
        defs.map_npcs["edge"] = {};
        defs.map_npcs["assembly"] = {{"elder", "Trưởng lão", "", "", 1700, 900, 0},
                                     {"hunter", "Hứa Liệp Phong", "", "", 600, 700, 0}};
        enter({640, 1152});
        main.story_step = 0;  // the opening quest numbered 1 leads
    }
    // Replaces the whole quest list, so the given quest is the only one that can lead.
    void quest(const Json& q) { defs.quests = Json::array({q}); }
};

// One row of the table: a quest and state going in, the destination coming out. A null quest
// switches the row to the tracker's point.
struct DestCase {
    const char* what;
    Json quest;       /**< the opening quest numbered 1; null: none */
    Json state;       /**< state keys */
    std::string map, label;
    Vec2 pos;
};

}  // namespace

TEST(RouteDestination, TheRulesInOrderWithTheirFallBacks) {
    // The target of 3 is the switch: progress 2 still leads to the species' box, progress 3 to the
    // point (700, 800).
    const Json kill_reach = {{"title", "Săn và đến"},
                             {"objective", {{"type", "kill_reach"}, {"map", "edge"}, {"species", "cho"},
                                            {"target", 3}, {"x", 700}, {"y", 800}}}};
    // Progress indexes the spots from zero, so 2 picks the third one. That spot names its own map,
    // which wins over the quest's "village".
    const Json collect = {{"title", "Hái thuốc"}, {"map", "village"},
                          {"objective", {{"type", "collect"}, {"spots", Json::array({{{"x", 1}, {"y", 2}},
                                                                                     {{"x", 3}, {"y", 4}},
                                                                                     {{"map", "edge"}, {"x", 5}, {"y", 6}}})}}}};
    // returnMap says "village", but "hunter" stands only on the assembly's roster. The expected
    // map shows that the roster entry found wins over the quest's own field.
    const Json returning = {{"title", "Báo tin"}, {"npc", "hua_lao"}, {"returnNpc", "hunter"},
                            {"returnNpcName", "Hứa Liệp Phong"}, {"returnMap", "village"},
                            {"objective", {{"type", "kill"}, {"species", "cho"}, {"map", "edge"}}}};
    const Json master = {{"title", "Bái sư"}, {"npc", "sect_master"}, {"npcName", "Sư phụ"},
                         {"objective", {{"type", "talk"}}}};
    const Json scripted = {{"title", "Diệt boss"},
                           {"objective", {{"type", "boss"}, {"scripted", {{"map", "assembly"}, {"x", 40}, {"y", 50}}}}}};
    // Neither the giver nor the map is known and there is no title, so the position, the label and
    // the map name all come from the last fall-backs.
    const Json lost_giver = {{"npc", "nobody"}, {"map", "nowhere"}, {"objective", {{"type", "talk"}}}};
    // Destinations at a person lie 72 below them: the hunter at y 700 gives 772, the elder at 900
    // gives 972. A map without a spawn point gives half its size, so "edge" with 4224 by 2880
    // leads to (2112, 1440).
    const std::vector<DestCase> cases = {
        {"kill_reach before its kills: the species' first box", kill_reach, {{"storyProg", 2}},
         "edge", "Săn và đến", {1425, 1440}},
        {"kill_reach after its kills: the objective's point", kill_reach, {{"storyProg", 3}},
         "edge", "Săn và đến", {700, 800}},
        {"collect at progress 2: spot 2 on its own map", collect, {{"storyProg", 2}}, "edge", "Hái thuốc", {5, 6}},
        {"collect past its spots: the giver, else the entry point", collect, {{"storyProg", 3}},
         "village", "Hái thuốc", {1920, 1344}},
        {"the return phase: below the return giver, found on another map", returning, {{"storyPhase", 1}},
         "assembly", "Hứa Liệp Phong", {600, 772}},
        {"a kill without a spawn box: the entry point, the middle of a map without a spawn point",
         Json{{"objective", {{"type", "kill"}, {"species", "none"}, {"map", "edge"}}}}, {},
         "edge", "điểm nhiệm vụ", {2112, 1440}},
        {"trial_join: the elder on the assembly", Json{{"objective", {{"type", "trial_join"}}}}, {},
         "assembly", "Đăng Tiên Đài — Đại hội chiêu đệ tử", {1700, 972}},
        {"sect_master is the sect's representative, sect 1 for a sectless player", master, {{"sect", 0}},
         "village", "Sư phụ", {2000, 572}},
        {"scripted: its own point", scripted, {}, "assembly", "Diệt boss", {40, 50}},
        {"a giver on no roster, on an unknown map: (1280, 960)", lost_giver, {}, "nowhere", "điểm nhiệm vụ", {1280, 960}},
        {"no opening quest: the tracker's point", nullptr, {}, "village", "Tìm thảo dược", {300, 400}},
    };
    for (const DestCase& c : cases) {
        // A new rig for each row, so state keys set by one case cannot leak into the next.
        DestRig h;
        if (c.quest.is_null()) {
            // At step 28 the fixtures have no quest to lead, which leaves the tracker's record as
            // the source.
            h.main.story_step = 28;
            h.main.quest = {{"title", "Tìm thảo dược"}, {"x", 300}, {"y", 400}};
        } else {
            Json q = c.quest;
            // The number has to be one above story_step, which the rig sets to 0; otherwise the
            // quest would not lead.
            q["n"] = 1;
            h.quest(q);
        }
        for (const auto& [k, v] : c.state.items()) h.state_mut()[k] = v;
        const auto dest = h.main.route._quest_destination();
        // Stops before the empty optional would be dereferenced, and names the row that failed.
        ASSERT_TRUE(dest) << c.what;
        EXPECT_EQ(dest->map, c.map) << c.what;
        EXPECT_EQ(dest->label, c.label) << c.what;
        EXPECT_EQ(dest->pos, c.pos) << c.what;
    }
}

TEST(RouteDestination, TrialJoinWithoutTheElderGoesToTheAssemblyEntryAndNothingKnownIsNone) {
    DestRig h;
    // An empty roster keeps the map known but takes the elder away, so only the entry point is
    // left.
    h.defs.map_npcs["assembly"] = {};
    h.quest({{"n", 1}, {"objective", {{"type", "trial_join"}}}});
    const auto dest = h.main.route._quest_destination();
    ASSERT_TRUE(dest);
    EXPECT_EQ(dest->map, "assembly");
    EXPECT_EQ(dest->label, "Đăng Tiên Đài");
    // No 72 is added here: that offset belongs to standing below a person, not to an entry point.
    EXPECT_EQ(dest->pos, Vec2(1728, 1800)) << "the spawn point as stored";

    // The trial_join quest is still in the list; moving the step on keeps it from leading, so the
    // tracker record is what gets tested.
    h.main.story_step = 28;
    h.main.quest = {{"title", "Không chỗ"}, {"x", 10}};
    EXPECT_FALSE(h.main.route._quest_destination()) << "a tracker point needs both x and y";
    EXPECT_EQ(h.main.route._map_spawn_dest("unknown"), Vec2(1280, 960));
}

TEST(RoutePortals, FewestPortalsFirstFoundAndALaterRecordReplacesAnEarlierOne) {
    DestRig h;
    // Each portal has its own x, which serves as its name in the expected lists.
    auto portal = [](const char* to, float x) { return Json{{"to", to}, {"x", x}, {"y", 0}}; };
    // The links are a to b and c, b to d, c to d and e, d to a, e to a. The string among the maps
    // and the 5 among e's portals are not objects and must be passed over.
    h.defs.map_list = Json::array({
        {{"id", "a"}, {"portals", Json::array({portal("b", 1), portal("c", 2)})}},
        {{"id", "b"}, {"portals", Json::array({portal("d", 3)})}},
        {{"id", "c"}, {"portals", Json::array({portal("d", 4), portal("e", 5)})}},
        {{"id", "d"}, {"portals", Json::array({portal("a", 6)})}},
        "not a map",
        {{"id", "e"}, {"portals", Json::array({portal("a", 7), 5})}},
    });
    // Reduces a route to the x of each portal in walking order.
    auto xs = [&](std::string_view from, std::string_view to) {
        std::vector<float> out;
        for (const Json& p : h.main.route._portal_route(from, to)) out.push_back(eng::read_float(p, "x"));
        return out;
    };
    // Through b the route is 1, 3 and through c it is 2, 4. Both have two portals, so the order of
    // a's portals decides.
    EXPECT_EQ(xs("a", "d"), (std::vector<float>{1, 3})) << "two routes of two portals: the origin's first portal";
    // The only way goes b to d, d to a, a to c, c to e.
    EXPECT_EQ(xs("b", "e"), (std::vector<float>{3, 6, 2, 5}));
    // Being there already and having no way both give an empty list, so a caller must tell the two
    // apart itself.
    EXPECT_EQ(xs("a", "a"), std::vector<float>{});
    EXPECT_EQ(xs("a", "nowhere"), std::vector<float>{});

    // The new record of a has a portal to c only. Had the two records been merged, the route 1, 3
    // through b would still be there.
    h.defs.map_list.push_back({{"id", "a"}, {"portals", Json::array({portal("c", 8)})}});
    EXPECT_EQ(xs("a", "d"), (std::vector<float>{8, 4})) << "the later record of a replaces the earlier";
}
