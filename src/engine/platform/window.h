#pragma once
// The one SDL window and its OpenGL ES 3 context (desktop GL 3.3 core where ES is missing).
// Sizes and positions are in logical units (what SDL calls window coordinates) unless the
// name says pixels.
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace eng {

enum class WindowVisibility { Shown, Hidden };

struct WindowOptions {
    std::string title = "Quil";
    int width = 1280;   /**< logical units */
    int height = 720;   /**< logical units */
    WindowVisibility visibility = WindowVisibility::Shown;
};

class Window {
public:
    /** Initialises SDL video and creates the window and context; null (logged) on failure. */
    static std::unique_ptr<Window> create(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /** Window size in logical units. */
    Vec2 size() const;
    void set_size(int w, int h);
    Vec2 position() const;
    void set_position(int x, int y);
    /** Sizes the window so that its drawable gets about w x h pixels. */
    void set_pixel_size(int w, int h);
    /** Drawable size in pixels (differs from size() on HiDPI). */
    Vec2 pixel_size() const;
    /** Pixels per logical unit. */
    float pixel_ratio() const;
    /** The usable area of the window's display (without task bars), logical units. */
    Rect2 usable_display_rect() const;
    /** The display's scale against 96 dpi (1 on ordinary screens). */
    float display_scale() const;
    void swap();
    void set_title(const std::string& title);

    // ---- what frame pacing needs to know ----------------------------------------------
    /** Whether the context accepted a swap interval of one refresh (the swap may still not wait). */
    bool swap_interval_set() const { return _swap_interval_set; }
    /** The refresh rate of the window's display, Hz; 60 when the display does not say. */
    double refresh_rate() const;
    /** Neither minimised nor hidden. Asks the system first (its events stay queued for the pump). */
    bool shown() const;
    /** Test hook: the window reports itself minimised, as drivers without real windows cannot.
     *  Safe to call from another thread while the loop waits. */
    void report_minimised_for_tests(bool minimised) { _minimised_for_tests.store(minimised); }

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _swap_interval_set = false;
    std::atomic<bool> _minimised_for_tests{false};
};

}  // namespace eng
