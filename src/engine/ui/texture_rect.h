#pragma once
// A picture in a rectangle. The picture may be absent (nothing is drawn) or a region of a larger
// texture. It never asks for its picture's size: it draws into whatever rectangle it is given.
#include "engine/ui/control.h"
#include "engine/ui/texture_region.h"

namespace eng {

enum class Stretch {
    Scale,               /**< fills the rectangle, aspect ignored */
    KeepAspectCentered,  /**< as large as fits whole, centred */
    KeepAspectCovered,   /**< covers the rectangle, centred, the overflow cut */
};

class TextureRect : public Control {
public:
    explicit TextureRect(TextureRegion picture = {}, Stretch stretch = Stretch::KeepAspectCentered,
                         std::string name = {});

    const TextureRegion& picture() const { return _picture; }
    void set_picture(TextureRegion p) { _picture = p; queue_redraw(); }
    void set_texture(Texture t) { set_picture({t, {}}); }
    void set_stretch(Stretch s) { _stretch = s; queue_redraw(); }
    Stretch stretch() const { return _stretch; }
    void set_tint(Color c) { _tint = c; queue_redraw(); }
    /** Where the picture lands and which texels it shows, for the current size. */
    void placement(Rect2& dst, Rect2& src) const;

protected:
    void draw(Canvas& canvas) override;

private:
    TextureRegion _picture;
    Stretch _stretch;
    Color _tint{1, 1, 1, 1};
};

}  // namespace eng
