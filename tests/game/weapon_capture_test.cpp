// Weapons drawn by the GL renderer at 1280x720 and written as PNG pictures: the mirrored saber
// and the held bow checked by pixels, the nine sheathed stances of the idle-weapon sheet and the
// 24 poses of the idle flourish.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"
#include "support/frame_capture.h"
#include "world_rig.h"

namespace {

using eng::Json;
using eng::Vec2;

/** The painted backdrop of the character sheets: grass, strokes and a road band; captions over it. */
class Backdrop : public eng::Node {
public:
    // The width is measured when the caption is added, so drawing only has to shift the text left
    // by half of it to centre it.
    struct Caption {
        Vec2 at;  /**< centre of the baseline */
        std::string text;
        float size;
        float width;
    };
    std::vector<Caption> captions;
    bool road = true;  /**< the band a sheet's characters stand on */

protected:
    void draw(eng::Canvas& c) override {
        c.rect({0, 0, 1280, 720}, {0.3f, 0.48f, 0.26f});
        // The multipliers scatter the strokes without a random source, so the backdrop is the same
        // in every run. Stroke 10, for example, starts at 1370 % 1280 = 90 and 890 % 720 = 170.
        for (int i = 0; i < 260; ++i) {
            const Vec2 p{float(137 * i % 1280), float(89 * i % 720)};
            c.line(p, p + Vec2{3, -9}, {0.36f, 0.56f, 0.3f}, 2.0f);
        }
        if (road) {
            c.rect({0, 470, 1280, 120}, {0.55f, 0.44f, 0.3f});
            c.rect({0, 470, 1280, 8}, {0.45f, 0.35f, 0.23f});
        }
        for (const Caption& k : captions) {
            c.text(QuilStyle::font_bold(k.size), k.at - Vec2{k.width / 2, 0}, k.text, {1, 0.95f, 0.85f}, 6.0f,
                   {0, 0, 0, 0.8f});
        }
    }
};

class WeaponCapture : public ::testing::Test {
protected:
    // The order matters: the renderer exists only after the capture has opened, and the rig needs
    // it for its store. A fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(capture.open("weapon capture", 1280, 720, rig.fonts));
        rig.use_store(*capture.renderer);
        QuilStrips::reset_for_tests();
    }
    // The strips are static state that outlives a test, so they are reset at both ends and nothing
    // loaded from one test's resources reaches the next.
    void TearDown() override { QuilStrips::reset_for_tests(); }

    /** A character of the capture tools: a player with the standard look of its weapon type. */
    QuilActor& add(eng::Node& parent, Vec2 at, const char* gender, const char* skin, int type, const char* facing,
                   double h = 190) {
        // The parent owns the character; the returned reference is good for as long as it stays in
        // the tree.
        auto* a = parent.make_child<QuilActor>();
        // The child count serves as the id, so characters under the same parent get different
        // ones.
        a->setup("player", int(parent.child_count()), "", "", {0.4f, 0.6f, 0.5f}, {0.96f, 0.77f, 0.33f}, h);
        a->gender = gender;
        a->element = 1;
        a->set_visual(Json{{"weapon", {{"type", type}, {"tier", 1}, {"grade", 2}, {"enhance", 5}}}, {"skin", skin}});
        a->set_facing(Json(facing));
        a->set_position(at);
        return *a;
    }
    // Measured with the bold font at the same size the backdrop draws with; a different size would
    // put the caption off centre.
    void caption(Vec2 foot, const std::string& text, float size, float below) {
        const float w = rig.fonts.measure(rig.gui.font(QuilStyle::BOLD_ROLE, size), text);
        backdrop->captions.push_back({foot + Vec2{0, below}, text, size, w});
    }
    eng::Color at(Vec2 p) const {
        // The capture may have more pixels than the 1280 x 720 view. At 2560 pixels across, the
        // scale is 2 and the point 640, 330 is read at 1280, 660.
        const float s = capture.pixels.x / 1280.0f;
        const uint8_t* px = capture.image.pixel(int(p.x * s), int(p.y * s));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }
    /** Whether any pixel within r px of p passes the test. */
    template <typename F>
    bool any_near(Vec2 p, int r, F test) const {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (test(at(p + Vec2{float(dx), float(dy)}))) return true;
        return false;
    }

    world_test::WorldRig rig;
    test::FrameCapture capture;
    Backdrop* backdrop = rig.tree.root().make_child<Backdrop>();
};

