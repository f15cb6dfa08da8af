#pragma once
// The painters every bow effect shares: the real arrow, the small and the giant feather and the
// ellipse outline, and the three patterns the bow effects repeat with their own numbers (the
// curved flight with its trail and head, the speed streaks behind a head, and the impact star).
// They draw on the layer itself (the main pass, normal blending), in shapes only: one batch.
//
// Geometry: world px, y down; an angle grows clockwise on screen; for a heading u, p is u turned a
// quarter turn, (−u.y, u.x). Every line, polyline and arc is antialiased; fills are plain. Alphas
// are clamped to 0..1 by _ca; the colours' own alphas never count.
#include <algorithm>
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

/** The bow shots' palette. */
inline constexpr eng::Color BOW_GOLD{1.0f, 0.82f, 0.34f};
inline constexpr eng::Color BOW_WIND{0.45f, 0.95f, 0.82f};
inline constexpr eng::Color BOW_WHITE{1.0f, 1.0f, 1.0f};

/** The even colour for an even index, else the odd one: the bow effects' alternating rays. */
inline eng::Color bow_even_odd(int i, eng::Color even, eng::Color odd) { return i % 2 == 0 ? even : odd; }

// ---- painters ---------------------------------------------------------------------------------

/** One arrow centred on center along angle: halo, shaft, highlight, a dart head, two fletchings
 *  with their vane lines and a glow at the tip. width_scale widens the halo, shaft and highlight
 *  and the head's and fletchings' spread; the 16 px the shaft stops short of the tip, the
 *  fletchings' inner corners, the vane lines and the 7 px tip glow keep their size. */
void _draw_real_arrow(eng::Canvas& c, eng::Vec2 center, float angle, float length, double alpha,
                      float width_scale = 1.0f);
/** A small feather centred on pos, its quill along angle: 2 × size long, 0.84 × size wide. */
void _draw_feather(eng::Canvas& c, eng::Vec2 pos, float angle, float size, double alpha);
/** A large feather standing on base, its tip `lean` px to the side of straight up; nothing at
 *  alpha ≤ 0.01 or height ≤ 4. The vanes widen horizontally whatever the lean. */
void _draw_giant_feather(eng::Canvas& c, eng::Vec2 base, float height, float lean, double alpha);
/** The closed outline of an axis-aligned ellipse: 49 points, the last on the first; the phase
 *  only moves the seam. */
void _ellipse_arc(eng::Canvas& c, eng::Vec2 center, float rx, float ry, eng::Color col, float width,
                  float phase = 0.0f);

// ---- the curved flight ----------------------------------------------------------------------

/** Where a flying arrow is and where it heads. */
struct BowHead {
    eng::Vec2 pos;
    float angle = 0.0f;  /**< rad; 0 when the look-ahead point is the head itself */
    eng::Vec2 u{1, 0};   /**< unit heading */
    eng::Vec2 p{0, 1};   /**< u turned a quarter turn */
};

/** A head at pos along angle. */
inline BowHead bow_head_at(eng::Vec2 pos, float angle) {
    const eng::Vec2 u = eng::Vec2::from_angle(angle);
    return {pos, angle, u, {-u.y, u.x}};
}

/** One of the stacked lines a trail segment is drawn as. */
struct TrailLayer {
    eng::Color colour;
    double alpha = 1.0;
    float width = 1.0f;
};

/** Whether a trail's alphas are the same all along or grow from its start (segment j of N at j/N). */
enum class TrailAlpha { Flat, GrowsAlong };

/** A trail without anything drawn between its segments. */
struct NoMarks {
    void operator()(int, eng::Vec2, double) const {}
};

/** A flight from a to b over the control point c: the quadratic curve. */
struct bow_flight {
    eng::Vec2 a, c, b;

    eng::Vec2 at(double f) const { return quad_point(a, c, b, float(f)); }

    /** N straight segments from parameter 0 up to e, each as its stacked lines (widest first,
     *  one segment after the other); after(j, q, f) runs after segment j (1..N) with its end
     *  point q at curve parameter f. */
    template <typename After = NoMarks>
    void trail(eng::Canvas& canvas, double e, int N, std::span<const TrailLayer> layers,
               TrailAlpha along = TrailAlpha::Flat, After after = {}) const {
        eng::Vec2 prev = a;
        for (int j = 1; j <= N; ++j) {
            const double f = e * j / N;
            const eng::Vec2 q = at(f);
            const double w = along == TrailAlpha::GrowsAlong ? double(j) / N : 1.0;
            for (const TrailLayer& l : layers)
                canvas.line(prev, q, _ca(l.colour, l.alpha * w), l.width, eng::Antialias::Yes);
            after(j, q, f);
            prev = q;
        }
    }

    /** The point at e, heading toward the point at min(e + delta, 1). */
    BowHead head(double e, double delta) const {
        const eng::Vec2 pos = at(e);
        return bow_head_at(pos, safe_angle(at(std::min(e + delta, 1.0)) - pos));
    }
};

// ---- speed streaks and the impact star ------------------------------------------------------

/** Three lines behind a head h, for offsets o = −O, 0, +O: from h − L1 u + o p to
 *  h − L2 u + taper o p (taper 0 makes them meet). The middle one in `middle`, the others in
 *  `outer`; both colours carry their alphas. */
void bow_streaks(eng::Canvas& c, eng::Vec2 h, eng::Vec2 u, eng::Vec2 p, float O, float L1, float L2, float taper,
                 eng::Color outer, eng::Color middle, float width);
/** The same with all three lines in one colour. */
inline void bow_streaks(eng::Canvas& c, eng::Vec2 h, eng::Vec2 u, eng::Vec2 p, float O, float L1, float L2,
                        float taper, eng::Color colour, float width) {
    bow_streaks(c, h, u, p, O, L1, L2, taper, colour, colour, width);
}

/** The numbers of one shot's impact star. */
struct BowStar {
    double length;            /**< s the impact lasts; the caller's q runs 0..1 over it */
    float r0, r1;             /**< the dot's radius at q = 0 and q = 1 */
    eng::Color dot;
    double dot_alpha;
    int rays;
    float phase_step;         /**< the first ray's angle is phase_step × the shot's index */
    float g0, g1, g2;         /**< a ray runs from q g0 to q g1 + g2 along its direction */
    eng::Color ray_even, ray_odd;
    double ray_alpha;
    float width;
};

inline constexpr BowStar BOW_STAR_TRUY_PHONG{0.42, 10, 30, BOW_GOLD, 0.85, 7, 0.7f, 18, 58, 12,
                                             BOW_GOLD, BOW_GOLD, 0.8, 2.6f};
inline constexpr BowStar BOW_STAR_LIEN_CHAU{0.5, 12, 34, BOW_GOLD, 0.9, 8, 0.6f, 16, 64, 14,
                                            BOW_GOLD, BOW_GOLD, 0.85, 2.8f};
/** The arrow formation's strikes, in that formation's gold and wind. */
inline constexpr BowStar BOW_STAR_TIEN_TRAN{0.34, 13, 36, {1.0f, 0.8f, 0.32f}, 0.95, 8, 0.6f, 16, 66, 14,
                                            {1.0f, 0.8f, 0.32f}, BOW_WIND, 0.9, 2.8f};

/** At hit point h, impact progress q (0..1) and envelope sin(πq): a growing glow dot, then the
 *  star's rays on a flattened circle (y × 0.72), the first at phase_step × index. */
void bow_impact_star(eng::Canvas& c, eng::Vec2 h, double q, const BowStar& star, int index);

}  // namespace quil_fx
