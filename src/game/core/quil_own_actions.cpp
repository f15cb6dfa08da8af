/*
 * Checks the player's wishes against the local state and sends those that pass to the server as
 * requests. Mounting waits for the server's answer, while getting off for a fight is mirrored
 * locally at once. The dodge only leaves an impulse and a cooldown in QuilMotion, whose step plays
 * them out. Tapped portals, portals walked into and route guidance all end in _teleport and share
 * its cooldown.
 */
#include "game/core/quil_own_actions.h"

#include <cmath>
#include <cstdio>

#include "game/core/quil_main.h"
#include "game/core/quil_state_view.h"
#include "game/net/quil_requests.h"
#include "game/world/quil_world_looks.h"

using eng::Json;
using eng::Vec2;

namespace {

constexpr float MIN_STICK = 0.1f;  /**< a shorter joystick push does not aim the dodge */
constexpr eng::Color DODGE_TRAIL{0.75f, 0.95f, 1.0f, 0.8f};

}  // namespace

bool QuilOwnActions::_idle() const { return !_main._in_game || _main._dead; }

// ---- mount ---------------------------------------------------------------------------------

std::string QuilOwnActions::_mount() const { return QuilWorldLooks::mount_of(_main._state()); }

bool QuilOwnActions::_mount_preview() const { return eng::read_bool(_main._state(), "mountPreview", false); }

void QuilOwnActions::_set_mount(std::string_view mount_id) {
    if (_idle()) return;
    // An empty id means getting off, which needs neither the unlock rule nor the combat lock.
    if (!mount_id.empty()) {
        const QuilDefsPort& defs = _main.defs();
        const int level = eng::read_int(_main._state(), "level", 1);
        if (!defs.mount_unlocked(mount_id, level, _main.story_step, _mount_preview())) {
            char line[256];
            std::snprintf(line, sizeof line,
                          "%s mở ở Lv%d (bạn Lv%d). Tài khoản demo bật Xem trước trong Trang phục để thử.",
                          defs.mount_name(mount_id).c_str(), defs.mount_unlock_level(mount_id), level);
            _main.hud->toast(line);
            return;
        }
        // _combat_locked has already told the player why, so no second toast is needed.
        if (_combat_locked()) return;
    }
    _main.net->send(QuilRequests::mount_toggle(mount_id));
}

bool QuilOwnActions::_combat_locked() {
    const int64_t since = _main._now() - _last_combat_msec;
    // The lock covers only getting on from foot; a player who is already mounted may change mounts
    // during a fight.
    if (since >= COMBAT_LOCK_MSEC || !_mount().empty()) return false;
    const int64_t left_ms = COMBAT_LOCK_MSEC - since;
    // Rounds up so that the toast does not say 0 while the lock holds: 1 ms left shows 1, and 1500
    // ms shows 2.
    const int seconds = int((left_ms + 999) / 1000);
    char line[160];
    std::snprintf(line, sizeof line, "Vừa giao chiến — chờ %d giây nữa mới lên tọa kỵ được.", seconds);
    _main.hud->toast(line);
    return true;
}

void QuilOwnActions::_cycle_mount() {
    if (_idle() || _main._self_tribulating) return;
    const std::span<const std::string_view> cycle = _main.defs().mount_cycle();
    if (cycle.empty()) return;
    const std::string current = _mount();
    // Stays 0 when the current mount is not in the cycle, so the search then begins at the first
    // entry.
    size_t start = 0;
    for (size_t i = 0; i < cycle.size(); ++i) {
        if (cycle[i] == current) start = i + 1;
    }
    const int level = eng::read_int(_main._state(), "level", 1);
    for (size_t step = 0; step < cycle.size(); ++step) {
        // Wraps around and looks at each entry once, the current one last. In a cycle of "" and
        // "sword", a rider has start 2, and 2 % 2 = 0 picks "", which needs no unlocking.
        const std::string_view entry = cycle[(start + step) % cycle.size()];
        if (entry.empty() || _main.defs().mount_unlocked(entry, level, _main.story_step, _mount_preview())) {
            // The search ends here even if _set_mount then refuses because of the combat lock.
            _set_mount(entry);
            return;
        }
    }
}

