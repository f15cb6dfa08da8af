// The HUD's minimap and map-name strip: the minimap drawn by the GL renderer on a hidden window
// and checked by pixels (bosses, portals, the player's arrow, the ground and the paths), the
// terrain rectangles' rules, and the marquee stepped frame by frame on the tree's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/panel.h"
#include "game/hud/quil_map_name_marquee.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/hud/quil_minimap_view.h"
#include "game/hud_rig.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world.h"
#include "support/frame_capture.h"

namespace {

using eng::Color;
using eng::Rect2;
using eng::Vec2;

constexpr float PI = 3.14159265f;

/** src over an opaque dst. */
Color over(Color dst, Color src) {
    // Each channel moves from dst towards src by src's alpha: white at 0.3 over black gives 0.3.
    // The result is opaque, so calls can be nested, with the innermost layer painted first.
    return {dst.r + (src.r - dst.r) * src.a, dst.g + (src.g - dst.g) * src.a, dst.b + (src.b - dst.b) * src.a, 1};
}

/** The map rectangle's ground over the pane over the black clear colour. */
Color ground_on_black(Color base = {0.36f, 0.55f, 0.28f}) {
    return over(over({0, 0, 0, 1}, QuilMinimapView::PANE), QuilMinimapView::ground_color(base));
}

// The largest difference of the three channels is used, so a limit of 0.03 allows no channel to be
// off by more than about 8 of 255 levels.
float distance(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

QuilMonsterSnapshot monster(Vec2 pos, bool boss) {
    QuilMonsterSnapshot m;
    m.pos = pos;
    m.boss = boss;
    return m;
}

/** What the frame loop hands over, kept alive for the call. */
struct MinimapInput {
    // At 2560 x 1792 the width limits the scale: 220 / 2560 against 160 / 1792. The map is then
    // drawn 154 px high, with 3 px of bare pane above and below.
    float w = 2560, h = 1792;
    Vec2 self{1280, 896};
    // Angles follow the screen, where y grows downwards: PI / 2 faces down and PI faces left.
    float facing = PI / 2;
    std::vector<QuilMonsterSnapshot> monsters;
    eng::Json portals = eng::Json::array();
    std::vector<Vec2> npcs;
    QuilMinimapTerrain terrain;

    QuilMinimap record() const {
        return QuilMinimap{.map_w = w, .map_h = h, .self = self, .monsters = monsters, .portals = portals,
                           .npcs = npcs, .terrain = terrain, .facing_ang = facing};
    }
};

class HudMinimapCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here keeps the test body from running, so the tests can use the rig and view
        // without checking them.
        ASSERT_TRUE(capture.open("minimap capture", 1280, 720, fonts));
        rig = std::make_unique<HudRig>(HudRigOptions().drawn_by(fonts, *capture.renderer));
        view = rig->hud->_minimap_panel->_view;
    }
    // The data is handed over first, then a step runs, then the tree is drawn, so the image always
    // shows the input just given. Without a name nothing is written to disk.
    void render(const MinimapInput& in, const char* name = nullptr) {
        rig->hud->set_minimap(in.record());
        rig->step_ms(16);
        ASSERT_TRUE(capture.render(rig->tree));
        if (name) {
            ASSERT_TRUE(capture.save(name, "minimap capture"));
        }
    }
    /** The world point drawn at the centre of the view pixel (px, py). */
    Vec2 world_at(float px, float py) const { return (Vec2{px + 0.5f, py + 0.5f} - view->origin()) * (1.0f / view->scale()); }
    Color at_view(Vec2 p) const {
        // The point is relative to the view, so the view's place on screen is added before the
        // captured image is read. The window has the size of the base canvas, so one unit is one
        // pixel.
        const Vec2 s = view->global_rect().position() + p;
        const uint8_t* px = capture.image.pixel(int(std::floor(s.x)), int(std::floor(s.y)));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }
    Color at_world(Vec2 w) const { return at_view(view->to_view(w)); }

    // Members are destroyed in reverse order, so the rig goes before the renderer and fonts it
    // draws with.
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    std::unique_ptr<HudRig> rig;
    QuilMinimapView* view = nullptr;
};

}  // namespace

