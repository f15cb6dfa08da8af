// Bodies drawn by the GL renderer at 1280x720: the hurt flash brightens past the picture's own
// colour, and a sheet of drawn figures and generated bodies is written as a PNG picture.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"
#include "support/frame_capture.h"
#include "world_rig.h"

namespace {

using eng::Json;

// Every body hangs under the rig's root; capture.render draws that tree, and green_at reads the
// finished image back. The hurt test paints from flat grey strips it writes itself, so the
// brightness to expect can be worked out by hand. The sheet test checks that the picture renders
// and saves, and which strips three of its actors choose. Strip state in QuilStrips outlives a
// test, so it is reset both before textures are used and in TearDown.
class BodyCapture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(capture.open("body capture", 1280, 720, rig.fonts)); }
    void TearDown() override { QuilStrips::reset_for_tests(); }
    // Needs the renderer that SetUp opens, and comes after the hurt test has written its strips,
    // so that they are found in the temporary folder.
    void start_textures() {
        rig.use_store(*capture.renderer);
        QuilStrips::reset_for_tests();
    }
    QuilActor& add(eng::Vec2 at, const char* kind, const char* name) {
        auto* a = rig.tree.root().make_child<QuilActor>();
        a->setup(kind, 1, name, "", {0.45f, 0.4f, 0.75f}, {0.965f, 0.769f, 0.325f}, 128);
        a->set_position(at);
        return *a;
    }
    float green_at(eng::Vec2 p) const {
        // The captured image may be larger than the 1280 px layout, so points are scaled: at 2560
        // pixels wide, {640, 436} reads pixel (1280, 872).
        const float s = capture.pixels.x / 1280.0f;
        return capture.image.pixel(int(p.x * s), int(p.y * s))[1] / 255.0f;
    }
    world_test::WorldRig rig;
    test::FrameCapture capture;
};

TEST_F(BodyCapture, HurtFlashBrightensPastThePicture) {
    rig.use_temp_resources();
    for (const char* rel : {"assets/td/chars/male_down_walk.png", "assets/td/chars/male_down_idle.png"}) {
        ASSERT_TRUE(rig.write_picture(rel, 96, 128, {0.5f, 0.5f, 0.5f, 1}));  // hurt shows the idle strip
    }
    start_textures();
    QuilActor& p = add({640, 500}, "player", "");
    p.act = "walk";
    ASSERT_TRUE(capture.render(rig.tree));
    // The feet stand at y 500 and the body is 128 tall, so y 436 is halfway up. The expected green
    // is 0.5 * 0.99 * 1.16, about 0.574.
    EXPECT_NEAR(green_at({640, 436}), 0.5f * 0.99f * 1.16f, 0.02f) << "the humanoid lift";
    p._hurt_t = 0.25;
    p.queue_redraw();
    ASSERT_TRUE(capture.render(rig.tree));
    // A multiplier clamped to 1 first would leave the grey at about 0.5, far below this limit.
    EXPECT_GE(green_at({640, 436}), 0.95f) << "0.5 times 2.0: no clamp before the multiply";
}

TEST_F(BodyCapture, FiguresAndGeneratedBodies) {
    start_textures();
    rig.tree.root().make_child<eng::ColorRect>(eng::Color{0.36f, 0.55f, 0.28f})->set_rect({0, 0, 1280, 720});
    const char* facings[] = {"down", "right", "up", "left"};
    for (int i = 0; i < 4; ++i) {
        QuilActor& n = add({110.0f + 150 * i, 260}, "npc", "");
        n.npc_id = "nobody";
        n.set_facing(Json(facings[i]));
    }
    QuilActor& hurt = add({710, 260}, "npc", "");
    hurt.npc_id = "nobody";
    hurt._hurt_t = 0.2;
    QuilActor& beast = add({880, 260}, "monster", "Đại Bàng");
    beast.set_hp_max(0);

    QuilActor& plain = add({110, 600}, "player", "");
    plain.gender = "f";
    QuilActor& walker = add({280, 600}, "player", "");
    walker.skin = "tl";
    walker.act = "walk";
    walker.set_facing(Json("right"));
    walker._t = 0.3;
    const Json sword = {{"weapon", {{"type", 5}, {"grade", 2}}}};
    QuilActor& idle_sword = add({450, 600}, "player", "");
    idle_sword.set_visual(sword);
    QuilActor& back_sword = add({620, 600}, "player", "");
    back_sword.set_visual(sword);
    back_sword.skin = "pv";
    back_sword.set_facing(Json("up"));
    for (int i = 0; i < 3; ++i) {
        QuilActor& swing = add({800.0f + 160 * i, 600}, "player", "");
        swing.set_visual(sword);
        swing.set_facing(Json(i == 2 ? "left" : "right"));
        swing.play_attack();
        // Set after play_attack so that these values stand: 0.7, 0.4 and 0.1 of the duration,
        // three moments of the swing.
        swing._attack_t = QuilActor::ATTACK_DUR * (1.0 - 0.3 * (i + 1));
    }
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("body_sheet.png", "body capture"));
    EXPECT_EQ(walker._strip_for().rel, "chars/malesect3_right_walk.png");
    EXPECT_EQ(idle_sword._strip_for().rel, "chars/male_down_idle_sword.png");
    EXPECT_EQ(back_sword._strip_for().rel, "chars/malesect2_up_idle_sword.png");
}

}  // namespace
