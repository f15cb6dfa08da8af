// The actor's effects, queries and clocks, and its per-frame step.
#include <cmath>

#include "engine/core/hash.h"
#include "game/defs/quil_defs.h"
#include "game/world/quil_actor.h"

namespace {

constexpr double HURT_DUR = 0.26;          /**< s */
constexpr double SPAWN_FADE_DUR = 0.5;     /**< s */
constexpr double TARGET_PULSE_DUR = 0.45;  /**< s */
constexpr double TRIB_IMPACT_DUR = 0.55;   /**< s */
constexpr double SWORD_LIFT[5] = {30, 48, 82, 102, 124};  /**< px by the ridden sword's grade */

bool moving(std::string_view act) { return act == "walk" || act == "run" || act == "fly"; }

double count_down(double t, double dt) { return std::max(0.0, t - dt); }

}  // namespace

// ---- effects ------------------------------------------------------------------------------------

void QuilActor::play_attack() {
    _attack_t = ATTACK_DUR;
    _loop_t = -1.0;
    _idle_t = 0.0;
    act = "atk";
    queue_redraw();
}

void QuilActor::play_hurt(std::optional<eng::Vec2> from_pos, double strength) {
    _hurt_t = HURT_DUR;
    if (from_pos) {
        const eng::Vec2 away = position() - *from_pos;
        // Within 4 px of the source the direction is too unsteady to use, and at zero length there
        // is none, so the push goes opposite to dir.
        const eng::Vec2 unit = away.length() < 4.0f ? eng::Vec2{float(-dir), 0.0f} : away.normalized();
        const double s = std::isfinite(strength) ? eng::clamp(strength, 0.4, 2.2) : 1.0;
        // A boss monster at strength 1 is pushed 16 * 1 * 0.25 = 4 px; a player hit at strength 3
        // is clamped to 2.2 and pushed 22 px.
        const double dist = (kind == "monster" ? 16.0 : 10.0) * s * (is_boss ? 0.25 : 1.0);
        _kb = unit * float(dist);
    }
    queue_redraw();
}

void QuilActor::begin_spawn_fade() {
    _spawn_t = 0.0;
    queue_redraw();
}

void QuilActor::play_target_pulse() {
    _target_pulse_t = TARGET_PULSE_DUR;
    queue_redraw();
}

void QuilActor::set_tribulation_strain(double lvl, Impact impact, double hold) {
    _trib_strain_target = std::isfinite(lvl) ? eng::clamp(lvl, 0.0, 1.0) : 0.0;
    if (impact == Impact::Yes) {
        _trib_impact_t = TRIB_IMPACT_DUR;
        // An impact lifts the strain to its target at once instead of letting _step_strain climb
        // there; max keeps a weaker impact from lowering strain already shown.
        _trib_strain = std::max(_trib_strain, _trib_strain_target);
    }
    // Without a positive hold, a countdown already running goes on; if none runs, the target stays
    // until the next call.
    if (hold > 0) _trib_hold_t = hold;
    queue_redraw();
}

void QuilActor::set_dead(bool v) {
    _dead = v;
    if (v) {
        _death_t = 0.0;
        act = "death";
    }
    queue_redraw();
}

// ---- queries ------------------------------------------------------------------------------------

double QuilActor::spawn_fade_alpha() const { return eng::clamp(_spawn_t / SPAWN_FADE_DUR, 0.0, 1.0); }

double QuilActor::draw_alpha() const {
    // Starting at 1.15 keeps a dead character fully opaque for about 0.27 s; it is gone after
    // about 2.1 s.
    return _dead ? eng::clamp(1.15 - 0.55 * _death_t, 0.0, 1.0) : spawn_fade_alpha();
}

double QuilActor::mount_lift() const {
    if (mount.empty() || _dead) return 0.0;
    if (mount == "sword") {
        // The clamp keeps the index inside the five entries of SWORD_LIFT.
        const int grade = eng::clamp(QuilDefs::phi_kiem_grade(phi_kiem), 0, 4);
        return SWORD_LIFT[grade] + 4.0 * std::sin(3.2 * _t);
    }
    if (moving(act)) return 40.0 - 3.0 * std::abs(std::sin(22.5 * _t));
    return 40.0 + 1.2 * std::sin(2.3 * _t);
}

int QuilActor::enhance_aura_tier() const { return has_weapon ? QuilDefs::enhance_aura_tier(weapon_enhance) : 0; }

std::string_view QuilActor::weapon_state() const {
    if (_attack_t > 0) return "held";
    if (_loop_t >= 0) return "loop";
    return weapon_type == 4 || weapon_type == 6 ? "sheathed_hip" : "sheathed_back";
}