TEST_F(HudMinimapCapture, BossesPortalsAndThePlayersArrowOverTheGround) {
    MinimapInput in;
    // World positions are worked back from chosen view pixels, so the checks can name exact pixels
    // whatever the map's scale is.
    in.monsters = {monster(world_at(40, 40), true), monster(world_at(80, 40), false)};
    in.portals.push_back({{"x", world_at(150, 60).x}, {"y", world_at(150, 60).y}});
    in.self = world_at(110, 100);
    in.facing = PI;
    render(in, "minimap_pixels.png");
    EXPECT_EQ(view->size(), Vec2(220, 160));
    const Color ground = ground_on_black();
    EXPECT_LT(distance(at_view({60, 120}), ground), 0.03f) << "no terrain: the default ground";
    EXPECT_LT(distance(at_view({40.5f, 40.5f}), over(ground, QuilMinimapView::BOSS)), 0.05f) << "the boss's star";
    EXPECT_LT(distance(at_view({80.5f, 40.5f}), ground), 0.03f) << "an ordinary monster is left out";
    // The portal's middle is gold painted over cyan, so both layers are needed for the expected
    // colour. Four pixels higher the gold has ended and the cyan alone lies on the ground.
    EXPECT_LT(distance(at_view({150.5f, 60.5f}), over(over(ground, QuilMinimapView::PORTAL), QuilStyle::GOLD)), 0.05f);
    EXPECT_LT(distance(at_view({150.5f, 56.5f}), over(ground, QuilMinimapView::PORTAL)), 0.05f) << "the cyan rim";
    const Color arrow = at_view({110.5f, 100.5f});
    // The arrow gets a wider tolerance than the flat areas.
    EXPECT_LT(distance(arrow, over(ground, QuilMinimapView::ARROW)), 0.12f) << arrow.r << " " << arrow.g << " " << arrow.b;
    // The two samples lie at equal distances on either side of the player, so they tell which way
    // the arrow points, not merely that it is there.
    EXPECT_GT(distance(at_view({104.5f, 100.5f}), ground), 0.2f) << "facing left: 6 px left lies under the arrow";
    EXPECT_LT(distance(at_view({116.5f, 100.5f}), ground), 0.03f) << "and 6 px right is ground";

    // A quarter turn swaps the axis: now the sample 6 px below is covered and the one 6 px above
    // is ground.
    in.facing = PI / 2;
    render(in);
    EXPECT_GT(distance(at_view({110.5f, 106.5f}), ground), 0.2f) << "facing down";
    EXPECT_LT(distance(at_view({110.5f, 94.5f}), ground), 0.03f);
}

TEST_F(HudMinimapCapture, ThePathsTwoPassesAndAKeptRatio) {
    MinimapInput in;
    in.terrain.path_col = {0.62f, 0.5f, 0.34f};
    // The path starts at a known view pixel. Its 600 x 300 world units are about 52 x 26 px on the
    // view, wide enough for its centre to be clear of the edges.
    in.terrain.paths = {{world_at(20, 80), Vec2{600, 300}}};
    in.self = world_at(200, 140);
    render(in);
    const Color ground = ground_on_black();
    // The faint wide pass goes down first and the lighter, denser one over it. Blending depends on
    // the order, so swapping the passes would change this colour.
    const Color path = over(over(ground, in.terrain.path_col.with_alpha(0.3f)), in.terrain.path_col.lightened(0.16f).with_alpha(0.68f));
    const Vec2 mid = view->to_view(in.terrain.paths[0].center());
    EXPECT_LT(distance(at_view(mid), path), 0.03f);
    // This point is 1.2 px outside the path's corner: within the first pass's verge but beyond the
    // second pass, so just one layer is expected.
    EXPECT_LT(distance(at_view(view->to_view(in.terrain.paths[0].position()) - Vec2{1.2f, 1.2f}),
                       over(ground, in.terrain.path_col.with_alpha(0.3f))),
              0.04f)
        << "the first pass's 2.5 px verge";

    // A map twice as wide as tall keeps its ratio: the rows above and below it show the pane.
    in.w = 4000;
    // The scale is now the smaller of 220 / 4000 and 160 / 1000, which is 0.055. The map is drawn
    // 55 px high with bands of 52.5 px above and below, so y = 20 shows the pane and y = 80 the
    // map.
    in.h = 1000;
    // The path is cleared so that plain ground can be expected inside the map.
    in.terrain = {};
    render(in);
    EXPECT_FLOAT_EQ(view->scale(), 220.0f / 4000.0f);
    EXPECT_LT(distance(at_view({60, 20}), over({0, 0, 0, 1}, QuilMinimapView::PANE)), 0.03f);
    EXPECT_LT(distance(at_view({60, 80}), ground), 0.03f);
}

