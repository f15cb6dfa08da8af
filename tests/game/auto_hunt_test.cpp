// AUTO hunting on the recording doubles: potions below the thresholds, the keep rule of the
// target, the skill order, heal skills, the kill pause, the re-mount after a dismount, and the
// switch itself. Each step is one call of _auto_tick with the game time of a frame.
#include <gtest/gtest.h>

#include "support/frame_harness.h"

using eng::Json;
using eng::Vec2;

namespace {

// The origin of the distances in this suite. The rig puts the player here and monster_at adds its
// offsets to it, so dx or dy alone is the distance in pixels a rule sees.
constexpr Vec2 START{640.0f, 1120.0f};

/** AUTO on in the frame harness at START; monsters {id, x, y} with 50 hit points. */
struct AutoRig : FrameHarness {
    // Each monster is copied because its hit points are added before it is announced through the
    // normal spawn message. auto_on is set directly, so _set_auto's checks and toast do not run.
    // The clearing comes last: tests count messages and toasts from zero, and what entering the
    // game sent must not be among them.
    explicit AutoRig(const Json& self = Json::object(), const Json& monsters = Json::array()) {
        enter(START, self);
        for (Json m : monsters) {
            m["hp"] = 50;
            m["hpMax"] = 50;
            main._on_message({{"t", "monster_spawn"}, {"monster", m}});
        }
        main.autohunt.auto_on = true;
        net.sent.clear();
        log.clear();
    }
    // Runs AUTO alone, outside the frame loop. The returned direction is not applied, so the
    // player stays at START, and main._now() does not advance with dt.
    Vec2 tick(double dt = 1.0 / 60.0) { return main.autohunt._auto_tick(dt); }
    // Lists the skills in the order sent. A message without a skill shows up as -1 instead of
    // passing for skill 0.
    std::vector<int> cast_skills() const {
        std::vector<int> out;
        for (const Json& m : sent("attack")) out.push_back(eng::read_int(m, "skill", -1));
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const CallLog::Call* c : log.all("toast")) out.push_back(eng::read_str(c->args, "text"));
        return out;
    }
};

Json monster_at(int id, float dx, float dy = 0) { return {{"id", id}, {"x", START.x + dx}, {"y", START.y + dy}}; }

}  // namespace

// Three bags of both potions. The first rig is low on both values, the second only on mana, the
// third has senseless maxima.
TEST(AutoHunt, PotionsGoBelowTheThresholdsOncePerSecondHealingFirst) {
    const Json bag = Json::array({{{"uid", "h"}, {"def", "hp_potion"}, {"qty", 9}}, {{"uid", "m"}, {"def", "mp_potion"}, {"qty", 9}}});
    {
        AutoRig h({{"hp", 39}, {"hpMax", 100}, {"mp", 10}, {"mpMax", 100}});
        h.main._on_message({{"t", "inv"}, {"items", bag}});
        // The first tick drinks at once and starts a one-second wait. 0.99 s later the wait still
        // has 0.01 s left, so there is one message; the 0.02 s after that end it.
        h.tick(0.5);
        h.tick(0.99);
        EXPECT_EQ(h.sent("use_item"), std::vector<Json>{(Json{{"t", "use_item"}, {"uid", "h"}})}) << "healing first";
        h.tick(0.02);
        EXPECT_EQ(h.sent("use_item").size(), 2u) << "the next check a second later";
    }
    {
        // Half the hit points are not low enough for a potion, while a fifth of the mana is, so
        // the mana potion gets its turn.
        AutoRig h({{"hp", 50}, {"hpMax", 100}, {"mp", 20}, {"mpMax", 100}});
        h.main._on_message({{"t", "inv"}, {"items", bag}});
        h.tick();
        EXPECT_EQ(h.sent("use_item"), std::vector<Json>{(Json{{"t", "use_item"}, {"uid", "m"}})});
    }
    {
        // With the maxima raised to 1 the shares are 30 / 1 and 1 / 1, both above the thresholds.
        // Unclamped, 30 / -5 would be -6 and look like near death, and 1 / 0 would have no usable
        // value.
        AutoRig h({{"hp", 30}, {"hpMax", -5}, {"mp", 1}, {"mpMax", 0}});
        h.main._on_message({{"t", "inv"}, {"items", bag}});
        h.tick();
        EXPECT_TRUE(h.sent("use_item").empty()) << "a maximum below 1 counts as 1";
    }
}

