// Prop drawing: pictures found by kind and alias and read once, shadows, planter crops, sway,
// what is recorded again each frame, the campfire and the glows, with fixture pictures in a
// temporary resource folder read back from the recorded commands.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_prop_kinds.h"
#include "game/world/quil_prop_painter.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"
#include "support/draw_probe.h"
#include "world_rig.h"

namespace {

using eng::Color;
using eng::DrawList;
using eng::Rect2;
using eng::Vec2;
using P = QuilPropPainter;

// Draws props into command lists and checks the recorded commands, points, colours and texture
// coordinates instead of pixels. PropDraw writes fixture pictures, draws one prop at a time into a
// shared list and recognises the parts of a prop by their exact colour, this shadow colour among
// them. Its painter remembers picture lookups, misses included, so a test has to write a picture
// before the kind is first drawn or replace the painter. PropNodes puts prop nodes into a real
// world view and steps frames to see which are recorded again and how far they turn.
const Color SHADOW{0, 0, 0, 0.22f};

// The same relative path serves for writing a fixture and for asking QuilStyle::tex for it, so
// both mean the same picture.
std::string prop_path(std::string_view name) { return "assets/td/props/" + std::string(name) + ".png"; }

class PropDraw : public ::testing::Test {
protected:
    // Has to run before any picture is written: write_picture writes below the packaged root,
    // which is the temporary folder only from here on.
    PropDraw() { rig.use_temp_resources(); }

    // A failed ASSERT leaves this helper only; the test that called it carries on and is marked as
    // failed.
    void picture(std::string_view name, int w, int h) { ASSERT_TRUE(rig.write_picture(prop_path(name), w, h)); }
    /** One prop drawn alone into a fresh list. */
    const DrawList& draw(std::string_view kind, float h, bool planter = false, double t = 0.0, float phase = 0.0f) {
        // Counts and indices then refer to the latest prop alone. The returned reference is to
        // this same list, so a test that compares two drawings has to copy the first.
        list.clear();
        eng::Canvas c(list);
        painter._draw_prop(c, kind, h, phase, planter, t);
        return list;
    }
    /** The one textured command of the list. */
    const eng::DrawCommand* textured() const {
        // Points into the list's commands, so it is good until the next draw. With a second
        // textured command the check below fails and the later one is returned.
        const eng::DrawCommand* found = nullptr;
        for (const auto& c : list.commands())
            if (c.flags & eng::draw_flag::Textured) {
                EXPECT_EQ(found, nullptr) << "one picture per prop";
                found = &c;
            }
        return found;
    }
    // Compares colours exactly, so the literals in the tests must equal the painter's values to
    // the last bit. A match adds 1, since the bool converts to a number.
    size_t with_color(Color col) const {
        size_t n = 0;
        for (const auto& c : list.commands()) n += c.color == col;
        return n;
    }