TEST_F(HudMinimapCapture, MapSizesThatMeanNothingCountAsOne) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The first four widths are replaced by 1. The last is huge but finite and positive, so it is
    // used as it is and gives a tiny scale.
    for (float w : {0.0f, -5.0f, nan, inf, 3e38f}) {
        MinimapInput in;
        in.w = w;
        // The player, facing, boss and water are not finite either, so the frame must also be
        // drawn with these in it.
        in.self = {nan, 3};
        in.facing = nan;
        in.monsters = {monster({inf, 0}, true)};
        in.terrain.water = {{nan, 0, 10, 10}};
        render(in);
        // With a width of 1 the horizontal scale would be 220, so the height's 160 / 1792 decides.
        const float side = std::isfinite(w) && w > 0 ? w : 1.0f;
        EXPECT_FLOAT_EQ(view->scale(), std::min(220.0f / side, 160.0f / 1792.0f)) << w;
    }
}

TEST(HudMinimap, TerrainRectanglesAreMadeTwoPixelsBeforeTheyGrowOrShrink) {
    const float sc = 220.0f / 2560.0f;
    struct Case {
        const char* what;
        Rect2 world;
        float grow;
        std::optional<Rect2> drawn;
    };
    // The map is 154 px high in a 160 px view, so its top lies 3 px down.
    const Vec2 o{0, 3};
    const Vec2 c = o + Vec2{100.5f, 100.5f} * sc;  // centre of the 1 px pond
    // A side under 2 px is first raised to 2 px about its centre, then grown on each side. The
    // pond is 0.09 px: growing by 1.5 gives 5 px, shrinking by 0.8 gives 0.4 px, which is dropped.
    // In the other order, a rectangle shrunk away would come back at 2 px. The road is raised in
    // height alone and keeps its 220 px length.
    const Case cases[] = {
        {"a 1 px pond's grown pass", {100, 100, 1, 1}, 1.5f, Rect2{c - Vec2{2.5f, 2.5f}, {5, 5}}},
        {"its shrunk pass", {100, 100, 1, 1}, -1.5f, std::nullopt},
        {"a 1 px building's inner pass (0.4 px)", {100, 100, 1, 1}, -0.8f, std::nullopt},
        {"its outer pass", {100, 100, 1, 1}, 1.0f, Rect2{c - Vec2{2, 2}, {4, 4}}},
        {"0.5 px exactly is left out", {100, 100, 1, 1}, -0.75f, std::nullopt},
        {"a large rectangle is only scaled", {1280, 0, 1280, 896}, 0.0f, Rect2{110, 3, 110, 77}},
        {"a thin road keeps its length", {0, 0, 2560, 10}, 0.0f, Rect2{0, 3 + 5 * sc - 1, 220, 2}},
        {"not finite", {0, 0, std::numeric_limits<float>::infinity(), 5}, 0.0f, std::nullopt},
    };
    for (const Case& k : cases) {
        const auto got = QuilMinimapView::terrain_rect(k.world, sc, o, k.grow);
        // Both must agree on whether there is a rectangle before either is dereferenced. Where
        // neither has one, the case ends there.
        ASSERT_EQ(got.has_value(), k.drawn.has_value()) << k.what;
        if (!got) continue;
        EXPECT_NEAR(got->x, k.drawn->x, 1e-3) << k.what;
        EXPECT_NEAR(got->y, k.drawn->y, 1e-3) << k.what;
        EXPECT_NEAR(got->w, k.drawn->w, 1e-3) << k.what;
        EXPECT_NEAR(got->h, k.drawn->h, 1e-3) << k.what;
    }
}

