// Tap picking through the real input router on the tree's manual clock: the double-tap rule,
// the order of what a tap picks, and presses the interface or a hidden view keeps from it.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.h"
#include "game/world/quil_world.h"
#include "support/synthetic_input.h"
#include "world_rig.h"

namespace {

using eng::Json;
using eng::Vec2;

// Sends synthetic clicks and touches through the tree's input and compares what the world view
// reports with the expected picks. The constructor loads a map, aims the camera and connects
// handlers to the tap signals; they append texts such as "npc:hua_lao" to got, so its order is the
// order of the picks. click_world turns a world point into a canvas point, clicks, then moves the
// manual clock on by a second, so the next click cannot count as a repeat. The timing tests click
// directly instead.
class WorldPicking : public ::testing::Test {
protected:
    WorldPicking() {
        w().set_map(Json{{"id", "empty_test_map"}}, true);
        w().set_cam_target({1280, 896}, true);
        w().spot_tapped.connect_forever([this](const Json& s) { got.push_back("spot:" + eng::read_str(s, "label")); });
        w().npc_tapped.connect_forever([this](std::string_view id) { got.push_back("npc:" + std::string(id)); });
        w().portal_tapped.connect_forever([this](const Json& p) { got.push_back("portal:" + eng::read_str(p, "to")); });
        w().player_tapped.connect_forever([this](const Json& id) { got.push_back("player:" + eng::id_text(id)); });
        w().monster_tapped.connect_forever([this](const Json& id) { got.push_back("monster:" + eng::id_text(id)); });
        w().ground_tapped.connect_forever([this](Vec2 p) {
            got.push_back("ground");
            ground_at = p;
        });
    }
    QuilWorld& w() { return *rig.world; }
    /** The canvas point that shows world point p. */
    Vec2 screen_of(Vec2 p) { return (p - w().cam) * float(w().zoom) + Vec2{640, 360}; }
    void click_world(Vec2 p) {
        test::click(rig.tree.input(), screen_of(p));
        rig.clock_ms.advance_ms(1000);
    }
    // Gives "none" before the first pick, because back() on an empty vector is undefined.
    std::string last() const { return got.empty() ? std::string("none") : got.back(); }

