/*
 * Draws a picture as a three by three grid by cutting the source and the control's rectangle at
 * the same margins and pairing the pieces. Changing a margin moves the cuts in both.
 */
#include "engine/ui/nine_slice.h"

#include "engine/render/canvas.h"

namespace eng {

namespace {

/** Cut positions along one axis: start, after the first margin, before the second, end. */
void cuts(float start, float span, float m0, float m1, float out[4]) {
    // Margins that do not fit shrink by one factor, so the inner cuts meet and do not cross: 10
    // and 30 in a span of 20 are halved to 5 and 15, leaving no middle.
    float k = m0 + m1 > span && m0 + m1 > 0.0f ? span / (m0 + m1) : 1.0f;
    out[0] = start;
    out[1] = start + m0 * k;
    out[2] = start + span - m1 * k;
    out[3] = start + span;
}

}  // namespace

NineSlice::NineSlice(TextureRegion picture, float margin, std::string name)
    : Control(std::move(name)), _picture(picture) {
    set_margins(margin, margin, margin, margin);
    set_pointer_filter(PointerFilter::Ignore);
}

void NineSlice::set_margins(float left, float top, float right, float bottom) {
    const float sides[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i) _margin[i] = positive_or(sides[i], 0.0f);
    queue_redraw();
}

void NineSlice::draw(Canvas& canvas) {
    // Written as a negated test so that a NaN size is refused too.
    if (!_picture.valid() || !(size().x > 0.0f) || !(size().y > 0.0f)) return;
    Rect2 src = _picture.source();
    float sx[4], sy[4], dx[4], dy[4];
    cuts(src.x, src.w, _margin[0], _margin[2], sx);
    cuts(src.y, src.h, _margin[1], _margin[3], sy);
    cuts(0, size().x, _margin[0], _margin[2], dx);
    cuts(0, size().y, _margin[1], _margin[3], dy);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !_center) continue;
            Rect2 d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            Rect2 s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // A zero margin or a shrunken middle yields empty pieces, which are skipped.
            if (d.w > 0.0f && d.h > 0.0f && s.w > 0.0f && s.h > 0.0f)
                canvas.texture_rect_region(_picture.texture, d, s, _tint);
        }
    }
}

}  // namespace eng
