// A reference scene drawn through the whole stack and written as render_reference.png: a
// nine-slice panel, packaged icons at half, full and double size, text and shapes over one
// backdrop. It is the scene compared across renderer changes; pixel checks hold its layout.
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/nine_slice.h"
#include "engine/ui/texture_rect.h"
#include "support/frame_capture.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

std::string asset(const char* rel) { return std::string(QUIL_RESOURCE_DIR) + "/assets/" + rel; }

class ReferenceCapture : public ui_test::UiFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(capture.open("reference capture", 640, 400, fonts));
        gui.set_viewport_size(capture.pixels);
        textures = std::make_unique<TextureCache>(*capture.renderer);
    }

    test::FrameCapture capture;
    std::unique_ptr<TextureCache> textures;
};

TEST_F(ReferenceCapture, PanelIconsAndTextAtThreeScales) {
    add<ColorRect>({0, 0, 640, 400}, Color(0.12f, 0.2f, 0.16f));
    Texture panel = textures->get(asset("ui/hud_quest_panel.png"));
    ASSERT_TRUE(panel.valid());
    add<NineSlice>({20, 20, 600, 360}, TextureRegion{panel, {}}, 12.0f);
    const char* icons[] = {"ui/menu_inventory.png", "ui/menu_map.png", "ui/menu_shop.png", "ui/menu_rank.png"};
    float x = 40;
    for (float scale : {0.5f, 1.0f, 2.0f}) {
        float y = 60;
        for (const char* icon : icons) {
            Texture t = textures->get(asset(icon));
            ASSERT_TRUE(t.valid()) << icon;
            add<TextureRect>({x, y, 48 * scale, 48 * scale}, TextureRegion{t, {}}, Stretch::Scale);
            y += 48 * scale + 6;
            if (y > 330) break;
        }
        x += 48 * scale + 24;
    }
    auto* label = add<Label>({360, 60, 240, 40}, "Nhiệm vụ: Tiên Hiệp");
    label->set_font(font_role::Bold, 20);
    label->set_color(Color(0.965f, 0.769f, 0.325f));
    auto* small = add<Label>({360, 100, 240, 30}, "Đăng nhập 12 • ⚠ ✓");
    small->set_font(font_role::Regular, 14);
    frame();
    ASSERT_TRUE(capture.render(tree));
    ASSERT_TRUE(capture.save("render_reference.png", "reference capture"));
    const uint8_t* backdrop = capture.image.pixel(5, 5);
    EXPECT_NEAR(backdrop[1], 51, 1);
}

}  // namespace
