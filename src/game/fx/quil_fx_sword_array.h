#pragma once
// "kiem_tran", the sword array (5.6 s): light gathers at the caster's feet, a wide formation opens
// on the ground round the main target, eight great swords fall onto its rim and stand planted,
// swords rain on every target every 0.75 s, and at the end the planted swords rise, the formation
// draws in and bursts outward. The ground pass paints the formation, the station marks and the
// falling swords' shadows; the main pass the gathering, the wall of light, the planted swords,
// the rain and strikes, the burst and the motes. Both read the same shared quantities below.
// Only `pos`, `to`, `targets`, `scale` and `seed` count; an empty target list is [`to`]. Without
// the sword picture every sword is left out and the rest is drawn as ever.
#include <array>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

inline constexpr double KIEM_TRAN_DUR = 5.6;  /**< s, the kind's lifetime */
inline constexpr float KT_RX = 435;           /**< px per unit of scale, the formation's half-width */
inline constexpr float KT_RY = 192;           /**< px per unit of scale, its half-height */

/** One of the eight sword stations on the full formation ellipse. */
struct KtStation {
    eng::Vec2 b;     /**< base point on the ellipse, world px */
    double st = 0;   /**< s, when its sword starts to fall */
    double n = 0;    /**< nearness, 1 at the front of the ellipse */
    double ds = 0;   /**< size factor */
    double p = 0;    /**< landing progress 0..1 over 0.4 s */
};

/** What both passes share at one age. */
struct KtFrame {
    double t = 0;      /**< s */
    double f = 0;      /**< the formation's opening 0..1 */
    double F = 0;      /**< the closing fade */
    double q = 1;      /**< contraction */
    double aa = 0;     /**< strength f·F */
    float crx = 0;     /**< working radii, px */
    float cry = 0;
    double phi = 1;    /**< flicker */
    std::array<KtStation, 8> stations{};
};

/** The shared quantities of record e at progress k (age k × 5.6 s). */
KtFrame kiem_tran_frame(const fx_record& e, double k);

/** Target j's strike clock at age t. */
struct KtStrike {
    bool falling = false;  /**< a sword is falling onto it */
    double g = 0;          /**< fall 0..1 while falling */
    bool struck = false;   /**< from 1.7 s, just struck */
    double u = 0;          /**< impact 0..1 while struck */
};
KtStrike kiem_tran_strike(double t, int j);

/** The ground pass of a "kiem_tran" record at progress k. */
void _fx_kiem_tran_ground(eng::Canvas& c, const fx_record& e, double k);
/** The main pass of a "kiem_tran" record at progress k. */
void _fx_kiem_tran(eng::Canvas& c, const fx_record& e, double k);

}  // namespace quil_fx
