#pragma once
// "nguyen_anh", the spirit clone (3.85 s, main pass only): a glowing copy of the caster rises out
// of the chest holding the caster's weapon; copies stand beside up to eight targets in turn and
// strike each with the weapon type's blow, leaving a pulsing gold mark; one copy flies back into
// the chest, and after a short charge every mark bursts with the weapon type's explosion.
// Everything is a function of the record and its age; the only pictures are the caster's body
// (the record's clone_tex) and the sword picture, batched with the shapes.
//
// Notation: s is the record's scale; M is a target's body centre, 62·s above its feet T; side is
// +1 for a copy standing to the target's right, −1 to its left. Weapon types: 1 saber, 2 spear,
// 3 bow, 4 throwing knives, 5 sword, 6 fan; any other value holds the sword picture, strikes with
// the white flash alone and bursts with the gold ground ring alone.
#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

/** The whole effect at progress k. */
void _fx_nguyen_anh(eng::Canvas& c, const fx_record& e, double k);

/** One copy of the caster from the record's body picture, feet at centre, height px tall;
 *  without a picture a glowing orb. Mirrored left to right when flip is set; nothing at
 *  alpha ≤ 0.01. */
void _draw_clone(eng::Canvas& c, const fx_record& e, eng::Vec2 centre, float height, double alpha,
                 eng::Color tint, bool flip);

/** The sword's blow (wt 5) on target i at strike progress u from the copy at cpos. */
void _na_sword_strike(eng::Canvas& c, eng::Vec2 centre, eng::Vec2 tgt, eng::Vec2 cpos, double side, double u,
                      eng::Color col, eng::Color gold, float s, double seed, int i);
/** The sword's burst (wt 5) on target i, bd s into it, with growth bk and alpha ba. */
void _na_sword_burst(eng::Canvas& c, eng::Vec2 centre, eng::Vec2 tgt, double bd, double bk, double ba,
                     eng::Color col, eng::Color gold, float s, double seed, int i);

// ---- the other weapon types (quil_fx_spirit_weapons.cpp) ------------------------------------

/** The weapon held by the rising copy standing at cpos, at alpha. */
void _na_weapon(eng::Canvas& c, int wt, eng::Vec2 cpos, float s, double alpha, eng::Color col);
/** The blow of weapon type wt (not the sword), then the white flash every type ends with. */
void _na_attack(eng::Canvas& c, int wt, eng::Vec2 centre, eng::Vec2 tgt, eng::Vec2 cpos, double side, double u,
                eng::Color col, eng::Color gold, float s, double seed, int i);
/** The gold ground ring every burst has, then the burst of weapon type wt (not the sword). */
void _na_explosion(eng::Canvas& c, int wt, eng::Vec2 centre, eng::Vec2 tgt, double bd, double bk, double ba,
                   eng::Color col, eng::Color gold, float s, double seed, int i);
/** The gold ring spreading on the ground under a burst, shared by every weapon type. */
void _na_ground_ring(eng::Canvas& c, eng::Vec2 tgt, double bd, double ba, eng::Color gold, float s);
/** A blow's middle angle at progress u: from `from` to `to` when the blow goes right (d > 0),
 *  else the mirror image, so it always turns downward across the target. */
double _na_sweep(double from, double to, double u, double d);
/** A closed antialiased outline of m segments (m ≤ 48) about centre, its first point at angle rot. */
void _na_outline(eng::Canvas& c, eng::Vec2 centre, float rx, float ry, int m, eng::Color colour, float width,
                 float rot = 0.0f);

}  // namespace quil_fx