// The three tests are told apart by the order and distance of the channels. The road, at 0.55,
// 0.44, 0.3, would pass as wood, while the grass fails because its green is above its red.
bool red(eng::Color c) { return c.r > 0.7f && c.g < 0.5f && c.b < 0.5f; }
bool wood(eng::Color c) { return c.r > 0.2f && c.r < 0.62f && c.g < c.r && c.b + 0.08f < c.r; }
bool shaft(eng::Color c) { return c.r > 0.8f && c.g > 0.75f && c.b > 0.6f; }

/** A 128 px picture with a red blade from the saber's grip toward the upper right. */
void write_red_saber(const std::filesystem::path& root) {
    eng::Image img;
    img.width = img.height = 128;
    img.rgba.assign(128 * 128 * 4, 0);
    // The blade runs at 45 degrees from 20, 108 to 90, 38 in picture pixels, y pointing down.
    for (int t = 0; t <= 100; ++t) {
        // Five pixels wide, enough to remain visible once the picture is scaled down to the
        // weapon's size.
        for (int d = -2; d <= 2; ++d) {
            const int x = 20 + int(float(t) * 0.7071f) + d, y = 108 - int(float(t) * 0.7071f);
            uint8_t* px = img.rgba.data() + (size_t(y) * 128 + size_t(x)) * 4;
            // Green and blue stay 0 from the fill, and every pixel outside the blade stays fully
            // transparent.
            px[0] = 255, px[3] = 255;
        }
    }
    std::filesystem::create_directories(root / "assets/td/weapons");
    ASSERT_TRUE(eng::save_png((root / "assets/td/weapons/dao.png").string(), img, eng::PngAlpha::Keep));
}

TEST_F(WeaponCapture, MirroredSaberAndHeldBows) {
    const std::filesystem::path packaged = eng::Resources::packaged().root();
    const std::filesystem::path& root = rig.use_temp_resources();
    write_red_saber(root);
    std::filesystem::copy_file(packaged / "assets/td/weapons/cung.png", root / "assets/td/weapons/cung.png");
    // Needed again after the one in the set-up, because the resources have changed since then.
    QuilStrips::reset_for_tests();
    backdrop->road = false;  // its colour would pass for the bow's wood

    QuilActor& saber = add(rig.tree.root(), {640, 330}, "m", "", 1, "left", 200);
    saber.set_visual(Json{{"weapon", {{"type", 1}}}});  // grade 0: the faintest glow over the blade
    // A blue body passes none of the three colour tests, so neither a limb nor the chest can be
    // taken for a blade or a bow. The bow bearers below wear the same colour.
    saber.body_color = {0.3f, 0.4f, 0.9f};
    saber.play_attack();  // ap 0: the rest angle, mirrored
    QuilActor* bows[2];
    const char* facings[] = {"left", "right"};
    for (int i = 0; i < 2; ++i) {
        bows[i] = &add(rig.tree.root(), {360.0f + 560 * i, 680}, "m", "", 3, facings[i], 200);
        bows[i]->body_color = {0.3f, 0.4f, 0.9f};
        bows[i]->play_attack();
        bows[i]->_attack_t = QuilActor::ATTACK_DUR * 0.7;  // ap 0.3: the arrow is nocked
    }
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("weapon_mirror.png", "weapon capture"));

    // The pose is relative to the character, so its position is added to get a point in the view.
    const Vec2 hand = saber.position() + saber._weapon_pose().hand;
    // The rest angle 0.42 mirrored about the vertical. Its direction is about -0.91, 0.41, so with
    // y pointing down the blade goes left and downward; at 60 px it is 55 px left and 24 px below
    // the hand.
    const double ang = 3.14159265358979323846 - 0.42;
    const Vec2 along{float(std::cos(ang)), float(std::sin(ang))};
    for (float d : {15.0f, 30.0f, 45.0f, 60.0f}) {
        EXPECT_TRUE(any_near(hand + along * d, 2, red)) << "blade left of the hand and below it, " << d << " px";
        // The checks for absence search 3 px around the point, wider than the 2 px allowed for
        // presence.
        EXPECT_FALSE(any_near(hand + Vec2{-along.x, along.y} * d, 3, red)) << "nothing on the unmirrored side";
        EXPECT_FALSE(any_near(hand + Vec2{along.x, -along.y} * d, 3, red)) << "nothing turned upward";
    }
    for (QuilActor* b : bows) {
        const QuilWeaponPose pose = b->_weapon_pose();
        const Vec2 at_hand = b->position() + pose.hand;
        // The second vector is the first turned by a quarter, so distances can be given along the
        // arrow and along the bow whichever way the character faces.
        const Vec2 aim{float(std::cos(pose.ang)), float(std::sin(pose.ang))}, across{-aim.y, aim.x};
        // The middle is left out, since the hand and the arrow cover the bow there.
        for (float d : {-16.0f, -8.0f, 8.0f, 16.0f}) {
            EXPECT_TRUE(any_near(at_hand + across * d - aim * 2.0f, 3, wood))
                << b->facing << ": the bow lies across the arrow, " << d << " px from it";
        }
        EXPECT_TRUE(any_near(at_hand + aim * 40.0f, 1, shaft)) << b->facing << ": the arrow points ahead";
        // Ahead and to the side there must be no wood; a bow lying along the arrow or turned too
        // far would reach into this spot.
        EXPECT_FALSE(any_near(at_hand + aim * 30.0f + across * 20.0f, 3, wood)) << b->facing;
    }
}