    world_test::WorldRig rig;
    P painter;
    DrawList list;
};

TEST_F(PropDraw, HouseFallsBackToItsAliasAndNoKindIsLookedForTwice) {
    picture("house_a", 120, 100);
    // Loads are counted from here as differences, so whatever the rig loaded earlier does not
    // matter. Failed attempts count as well, which is what makes the misses visible.
    const int before = rig.cache->loads();
    draw("house", 100);
    const eng::DrawCommand* q = textured();
    ASSERT_NE(q, nullptr);
    // This request has to be answered from the cache: the count of 3 checked below would otherwise
    // become 4.
    const eng::Texture house_a = QuilStyle::tex(prop_path("house_a"));
    EXPECT_EQ(test::DrawProbe(list).picture_of(*q, std::span(&house_a, 1)), 0);
    EXPECT_EQ(rig.cache->loads() - before, 3) << "house, prop_house, then house_a";

    draw("tree", 100);
    draw("rock", 100);
    const int after_first = rig.cache->loads();
    // 3 for the house, then tree and prop_tree, rock and prop_rock: 3 + 2 + 2 = 7.
    EXPECT_EQ(after_first - before, 7) << "no alias for tree or rock: two names each";
    for (int i = 0; i < 5; ++i)
        for (std::string_view k : {"house", "tree", "rock", "campfire"}) draw(k, 100, i % 2 == 1, i);
    EXPECT_EQ(rig.cache->loads(), after_first) << "misses are kept too; the campfire asks for nothing";

    // A kind not drawn before in this test, as a remembered miss would hide the new picture.
    picture("prop_sign", 40, 80);
    draw("sign", 80);
    ASSERT_NE(textured(), nullptr) << "the prefixed name comes before the alias";
}

TEST_F(PropDraw, ShadowsOnlyOutsidePlantersAndForTheListedKinds) {
    struct Case {
        const char* kind;
        bool planter, shadow;
    };
    const Case cases[] = {{"tree", false, true},      {"tree", true, false},       {"house_c", false, true},
                          {"stall", false, true},     {"forge_shed", false, true}, {"snow_pine", false, false},
                          {"dead_tree", false, false}, {"bamboo", false, false},   {"cart", false, false}};
    for (const Case& c : cases) {
        // A 64 x 128 picture drawn 128 high keeps its size, so the shadow's half width is 0.46 *
        // 64 = 29.44 and its half height 0.055 * 128 = 7.04.
        picture(c.kind, 64, 128);
        draw(c.kind, 128, c.planter);
        ASSERT_NE(textured(), nullptr) << c.kind;
        EXPECT_EQ(with_color(SHADOW), c.shadow ? 1u : 0u) << c.kind << (c.planter ? " in a planter" : "");
        if (!c.shadow) continue;
        const auto pts = test::DrawProbe(list).points(list.commands()[0]);
        ASSERT_EQ(pts.size(), 24u) << "the shadow comes first, through 24 points";
        EXPECT_NEAR(pts[0].x, 0.46f * 64, 1e-3f) << c.kind;
        // Of 24 points, number 6 is a quarter turn on, the lowest on screen: -2 + 7.04 = 5.04.
        EXPECT_NEAR(pts[6].y, -2 + 0.055f * 128, 1e-3f) << c.kind;
    }
}

TEST_F(PropDraw, APlantedPictureLosesItsFootAndSinksIntoTheSoil) {
    struct Case {
        const char* kind;
        float crop;
    };
    for (const Case& c : {Case{"tree", 0.175f}, Case{"bush", 0.06f}}) {
        picture(c.kind, 100, 200);
        // The 100 x 200 picture keeps its proportions, so a height of 160 gives a width of 80.
        const float h = 160, w = 80;
        draw(c.kind, h, true);
        const eng::DrawCommand* q = textured();
        ASSERT_NE(q, nullptr);
        test::DrawProbe probe(list);
        const auto pts = probe.points(*q);
        // Corners 0 and 2 are top left and bottom right. The quad runs from -160 to -160 + 0.945 *
        // 160 = -8.8, ending above the foot line at 0.
        EXPECT_EQ(Rect2(pts[0], pts[2] - pts[0]), Rect2(-w / 2, -h, w, 0.945f * h)) << c.kind;
        const eng::Texture tex = QuilStyle::tex(prop_path(c.kind));
        const Vec2 bottom = probe.texel_of(probe.uvs(*q)[2], tex);
        // For the tree, 200 * (1 - 0.175) = 165 rows remain; the centre of the last one is 164.5.
        // The half texel keeps filtering from reaching into the cropped rows.
        EXPECT_NEAR(bottom.y, 200 * (1 - c.crop) - 0.5f, 1e-2f) << c.kind << ": the bottom texel row used";
        EXPECT_NEAR(bottom.x, 99.5f, 1e-2f);
        const size_t rims = with_color({0.46f, 0.45f, 0.42f});
        EXPECT_EQ(rims, 1u) << "the front rim over the picture";
        EXPECT_LT(q - list.commands().data(), ptrdiff_t(list.commands().size()) - 1) << "front half drawn after";
    }
    draw("bamboo", 120, true);  // no picture
    EXPECT_EQ(textured(), nullptr);
    EXPECT_EQ(with_color({0.23f, 0.16f, 0.1f}), 1u) << "the back half's soil";
    EXPECT_EQ(with_color({0.46f, 0.45f, 0.42f}), 0u) << "no front rim without a picture";
    EXPECT_EQ(with_color({0.25f, 0.17f, 0.1f}), 0u) << "no soil mound";
    // The same disc that _draw_shapes gives an unknown kind, recorded last because no front half
    // follows it.
    EXPECT_EQ(list.commands().back().color, (Color{0.4f, 0.5f, 0.35f})) << "the green disc";
}

TEST(PropPlanter, SizesByKindAndHeight) {
    struct Case {
        const char* kind;
        float h;
        Vec2 size;
    };
    // The depth is 0.3 of the width in each row. A tree 200 high gets 0.54 * 200 = 108, but at 100
    // it gets 72 instead of 54 and at 400 it gets 138 instead of 216, so the width is limited at
    // both ends.
    const Case cases[] = {{"tree", 200, {108, 32.4f}}, {"tree", 100, {72, 21.6f}},   {"bush", 100, {104, 31.2f}},
                          {"tree", 400, {138, 41.4f}}, {"flowers", 40, {60, 18}},    {"dead_tree", 160, {86.4f, 25.92f}}};
    for (const Case& c : cases) {
        const Vec2 s = P::_planter_size(c.kind, c.h);
        EXPECT_NEAR(s.x, c.size.x, 1e-3f) << c.kind << " " << c.h;
        EXPECT_NEAR(s.y, c.size.y, 1e-3f) << c.kind << " " << c.h;
    }
    const auto pts = P::_ellipse_pts(10, 4, -3);
    EXPECT_NEAR(pts[0].x, 10, 1e-5f);
    EXPECT_NEAR(pts[0].y, -3, 1e-5f);
    // Index 8 is the quarter turn, which makes 32 steps to the full ellipse here, against 24 for
    // the shadow. The lowest point is -3 + 4 = 1.
    EXPECT_NEAR(pts[8].y, 1, 1e-5f) << "a quarter turn: down on screen";
}

TEST_F(PropDraw, TheCampfireLooksTheSameWithOrWithoutAPicture) {
    draw("campfire", 88, false, 1.7, 0.4f);
    // A copy, because the next draw clears the shared list. Time and phase are the same in both
    // draws, so the points can be compared exactly.
    const DrawList bare = list;
    picture("campfire", 64, 64);
    painter = P();  // forget the miss
    draw("campfire", 88, false, 1.7, 0.4f);
    ASSERT_EQ(list.commands().size(), bare.commands().size());
    EXPECT_EQ(list.points(), bare.points());
    EXPECT_EQ(textured(), nullptr);
    EXPECT_EQ(list.commands().size(), 2u + 1 + 18 + 3 + 4 + 4 + 7) << "light, ash, stones, logs, smoke, flames, embers";
}

TEST_F(PropDraw, LanternsGlowAndFlickerOnlyWithAPicture) {
    const Color steady{1.0f, 0.78f, 0.35f, 0.25f};
    draw("lantern", 100, false, 0.0);
    const DrawList at0 = list;
    draw("lantern", 100, false, 1.3);
    EXPECT_EQ(with_color(steady), 1u) << "the drawn lantern's own glow";
    EXPECT_EQ(list.points(), at0.points());
    EXPECT_EQ(list.commands().size(), at0.commands().size());

    picture("festival_lantern", 40, 100);
    float alphas[2];
    for (int i = 0; i < 2; ++i) {
        // Times 0.5 and 0.7 with phase 1. At 0.5 the alpha is 0.16 + 0.05 * sin(4.5) + 0.03 *
        // sin(8.5), about 0.135; the glow is the last command, so it lies over the picture.
        draw("festival_lantern", 100, false, 0.5 + i * 0.2, 1.0f);
        const auto& glow = list.commands().back();
        ASSERT_EQ(glow.op, eng::DrawOp::Disc);
        EXPECT_NEAR(glow.width, 34, 1e-4f);
        alphas[i] = glow.color.a;
    }
    const double t = 0.5;
    EXPECT_NEAR(alphas[0], 0.16 + 0.05 * std::sin(7 * t + 1) + 0.03 * std::sin(13 * t + 2), 1e-5);
    EXPECT_NE(alphas[0], alphas[1]);

    picture("crystal", 50, 100);
    draw("crystal", 100, false, 2.0, 0.5f);
    EXPECT_NEAR(list.commands().back().color.a, 0.1 + 0.05 * std::sin(4.5), 1e-5);
}

TEST(PropShapes, EveryDrawnKindStaysFiniteAndUnknownKindsAreADisc) {
    for (const char* k : {"house", "tree", "pine", "stall", "well", "lantern", "rock", "crystal", "banner", "gate",
                          "fence", "sign", "flowers", "no_such_kind", ""}) {
        DrawList list;
        eng::Canvas c(list);
        P::_draw_shapes(c, k, 120);
        ASSERT_FALSE(list.empty()) << k;
        EXPECT_EQ(test::DrawProbe(list).first_non_finite(), "") << k;
        const Rect2 b = test::DrawProbe(list).point_bounds();
        // Up is negative y, so a prop 120 high may reach no further than -1.2 * 120 - 20 = -164.
        EXPECT_GE(b.y, -1.2f * 120 - 20) << k;
        EXPECT_LE(b.y + b.h, 1.0f) << k << ": drawn upward from the foot";
    }
    DrawList list;
    eng::Canvas c(list);
    P::_draw_shapes(c, "no_such_kind", 100);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].color, (Color{0.4f, 0.5f, 0.35f}));
    EXPECT_NEAR(list.commands()[0].width, 40, 1e-4f);
    EXPECT_EQ(list.points()[0], Vec2(0, -50));
}