void QuilOwnActions::_dismount_for_combat() {
    const std::string mount = _mount();
    if (mount.empty()) return;
    // Under AUTO the mount is noted before the state below is cleared; the time is the earliest
    // moment for putting it back. Without AUTO nothing is noted.
    if (_main.autohunt.auto_on) {
        _auto_remount = mount;
        _auto_remount_at = _main._now() + REMOUNT_MSEC;
    }
    _main.net->send(QuilRequests::mount_toggle(""));
    // Ahead of the server, so the cast that follows starts on foot.
    Json& state = *_main.self_state;
    // The request has already gone out; only the local mirror is skipped when there is no state
    // object to write to.
    if (!state.is_object()) return;
    state["mount"] = "";
    state["flying"] = false;
    // The mount is held twice, at the top level and under "visual", and both copies have to agree.
    // "visual" may be absent and is not created here.
    if (auto visual = state.find("visual"); visual != state.end() && visual->is_object()) {
        (*visual)["mount"] = "";
        (*visual)["flying"] = false;
    }
    if (QuilActorPort* me = _main.world->self_actor()) {
        me->set_mount("");
        me->set_flying(false);
    }
    _main.hud->set_self(_main.self_state);
}

// ---- dodge, PK, taps, teleport ------------------------------------------------------------

void QuilOwnActions::_dodge() {
    QuilMotion& motion = _main.motion;
    if (_idle() || _main._self_tribulating || motion._dodge_cd > 0.0) return;
    _dismount_for_combat();
    if (_main.hud->chat_focused() || _main.hud->dialogue_open()) return;
    Vec2 dir = _main.hud->move_vec();
    // A weak push falls back to the last movement direction, which is also how a player on the
    // keys aims. It starts as (0, 1), so a dodge before the first step goes down the screen.
    if (!(dir.length() >= MIN_STICK)) dir = motion._last_move_vec;
    dir = dir.normalized();
    // Replaces what is left of an earlier dodge instead of adding to it.
    motion._dodge_v = dir * float(DODGE_SPEED);
    motion._dodge_cd = DODGE_CD;
    _main._face_toward(_main.self_pos + dir);
    if (QuilActorPort* me = _main.world->self_actor()) me->set_act("dodge");
    _main.world->fx().spawn_fx(_main.self_pos + Vec2{0, -60}, "slash", _main.self_dir, {}, DODGE_TRAIL);
    // Sent directly, past the interval of _step_report, so the server hears of the dodge without
    // waiting for the next report.
    _main.net->send(QuilRequests::move(_main.self_pos.x, _main.self_pos.y, _main.self_facing, "dodge"));
}

void QuilOwnActions::_toggle_pk() {
    if (_idle()) return;
    // Asks for the opposite of the switch in the last known state, which is not changed here. Two
    // quick taps before that state is updated ask for the same value.
    _main.net->send(QuilRequests::pk_toggle(!eng::read_bool(_main._state(), "pk", false)));
}

void QuilOwnActions::_on_player_tapped(const Json& id) {
    if (_idle()) return;
    const Json info = _main.world->player_info(id);
    // A player the world has no data for is ignored without a message.
    if (!info.is_object() || info.empty()) return;
    if (eng::read_bool(_main._state(), "pk", false)) {
        _dismount_for_combat();
        _main._face_toward({eng::read_float(info, "x"), eng::read_float(info, "y")});
        if (QuilActorPort* me = _main.world->self_actor()) me->play_attack();
        _main.net->send(QuilRequests::pk_attack(id));
        return;
    }
    const std::string name = eng::read_str(info, "name");
    const char* pk = eng::read_bool(info, "pk", false) ? " · đang Đồ Môn" : "";
    _main.hud->toast(name + pk + " — bật Đồ Môn để thách đấu (ngoài khu an toàn).");
}

void QuilOwnActions::_on_portal_tapped(const Json& portal) {
    if (_idle()) return;
    const Vec2 at{eng::read_float(portal, "x"), eng::read_float(portal, "y")};
    // A tap reaches farther than walking in: 110 px against the 46 px of QuilMotion::PORTAL_REACH.
    if (at.distance_to(_main.self_pos) < PORTAL_TAP_REACH) {
        _teleport(eng::read_str(portal, "to", "town"), eng::read_num(portal, "toX", -1.0),
                  eng::read_num(portal, "toY", -1.0));
        return;
    }
    _main.hud->toast(_main.world->portal_sign_text(portal) + " — đi lại gần cổng để qua.");
}

void QuilOwnActions::_teleport(std::string_view map_id, double to_x, double to_y) {
    if (_main._self_tribulating) {
        _main.hud->toast("Đang độ kiếp — không thể rời đi!");
        return;
    }
    const int64_t now = _main._now();
    if (now < _portal_cd_until) return;
    // Set when the request leaves, whatever the answer. Callers may therefore ask on every frame:
    // within 1.5 s of a request, further ones are dropped silently.
    _portal_cd_until = now + TELEPORT_CD_MSEC;
    _main.net->send(QuilRequests::teleport(map_id, to_x, to_y));
}
