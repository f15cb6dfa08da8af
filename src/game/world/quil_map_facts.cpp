/*
 * Answers questions about a map by scanning the game data document on each call and turning what
 * it finds into levels, names and display text. The lookups return references, an empty record
 * standing for a miss, so callers read fields with defaults instead of testing for null. Level
 * range and species names both come from one walk over the map's spawns. The identity record joins
 * them with title and safety, and a portal's sign is built from that record and the player's
 * level.
 */
#include "game/world/quil_map_facts.h"

#include <algorithm>

#include "game/defs/quil_defs.h"

namespace {

using eng::Json;

std::string hunt_range(int lo, int hi) { return "Vùng săn Lv" + std::to_string(lo) + "–" + std::to_string(hi); }

/** The non-boss monsters of the map's spawns, in spawn order. */
template <typename F>
void each_ordinary_monster(std::string_view mid, F&& fn) {
    for (const Json& spawn : eng::read_arr(QuilMapFacts::_map_def(mid), "spawns")) {
        if (!spawn.is_object()) continue;
        const Json& mon = QuilMapFacts::_monster_def(eng::read_str(spawn, "species", ""));
        // An unknown species gives an empty record and is passed over like a boss. A species with
        // several spawns reaches fn once per spawn, so fn must tolerate repeats.
        if (mon.empty() || eng::read_bool(mon, "boss")) continue;
        fn(mon);
    }
}

}  // namespace

const Json& QuilMapFacts::_map_def(std::string_view mid) {
    for (const Json& m : eng::read_arr(QuilDefs::data(), "maps")) {
        if (m.is_object() && eng::id_text(eng::read_any(m, "id")) == mid) return m;
    }
    return eng::empty_object();
}

const Json& QuilMapFacts::_monster_def(std::string_view species) {
    for (const Json& m : eng::read_arr(QuilDefs::data(), "monsters")) {
        if (m.is_object() && eng::read_str(m, "species", "") == species) return m;
    }
    return eng::empty_object();
}

const Json& QuilMapFacts::_default_portals(std::string_view mid) { return eng::read_arr(_map_def(mid), "portals"); }

bool QuilMapFacts::default_safe(std::string_view mid) {
    return mid == "village" || mid == "town" || mid == "assembly" || mid == "intro";
}

std::pair<int, int> QuilMapFacts::map_level_range(std::string_view mid) {
    int lo = eng::read_int(_map_def(mid), "minLevel", 0), hi = 0;
    each_ordinary_monster(mid, [&](const Json& mon) {
        const int level = eng::read_int(mon, "level", 1);
        const Json& band = eng::read_any(mon, "levelBand");
        const Json own = band.is_null() ? Json::array({level, level}) : band;
        if (!own.is_array() || own.size() < 2) return;
        const int b0 = eng::as_int(own[0]), b1 = eng::as_int(own[1]);
        // A lo of 0 means "not set yet", so the first band replaces it instead of min() holding it
        // at 0. With minLevel 5 and bands 8–10 and 3–6, lo goes 5, 5, 3 and hi goes 0, 10, 10.
        lo = lo == 0 ? b0 : std::min(lo, b0);
        hi = std::max(hi, b1);
    });
    return {lo, hi};
}

std::vector<std::string> QuilMapFacts::map_species_names(std::string_view mid, size_t limit) {
    std::vector<std::string> names;
    each_ordinary_monster(mid, [&](const Json& mon) {
        const std::string name = eng::read_str(mon, "name", "");
        // This return leaves only the lambda: the walk still visits the remaining spawns but adds
        // nothing more.
        if (names.size() >= limit || name.empty()) return;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    });
    return names;
}

Json QuilMapFacts::map_identity(std::string_view mid) {
    const Json& md = _map_def(mid);
    const std::string title = eng::read_str(md, "name", QuilDefs::map_name(mid));
    const bool safe = eng::read_bool(md, "safe", default_safe(mid));
    const auto [lo, hi] = map_level_range(mid);
    std::string sub;
    // Tested before the safe flag, so this map keeps its own line whatever its record says.
    if (mid == "bicanh") {
        sub = "Bí cảnh Lv20+ · yêu thú theo cấp của bạn";
    } else if (safe) {
        sub = "Khu an toàn";
        if (const int gate = eng::read_int(md, "minLevel", 0); gate > 0) sub += " · Lv" + std::to_string(gate) + "+";
    } else if (hi > 0) {
        sub = hunt_range(lo, hi);
        const auto names = map_species_names(mid);
        for (size_t i = 0; i < names.size(); ++i) sub += (i == 0 ? " · " : ", ") + names[i];
    } else {
        sub = "Vùng nguy hiểm";
    }
    return {{"title", title}, {"sub", sub}, {"safe", safe}, {"min", lo}, {"max", hi}};
}

QuilPortalSign QuilMapFacts::portal_sign(const Json& portal, std::string_view current_mid, int player_level) {
    const Json& dest = eng::read_any(portal, "to");
    const std::string to = dest.is_string() || dest.is_number() ? eng::id_text(dest) : std::string();
    const Json ident = map_identity(to.empty() ? current_mid : std::string_view(to));
    const int gate = eng::read_int(_map_def(to), "minLevel", 0);
    const int lo = eng::read_int(ident, "min"), hi = eng::read_int(ident, "max");
    const bool safe = eng::read_bool(ident, "safe");
    QuilPortalSign s{eng::read_str(ident, "title"), eng::read_str(ident, "sub"), "ok", to};
    // The identity's line also lists species names; the sign keeps only the level range.
    if (!safe && to != "bicanh" && hi > 0) s.sub = hunt_range(lo, hi);
    if (safe) s.tone = "safe";
    // Tested after the safe tone is set, so an unmet level gate replaces both tone and second
    // line.
    if (gate > player_level && to != "village") {
        s.tone = "locked";
        s.sub = "Cần Lv" + std::to_string(gate) + " mới vào được";
    } else if (hi > 0 && int64_t(player_level) > int64_t(hi) + 9) {
        // With hi at 10, level 19 is not yet past the limit and level 20 is. The sum is 64-bit so
        // that a huge hi cannot overflow.
        s.tone = "weak";
        s.sub += " · quái đã yếu";
    }
    return s;
}

std::string QuilMapFacts::portal_sign_text(const QuilPortalSign& sign) { return sign.title + " — " + sign.sub; }
