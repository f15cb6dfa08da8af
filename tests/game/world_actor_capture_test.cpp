// Characters' ground marks and nameplates drawn by the GL renderer at 1280x720 and written as a
// PNG picture, with pixel checks of the hit-point bars.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.h"
#include "game/world/quil_actor.h"
#include "support/frame_capture.h"
#include "world_rig.h"

namespace {

class ActorCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed open ends the set-up here, before the renderer pointer is dereferenced.
        ASSERT_TRUE(capture.open("actor capture", 1280, 720, rig.fonts));
        rig.use_store(*capture.renderer);
    }
    QuilActor& add(eng::Vec2 at, const char* kind, const char* name, const char* sub, double h = 128) {
        auto* a = rig.tree.root().make_child<QuilActor>();
        a->setup(kind, 1, name, sub, {0.5f, 0.5f, 0.9f}, {1, 0.8f, 0.3f}, h);
        a->set_position(at);
        return *a;
    }
    eng::Color at(eng::Vec2 p) const {
        // The framebuffer can be larger than the 1280 layout units: at 2560 pixels wide, s is 2
        // and point (220, 330) reads pixel (440, 660).
        const float s = capture.pixels.x / 1280.0f;
        const uint8_t* px = capture.image.pixel(int(p.x * s), int(p.y * s));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }

    // The rig is declared before the capture, so the fonts passed to open() outlive it on
    // destruction.
    world_test::WorldRig rig;
    test::FrameCapture capture;
};

void expect_colour(eng::Color got, eng::Color want, const char* what) {
    // A tolerance of 0.02 allows about 5 of 255 levels for rounding and blending.
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
}

TEST_F(ActorCapture, MarksAndNameplates) {
    auto* ground = rig.tree.root().make_child<eng::ColorRect>(eng::Color{0.36f, 0.55f, 0.28f});
    ground->set_rect({0, 0, 1280, 720});
    add({220, 330}, "player", "Lâm Phong", "Trúc Cơ tầng 3").selected = true;
    QuilActor& boss = add({640, 330}, "monster", "Hắc Phong Vương", "Lv 30", 190);
    boss.is_boss = true;
    // Timers are written by hand to freeze each effect partway, so the picture does not depend on
    // elapsed time.
    boss._t = 1.3;
    boss._target_pulse_t = 0.2;
    add({1060, 330}, "npc", "Bà Tư Thảo", "Luyện Khí · Bán thuốc").set_hp_max(0);
    add({220, 640}, "monster", "Chó Hoang", "Lv 2")._spawn_t = 0.3;
    QuilActor& dead = add({640, 640}, "monster", "Khỉ Rừng", "Lv 4");
    dead.set_dead(true);
    dead._death_t = 1.0;
    QuilActor& ghost = add({1060, 640}, "npc", "Hứa Thủ Nguyên", "Hồn ma đình làng");
    ghost.set_modulate({0.78f, 0.92f, 1.0f, 0.72f});

    ASSERT_TRUE(capture.render(rig.tree));
    // The picture is saved before the pixel checks so that it is there to look at when one of them
    // fails.
    ASSERT_TRUE(capture.save("actor_marks.png", "actor capture"));
    // Bars: 6 px under the baseline at h + 14 above the feet, the fill 1 px inside.
    expect_colour(at({220, 330 - 128 - 14 + 9}), {0.35f, 0.85f, 0.4f}, "player bar");
    // The boss's baseline is at 330 - 190 - 14 = 126, and 9 below it is y = 135, 3 px into the bar
    // and clear of its border.
    expect_colour(at({640, 330 - 190 - 14 + 9}), {0.88f, 0.2f, 0.16f}, "boss bar");
    const eng::Color ring = at({220 + 0.42f * 128, 330});
    // Bare ground has red 0.36, so a value above 0.8 must come from the ring; the blue limit rules
    // out white.
    EXPECT_GT(ring.r, 0.8f) << "selection ring on the player's feet";
    EXPECT_LT(ring.b, 0.5f);
}

}  // namespace
