/*
 * Runs the automatic fight in small steps of game time: a step checks potions, then picks a
 * target, tries at most one cast, may remount and returns a walking vector, which is zero to stand
 * still. The target is kept in the casting object's _target_id, so AUTO and manual play share it,
 * and the casting code applies its own checks on top of those made here. The step does not read
 * auto_on itself, so the caller decides when it runs.
 */
#include "game/core/quil_auto.h"

#include <algorithm>

#include "game/core/quil_main.h"
#include "game/core/quil_state_view.h"

using eng::Json;
using eng::Vec2;

namespace {

/** 100 x key / max(max_key, 1), every key defaulting to 1. */
double percent_of(const Json& state, std::string_view key, std::string_view max_key) {
    // Missing values give 100 x 1 / 1 = 100, so a state not filled yet asks for no potion at the
    // default thresholds; hp 30 of 120 gives 25.
    return 100.0 * eng::read_num(state, key, 1.0) / std::max(eng::read_num(state, max_key, 1.0), 1.0);
}

}  // namespace

void QuilAuto::_set_auto(bool on) {
    if (on && _main._self_tribulating) {
        _main.hud->toast("Đang độ kiếp — không thể bật AUTO!");
        return;
    }
    _set_auto_silent(on);
    _main.hud->toast(on ? "AUTO đã bật — tự săn yêu thú." : "AUTO đã tắt.");
    _main._sync_panels();
}

void QuilAuto::_set_auto_silent(bool on) {
    auto_on = on;
    _main.hud->set_auto(on);
}

Vec2 QuilAuto::_auto_tick(double dt) {
    const Json& state = _main._state();
    const double hp_pct = percent_of(state, "hp", "hpMax");
    _step_potions(dt, hp_pct, percent_of(state, "mp", "mpMax"));
    // Potions are handled before this pause, so they are still drunk between targets. The cast
    // countdown stands still meanwhile, because _step_casting is not reached.
    if (_auto_retarget_t > 0.0) {
        _auto_retarget_t = std::max(0.0, _auto_retarget_t - dt);
        return {};
    }
    Vec2 pos;
    if (!_choose(pos)) return {};
    const double dist = _main.self_pos.distance_to(pos);
    const double r0 = _main.motion._basic_range();
    _step_casting(dt, dist, hp_pct);
    _step_remount(dist, r0);
    // Stops short of the full reach: with a basic range of 100 it walks only while the target is
    // beyond 85 px.
    return dist > WALK_BEYOND * r0 ? _main.motion._nav_toward(pos) : Vec2{};
}

void QuilAuto::_step_potions(double dt, double hp_pct, double mp_pct) {
    _auto_pot_t -= dt;
    if (_auto_pot_t > 0.0) return;
    // Restarts whether or not anything is drunk. Health goes first: when both are low, mana waits
    // for a check that finds health at its threshold or above.
    _auto_pot_t = POTION_EVERY;
    if (hp_pct < auto_hp_pct) {
        _main.casting._use_potion("hp", true);
    } else if (mp_pct < auto_mp_pct) {
        _main.casting._use_potion("mp", true);
    }
}

bool QuilAuto::_choose(Vec2& pos) {
    QuilCasting& casting = _main.casting;
    const QuilMonsterSnapshot* candidate = casting._nearest_monster(100000.0);
    if (!candidate) return false;
    Json& chosen = casting._target_id;
    if (!chosen.is_null() && !quil_same_id(candidate->id, chosen)) {
        const Vec2 at = _main.world->monster_world_pos(chosen);
        const QuilActorPort* actor = _main.world->monster_actor(chosen);
        if (at.x >= -90000.0f && actor && !actor->dead() && actor->hp() > 0.0) {
            const double cur = _main.self_pos.distance_to(at);
            const double near = _main.self_pos.distance_to(candidate->pos);
            const double keep = _main.motion._basic_range() + KEEP_SLACK;
            // With a basic range of 100, a target within 190 px is kept whatever else is near. One
            // at 400 px is kept while the nearest rival is beyond 0.45 x 400 = 180 px, so two
            // monsters at similar distances do not trade places every frame.
            if (cur <= keep || near > SWITCH_SHARE * cur) {
                _main.world->set_selected_monster(chosen);
                pos = at;
                return true;
            }
        }
    }
    chosen = candidate->id;
    _main.world->set_selected_monster(chosen);
    pos = candidate->pos;
    return true;
}

void QuilAuto::_step_casting(double dt, double dist, double hp_pct) {
    _auto_atk_t -= dt;
    if (_auto_atk_t > 0.0) return;
    const Json& state = _main._state();
    const int sect = eng::read_int(state, "sect", 0), branch = eng::read_int(state, "branch", 1);
    const int level = eng::read_int(state, "level", 1);
    const double mp = eng::read_num(state, "mp", 0.0);
    for (int idx = 6; idx >= 0; --idx) {  // the strongest first; 7 is never AUTO's
        const Json& skill = _main.defs().skill(sect, idx, branch);
        if (eng::read_int(skill, "unlock", 1) > level || !_main.hud->cooldown_ready(idx)) continue;
        if (mp < eng::read_num(skill, "mp", 0.0)) continue;
        // A heal is judged by health alone, whatever the distance. Other skills must reach: one
        // without a range counts as 150 + 30 = 180 px.
        if (eng::read_truthy(skill, "heal")) {
            if (!(hp_pct <= HEAL_AT_PCT)) continue;
        } else if (!(dist <= eng::read_num(skill, "range", 150.0) + CAST_SLACK)) {
            continue;
        }
        _main.casting._try_attack(idx);
        // Restarts once a skill is tried, even if _try_attack turns it down. With nothing castable
        // it stays at or below zero, and the skills are looked through again on the next step.
        _auto_atk_t = CAST_EVERY;
        return;
    }
}

void QuilAuto::_step_remount(double dist, double basic_range) {
    QuilOwnActions& actions = _main.actions;
    if (actions._auto_remount.empty() || !actions._mount().empty()) return;
    if (!(dist > REMOUNT_BEYOND * basic_range) || _main._now() < actions._auto_remount_at) return;
    // Asked once: a refusal (the combat lock) is not tried again.
    const std::string mount = std::move(actions._auto_remount);
    // A moved-from string has no guaranteed content, so it is emptied explicitly; the empty name
    // marks the request as spent.
    actions._auto_remount.clear();
    actions._set_mount(mount);
}
