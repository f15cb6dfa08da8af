// The character actor's rules without drawing: facing, the look record, knockback, the idle
// weapon clock and the effect clocks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/json.h"
#include "game/world/quil_actor.h"
#include "world_rig.h"

namespace {

using eng::Json;
using eng::Vec2;

// Checks QuilActor by setting its fields or calling its methods and then reading the public state
// back. Facing and look tests use plain actors on the stack, ActorClocks puts actors under a
// WorldRig tree so that rig.frame moves their clocks, and IdleWeapon steps a lone actor by hand
// through _update_idle_weapon. Look records are written as JSON text and pass through parse, which
// dereferences the result at once, so each text has to be valid JSON. Several tests carry one
// actor through a chain of states, so the order of their statements matters.
Json parse(const char* text) { return *eng::parse_json(text); }

TEST(ActorFacing, FromAVectorWithTheNearDiagonalBand) {
    struct Case {
        Vec2 d;
        const char* prev;
        const char* want;
    };
    // Inside the band the previous facing wins if it is one of the two sides the vector points to:
    // (1, 1) keeps both right and down. Otherwise each diagonal has its own default, so (-1, -1)
    // after right gives up. A vector that is too short, or holds a NaN, also falls back on the
    // previous facing.
    const Case cases[] = {
        {{1, 0.3f}, "", "right"},      {{0.3f, 1}, "", "down"},        {{-1, -0.3f}, "", "left"},
        {{-0.3f, -1}, "", "up"},       {{1, 1}, "right", "right"},     {{1, 1}, "down", "down"},
        {{1, -1}, "down", "right"},    {{-1, -1}, "right", "up"},      {{-1, 1}, "up", "left"},
        {{0, 0}, "", "down"},          {{0, 0}, "upleft", "up"},       {{0.005f, 0}, "left", "left"},
        // Exactly 1.08 times the other axis is still inside the band.
        {{1.08f, 1}, "", "down"},      {{1.08f, 1}, "right", "right"}, {{1.09f, 1}, "down", "right"},
        {{NAN, 1}, "left", "left"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuilActor::facing_from_vec(c.d, c.prev), c.want) << c.d.x << "," << c.d.y << " after " << c.prev;
    }
}

TEST(ActorFacing, DiagonalLegsTurnedTowardEachEndShowFourSprites) {
    QuilActor a;
    a.set_position({380, 380});
    // The four legs are (260, 260), (260, -260), (-260, -260) and (-260, 260), all exact
    // diagonals. From the second leg on, the sprite shown before is neither side of the new
    // diagonal, so the diagonal's default must show.
    const Vec2 ends[] = {{640, 640}, {900, 380}, {640, 120}, {380, 380}};
    const char* want[] = {"down", "right", "up", "left"};
    for (int leg = 0; leg < 4; ++leg) {
        a.face_toward(ends[leg]);
        EXPECT_EQ(a.sprite_facing(), want[leg]) << "leg " << leg;
        // The next leg's direction is measured from the actor's position, so it has to stand on
        // this end before the next turn.
        a.set_position(ends[leg]);
    }
}

TEST(ActorFacing, SetFacingTakesNamesAndSignedNumbersOnly) {
    struct Case {
        Json f;
        const char* facing;
        int dir;
    };
    // Only left gives dir -1; up gives 1 even when the actor faced left before. -0.5 gives right
    // while -3 gives left, so a negative fraction that small doesn't count as negative. A boolean
    // is refused, not read as 1.
    const Case cases[] = {
        {"upleft", "up", 1},   {"downleft", "left", -1}, {"right", "right", 1}, {-0.5, "right", 1},
        {-3, "left", -1},      {1e300, "right", 1},      {-1e300, "left", -1},  {"north", "left", -1},
        {true, "left", -1},    {Json(), "left", -1},     {Json::object(), "left", -1},
    };
    for (const Case& c : cases) {
        QuilActor a;
        // Starting from left makes a refused value visible: it leaves left and -1 standing, while
        // an accepted positive number flips both.
        a.set_facing(Json("left"));
        a.set_facing(c.f);
        EXPECT_EQ(a.facing, c.facing) << c.f.dump();
        EXPECT_EQ(a.dir, c.dir) << c.f.dump();
    }
}

TEST(ActorLook, SetVisualAppliesEveryKeyAndKeepsTheOptionalOnes) {
    QuilActor a;
    a.set_visual(parse(R"({"robeTier": 3, "weapon": {"type": 2, "tier": 4, "grade": 3, "enhance": 9},
        "footRingTier": 2, "backart": {"id": 1}, "mount": "beast_lang", "phiKiem": "kimlien", "pk": true,
        "palmMark": true, "skin": "tc"})"));
    EXPECT_TRUE(a.has_weapon);
    EXPECT_EQ(a.weapon_type, 2);
    EXPECT_EQ(a.mount, "beast_lang");
    EXPECT_FALSE(a.flying);

    // An empty record shows what a missing key does. Robe, ring, back art, mount, pk and palm mark
    // fall back to their defaults and has_weapon turns false, but the skin, phiKiem and the
    // weapon's numbers survive from the record before.
    a.set_visual(Json::object());
    EXPECT_EQ(a.robe_tier, -1);
    EXPECT_FALSE(a.has_weapon);
    EXPECT_EQ(a.weapon_type, 2) << "the weapon fields are kept";
    EXPECT_EQ(a.weapon_tier, 4);
    EXPECT_EQ(a.weapon_grade, 3);
    EXPECT_EQ(a.weapon_enhance, 9);
    EXPECT_EQ(a.foot_ring_set_tier, 0);
    EXPECT_TRUE(a.backart.empty());
    EXPECT_EQ(a.mount, "");
    EXPECT_FALSE(a.flying);
    EXPECT_FALSE(a.pk);
    EXPECT_FALSE(a.palm_mark);
    EXPECT_EQ(a.skin, "tc");
    EXPECT_EQ(a.phi_kiem, "kimlien");

    struct Case {
        const char* visual;
        const char* mount;
        bool flying;
        int ring;
        bool weapon;
    };
    // Flying follows the mount: flying alone becomes a sword mount, a beast overrides the flying
    // key, and a sword mount sets flying by itself. The ring tier is held within 0 to 4. An empty
    // object still counts as a weapon, a bare number doesn't, and a mount that isn't text becomes
    // none.
    const Case cases[] = {
        {R"({"flying": true})", "sword", true, 0, false},
        {R"({"mount": "beast_ho", "flying": true})", "beast_ho", false, 0, false},
        {R"({"mount": "sword"})", "sword", true, 0, false},
        {R"({"footRingTier": 7})", "", false, 4, false},
        {R"({"footRingTier": -3, "weapon": 5})", "", false, 0, false},
        {R"({"weapon": {}, "mount": 12, "backart": [1]})", "", false, 0, true},
    };
    for (const Case& c : cases) {
        QuilActor b;
        b.set_visual(parse(c.visual));
        EXPECT_EQ(b.mount, c.mount) << c.visual;
        EXPECT_EQ(b.flying, c.flying) << c.visual;
        EXPECT_EQ(b.foot_ring_set_tier, c.ring) << c.visual;
        EXPECT_EQ(b.has_weapon, c.weapon) << c.visual;
        // Holds for each row, including the one that passes an array, so readers of backart can
        // rely on finding an object.
        EXPECT_TRUE(b.backart.is_object()) << c.visual;
    }
}

TEST(ActorLook, OutOfRangeWeaponNumbersAreClampedForThePainters) {
    QuilActor a;
    a.set_visual(parse(R"({"weapon": {"type": 5, "grade": 99, "enhance": -4}})"));
    EXPECT_EQ(a.weapon_grade, 4);
    EXPECT_EQ(a.weapon_enhance, 0);
    // 1e300 fits no integer type, so the limits have to be applied before the number is narrowed;
    // the other order would be undefined in C++.
    a.set_visual(parse(R"({"weapon": {"type": 5, "grade": 1e300, "enhance": 1e300}})"));
    EXPECT_EQ(a.weapon_grade, 4);
    EXPECT_EQ(a.weapon_enhance, 15);
}

// Fixture for rules that depend on time: its actors hang in the rig's tree, so one rig.frame call
// advances all of them together.
class ActorClocks : public ::testing::Test {
protected:
    QuilActor& add(const char* kind = "player") {
        auto* a = rig.tree.root().make_child<QuilActor>();
        a->setup(kind, 1, "A", "", {}, {}, 128);
        return *a;
    }
    world_test::WorldRig rig;
};

TEST_F(ActorClocks, KnockbackPointsAwayFromTheSourceAndDecays) {
    QuilActor& p = add();
    p.set_position({100, 100});
    p.play_hurt(Vec2{100, 100});
    EXPECT_EQ(p._kb, Vec2(-10, 0)) << "a source on the feet pushes against the facing";
    p.set_facing(Json("left"));
    // This source lies about 2.2 px away, which still counts as on the feet. The push therefore
    // comes from the facing, now left, and goes to +x instead of along the line between the two
    // points.
    p.play_hurt(Vec2{102, 99});
    EXPECT_EQ(p._kb, Vec2(10, 0));
    p.play_hurt(Vec2{100, 130});
    EXPECT_NEAR(p._kb.y, -10.0f, 1e-5f);

    QuilActor& boss = add("monster");
    boss.is_boss = true;
    boss.set_position({100, 100});
    // A boss moves 4 px per unit of strength, so 1.9 gives 7.6. An ordinary monster moves 16 px
    // and a player 10.
    boss.play_hurt(Vec2{0, 100}, 1.9);
    EXPECT_NEAR(boss._kb.x, 7.6f, 1e-5f);
    QuilActor& m = add("monster");
    // Strength is held within 0.4 to 2.2 before it is multiplied: 2.2 x 16 = 35.2 and 0.4 x 16 =
    // 6.4. A NaN counts as 1, which gives the plain 16.
    m.play_hurt(Vec2{-50, 0}, 5.0);
    EXPECT_NEAR(m._kb.x, 35.2f, 1e-4f) << "strength 5 counts as 2.2";
    m.play_hurt(Vec2{-50, 0}, 0.01);
    EXPECT_NEAR(m._kb.x, 6.4f, 1e-4f) << "and 0.01 as 0.4";
    m.play_hurt(Vec2{-50, 0}, NAN);
    EXPECT_NEAR(m._kb.x, 16.0f, 1e-4f);
    m.play_hurt();
    EXPECT_NEAR(m._kb.x, 16.0f, 1e-4f) << "without a source the knockback stays";
    EXPECT_DOUBLE_EQ(m._hurt_t, 0.26);

    rig.frame();
    // The decay is linear in the frame time, a loss of 11 per second: one frame of 1/60 s takes 16
    // to about 13.07.
    EXPECT_NEAR(m._kb.x, 16.0f * (1.0f - 11.0f / 60.0f), 1e-4f);
    // One frame takes 0.45 to about 0.37, just under the limit, so the vector must snap to exactly
    // zero and not creep on.
    m._kb = {0.45f, 0};
    rig.frame();
    EXPECT_EQ(m._kb, Vec2()) << "under 0.4 px it stops";
}

TEST_F(ActorClocks, DeathSpawnMountAndStrainFollowTheirClocks) {
    QuilActor& a = add();
    a.set_dead(true);
    EXPECT_EQ(a.act, "death");
    // The death clock is written directly, so the three points of the fade are read without
    // running frames.
    const std::pair<double, double> death[] = {{0.2, 1.0}, {1.0, 0.6}, {2.1, 0.0}};
    for (auto [t, want] : death) {
        a._death_t = t;
        EXPECT_NEAR(a.draw_alpha(), want, 1e-9) << t;
    }
    a.mount = "sword";
    EXPECT_EQ(a.mount_lift(), 0.0) << "a dead rider stands on the ground";
    a.set_dead(false);
    EXPECT_EQ(a.act, "death") << "reviving leaves the action";

    a._t = 0.7;
    a.phi_kiem = "kimlien";
    // The action is still "death" here, yet the rider is lifted again, so the dead flag and not
    // the action decides. At 0.7 s the lift is 82 + 4 x sin(2.24), about 85.1.
    EXPECT_NEAR(a.mount_lift(), 82 + 4 * std::sin(3.2 * 0.7), 1e-9);
    a.mount = "beast_ho";
    a.act = "walk";
    EXPECT_NEAR(a.mount_lift(), 40 - 3 * std::abs(std::sin(22.5 * 0.7)), 1e-9);
    a.act = "idle";
    EXPECT_NEAR(a.mount_lift(), 40 + 1.2 * std::sin(2.3 * 0.7), 1e-9);
    a.mount = "";
    EXPECT_EQ(a.mount_lift(), 0.0);

    a.begin_spawn_fade();
    EXPECT_EQ(a.spawn_fade_alpha(), 0.0);
    // Fifteen frames are 0.25 s and give half, so the fade runs linearly over half a second.
    rig.frames(15);
    EXPECT_NEAR(a.spawn_fade_alpha(), 0.5, 1e-9);
    rig.frames(15);
    EXPECT_NEAR(a.spawn_fade_alpha(), 1.0, 1e-9);

    a.set_tribulation_strain(0.9, QuilActor::Impact::No, 0.5);
    rig.frame(0.1);
    EXPECT_NEAR(a._trib_strain, 0.26, 1e-9) << "rises at most 2.6 per second";
    // 0.26 + 2.6 x 0.3 would be 1.04, so this frame also shows that the rise stops at the target.
    rig.frame(0.3);
    EXPECT_NEAR(a._trib_strain, 0.9, 1e-9);
    rig.frame(0.05);
    EXPECT_NEAR(a._trib_strain, 0.9, 1e-9) << "held while the hold lasts";
    // Of the 0.5 s hold, 0.45 s are used up. This frame outlasts the rest, and the fall is counted
    // over its full 0.2 s: 0.9 - 0.11 = 0.79.
    rig.frame(0.2);
    EXPECT_EQ(a._trib_strain_target, 0.0) << "the hold ran out";
    EXPECT_NEAR(a._trib_strain, 0.9 - 0.55 * 0.2, 1e-9) << "falls at most 0.55 per second";
    a.set_tribulation_strain(0.5, QuilActor::Impact::Yes);
    EXPECT_NEAR(a._trib_strain, 0.79, 1e-9) << "an impact never lowers the strain";
    // An impact jumps to its value without the rise limit and starts the impact clock.
    a.set_tribulation_strain(1.0, QuilActor::Impact::Yes);
    EXPECT_EQ(a._trib_strain, 1.0);
    EXPECT_EQ(a._trib_impact_t, 0.55);
    a.set_tribulation_strain(7.0);
    EXPECT_EQ(a._trib_strain_target, 1.0);
}

TEST_F(ActorClocks, AnimationChoice) {
    QuilActor& a = add();
    struct Case {
        const char* act;
        const char* mount;
        const char* want;
    };
    // Several actions share an animation: fly and dodge use run, sit uses idle. On a sword,
    // walking shows idle but an attack still shows; on a beast, both walk and idle become ride.
    const Case cases[] = {
        {"walk", "", "walk"},        {"run", "", "run"},          {"fly", "", "run"},
        {"dodge", "", "run"},        {"atk", "", "atk"},          {"sit", "", "idle"},
        {"walk", "sword", "idle"},   {"idle", "sword", "idle"},   {"atk", "sword", "atk"},
        {"walk", "beast_ho", "ride"}, {"idle", "beast_lang", "ride"},
    };
    for (const Case& c : cases) {
        a.act = c.act;
        a.mount = c.mount;
        EXPECT_EQ(a._anim(), c.want) << c.act << " on " << c.mount;
    }
    a.mount = "beast_ho";
    // These calls build on one another without a reset: hurt shows over the ride, an attack
    // started during the hurt replaces it, and death replaces the attack.
    a.play_hurt();
    EXPECT_EQ(a._anim(), "hurt");
    a.play_attack();
    EXPECT_EQ(a._anim(), "atk");
    a.set_dead(true);
    EXPECT_EQ(a._anim(), "death");
}

TEST_F(ActorClocks, BreathingPhaseIsFixedOnFirstUseFromTheIdAndNames) {
    QuilActor& a = add();
    a.entity_id = 7.0;
    // -1 marks a phase that is not chosen yet; the first _breath call fills it in.
    EXPECT_EQ(a._phase, -1.0);
    const QuilActor::Breath b = a._breath();
    ASSERT_GE(a._phase, 0.0);
    EXPECT_LE(a._phase, 6.27);
    // All three parts follow one wave. At s = 1 they are 1.6, 0.994 and 1.014, so y and z move in
    // opposite senses round 1.
    const double s = std::sin(a._phase * 2.3);
    EXPECT_NEAR(b.x, 1.6 * s, 1e-9);
    EXPECT_NEAR(b.y, 1 - 0.006 * s, 1e-9);
    EXPECT_NEAR(b.z, 1 + 0.014 * s, 1e-9);
    QuilActor& same = add();
    same.entity_id = 7;  // "7" and 7.0 are one id
    same._breath();
    EXPECT_EQ(same._phase, a._phase);
    a.entity_id = 8;
    a._breath();
    EXPECT_EQ(a._phase, same._phase) << "the phase never changes once fixed";
}

// Fixture for the idle weapon clock. The actor is outside any tree, so its clock moves only when a
// test steps it, and it starts unmounted, armed and at the lowest level that may loop.
class IdleWeapon : public ::testing::Test {
protected:
    IdleWeapon() {
        a.setup("player", 1, "A", "", {}, {}, 128);
        a.set_visual(parse(R"({"robeTier": 1, "weapon": {"type": 5, "tier": 1, "grade": 2, "enhance": 5},
            "backart": null, "wheel": null, "flying": false, "pk": false, "skin": "tl", "palmMark": true})"));
        a.level = 40;
    }
    /** Steps until the state changes; the number of steps taken. */
    int steps_until_not(std::string_view state, int max = 400) {
        for (int i = 1; i <= max; ++i) {
            // 0.125 has an exact binary form, so sums of steps carry no rounding error and the
            // tests can compare the clocks with plain equality.
            a._update_idle_weapon(0.125);
            if (a.weapon_state() != state) return i;
        }
        return -1;
    }
    QuilActor a;
};

TEST_F(IdleWeapon, LoopsAfterFourSecondsForTwoThenEverySeven) {
    EXPECT_EQ(steps_until_not("sheathed_back"), 32) << "the step where the stillness reaches 4.0 s";
    EXPECT_EQ(a.weapon_state(), "loop");
    EXPECT_EQ(steps_until_not("loop"), 16);
    EXPECT_EQ(a.weapon_state(), "sheathed_back");
    // The end of a loop sets the count to -3 and not to 0, so the next loop needs 7 s of
    // stillness: 56 steps of 0.125.
    EXPECT_EQ(a._idle_t, -3.0);
    EXPECT_EQ(steps_until_not("sheathed_back"), 56);
    EXPECT_EQ(a.weapon_state(), "loop");
}

TEST_F(IdleWeapon, BelowLevelFortyNeverLoops) {
    a.level = 39;
    EXPECT_EQ(steps_until_not("sheathed_back", 200), -1);
    a.force_idle_loop(0.5);
    EXPECT_EQ(a._loop_t, -1.0);
    a.level = 40;
    a.force_idle_loop(1.0);
    // The argument is a share of the 2 s loop, held within 0 to 0.999, so 1.0 lands just before
    // the end. A _loop_t of -1 means that no loop runs, as after the refused call at level 39.
    EXPECT_NEAR(a._loop_t, 1.998, 1e-12);
    a.force_idle_loop(-2);
    EXPECT_EQ(a._loop_t, 0.0);
}

TEST_F(IdleWeapon, MovingTurningOrAnyActionRestartsTheCount) {
    // Builds up 2.5 s first, so that the reset to 0 can be told from a count that never started.
    for (int i = 0; i < 20; ++i) a._update_idle_weapon(0.125);
    a.set_position({2, 0});
    a._update_idle_weapon(0.125);
    EXPECT_EQ(a._idle_t, 0.0) << "a move over 1 px";
    a.set_position({2.9f, 0});
    a._update_idle_weapon(0.125);
    EXPECT_EQ(a._idle_t, 0.125) << "under 1 px is still";
    a.set_facing(Json("left"));
    a._update_idle_weapon(0.125);
    EXPECT_EQ(a._idle_t, 0.0) << "a turn";

    a.force_idle_loop(0.2);
    a.act = "walk";
    a._update_idle_weapon(0.125);
    EXPECT_EQ(a._loop_t, -1.0) << "walking ends a running loop";
    a.act = "idle";
    a.mount = "sword";
    a._update_idle_weapon(0.125);
    // A single counted step would leave 0.125, so 0 after two steps shows that a mounted actor's
    // count stands still.
    a._update_idle_weapon(0.125);
    EXPECT_EQ(a._idle_t, 0.0) << "a rider never counts";
    a.mount = "";
    // Even a slight strain keeps the count at 0, though the actor is idle, still and unmounted
    // again.
    a._trib_strain = 0.05;
    a._update_idle_weapon(0.125);
    EXPECT_EQ(a._idle_t, 0.0);
}

TEST_F(IdleWeapon, SelfTestIdleGroupHolds) {
    a.level = 39;
    a.act = "idle";
    a._loop_t = -1;
    a._idle_t = 0;
    EXPECT_EQ(a.weapon_state(), "sheathed_back");
    a._idle_t = QuilActor::IDLE_LOOP_DELAY + 5;
    a._update_idle_weapon(0.02);
    EXPECT_EQ(a.weapon_state(), "sheathed_back");
    a.level = QuilActor::IDLE_LOOP_MIN_LEVEL;
    // 3.99 + 0.02 passes the 4 s delay within one step, so the loop has to start in the same
    // update that crosses it.
    a._idle_t = QuilActor::IDLE_LOOP_DELAY - 0.01;
    a._update_idle_weapon(0.02);
    EXPECT_EQ(a.weapon_state(), "loop");
    a._update_idle_weapon(QuilActor::IDLE_LOOP_DUR + 0.01);
    EXPECT_EQ(a.weapon_state(), "sheathed_back");
    // The weapon's type picks where it rests: 6 at the hip, 5 on the back.
    a.weapon_type = 6;
    EXPECT_EQ(a.weapon_state(), "sheathed_hip");
    a.weapon_type = 5;
    a.play_attack();
    EXPECT_EQ(a.weapon_state(), "held");
    EXPECT_EQ(a.act, "atk");
}

}  // namespace
