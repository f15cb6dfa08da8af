// The steps every "combat" message takes, in order: own involvement, the cast's pose and cry,
// the hit on the target, hit-stop and shake for the own blows and wounds, a player's cast
// (quil_combat_casts.cpp), the monster's hit flash, the stun, the critical burst, and the miss
// or the damage number.
#include "game/core/quil_combat_view.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "engine/core/utf8_text.h"
#include "game/core/quil_main.h"

using eng::Color;
using eng::Json;
using eng::Vec2;
using Msgs = QuilServerMsgs;

namespace {

constexpr Color CRY_GOLD{1.0f, 0.84f, 0.32f};
constexpr Color MONSTER_HIT{1.0f, 0.75f, 0.45f};
constexpr Color STUN_GOLD{1.0f, 0.82f, 0.3f};
constexpr Color MISS_BLUE{0.75f, 0.95f, 1.0f};
constexpr std::string_view HIT_PICTURE = "assets/fx/hit.png";
constexpr double LOW_HP = 0.2;  /**< below this share a monster's blow flashes the screen */

/** A cry's size by its length in code points. */
float cry_size(std::string_view cry) {
    // Counted in code points, since accented letters take several bytes in UTF-8: 18 gives size
    // 39, 19 to 27 give 30, and 28 or more give 25.
    const size_t n = eng::utf8::length(cry);
    return n <= 18 ? 39.0f : n <= 27 ? 30.0f : 25.0f;
}

}  // namespace

// The reserve matches the cap in _read_targets, so filling the list never reallocates.
// _target_only gets its one element here because _signature writes index 0 without checking.
QuilCombatView::QuilCombatView(QuilMain& main) : _main(main) {
    _targets.reserve(MAX_FX_TARGETS);
    _target_only.resize(1);
}

QuilFxPort& QuilCombatView::_fx() const { return _main.world->fx(); }

void QuilCombatView::_on_combat(const Json& msg) {
    // The message is parsed once and the scene is a snapshot: s.dir is read before _cast_pose
    // turns the caster, so every effect below uses the facing from before that turn.
    const Combat ev = Msgs::combat(msg, _main._state());
    const Scene s = _scene(ev);
    _note_own_involvement(ev, s);
    if (s.caster && !ev.hit_only) _cast_pose(ev, s);
    if (s.target && !ev.cast_only) _hit_target(ev, s);
    _own_blows(ev);
    _own_wounds(msg, ev, s);
    if (ev.src_is_player && !ev.hit_only) _player_cast(ev, s);
    if (!ev.src_is_player) _fx().spawn_fx(s.hit + Vec2{0, 20}, "hit", s.dir, HIT_PICTURE, MONSTER_HIT);
    // A cast without its hit ends here; stun, critical burst and number belong to the hit.
    if (ev.cast_only) return;
    if (ev.stun_ms > 0) _stun(s);
    _crit_burst(msg, ev, s);
    // A hit that deals nothing reads as a dodge, even without the miss flag. The stun above does
    // not depend on this test.
    if (ev.miss || ev.dmg <= 0) {
        _fx().spawn_number(s.hit, "Né!", MISS_BLUE, 22.0f, 1.2f);
        return;
    }
    _damage_text(ev, s);
}

QuilCombatView::Scene QuilCombatView::_scene(const Combat& ev) const {
    QuilWorldPort& world = *_main.world;
    Scene s;
    // Players and monsters are looked up separately, since the same id may occur in both.
    s.caster = ev.src_is_player ? world.player_actor(ev.src) : world.monster_actor(ev.src);
    if (ev.target_is_monster) {
        s.target = world.monster_actor(ev.target);
        s.target_pt = world.monster_world_pos(ev.target);
    } else {
        s.target = world.player_actor(ev.target);
        // A player who is not in view has no known position here, so the own position stands in.
        s.target_pt = s.target ? s.target->position() : _main.self_pos;
        s.own_target = Msgs::is_own_id(ev.target, _main._state());
    }
    s.hit = QuilMain::_actor_world_pos(s.target, s.target_pt);
    s.dir = s.caster ? s.caster->facing_dir() : _main.self_dir;
    // With no caster in view, the hands fall back to the hit point and the feet to the target's,
    // so effects still have a place near the target.
    s.raised = s.caster ? s.caster->position() - Vec2{0, CAST_RAISE} : s.hit;
    s.feet = s.caster ? s.caster->position() : s.target_pt;
    s.own_sound = ev.src_is_self && s.caster;
    return s;
}

void QuilCombatView::_note_own_involvement(const Combat& ev, const Scene& s) {
    // A monster's id may equal the own id: only a player caster or a player target counts.
    if (ev.src_is_self || s.own_target) _main.actions._last_combat_msec = _main._now();
}

void QuilCombatView::_cast_pose(const Combat& ev, const Scene& s) {
    s.caster->play_attack();
    // Needs the target's actor: without it target_pt may be the own position, and the caster would
    // turn the wrong way.
    if (s.target) s.caster->face_toward(s.target_pt);
    if (!ev.shout.empty()) _float_cry(ev, s);
}

