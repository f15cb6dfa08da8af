// The weapon rig's poses without drawing: the swing, the held angles, the bow's aim, the sheath
// tables, the idle flourish and the grade glow's strength.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/json.h"
#include "game/world/quil_actor.h"

namespace {

using eng::Json;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;
// A height of 100 turns fractions of the height into plain units, so the orbit's 0.6 and 0.35 of H
// become 60 and 35. Feet are at y = 0 and up is negative.
constexpr float H = 100.0f;

/** A player of height 100 holding a weapon of the type, facing f. */
void arm(QuilActor& a, int type, const char* f, const char* gender = "m") {
    a.setup("player", 1, "", "", {}, {}, H);
    a.set_visual(Json{{"weapon", {{"type", type}, {"grade", 2}}}});
    a.gender = gender;
    a.set_facing(Json(f));
}

/** Puts the attack at phase ap (0 at its start). */
void attack_at(QuilActor& a, double ap) {
    a.play_attack();
    // _attack_t counts down from ATTACK_DUR, so phase 0.62 is stored as 0.38 of the duration still
    // to run. play_attack() starts at phase 0, so the timer has to be overwritten after that call,
    // not before it.
    a._attack_t = QuilActor::ATTACK_DUR * (1.0 - ap);
}

void expect_near(Vec2 got, Vec2 want, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

/** An angle compared as a direction (a full turn apart is the same direction). */
void expect_same_angle(double got, double want, const std::string& what) {
    // std::remainder maps the difference into -PI..PI around the nearest whole turn, so PI and -PI
    // differ by 0 here while a plain subtraction would give 2 PI.
    EXPECT_NEAR(std::remainder(got - want, 2 * PI), 0.0, 1e-4) << what << ": " << got << " vs " << want;
}

TEST(WeaponSwing, SweepByAttackPhase) {
    // The sweep winds back to -0.38 at phase 0.28, reaches its full 1.0 at 0.62 and is back at 0
    // when the attack ends. Phase 0.45 is midway through the strike, giving (-0.38 + 1) / 2 =
    // 0.31. At 0.8 the return has used 0.18 of its 0.38, which leaves 1 - 0.474 = 0.526.
    const double cases[][2] = {{0, 0}, {0.28, -0.38}, {0.45, 0.31}, {0.62, 1.0}, {0.8, 0.526}, {1, 0}};
    for (const auto& c : cases) EXPECT_NEAR(QuilWeaponRig::swing_sweep(c[0]), c[1], 1e-3) << "ap " << c[0];
    QuilActor a;
    // An idle actor reports the end of the attack, phase 1, where the sweep is 0, so no separate
    // idle value is needed.
    EXPECT_EQ(a.attack_phase(), 1.0) << "not attacking";
    a.play_attack();
    EXPECT_EQ(a.attack_phase(), 0.0);
    // The attack alone selects the held pose: this actor was never given a weapon.
    EXPECT_EQ(a._weapon_pose().mode, "held");
}

TEST(WeaponSwing, HeldAngleAtTheEndOfTheStrike) {
    struct Case {
        int type;
        const char* facing;
        double want;
    };
    // At full sweep the angle is the facing's rest angle plus the type's whole arc. Facing right
    // rests at 0.42, so type 1 ends at 0.42 + 2.35 = 2.77. Left mirrors that as PI - 2.77, while
    // up and down rest at -1.05 and 1.05 and use three quarters of the arc. Type 9 gets the same
    // arc as type 1.
    const Case cases[] = {
        {1, "right", 0.42 + 2.35},      {1, "down", 1.05 + 0.75 * 2.35}, {1, "left", PI - 0.42 - 2.35},
        {1, "up", -1.05 + 0.75 * 2.35}, {2, "right", 0.42 + 0.55},       {5, "left", PI - 0.42 - 2.35},
        {6, "right", 0.42 + 1.7},       {4, "down", 1.05 + 0.75 * 1.5},  {9, "right", 0.42 + 2.35},
    };
    for (const Case& c : cases) {
        QuilActor a;
        arm(a, c.type, c.facing);
        // Phase 0.62 is the peak where swing_sweep() gives 1.0, so the expected angles contain the
        // arc without a further factor.
        attack_at(a, 0.62);
        const QuilWeaponPose p = a._weapon_pose();
        const std::string what = std::to_string(c.type) + " " + c.facing;
        EXPECT_NEAR(p.ang, c.want, 2e-3) << what;
        EXPECT_EQ(p.side, std::string(c.facing) == "left" ? -1.0 : 1.0) << what;
        EXPECT_EQ(p.behind, std::string(c.facing) == "up") << what;
        // The strike turns the weapon about the hand; any drift of the hand from rest_hand would
        // look like the weapon sliding out of the grip.
        expect_near(p.hand, p.rest_hand, what + ": the hand stays on its anchor");
    }
}

TEST(WeaponSwing, TheBowAimsAlongTheFacing) {
    struct Case {
        const char* facing;
        Vec2 hand;
        double aim;
    };
    // Angles follow y-down coordinates, so down is PI / 2 and up is -PI / 2. The hand moves 16
    // units along the facing from height -53: down gives -37 and up gives -69, both with x at 14.
    const Case cases[] = {{"right", {16, -53}, 0}, {"left", {-16, -53}, PI}, {"down", {14, -37}, PI / 2},
                          {"up", {14, -69}, -PI / 2}};
    for (const Case& c : cases) {
        for (double ap : {0.1, 0.45, 0.9}) {
            QuilActor a;
            arm(a, 3, c.facing);
            attack_at(a, ap);
            const QuilWeaponPose p = a._weapon_pose();
            const std::string what = std::string(c.facing) + " at " + std::to_string(ap);
            expect_near(p.hand, c.hand, what);
            // The bow takes just 0.12 of the sweep, so the shot stays on its aim: at phase 0.45
            // the deflection is 0.12 * 0.31, about 0.037 radians. The pose's own ap is used so
            // that the check follows the phase the pose was built from.
            EXPECT_NEAR(p.ang, c.aim + 0.12 * QuilWeaponRig::swing_sweep(p.ap), 1e-4) << what;
        }
    }
}

TEST(WeaponSwing, AFemaleHandSitsCloserToTheBody) {
    for (const char* f : {"down", "right", "up", "left"}) {
        QuilActor m, w;
        arm(m, 1, f);
        arm(w, 1, f, "f");
        attack_at(m, 0.5);
        attack_at(w, 0.5);
        // Gender scales the held hand's x by 0.86 and leaves its height alone.
        EXPECT_NEAR(w._weapon_pose().hand.x, 0.86f * m._weapon_pose().hand.x, 1e-4) << f;
        EXPECT_FLOAT_EQ(w._weapon_pose().hand.y, m._weapon_pose().hand.y) << f;
    }
    QuilActor m, w;
    arm(m, 3, "right");
    arm(w, 3, "right", "f");
    // The sheathed bow does not use the 0.86 factor, which would give about -11.6. Its female
    // offset is a separate value, 6 units nearer the body at this height.
    EXPECT_NEAR(m._sheath_pose().hand.x, -13.5f, 1e-4) << "the bow on the back, away from the facing";
    EXPECT_NEAR(w._sheath_pose().hand.x, -7.5f, 1e-4);
}

TEST(WeaponSheath, PoseByTypeAndFacing) {
    struct Case {
        int type;
        const char* facing;
        const char* mode;
        Vec2 hand;
        double ang, scale;
        bool behind;
        double side;
    };
    // For the swords and hip weapons, left mirrors right: x changes sign and the angle becomes PI
    // minus the angle, while side stays 1. The bow differs, with side -1 and its own left angle:
    // mirroring -1.1 gives about -2.0416 after a full turn is removed, which the 1e-9 tolerance
    // tells apart from -2.04. Types -1 and 9 share the values of the ordinary back sheath. A
    // weapon on the back is drawn behind the body except when facing up, where the back is toward
    // the viewer.
    const Case cases[] = {
        // slung on the back
        {1, "down", "sheathed_back", {11.5f, -77}, 2.06, 0.95, true, 1},
        {5, "right", "sheathed_back", {-8.2f, -86}, 1.78, 0.86, true, 1},
        {2, "up", "sheathed_back", {10.5f, -75.5f}, 2.04, 0.95, false, 1},
        {5, "left", "sheathed_back", {8.2f, -86}, PI - 1.78, 0.86, true, 1},
        {-1, "down", "sheathed_back", {11.5f, -77}, 2.06, 0.95, true, 1},
        {9, "up", "sheathed_back", {10.5f, -75.5f}, 2.04, 0.95, false, 1},
        // at the hip, always in front
        {4, "down", "sheathed_hip", {18, -32.5f}, 1.92, 0.72, false, 1},
        {4, "right", "sheathed_hip", {12, -32.5f}, 2.45, 0.72, false, 1},
        {4, "left", "sheathed_hip", {-12, -32.5f}, PI - 2.45, 0.72, false, 1},
        {6, "up", "sheathed_hip", {18, -32.5f}, 0.85, 0.58, false, 1},
        {6, "left", "sheathed_hip", {-12, -32.5f}, PI - 0.85, 0.58, false, 1},
        // the bow on the back
        {3, "left", "sheathed_back", {13.5f, -52}, -2.04, 1, true, -1},
        {3, "right", "sheathed_back", {-13.5f, -52}, -1.1, 1, true, 1},
        {3, "down", "sheathed_back", {0, -54}, -1.05, 1, true, 1},
        {3, "up", "sheathed_back", {0, -54}, -1.05, 1, false, 1},
    };
    for (const Case& c : cases) {
        QuilActor a;
        arm(a, c.type, c.facing);
        const QuilWeaponPose p = a._weapon_pose();
        const std::string what = std::to_string(c.type) + " " + c.facing;
        EXPECT_EQ(p.mode, c.mode) << what;
        // weapon_state() and the pose must name the same mode, since callers may ask either one.
        EXPECT_EQ(p.mode, a.weapon_state()) << what;
        expect_near(p.hand, c.hand, what);
        EXPECT_NEAR(p.ang, c.ang, 1e-9) << what;
        EXPECT_EQ(p.scale, c.scale) << what;
        EXPECT_EQ(p.behind, c.behind) << what;
        EXPECT_EQ(p.side, c.side) << what;
        // Outside an attack the pose carries the resting phase and no sweep, so the sheath angle
        // is not disturbed.
        EXPECT_EQ(p.ap, 1.0) << what;
        EXPECT_EQ(p.sweep, 0.0) << what;
    }
}

TEST(WeaponSheath, AnUnarmedPlayerKeepsTheSheathOfItsLastType) {
    QuilActor a;
    a.setup("player", 1, "", "", {}, {}, H);
    EXPECT_EQ(a.weapon_type, -1);
    EXPECT_EQ(a._weapon_pose().mode, "sheathed_back");
    a.set_visual(Json{{"weapon", {{"type", 6}}}});
    // A look without a weapon entry clears has_weapon but leaves weapon_type at 6, so the sheath
    // stays at the hip instead of going back to the default on the back.
    a.set_visual(Json::object());
    EXPECT_FALSE(a.has_weapon);
    EXPECT_EQ(a._weapon_pose().mode, "sheathed_hip");
}

// The fixture holds a type 5 weapon slung behind a player facing down. Most checks call
// _idle_loop_traj() with a progress k from 0 to 1, so they need no clock.
class WeaponLoop : public ::testing::Test {
protected:
    void SetUp() override {
        arm(a, 5, "down");
        a.level = QuilActor::IDLE_LOOP_MIN_LEVEL;
    }
    /** The orbit point of a sheath on the right (o = 1). */
    static Vec2 orbit(double theta) {
        // The orbit is an ellipse centred half the height above the feet. At theta -0.35 it gives
        // x = 60 * 0.939 = 56.4 and y = -50 - 35 * 0.343 = -62.0; a negative sine means the upper
        // part because y grows downward.
        return {float(0.6 * std::cos(theta)) * H, -0.5f * H + float(0.35 * std::sin(theta)) * H};
    }
    QuilActor a;
};

TEST_F(WeaponLoop, DrawOrbitAndReturn) {
    const QuilWeaponPose sheath = a._sheath_pose();
    const QuilLoopPoint start = a._idle_loop_traj(0.0, sheath);
    expect_near(start.hand, sheath.hand, "starts in the sheath");
    EXPECT_NEAR(start.ang, sheath.ang, 1e-9);
    EXPECT_TRUE(start.behind) << "behind while drawing out of a sheath behind";

    // k = 0.14 is where drawing out hands over to the orbit, so the hand must already be on the
    // ellipse or the weapon would jump.
    const QuilLoopPoint drawn = a._idle_loop_traj(0.14, sheath);
    expect_near(drawn.hand, orbit(-0.35), "the orbit start at 0.14");
    EXPECT_DOUBLE_EQ(drawn.theta, -0.35);
    EXPECT_EQ(drawn.scale, 0.92);
    EXPECT_TRUE(drawn.behind) << "the upper part of the orbit passes behind (sin theta < -0.08)";

    const QuilLoopPoint half = a._idle_loop_traj(0.41, sheath);
    EXPECT_NEAR(half.theta, -0.35 + PI, 1e-9) << "the opposite side of the orbit";
    expect_near(half.hand, orbit(-0.35 + PI), "");
    // Here sin theta is about +0.343, against -0.343 half a turn earlier, so the weapon has
    // changed sides of the body.
    EXPECT_FALSE(half.behind) << "the lower part passes in front";

    const QuilLoopPoint back = a._idle_loop_traj(1.0, sheath);
    expect_near(back.hand, sheath.hand, "back in the sheath");
    // The weapon may have made whole turns on its way round, so the end angle is compared as a
    // direction.
    expect_same_angle(back.ang, sheath.ang, "back at the sheath's angle");
    EXPECT_NEAR(back.scale, sheath.scale, 1e-9);
    EXPECT_TRUE(back.behind);
}

TEST_F(WeaponLoop, AngleTurnsTheShortWay) {
    const QuilWeaponPose sheath = a._sheath_pose();
    double prev = a._idle_loop_traj(0.0, sheath).ang;
    // Twenty-eight steps of 0.005 cover the whole draw from k 0 to 0.14. A missed wrap would show
    // as a step near 6.28 radians, far over the limit of 0.5.
    for (int i = 1; i <= 28; ++i) {
        const double ang = a._idle_loop_traj(0.005 * i, sheath).ang;
        EXPECT_LT(std::abs(ang - prev), 0.5) << "no jump of a turn at k " << 0.005 * i;
        prev = ang;
    }
    EXPECT_NEAR(QuilWeaponRig::wrap_angle(3 * PI / 2), -PI / 2, 1e-12);
    EXPECT_NEAR(QuilWeaponRig::wrap_angle(-3 * PI / 2), PI / 2, 1e-12);
}

TEST_F(WeaponLoop, PoseAndWake) {
    struct Case {
        double k;
        int wake;
    };
    // Wake points lie 0.018 apart in k and none reaches before the start. At 0.01 there is no room
    // for one, at 0.02 one fits at 0.002, and at 0.108 the sixth reaches the start. At 0.5 there
    // would be room for 27, but the count stops at 6.
    for (const Case c : {Case{0.01, 0}, Case{0.02, 1}, Case{0.108, 6}, Case{0.5, 6}}) {
        a.force_idle_loop(c.k);
        const QuilWeaponPose p = a._weapon_pose();
        EXPECT_EQ(p.mode, "loop");
        EXPECT_EQ(p.side, 1.0);
        EXPECT_NEAR(p.loop_k, c.k, 1e-12);
        EXPECT_EQ(p.wake_count, c.wake) << "k " << c.k;
        for (int i = 0; i < p.wake_count; ++i) {
            expect_near(p.wake[size_t(i)], a._idle_loop_traj(c.k - 0.018 * (i + 1), a._sheath_pose()).hand,
                        "wake point " + std::to_string(i) + ", newest first");
        }
    }
    a.play_attack();
    // The loop timer is set after play_attack() so that both motions are running whatever the
    // attack did to the loop.
    a._loop_t = 0.5;
    EXPECT_EQ(a._weapon_pose().mode, "held") << "an attack wins over the loop";
}

TEST_F(WeaponLoop, TheOrbitOpensTowardTheSheath) {
    a.set_facing(Json("right"));  // the sword hangs at x < 0
    const QuilWeaponPose sheath = a._sheath_pose();
    // The case depends on a sheath left of the body; with x above 0 the orbit would not be
    // mirrored and the next check would mean nothing.
    ASSERT_LT(sheath.hand.x, 0);
    EXPECT_NEAR(a._idle_loop_traj(0.14, sheath).hand.x, -0.6f * float(std::cos(-0.35)) * H, 1e-3);
}

TEST(WeaponGlow, StrengthByGradeAndTheGlowOfTheEnhancement) {
    struct Case {
        bool armed;
        int grade, enhance;
        double strength;
        int tier;
    };
    // Grade sets the strength and enhancement sets the tier, independently of each other. The last
    // row shows that being unarmed zeroes both, even at grade 4 and enhancement 15.
    const Case cases[] = {{true, 0, 0, 0.14, 0},  {true, 1, 4, 0.48, 1},  {true, 2, 7, 0.82, 2},
                          {true, 3, 10, 1.16, 3}, {true, 4, 13, 1.48, 4}, {false, 4, 15, 0.0, 0}};
    for (const Case& c : cases) {
        QuilActor a;
        arm(a, 5, "down");
        a.has_weapon = c.armed;
        a.weapon_grade = c.grade;
        a.weapon_enhance = c.enhance;
        EXPECT_DOUBLE_EQ(a.weapon_grade_glow_strength(), c.strength) << c.grade;
        EXPECT_EQ(a.enhance_aura_tier(), c.tier) << c.enhance;
    }
    QuilActor a;
    arm(a, 5, "down");
    a.weapon_grade = 7;  // written past the look's clamp
    // The strength clamps the grade itself to 0..4, so 7 reads as grade 4 and -3 as grade 0 rather
    // than running off the table.
    EXPECT_DOUBLE_EQ(a.weapon_grade_glow_strength(), 1.48);
    a.weapon_grade = -3;
    EXPECT_DOUBLE_EQ(a.weapon_grade_glow_strength(), 0.14);
}

TEST(WeaponCurves, SmoothStepAndQuadraticBezier) {
    EXPECT_EQ(QuilActor::_smooth01(-1), 0.0);
    EXPECT_EQ(QuilActor::_smooth01(0.5), 0.5);
    EXPECT_EQ(QuilActor::_smooth01(2), 1.0);
    // The curve is 3x² - 2x³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(QuilActor::_smooth01(0.25), 0.15625, 1e-12);
    const Vec2 a{0, 0}, c{10, 20}, b{30, 0};
    expect_near(QuilActor::_bezier2(a, c, b, 0), a, "start");
    expect_near(QuilActor::_bezier2(a, c, b, 1), b, "end");
    // Halfway, the weights are 1/4, 1/2 and 1/4, so x = 0 + 5 + 7.5 = 12.5 and y = 10. The curve
    // is pulled toward c without touching it.
    expect_near(QuilActor::_bezier2(a, c, b, 0.5), {12.5f, 10}, "middle");
}

}  // namespace
