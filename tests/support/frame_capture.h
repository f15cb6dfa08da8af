#pragma once
// A hidden window with the GL renderer for tests that look at a scene tree's real pixels: it
// draws a frame, reads it back, and writes it as a PNG in the working folder.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace test {

class FrameCapture {
public:
    /** Opens the window and its renderer; false when either cannot be made. */
    bool open(const char* title, int width, int height, eng::FontLibrary& fonts) {
        window = eng::Window::create({title, width, height, eng::WindowVisibility::Hidden});
        if (window) renderer = eng::GlRenderer::create(fonts);
        if (renderer) pixels = window->pixel_size();
        return renderer != nullptr;
    }
    /** Draws the tree's frame over the whole window into image; false when it cannot be read back. */
    bool render(eng::SceneTree& tree) {
        const auto& items = tree.draw(eng::Viewport::fit(pixels, pixels));
        renderer->render(items, pixels, {0, 0, 0, 1});
        return renderer->read_frame(image);
    }
    /** Writes image as name in the working folder and prints the path after tag. */
    bool save(const std::string& name, std::string_view tag) const {
        const std::string path = (std::filesystem::current_path() / name).string();
        if (!eng::save_png(path, image)) return false;
        std::cout << "[" << tag << "] " << path << "\n";
        return true;
    }

    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;
    eng::Vec2 pixels;  /**< the window's size in pixels */
    eng::Image image;  /**< the last frame read back */
};

}  // namespace test