TEST(HudMinimap, TheViewKeepsWhatItIsGivenInItsOwnBuffers) {
    HudRig rig;
    QuilMinimapView& v = *rig.hud->_minimap_panel->_view;
    // The input is on the heap so that it can be freed before the draw; a view still pointing into
    // it would then be reading released memory.
    auto in = std::make_unique<MinimapInput>();
    in->npcs = {{10, 20}, {30, 40}};
    in->terrain.buildings = {{1, 2, 3, 4}};
    rig.hud->set_minimap(in->record());
    in.reset();  // the caller's buffers go; the view draws from its copies
    rig.step_ms(16);
    // Drawing fills the view's command list, which is read below without any renderer.
    rig.tree.draw(eng::Viewport::fit({1280, 720}));
    EXPECT_EQ(v.npcs(), (std::vector<Vec2>{{10, 20}, {30, 40}}));
    EXPECT_GT(v.draw_list().commands().size(), 6u);
}

// ---- the map-name strip ------------------------------------------------------------------------

namespace {

constexpr const char* LONG_NAME = "Cổ Chiến Trường Rỉ Sắt — Vùng Đất Hoang Tàn Phía Bắc";

// The time is turned into a whole number of 60 Hz frames: 1.4 s is 84 frames. It is not run as one
// long step, because the strip's pauses and wraps are worked out frame by frame.
void run_for(HudRig& rig, double seconds) {
    for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) rig.step_ms(1000.0 / 60);
}

/** x of the baselines of the strip's gold copies. */
std::vector<float> copies_x(HudRig& rig, const QuilMapNameMarquee& m) {
    // The draw brings the command list up to date with the current offset; without it the
    // positions would be those of an earlier frame.
    rig.tree.draw(eng::Viewport::fit({1280, 720}));
    std::vector<float> xs;
    const eng::DrawList& d = m.draw_list();
    for (const eng::DrawCommand& c : d.commands()) {
        // Filtering by colour counts a copy of the name once even if it is also drawn in another
        // colour, as for a shadow. The command's first point holds the baseline's start.
        if (c.op == eng::DrawOp::Text && c.color == Color(QuilStyle::GOLD)) xs.push_back(d.points()[c.points].x);
    }
    return xs;
}

}  // namespace

TEST(HudMapName, AFittingNameIsCentredAndStill) {
    HudRig rig;
    rig.hud->set_map_name("Làng Tân Thủ");
    const QuilMapNameMarquee& m = *rig.hud->_map_l;
    EXPECT_FALSE(m.is_scrolling());
    // Five seconds is well beyond the 1.4 s pause, so a name that scrolled would have moved by
    // now.
    run_for(rig, 5.0);
    EXPECT_EQ(m._offset, 0.0f);
    const std::vector<float> xs = copies_x(rig, m);
    ASSERT_EQ(xs.size(), 1u);
    EXPECT_NEAR(xs[0], (m.size().x - m.text_width()) / 2, 0.5f);
}

