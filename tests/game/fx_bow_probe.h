#pragma once
// Helpers of the bow effects' tests: a signature record with the bow's arguments, one painted
// frame, the real arrows a frame shows (found by their heads' colour) and a comparison of whole
// command lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_kinds.h"
#include "support/draw_probe.h"

namespace bow_test {

using eng::DrawOp;
using eng::Vec2;

/** A signature record of the bow's kinds: targets before the end point, as most tests need. */
inline fx_record bow_record(std::string_view kind, Vec2 from, const std::vector<Vec2>& targets, Vec2 to = {},
                            eng::Color colour = {1, 0.85f, 0.4f}, float scale = 1.0f) {
    return fx_test::signature_record(kind, from, to, targets, scale, 1, colour);
}

using fx_test::expect_near;

/** The main-pass painting of the record at age t (s) into list. */
inline void paint_at(eng::DrawList& list, const fx_record& r, double t) {
    list.clear();
    eng::Canvas c(list);
    if (quil_fx::Painter p = quil_fx::route(r.glow).main) p(c, r, t / r.dur);
}

/** A real arrow as a frame shows it, read from its halo line (tail → tip) and its head. */
struct ShownArrow {
    Vec2 center, tip;
    float angle = 0, length = 0;
    float alpha = 0;     /**< the head's */
    float halo_width = 0;
};

/** The real arrows in recording order: each head (filled in the arrow's head colour) with the
 *  halo line recorded three commands before it. */
inline std::vector<ShownArrow> arrows_of(const eng::DrawList& list) {
    const test::DrawProbe p(list);
    std::vector<ShownArrow> out;
    const auto& cmds = p.commands();
    for (size_t i = 3; i < cmds.size(); ++i) {
        const eng::DrawCommand& c = cmds[i];
        if (c.op != DrawOp::Fill || c.color.r != 0.88f || c.color.g != 0.94f || c.color.b != 1.0f) continue;
        const auto halo = p.points(cmds[i - 3]);
        if (cmds[i - 3].op != DrawOp::Stroke || halo.size() != 2) continue;
        const Vec2 tail = halo[0], tip = halo[1];
        out.push_back({tail * 0.52f + tip * 0.48f, tip, (tip - tail).angle(), tail.distance_to(tip), c.color.a,
                       cmds[i - 3].width});
    }
    return out;
}

/** Whether two lists hold the same commands with the same points, colours and widths. */
inline bool same_commands(const eng::DrawList& a, const eng::DrawList& b) {
    return a.commands().size() == b.commands().size() && (b.commands().empty() || fx_test::ends_with(a, b));
}

/** Twice the area the triangles of a fill cover, and twice the area of its outline. */
inline std::pair<float, float> covered_and_outline(const test::DrawProbe& p, const eng::DrawList& list,
                                                   const eng::DrawCommand& c) {
    const auto pts = p.points(c);
    float tri = 0, outline = 0;
    for (uint32_t i = 0; i < c.aux_count; i += 3) {
        const Vec2 a = pts[list.indices()[c.aux + i]], b = pts[list.indices()[c.aux + i + 1]],
                   d = pts[list.indices()[c.aux + i + 2]];
        tri += std::abs((b - a).cross(d - a));
    }
    for (size_t i = 0; i < pts.size(); ++i) outline += pts[i].cross(pts[(i + 1) % pts.size()]);
    return {tri, std::abs(outline)};
}

/** The strokes of exactly n points. */
inline std::vector<const eng::DrawCommand*> strokes_of(const eng::DrawList& list, size_t n) {
    std::vector<const eng::DrawCommand*> out;
    for (const eng::DrawCommand& c : list.commands())
        if (c.op == DrawOp::Stroke && c.point_count == n) out.push_back(&c);
    return out;
}

}  // namespace bow_test
