#pragma once
// The sword branch's signature effects, all drawn in the main pass on the layer's canvas:
//   kinh_hong  0.95 s  one jade sword darts through the main target and a diagonal cut opens
//   van_kiem   2.4 s   fourteen swords circle the caster, then arc down onto the targets
//   cu_kiem    2.3 s   a giant sword of shapes falls onto one point and leaves a crater
// Each is drawn from its record and k alone and keeps nothing between frames. The sword picture
// (_draw_sword_sprite) is the only picture; without it the rest is drawn as ever.
#include <algorithm>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

void _fx_kinh_hong(eng::Canvas& c, const fx_record& r, double k);
void _fx_van_kiem(eng::Canvas& c, const fx_record& r, double k);
void _fx_cu_kiem(eng::Canvas& c, const fx_record& r, double k);

/** "kinh_hong"'s cut angle for a flight from `from` to `to`: −0.62 (rising to the right) unless
 *  the flight heads left, then its mirror π + 0.62; a flight under 8 px long heads right. */
float _kinh_hong_cut_angle(eng::Vec2 from, eng::Vec2 to);

/** Where circling sword i (0..13) of "van_kiem" is at age t, s, given its appear progress 0..1,
 *  the scale and the record's seed: a rising spiral column about the feet. */
eng::Vec2 _vk_orbit(eng::Vec2 feet, int i, double t, double appear, float s, double seed);
/** The height of sword i's orbit above the feet at age t: (13i + 30·h)·s, breathing by 7·s. */
float _vk_height(int i, double t, float s, double seed);

/** The giant sword upright, its point at tip, `length` px from point to pommel, in fixed line
 *  widths; nothing at alpha ≤ 0.01. */
void _draw_giant_sword(eng::Canvas& c, eng::Vec2 tip, float length, double alpha, eng::Color col);
/** "cu_kiem"'s sword point below the landing point at age t, px: from −820·s at 0.32 s down to
 *  +20·s at 0.85 s, dipping 7·s further and back by 1.15 s. */
float _cu_kiem_tip_y(double t, float s);
/** "cu_kiem"'s sword length: grows with the scale up to 640 px. */
inline float _cu_kiem_length(float s) { return std::min(640.0f * s, 640.0f); }

}  // namespace quil_fx
