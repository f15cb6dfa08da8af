#pragma once
// A hidden 1280 x 720 window with the GL renderer, for benchmarks that draw real frames.
#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"

namespace bench {

struct GlBench {
    eng::FontLibrary fonts;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;

    /** False when no GL context can be had (the benchmark then skips). */
    bool open() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = eng::Window::create({"bench", 1280, 720, eng::WindowVisibility::Hidden});
        if (window) renderer = eng::GlRenderer::create(fonts);
        return renderer != nullptr;
    }
};

inline double ms_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace bench
