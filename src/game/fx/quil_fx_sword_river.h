#pragma once
// "kiem_ha", the sword river (4.8 s): sixty swords whirl up round the caster, stream out as a
// river whose head hops from target to target, knot high above the targets' centre, and one giant
// sword forms there and plunges into the ground. Two passes: the ground pass draws the pool, the
// river's shadow, the rings at the targets and the impact on the ground; the main pass the
// river's light, the swords, the strikes, the giant sword and the motes. Both follow the same
// river through the path helpers below. Only `pos`, `to`, `targets`, `scale` and `seed` count;
// an empty target list is [`to`]. Without the sword picture every sword is left out and the rest
// is drawn as ever.
#include <array>
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

inline constexpr double KIEM_HA_DUR = 4.8;  /**< s, the kind's lifetime */

/** The mean of the target points; feet when there are none. */
eng::Vec2 _kh_centroid(eng::Vec2 feet, std::span<const eng::Vec2> targets);
/** The age at which the river's head reaches target i, s. */
inline double _kh_arrival(int i) { return 1.05 + 0.13 * i; }
/** Where the river's head is at age t: still 84σ above the feet until 0.75 s, one hop per target
 *  to 48σ above it, then the rise to the knot 392σ above the centroid by 3.1 s (0.01 s when the
 *  last arrival is that late). With no targets the rise starts at 0.75 s from the start point. */
eng::Vec2 _kh_head(double t, eng::Vec2 feet, std::span<const eng::Vec2> targets, float scale);
/** The head's heading at age t, rad: from its place 0.06 s before to 0.02 s after; 0 while it
 *  moves less than 2 px over that span. */
float _kh_angle(double t, eng::Vec2 feet, std::span<const eng::Vec2> targets, float scale);

/** One of the sixty river swords as the main pass draws it (when its alpha is above 0.02). */
struct KhSword {
    eng::Vec2 place;
    float angle = 0;   /**< rad */
    float length = 0;  /**< px */
    double alpha = 0;
};
inline constexpr int KH_SWORDS = 60;
/** The river swords of a "kiem_ha" record at progress k, sword j at [j]. */
void kiem_ha_swords(const fx_record& e, double k, std::array<KhSword, KH_SWORDS>& out);

/** The ground pass of a "kiem_ha" record at progress k. */
void _fx_kiem_ha_ground(eng::Canvas& c, const fx_record& e, double k);
/** The main pass of a "kiem_ha" record at progress k. */
void _fx_kiem_ha(eng::Canvas& c, const fx_record& e, double k);

}  // namespace quil_fx
