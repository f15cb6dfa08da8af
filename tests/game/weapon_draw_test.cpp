// What the weapon rig records when a player is drawn: the swing trail, the arrow and the fist,
// the picture turned about its grip, the pale line of a missing picture, the glows, the painted
// sword's glow, and the strap and palm seal.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/json.h"
#include "game/defs/quil_defs.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"
#include "world_rig.h"

namespace {

using eng::DrawOp;
using eng::Json;
using eng::Vec2;

// Draws single characters into a command list and searches it for the strokes, discs and pictures
// that make up a weapon, so no pixels are needed. Helpers pick commands by colour, by end points
// or by transform, and the expected points are worked out from the pose the actor itself reports.
// The fixture chooses which pictures exist: the packaged ones, only the weapons' or none at all.
// Characters are dropped between cases so that one does not count towards the next. The target
// height of 100 lets shares of the height be read as pixels.
constexpr float H = 100.0f;
// These colours serve as names for the parts: a search by colour finds the strap, the seal, the
// blade, the arrow or the fist among all commands.
constexpr eng::Color STRAP{0.23f, 0.14f, 0.08f};
constexpr eng::Color SEAL_RING{0.75f, 0.95f, 1.0f};
constexpr eng::Color PALE_BLADE{0.92f, 0.94f, 0.98f};
constexpr eng::Color ARROW{0.94f, 0.9f, 0.78f};
constexpr eng::Color FIST{0.96f, 0.8f, 0.64f};

// Alpha is left out, so a part is found however faint it is drawn.
bool same_rgb(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

bool near(Vec2 a, Vec2 b, float tol = 1e-3f) { return a.distance_to(b) < tol; }

// The pointers lead into the list that was passed, so they can be used only while that list stays
// unchanged.
std::vector<const eng::DrawCommand*> of(const eng::DrawList& list, DrawOp op, eng::Color rgb) {
    std::vector<const eng::DrawCommand*> out;
    for (const auto& c : list.commands()) {
        if (c.op == op && same_rgb(c.color, rgb)) out.push_back(&c);
    }
    return out;
}

/** Strokes that run from a to b. */
int strokes_between(const eng::DrawList& list, Vec2 a, Vec2 b) {
    int n = 0;
    for (const auto& c : list.commands()) {
        // Only plain two-point lines count; arcs and longer paths are passed over.
        if (c.op != DrawOp::Stroke || c.point_count != 2) continue;
        const Vec2 p = list.points()[c.points], q = list.points()[c.points + 1];
        // The direction counts too: a line from b to a is not a match. Each match adds one, so the
        // overlaid lines of a glow are counted singly.
        n += near(p, a) && near(q, b);
    }
    return n;
}

/** Discs centred on p. */
int discs_at(const eng::DrawList& list, Vec2 p) {
    int n = 0;
    for (const auto& c : list.commands()) {
        // A disc's first point is its centre, and its radius plays no part here.
        if (c.op == DrawOp::Disc && near(list.points()[c.points], p)) ++n;
    }
    return n;
}

/** Textured quads drawn under a transform of their own: the weapon pictures. */
std::vector<const eng::DrawCommand*> turned_pictures(const eng::DrawList& list) {
    std::vector<const eng::DrawCommand*> out;
    for (const auto& c : list.commands()) {
        // A quad left at the identity transform, such as a body strip drawn in place, is not taken
        // for a weapon.
        if (c.op == DrawOp::Fill && (c.flags & eng::draw_flag::Textured) && list.transform_of(c) != eng::Affine2{}) {
            out.push_back(&c);
        }
    }
    return out;
}

Vec2 unit(double a) { return {float(std::cos(a)), float(std::sin(a))}; }

class WeaponDraw : public ::testing::Test {
protected:
    void TearDown() override { QuilStrips::reset_for_tests(); }
    // The defaults, grade 2 without enhancement, suit the tests in which the strength of the glow
    // does not matter.
    QuilActor& add(int type, const char* facing, int grade = 2, int enhance = 0) {
        auto* a = rig.tree.root().make_child<QuilActor>();
        a->setup("player", 1, "", "", {0.4f, 0.6f, 0.5f}, {0.96f, 0.77f, 0.33f}, H);
        a->set_visual(Json{{"weapon", {{"type", type}, {"grade", grade}, {"enhance", enhance}}}});
        a->set_facing(Json(facing));
        return *a;
    }
    static void attack_at(QuilActor& a, double ap) {
        a.play_attack();
        // The timer counts down while ap counts up, so 0.3 of the way through means 0.7 of the
        // duration is left. It is set after the attack has begun, replacing the timer's starting
        // value.
        a._attack_t = QuilActor::ATTACK_DUR * (1.0 - ap);
    }
    /** Resources without any picture: bodies are drawn figures, weapons pale lines. */
    void no_pictures() {
        rig.use_temp_resources();
        // Strips found in the former resources must go, or bodies and weapons would still be drawn
        // from them.
        QuilStrips::reset_for_tests();
    }
    /** Only the packaged weapon pictures: no body strip paints a sword in. */
    void weapon_pictures_only() {
        const std::filesystem::path packaged = eng::Resources::packaged().root() / "assets/td/weapons";
        const std::filesystem::path temp = rig.use_temp_resources() / "assets/td/weapons";
        // The folder must exist before files are copied into it.
        std::filesystem::create_directories(temp);
        for (const auto& art : QuilWeaponRig::WEAPON_ART) {
            const std::string name = std::string(art) + ".png";
            std::filesystem::copy_file(packaged / name, temp / name);
        }
        QuilStrips::reset_for_tests();
    }
    const eng::DrawList& drawn(const QuilActor& a) { return rig.drawn(a); }
    /** Takes a character out of the scene at once, so the next ones draw alone. */
    void drop(QuilActor& a) { rig.tree.root().remove_child(&a); }
    world_test::WorldRig rig;
};

TEST_F(WeaponDraw, TrailOnlyForSaberSwordAndFanMidSwing) {
    no_pictures();
    for (int type = 1; type <= 6; ++type) {
        // The values close in on both limits: 0.27 and 0.29 around the start at 0.28, 0.74 and
        // 0.76 around the end at 0.75.
        for (double ap : {0.2, 0.27, 0.29, 0.5, 0.74, 0.76, 0.95}) {
            QuilActor& a = add(type, "right");
            // Sets the trail's colour, by which its strokes are then found.
            a.element = 4;
            attack_at(a, ap);
            const bool want = (type == 1 || type == 5 || type == 6) && ap > 0.28 && ap < 0.75;
            const auto lines = of(drawn(a), DrawOp::Stroke, QuilDefs::element_color(4));
            // The trail is five strokes or none; the first is 5 wide with an alpha of 0.3.
            EXPECT_EQ(lines.size(), want ? 5u : 0u) << "type " << type << " at " << ap;
            if (want) {
                EXPECT_EQ(lines[0]->width, 5.0f);
                EXPECT_NEAR(lines[0]->color.a, 0.3f, 1e-5f);
            }
            // Removed before the next case, so its strokes are not there to be counted again.
            drop(a);
        }
    }
}

TEST_F(WeaponDraw, TheBowShowsItsArrowUntilTheRelease) {
    for (double ap : {0.1, 0.5, 0.7}) {
        QuilActor& a = add(3, "right");
        attack_at(a, ap);
        const QuilWeaponPose pose = a._weapon_pose();
        const auto& list = drawn(a);
        const Vec2 aim = unit(pose.ang);
        // With a height of 100 the shaft runs from 14 px behind the hand to 33 px ahead of it,
        // along the pose's angle.
        const int shafts = strokes_between(list, pose.hand - aim * (0.14f * H), pose.hand + aim * (0.33f * H));
        // The release is at 0.62, so 0.1 and 0.5 show the arrow and 0.7 does not.
        EXPECT_EQ(shafts, ap < 0.62 ? 1 : 0) << ap;
        EXPECT_EQ(of(list, DrawOp::Stroke, ARROW).size(), ap < 0.62 ? 1u : 0u) << ap;
        EXPECT_EQ(of(list, DrawOp::Disc, FIST).size(), 1u) << "every held weapon shows the fist";
        drop(a);
    }
    // No attack was started, so the bow is on the back: neither an arrow nor a hand to hold it.
    QuilActor& sheathed = add(3, "right");
    EXPECT_TRUE(of(drawn(sheathed), DrawOp::Stroke, ARROW).empty());
    EXPECT_TRUE(of(drawn(sheathed), DrawOp::Disc, FIST).empty());
}

TEST_F(WeaponDraw, ThePictureTurnsAboutItsGrip) {
    // The three ways a weapon can be carried; a negative number switches that way off, so one loop
    // covers them all.
    struct Mode {
        const char* name;
        double ap;    /**< < 0: not attacking */
        double loop;  /**< < 0: no loop */
    };
    const Mode modes[] = {{"sheathed", -1, -1}, {"held", 0.5, -1}, {"loop", -1, 0.4}};
    weapon_pictures_only();
    for (int type = 1; type <= 6; ++type) {
        for (const char* f : {"down", "right", "up", "left"}) {
            for (const Mode& m : modes) {
                QuilActor& a = add(type, f);
                // High enough for the idle loop, as the forced loop is one of the modes.
                a.level = 40;
                if (m.ap >= 0) attack_at(a, m.ap);
                if (m.loop >= 0) a.force_idle_loop(m.loop);
                const QuilWeaponPose pose = a._weapon_pose();
                const auto pics = turned_pictures(drawn(a));
                const std::string what = std::to_string(type) + " " + f + " " + m.name;
                ASSERT_EQ(pics.size(), 1u) << what;
                const eng::Affine2 t = rig.drawn(a).transform_of(*pics[0]);
                const int row = QuilWeaponRig::row_of(type);
                // The grip, given in picture pixels, must land on the hand whatever the turn,
                // scale or mirroring.
                EXPECT_TRUE(near(t.apply(QuilWeaponRig::WEAPON_GRIP[size_t(row)]), pose.hand, 1e-2f)) << what;
                // The scale from picture pixels to the view. A length of 0.6 at pose scale 1 gives
                // 60 / 1.29 / 128 = 0.363.
                const float k = H * float(QuilWeaponRig::WEAPON_LEN[size_t(row)] * pose.scale) / 1.29f / 128.0f;
                // The scale is the same both ways, so the determinant is its square, about 0.132
                // in that example. A mirrored picture makes it negative, hence the absolute value.
                EXPECT_NEAR(std::abs(t.determinant()), k * k, 1e-4f) << what;
                EXPECT_EQ(t.determinant() < 0, pose.side < 0) << what << ": mirrored exactly when side is -1";
                // Blades point up-right in the picture; the bow aims down-right.
                const bool aims = type == 3 && m.ap >= 0;
                // The direction is checked for the blades and the aimed bow; the fan and a bow
                // that is not aimed are left out.
                if (type != 6 && (type != 3 || aims)) {
                    // The picture's y points down, so 1, -1 is up-right and 1, 1 is down-right.
                    // The result is normalised below because the transform also scales it.
                    const Vec2 along = t.apply_vector(Vec2{1, aims ? 1.0f : -1.0f} * 0.70710678f);
                    EXPECT_TRUE(near(along.normalized(), unit(pose.ang), 1e-3f)) << what << ": the blade follows the pose";
                }
                drop(a);
            }
        }
    }
}

TEST_F(WeaponDraw, AMissingPictureIsAPaleLine) {
    no_pictures();
    struct Case {
        int type;
        double len;  /**< x target_h; 0: nothing drawn */
    };
    // The unknown type 9 falls back to the saber's length of 0.6, while 0 and negative types draw
    // nothing.
    for (const Case c : {Case{1, 0.6}, Case{2, 0.82}, Case{9, 0.6}, Case{0, 0}, Case{-2, 0}}) {
        QuilActor& a = add(c.type, "down");
        const QuilWeaponPose pose = a._weapon_pose();
        const auto& list = drawn(a);
        const auto lines = of(list, DrawOp::Stroke, PALE_BLADE);
        // The dark dot that goes with the pale line; there must be as many dots as lines, none
        // included.
        const auto dots = of(list, DrawOp::Disc, {0.35f, 0.2f, 0.08f});
        ASSERT_EQ(lines.size(), c.len > 0 ? 1u : 0u) << c.type;
        EXPECT_EQ(dots.size(), lines.size()) << c.type;
        EXPECT_TRUE(turned_pictures(list).empty());
        if (c.len > 0) {
            // A saber at pose scale 1 would end 60 px from the hand; the pose's scale shortens or
            // lengthens the line.
            const Vec2 tip = pose.hand + unit(pose.ang) * float(H * c.len * pose.scale);
            EXPECT_EQ(lines[0]->width, 5.0f);
            EXPECT_EQ(strokes_between(list, pose.hand, tip), 1) << c.type;
            EXPECT_EQ(dots[0]->width, 4.0f);
        }
        drop(a);
    }
    QuilActor& bare = add(1, "down");
    bare.has_weapon = false;
    // The number for a character without a weapon, kept as the measure for type 0 below.
    const size_t unarmed = drawn(bare).commands().size();
    QuilActor& none = add(0, "down");
    EXPECT_EQ(drawn(none).commands().size(), unarmed) << "type 0 draws no weapon at all";
}

TEST_F(WeaponDraw, GlowTipDotAndTheBackPassOfAPlainWeapon) {
    QuilActor& bright = add(4, "right", 4, 13);  // glow 1.48 + 0.06 x 4 = 1.72
    attack_at(bright, 0.5);
    QuilWeaponPose pose = bright._weapon_pose();
    // The glow ends at 0.84 of the weapon's length: 0.84 x 0.44 x 100 = 36.96 px from the hand.
    Vec2 glow_tip = pose.hand + unit(pose.ang) * (0.84f * 0.44f * H);
    EXPECT_EQ(discs_at(drawn(bright), glow_tip), 3) << "one soft dot at the glow tip";
    EXPECT_EQ(strokes_between(drawn(bright), pose.hand, glow_tip), 4) << "the back pass; knives have no front lines";

    QuilActor& plain = add(4, "right", 0, 0);  // glow 0.14: no tip dot, the back pass at 0.14 x 0.78
    pose = plain._weapon_pose();
    // Sheathed, the knives are drawn at 0.72 of their size, so the tip moves in to 26.6 px.
    glow_tip = pose.hand + unit(pose.ang) * (0.84f * 0.44f * 0.72f * H);
    // At a glow this weak the dot is left out, yet the four lines of the back pass remain.
    EXPECT_EQ(discs_at(drawn(plain), glow_tip), 0);
    EXPECT_EQ(strokes_between(drawn(plain), pose.hand, glow_tip), 4);

    QuilActor& sword = add(1, "down", 3, 0);
    attack_at(sword, 0.5);
    pose = sword._weapon_pose();
    glow_tip = pose.hand + unit(pose.ang) * (0.84f * 0.6f * H);
    // Four lines of the back pass and two of the front pass, all between the same two points.
    EXPECT_EQ(strokes_between(drawn(sword), pose.hand, glow_tip), 6) << "back pass and front pass";
}

TEST_F(WeaponDraw, AGradeBeyondFourDrawsAsFour) {
    QuilActor& four = add(5, "left", 4, 15);
    QuilActor& seven = add(5, "left", 4, 15);
    // Same look, level and moment of the loop, so the grade is the only thing in which the two can
    // differ.
    for (QuilActor* a : {&four, &seven}) {
        a->level = 40;
        a->force_idle_loop(0.3);
    }
    seven.weapon_grade = 7;  // written past the look's clamp
    EXPECT_EQ(drawn(seven).commands().size(), drawn(four).commands().size());
}

TEST_F(WeaponDraw, APaintedSwordGetsItsGlowAndNothingElse) {
    QuilActor& a = add(5, "down");
    a.palm_mark = true;
    // Fatal, because all that follows depends on a strip that has the sword painted in.
    ASSERT_EQ(a._strip_for().rel, "chars/male_down_idle_sword.png");
    const auto& list = drawn(a);
    EXPECT_TRUE(turned_pictures(list).empty()) << "no separate sword";
    EXPECT_TRUE(of(list, DrawOp::Stroke, STRAP).empty()) << "no strap";
    EXPECT_TRUE(of(list, DrawOp::Stroke, SEAL_RING).empty()) << "no seal";
    // The two ends of the painted blade, hilt first, here relative to an origin of 0, 0.
    const auto [hilt, tip] = a._baked_sword_axis({});
    EXPECT_TRUE(near(hilt, {0.185f * H, -0.685f * H}));
    EXPECT_TRUE(near(tip, {-0.125f * H, -0.305f * H}));
    EXPECT_EQ(strokes_between(list, hilt, tip), 4) << "the back pass along the whole blade";
    // The front pass stops at 0.46 of the way, which is from 18.5, -68.5 to about 4.2, -51.0; the
    // rest of the blade lies behind the body.
    EXPECT_EQ(strokes_between(list, hilt, hilt.lerp(tip, 0.46f)), 2) << "the front pass over its visible part";

    QuilActor& f = add(5, "down");
    f.gender = "f";
    // The same height with x negated: this figure wears the sword on the opposite side.
    EXPECT_TRUE(near(f._baked_sword_axis({}).front(), {-0.185f * H, -0.685f * H})) << "the other shoulder";

    QuilActor& swing = add(5, "right");
    attack_at(swing, 0.5);
    ASSERT_TRUE(swing._baked_atk(swing._strip_for())) << swing._strip_for().rel;
    // The two standing characters are taken out before the swing is drawn, since every stroke in
    // the list is counted below.
    drop(a);
    drop(f);
    const auto& swung = drawn(swing);
    std::vector<uint32_t> strokes;
    for (const auto& c : swung.commands()) {
        if (c.op == DrawOp::Stroke) strokes.push_back(c.point_count);
    }
    // Comparing the point counts catches any extra stroke as well: a glow line would add a 2 to
    // the list.
    EXPECT_EQ(strokes, (std::vector<uint32_t>{29, 29, 29})) << "only the three front arcs, no glow along a blade";
    // Just one of the three arcs carries the grade's colour.
    EXPECT_TRUE(of(swung, DrawOp::Stroke, QuilDefs::grade_color(2)).size() == 1u);
    EXPECT_TRUE(turned_pictures(swung).empty());
}

TEST_F(WeaponDraw, StrapFacingDownSealFacingUp) {
    for (const char* f : {"down", "up"}) {
        auto* a = rig.tree.root().make_child<QuilActor>();
        // No look is set, so the strap and the seal follow from the palm mark and the facing
        // alone.
        a->setup("player", 1, "", "", {}, {}, H);
        a->palm_mark = true;
        a->set_facing(Json(f));
        const auto& list = drawn(*a);
        const bool down = std::string(f) == "down";
        const auto straps = of(list, DrawOp::Stroke, STRAP);
        ASSERT_EQ(straps.size(), down ? 1u : 0u) << f;
        EXPECT_EQ(of(list, DrawOp::Stroke, SEAL_RING).size(), down ? 0u : 1u) << f;
        if (down) {
            // The strap starts 3 px beside and 16.5 px below the hand of the sheathed pose, so it
            // moves along if that pose is changed.
            const Vec2 from = a->_sheath_pose().hand + Vec2{0.03f * H, 0.165f * H};
            // Two lines share these end points but differ in colour, which is why the search by
            // the strap's colour above finds one.
            EXPECT_EQ(strokes_between(list, from, {-0.08f * H, -0.335f * H}), 2) << "the strap and its highlight";
        } else {
            EXPECT_EQ(discs_at(list, {-0.15f * H, -0.52f * H}), 2) << "the glow and the white centre";
        }
    }
}

TEST_F(WeaponDraw, ScabbardOnlyOnASheathedBladeAndWakeOnlyInTheLoop) {
    constexpr eng::Color SCABBARD{0.16f, 0.1f, 0.07f};
    struct Case {
        int type;
        bool attack, loop, scabbard;
    };
    // The saber and the knives have a scabbard, the bow and the fan do not. The last two cases
    // take the saber into an attack and into the loop, where the scabbard must go.
    for (const Case c : {Case{1, false, false, true}, Case{4, false, false, true}, Case{3, false, false, false},
                         Case{6, false, false, false}, Case{1, true, false, false}, Case{1, false, true, false}}) {
        QuilActor& a = add(c.type, "right");
        a.level = 40;
        if (c.attack) attack_at(a, 0.5);
        if (c.loop) a.force_idle_loop(0.3);
        EXPECT_EQ(of(drawn(a), DrawOp::Stroke, SCABBARD).size(), c.scabbard ? 1u : 0u) << c.type;
        drop(a);
    }
}

}  // namespace
