// Healing and mana potions: found in the bag, counted for the HUD, drunk by "use_item".
#include <algorithm>
#include <cstdio>

#include "game/core/quil_casting.h"
#include "game/core/quil_main.h"
#include "game/net/quil_requests.h"
#include "game/net/quil_server_msgs.h"

using eng::Json;
using eng::Vec2;

namespace {

constexpr eng::Color HP_GREEN{0.5f, 1.0f, 0.58f};
constexpr eng::Color MP_BLUE{0.55f, 0.82f, 1.0f};

/** "hp_potion…" or "potion_hp" for "hp"; the same for "mp". */
bool is_potion_of(const Json& item, std::string_view kind) {
    const Json* def = eng::find_key(item, "def");
    if (!def || !def->is_string()) return false;
    const std::string& d = def->get_ref<const std::string&>();
    const std::string_view v(d);
    // The kind may open the id with any ending after "_potion", or close it exactly: for "hp",
    // "hp_potion_big" and "potion_hp" match, "potion_hp_big" does not. Each starts_with guards the
    // substr after it, which would throw past the end; 7 is the length of "potion_".
    return (v.starts_with(kind) && v.substr(kind.size()).starts_with("_potion")) ||
           (v.starts_with("potion_") && v.substr(7) == kind);
}

std::string_view potion_name(std::string_view kind) { return kind == "hp" ? "Hồi Huyết Đan" : "Hồi Linh Đan"; }

}  // namespace

// A match never gives null, since the address of a reference is returned; null means the bag holds
// no such potion. No copy is made here, so use the pointer before the bag changes.
const Json* QuilCasting::_potion_uid(std::string_view kind) const {
    for (const eng::JsonRef& item : _main.inventory) {
        if (is_potion_of(*item, kind)) return &eng::read_any(*item, "uid");
    }
    return nullptr;
}

int QuilCasting::_potion_count(std::string_view kind) const {
    int total = 0;
    for (const eng::JsonRef& item : _main.inventory) {
        // Summed as double, so huge stacks clamp in saturate_int instead of overflowing the int
        // total.
        if (is_potion_of(*item, kind)) total = eng::saturate_int(double(total) + QuilServerMsgs::item_count(*item));
    }
    return total;
}

void QuilCasting::_update_potion_counts() { _main.hud->set_potions(_potion_count("hp"), _potion_count("mp")); }

void QuilCasting::_use_potion(std::string_view kind, bool by_auto) {
    QuilMain& m = _main;
    const std::string name(potion_name(kind));
    const Json* uid = _potion_uid(kind);
    if (!uid) {
        const int64_t now = m._now();
        // A toast at 10000 ms keeps the next one quiet until 18000 ms; no request goes out either
        // way.
        if (now < _pot_warn_until) return;
        _pot_warn_until = now + POT_WARN_MSEC;
        m.hud->toast("Hết " + name + " rồi — ghé Vạn Bảo Các ở Rirez Hà Trấn.");
        return;
    }
    m.net->send(QuilRequests::use_potion(*uid));
    // Nothing here takes the potion out of the bag, so the count still includes it: 5 in the bag
    // shows 4. The max covers a matching stack that counts 0.
    const int left = std::max(0, _potion_count(kind) - 1);
    char line[160];
    std::snprintf(line, sizeof line, "%s%s (còn %d)", by_auto ? "AUTO · " : "", name.c_str(), left);
    QuilFxPort& fx = m.world->fx();
    fx.spawn_number(m.self_pos + Vec2{0, -148}, line, kind == "hp" ? HP_GREEN : MP_BLUE, 21.0f, 1.15f);
    fx.spawn_strip(m.self_pos, "heal", 1, 0.55f);
    if (by_auto && left <= 2) {
        std::snprintf(line, sizeof line, "%s sắp hết (còn %d) — nhớ mua thêm ở Rirez Hà Trấn.", name.c_str(), left);
        m.hud->toast(line);
    }
}
