// The bag page at 1280 x 720 drawn by the GL renderer on a hidden window and written as PNG
// pictures: the bag, the popup of the worn +15 weapon with its milestones and set resonance, and
// the "pill" filter; pixel checks of the backdrop, the popup card and the frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/resources.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/overlay_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "game/ui/quil_style.h"
#include "panels_bag_data.h"
#include "support/frame_capture.h"
#include "support/headless_loop.h"

namespace {

constexpr eng::Color WORLD{0.35f, 0.62f, 0.3f};

bool near(eng::Color a, eng::Color b, float tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class BagCapture : public ::testing::Test {
protected:
    void SetUp() override {
        QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
        QuilDefs::reload_for_tests();
        ASSERT_TRUE(capture.open("bag capture", 1280, 720, fonts));
        textures = std::make_unique<eng::TextureCache>(*capture.renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        gui = std::make_unique<eng::Gui>(loop.tree, fonts);
        QuilStyle::define_fonts(gui->font_roles(), eng::Resources::packaged());
        gui->set_viewport_size(capture.pixels);
        auto* layer = loop.root().make_child<eng::OverlayLayer>(eng::Layer::Interface);
        layer->make_child<eng::ColorRect>(WORLD)->set_rect({0, 0, 1280, 720});  // stands for the world
        panels = layer->make_child<QuilPanels>();
        panels->rng().reseed(5);
        panels_test::fill_self_test_bag(*panels);
        panels->open_panel("inventory");
    }
    void TearDown() override {
        loop.root().child(0)->queue_free();
        loop.frames(1);
        gui.reset();
        QuilStyle::use_textures(nullptr, eng::Resources(""));
        QuilDefs::reload_for_tests();
    }
    void render_to(const char* name) {
        loop.frames(12);
        ASSERT_TRUE(capture.render(loop.tree));
        ASSERT_TRUE(capture.save(name, "bag capture"));
    }
    eng::Color at(eng::Vec2 p) const {
        const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }

    test::HeadlessLoop loop;
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    std::unique_ptr<eng::TextureCache> textures;
    std::unique_ptr<eng::Gui> gui;
    QuilPanels* panels = nullptr;
};

TEST_F(BagCapture, BagPopupAndPillFilter) {
    render_to("bag_pc.png");
    // The backdrop dims the world around the frame; the frame's own background inside it.
    const eng::Color dimmed = at({100, 360});
    EXPECT_LT(dimmed.g, WORLD.g * 0.5f);
    EXPECT_TRUE(near(at({250, 300}), {0.06f, 0.09f, 0.07f}, 0.03f));

    panels->_selected_uid = 31;  // the worn +15 weapon
    panels->rebuild();
    render_to("bag_item_popup.png");
    // The popup card covers the grid's right part.
    EXPECT_TRUE(near(at({258 + 600, 122 + 300}), {0.1f, 0.065f, 0.035f}, 0.05f));

    panels->_selected_uid = 25;  // the +6 boots: the enhancement preview and the comparison
    panels->rebuild();
    render_to("bag_gear_popup.png");

    panels->_selected_uid = nullptr;
    panels->_bag_filter = "pill";
    panels->refresh();
    render_to("bag_filter_pill.png");
}

}  // namespace
