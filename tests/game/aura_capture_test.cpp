// Auras, trails and mounts drawn by the GL renderer at 1280x720, as the world shows them at zoom
// 0.5, and written as one PNG sheet; the drawn flying sword's blade is checked by its pixels.
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "engine/render/canvas.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"
#include "support/frame_capture.h"
#include "world_rig.h"

namespace {

using eng::Json;
using eng::Vec2;

/** Grass under the sheet, in the sheet's own (zoomed) units. */
class Grass : public eng::Node {
protected:
    // The rectangle is in the root's units: the node hangs beside the scaled sheet and not under
    // it, so 1280 x 720 covers the frame opened at that size.
    void draw(eng::Canvas& c) override { c.rect({0, 0, 1280, 720}, {0.3f, 0.48f, 0.26f}); }
};

// Actors are placed on a sheet node at half scale, so positions run to about 2560 x 1440. An actor
// at (2160, 720) lands at (1080, 360) of the frame.
class AuraCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here leaves SetUp and skips the test body, so the renderer is not
        // dereferenced when the capture did not open.
        ASSERT_TRUE(capture.open("aura capture", 1280, 720, rig.fonts));
        rig.use_store(*capture.renderer);
        // The strips are static state that outlives the fixture, so they are reset before the test
        // and again after it.
        QuilStrips::reset_for_tests();
        rig.tree.root().make_child<Grass>();
        sheet = rig.tree.root().make_child<eng::Node>("sheet");
        sheet->set_scale({0.5f, 0.5f});
        sheet->set_y_sort(true);
    }
    void TearDown() override { QuilStrips::reset_for_tests(); }
    QuilActor& add(Vec2 at, const Json& look, const char* facing = "down") {
        auto* a = sheet->make_child<QuilActor>();
        // The actor is already a child when the count is read, so ids run from 1 and stay distinct
        // as long as none is removed.
        a->setup("player", int(sheet->child_count()), "", "", {0.4f, 0.6f, 0.5f}, {0.96f, 0.77f, 0.33f}, 128);
        a->element = 1;
        a->set_visual(look);
        a->set_facing(Json(facing));
        a->set_position(at);
        // The actors share one seeded generator, so their trails depend on the order in which they
        // were added and stepped.
        a->set_trail_rng(&rng);
        return *a;
    }
    QuilActor& rider(Vec2 at, const char* sword, const char* facing) {
        QuilActor& a = add(at, Json{{"mount", "sword"}, {"phiKiem", sword}}, facing);
        // A flying rider sheds far more particles than an idle one, which the trail row needs.
        a.act = "fly";
        return a;
    }
    eng::Color pixel(Vec2 sheet_point) const {
        // Turns sheet units into image pixels: image width over frame width, times the sheet's
        // scale. In an image 1280 wide s is 0.5, so (460, 1080) reads pixel (230, 540). The same
        // factor serves y.
        const float s = capture.pixels.x / 1280.0f * 0.5f;
        const uint8_t* px = capture.image.pixel(int(sheet_point.x * s), int(sheet_point.y * s));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }

    world_test::WorldRig rig;
    test::FrameCapture capture;
    eng::Node* sheet = nullptr;
    eng::Rng rng{7};
};

// Rows from top to bottom: foot rings and realm radiance, VIP skins and beasts, drawn and pictured
// swords, then trails. Apart from one blade's colour and the two strip checks, the result is for
// the eye.
TEST_F(AuraCapture, RingsRadianceVipMountsAndTrails) {
    const Json weapon = {{"type", 5}, {"grade", 3}, {"enhance", 6}};
    for (int tier = 1; tier <= 4; ++tier) {
        add({160.0f + 300 * float(tier - 1), 330}, Json{{"footRingTier", tier}, {"weapon", weapon}});
    }
    const int levels[] = {10, 50, 90};
    for (int i = 0; i < 3; ++i) add({1420.0f + 380 * float(i), 330}, Json::object()).level = levels[i];
    const char* vips[] = {"vip_kim_o", "vip_huyen_bang", "vip_tu_dien", "vip_dao_hoa"};
    for (int i = 0; i < 4; ++i) add({180.0f + 330 * float(i), 700}, Json{{"skin", vips[i]}}, i % 2 ? "right" : "down");
    QuilActor& tiger = add({1640, 720}, Json{{"mount", "beast_ho"}}, "right");
    QuilActor& wolf = add({2160, 720}, Json{{"mount", "beast_lang"}}, "left");
    tiger.act = wolf.act = "walk";
    const char* facings[] = {"down", "right", "up", "left"};
    QuilActor* drawn_right = nullptr;
    for (int i = 0; i < 4; ++i) {
        // "chuaco" has no pictures: the drawn sword.
        QuilActor& d = rider({160.0f + 300 * float(i), 1080}, "chuaco", facings[i]);
        // Index 1 faces right and stands at (460, 1080), and its blade is sampled below.
        if (i == 1) drawn_right = &d;
        rider({1380.0f + 300 * float(i), 1080}, "kimlien", facings[i]);
    }
    const char* trails[] = {"bichthuy", "tuha", "huyetdiem", "huyenbang", "tudien", "kim_o", "thienmenh", "thanhphong"};
    for (int i = 0; i < 8; ++i) rider({200.0f + 310 * float(i), 1400}, trails[i], i % 2 ? "right" : "left");
    rig.frames(50);  // the trails grow over the frames' own steps

    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("aura_sheet.png", "aura capture"));

    // With a picture loaded the painted blade would not be there, and the pixel would say nothing
    // about it.
    ASSERT_TRUE(drawn_right->_mount_strip().empty());
    const auto blade = QuilMountPainter::flying_sword_blade(*drawn_right);
    // A point 85% of the way from tail to tip. The blade's ends are relative to the actor, so its
    // position is added first.
    const Vec2 at = drawn_right->position() + blade.tail.lerp(blade.tip, 0.85f);
    const eng::Color c = pixel(at);
    // The blade's fill colour; 0.02 allows about five steps of an 8-bit channel.
    EXPECT_NEAR(c.r, 0.9f, 0.02f);
    EXPECT_NEAR(c.g, 0.95f, 0.02f);
    EXPECT_NEAR(c.b, 1.0f, 0.02f);
    EXPECT_EQ(tiger._mount_strip().rel, "") << "beasts are drawn";
}

}  // namespace