// ---- prop nodes in a world: what sways and what is recorded again -------------------------

class PropNodes : public ::testing::Test {
protected:
    PropNodes() {
        rig.use_temp_resources();
        for (const char* k : {"tree", "dead_tree", "flowers"}) rig.write_picture(prop_path(k), 60, 120);
        world = rig.tree.root().make_child<QuilWorld>();
        world->set_map({{"id", "test_field"}, {"w", 2000}, {"h", 1400}, {"safe", false}}, false);
        // Setting the target too keeps the zoom from drifting during the frames, so one world unit
        // stays one canvas pixel.
        world->zoom = world->zoom_target = 1.0;
        world->set_cam_target({1000, 700}, true);
        // The map's own swaying props are hidden and dropped from the list, leaving in it what
        // add() enters. The entries are handles that can be empty, hence the test of the pointer.
        for (auto& n : world->_sway_nodes)
            if (auto* p = n.get()) p->hide();
        world->_sway_nodes.clear();
    }
    QuilWorld::PropNode* add(const char* kind, Vec2 at) {
        auto* n = world->make_child<QuilWorld::PropNode>(*world);
        n->kind = kind;
        n->h = 120;
        n->set_position(at);
        // Phase and sway list are filled in the way set_map does it, so these nodes act like
        // placed props.
        n->phase = QuilWorld::_hash2(at.x, at.y) * eng::TAU;
        if (QuilPropKinds::sways(kind)) world->_sway_nodes.emplace_back(n);
        return n;
    }
    /** The rotation of a node's one textured command, radians. */
    static float turn_of(const QuilWorld::PropNode& n) {
        for (const auto& c : n.draw_list().commands())
            if (c.flags & eng::draw_flag::Textured) {
                const eng::Affine2& m = n.draw_list().transform_of(c);
                return std::atan2(m.b, m.a);
            }
        // NaN fails the equality and nearness checks, so a missing picture shows up there;
        // EXPECT_NE alone would let it pass.
        return NAN;
    }