TEST(HudMapName, ALongNameWaitsRunsWrapsAndWaitsAgain) {
    HudRig rig;
    rig.hud->set_map_name(LONG_NAME);
    QuilMapNameMarquee& m = *rig.hud->_map_l;
    ASSERT_TRUE(m.is_scrolling());
    // This stops one frame short of the end of the pause, at 83 of its 84 frames.
    run_for(rig, 1.4 - 1.0 / 60);
    EXPECT_EQ(m._offset, 0.0f) << "the first pause";
    // The run reaches 3.4 s in all: 1.4 s of pause and 2 s of movement at 30 px a second make 60
    // px.
    run_for(rig, 2.0 + 1.0 / 60);
    EXPECT_NEAR(m._offset, 60.0f, 0.5f) << "30 px a second after the pause, at 3.4 s";
    std::vector<float> xs = copies_x(rig, m);
    ASSERT_GE(xs.size(), 1u);
    EXPECT_NEAR(xs[0], QuilMapNameMarquee::PAD - m._offset, 0.01f);

    rig.hud->set_map_name(LONG_NAME);
    EXPECT_NEAR(m._offset, 60.0f, 0.5f) << "the same name changes nothing";

    // Near the end of its run the name's next copy follows a gap behind it.
    const float w = m.text_width();
    // The offset is at 60, so w - 80 more pixels bring it to w - 20. The name's last 20 px are
    // then still inside the run and the second copy has come into view.
    run_for(rig, (w - 80.0f) / QuilMapNameMarquee::SPEED);
    EXPECT_NEAR(m._offset, w - 20.0f, 0.5f);
    xs = copies_x(rig, m);
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], w + QuilMapNameMarquee::GAP, 0.01f);

    // From w - 20 to the cycle's end at w + 46 is 66 px. The extra 0.1 s makes sure the wrap has
    // happened, and it falls within the new pause, so the offset stays near 0.
    run_for(rig, (66.0f + 0.1f * QuilMapNameMarquee::SPEED) / QuilMapNameMarquee::SPEED);
    EXPECT_LT(m._offset, 0.5f) << "the cycle (width + 46) is taken off at the wrap";
    const float wrapped = m._offset;
    ASSERT_EQ(copies_x(rig, m).size(), 1u) << "the copy now wholly out of the strip is skipped";
    // With up to 0.1 s already spent, 1.2 s more is still under the 1.4 s pause. The next half
    // second goes past it.
    run_for(rig, 1.2);
    EXPECT_EQ(m._offset, wrapped) << "and it waits again";
    run_for(rig, 0.5);
    EXPECT_GT(m._offset, wrapped);

    rig.hud->set_map_name("Làng");
    EXPECT_EQ(m._offset, 0.0f) << "a new name starts again";
}

TEST(HudMapName, AHiddenStripDoesNotRun) {
    HudRig rig;
    rig.hud->set_map_name(LONG_NAME);
    // Switching the minimap off hides the strip too. The 4 s that follow would be enough for 78 px
    // if its clock ran.
    rig.hud->_set_minimap_on(false);
    run_for(rig, 4.0);
    EXPECT_EQ(rig.hud->_map_l->_offset, 0.0f);
    rig.hud->_set_minimap_on(true);
    // The 1.4 s pause is still whole after the hidden time, which leaves 1 s of movement: 30 px.
    run_for(rig, 2.4);
    EXPECT_NEAR(rig.hud->_map_l->_offset, 30.0f, 0.5f);
}

TEST_F(HudMinimapCapture, TheVillageWithTwoBossesAndALongNameMidScroll) {
    QuilWorld world;
    // The village's 2560 x 1792 design units, loaded at 1.5 px each.
    world.set_map({{"id", "village"}, {"w", 3840}, {"h", 2688}}, true);
    MinimapInput in;
    in.w = world.map_size().x;
    in.h = world.map_size().y;
    in.terrain = world.minimap_terrain();
    // The roof check below reads the first building, so an empty list has to stop the test here.
    ASSERT_FALSE(in.terrain.buildings.empty());
    in.monsters = {monster({600, 500}, true), monster({3000, 2200}, true), monster({1500, 700}, false)};
    in.portals = world.map_portals();
    in.self = {1920, 1380};
    in.facing = -PI / 4;
    rig->hud->set_map_name(LONG_NAME);
    // 150 frames are 2.5 s: the pause and then about 33 px of scrolling, so the picture shows the
    // name under way.
    for (int i = 0; i < 150; ++i) rig->step_ms(1000.0 / 60);
    render(in, "minimap_village.png");
    EXPECT_GT(rig->hud->_map_l->_offset, 20.0f);
    // The sample lies below the building's centre by 0.3 of its height, still inside, as the edge
    // is at 0.5.
    const Color roof = at_world(in.terrain.buildings[0].center() + Vec2{0, in.terrain.buildings[0].h * 0.3f});
    // The default ground has more green than red, so red leading by over 0.1 sets a roof apart
    // from it without fixing an exact colour.
    EXPECT_GT(roof.r, roof.g + 0.1f) << "a building's red-brown roof";
}
