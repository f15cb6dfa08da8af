/*
 * Tints the screen edges red with nested outlines that fade inwards. set_alpha stores the strength
 * and asks for a redraw only on a change; draw skips faint values.
 */
#include "game/core/quil_main_vignette.h"

#include <algorithm>

#include "engine/render/canvas.h"

QuilMain::Vignette::Vignette() : eng::Control("vignette") {
    set_anchors_preset(eng::LayoutPreset::FullRect);
    set_pointer_filter(eng::PointerFilter::Ignore);
}

void QuilMain::Vignette::set_alpha(float a) {
    if (!(a == a)) a = 0.0f;  // NaN draws nothing
    if (a == _alpha) return;
    _alpha = a;
    queue_redraw();
}

void QuilMain::Vignette::draw(eng::Canvas& canvas) {
    if (_alpha <= MIN_ALPHA) return;
    const eng::Vec2 full = size();
    const float m = std::min(full.x, full.y);
    for (int i = 0; i < BANDS; ++i) {
        const float k = float(i) / float(BANDS);
        // On a 1280 by 720 area, k = 0.5 insets the outline by 108 and leaves a quarter of the
        // strength.
        const float inset = k * m * 0.3f;
        const eng::Rect2 r{inset, inset, full.x - 2.0f * inset, full.y - 2.0f * inset};
        const float fade = (1.0f - k) * (1.0f - k);
        canvas.rect(r, {0.72f, 0.05f, 0.04f, _alpha * fade}, eng::RectStyle::Outline, m * 0.045f);
    }
}
