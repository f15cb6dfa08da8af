/*
 * Turns the attack countdown into a phase and tells whether a strip carries the weapon.
 */
#include "game/world/quil_actor.h"

double QuilActor::attack_phase() const {
    return _attack_t > 0 ? eng::clamp(1.0 - _attack_t / ATTACK_DUR, 0.0, 1.0) : 1.0;
}

bool QuilActor::_weapon_painted(const QuilSpriteStrip& s) const {
    return _baked_atk(s) || s.rel.ends_with("_sword.png");
}
