// What lies on the terrain: grass tufts in the soil, pebbles and tufts along crisp roads, and the
// moving life of ponds (current streaks, glints, ripples).
#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "game/world/quil_ground_painter.h"
#include "game/world/quil_shapes.h"
#include "game/world/quil_world.h"

namespace {

// STREAK and RIPPLE below name no alpha, because each draw sets its own through with_alpha.
constexpr eng::Color TUFT{0.3f, 0.58f, 0.26f, 0.85f};
constexpr eng::Color EDGE_TUFT{0.32f, 0.58f, 0.27f, 0.85f};
constexpr eng::Color PEBBLE{0.55f, 0.47f, 0.38f, 0.75f};
constexpr eng::Color PEBBLE_SMALL{0.62f, 0.54f, 0.44f, 0.7f};
constexpr eng::Color STREAK{0.88f, 0.98f, 1.0f};
constexpr eng::Color RIPPLE{0.9f, 0.98f, 1.0f};
// Px between two decorated spots along a road side, and also the margin by which a road is grown
// before it is tested against the view.
constexpr float EDGE_STEP = 44.0f;

/** Maps whose ground has no grass to grow tufts in. */
bool tuftless(std::string_view id) {
    return id == "intro" || id == "bicanh" || id == "map6" || id == "map7" || id == "map8";
}

/** x mod m for m > 0, in [0, m). */
double wrap(double x, double m) {
    // fmod keeps the sign of x, so a negative remainder is lifted by m: wrap(-5, 34) gives 29.
    const double r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

bool on_map(const QuilWorld& w, eng::Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= w.map_w && p.y <= w.map_h; }

}  // namespace

// ---- grass tufts ------------------------------------------------------------------------------

bool QuilGroundPainter::tuft_of(int cx, int cy, eng::Vec2& foot, double& h1) {
    // h1 decides whether the cell has a tuft, how far right it stands and, in the caller, its
    // height and sway phase. A cell that passes has h1 >= 0.35, so its foot lies at least 52 px
    // into the cell. On false foot is left unwritten.
    h1 = QuilWorld::_hash2(3.0 * cx + 1.0, 5.0 * cy + 2.0);
    if (h1 < 0.35) return false;
    foot = {float(128.0 * cx + 24.0 + 80.0 * h1), float(128.0 * cy + 24.0 + 80.0 * QuilWorld::_hash2(cx, 7.0 * cy))};
    return true;
}

void QuilGroundPainter::_draw_grass_tufts(const QuilWorld& w, eng::Canvas& c) {
    if (tuftless(w.map_id_view())) return;
    const eng::Rect2 vr = w._view_rect();
    const CellRange cr = cells_over(vr, 128.0f);
    for (int cy = cr.y0; cy < cr.y1; ++cy)
        for (int cx = cr.x0; cx < cr.x1; ++cx) {
            eng::Vec2 foot;
            double h1 = 0;
            // tuft_of has to come first, as it fills the foot that the other two tests read.
            if (!tuft_of(cx, cy, foot, h1) || !on_map(w, foot) || w.ground_kind_at(foot) != "soil") continue;
            const float sway = float(3.0 * std::sin(1.9 * w._t + eng::TAU * h1));
            for (int l = -1; l <= 1; ++l) {
                // Only the tip takes the sway, so the roots stay put. With h1 = 0.5 a blade rises
                // 16.5 px.
                c.line(foot + eng::Vec2{5.0f * l, 0}, foot + eng::Vec2{5.0f * l + sway + 2.0f * l, float(-13.0 - 7.0 * h1)},
                       TUFT, 2.5f);
            }
        }
}

// ---- road edges -------------------------------------------------------------------------------

void QuilGroundPainter::_cover(const Side& s, std::span<const eng::Rect2> solids, size_t self) {
    // Collects the parts of one side that other solids hide, as (start, end) pairs held in x and
    // y. The pairs may overlap; for_each_open_stretch copes with that by keeping the furthest end
    // seen.
    _covered.clear();
    for (size_t j = 0; j < solids.size(); ++j) {
        if (j == self) continue;
        const eng::Rect2& o = solids[j];
        const float across_lo = s.horizontal ? o.y : o.x, across_hi = across_lo + (s.horizontal ? o.h : o.w);
        const float lo = s.horizontal ? o.x : o.y, hi = lo + (s.horizontal ? o.w : o.h);
        // The side's line must run more than 2 px inside the solid, so roads that merely touch
        // keep their edges: for a side at 100, a solid starting at 99 hides nothing and one
        // starting at 97 can.
        if (across_lo + 2 < s.fixed && s.fixed < across_hi - 2 && lo < s.b && hi > s.a) {
            _covered.push_back({std::max(lo, s.a), std::min(hi, s.b)});
        }
    }
    // The sweep in for_each_open_stretch goes through the pairs once and needs them ordered by
    // start.
    std::sort(_covered.begin(), _covered.end(), [](eng::Vec2 u, eng::Vec2 v) { return u.x < v.x; });
}

void QuilGroundPainter::_draw_road_edges(const QuilWorld& w, eng::Canvas& c, eng::Rect2 view,
                                         std::span<const eng::Rect2> paths, eng::Rect2 plaza) {
    // The paths go in first and in order, so index i of a path is also its index here and can be
    // passed as self; the plaza comes last and only hides sides.
    _union.assign(paths.begin(), paths.end());
    if (plaza.w > 0 && plaza.h > 0) _union.push_back(plaza);
    for (size_t i = 0; i < paths.size(); ++i) {
        const eng::Rect2& p = paths[i];
        if (!p.grown(EDGE_STEP).intersects(view)) continue;
        const Side sides[4] = {{p.y, p.x, p.x + p.w, true},
                               {p.y + p.h, p.x, p.x + p.w, true},
                               {p.x, p.y, p.y + p.h, false},
                               {p.x + p.w, p.y, p.y + p.h, false}};
        for (const Side& s : sides) {
            for_each_open_stretch(s, _union, i, [&](float from, float to) {
                _edge_line(w, c, s.fixed, from, to, s.horizontal);
            });
        }
    }
}

void QuilGroundPainter::_edge_line(const QuilWorld& w, eng::Canvas& c, float fixed, float a, float b, bool horizontal) {
    // Both ends of the count are used: a stretch of 100 px gives n = 2 and spots at 0, 44 and 88
    // px.
    const int n = trunc_cell(double(b) - a, EDGE_STEP);
    const double f = std::trunc(double(fixed));
    for (int i = 0; i <= n; ++i) {
        const float t = a + EDGE_STEP * float(i);
        // The hashes are keyed by the spot's place on the map, not by i, and use other constants
        // for vertical sides, so sides with equal coordinates still differ.
        const double j = std::trunc(double(t) / EDGE_STEP);
        const double h1 = QuilWorld::_hash2(7.0 * j + f, horizontal ? 31 : 47);
        if (h1 < 0.22) continue;
        const double h2 = QuilWorld::_hash2(13.0 * j + f, horizontal ? 59 : 71);
        // For hashes between 0 and 1 a spot moves up to 13 px along the side and 7 px across it;
        // h2 = 0.9 and h1 = 0.5 give +10.4 and 0.
        const float along = t + float((h2 - 0.5) * 26.0), across = fixed + float((h1 - 0.5) * 14.0);
        const eng::Vec2 p = horizontal ? eng::Vec2{along, across} : eng::Vec2{across, along};
        // Tufts need soil under them, so other ground gets pebbles whatever h2 says. The ground is
        // looked up only when h2 has not settled it.
        if (h2 > 0.45 || w.ground_kind_at(p) != "soil") {
            c.circle(p, float(3.0 + 3.0 * h1), PEBBLE);
            c.circle(p + eng::Vec2{5, 2}, 2.2f, PEBBLE_SMALL);
            continue;
        }
        for (int l = -1; l <= 1; ++l) {
            c.line(p + eng::Vec2{3.0f * l, 0}, p + eng::Vec2{5.4f * l, float(-9.0 - 6.0 * h1)}, EDGE_TUFT, 2.2f);
        }
    }
}

// ---- water life -------------------------------------------------------------------------------

void QuilGroundPainter::_draw_water_life(const QuilWorld& w, eng::Canvas& c, eng::Rect2 wr) {
    // Everything below follows from the clock and the indexes alone, so no streak, glint or ripple
    // is stored.
    const double t = w._t;
    // Current streaks drifting along rows.
    const int rows = std::max(3, int(wr.h / 42.0f));
    const double span = double(wr.w) - 70.0;
    for (int i = 0; i < rows; ++i) {
        // Rows spread evenly from 26 px below the top to 26 px above the bottom: a pond 252 px
        // high has 6 rows, 40 px apart.
        const double y = wr.y + 26.0 + i * (wr.h - 52.0) / std::max(rows - 1, 1);
        const double speed = 26.0 + 9.0 * (i % 3);
        for (int k = 0; k < 6; ++k) {
            // Six streaks start span / 6 apart and wrap round. A pond 70 px wide or less has no
            // span to wrap in, and fmod by zero would give NaN, so they stay at the left inset.
            const double x = wr.x + 34.0 + (span > 0 ? wrap(k * span / 6.0 + t * speed + 37.0 * i, span) : 0.0);
            const double len = 30.0 + 22.0 * QuilWorld::_hash2(7 * i + k, 5);
            const double yy = y + 2.0 * std::sin(1.7 * t + k);
            const float alpha = float(0.2 + 0.22 * std::abs(std::sin(2.0 * t + 1.9 * (k + i))));
            c.line({float(x), float(yy)}, {float(x + len), float(yy)}, STREAK.with_alpha(alpha), 3.0f);
        }
    }
    // Glints that twinkle now and then.
    for (int i = 0; i < 7; ++i) {
        const float gx = wr.x + 30.0f + float(QuilWorld::_hash2(13 * i, 21)) * (wr.w - 60.0f);
        const float gy = wr.y + 24.0f + float(QuilWorld::_hash2(17 * i, 33)) * (wr.h - 48.0f);
        // The sixth power turns a steady wave into short flashes: tw passes 0.25 only while the
        // sine is beyond about 0.79 either way.
        const float tw = float(std::pow(std::abs(std::sin(2.6 * t + 2.39 * i)), 6.0));
        if (tw <= 0.25f) continue;
        const float s = 3.0f + 6.0f * tw;
        const eng::Color col{1, 1, 1, 0.45f * tw};
        c.line({gx - s, gy}, {gx + s, gy}, col, 1.6f);
        c.line({gx, gy - 0.6f * s}, {gx, gy + 0.6f * s}, col, 1.6f);
    }
    // Ripples that grow, fade and start again.
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 centre{wr.x + wr.w * (0.25f + 0.25f * i), wr.y + wr.h * (0.35f + 0.18f * (i % 2))};
        // The radius runs from 8 up to 42 px, each ripple 21 px out of step with the one before.
        const float r = 8.0f + float(wrap(16.0 * t + 21.0 * i, 34.0));
        // The alpha falls from 0.38 to 0 as the ring reaches full size (0.19 at r = 25), so the
        // jump back to 8 px is not seen.
        QuilShapes::ring(c, centre, r, r, RIPPLE.with_alpha(0.38f * (1.0f - (r - 8.0f) / 34.0f)), 2.0f, 32);
    }
}
