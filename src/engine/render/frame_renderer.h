#pragma once
// What the frame loop needs of a renderer: draw one frame's items in order, read it back.
// The GL renderer and the null renderer (tests that need no pixels) implement it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_item.h"

namespace eng {

class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    /** Clears to clear_color and draws the items in order into a target of pixel_size. */
    virtual void render(const std::vector<DrawItem>& items, Vec2 pixel_size, Color clear_color) = 0;
    /** Writes the last rendered frame as PNG; false (logged) on failure. */
    virtual bool capture_png(const std::string& path) = 0;
    /** The size of the last rendered frame, pixels; zero before the first. */
    virtual Vec2 frame_pixel_size() const = 0;
};

}  // namespace eng
