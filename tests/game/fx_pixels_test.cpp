// Real pixels of the strips node under SDL's offscreen driver: a cell adds 1.12 × its colour onto
// what lies below, mirrors with dir −1, and lies over a figure at z 0.
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "fx_rig.h"
#include "support/frame_capture.h"

namespace {

/** An opaque rectangle in world px. */
class Block : public eng::Node {
public:
    Block(std::string name, eng::Rect2 r, eng::Color c) : eng::Node(std::move(name)), _r(r), _c(c) {}

protected:
    void draw(eng::Canvas& canvas) override { canvas.rect(_r, _c); }

private:
    eng::Rect2 _r;
    eng::Color _c;
};

struct Px {
    int r, g, b;
};

class FxPixels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(capture.open("fx pixels", 400, 300, fonts));
        // One strip whose cells are (100, 50, 20) on the left half and clear on the right.
        const uint8_t left[4] = {100, 50, 20, 255};
        ASSERT_TRUE(fx_test::write_strip(dir.path(), "hit", 16, 16, left));
        textures = std::make_unique<fx_test::TextureScope>(*capture.renderer, dir.path());
        auto* world = tree.root().make_child<eng::Node>("world");
        world->set_y_sort(true);
        world->make_child<Block>("ground", eng::Rect2{0, 0, 400, 300}, eng::Color::hex(0x3c3c3c))->set_z_index(-10);
        layer = world->make_child<QuilFxLayer>();
        // A figure standing under the strip's left part: x 120..170, y 130..170.
        world->make_child<Block>("figure", eng::Rect2{120, 130, 50, 40}, eng::Color(0, 0, 120.0f / 255));
    }
    void TearDown() override { textures.reset(); }

    Px at(int x, int y) const {
        const uint8_t* p = capture.image.pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    /** The strip "hit" (180 × 110, centred) at (200, 150), drawn one short step after its spawn. */
    void shoot(int dir) {
        layer->clear_all();
        layer->spawn_strip({200, 150}, "hit", dir);
        tree.step(0.01);
        ASSERT_TRUE(capture.render(tree));
    }

    eng::FontLibrary fonts;
    test::FrameCapture capture;
    test::TempDir dir;
    std::unique_ptr<fx_test::TextureScope> textures;
    eng::SceneTree tree;
    QuilFxLayer* layer = nullptr;
};

void expect_px(Px got, Px want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 2) << where;
    EXPECT_NEAR(got.g, want.g, 2) << where;
    EXPECT_NEAR(got.b, want.b, 2) << where;
}

TEST_F(FxPixels, ACellAddsBrightenedOverGroundAndFigureAndMirrorsWithDirMinusOne) {
    shoot(1);
    EXPECT_TRUE(capture.save("fx_strip_right.png", "fx"));
    // The rectangle spans x 110..290; its cells' left halves cover 110..200.
    expect_px(at(140, 110), {60 + 112, 60 + 56, 60 + 22}, "ground under the coloured half");
    expect_px(at(260, 110), {60, 60, 60}, "ground under the clear half");
    expect_px(at(140, 150), {112, 56, 120 + 22}, "figure under the coloured half: the strip lies over it");
    expect_px(at(50, 150), {60, 60, 60}, "outside the strip");

    shoot(-1);
    EXPECT_TRUE(capture.save("fx_strip_left.png", "fx"));
    expect_px(at(140, 110), {60, 60, 60}, "mirrored: the clear half now on the left");
    expect_px(at(260, 110), {60 + 112, 60 + 56, 60 + 22}, "mirrored: the coloured half on the right");
    expect_px(at(140, 150), {0, 0, 120}, "the figure alone");
}

TEST_F(FxPixels, TheFormationGlowsOverTheFigureWhileItsShadowLiesUnderIt) {
    layer->clear_all();
    layer->spawn_glow("phap_tran", {200, 150}, 1, {1, 0.85f, 0.4f});  // its shadow spans x 69..331 at full size
    tree.step(0.625);
    ASSERT_TRUE(capture.render(tree));
    EXPECT_TRUE(capture.save("fx_phap_tran_ground.png", "fx"));
    // Between the outer and the middle ring (x 95 and 105 at y 150) only the faint fills glow.
    const Px shadow = at(100, 150), ground = at(20, 150);
    EXPECT_LT(shadow.r, 45) << "the dark disc shows through the faint glow";
    EXPECT_NEAR(ground.r, 60, 2);
    // The innermost ring passes over the figure at x 124; the glow adds onto the figure's own
    // colour there and everywhere inside the circle, and the dark disc darkens none of it.
    const Px ring = at(124, 150), inside = at(150, 160);
    for (Px p : {ring, inside}) {
        EXPECT_GE(p.b, 120) << "nothing dark over the figure";
        EXPECT_GT(p.r, 8) << "light added on it";
        EXPECT_GT(p.g, 8);
    }
    EXPECT_GT(ring.r, inside.r + 60) << "the ring glows brighter than the fills";
}

}  // namespace
