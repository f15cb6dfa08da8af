/*
 * Resolves each server message once into an Event and passes it to the handler of its phase, which
 * drives the world effects, the actor's strain, the HUD and the overlay inputs. Gather and strike
 * store the record before their handler runs, while end erases it first, so the size of _tribs
 * tells a handler whether another storm is in view. The own player's messages also take or release
 * the movement lock, and _trib_sync_self rebuilds that lock and record from the player state.
 */
#include "game/core/quil_tribulation.h"

#include <algorithm>

#include "engine/audio/sound_player.h"
#include "game/core/quil_main.h"
#include "game/core/quil_trib_confirm.h"
#include "game/net/quil_requests.h"
#include "game/net/quil_server_msgs.h"

using eng::Json;
using eng::Vec2;

namespace {

constexpr eng::Color DMG_COL{0.85f, 0.55f, 1.0f};
constexpr eng::Color BLOCKED_COL{1.0f, 0.82f, 0.34f};
constexpr eng::Color BOLT_BURST{0.62f, 0.78f, 1.0f};
constexpr eng::Color DAWN_BURST{1.0f, 0.82f, 0.34f};
constexpr eng::Color FAIL_BURST{0.55f, 0.5f, 0.7f};
constexpr float NUMBER_RISE = 150.0f;  // px above the point
constexpr std::string_view TALISMAN = "do_kiep_phu";

// Bolt 3 of 10 gives 0.3. A count of 0 is taken as 1, which avoids a division by zero, and a bolt
// past the count stays at 1.0.
double share(int bolt, int bolts) { return std::clamp(double(bolt) / std::max(bolts, 1), 0.0, 1.0); }

}  // namespace

/** One message read: its fields, whose it is, where it lands and how dire it is. */
struct QuilTribulation::Event {
    explicit Event(const QuilServerMsgs::Tribulation& fields) : f(fields) {}
    QuilServerMsgs::Tribulation f;  /**< the fields; its is_self and pos are not used */
    std::string key;                /**< the player's id text */
    bool is_self = false;
    Vec2 point;
    double hp_frac = 1.0;
    double dread = 0.0;
    // Null when the world has no actor for the id, so the handlers test it before use.
    QuilActorPort* actor = nullptr;
};

QuilTribulation::QuilTribulation(QuilMain& main) : _main(main) {}
// Defined here because destroying the unique_ptr members needs the complete SoundPlayer type,
// which the header only declares.
QuilTribulation::~QuilTribulation() = default;

// ---- the breakthrough offer ------------------------------------------------------------------

void QuilTribulation::_show_trib_confirm() {
    if (_main._self_tribulating) {
        _main.hud->toast("Đang độ kiếp rồi!");
        return;
    }
    QuilTribConfirm* dialog = _main._trib_confirm;
    if (!dialog) return;
    const QuilDefsPort& defs = _main.defs();
    QuilTribOffer offer;
    offer.info = defs.tribulation_info(eng::read_int(_main._state(), "level", 1));
    offer.pills = _inv_count(offer.info.pill);
    offer.talismans = _inv_count(TALISMAN);
    offer.insurance = _inv_count(offer.info.dan);
    offer.pill_icon = defs.item_icon(Json{{"def", offer.info.pill}});
    offer.phu_icon = defs.item_icon(Json{{"def", TALISMAN}});
    offer.dan_icon = defs.item_icon(Json{{"def", offer.info.dan}});
    dialog->open(offer);
}

void QuilTribulation::_trib_confirm_go() {
    QuilTribConfirm* dialog = _main._trib_confirm;
    if (!dialog) return;
    dialog->hide();
    _main.net->send(QuilRequests::breakthrough(dialog->use_phu(), dialog->use_dan()));
}

int QuilTribulation::_inv_count(std::string_view def_id) const {
    int total = 0;
    for (const eng::JsonRef& item : _main.inventory) {
        if (item && eng::read_str(*item, "def") == def_id) {
            // Adding in double keeps two large stacks from overflowing int; the sum is then held
            // to the int range.
            total = eng::saturate_int(double(total) + QuilServerMsgs::item_count(*item));
        }
    }
    return total;
}

// ---- the phases ------------------------------------------------------------------------------

