// Tap picking: a press no interface control took becomes a choice on the map, in a fixed order:
// quest spot, NPC, portal, another player, the nearest monster, else the ground. Distances are
// world px and every comparison is strict; picking reads the last server positions.
#include <optional>

#include "engine/input/input_event.h"
#include "engine/scene/scene_tree.h"
#include "game/world/quil_world.h"

namespace {

using eng::Json;

constexpr int64_t DOUBLE_TAP_MS = 350;
constexpr float DOUBLE_TAP_PX = 28.0f;
constexpr float SPOT_R = 84.0f, NPC_R = 76.0f, PORTAL_R = 92.0f, PLAYER_R = 70.0f, MONSTER_R = 96.0f;

/** The canvas position of a left-button or touch press; none for anything else. */
std::optional<eng::Vec2> press_at(const eng::InputEvent& e) {
    if (const auto* m = e.as<eng::MouseButtonEvent>(); m && m->pressed && m->button == eng::MouseButton::Left) {
        return m->position;
    }
    if (const auto* t = e.as<eng::TouchEvent>(); t && t->pressed) return t->position;
    return std::nullopt;
}

eng::Vec2 point_of(const Json& rec) { return {eng::read_float(rec, "x", 0.0f), eng::read_float(rec, "y", 0.0f)}; }

}  // namespace

bool QuilWorld::_handle_tap(const eng::InputEvent& event) {
    const auto at = press_at(event);
    if (!at || !is_visible_in_tree()) return false;
    const int64_t now = tree() ? tree()->clock().msec() : 0;
    // A second press right on the first (the emulated mouse press of a touch, a double tap) is dropped.
    if (now - _last_tap_msec < DOUBLE_TAP_MS && at->distance_to(_last_tap_pos) < DOUBLE_TAP_PX) return true;
    _last_tap_msec = now;
    _last_tap_pos = *at;
    const eng::Vec2 wp = screen_to_world(*at);
    if (!_pick(wp)) ground_tapped.emit(wp);
    return true;
}

bool QuilWorld::_pick(eng::Vec2 wp) {
    for (const Json& spot : quest_spots) {
        if (spot.is_object() && point_of(spot).distance_to(wp) < SPOT_R) {
            const Json tapped = spot;  // a receiver may replace the list
            spot_tapped.emit(tapped);
            return true;
        }
    }
    for (const NpcRecord& n : _npcs) {
        const QuilActor* a = n.actor.get();
        if (a && a->visible() && (n.pos - eng::Vec2{0, 56}).distance_to(wp) < NPC_R) {
            const std::string id = n.id;  // a receiver may change the map
            npc_tapped.emit(id);
            return true;
        }
    }
    for (const Json& portal : portals) {
        if (point_of(portal).distance_to(wp) < PORTAL_R) {
            const Json tapped = portal;
            portal_tapped.emit(tapped);
            return true;
        }
    }
    for (const QuilWorldRecord& r : _players.records()) {
        if ((r.target - eng::Vec2{0, 56}).distance_to(wp) < PLAYER_R) {
            const Json id = r.id;  // a receiver may remove the player
            player_tapped.emit(id);
            return true;
        }
    }
    const QuilWorldRecord* nearest = nullptr;
    float best = MONSTER_R;
    for (const QuilWorldRecord& r : _monsters.records()) {
        const float d = (r.target - eng::Vec2{0, 40}).distance_to(wp);
        if (d < best) {
            nearest = &r;
            best = d;
        }
    }
    if (!nearest) return false;
    const Json id = nearest->id;
    monster_tapped.emit(id);
    return true;
}
