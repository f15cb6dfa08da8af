// A player's cast, by the caster's weapon type and skill index: the element effects of a plain
// cast, the signature effects (at most one live per kind, whoever casts), the cast sound, the
// basic attack's projectile and the weapon effects; and the critical burst of a player's skill.
#include <algorithm>
#include <cstdio>

#include "game/core/quil_combat_view.h"
#include "game/core/quil_main.h"

using eng::Color;
using eng::Json;
using eng::Vec2;
using namespace quil_combat;

namespace {

/** a moved the share t of the way to b, its alpha kept. */
Color blend(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

constexpr Color SWORD_CLONE{0.16f, 0.98f, 0.78f};
const std::vector<Vec2> NO_POINTS;
constexpr float ELEMENT_BLEND = 0.35f;  /**< how far the formation's colour leans to the element */

}  // namespace

int QuilCombatView::_weapon_type(int sect, int branch) const {
    return sect >= 1 ? eng::read_int(_main.defs().branch_def(sect, branch), "weaponType", 0) : 0;
}

void QuilCombatView::_read_targets(const Json& list) {
    _targets.clear();
    for (const Json& p : list) {
        if (_targets.size() == MAX_FX_TARGETS) break;
        _targets.push_back(QuilServerMsgs::fx_point(p));
    }
}

void QuilCombatView::_player_cast(const Combat& ev, const Scene& s) {
    const int wt = _weapon_type(ev.sect, ev.branch);
    const Row* sig = signature_of(wt, ev.skill);
    if (sig) _read_targets(ev.fx_targets);
    // In order: the element effects or the signature, the cast sound, the basic attack's
    // projectile, the weapon effects (with which the sword's first three signatures come).
    if (!sig) _element_effects(ev, s, wt);
    else if (!sig->weapon_step) _signature(*sig, s, wt);
    if (!sig) _cast_sound(ev, s, wt);
    if (ev.skill == 0) _basic_projectile(s, wt);
    if (sig && sig->weapon_step) _signature(*sig, s, wt);
    else if (!sig && ev.skill >= 1 && ev.skill <= 7) _weapon_effects(ev, s, wt);
}

void QuilCombatView::_element_effects(const Combat& ev, const Scene& s, int wt) {
    QuilFxPort& fx = _fx();
    const std::string_view prefix = element_prefix(ev.element);
    char name[24];
    if (ev.skill >= 3) {
        std::snprintf(name, sizeof name, "%.*s_aoe", int(prefix.size()), prefix.data());
        fx.spawn_strip(s.target_pt, name, s.dir, 0.78f);
        fx.spawn_strip(s.hit, "hit", s.dir, 1.15f);
        if (fx.has_fx_kind("phap_tran")) return;
        const Color wc = weapon_color(wt);
        const Color formation = blend(wc, _main.defs().element_color(ev.element), ELEMENT_BLEND);
        fx.spawn_glow("phap_tran", s.feet, s.dir, formation, 1.15f);
        fx.spawn_glow("thai_cuc", s.feet - Vec2{0, 86}, s.dir, wc, 1.12f);
    } else if (ev.skill >= 1) {
        std::snprintf(name, sizeof name, "%.*s_basic", int(prefix.size()), prefix.data());
        const std::string_view strip = prefix == "kim" ? std::string_view("kim_basic_slash") : std::string_view(name);
        // Wood and earth rise from the ground; the others strike where the target is hit.
        const bool grounded = prefix == "moc" || prefix == "tho";
        fx.spawn_strip(grounded ? s.target_pt : s.hit, strip, s.dir, 1.08f);
        fx.spawn_strip(s.hit, "hit", s.dir, 1.15f);
    } else if (ev.skill == 0 && (wt == NO_WEAPON || wt == SABER || wt == SPEAR || wt == SWORD)) {
        fx.spawn_strip(s.hit, "crescent_slash", s.dir, 0.52f);
    }
}

void QuilCombatView::_signature(const Row& row, const Scene& s, int wt) {
    QuilFxPort& fx = _fx();
    if (fx.has_fx_kind(row.kind)) return;
    const Vec2 at = row.anchor == Anchor::Feet ? s.feet : row.anchor == Anchor::Raised ? s.raised : s.target_pt;
    Color color = row.color;
    if (row.tint == Tint::Weapon) color = weapon_color(wt);
    if (row.tint == Tint::Clone) color = wt == SWORD ? SWORD_CLONE : weapon_color(wt);
    const Vec2 to = row.strikes == Strikes::None ? Vec2{} : s.target_pt;
    const std::vector<Vec2>* strikes = &_targets;
    if (row.strikes == Strikes::None) {
        strikes = &NO_POINTS;
    } else if (row.strikes == Strikes::OrTarget && _targets.empty()) {
        _target_only[0] = s.target_pt;
        strikes = &_target_only;
    }
    const Json clone = row.ghost && s.caster ? s.caster->body_frame() : Json::object();
    const int weapon = row.weapon == CASTER_WEAPON ? wt : row.weapon;
    fx.spawn_glow(row.kind, at, s.dir, color, row.scale, to, *strikes, clone, weapon);
    _main.sounds._play_signature(row.sound.empty() ? beast_sound(wt) : row.sound, s.own_sound, row.vol_db);
    if (row.shake_mag > 0) _main.feedback._add_shake(row.shake_mag, row.shake_s);
    _main.feedback._hitstop_t = std::max(_main.feedback._hitstop_t, row.hitstop);
}

void QuilCombatView::_cast_sound(const Combat& ev, const Scene& s, int wt) {
    const std::string_view kind = cast_sound(wt);
    if (!kind.empty()) _main.sounds._play_signature(kind, s.own_sound, ev.skill == 0 ? CAST_DB_BASIC : CAST_DB_SKILL);
}

void QuilCombatView::_basic_projectile(const Scene& s, int wt) {
    if (wt == BOW) _fx().spawn_projectile_strip(s.raised, s.hit, "golden_arrow", 0.72f);
    else if (wt == KNIVES) _fx().spawn_projectile_strip(s.raised, s.hit, "kim_projectile", 0.62f);
    else if (wt == FAN) _fx().spawn_projectile_strip(s.raised, s.hit, "kim_projectile", 0.55f);
}

void QuilCombatView::_weapon_effects(const Combat& ev, const Scene& s, int wt) {
    QuilFxPort& fx = _fx();
    const bool big = ev.skill >= 3;
    const float glow = big ? 1.18f : 0.78f;
    const float strip = big ? 1.32f : 1.02f;
    const Color wc = weapon_color(wt);
    switch (wt) {
        case SABER:
            fx.spawn_glow("dao_slam", s.target_pt, s.dir, wc, glow);
            fx.spawn_strip(s.hit, "crescent_slash", s.dir, 1.02f * strip);
            break;
        case SPEAR:
            fx.spawn_glow("dragon", s.raised, s.dir, wc, glow, s.hit);
            fx.spawn_projectile_strip(s.raised, s.hit, "kim_projectile", 0.9f * strip);
            if (big) fx.spawn_strip(s.target_pt, "meteor", s.dir, 0.62f * strip);
            break;
        case KNIVES:
            fx.spawn_glow("afterimage", s.raised, s.dir, wc, glow, s.hit);
            fx.spawn_strip(s.target_pt, "golden_discs", s.dir, 0.95f * strip);
            break;
        case FAN:
            fx.spawn_glow("petal_wind", s.hit, s.dir, wc, glow);
            fx.spawn_strip(s.target_pt, "vortex", s.dir, 0.85f * strip);
            break;
        default: break;  // the bow and the sword cast signatures; no weapon, nothing
    }
}

void QuilCombatView::_crit_burst(const Json& msg, const Combat& ev, const Scene& s) {
    if (!ev.crit || !ev.src_is_player || ev.skill <= 0) return;
    // The message's own sect and branch here, never the own state's.
    const int wt = _weapon_type(eng::read_int(msg, "sect", 0), eng::read_int(msg, "branch", 1));
    const Row* sig = signature_of(wt, ev.skill);
    const bool exempt = (wt == BOW && ev.skill <= 2) || (wt == SWORD && ev.skill <= 7) ||
                        (sig && sig->kind == "nguyen_anh");
    if (!exempt) _fx().spawn_strip(s.hit, "crit_burst", s.dir, 1.2f);
}
