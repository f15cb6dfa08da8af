#pragma once
// A flat style box: a copyable value that draws a rectangle with a background, a border of its
// own width on each side, a radius per corner (antialiased, radii scaled down together when the
// box is too small for them), a shadow or glow, and content margins that say where a widget's
// contents go. The empty box draws nothing and has no margins.
#include "engine/core/math.h"

namespace eng {

class Canvas;

enum class Corner : int { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3 };

struct StyleBox {
    bool visible = true;          /**< false: the empty box */
    Color bg{0.6f, 0.6f, 0.6f, 1.0f};
    float border[4] = {0, 0, 0, 0};          /**< px: left, top, right, bottom */
    Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
    float radius[4] = {0, 0, 0, 0};          /**< px: top-left, top-right, bottom-right, bottom-left */
    float margin[4] = {0, 0, 0, 0};          /**< content margins, px: left, top, right, bottom */
    Color shadow_color{0, 0, 0, 0.6f};
    float shadow_size = 0.0f;                /**< px the shadow spreads beyond the box; 0: none */
    Vec2 shadow_offset;                      /**< px */
    bool antialiased = true;

    static StyleBox empty() {
        StyleBox s;
        s.visible = false;
        return s;
    }
    static StyleBox flat(Color bg) {
        StyleBox s;
        s.bg = bg;
        return s;
    }

    StyleBox& set_border(float width, Color color);
    StyleBox& set_radius(float r);
    StyleBox& set_margins(float left, float top, float right, float bottom);
    StyleBox& set_shadow(Color color, float size, Vec2 offset = {});

    /** Where contents go inside r. */
    Rect2 content_rect(Rect2 r) const;
    /** The margins' total: the least size that shows any content. */
    Vec2 minimum_size() const;
    /** The radii as drawn in a box of this size (scaled down together when they do not fit). */
    void fitted_radii(Vec2 size, float out[4]) const;

    void draw(Canvas& canvas, Rect2 r) const;
};

}  // namespace eng