QuilTribulation::Event QuilTribulation::_read(const Json& msg) const {
    Event e(QuilServerMsgs::tribulation(msg, _main._state(), _main.self_pos));
    e.key = eng::id_text(e.f.id);
    e.is_self = _trib_is_self(e.f.id);
    const Vec2 def = e.is_self ? _main.self_pos : Vec2{};
    e.point = {eng::read_float(msg, "x", def.x), eng::read_float(msg, "y", def.y)};
    // A point of exactly (0, 0) counts as no position, and the player's last stored point is used
    // instead. This has to happen before _remember replaces that record.
    if (e.point == Vec2{}) {
        if (auto it = _tribs.find(e.key); it != _tribs.end()) {
            e.point = {eng::read_float(it->second, "x"), eng::read_float(it->second, "y")};
        }
    }
    // With both values absent this is 1 / 1, full health. 300 of 1200 gives 0.25, and a maximum
    // below 1 is raised to 1 before dividing.
    e.hp_frac = std::clamp(e.f.hp.value_or(1.0) / std::max(e.f.hp_max.value_or(1.0), 1.0), 0.0, 1.0);
    // Progress weighs up to 0.68 and lost health up to 0.5, so the sum can pass 1 and is clamped.
    // Bolt 5 of 10 at 40% health gives 0.34 + 0.30 = 0.64.
    e.dread = std::clamp(double(e.f.bolt) / e.f.bolts * 0.68 + (1.0 - e.hp_frac) * 0.5, 0.0, 1.0);
    e.actor = _main.world->player_actor(e.f.id);
    return e;
}

void QuilTribulation::_on_tribulation(const Json& msg) {
    const Event e = _read(msg);
    if (e.f.phase == "gather") {
        _remember(e, msg);
        _gather(e);
    } else if (e.f.phase == "strike") {
        _remember(e, msg);
        _strike(e);
    } else if (e.f.phase == "end") {
        _end(e);
    }
}

void QuilTribulation::_remember(const Event& e, const Json& msg) {
    // The new message replaces the whole old record; the resolved point then overwrites its
    // position, so the next message can fall back on it.
    Json& record = _tribs[e.key] = msg;
    record["x"] = e.point.x;
    record["y"] = e.point.y;
}

void QuilTribulation::_gather(const Event& e) {
    QuilFeedback& fb = _main.feedback;
    fb._trib_dark_target = DARK_GATHER;
    fb._trib_dawn_alpha = 0.0;
    _main.world->fx().tribulation_gather(e.f.id, e.point, e.f.phu);
    if (e.actor) e.actor->set_tribulation_strain(0.38);
    if (e.is_self) {
        fb._trib_bolt_seen = 0;
        fb._trib_hp_frac = e.hp_frac;
        _trib_lock_self(0, e.f.bolts, "gather");
        _trib_audio_start(true, 0, e.f.bolts, e.hp_frac);
    } else if (_tribs.size() == 1) {
        _trib_audio_start(false, 0, e.f.bolts, e.hp_frac);
    }
}

void QuilTribulation::_strike(const Event& e) {
    QuilFeedback& fb = _main.feedback;
    // Bolt 5 of 10 gives 0.56 + 0.14 * 0.5 = 0.63; the last bolt reaches 0.7.
    fb._trib_dark_target = DARK_STRIKE_FIRST + (DARK_STRIKE_LAST - DARK_STRIKE_FIRST) * share(e.f.bolt, e.f.bolts);
    QuilFxPort& fx = _main.world->fx();
    fx.tribulation_strike(e.f.id, e.point, e.f.blocked, e.f.bolt, e.f.bolts, e.f.phu);
    const bool final_bolt = e.f.bolt >= e.f.bolts;
    if (e.is_self) {
        fb._trib_flash_alpha = final_bolt ? 0.78 : 0.6;
        // Before the last bolt the shake runs from 5.5 to 8.5 with the dread, so it stays below
        // the final 10.
        fb._add_shake(final_bolt ? 10.0 : 5.5 + 3.0 * e.dread, final_bolt ? 0.46 : 0.34);
        // Taking the maximum keeps a longer stop already running from being cut short.
        fb._hitstop_t = std::max(fb._hitstop_t, final_bolt ? 0.13 : 0.045);
    } else {
        fb._trib_flash_alpha = final_bolt ? 0.5 : 0.36;
        fb._add_shake(final_bolt ? 4.5 : 3.0, final_bolt ? 0.46 : 0.34);
    }
    _main.sounds._play_thunder(e.is_self);
    if (e.actor) {
        e.actor->set_tribulation_strain(std::clamp(0.45 + e.dread * 0.55, 0.0, 1.0), QuilImpact::Yes);
        // Health is touched only when the message carries it; without a maximum the actor keeps
        // its own.
        if (e.f.hp) {
            e.actor->set_hp(*e.f.hp);
            e.actor->set_hp_max(e.f.hp_max.value_or(e.actor->hp_max()));
        }
    }
    const Vec2 above = e.point - Vec2{0.0f, NUMBER_RISE};
    if (e.f.blocked) {
        fx.spawn_number(above, "PHÙ ĐỠ LÔI!", BLOCKED_COL, 36.0f, 1.6f);
    } else {
        fx.spawn_number(above, "-" + std::to_string(e.f.dmg), DMG_COL, 40.0f, 1.6f);
    }
    fx.spawn_burst(e.point - Vec2{0.0f, 60.0f}, BOLT_BURST, true, false);
    if (e.is_self) {
        _strike_self(e, final_bolt);
    } else if (_tribs.size() == 1) {
        _trib_audio_start(false, e.f.bolt, e.f.bolts, e.hp_frac);
    }
}