TEST(AutoHunt, TheTargetIsKeptUnlessAMuchNearerOneWaits) {
    struct Case {
        const char* what;
        float chosen_at, other_at;
        int expect;
    };
    // Basic range 120: kept within 210, else changed for one under 45 % of the distance.
    const Case cases[] = {
        {"400 away, another at 150", 400, 150, 502},
        {"400 away, another at exactly 180", 400, 180, 502},
        {"400 away, another at 190", 400, 190, 501},
        {"200 away is within reach", 200, 20, 501},
    };
    for (const Case& c : cases) {
        // The two stand on different axes, so each distance is simply its own offset.
        AutoRig h({}, Json::array({monster_at(501, c.chosen_at), monster_at(502, 0, c.other_at)}));
        h.main.casting._target_id = 501;
        h.tick();
        EXPECT_EQ(eng::id_text(h.main.casting._target_id), std::to_string(c.expect)) << c.what;
        EXPECT_EQ(eng::id_text(h.world.selected), std::to_string(c.expect)) << c.what;
    }
    // Here 501 stands at 150 px, within the keep distance, and 502 at 140 is far from 45 % of that
    // (67.5). Only the target being dead or unknown can explain the change; 777 is an id that was
    // never spawned.
    for (const bool dead : {true, false}) {
        AutoRig h({}, Json::array({monster_at(501, 150), monster_at(502, 0, 140)}));
        h.main.casting._target_id = dead ? Json(501) : Json(777);
        if (dead) h.world.monster("501")->dead_v = true;
        h.tick();
        EXPECT_EQ(h.main.casting._target_id, 502) << (dead ? "a dead target" : "a target with no position");
    }
}

TEST(AutoHunt, ItCastsTheStrongestReadySkillThatReachesAndNeverTheLast) {
    // 30 mana and a monster at 100 px. Index 7 is excluded and 6 is cooling, so 5, an entry
    // without limits of its own, is the highest one left and goes first.
    AutoRig h({{"mp", 30}}, Json::array({monster_at(501, 100)}));
    h.defs.skill_list = Json::array({Json::object(), Json::object(), {{"range", 50}}, {{"mp", 50}},
                                     {{"unlock", 40}}, Json::object(), Json::object(), Json::object()});
    h.hud.cooldowns[6] = 1.0;
    h.tick();
    EXPECT_EQ(h.cast_skills(), std::vector<int>{5}) << "6 cooling, 7 never";
    h.tick(0.34);
    EXPECT_EQ(h.cast_skills().size(), 1u) << "0.35 s between casts";

    // The first seven now need level 99, which leaves index 7 as the only one that could be cast.
    h.defs.skill_list = Json::array({{{"unlock", 99}}, {{"unlock", 99}}, {{"unlock", 99}}, {{"unlock", 99}},
                                     {{"unlock", 99}}, {{"unlock", 99}}, {{"unlock", 99}}, Json::object()});
    h.hud.cooldowns.clear();
    // Cooldowns, the pending cast and the time since the last cast are all cleared away, so none
    // of them can be the reason that nothing is sent. Each later tick of 0.4 s is also longer than
    // the 0.35 s between casts.
    h.main.casting._pending_cast_skill = -1;
    h.frames(60);
    for (int i = 0; i < 5; ++i) h.tick(0.4);
    EXPECT_EQ(h.cast_skills().size(), 1u) << "index 7 is never AUTO's";
}

TEST(AutoHunt, AHealSkillWaitsForLowHitPointsAndThenReachesAnyDistance) {
    for (const int hp : {70, 60}) {
        // The monster at 1000 px is out of range for the plain skills. At 70 % nothing is cast at
        // all, and at 60 % only the heal can go, because it needs no reach.
        AutoRig h({{"hp", hp}, {"hpMax", 100}}, Json::array({monster_at(501, 1000)}));
        h.defs.skill_list = Json::array({Json::object(), Json::object(), Json::object(), Json::object(),
                                         Json::object(), Json::object(), {{"heal", true}, {"mult", 0}}});
        h.tick();
        EXPECT_EQ(h.cast_skills(), hp == 60 ? std::vector<int>{6} : std::vector<int>{}) << hp << " %";
    }
}

// The kill message starts the pause, and the ticks then count it down.
TEST(AutoHunt, AKillPausesItAndItWalksOnlyWhenFar) {
    AutoRig h({}, Json::array({monster_at(501, 60), monster_at(502, 600)}));
    h.main._on_message({{"t", "monster_die"}, {"id", 501}});
    EXPECT_GE(h.main.autohunt._auto_retarget_t, 0.28);
    // 16 frames of 1/60 s are 0.267 s, less than the 0.28 s the pause lasts at least.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(h.tick(), Vec2{});
    EXPECT_TRUE(h.sent("attack").empty()) << "0.27 s: no move and no cast";
    // Marked dead by hand, so the choice after the pause has to pass over the nearer 501 and take
    // 502.
    h.world.monster("501")->dead_v = true;
    h.tick(0.02);
    h.tick(0.02);
    const Vec2 way = h.tick();
    EXPECT_EQ(h.main.casting._target_id, 502);
    EXPECT_NEAR(way.x, 1.0f, 1e-4f) << "toward the next, 600 px off";
    // 0.85 x 120 = 102, so 100 px is just inside. The monster is moved because the rig never moves
    // the player.
    h.world.monster("502")->pos = START + Vec2{100, 0};
    EXPECT_EQ(h.tick(), Vec2{}) << "within 0.85 of the basic range it stands and fights";
}

