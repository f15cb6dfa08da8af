#pragma once
// The signature effects: their kinds and lifetimes (GLOW_KINDS), the eight trigram signs, and the
// routing table that names, per kind, the painter of each of the three passes:
//   ground  on the ground layer, below the characters (normal blend)
//   glow    on the glow layer, above them (additive)
//   main    on the layer itself, above everything of the world (normal)
// A painter family adds its kinds by filling their rows of the routing table in
// quil_fx_kinds.cpp; a kind without a painter in a pass draws nothing there. The passes hand each
// painter its record and k = t / dur clamped to 0..1; the adapters below turn that into the
// argument lists some painters take.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

struct GlowKind {
    std::string_view name;
    double dur;  /**< lifetime, s */
};

/** The signature kinds in their order, with their lifetimes. */
inline constexpr std::array<GlowKind, 24> GLOW_KINDS = {{
    {"phap_tran", 1.25},  {"lotus", 1.35},     {"kiem_khi", 0.72},  {"dao_slam", 0.95},   {"arrow_rain", 1.05},
    {"petal_wind", 1.05}, {"dragon", 0.85},    {"afterimage", 0.8}, {"thai_cuc", 1.3},    {"van_kiem", 2.4},
    {"cu_kiem", 2.3},     {"stun_stars", 1.8}, {"nguyen_anh", 3.85}, {"rirez_long", 4.6}, {"kiem_tran", 5.6},
    {"kinh_hong", 0.95},  {"kiem_ha", 4.8},    {"truy_phong", 1.55}, {"lien_chau", 2.15}, {"thien_vu", 3.1},
    {"loi_dieu", 4.6},    {"beast45", 4.6},    {"tien_tran", 7.45},  {"tinh_ha", 4.4},
}};
/** Lifetime of a kind outside GLOW_KINDS spawned as a signature effect, s. */
inline constexpr double GLOW_DUR_OTHER = 0.8;

/** The sign at place i around the formation circle and the yin-yang ring; bit j solid = line j solid. */
inline constexpr std::array<int, 8> BAGUA_PATTERNS = {7, 3, 5, 1, 0, 4, 2, 6};

/** The row of GLOW_KINDS with this name; −1 when there is none. */
int glow_index(std::string_view kind);
/** GLOW_DUR: the kind's lifetime, or GLOW_DUR_OTHER for a kind outside GLOW_KINDS. */
double glow_dur(std::string_view kind);

/** A pass's painter: the canvas of its pass, the record, k in 0..1. */
using Painter = void (*)(eng::Canvas& canvas, const fx_record& r, double k);

struct Route {
    Painter ground = nullptr;
    Painter glow = nullptr;
    Painter main = nullptr;
};

/** The painters of GLOW_KINDS[index]. */
const Route& route(int index);

// ---- adapters: painters that take the values the glow pass reads from the record ----------

/** (canvas, pos, k, colour, scale, seed) */
using AtPoint = void (*)(eng::Canvas&, eng::Vec2, double, eng::Color, float, double);
template <AtPoint P>
void at_point(eng::Canvas& c, const fx_record& r, double k) {
    P(c, r.pos, k, r.color, r.scale, r.seed);
}

/** (canvas, pos, k, colour, scale, dir, seed) */
using AtPointFacing = void (*)(eng::Canvas&, eng::Vec2, double, eng::Color, float, int, double);
template <AtPointFacing P>
void at_point_facing(eng::Canvas& c, const fx_record& r, double k) {
    P(c, r.pos, k, r.color, r.scale, r.dir, r.seed);
}

/** (canvas, record, k, colour, scale, dir) */
using WithRecord = void (*)(eng::Canvas&, const fx_record&, double, eng::Color, float, int);
template <WithRecord P>
void with_record(eng::Canvas& c, const fx_record& r, double k) {
    P(c, r, k, r.color, r.scale, r.dir);
}

// ---- the ground drawings the ground pass makes itself ---------------------------------------

/** "phap_tran": a dark shadow with the yin-yang lying on the ground, turning against the clock. */
void _ground_phap_tran(eng::Canvas& c, const fx_record& r, double k);
/** "thai_cuc": the upright yin-yang behind the characters, turning with the clock. */
void _ground_thai_cuc(eng::Canvas& c, const fx_record& r, double k);

}  // namespace quil_fx
