/*
 * Fits a picture region into the control's rectangle. placement turns the stretch mode into a
 * destination in local units and a source in texels, and draw passes both to the canvas with the
 * tint.
 */
#include "engine/ui/texture_rect.h"

#include "engine/render/canvas.h"

namespace eng {

TextureRect::TextureRect(TextureRegion picture, Stretch stretch, std::string name)
    : Control(std::move(name)), _picture(picture), _stretch(stretch) {
    set_pointer_filter(PointerFilter::Ignore);
}

void TextureRect::placement(Rect2& dst, Rect2& src) const {
    src = _picture.source();
    dst = local_rect();
    Vec2 pic = src.size(), box = size();
    // An empty picture also leaves here, so the divisions below never have a zero divisor.
    if (_stretch == Stretch::Scale || !(pic.x > 0.0f) || !(pic.y > 0.0f)) return;
    if (_stretch == Stretch::KeepAspectCentered) {
        float k = std::min(box.x / pic.x, box.y / pic.y);
        Vec2 s = pic * k;
        dst = {(box - s) * 0.5f, s};
        return;
    }
    // Covered: the whole box, showing the middle part of the picture that has the box's aspect.
    float k = std::max(box.x / pic.x, box.y / pic.y);
    if (!(k > 0.0f)) return;
    // A 100x50 box over a 200x200 picture gives k = 0.5: 200x100 texels show, from y 50.
    Vec2 shown = box / k;
    src = {src.position() + (pic - shown) * 0.5f, shown};
}

void TextureRect::draw(Canvas& canvas) {
    if (!_picture.valid() || !(size().x > 0.0f) || !(size().y > 0.0f)) return;
    Rect2 dst, src;
    placement(dst, src);
    canvas.texture_rect_region(_picture.texture, dst, src, _tint);
}

}  // namespace eng