TEST(AutoHunt, TheSwordComesOffForAFightAndBackOnOnceWhenTheTargetIsFar) {
    const Json sword{{"mount", "sword"}, {"flying", true}};
    {
        AutoRig h(sword, Json::array({monster_at(501, 100)}));
        h.tick();
        EXPECT_EQ(h.sent("mount_toggle"), std::vector<Json>{(Json{{"t", "mount_toggle"}, {"mount", ""}})});
        EXPECT_EQ(h.cast_skills(), std::vector<int>{6}) << "the strongest ready skill, on foot";
        // Exact equality holds because the ticks leave the game clock where it is. For the same
        // reason the end of the 6 s is set by hand below.
        EXPECT_EQ(h.main.actions._auto_remount_at, h.main._now() + 6000);
        h.world.monster("501")->pos = START + Vec2{400, 0};
        h.tick(0.4);
        EXPECT_EQ(h.sent("mount_toggle").size(), 1u) << "not before 6 s";
        h.main.actions._auto_remount_at = h.main._now();  // the 6 s are over
        // 190 px is just under 1.6 x 120 = 192, so the time is over but the distance still forbids
        // the sword.
        h.world.monster("501")->pos = START + Vec2{190, 0};
        h.tick(0.4);
        EXPECT_EQ(h.sent("mount_toggle").size(), 1u) << "not while the target is within 1.6 x 120 px";
        h.world.monster("501")->pos = START + Vec2{400, 0};
        h.tick(0.4);
        ASSERT_EQ(h.sent("mount_toggle").size(), 2u);
        EXPECT_EQ(h.sent("mount_toggle")[1]["mount"], "sword");
    }
    {
        // The same dismount again, but now a fight 1 s old blocks the re-mount. The toast names 4
        // s more, and the only toggle sent remains the dismount. Clearing _auto_remount is what
        // keeps the five ticks from asking, and showing the toast, again.
        AutoRig h(sword, Json::array({monster_at(501, 100)}));
        h.tick();
        h.main.actions._auto_remount_at = h.main._now();
        h.main.actions._last_combat_msec = h.main._now() - 1000;  // the server's fight, 1 s ago
        h.world.monster("501")->pos = START + Vec2{400, 0};
        for (int i = 0; i < 5; ++i) h.tick(0.4);
        EXPECT_EQ(h.sent("mount_toggle").size(), 1u) << "the combat lock refused it";
        EXPECT_EQ(h.toasts(), std::vector<std::string>{"Vừa giao chiến — chờ 4 giây nữa mới lên tọa kỵ được."})
            << "asked once: a refusal is not retried";
        EXPECT_TRUE(h.main.actions._auto_remount.empty());
    }
}

TEST(AutoHunt, TheSwitchIsRefusedDuringTheOwnTribulationAndDeathTurnsItOffQuietly) {
    AutoRig h;
    // The rig starts with AUTO on, so it is turned off first to make the refusal visible.
    h.main.autohunt.auto_on = false;
    h.main._self_tribulating = true;
    h.main.autohunt._set_auto(true);
    EXPECT_FALSE(h.main.autohunt.auto_on);
    EXPECT_EQ(h.toasts(), std::vector<std::string>{"Đang độ kiếp — không thể bật AUTO!"});
    h.main._self_tribulating = false;
    h.press(eng::Key::T);
    EXPECT_TRUE(h.main.autohunt.auto_on);
    EXPECT_EQ(h.toasts().back(), "AUTO đã bật — tự săn yêu thú.");
    EXPECT_EQ(h.log.last("set_auto")["on"], true);
    EXPECT_TRUE(h.panels.auto_on);
    // Cleared so that the loop below sees only the toasts death itself causes.
    h.log.clear();
    h.main._on_message({{"t", "dead"}});
    EXPECT_FALSE(h.main.autohunt.auto_on);
    for (const std::string& t : h.toasts()) EXPECT_NE(t, "AUTO đã tắt.") << "off without a word";
}

TEST(AutoHunt, HeldKeysOnlyStopAnApproachAndARouteAndADialoguePausesEverything) {
    // These rules belong to the frame loop, so the test runs whole frames instead of single ticks.
    // With no monster yet AUTO has nowhere to go, and any movement would come from the key.
    AutoRig h;
    h.main.motion._approach_target = true;
    h.main.route._path_active = true;
    h.hold(eng::Key::W);
    h.frames(10);
    EXPECT_FALSE(h.main.motion._approach_target);
    EXPECT_FALSE(h.main.route._path_active);
    EXPECT_EQ(h.main.self_pos, START) << "AUTO plays; the key moves nothing";
    h.release(eng::Key::W);

    h.main._on_message({{"t", "monster_spawn"}, {"monster", monster_at(501, 600)}});
    h.hud.dialogue = true;
    // The potion clock is compared as well as the position: equal values show that the AUTO step
    // is skipped during a dialogue, not merely that its movement is dropped.
    const double pot_t = h.main.autohunt._auto_pot_t;
    h.frames(30);
    EXPECT_EQ(h.main.self_pos, START);
    EXPECT_EQ(h.main.autohunt._auto_pot_t, pot_t) << "AUTO's clocks stand still";
    h.hud.dialogue = false;
    h.frames(30);
    EXPECT_GT(h.main.self_pos.x, START.x + 100);
}
