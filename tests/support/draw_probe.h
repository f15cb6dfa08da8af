#pragma once
// Reads a node's recorded DrawList back: commands by op, flag and texture, runs of one picture,
// the bounding box of the geometry (through each command's transform) and the first number that
// is not finite. Painter tests check shapes by it without a GPU.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace test {

class DrawProbe {
public:
    explicit DrawProbe(const eng::DrawList& list) : _list(&list) {}

    const std::vector<eng::DrawCommand>& commands() const { return _list->commands(); }
    size_t size() const { return _list->commands().size(); }
    size_t count(eng::DrawOp op) const {
        return size_t(std::count_if(commands().begin(), commands().end(),
                                    [&](const eng::DrawCommand& c) { return c.op == op; }));
    }
    size_t with_flag(uint8_t flag) const {
        return size_t(std::count_if(commands().begin(), commands().end(),
                                    [&](const eng::DrawCommand& c) { return (c.flags & flag) != 0; }));
    }
    size_t with_texture(uint32_t id) const {
        return size_t(std::count_if(commands().begin(), commands().end(),
                                    [&](const eng::DrawCommand& c) { return c.texture == id; }));
    }
    /** The commands of one op, in recording order. */
    std::vector<const eng::DrawCommand*> of(eng::DrawOp op) const {
        std::vector<const eng::DrawCommand*> out;
        for (const eng::DrawCommand& c : commands())
            if (c.op == op) out.push_back(&c);
        return out;
    }
    /** A command's own points (positions only, untransformed). */
    std::span<const eng::Vec2> points(const eng::DrawCommand& c) const {
        return std::span<const eng::Vec2>(_list->points()).subspan(c.points, c.point_count);
    }
    /** A textured command's texture coordinates (normalised), one per position. */
    std::span<const eng::Vec2> uvs(const eng::DrawCommand& c) const {
        if (!(c.flags & eng::draw_flag::Textured)) return {};
        return std::span<const eng::Vec2>(_list->points()).subspan(c.points + c.point_count, c.point_count);
    }
    /** The picture of pictures that a textured command samples (by texture, layer and texel region
     *  of its uvs' centre); -1 for none. */
    int picture_of(const eng::DrawCommand& c, std::span<const eng::Texture> pictures) const {
        const auto uv = uvs(c);
        if (uv.empty()) return -1;
        eng::Vec2 mid;
        for (eng::Vec2 p : uv) mid += p * (1.0f / float(uv.size()));
        for (size_t i = 0; i < pictures.size(); ++i) {
            const eng::Texture& t = pictures[i];
            if (c.texture != t.id || c.layer != uint32_t(t.layer)) continue;
            const eng::Vec2 texel = texel_of(mid, t);
            if (texel.x >= 0 && texel.y >= 0 && texel.x <= float(t.width) && texel.y <= float(t.height)) return int(i);
        }
        return -1;
    }
    /** For each run of consecutive textured commands of one picture, that picture's index. */
    std::vector<int> picture_runs(std::span<const eng::Texture> pictures) const {
        std::vector<int> runs;
        for (const eng::DrawCommand& c : commands()) {
            if (!(c.flags & eng::draw_flag::Textured)) continue;
            const int p = picture_of(c, pictures);
            if (runs.empty() || runs.back() != p) runs.push_back(p);
        }
        return runs;
    }
    /** A normalised coordinate back in texels of the picture t. */
    static eng::Vec2 texel_of(eng::Vec2 uv, const eng::Texture& t) {
        const float pw = t.page_width > 0 ? float(t.page_width) : float(t.width);
        const float ph = t.page_height > 0 ? float(t.page_height) : float(t.height);
        return {uv.x * pw - float(t.x), uv.y * ph - float(t.y)};
    }

    /** Box of every command's positions through its transform (stroke widths and disc radii not counted). */
    eng::Rect2 point_bounds() const {
        float inf = std::numeric_limits<float>::infinity();
        eng::Vec2 lo{inf, inf}, hi{-inf, -inf};
        for (const eng::DrawCommand& c : commands()) {
            const eng::Affine2& m = _list->transform_of(c);
            for (eng::Vec2 p : points(c)) {
                eng::Vec2 q = m.apply(p);
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
        }
        if (lo.x > hi.x) return {};
        return {lo, hi - lo};
    }

    /** Empty when every point, width, colour and transform is finite; else what was not. */
    std::string first_non_finite() const {
        auto bad = [](float v) { return !std::isfinite(v); };
        for (size_t i = 0; i < commands().size(); ++i) {
            const eng::DrawCommand& c = commands()[i];
            std::ostringstream where;
            where << "command " << i << " (op " << int(c.op) << "): ";
            for (eng::Vec2 p : points(c))
                if (bad(p.x) || bad(p.y)) return where.str() + "point";
            if (bad(c.width) || bad(c.outline)) return where.str() + "width";
            if (bad(c.color.r) || bad(c.color.g) || bad(c.color.b) || bad(c.color.a)) return where.str() + "colour";
            const eng::Affine2& m = _list->transform_of(c);
            for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
                if (bad(v)) return where.str() + "transform";
        }
        for (eng::Vec2 p : _list->points())
            if (bad(p.x) || bad(p.y)) return "a pooled point or uv";
        return {};
    }

private:
    const eng::DrawList* _list;
};

}  // namespace test
