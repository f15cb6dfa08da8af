/*
 * Opens the window with its GL context, trying OpenGL ES first and desktop GL second, then answers
 * questions about size, display and visibility by asking SDL at each call. Only the swap interval
 * result is remembered from creation. The methods hand the window pointer straight to SDL, so they
 * count on create having succeeded.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {

void* create_context(SDL_Window* w, bool gles) {
    // SDL applies these to the next context it makes, so each attempt sets them again: ES asks for
    // 3.0, desktop core for 3.3.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    return SDL_GL_CreateContext(w);
}

}  // namespace

std::unique_ptr<Window> Window::create(const WindowOptions& options) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log_error(std::string("[platform] SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads the framebuffer attributes while making a window, so they must be set before the
    // loop below.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visibility == WindowVisibility::Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    std::unique_ptr<Window> win(new Window());
    for (bool gles : {true, false}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
        win->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
        if (!win->_window) continue;
        win->_context = create_context(win->_window, gles);
        if (win->_context) break;
        // Clearing the pointer after a failed context means that a non-null _window past the loop
        // implies a context too.
        SDL_DestroyWindow(win->_window);
        win->_window = nullptr;
    }
    if (!win->_window) {
        log_error(std::string("[platform] no OpenGL ES 3 or GL 3.3 window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(win->_window, win->_context);
    // The interval belongs to the current context, hence after SDL_GL_MakeCurrent.
    win->_swap_interval_set = SDL_GL_SetSwapInterval(1) == 0;
    return win;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
}

Vec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {float(w), float(h)};
}

void Window::set_size(int w, int h) { SDL_SetWindowSize(_window, w, h); }

Vec2 Window::position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(_window, &x, &y);
    return {float(x), float(y)};
}

void Window::set_position(int x, int y) { SDL_SetWindowPosition(_window, x, y); }

void Window::set_pixel_size(int w, int h) {
    float ratio = pixel_ratio();
    // Written as a negation so that NaN as well as zero falls back to 1. At ratio 2, 1920 x 1080
    // pixels become 960 x 540 units.
    if (!(ratio > 0.0f)) ratio = 1.0f;
    set_size(std::max(1, int(std::lround(float(w) / ratio))), std::max(1, int(std::lround(float(h) / ratio))));
}

Vec2 Window::pixel_size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {float(w), float(h)};
}

float Window::pixel_ratio() const {
    Vec2 s = size();
    return s.x > 0 ? pixel_size().x / s.x : 1.0f;
}

Rect2 Window::usable_display_rect() const {
    int display = SDL_GetWindowDisplayIndex(_window);
    SDL_Rect r{0, 0, 0, 0};
    // Falls back from the usable area to the display's full bounds (the first display if the
    // window's is unknown), then to a fixed 1280 x 720.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) {
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &r) != 0) return {0, 0, 1280, 720};
    }
    return {float(r.x), float(r.y), float(r.w), float(r.h)};
}

float Window::display_scale() const {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0 || !(hdpi > 0)) return 1.0f;
    // For example, 144 dpi gives 1.5.
    return hdpi / 96.0f;
}

void Window::swap() { SDL_GL_SwapWindow(_window); }

void Window::set_title(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

double Window::refresh_rate() const {
    SDL_DisplayMode mode{};
    // A rate of 0 means unspecified, so the display's current mode is asked next.
    if (SDL_GetWindowDisplayMode(_window, &mode) != 0 || mode.refresh_rate <= 0) {
        const int display = SDL_GetWindowDisplayIndex(_window);
        if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) mode.refresh_rate = 0;
    }
    return mode.refresh_rate > 0 ? double(mode.refresh_rate) : 60.0;
}

bool Window::shown() const {
    if (_minimised_for_tests.load()) return false;
    // Pumping lets SDL update the window flags read below; without it a minimise could go
    // unnoticed.
    SDL_PumpEvents();
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

}  // namespace eng
