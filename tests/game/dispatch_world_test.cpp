// Monsters and players in view: lists, hit points, deaths and the corpse's delayed removal.
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "support/dispatch_harness.h"
#include "support/frame_harness.h"

using eng::Json;

namespace {

// Feeds JSON messages to the game's dispatcher and checks what it did to monsters and players,
// through the recorded calls in `h.log` and the actors in `h.world`. The fixture puts the client
// in the game as actor 7 before a test's own messages. A death only marks the actor and schedules
// its removal; the corpse goes when the clock has moved far enough and the due removals are run,
// which `after_msec` does by hand. The last test leaves that to the real frame step instead.
class DispatchWorld : public ::testing::Test {
protected:
    // The log is cleared after sign-in, so the call counts in the tests start from zero.
    void SetUp() override {
        h.feed(R"({"t":"enter_ok","self":{"id":7}})");
        h.log.clear();
    }
    // Successive calls add up: 1399 and then 1 reach 1400 ms. No frame is stepped here, only the
    // removals run.
    void after_msec(int64_t ms) {
        h.clock.now += ms;
        h.main._run_due_removals();
    }
    DispatchHarness h;
};

// Three of the five entries are not records. They are passed over without ending the loop, so id 4
// behind them is still applied. A list that is itself an object yields nothing, and the count
// stays at 2.
TEST_F(DispatchWorld, MonstersListAppliesRecordsAndSkipsTheRest) {
    h.feed(R"({"t":"monsters","list":[{"id":3,"x":10,"y":20},7,"x",null,{"id":4}]})");
    ASSERT_EQ(h.log.count("upsert_monster"), 2u);
    EXPECT_EQ(h.log.all("upsert_monster")[0]->args["id"], 3);
    EXPECT_EQ(h.log.all("upsert_monster")[1]->args["id"], 4);
    h.feed(R"({"t":"monsters","list":{"id":5}})");
    EXPECT_EQ(h.log.count("upsert_monster"), 2u);
}

// A move without a wrapper passes the whole message on as the record, its "t" included. A join
// without its record, or a visual message without a visual, gives an empty object instead of being
// dropped.
TEST_F(DispatchWorld, EntriesAtTheTopLevelAndWrapped) {
    h.feed(R"({"t":"player_move","id":21,"x":5})");
    EXPECT_EQ(h.log.last("upsert_player"), (Json{{"t", "player_move"}, {"id", 21}, {"x", 5}}));
    h.feed(R"({"t":"player_join"})");
    EXPECT_EQ(h.log.last("upsert_player"), Json::object());
    h.feed(R"({"t":"player_visual","id":21})");
    EXPECT_EQ(h.log.last("apply_player_visual"), (Json{{"id", 21}, {"visual", Json::object()}}));
    h.feed(R"({"t":"player_leave","id":21})");
    EXPECT_EQ(h.log.last("remove_player")["id"], 21);
    h.feed(R"({"t":"monster_spawn","monster":{"id":8,"x":1}})");
    h.feed(R"({"t":"monster_move","id":8,"x":2})");
    EXPECT_EQ(h.world.monster("8")->pos.x, 2.0f);
}

TEST_F(DispatchWorld, MonsterHitPointsDefaultToTheActorsOwn) {
    h.feed(R"({"t":"monster_spawn","monster":{"id":3,"hp":40,"hpMax":40}})");
    // The id arrives as 3.0 yet finds the actor kept under "3". With no hpMax in the message, the
    // maximum stays at 40.
    h.feed(R"({"t":"monster_hp","id":3.0,"hp":12})");
    EXPECT_EQ(h.world.monster("3")->hp_v, 12);
    EXPECT_EQ(h.world.monster("3")->hp_max_v, 40);
    h.feed(R"({"t":"monster_hp","id":99,"hp":1})");  // no actor: nothing
    EXPECT_EQ(h.world.monsters.size(), 1u);
}

TEST_F(DispatchWorld, DeathMarksBurstsClearsTheTargetAndRemovesLater) {
    h.feed(R"({"t":"monster_spawn","monster":{"id":3,"x":100,"y":200}})");
    h.main.casting._target_id = 3.0;  // compared by text form
    h.feed(R"({"t":"monster_die","id":3})");

    EXPECT_TRUE(h.world.monster("3")->dead_v);
    EXPECT_EQ(h.main._last_kill_pos, (eng::Vec2{100, 200}));
    // The burst sits 56 px above the monster's own position: 200 - 56 = 144.
    EXPECT_EQ(h.log.last("spawn_burst")["pos"], Json::array({100.0, 144.0}));
    EXPECT_EQ(h.log.last("spawn_burst")["big"], false);
    EXPECT_EQ(h.log.last("spawn_ring")["radius"], 64.0);
    EXPECT_TRUE(h.main.casting._target_id.is_null());
    EXPECT_TRUE(h.log.last("set_selected_monster")["id"].is_null());
    EXPECT_DOUBLE_EQ(h.main.feedback._shake_mag, 0.0);

    // The removal is due at exactly 1400 ms: nothing at 1399, gone one millisecond later.
    after_msec(1399);
    EXPECT_EQ(h.log.count("remove_monster"), 0u);
    after_msec(1);
    EXPECT_EQ(h.log.count("remove_monster"), 1u);
    EXPECT_EQ(h.world.monster("3"), nullptr);
}

// The boss flag alone changes the effects: a big burst, a ring of 110 instead of 64, a shake and a
// hit-stop. With auto-hunt on, the death also sets the wait before the next target.
TEST_F(DispatchWorld, BossDeathShakesAndStopsTime) {
    h.feed(R"({"t":"monster_spawn","monster":{"id":9,"boss":true}})");
    h.main.autohunt.auto_on = true;
    h.feed(R"({"t":"monster_die","id":9})");
    EXPECT_EQ(h.log.last("spawn_burst")["big"], true);
    EXPECT_EQ(h.log.last("spawn_ring")["radius"], 110.0);
    EXPECT_DOUBLE_EQ(h.main.feedback._shake_mag, 6.0);
    EXPECT_DOUBLE_EQ(h.main.feedback._shake_t, 0.35);
    EXPECT_DOUBLE_EQ(h.main.feedback._hitstop_t, 0.09);
    EXPECT_DOUBLE_EQ(h.main.autohunt._auto_retarget_t, 0.28);
}

TEST_F(DispatchWorld, RespawnUnderTheSameIdKeepsTheLiveMonster) {
    h.feed(R"({"t":"monster_spawn","monster":{"id":3,"x":100}})");
    h.feed(R"({"t":"monster_die","id":3})");
    after_msec(600);
    h.feed(R"({"t":"monster_spawn","monster":{"id":3,"x":400}})");
    FakeActor* reborn = h.world.monster("3");
    ASSERT_NE(reborn, nullptr);
    EXPECT_FALSE(reborn->dead_v);

    // The clock is now at 2600 ms, well past the old corpse's 1400, and the id still leads to the
    // same live actor.
    after_msec(2000);
    EXPECT_EQ(h.world.monster("3"), reborn);
    EXPECT_EQ(reborn->pos.x, 400.0f);
}

// Removal takes two conditions, the actor that died and its still being dead. The second and third
// cases break one each.
TEST_F(DispatchWorld, CorpseTimerTakesOnlyTheSameStillDeadActor) {
    struct Case {
        const char* name;
        void (*change)(FakeWorld&);
        bool removed;
    };
    const Case cases[] = {
        {"untouched corpse", [](FakeWorld&) {}, true},
        {"revived in place", [](FakeWorld& w) { w.monster("3")->dead_v = false; }, false},
        {"another actor under the id, dead too",
         [](FakeWorld& w) {
             // The new actor is built before the assignment frees the old one, so the two cannot
             // share an address.
             w.monsters["3"] = std::make_unique<FakeActor>();
             w.monster("3")->dead_v = true;
         },
         false},
    };
    for (const Case& c : cases) {
        DispatchHarness fresh;
        fresh.feed(R"({"t":"monster_spawn","monster":{"id":3}})");
        fresh.feed(R"({"t":"monster_die","id":3})");
        c.change(fresh.world);
        fresh.clock.now += 1400;
        fresh.main._run_due_removals();
        EXPECT_EQ(fresh.world.monster("3") == nullptr, c.removed) << c.name;
    }
}

TEST_F(DispatchWorld, MapSetUpDropsPendingRemovals) {
    h.feed(R"({"t":"monster_spawn","monster":{"id":3}})");
    h.feed(R"({"t":"monster_die","id":3})");
    h.feed(R"({"t":"map_change","map":"forest","monsters":[{"id":3}]})");
    h.world.monster("3")->dead_v = true;  // even a corpse of the new map is not the old one's
    after_msec(5000);
    EXPECT_EQ(h.log.count("remove_monster"), 0u);
}

// With no actor to take a position from, the kill point reads (-99999, -99999), while the kill
// time is still stamped from the clock. There is no burst and nothing to remove later.
TEST_F(DispatchWorld, DeathOfAnUnknownMonsterStillRecordsTheKillPoint) {
    h.feed(R"({"t":"monster_die","id":404})");
    EXPECT_EQ(h.main._last_kill_pos, (eng::Vec2{-99999, -99999}));
    EXPECT_EQ(h.main._last_kill_msec, h.clock.now);
    EXPECT_EQ(h.log.count("spawn_burst"), 0u);
    after_msec(1400);
    EXPECT_EQ(h.log.count("remove_monster"), 0u);
}

TEST_F(DispatchWorld, RecordedKillAndLootStream) {
    h.feed_fixture_lines("kill_and_loot.jsonl");
    EXPECT_EQ(h.log.count("upsert_monster"), 2u);
    EXPECT_TRUE(h.world.monster("301")->dead_v);
    // Dying does not zero the hit points: the corpse keeps the 12 it was last given.
    EXPECT_EQ(h.world.monster("301")->hp_v, 12);
    EXPECT_EQ(h.log.last("spawn_number")["text"], "+30 tu vi");
    EXPECT_EQ(h.log.last("spawn_number")["pos"], Json::array({900.0, 642.0}));
    EXPECT_EQ(h.log.last("toast")["text"], "Rơi: Da Sói, wolf_fang, vật phẩm");
}

}  // namespace

namespace {

TEST(DispatchWorldFrames, TheFrameStepRemovesCorpsesOnTheClock) {
    FrameHarness h;
    h.main._on_message(*eng::parse_json(R"({"t":"monster_spawn","monster":{"id":3}})"));
    h.main._on_message(*eng::parse_json(R"({"t":"monster_die","id":3})"));
    h.loop.tree.step(5.0);  // frame time does not count: the clock has not moved
    EXPECT_NE(h.world.monster("3"), nullptr);
    h.loop.clock.advance_ms(1400);
    h.loop.tree.step(0.016);
    EXPECT_EQ(h.world.monster("3"), nullptr);
}

}  // namespace
