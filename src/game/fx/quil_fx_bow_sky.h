#pragma once
// The bow's two sky strikes, main pass only, in fixed palettes at a fixed size:
//   tinh_ha   4.4 s  a great arrow kindles a sun above the targets; it cracks and shatters into
//                    twelve burning arrows that dive onto the targets (or points around them)
//   thien_vu  3.1 s  seven planted arrows tie a net of ropes over the targets, pin them, then
//                    seven arrows strike and a boom of rings, rays and feathers ends it
// Only the record's `from`, `to`, `targets` and `seed` count. The set-ups are recomputed from the
// record every frame into fixed arrays; nothing is kept and nothing allocates.
#include <array>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

inline constexpr double TINH_HA_DUR = 4.4;   /**< s, the kind's lifetime */
inline constexpr double THIEN_VU_DUR = 3.1;  /**< s */

/** "tinh_ha": where it starts, the sun above the targets' mean, and the burning arrows' aims. */
struct TinhHaSetup {
    eng::Vec2 o;        /**< origin, 18 px above `from` */
    eng::Vec2 center;   /**< mean of every target */
    eng::Vec2 sun_c;    /**< the sun's still point, 400 px above center */
    int n = 0;          /**< targets that get a mark and an arrow, 1..12 */
    std::array<eng::Vec2, 12> dests{};  /**< arrow i's aim: the target's hit point, else a band point */
};

/** "thien_vu" at age t: the ring of anchors as far as it has contracted. */
struct ThienVuSetup {
    eng::Vec2 o;          /**< origin, 18 px above `from` */
    eng::Vec2 center;     /**< mean of every target */
    double fade = 1;      /**< 1 until 2.6 s, 0 at 3.1 s */
    double contract = 0;  /**< 0 until 1.15 s, 1 from 1.75 s */
    float rx = 0, ry = 0; /**< the ring's radii, px */
    std::array<eng::Vec2, 7> anchors{};  /**< anchor 0 straight above center, then clockwise */
    std::array<eng::Vec2, 7> raised{};   /**< each anchor 96 px up, where the net is tied */
    eng::Vec2 apex;
};

TinhHaSetup tinh_ha_setup(const fx_record& e);
ThienVuSetup thien_vu_setup(const fx_record& e, double t);

/** Paints a "tinh_ha" record at progress k. */
void _fx_tinh_ha(eng::Canvas& c, const fx_record& e, double k);
/** Paints a "thien_vu" record at progress k. */
void _fx_thien_vu(eng::Canvas& c, const fx_record& e, double k);

}  // namespace quil_fx