void QuilActor::force_idle_loop(double k) {
    if (level < IDLE_LOOP_MIN_LEVEL) {
        _loop_t = -1.0;
    } else {
        // The cap at 0.999 keeps the pose at 1.998 s at most, short of the length at which
        // _update_idle_weapon ends the loop.
        _loop_t = (std::isfinite(k) ? eng::clamp(k, 0.0, 0.999) : 0.0) * IDLE_LOOP_DUR;
    }
    queue_redraw();
}

// The order of the tests is the priority: death hides an attack, an attack hides a hurt flash, and
// all three win over riding and the requested act.
std::string_view QuilActor::_anim() const {
    if (_dead) return "death";
    if (_attack_t > 0) return "atk";
    if (_hurt_t > 0) return "hurt";
    if (mount == "beast_ho" || mount == "beast_lang") return "ride";
    if (!mount.empty() && moving(act)) return "idle";  // a rider stands still on the flying sword
    for (std::string_view a : {"walk", "run", "atk", "hurt", "death"}) {
        if (act == a) return a;
    }
    if (act == "fly" || act == "dodge") return "run";
    return "idle";
}

QuilActor::Breath QuilActor::_breath() const {
    if (_phase < 0) {
        const std::string key = eng::id_text(entity_id) + npc_id + _display_name;
        // The hash gives 0 to 6.27, about one sine period, so characters don't breathe in step. It
        // is stored once, so a later change of name causes no jump.
        _phase = double(eng::string_hash(key) % 628) / 100.0;
    }
    const double s = std::sin((_t + _phase) * 2.3);
    return {1.6 * s, 1.0 - 0.006 * s, 1.0 + 0.014 * s};
}

// ---- idle weapon clock --------------------------------------------------------------------------

void QuilActor::_update_idle_weapon(double dt) {
    const eng::Vec2 pos = position();
    // The first step has no earlier position or facing to compare with, so it counts as neither
    // moved nor turned.
    const bool moved = _last_pos && _last_pos->distance_to(pos) > 1.0f;
    const bool turned = !_last_facing.empty() && facing != _last_facing;
    _last_pos = pos;
    _last_facing = facing;
    const bool still = kind == "player" && has_weapon && weapon_type >= 1 && !_dead && mount.empty() &&
                       _attack_t <= 0 && _hurt_t <= 0 && (act == "idle" || act.empty()) && _trib_strain < 0.05 &&
                       !moved && !turned;
    const bool can_loop = still && level >= IDLE_LOOP_MIN_LEVEL;
    if (_loop_t >= 0) {
        if (!can_loop) {
            _loop_t = -1.0;
            _idle_t = 0.0;
            return;
        }
        _loop_t += dt;
        if (_loop_t >= IDLE_LOOP_DUR) {
            _loop_t = -1.0;
            // Starting at 4 - 7 = -3 makes the next flourish wait 7 s, while the start test can
            // stay at IDLE_LOOP_DELAY.
            _idle_t = IDLE_LOOP_DELAY - IDLE_LOOP_REPEAT;
        }
    } else if (can_loop) {
        _idle_t += dt;
        if (_idle_t >= IDLE_LOOP_DELAY) _loop_t = 0.0;
    } else {
        _idle_t = 0.0;
    }
}

// ---- frame step ---------------------------------------------------------------------------------

void QuilActor::_update_draw_layer() {
    const bool high = mount == "sword" && !_dead && QuilDefs::phi_kiem_grade(phi_kiem) >= 2;
    set_z_index(high ? 5 : 0);
}

void QuilActor::_step_strain(double dt) {
    if (_trib_hold_t > 0) {
        _trib_hold_t -= dt;
        if (_trib_hold_t <= 0) _trib_strain_target = 0.0;
    }
    // The strain rises fast and fades slowly: 0 to 1 takes about 0.4 s, the way back about 1.8 s.
    // The min and max stop it exactly on the target.
    if (_trib_strain < _trib_strain_target) {
        _trib_strain = std::min(_trib_strain_target, _trib_strain + 2.6 * dt);
    } else {
        _trib_strain = std::max(_trib_strain_target, _trib_strain - 0.55 * dt);
    }
}

void QuilActor::process(double dt) {
    _t += dt;
    _update_draw_layer();
    _update_trail(dt);
    _attack_t = count_down(_attack_t, dt);
    _hurt_t = count_down(_hurt_t, dt);
    _target_pulse_t = count_down(_target_pulse_t, dt);
    _trib_impact_t = count_down(_trib_impact_t, dt);
    _spawn_t = std::min(1.0, _spawn_t + dt);
    _step_strain(dt);
    // The inner min stops a frame longer than about 0.09 s from turning the offset round; it drops
    // to zero instead. At 0.016 s about 82% remains.
    _kb *= float(1.0 - std::min(1.0, 11.0 * dt));
    if (_kb.length() < 0.4f) _kb = {};
    if (_dead) _death_t += dt;
    // Runs after the countdowns and the strain step, so stillness is judged by this frame's
    // values: the frame that ends an attack can already count.
    _update_idle_weapon(dt);
    queue_redraw();
}
