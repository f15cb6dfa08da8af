#pragma once
// Reads a node's recorded DrawList back: commands by op, flag and texture, runs of one texture,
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
    /** Texture ids of consecutive textured commands, one entry per run of the same id. */
    std::vector<uint32_t> texture_runs() const {
        std::vector<uint32_t> runs;
        for (const eng::DrawCommand& c : commands()) {
            if (c.texture != 0 && (runs.empty() || runs.back() != c.texture)) runs.push_back(c.texture);
        }
        return runs;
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
