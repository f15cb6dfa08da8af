// Auras, trails and mounts without drawing: the foot ring's tier and lit points, the sword glow's
// width, the rider's drawing layer, the VIP motifs' layers and spin, and the trail's rates, cap,
// drift, random values and life.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/rng.h"
#include "engine/io/json.h"
#include "game/world/quil_actor.h"
#include "world_rig.h"

namespace {

using eng::Json;
using eng::Vec2;

// The actor is made in the rig's tree, so the rig's frames step it. Callers that loop remove it
// themselves.
QuilActor& player(world_test::WorldRig& rig) {
    auto* a = rig.tree.root().make_child<QuilActor>();
    a->setup("player", 1, "", "", {}, {}, 128);
    return *a;
}

// In these rows the tier is the higher of what the weapon and the set give: +10 outweighs a set
// tier of 1, and without a weapon the set's tier 2 stands. The lit points follow the enhancement:
// one at +10, three at +12.
TEST(AuraRules, FootRingTierAndLitPoints) {
    struct Case {
        const char* what;
        const char* kind;
        Json look;
        int tier, points;
    };
    const Json weapon10 = {{"type", 5}, {"enhance", 10}};
    const Case cases[] = {
        {"+10, set tier 1", "player", {{"weapon", weapon10}, {"footRingTier", 1}}, 3, 1},
        {"+12, set tier 3", "player", {{"weapon", {{"type", 5}, {"enhance", 12}}}, {"footRingTier", 3}}, 3, 3},
        {"unarmed, set tier 2", "player", {{"footRingTier", 2}}, 2, 1},
        {"+3, no set", "player", {{"weapon", {{"type", 5}, {"enhance", 3}}}}, 0, 0},
        {"a monster", "monster", {{"weapon", weapon10}, {"footRingTier", 4}}, 0, 0},
        {"an NPC", "npc", {{"weapon", weapon10}, {"footRingTier", 4}}, 0, 0},
    };
    for (const Case& c : cases) {
        QuilActor a;
        a.setup(c.kind, 1, "", "", {}, {}, 128);
        a.set_visual(c.look);
        EXPECT_EQ(a.foot_ring_tier(), c.tier) << c.what;
        EXPECT_EQ(a.foot_ring_points(), c.points) << c.what;
    }
    QuilActor off;
    // No setup call here, so the default kind has to count as a player for the ring to appear.
    off.set_visual(Json{{"weapon", {{"type", 1}, {"enhance", 15}}}, {"footRingTier", 1}});
    // The second look has no weapon. The enhancement of 15 stays in its field, so the ring has to
    // ask whether a weapon is worn before using it.
    off.set_visual(Json{{"footRingTier", 1}});
    ASSERT_EQ(off.weapon_enhance, 15) << "the look keeps a removed weapon's fields";
    EXPECT_EQ(off.foot_ring_tier(), 1);
    EXPECT_EQ(off.foot_ring_points(), 1) << "a removed weapon lights no points of its own";
}

// A ring of tier 3 with a single lit point shows that tier and points are separate: +12 with the
// same set tier lights three.
TEST(AuraRules, TheBagChecksAuraOfAGradeThreeWeaponAtPlusTen) {
    QuilActor a;
    a.set_visual(Json{{"weapon", {{"type", 5}, {"enhance", 10}, {"grade", 3}}}, {"footRingTier", 3}});
    EXPECT_EQ(a.enhance_aura_tier(), 3);
    EXPECT_EQ(a.foot_ring_tier(), 3);
    EXPECT_EQ(a.foot_ring_points(), 1);
    EXPECT_GT(a.weapon_grade_glow_strength(), 1.1);
}

// Halving both grade and enhancement halves the glow, 1.33 to 0.665, while going from +10 to +15
// at grade 4 adds just 0.07. Without a weapon the glow is 0, whatever the other fields hold.
TEST(AuraRules, GlowIntensityOfTheDrawnSword) {
    struct Case {
        bool armed;
        int grade, enhance;
        double want;
    };
    for (const Case c : {Case{true, 0, 0, 0.0}, Case{true, 2, 5, 0.665}, Case{true, 4, 10, 1.33},
                         Case{true, 4, 15, 1.4}, Case{false, 4, 15, 0.0}}) {
        QuilActor a;
        a.has_weapon = c.armed;
        a.weapon_grade = c.grade;
        a.weapon_enhance = c.enhance;
        EXPECT_NEAR(a.glow_intensity(), c.want, 1e-12) << c.grade << " +" << c.enhance;
    }
}

// Layer 5 needs a living rider, a sword as the mount and a sword of high enough grade. The other
// rows each miss one of these; a sword id left in its field does not count on a beast or on foot.
TEST(AuraRules, RidersOfAGradeTwoSwordDrawAboveTheOthers) {
    world_test::WorldRig rig;
    struct Case {
        const char* mount;
        const char* sword;
        bool dead;
        int z;
    };
    for (const Case c : {Case{"sword", "kimlien", false, 5}, Case{"sword", "tuha", false, 0},
                         Case{"sword", "kimlien", true, 0}, Case{"beast_ho", "kimlien", false, 0},
                         Case{"", "thienmenh", false, 0}}) {
        QuilActor& a = player(rig);
        a.mount = c.mount;
        a.phi_kiem = c.sword;
        a.set_dead(c.dead);
        // The layer is set in the actor's step, so it is read after a frame.
        rig.frame();
        EXPECT_EQ(a.z_index(), c.z) << c.mount << " " << c.sword << (c.dead ? " dead" : "");
        rig.tree.root().remove_child(&a);
    }
}

// A motif is in front when its sine is strictly above 0.25, so the limit itself is tested and then
// a point just past it.
TEST(AuraRules, RisingMotifsSplitBetweenTheLayersAndPetalsSpinTwiceAsFast) {
    QuilActor a;
    a._phase = std::asin(0.25);  // motif 0 at t = 0 sits exactly at sin o = 0.25
    // The limit can be tested only if asin and sin give back exactly 0.25, so this is asserted
    // before relying on it.
    ASSERT_EQ(std::sin(a._phase), 0.25);
    EXPECT_FALSE(QuilAuraPainter::rising_motif(a, 0, "sun").front) << "exactly 0.25 is drawn behind";
    a._phase = std::asin(0.25) + 1e-9;
    EXPECT_TRUE(QuilAuraPainter::rising_motif(a, 0, "sun").front);
    a._t = 2.0;
    for (int i : {0, 5, 13}) {
        // Each motif starts at an angle of its own, so equal speeds still give different
        // rotations. The petal turns at 1.2 a second and the others at 0.6.
        const double seed = 2.39996 * i + a._phase;
        EXPECT_NEAR(QuilAuraPainter::rising_motif(a, i, "petal").rot, 1.2 * 2.0 + seed, 1e-9);
        EXPECT_NEAR(QuilAuraPainter::rising_motif(a, i, "snow").rot, 0.6 * 2.0 + seed, 1e-9);
        // The rise wraps at 1: motif 13 at t = 2 has 0.32 + 13 / 14, about 1.249, and so stands at
        // about 0.249.
        EXPECT_NEAR(QuilAuraPainter::rising_motif(a, i, "bolt").rise, std::fmod(0.16 * 2.0 + i / 14.0, 1.0), 1e-9);
    }
}

// Riders draw from the fixture's seeded generator unless a test gives them another, so the random
// values repeat from run to run.
class Trail : public ::testing::Test {
protected:
    QuilActor& rider(const char* mount, const char* sword = "tanquang", const char* act = "fly") {
        QuilActor& a = player(rig);
        a.mount = mount;
        a.phi_kiem = sword;
        a.act = act;
        a.set_trail_rng(&rng);
        return a;
    }
    world_test::WorldRig rig;
    eng::Rng rng{24};
};

// Each case goes through three states of one actor: a quarter second from empty, a forced fill to
// the cap, and a quarter second while full.
TEST_F(Trail, RatesAndCapsByGrade) {
    struct Case {
        const char* mount;
        const char* sword;
        const char* act;
        size_t per_quarter;  /**< spawned in 0.25 s */
        size_t cap;
    };
    // Whole particles are spawned and the fraction stays owed: 21 a second for 0.25 s is 5.25, so
    // 5 appear, and 5 a second gives 1.25, so 1.
    const Case cases[] = {
        {"sword", "thienmenh", "fly", 22, 230},  // 88 a second
        {"sword", "thienmenh", "idle", 5, 230},  // 21 a second
        {"sword", "tanquang", "run", 5, 70},
        {"beast_ho", "thienmenh", "walk", 5, 70},  // 20 a second, whatever the sword
        {"beast_lang", "", "idle", 1, 70},         // 5 a second
    };
    for (const Case& c : cases) {
        QuilActor& a = rider(c.mount, c.sword, c.act);
        a._update_trail(0.25);
        EXPECT_EQ(a._trail.size(), c.per_quarter) << c.mount << " " << c.sword << " " << c.act;
        // An owed count above every cap fills the trail in one step. The step is tiny but not
        // zero, because a zero step is ignored.
        a._trail_acc = 500;
        a._update_trail(1e-6);
        EXPECT_EQ(a._trail.size(), c.cap) << "capped";
        // Room for the cap and never for more than 230: plain growth by doubling could pass that.
        EXPECT_GE(a._trail.capacity(), c.cap);
        EXPECT_LE(a._trail.capacity(), 230u);
        const double owed = a._trail_acc;
        a._update_trail(0.25);
        EXPECT_GT(a._trail_acc, owed) << "while full the owed count keeps growing";
        // A beast leaves the same gold sparks of grade 0 whichever sword id the actor carries.
        if (std::string(c.mount) != "sword") {
            for (const QuilTrailParticle& p : a._trail) {
                EXPECT_EQ(p.motif, "spark");
                EXPECT_EQ(p.col, (eng::Color{1.0f, 0.82f, 0.42f}));
                EXPECT_EQ(p.grade, 0);
            }
        }
        rig.tree.root().remove_child(&a);
    }
}

// Random values are checked against their ranges, using 40 particles for each facing.
TEST_F(Trail, ParticlesDriftBehindWithTheirSwordsLook) {
    struct Case {
        const char* facing;
        Vec2 drift;
    };
    // Particles move away from the facing, and much more weakly when the rider faces down: -0.4
    // against 1 for up.
    for (const Case c : {Case{"down", {0, -0.4f}}, Case{"up", {0, 1}}, Case{"right", {-1, 0.35f}},
                         Case{"left", {1, 0.35f}}}) {
        QuilActor& a = rider("sword", "huyenbang");  // grade 3, shards
        a.set_facing(Json(c.facing));
        EXPECT_EQ(QuilTrail::drift(a), c.drift) << c.facing;
        a._trail_acc = 40;
        // The step is so short that the particles have hardly moved, so positions and velocities
        // are still those of the spawn.
        a._update_trail(1e-9);
        ASSERT_EQ(a._trail.size(), 40u);
        const float lift = float(a.mount_lift()), g = 3;
        for (const QuilTrailParticle& p : a._trail) {
            EXPECT_EQ(p.motif, "shard");
            EXPECT_EQ(p.grade, 3);
            EXPECT_EQ(p.col, (eng::Color{0.55f, 0.88f, 1.0f}));
            EXPECT_TRUE(p.pos.x >= -16 && p.pos.x <= 16) << p.pos.x;
            EXPECT_TRUE(p.pos.y + lift >= -6.01f && p.pos.y + lift <= 14.01f) << p.pos.y;
            // vel = drift x speed + (0, sink), speed in 26..58 + 14 g and sink in 6..26.
            if (c.drift.x != 0) {
                // The sink is added to y alone, so x gives the speed back and y then gives the
                // sink. Facing right, a velocity of (-50, 30) means a speed of 50 and a sink of 30
                // - 17.5 = 12.5.
                const float speed = p.vel.x / c.drift.x, sink = p.vel.y - c.drift.y * speed;
                EXPECT_TRUE(speed >= 26 && speed <= 58 + 14 * g) << speed;
                EXPECT_TRUE(sink >= 6 && sink <= 26) << sink;
            } else {
                EXPECT_EQ(p.vel.x, 0.0f);
                // A negative drift swaps the ends of the range, hence min and max. Facing down, y
                // lies between -40 + 6 = -34 and -10.4 + 26 = 15.6.
                const float lo = std::min(26 * c.drift.y, (58 + 14 * g) * c.drift.y) + 6;
                const float hi = std::max(26 * c.drift.y, (58 + 14 * g) * c.drift.y) + 26;
                EXPECT_TRUE(p.vel.y >= lo && p.vel.y <= hi) << p.vel.y;
            }
            // At grade 3 a particle lives up to 1.51 s and its radius reaches 8.1.
            EXPECT_TRUE(p.max >= 0.45 && p.max <= 0.85 + 0.22 * g) << p.max;
            EXPECT_TRUE(p.r >= 1.8 && p.r <= 4.2 + 1.3 * g) << p.r;
            EXPECT_TRUE(p.seed >= 0 && p.seed <= 2 * 3.14159266) << p.seed;
        }
        rig.tree.root().remove_child(&a);
    }
}

// The first two riders use separate generators with the same seed. Sharing one would give the
// second rider the later values of the sequence.
TEST_F(Trail, TheSameGeneratorGivesTheSameTrail) {
    eng::Rng again{24};
    QuilActor& a = rider("sword", "kimlien");
    QuilActor& b = rider("sword", "kimlien");
    // Replaced before the first update, so the fixture's generator serves the first rider alone.
    b.set_trail_rng(&again);
    a._update_trail(0.5);
    b._update_trail(0.5);
    ASSERT_EQ(a._trail.size(), b._trail.size());
    for (size_t i = 0; i < a._trail.size(); ++i) {
        EXPECT_EQ(a._trail[i].pos, b._trail[i].pos);
        EXPECT_EQ(a._trail[i].vel, b._trail[i].vel);
        EXPECT_EQ(a._trail[i].seed, b._trail[i].seed);
    }
    // Loose actors draw from generators of their own, seeded by their phase.
    QuilActor& c = rider("sword", "kimlien");
    QuilActor& d = rider("sword", "kimlien");
    QuilActor& e = rider("sword", "kimlien");
    // With no generator given, an actor uses its own, seeded from its phase. The phases are
    // therefore set before the first update.
    for (QuilActor* x : {&c, &d, &e}) x->set_trail_rng(nullptr);
    c._phase = d._phase = 1.5;
    e._phase = 4.0;
    for (QuilActor* x : {&c, &d, &e}) x->_update_trail(0.5);
    ASSERT_FALSE(c._trail.empty());
    EXPECT_EQ(c._trail[0].pos, d._trail[0].pos);
    EXPECT_NE(c._trail[0].pos, e._trail[0].pos);
}

// Follows the owed count through a dismount: it is frozen on foot, the old particles live out
// their time, and the count is paid when the rider mounts again.
TEST_F(Trail, AfterDismountingTheRestFadeAndARemountResumes) {
    QuilActor& a = rider("sword", "thienmenh");
    // Of the 500 owed, 230 fill the trail and about 270 stay owed.
    a._trail_acc = 500;
    a._update_trail(1e-6);
    ASSERT_EQ(a._trail.size(), 230u);
    const double owed = a._trail_acc;
    a.mount = "";
    // Taken before the step; since no particle dies in 0.1 s, the last one is still the same
    // particle afterwards.
    const Vec2 first = a._trail.back().pos, vel = a._trail.back().vel;
    a._update_trail(0.1);
    EXPECT_EQ(a._trail.size(), 230u) << "none lives shorter than 0.45 s";
    EXPECT_EQ(a._trail_acc, owed) << "nothing is owed on foot";
    EXPECT_NEAR(a._trail.back().pos.x, first.x + vel.x * 0.1f, 1e-3f) << "particles keep drifting";
    // The longest life belongs to grade 4: 0.85 + 4 x 0.22 = 1.73 s.
    for (int i = 0; i < 18; ++i) a._update_trail(0.1);  // 1.9 s: past the longest life of 1.73 s
    EXPECT_TRUE(a._trail.empty());
    a.mount = "sword";
    a._update_trail(0.01);
    // A step of 0.01 s earns less than one particle by itself, so the full trail comes from the
    // roughly 270 still owed.
    EXPECT_EQ(a._trail.size(), 230u) << "the owed count is paid at once";
}

// Runs through the rig's frames and not through _update_trail, so it also shows that the actor's
// step feeds the trail. At 88 a second about 97 are spawned in 1.1 s and some have already
// expired, which leaves the count between the two bounds.
TEST_F(Trail, TheTopSwordFillsItsTrailInOneSecond) {
    QuilActor& a = rider("sword", "thienmenh");
    a._trail.clear();
    rig.frames(66);  // 1.1 s of the actor's own frame step
    EXPECT_GE(a._trail.size(), 25u);
    EXPECT_LT(a._trail.size(), 230u);
}

// A NaN added to the owed count would stay there for good, and an infinite step would owe
// particles without end, so steps that are not finite and positive are ignored.
TEST_F(Trail, ABadFrameTimeChangesNothing) {
    QuilActor& a = rider("sword", "thienmenh");
    a._update_trail(0.25);
    const size_t n = a._trail.size();
    for (double dt : {std::nan(""), -1.0, 0.0, double(INFINITY)}) a._update_trail(dt);
    EXPECT_EQ(a._trail.size(), n);
    EXPECT_TRUE(std::isfinite(a._trail_acc));
}

}  // namespace
