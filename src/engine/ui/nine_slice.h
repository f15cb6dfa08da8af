#pragma once
// A picture frame cut in nine: the corners keep their size, the edges stretch along one axis and
// the middle along both. Margins are texels of the picture and pixels on screen; when the
// rectangle is smaller than two margins, the margins shrink in proportion.
#include "engine/ui/control.h"
#include "engine/ui/texture_region.h"

namespace eng {

class NineSlice : public Control {
public:
    explicit NineSlice(TextureRegion picture = {}, float margin = 0.0f, std::string name = {});

    void set_picture(TextureRegion p) { _picture = p; queue_redraw(); }
    const TextureRegion& picture() const { return _picture; }
    /** Margins in texels: left, top, right, bottom. */
    void set_margins(float left, float top, float right, float bottom);
    void set_draw_center(bool on) { _center = on; queue_redraw(); }
    void set_tint(Color c) { _tint = c; queue_redraw(); }

protected:
    void draw(Canvas& canvas) override;

private:
    TextureRegion _picture;
    float _margin[4] = {0, 0, 0, 0};
    bool _center = true;
    Color _tint{1, 1, 1, 1};
};

}  // namespace eng