    world_test::WorldRig rig;
    QuilWorld* world = nullptr;
};

TEST_F(PropNodes, SwayingPropsInViewAreRecordedAgainAndTurnOutOfStep) {
    auto* a = add("tree", {900, 700});
    auto* b = add("tree", {1150, 760});
    auto* dead = add("dead_tree", {1000, 800});
    auto* flowers = add("flowers", {1050, 650});
    auto* far = add("tree", {1000, 1390});
    world->set_cam_target({1000, 400}, true);  // far lies 270 px below the view's edge
    // The first pass records each node once, so a redraw found pending later was asked for by the
    // frame just stepped.
    rig.drawn(*world);
    const float dead_turn = turn_of(*dead);
    float a_turns[2], b_turns[2];
    for (int i = 0; i < 100; ++i) {
        rig.frame();
        // Looked at between the step and the draw pass, because drawing uses up the request.
        EXPECT_TRUE(a->redraw_pending() && flowers->redraw_pending());
        EXPECT_FALSE(dead->redraw_pending()) << "frame " << i;
        EXPECT_FALSE(far->redraw_pending()) << "outside the view rectangle";
        rig.drawn(*world);
        if (i == 40 || i == 80) {
            // Frame 40 goes to index 0 and frame 80 to index 1, two thirds of a second apart.
            a_turns[i / 40 - 1] = turn_of(*a);
            b_turns[i / 40 - 1] = turn_of(*b);
        }
    }
    EXPECT_NE(a_turns[0], a_turns[1]) << "it sways";
    EXPECT_GT(std::abs(a_turns[0] - b_turns[0]), 1e-4f) << "their phases differ";
    // The last draw followed the last step, so the recorded angle belongs to the world's present
    // time and can be worked out again from it.
    EXPECT_NEAR(turn_of(*a), P::sway_angle("tree", float(a->phase), world->_t), 1e-6);
    EXPECT_LE(std::abs(turn_of(*a)), 0.0191f);
    EXPECT_EQ(turn_of(*dead), dead_turn);
    EXPECT_EQ(dead_turn, 0.0f);
    EXPECT_EQ(turn_of(*flowers), 0.0f) << "flowers are redrawn but stand straight";
}

}  // namespace
