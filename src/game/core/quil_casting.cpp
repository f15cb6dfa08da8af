/*
 * Turns a skill press into requests to the server and follows the cast until it is answered.
 * _try_attack filters the press, finds a target and hands over to _cast, which sends the attack
 * and marks it pending. While a cast is pending, or a cooldown is nearly over, a press waits in a
 * one-place buffer where a newer press replaces it. The server's answers and the expiry check
 * release the pending mark, and the buffered press then goes back through _try_attack.
 */
#include "game/core/quil_casting.h"

#include <cstdio>

#include "game/core/quil_main.h"
#include "game/net/quil_requests.h"
#include "game/net/quil_server_msgs.h"

using eng::Json;
using eng::Vec2;
using Msgs = QuilServerMsgs;

namespace {

constexpr eng::Color DASH_TRAIL{0.7f, 0.95f, 1.0f};

// An x below -90000 stands for no known position; an x that is not a number fails the test too.
bool has_pos(Vec2 p) { return p.x >= -90000.0f; }

}  // namespace

// ---- one cast --------------------------------------------------------------------------------

void QuilCasting::_try_attack(int skill_idx, bool is_retry) {
    QuilMain& m = _main;
    if (!m._in_game || m._dead || m.hud->dialogue_open() || (m.sect_choice && m.sect_choice->shown())) return;
    if (m._self_tribulating) {
        m.hud->toast("Đang độ kiếp — chỉ có thể uống thuốc hồi máu!");
        return;
    }
    // One cast is in flight at a time. After PENDING_MSEC without an answer the mark no longer
    // holds a press back, so a lost reply cannot lock the skills.
    if (_pending_cast_skill >= 0 && m._now() - _pending_cast_at < PENDING_MSEC) {
        _buffer_skill(skill_idx);
        return;
    }
    // Comes before the dismount, cooldown and mana steps, so a press counted for the quest goes
    // through none of them.
    if (skill_idx == 0 && _count_action_press()) return;
    if (!m.actions._mount().empty()) m.actions._dismount_for_combat();
    const Json& state = m._state();
    const Json& skill = m.defs().skill(eng::read_int(state, "sect", 0), skill_idx, eng::read_int(state, "branch", 1));
    const int unlock = eng::read_int(skill, "unlock", 1);
    if (unlock > eng::read_int(state, "level", 1)) {
        char line[64];
        std::snprintf(line, sizeof line, "Chiêu này mở ở Lv%d.", unlock);
        m.hud->toast(line);
        return;
    }
    if (!m.hud->cooldown_ready(skill_idx)) {
        // A press that comes earlier than BUFFER_WITHIN before the cooldown's end is dropped
        // without a notice.
        if (m.hud->cooldown_remaining(skill_idx) <= BUFFER_WITHIN) _buffer_skill(skill_idx);
        return;
    }
    if (eng::read_num(state, "mp", 0.0) < eng::read_num(skill, "mp", 0.0)) {
        m.hud->toast("Không đủ linh lực (MP)!");
        return;
    }
    const double range = eng::read_num(skill, "range", 150.0);
    // A heal with mult 0 needs no target, while one with mult 0.5 and range 150 does. A heal that
    // gives no mult counts as 1 and needs one too.
    const bool heal_type = (eng::read_truthy(skill, "heal") && eng::read_num(skill, "mult", 1.0) <= 0.0) || range <= 0.0;
    Target target;
    bool targeted = false;
    if (!heal_type) {
        targeted = _pick_target(range, target);
        // A dash skill goes ahead without a target, but _cast then sets no dash speed and sends
        // the player's own id.
        if (!targeted && !eng::read_truthy(skill, "dash")) {
            _swing_and_approach();
            return;
        }
    }
    _cast(skill_idx, is_retry, skill, heal_type, targeted ? &target : nullptr);
}