void QuilCombatView::_float_cry(const Combat& ev, const Scene& s) {
    std::string key = eng::id_text(ev.src);
    key += '|';
    key += ev.shout;
    const int64_t now = _main._now();
    // A dropped repeat does not renew the time: after a cry at 1000 ms, one at 1900 is dropped and
    // one at 1901 floats. Just the last key is kept, so another caster's cry in between lets the
    // first float again sooner.
    if (key == _last_shout_key && now - _last_shout_msec <= SHOUT_REPEAT_MSEC) return;
    _last_shout_key = std::move(key);
    _last_shout_msec = now;
    _fx().spawn_number(s.caster->position() - Vec2{0, 172}, "“" + ev.shout + "”", CRY_GOLD, cry_size(ev.shout),
                       1.45f);
}

void QuilCombatView::_hit_target(const Combat& ev, const Scene& s) {
    QuilActorPort& t = *s.target;
    // Values the message leaves out keep what the actor has. This runs before the damage test, so
    // hit points are mirrored on a miss too.
    t.set_hp(ev.target_hp.value_or(t.hp()));
    t.set_hp_max(ev.target_hp_max.value_or(t.hp_max()));
    if (ev.dmg <= 0) return;
    const double strength = ev.crit ? 1.9 : ev.skill >= 3 ? 1.5 : 1.0;
    // Without a caster in view the blow comes from the target itself: a knock against its facing.
    t.play_hurt(s.caster ? s.caster->position() : t.position(), strength);
}

void QuilCombatView::_own_blows(const Combat& ev) {
    if (ev.dmg <= 0 || !ev.src_is_self || !ev.target_is_monster) return;
    QuilFeedback& fb = _main.feedback;
    // The longer stop wins, so a plain blow cannot cut short a critical one's 0.075 s.
    fb._hitstop_t = std::max(fb._hitstop_t, ev.crit ? 0.075 : 0.032);
    if (ev.crit) fb._add_shake(3.5, 0.18);
}

void QuilCombatView::_own_wounds(const Json& msg, const Combat& ev, const Scene& s) {
    Json& state = *_main.self_state;
    if (ev.dmg <= 0 || !s.own_target || !state.is_object()) return;
    // Written before the low-health test below, so the new value is in the state by then. Without
    // a target_hp the old value is written back, or 0 if there was none.
    state["hp"] = ev.target_hp.value_or(eng::read_num(state, "hp", 0.0));
    if (ev.target_hp_max) state["hpMax"] = *ev.target_hp_max;
    // A message without srcKind counts as a player's blow and gives no flash.
    if (eng::read_str(msg, "srcKind", "player") != "monster" || _main._hp_frac() >= LOW_HP) return;
    QuilFeedback& fb = _main.feedback;
    fb._hurt_flash = std::max(fb._hurt_flash, 1.0);
    fb._add_shake(ev.crit ? 8.0 : 6.5, 0.38);
}

void QuilCombatView::_stun(const Scene& s) {
    _fx().spawn_glow("stun_stars", s.hit - Vec2{0, 58}, s.dir, STUN_GOLD, 1.0f);
    _fx().spawn_number(s.hit - Vec2{0, 96}, "Choáng!", STUN_GOLD, 26.0f, 1.4f);
}

// Later steps override earlier ones. For colour the order is own target, relation, critical,
// exploding mark, so the mark wins. Size builds up instead: "khac" with a critical gives 32 + 8 =
// 40, and a mark merely lifts smaller sizes to 34.
void QuilCombatView::_damage_text(const Combat& ev, const Scene& s) {
    Color color{1.0f, 1.0f, 1.0f};
    float size = 26.0f;
    float pop = 1.0f;
    if (s.own_target) color = {1.0f, 0.45f, 0.4f};
    const bool khac = ev.relation == "khac";
    if (khac) {
        color = {1.0f, 0.55f, 0.15f};
        size = 32.0f;
        _fx().spawn_number(s.hit - Vec2{0, 44}, "Khắc!", {1.0f, 0.45f, 0.1f}, 30.0f, 1.5f);
    } else if (ev.relation == "bi_khac") {
        color = {0.62f, 0.62f, 0.68f};
        size = 21.0f;
    } else if (ev.relation == "duoc_sinh") {
        color = {0.55f, 1.0f, 0.6f};
    } else if (ev.relation == "sinh_doi_thu") {
        color = {0.78f, 0.85f, 0.7f};
        size = 23.0f;
    }
    if (ev.crit) {
        color = {1.0f, 0.35f, 0.12f};
        size += 8.0f;
        _fx().spawn_number(s.hit - Vec2{0, 82}, "Bạo kích!", {1.0f, 0.35f, 0.12f}, 24.0f, 1.6f);
    }
    if (ev.mark_explode) {
        color = {1.0f, 0.62f, 0.12f};
        size = std::max(size, 34.0f);
        pop = 1.55f;
    }
    // Decided last, so it replaces the mark's 1.55 with 1.7 for a critical, 1.4 for "khac" or 1.3
    // for the own player; the mark's value stays for the rest.
    if (ev.crit) pop = 1.7f;
    else if (khac) pop = 1.4f;
    else if (s.own_target) pop = 1.3f;
    char text[32];
    // Rounded to the nearest whole, halves upward: 12.5 shows -13. Sign, at most 19 digits and the
    // terminator fit in the 32 bytes.
    std::snprintf(text, sizeof text, "-%" PRId64, eng::saturate_int64(std::round(ev.dmg)));
    _fx().spawn_number(s.hit, text, color, size, pop);
}
