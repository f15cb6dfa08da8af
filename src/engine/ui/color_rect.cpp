/*
 * Paints the control's rectangle, skipping it when either side is zero.
 */
#include "engine/ui/color_rect.h"

#include "engine/render/canvas.h"

namespace eng {

void ColorRect::draw(Canvas& canvas) {
    if (size().x > 0.0f && size().y > 0.0f) canvas.rect(local_rect(), _color);
}

}  // namespace eng
