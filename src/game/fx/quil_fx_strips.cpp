#include "game/fx/quil_fx_strips.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace quil_fx {

const StripRow* find_strip(std::string_view name) {
    for (const StripRow& row : FX_STRIPS) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

int strip_frame(double k, int frames) {
    // The nudge keeps a k × frames summed from frame times (5.999…) on the frame it has reached.
    const double f = std::floor(k * frames + 1e-9);
    return int(std::clamp(f, 0.0, double(std::max(frames - 1, 0))));
}

namespace {

/** Full strength up to k = 0.8, then linearly to nothing at the end. */
float strip_fade(double k) { return k <= 0.8 ? 1.0f : float(std::max(0.0, 1.0 - (k - 0.8) / 0.2)); }

void draw_cell(eng::Canvas& canvas, const fx_record& r) {
    const double k = r.dur > 0.0 ? r.t / r.dur : 1.0;
    const float cell_w = float(r.tex.width) / float(r.frames);
    eng::Rect2 src{float(strip_frame(k, r.frames)) * cell_w, 0.0f, cell_w, float(r.tex.height)};
    if (r.dir < 0) {  // read the cell backwards: mirrored, on the same rectangle
        src.x += cell_w;
        src.w = -cell_w;
    }
    const float top = r.bottom ? -r.dh : -r.dh * 0.5f;
    const eng::Rect2 dst{r.pos.x - r.dw * 0.5f, r.pos.y + top, r.dw, r.dh};
    canvas.texture_rect_region(r.tex, dst, src, {1.12f, 1.12f, 1.12f, strip_fade(k)});
}

}  // namespace

}  // namespace quil_fx

QuilFxStrips::QuilFxStrips(const quil_fx::RecordPool<fx_record>& records)
    : eng::Node("strips"), _records(records) {}

void QuilFxStrips::group_by_picture() {
    _pictures.clear();
    _group.clear();
    for (uint32_t i : items) {
        if (i >= _records.size()) continue;  // items is public: never read past the live records
        const eng::Texture& tex = _records[i].tex;
        auto it = std::find(_pictures.begin(), _pictures.end(), tex);
        _group.push_back(uint32_t(it - _pictures.begin()));
        if (it == _pictures.end()) _pictures.push_back(tex);
    }
    _starts.assign(_pictures.size() + 1, 0);
    for (uint32_t g : _group) ++_starts[g + 1];
    for (size_t g = 1; g < _starts.size(); ++g) _starts[g] += _starts[g - 1];
    _order.resize(_group.size());
    size_t n = 0;
    for (uint32_t i : items) {
        if (i < _records.size()) _order[_starts[_group[n++]]++] = i;
    }
}

void QuilFxStrips::draw(eng::Canvas& canvas) {
    // Additive blending sums the same whatever the order, so cells of one picture go together:
    // pictures with a texture of their own then cost one batch each instead of one per change.
    group_by_picture();
    for (uint32_t i : _order) {
        const fx_record& r = _records[i];
        if (r.tex.valid() && r.frames > 0) quil_fx::draw_cell(canvas, r);
    }
}