// True means the quest has used up the press. False lets it go on as an ordinary attack, also when
// the giver has no position or stands ACTION_REACH or farther away.
bool QuilCasting::_count_action_press() {
    QuilMain& m = _main;
    const Json& quest = m._current_opening_quest();
    const Json& objective = eng::read_obj(quest, "objective");
    if (eng::read_str(objective, "type") != "action") return false;
    const int n = eng::read_int(quest, "n", 0);
    // The count belongs to one quest number: another number starts from 0, while presses for the
    // same one add up.
    if (n != _action_quest_n) {
        _action_quest_n = n;
        _action_count = 0;
    }
    const Vec2 giver = m.world->npc_pos(eng::read_str(quest, "npc"));
    if (!has_pos(giver) || !(giver.distance_to(m.self_pos) < ACTION_REACH)) return false;
    ++_action_count;
    if (QuilActorPort* me = m.world->self_actor()) me->play_attack();
    const std::string title = eng::read_str(quest, "title");
    char line[256];
    std::snprintf(line, sizeof line, "%s (%d/%d)", title.c_str(), _action_count, eng::read_int(objective, "target", 1));
    m.hud->toast(line);
    m.story._update_objective();
    return true;
}

// The chosen monster wins over a nearer one as long as it is within range plus CHOSEN_SLACK.
// Otherwise the nearest one stands in, and _target_id follows only when _cast stores it.
bool QuilCasting::_pick_target(double range, Target& out) {
    const Vec2 self = _main.self_pos;
    if (!_target_id.is_null()) {
        const Vec2 at = _main.world->monster_world_pos(_target_id);
        if (has_pos(at) && self.distance_to(at) <= range + CHOSEN_SLACK) {
            out = {_target_id, at};
            return true;
        }
    }
    if (const QuilMonsterSnapshot* near = _nearest_monster(range + NEAREST_SLACK)) {
        out = {near->id, near->pos};
        return true;
    }
    return false;
}

// The fallback when nothing is in reach: the swing is only shown and no attack is sent. The
// nearest monster within APPROACH_REACH becomes the target, and the flag leaves the walking to the
// motion code.
void QuilCasting::_swing_and_approach() {
    QuilMain& m = _main;
    if (QuilActorPort* me = m.world->self_actor()) me->play_attack();
    const QuilMonsterSnapshot* near = _nearest_monster(APPROACH_REACH);
    if (!near) {
        m.hud->toast("Không có yêu thú trong tầm đánh.");
        return;
    }
    _target_id = near->id;
    m.world->set_selected_monster(_target_id);
    m.motion._approach_target = true;
    m.hud->toast("Đang tiến đến yêu thú…");
}

void QuilCasting::_cast(int skill_idx, bool is_retry, const Json& skill, bool heal_type, const Target* target) {
    QuilMain& m = _main;
    if (target) {
        m._face_toward(target->pos);
        _target_id = target->id;
        m.world->set_selected_monster(_target_id);
    }
    if (QuilActorPort* me = m.world->self_actor()) me->play_attack();
    QuilFxPort& fx = m.world->fx();
    if (target && eng::read_truthy(skill, "dash")) {
        m.motion._dash_v = (target->pos - m.self_pos).normalized() * DASH_SPEED;
        fx.spawn_fx(m.self_pos + Vec2{0, -80}, "slash", m.self_dir, {}, DASH_TRAIL);
    }
    if (heal_type) {
        fx.spawn_strip(m.self_pos, "buff_aura", m.self_dir, 0.95f);
        fx.spawn_strip(m.self_pos, "heal", m.self_dir, 0.7f);
    }
    // Sent ahead of the attack, so the current position and facing go out before the cast that
    // relies on them.
    m.net->send(QuilRequests::move(m.self_pos.x, m.self_pos.y, m.self_facing, "atk"));
    _pending_cast_skill = skill_idx;
    _pending_cast_retry = is_retry;
    _pending_cast_at = m._now();
    const Json& own_id = eng::read_any(m._state(), "id");
    // Without a target the attack names the player, or 0 when the state holds no id.
    m.net->send(QuilRequests::attack(target ? target->id : (own_id.is_null() ? Json(0) : own_id), skill_idx));
}

