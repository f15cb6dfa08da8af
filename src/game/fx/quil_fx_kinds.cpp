// The routing table. Each painter family keeps its rows together, in a block of its own, so that
// families fill their rows without touching each other's lines; a kind of GLOW_KINDS with no row
// (or an empty slot) draws nothing in that pass.
#include "game/fx/quil_fx_kinds.h"


namespace quil_fx {

namespace {

struct Row {
    std::string_view kind;
    Route painters;
};

const Row ROWS[] = {
    // ---- ordinary weapon glows
    {"phap_tran",  {_ground_phap_tran, nullptr, nullptr}},
    {"lotus",      {nullptr, nullptr, nullptr}},
    {"kiem_khi",   {nullptr, nullptr, nullptr}},
    {"dao_slam",   {nullptr, nullptr, nullptr}},
    {"arrow_rain", {nullptr, nullptr, nullptr}},
    {"petal_wind", {nullptr, nullptr, nullptr}},
    {"dragon",     {nullptr, nullptr, nullptr}},
    {"afterimage", {nullptr, nullptr, nullptr}},
    {"thai_cuc",   {_ground_thai_cuc, nullptr, nullptr}},
    {"stun_stars", {nullptr, nullptr, nullptr}},

    // ---- sword signature effects
    {"kinh_hong",  {nullptr, nullptr, nullptr}},
    {"van_kiem",   {nullptr, nullptr, nullptr}},
    {"cu_kiem",    {nullptr, nullptr, nullptr}},

    // ---- bow shots
    {"truy_phong", {nullptr, nullptr, nullptr}},
    {"lien_chau",  {nullptr, nullptr, nullptr}},

    // ---- bow sky strikes
    {"thien_vu",   {nullptr, nullptr, nullptr}},
    {"tinh_ha",    {nullptr, nullptr, nullptr}},

    // ---- spirit clone
    {"nguyen_anh", {nullptr, nullptr, nullptr}},

    // ---- summoned dragon
    {"rirez_long", {nullptr, nullptr, nullptr}},

    // ---- summoned beasts (one painter for both, told apart by the weapon type)
    {"loi_dieu",   {nullptr, nullptr, nullptr}},
    {"beast45",    {nullptr, nullptr, nullptr}},

    // ---- sword river
    {"kiem_ha",    {nullptr, nullptr, nullptr}},

    // ---- sword array
    {"kiem_tran",  {nullptr, nullptr, nullptr}},

    // ---- bow arrow formation
    {"tien_tran",  {nullptr, nullptr, nullptr}},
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
