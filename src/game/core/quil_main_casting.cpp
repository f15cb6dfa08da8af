// The server's answers to casts, the one-press buffer, potions counted for the HUD and the own
// level-up effect.
#include "game/core/quil_main.h"

#include "game/net/quil_server_msgs.h"

using eng::Json;
using Msgs = QuilServerMsgs;

namespace {

constexpr int64_t BUFFER_MSEC = 900;  /**< a buffered press is dropped after this */

// Accepts the kind first with any suffix, or the kind last with none: for "hp", both "hp_potion_2"
// and "potion_hp" count, but "potion_hp_2" does not.
bool is_potion_of(const Json& item, std::string_view kind) {
    std::string def = eng::read_str(item, "def");
    std::string prefix = std::string(kind) + "_potion";
    return def.starts_with(prefix) || def == "potion_" + std::string(kind);
}

}  // namespace

void QuilMain::_on_cast_ok(const Json& msg) {
    auto ok = Msgs::cast_ok(msg);
    hud->start_cooldown(ok.skill, ok.cd_s);
    // Cleared before the flush, which does nothing while a cast is pending.
    if (ok.skill == _pending_cast_skill) _pending_cast_skill = -1;
    _flush_buffered_skill();
}

void QuilMain::_on_cast_error(const Json& msg) {
    auto err = Msgs::error(msg);
    if (!err.cast_rejected) return;
    // The index test matters because -1 stands for no pending cast, and an error without a valid
    // skill must not match it.
    bool was_pending = err.skill == _pending_cast_skill && err.skill >= 0;
    // Read before the retry starts, so a cast that was itself a retry is not tried a third time.
    bool may_retry = was_pending && !_pending_cast_retry;
    if (was_pending) _pending_cast_skill = -1;
    if (err.code == "cooldown") {
        if (err.cd_remain_s > 0.0) {
            hud->start_cooldown(err.skill, err.cd_remain_s);
            _buffer_skill(err.skill);
        }
    } else if ((err.code == "bad_target" || err.code == "out_of_range") && may_retry) {
        _clear_target();
        _try_attack(err.skill, true);
        // Skips the flush, leaving a buffered press to wait for the retry's own answer.
        return;
    }
    _flush_buffered_skill();
}

void QuilMain::_buffer_skill(int idx) {
    // There is one slot: a later press replaces the earlier one and restarts its time.
    _buffered_skill = idx;
    _buffered_until = _now() + BUFFER_MSEC;
}

void QuilMain::_flush_buffered_skill() {
    if (_buffered_skill < 0 || _pending_cast_skill >= 0) return;
    if (_now() > _buffered_until) {
        _buffered_skill = -1;
        return;
    }
    // A press whose skill is still cooling stays buffered for a later call, until it expires.
    if (!hud->cooldown_ready(_buffered_skill)) return;
    int idx = _buffered_skill;
    // Emptied before the attempt, so a press buffered during it is not wiped afterwards.
    _buffered_skill = -1;
    _try_attack(idx);
}

int QuilMain::_potion_count(std::string_view kind) const {
    int total = 0;
    for (const eng::JsonRef& item : inventory) {
        // Adding in double and saturating at each stack keeps huge counts from overflowing int.
        if (is_potion_of(*item, kind)) total = eng::saturate_int(double(total) + Msgs::item_count(*item));
    }
    return total;
}

void QuilMain::_update_potion_counts() { hud->set_potions(_potion_count("hp"), _potion_count("mp")); }

void QuilMain::_spawn_self_fx(std::string_view kind) {
    if (kind != "levelup") return;
    QuilFxPort& fx = world->fx();
    fx.spawn_strip(self_pos, "levelup", self_dir, 1.0f);
    fx.spawn_strip(self_pos, "ceremony_pillar", self_dir, 0.9f);
}
