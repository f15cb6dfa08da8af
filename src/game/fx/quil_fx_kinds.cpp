// The routing table. Each painter family keeps its rows together, in a block of its own, so that
// families fill their rows without touching each other's lines; a kind of GLOW_KINDS with no row
// (or an empty slot) draws nothing in that pass.
#include "game/fx/quil_fx_kinds.h"

#include "game/fx/quil_fx_arrow_formation.h"
#include "game/fx/quil_fx_bow_shots.h"
#include "game/fx/quil_fx_beasts.h"
#include "game/fx/quil_fx_bow_sky.h"
#include "game/fx/quil_fx_dragon.h"
#include "game/fx/quil_fx_glows.h"
#include "game/fx/quil_fx_spirit_clone.h"
#include "game/fx/quil_fx_sword.h"
#include "game/fx/quil_fx_sword_array.h"
#include "game/fx/quil_fx_sword_river.h"

namespace quil_fx {

namespace {

struct Row {
    std::string_view kind;
    Route painters;
};

const Row ROWS[] = {
    // ---- ordinary weapon glows
    {"phap_tran",  {_ground_phap_tran, at_point<_fx_phap_tran>, nullptr}},
    {"lotus",      {nullptr, nullptr, at_point<_fx_lotus>}},
    {"kiem_khi",   {nullptr, with_record<_fx_kiem_khi>, nullptr}},
    {"dao_slam",   {nullptr, at_point_facing<_fx_dao_slam>, nullptr}},
    {"arrow_rain", {nullptr, at_point_facing<_fx_arrow_rain>, nullptr}},
    {"petal_wind", {nullptr, at_point<_fx_petal_wind>, nullptr}},
    {"dragon",     {nullptr, with_record<_fx_dragon>, nullptr}},
    {"afterimage", {nullptr, with_record<_fx_afterimage>, nullptr}},
    {"thai_cuc",   {_ground_thai_cuc, nullptr, _fx_thai_cuc}},
    {"stun_stars", {nullptr, nullptr, _fx_stun_stars}},

    // ---- sword signature effects
    {"kinh_hong",  {nullptr, nullptr, _fx_kinh_hong}},
    {"van_kiem",   {nullptr, nullptr, _fx_van_kiem}},
    {"cu_kiem",    {nullptr, nullptr, _fx_cu_kiem}},

    // ---- bow shots
    {"truy_phong", {nullptr, nullptr, _fx_truy_phong}},
    {"lien_chau",  {nullptr, nullptr, _fx_lien_chau}},

    // ---- bow sky strikes
    {"thien_vu",   {nullptr, nullptr, _fx_thien_vu}},
    {"tinh_ha",    {nullptr, nullptr, _fx_tinh_ha}},

    // ---- spirit clone
    {"nguyen_anh", {nullptr, nullptr, _fx_nguyen_anh}},

    // ---- summoned dragon
    {"rirez_long", {nullptr, nullptr, _fx_rirez_long}},

    // ---- summoned beasts (one painter for both, told apart by the weapon type)
    {"loi_dieu",   {nullptr, nullptr, _fx_loi_dieu}},
    {"beast45",    {nullptr, nullptr, _fx_loi_dieu}},

    // ---- sword river
    {"kiem_ha",    {_fx_kiem_ha_ground, nullptr, _fx_kiem_ha}},

    // ---- sword array
    {"kiem_tran",  {_fx_kiem_tran_ground, nullptr, _fx_kiem_tran}},

    // ---- bow arrow formation
    {"tien_tran",  {_fx_tien_tran_ground, nullptr, _fx_tien_tran}},
};

/** The rows in the order of GLOW_KINDS. */
const std::array<Route, GLOW_KINDS.size()>& routes() {
    static const auto table = [] {
        std::array<Route, GLOW_KINDS.size()> t{};
        for (const Row& row : ROWS) {
            const int i = glow_index(row.kind);
            if (i >= 0) t[size_t(i)] = row.painters;
        }
        return t;
    }();
    return table;
}

}  // namespace

int glow_index(std::string_view kind) {
    for (size_t i = 0; i < GLOW_KINDS.size(); ++i) {
        if (GLOW_KINDS[i].name == kind) return int(i);
    }
    return -1;
}

double glow_dur(std::string_view kind) {
    const int i = glow_index(kind);
    return i < 0 ? GLOW_DUR_OTHER : GLOW_KINDS[size_t(i)].dur;
}

const Route& route(int index) {
    static const Route none;
    return index >= 0 && size_t(index) < GLOW_KINDS.size() ? routes()[size_t(index)] : none;
}

}  // namespace quil_fx