const QuilMonsterSnapshot* QuilCasting::_nearest_monster(double max_dist) {
    const QuilMonsterSnapshot* best = nullptr;
    double best_d = max_dist;
    for (const QuilMonsterSnapshot& mon : _main.world->monsters_snapshot()) {
        if (mon.dead || !(mon.hp > 0.0)) continue;
        const double d = _main.self_pos.distance_to(mon.pos);
        // Strict, so a monster at exactly max_dist is not found and the first one listed wins a
        // tie.
        if (d < best_d) {
            best = &mon;
            best_d = d;
        }
    }
    if (!best) return nullptr;
    // The caller gets a pointer to this copy, not into the world's list. The next successful
    // search overwrites it, so it must not be kept across calls.
    _nearest = *best;
    return &_nearest;
}

void QuilCasting::_clear_target() {
    _target_id = nullptr;
    _main.world->set_selected_monster(nullptr);
}

// ---- the server's answers and the buffer ------------------------------------------------------

void QuilCasting::_on_cast_ok(const Json& msg) {
    const auto ok = Msgs::cast_ok(msg);
    // The cooldown starts before the flush below, so a buffered press of the same skill finds it
    // running and keeps waiting instead of firing at once.
    _main.hud->start_cooldown(ok.skill, ok.cd_s);
    if (ok.skill == _pending_cast_skill) _pending_cast_skill = -1;
    _flush_buffered_skill();
}

void QuilCasting::_on_cast_error(const Json& msg) {
    const auto err = Msgs::error(msg);
    if (!err.cast_rejected) return;
    // The index test matters because -1 also means that nothing is pending; an error without a
    // skill could otherwise match it.
    const bool was_pending = err.skill == _pending_cast_skill && err.skill >= 0;
    const bool may_retry = was_pending && !_pending_cast_retry;
    if (was_pending) _pending_cast_skill = -1;
    if (err.code == "cooldown") {
        if (err.cd_remain_s > 0.0) {
            _main.hud->start_cooldown(err.skill, err.cd_remain_s);
            // Takes the place of any buffered press. The flush below leaves it waiting while the
            // cooldown runs.
            _buffer_skill(err.skill);
        }
    } else if ((err.code == "bad_target" || err.code == "out_of_range") && may_retry) {
        // Dropping the target makes the retry pick the nearest monster. The pending mark is
        // already gone, or _try_attack would only buffer the skill, and the retry flag stops a
        // second refusal from starting another round.
        _clear_target();
        _try_attack(err.skill, true);
        return;
    }
    _flush_buffered_skill();
}

void QuilCasting::_buffer_skill(int idx) {
    _buffered_skill = idx;
    _buffered_until = _main._now() + BUFFER_MSEC;
}

void QuilCasting::_flush_buffered_skill() {
    if (_buffered_skill < 0 || _pending_cast_skill >= 0) return;
    if (_main._now() > _buffered_until) {
        _buffered_skill = -1;
        return;
    }
    if (!_main.hud->cooldown_ready(_buffered_skill)) return;
    const int idx = _buffered_skill;
    // Emptied before the call, because _try_attack may put the skill back into the buffer.
    _buffered_skill = -1;
    _try_attack(idx);
}

// Needs regular calls: besides dropping an unanswered cast, it is what sends a buffered skill once
// its cooldown has run out, when no server answer arrives to trigger the flush.
void QuilCasting::_expire_pending_cast() {
    if (_pending_cast_skill >= 0 && _main._now() - _pending_cast_at > PENDING_MSEC) _pending_cast_skill = -1;
    _flush_buffered_skill();
}

void QuilCasting::_spawn_self_fx(std::string_view kind) {
    if (kind != "levelup") return;
    QuilFxPort& fx = _main.world->fx();
    fx.spawn_strip(_main.self_pos, "levelup", _main.self_dir, 1.0f);
    fx.spawn_strip(_main.self_pos, "ceremony_pillar", _main.self_dir, 0.9f);
}
