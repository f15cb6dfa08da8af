#pragma once
// The bow's two single-line shots, main pass only, in fixed colours at a fixed size:
//   truy_phong  one arrow chasing up to three targets in turn, its wind trail swinging from side
//               to side between them (1.55 s)
//   lien_chau   up to six arrows lobbed high in a fan, raining onto their targets one after
//               another, each leaving an arrow stuck in the ground and falling feathers (2.15 s)
// Only the record's `from`, `to` and `targets` count: its colour, scale, dir, seed and weapon type
// change nothing. The plans are recomputed from the record every frame; nothing is kept.
#include <array>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_bow.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

inline constexpr double TRUY_PHONG_DUR = 1.55;  /**< s, the kind's lifetime */
inline constexpr double LIEN_CHAU_DUR = 2.15;   /**< s */

/** "truy_phong": the origin, the aim points and the legs between them. */
struct TruyPhongPlan {
    eng::Vec2 o;                      /**< the origin, 8 px above `from` */
    std::array<eng::Vec2, 4> aim{};   /**< the origin, then each chased target's hit point (52 px above its feet) */
    int legs = 0;                     /**< 1..3: leg n flies aim[n] → aim[n + 1] */
    std::array<bow_flight, 3> flight{};
};

/** One arrow of "lien_chau". */
struct LienChauArrow {
    eng::Vec2 feet, hit;   /**< the target's feet and hit point (52 px above them) */
    double launch = 0;     /**< s */
    double impact = 0;     /**< s */
    float fan = 0;         /**< sideways offset of the apex, px */
    bow_flight flight;     /**< origin → apex → hit point */
};

/** "lien_chau": the origin and the first six targets' arrows. */
struct LienChauPlan {
    eng::Vec2 o;           /**< the origin, 18 px above `from` */
    int n = 0;             /**< 1..6 */
    std::array<LienChauArrow, 6> arrows{};
};

TruyPhongPlan truy_phong_plan(const fx_record& e);
LienChauPlan lien_chau_plan(const fx_record& e);

/** Paints a "truy_phong" record at progress k. */
void _fx_truy_phong(eng::Canvas& c, const fx_record& e, double k);
/** Paints a "lien_chau" record at progress k. */
void _fx_lien_chau(eng::Canvas& c, const fx_record& e, double k);

}  // namespace quil_fx