TEST_F(WeaponCapture, NineSheathedStances) {
    // One entry gives the look, the caption and the weapon state expected for it, so a stance can
    // be added in one line.
    struct Stance {
        Vec2 at;
        const char* gender;
        const char* skin;
        int type;
        const char* facing;
        const char* caption;
        double h;
        const char* state;
    };
    const Stance stances[] = {
        {{170, 300}, "m", "tl", 5, "down", "Kiếm đeo lưng · trước", 190, "sheathed_back"},
        {{420, 300}, "m", "tl", 5, "up", "Kiếm đeo lưng · sau", 190, "sheathed_back"},
        {{670, 300}, "f", "tl", 5, "right", "Kiếm đeo lưng · phải", 190, "sheathed_back"},
        {{920, 300}, "f", "tl", 5, "left", "Kiếm đeo lưng · trái", 190, "sheathed_back"},
        {{170, 640}, "f", "tl", 6, "down", "Quạt dắt hông", 190, "sheathed_hip"},
        {{420, 640}, "m", "tl", 4, "right", "Phi đao dắt hông", 190, "sheathed_hip"},
        {{670, 640}, "m", "", 2, "up", "Thương đeo lưng", 190, "sheathed_back"},
        {{920, 640}, "f", "", 3, "down", "Cung đeo lưng", 190, "sheathed_back"},
        {{1150, 470}, "m", "tl", 1, "up", "Đao đeo lưng", 170, "sheathed_back"},
    };
    // The state is checked as each character is added, so a wrong stance is named by its caption
    // before the picture is drawn.
    for (const Stance& s : stances) {
        QuilActor& a = add(rig.tree.root(), s.at, s.gender, s.skin, s.type, s.facing, s.h);
        caption(s.at, s.caption, 22, 42);
        EXPECT_EQ(a.weapon_state(), s.state) << s.caption;
    }
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("weapon_idle_sheet.png", "weapon capture"));
}

TEST_F(WeaponCapture, TheFlourishInTwentyFourPoses) {
    // A contact sheet: 6 x 4 cells of one sword bearer at height 230, the sheet scaled to fit.
    constexpr float S = 0.42f, CELL_W = 1280.0f / 6 / S, CELL_H = 720.0f / 4 / S;
    // The characters hang under a scaled node, so they can be laid out at full height and shrunk
    // together.
    auto* sheet = rig.tree.root().make_child<eng::Node>("sheet");
    sheet->set_scale({S, S});
    for (int i = 1; i <= 24; ++i) {
        // Cells are counted from 0 while the poses count from 1. Pose 8 is in column 1 and row 1,
        // which puts its feet at 1.5 x 213.3 = 320 and 1.82 x 180 = 327.6 in the view after
        // scaling.
        const Vec2 foot{CELL_W * (float((i - 1) % 6) + 0.5f), CELL_H * (float((i - 1) / 6) + 0.82f)};
        QuilActor& a = add(*sheet, foot, "m", "tl", 5, "down", 230);
        // The lowest level at which the loop is allowed.
        a.level = QuilActor::IDLE_LOOP_MIN_LEVEL;
        // Steps through the loop from 1/24 to a full 1.0, so the end of the loop is on the sheet
        // as well.
        a.force_idle_loop(i / 24.0);
        EXPECT_EQ(a.weapon_state(), "loop") << i;
        EXPECT_EQ(a._strip_for().rel, "chars/malesect3_down_idle.png") << "the plain strip with the flying sword";
        // The backdrop is not under the scaled node, so the foot is scaled here to bring the
        // caption back under its character.
        caption(foot * S + Vec2{0, 24}, std::to_string(i) + "/24", 16, 0);
    }
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("weapon_loop_sheet.png", "weapon capture"));
}

}  // namespace