void QuilTribulation::_strike_self(const Event& e, bool final_bolt) {
    QuilFeedback& fb = _main.feedback;
    fb._trib_bolt_seen = e.f.bolt;
    fb._trib_hp_frac = e.hp_frac;
    // Locking again on each bolt also holds a player whose gather message never arrived.
    _trib_lock_self(e.f.bolt, e.f.bolts, "strike");
    // The whole || expression is the condition: either the last bolt or health under 30% picks
    // 0.85.
    fb._hurt_flash = std::max(fb._hurt_flash, final_bolt || e.hp_frac < 0.3 ? 0.85 : 0.55);
    Json& state = *_main.self_state;
    // An absent field leaves the old value in the state, which is updated before the HUD receives
    // it.
    if (e.f.hp) state["hp"] = *e.f.hp;
    if (e.f.hp_max) state["hpMax"] = *e.f.hp_max;
    _main.hud->set_self(_main.self_state);
    _main.hud->set_tribulation(e.f.bolt, e.f.bolts, "strike");
    _trib_audio_start(true, e.f.bolt, e.f.bolts, e.hp_frac);
}

void QuilTribulation::_end(const Event& e) {
    // Erased before the empty test below, so the sky clears only when no other storm remains. The
    // event holds its own key and point and does not depend on the record.
    _tribs.erase(e.key);
    QuilFxPort& fx = _main.world->fx();
    fx.tribulation_end(e.f.id, e.point, e.f.success);
    QuilFeedback& fb = _main.feedback;
    if (_tribs.empty()) fb._trib_dark_target = 0.0;
    _trib_audio_end(e.f.success, e.is_self);
    if (e.actor) {
        if (e.f.success) {
            e.actor->set_tribulation_strain(0.0);
        } else {
            e.actor->set_tribulation_strain(1.0, QuilImpact::Yes, 2.8);
        }
    }
    if (e.is_self) {
        fb._trib_bolt_seen = 0;
        _trib_unlock_self();
        if (e.f.hp) {
            (*_main.self_state)["hp"] = *e.f.hp;
            _main.hud->set_self(_main.self_state);
        }
    }
    if (e.f.success) {
        fb._trib_dawn_alpha = 1.0;
        // The maximum lets a brighter flash left by the last bolt fade on instead of dropping to
        // 0.3.
        fb._trib_flash_alpha = std::max(fb._trib_flash_alpha, 0.3);
        fx.spawn_strip(e.point, "levelup", 1, 1.1f);
        fx.spawn_burst(e.point - Vec2{0.0f, 80.0f}, DAWN_BURST, true, false);
    } else {
        fb._trib_dawn_alpha = 0.0;
        fx.spawn_burst(e.point - Vec2{0.0f, 60.0f}, FAIL_BURST, true, false);
    }
    if (e.is_self) _end_self(e);
}

void QuilTribulation::_end_self(const Event& e) {
    if (e.f.success) {
        _main.hud->toast("Đột phá thành công — " + e.f.realm);
        return;
    }
    QuilFeedback& fb = _main.feedback;
    fb._trib_somber_t = 2.6;
    fb._hurt_flash = std::max(fb._hurt_flash, 0.65);
    // Insurance is tested first, so an insured failure shows no loss even if the message carries
    // one.
    if (e.f.insured) {
        _main.hud->toast("Độ kiếp thất bại — Hộ Kiếp Đan giữ nguyên tu vi");
    } else if (e.f.tuvi_loss > 0) {
        _main.hud->toast("Độ kiếp thất bại — mất " + std::to_string(e.f.tuvi_loss) + " tu vi");
    } else {
        _main.hud->toast("Độ kiếp thất bại");
    }
}

// ---- the own lock and the records -----------------------------------------------------------

bool QuilTribulation::_trib_is_self(const Json& id) const { return !id.is_null() && eng::id_text(id) == _own_key(); }

