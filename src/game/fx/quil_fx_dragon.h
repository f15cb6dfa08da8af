#pragma once
// "rirez_long" (4.6 s, main pass): rings gather at the caster's feet, an azure dragon of light
// flies through the targets (each flashes gold as it passes) and climbs above them, then a red
// lock ring closes on each target and a sword falls onto it and bursts, target after target.
// Drawn from the record and its age alone; `color` is the dragon's colour (its alpha unused),
// `dir` and `wt` are not read. Without the sword picture the swords go and the rest stays.
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

void _fx_rirez_long(eng::Canvas& c, const fx_record& r, double k);

/** The dragon's body radius at u (0 tail, 1 head), px: 15.5 s at its thickest, near u = 0.51. */
float _dragon_radius(double u, float s);
/** One layer of the body: per segment a line of width r0 + r1 and a disc r0 at its start, then a
 *  disc at the head; radii are _dragon_radius times w. Overlaps are not merged. Spines longer
 *  than the flight's (MAX_SPINE) are drawn up to that many points, here and in the dragon. */
void _ribbon(eng::Canvas& c, std::span<const eng::Vec2> spine, float s, float w, eng::Color colour);
/** The dragon along the spine (tail first) with its tangents; centre is the flight's centre,
 *  which its fins point away from. Nothing at alpha ≤ 0.01 or under 3 points. */
void _draw_energy_dragon(eng::Canvas& c, std::span<const eng::Vec2> spine, std::span<const float> tangents, float s,
                         eng::Color colour, double alpha, double t, double seed, eng::Vec2 centre);

}  // namespace quil_fx