    world_test::WorldViewRig rig;
    std::vector<std::string> got;
    Vec2 ground_at;
};

TEST_F(WorldPicking, ASecondPressCloseInTimeAndPlaceIsDropped) {
    const Vec2 a{640, 360};
    // after_ms counts from the step before, whether that one was taken or dropped; taps is the
    // running total once the step is done.
    struct Step {
        double after_ms;
        Vec2 at;
        size_t taps;
    };
    // The rows close in on both limits: 349 ms and 27 px after the last taken tap is still a
    // repeat, while 400 ms at 20 px, or 30 px after 300 ms, is a new tap.
    const Step steps[] = {
        {0, a, 1},
        {300, a + Vec2{20, 0}, 1},   // dropped, and not the last tap either
        {100, a + Vec2{20, 0}, 2},   // 400 ms after the last taken one
        {300, a + Vec2{50, 0}, 3},   // soon, but 30 px away
        {349, a + Vec2{50, 27}, 3},
    };
    for (const Step& s : steps) {
        rig.clock_ms.advance_ms(s.after_ms);
        test::click(rig.tree.input(), s.at);
        EXPECT_EQ(got.size(), s.taps) << s.after_ms << " ms later at " << s.at.x << "," << s.at.y;
    }
    // The fifth click was dropped, so both remembered places still belong to the fourth.
    EXPECT_EQ(w()._last_tap_pos, a + Vec2(50, 0));
    EXPECT_EQ(ground_at, w().screen_to_world(a + Vec2{50, 0}));
}

TEST_F(WorldPicking, ATouchAndItsEmulatedPressGiveOneTap) {
    test::tap(rig.tree.input(), {300, 300});
    EXPECT_EQ(got, std::vector<std::string>{"ground"});
    // A second later and 200 px away, the right press cannot be dropped as a repeat, so the
    // unchanged count is due to its button.
    rig.clock_ms.advance_ms(1000);
    rig.tree.input().route(eng::synthetic_mouse_button(eng::MouseButton::Right, true, {500, 300}));
    EXPECT_EQ(got.size(), 1u) << "other buttons are ignored";
}

TEST_F(WorldPicking, QuestSpotsComeBeforeNpcsAndPlayersBeforeMonsters) {
    w().set_map(Json{{"id", "village"}}, true);
    w().set_cam_target({1280, 896}, true);
    const Vec2 elder = w().npc_pos("hua_lao");
    ASSERT_NE(elder, QuilWorld::NO_POS);
    const Vec2 head = elder - Vec2{0, 56};
    w().quest_spots = Json::array({Json{{"x", head.x}, {"y", head.y + 60}, {"label", "herb"}}});
    click_world(head);
    EXPECT_EQ(got, std::vector<std::string>{"spot:herb"});
    // The text entry has to be skipped, and the other spot lies exactly on the limit, so the tap
    // falls through to the NPC.
    w().quest_spots = Json::array({"not a spot", Json{{"x", head.x}, {"y", head.y + 84}, {"label", "far"}}});
    click_world(head);
    EXPECT_EQ(last(), "npc:hua_lao") << "84 px is not nearer than 84";

    const Vec2 p{1000, 1000};
    w().upsert_player(Json{{"id", 21}, {"x", p.x}, {"y", p.y}});
    // Measured 40 px above its feet, as the distances in the next test are, this monster sits at
    // p.y - 56, the same point the player is measured from. Both are equally far from either
    // click, so order and reach alone decide.
    w().upsert_monster(Json{{"id", 301}, {"x", p.x}, {"y", p.y - 16}});
    click_world(p - Vec2{0, 56});
    EXPECT_EQ(last(), "player:21");
    click_world(p - Vec2{0, 56 + 70});
    EXPECT_EQ(last(), "monster:301") << "70 px from the player is out of its reach";
}

TEST_F(WorldPicking, TheNearestMonsterWinsAndTheFirstOnATie) {
    w().upsert_monster(Json{{"id", 7}, {"x", 1000}, {"y", 1040}});
    w().upsert_monster(Json{{"id", 8}, {"x", 1060}, {"y", 1040}});
    w().upsert_monster(Json{{"id", 9}, {"x", 940}, {"y", 1040}});
    click_world({1040, 1000});
    EXPECT_EQ(last(), "monster:8");
    click_world({970, 1000});
    EXPECT_EQ(last(), "monster:7") << "30 px from both 7 and 9: the first entered";
    w().monster_actor(7)->set_dead(true);
    click_world({1000, 1000});
    EXPECT_EQ(last(), "monster:7") << "a dead monster not yet removed is still picked";
    w().remove_monster(7);
    click_world({1000, 1000});
    EXPECT_EQ(last(), "monster:8") << "60 px from both: 8 came before 9";
    click_world({1000, 800});
    EXPECT_EQ(last(), "ground");
}

TEST_F(WorldPicking, PortalsAndHiddenNpcs) {
    w().portals = Json::array({Json{{"x", 1500}, {"y", 900}, {"to", "town"}}});
    click_world({1500 + 91, 900});
    EXPECT_EQ(last(), "portal:town");
    w().set_map(Json{{"id", "assembly"}}, true);
    w().set_cam_target({1280, 1200}, true);
    const Vec2 luc = w().npc_pos("luc_dang");
    click_world(luc - Vec2{0, 56});
    EXPECT_EQ(last(), "npc:luc_dang");
    w().refresh_story_npcs(20);
    click_world(luc - Vec2{0, 56});
    // Had the second click reported nothing, last() would still return the NPC of the first, so
    // this also demands a new pick.
    EXPECT_NE(last(), "npc:luc_dang") << "hidden NPCs are not picked";
}

TEST_F(WorldPicking, PressesTheViewMustNotSee) {
    w().hide();
    click_world({1280, 896});
    EXPECT_TRUE(got.empty()) << "a hidden view picks nothing";
    w().show();
    auto* panel = rig.tree.root().make_child<eng::ColorRect>(eng::Color{0, 0, 0, 0.5f});
    panel->set_rect({0, 0, 400, 720});
    test::click(rig.tree.input(), {200, 300});
    test::tap(rig.tree.input(), {210, 300});
    EXPECT_TRUE(got.empty()) << "a press a control took";
    rig.clock_ms.advance_ms(1000);
    // Calling the handler directly skips the routing in which the panel takes the press, so a
    // point under the panel still picks.
    EXPECT_TRUE(w()._handle_tap(eng::synthetic_touch(0, true, {200, 300})));
    EXPECT_EQ(last(), "ground") << "a touch handed straight to the handler picks";
}

}  // namespace