std::string QuilTribulation::_own_key() const {
    const Json& own = eng::read_any(_main._state(), "id");
    return own.is_null() ? std::string(NO_OWN_ID) : eng::id_text(own);
}

// Stops every source of movement held here: auto-hunt, the path, both targets and the dodge and
// dash velocities. Repeated calls are expected, one per own bolt, and only the HUD's values change
// between them. The flag also makes _show_trib_confirm refuse a new offer.
void QuilTribulation::_trib_lock_self(int bolt, int bolts, std::string_view phase) {
    _main._self_tribulating = true;
    _main.world->set_zoom_target(QuilWorldPort::TRIB_ZOOM);
    _main.autohunt._set_auto_silent(false);
    _main.route._path_cancel();
    QuilMotion& motion = _main.motion;
    motion._approach_target = false;
    motion._has_move_target = false;
    motion._dodge_v = {};
    motion._dash_v = {};
    if (_main._trib_confirm) _main._trib_confirm->hide();
    _main.hud->set_tribulation(bolt, bolts, phase);
}

// Restores the zoom and the HUD only; the auto-hunt, path and targets cancelled by the lock do not
// come back.
void QuilTribulation::_trib_unlock_self() {
    _main._self_tribulating = false;
    _main.world->set_zoom_target(QuilWorldPort::BASE_ZOOM);
    _main.hud->hide_tribulation();
}

void QuilTribulation::_trib_sync_self() {
    const Json& rec = eng::read_obj(_main._state(), "tribulation");
    if (rec.empty()) {
        // Records still held by _tribs keep the lock in place even though the state names no
        // tribulation.
        if (_main._self_tribulating && _tribs.empty()) _trib_unlock_self();
        return;
    }
    const int bolt = eng::read_int(rec, "bolt", 0);
    const int bolts = std::max(1, eng::read_int(rec, "bolts", 10));
    _trib_lock_self(bolt, bolts, eng::read_str(rec, "phase", "gather"));
    QuilFeedback& fb = _main.feedback;
    fb._trib_bolt_seen = bolt;
    fb._trib_hp_frac = _main._hp_frac();
    // Bolt 4 of 10 gives 0.54 + 0.12 * 0.4 = 0.588.
    fb._trib_dark_target = DARK_GATHER + (DARK_RESUMED_LAST - DARK_GATHER) * share(bolt, bolts);
    _trib_audio_start(true, bolt, bolts, fb._trib_hp_frac);
    // Starts at 0.38, the strain that gather sets, and adds 0.055 a bolt: bolt 4 gives 0.60.
    _set_self_strain(std::clamp(0.38 + bolt * 0.055, 0.0, 1.0));
    const std::string key = _own_key();
    // Everything above may be repeated on each sync, but the gathering effect starts only when no
    // record exists, and an existing record keeps its point.
    if (_tribs.contains(key)) return;
    Json& record = _tribs[key] = rec;
    record["x"] = _main.self_pos.x;
    record["y"] = _main.self_pos.y;
    _main.world->fx().tribulation_gather(eng::read_any(_main._state(), "id"), _main.self_pos, false);
}

void QuilTribulation::_trib_forget(const Json& id) {
    _tribs.erase(eng::id_text(id));
    _main.world->fx().tribulation_remove(id);
    if (!_tribs.empty()) return;
    _main.feedback._trib_dark_target = 0.0;
    _trib_audio_stop();
}

void QuilTribulation::_trib_drop_self() {
    // The id goes in as text and passes through id_text again, which must leave a string unchanged
    // for the erase to find the record.
    _trib_forget(Json(_own_key()));
    // _trib_forget keeps the heartbeat going while other records remain, so it is stopped here
    // regardless.
    _trib_audio_stop();
    _set_self_strain(0.0);
}

void QuilTribulation::_trib_clear_all() {
    _tribs.clear();
    QuilFeedback& fb = _main.feedback;
    // Clearing the current alpha with the target removes the darkness at once; the other paths
    // lower only the target.
    fb._trib_dark_target = fb._trib_dark_alpha = 0.0;
    fb._trib_flash_alpha = fb._trib_dawn_alpha = fb._trib_somber_t = 0.0;
    fb._trib_bolt_seen = 0;
    _trib_audio_stop();
    _set_self_strain(0.0);
    _main.world->fx().tribulation_clear();
    _trib_unlock_self();
}

void QuilTribulation::_set_self_strain(double level) {
    if (QuilActorPort* me = _main.world->self_actor()) me->set_tribulation_strain(level);
}
