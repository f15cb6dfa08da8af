#pragma once
// "loi_dieu" and "beast45" (4.6 s each, main pass): the beast summons. Rings and rising bolts
// gather at the caster's feet, the creature of the record's weapon type `wt` flies through the
// targets (the pictured thunder bird for 3; a white tiger, qilin, purple-winged beast or crested
// azure bird for 1, 2, 4, 6; a plain beast otherwise), each target flashes and is marked, then
// that creature's weapon falls on each target with a bolt and bursts. Both kinds draw the same
// for the same wt; `color` and `dir` are not read. Without either bird picture the bird (and its
// wake, ghosts, halo and bolts) is left out and everything else stays.
//   quil_fx_beasts.cpp        _loi_bolt, the palettes, the drawn beasts, _loi_wing
//   quil_fx_thunder_bird.cpp  _draw_thunder_bird
//   quil_fx_beast_strike.cpp  _fx_loi_dieu and _draw_beast_weapon
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

inline constexpr const char* THUNDER_BIRD_UP = "assets/td/fx/loi_dieu_energy_up.png";
inline constexpr const char* THUNDER_BIRD_DOWN = "assets/td/fx/loi_dieu_energy_down.png";

struct BeastPalette {
    eng::Color primary, accent, trim;
};
/** The creature's own colours by weapon type. */
BeastPalette beast_body_palette(int wt);
/** The strike's colours: the body's but for the trims of wt 1 and of the default. */
BeastPalette beast_strike_palette(int wt);

/** The stronger near wing or the fainter far one. */
enum class Wing { Near, Far };

void _fx_loi_dieu(eng::Canvas& c, const fx_record& r, double k);

/** A jagged stroke of eight points from a to b, each end on its point, the jag fixed by the bolt
 *  seed: a wide faint line in the colour and a whitened core of `width`. Nothing at alpha ≤ 0.01. */
void _loi_bolt(eng::Canvas& c, eng::Vec2 a, eng::Vec2 b, double bolt_seed, double alpha, float width,
               eng::Color colour);
/** The creature of weapon type wt along the spine (tail first) with its tangents: for 3 the
 *  thunder bird, else a drawn beast. Nothing at alpha ≤ 0.01 or under 5 points. */
void _draw_energy_beast(eng::Canvas& c, std::span<const eng::Vec2> spine, std::span<const float> tangents, float s,
                        double alpha, double t, double seed, int wt);
/** One feathered wing from root, spread along side and swept back against fwd, flapping. */
void _loi_wing(eng::Canvas& c, eng::Vec2 root, eng::Vec2 fwd, eng::Vec2 side, float s, double alpha, double t,
               Wing wing, const BeastPalette& colours);
/** The pictured bird a little behind the head, heading along fwd, banking into the turn of the
 *  tangents; the spine gives its wake (12 points or more) and three ghost birds (30 or more). */
void _draw_thunder_bird(eng::Canvas& c, eng::Vec2 head, eng::Vec2 fwd, float s, double alpha, double t, double seed,
                        std::span<const eng::Vec2> spine, std::span<const float> tangents);
/** The weapon of wt drawn point down about pos: arrow (3), saber (1), spear (2), spinning
 *  throwing star (4), fan (6); nothing for any other type. */
void _draw_beast_weapon(eng::Canvas& c, eng::Vec2 pos, double alpha, float s, int wt, const BeastPalette& colours,
                        double t);

}  // namespace quil_fx
