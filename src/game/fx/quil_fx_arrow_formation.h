#pragma once
// "tien_tran", the bow's arrow formation (7.45 s): a great arrow climbs to a point 545 px above the
// main target, hovers and bursts; a formation disc comes down from there onto the ground, then
// hovers 148 px above its image on the ground while arrows rain over the formation and strike
// every target eight times; at the end the disc lifts away. The ground pass paints the disc's
// shadow, the landed formation, the landing wave and the strikes' marks; the main pass the shot,
// the descent, the hovering disc with its curtains and rim arrows, the rain, the strikes and the
// lift. Sizes are fixed px: `color` and `scale` are not read. The main pass takes [`to`] for an
// empty target list, and so does the ground pass, so a strike on the centre gets its marks too.
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

inline constexpr double TIEN_TRAN_DUR = 7.45;  /**< s, the kind's lifetime */
inline constexpr float TT_RX = 470.0f;         /**< px, the ground ellipse's half-width */
inline constexpr float TT_RY = 205.0f;         /**< px, its half-height */
inline constexpr double TT_LANDED_T = 1.95;    /**< s, the disc is down; the formation and the rain begin */
inline constexpr double TT_LIFT_T = 6.95;      /**< s, the rain ends and the disc lifts */

inline constexpr eng::Color TT_GOLD{1.0f, 0.8f, 0.32f};
inline constexpr eng::Color TT_WIND{0.45f, 0.95f, 0.82f};
inline constexpr eng::Color TT_WHITE{1.0f, 0.97f, 0.9f};

/** The point 545 px above the formation's centre where the great arrow hovers. */
inline eng::Vec2 tt_sky(eng::Vec2 to) { return to + eng::Vec2{0, -545}; }
/** The closing fade of both passes: 1 until 6.9 s, 0 from 7.4 s. */
double tt_fade(double t);
/** When target i's hit m (0..7) lands, s. */
inline double tt_hit_time(int m, int i) { return 2.2 + 0.625 * m + 0.04 * i; }
/** Where rain arrow i (0..35) lands for this seed. */
eng::Vec2 tt_rain_spot(eng::Vec2 to, double seed, int i);
/** The age from the record's progress (0 for a progress that is not a number). */
double tt_age(double k);

/** The formation disc at centre with half-axes rx, ry at age t and strength alpha; nothing at
 *  alpha ≤ 0.01. */
void _tt_draw_array(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, double t, double alpha, double seed);

/** The ground pass of a "tien_tran" record at progress k. */
void _fx_tien_tran_ground(eng::Canvas& c, const fx_record& e, double k);
/** The main pass of a "tien_tran" record at progress k. */
void _fx_tien_tran(eng::Canvas& c, const fx_record& e, double k);

/** The main pass from 1.95 s on below the disc: while t < 6.95 the rain, the strikes, the falling
 *  feathers and the motes; from then on the lift's feathers and motes (quil_fx_arrow_rain.cpp). */
void _tt_rain_or_lift(eng::Canvas& c, eng::Vec2 centre, std::span<const eng::Vec2> targets, double t, double seed);

}  // namespace quil_fx
