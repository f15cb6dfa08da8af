#pragma once
// A hidden window with the GL renderer, for tests that look at real pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"

namespace render_test {

struct Rgba {
    int r, g, b, a;
};

class PixelFixture : public ::testing::Test {
protected:
    /** Side of the square window, pixels. */
    virtual int window_side() const { return 96; }

    void SetUp() override {
        window = eng::Window::create({"render test", window_side(), window_side(), eng::WindowVisibility::Hidden});
        ASSERT_TRUE(window);
        renderer = eng::GlRenderer::create(fonts);
        ASSERT_TRUE(renderer);
    }

    /** Draws the lists in order, each as one item with the given blend, and reads the frame. */
    void draw(std::vector<const eng::DrawList*> lists, eng::BlendMode blend = eng::BlendMode::Normal,
              eng::Color clear = {0, 0, 0, 1}) {
        std::vector<eng::DrawItem> items;
        for (const eng::DrawList* l : lists) items.push_back({l, eng::Affine2{}, eng::Color{}, blend, {}});
        render(items, clear);
    }
    void render(const std::vector<eng::DrawItem>& items, eng::Color clear = {0, 0, 0, 1}) {
        renderer->render(items, window->pixel_size(), clear);
        ASSERT_TRUE(renderer->read_frame(frame));
    }
    Rgba at(int x, int y) const {
        const uint8_t* p = frame.pixel(x, y);
        return {p[0], p[1], p[2], p[3]};
    }

    eng::FontLibrary fonts;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;
    eng::Image frame;
};

}  // namespace render_test
