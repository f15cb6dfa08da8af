#pragma once
// The ordinary weapon glows: ten short signature effects that dress the plain weapon skills and
// mark a stunned target. Each painter draws one record at progress k on the canvas of its pass,
// in shapes only (the white texel: one batch per pass), from the record and k alone; every
// random-looking detail is _hash01 of the record's seed. Every alpha is a multiple of the kind's
// envelope, so each kind is invisible at k = 0 and at k = 1.
//
//   drawn about one point (quil_fx_glows_rings.cpp)   travel or fall (quil_fx_glows_flights.cpp)
//   phap_tran   glow   formation circle               kiem_khi    glow   sword-qi crescents
//   thai_cuc    main   yin-yang arms and trigrams     dao_slam    glow   falling saber crescent
//   lotus       main   a lotus opening                arrow_rain  glow   slanting arrows
//   petal_wind  glow   petal whirlwind                dragon      glow   serpent dragon
//   stun_stars  main   circling stars                 afterimage  glow   spinning blades
//
// `dir` is the caster's left-right facing: where it picks a side, 0 counts as right; where it
// multiplies a length, it is taken as −1, 0 or +1.
#include <algorithm>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

/** The glowing formation circle over the feet (its dark disc is the ground pass's). */
void _fx_phap_tran(eng::Canvas& c, eng::Vec2 feet, double k, eng::Color colour, float s, double seed);
/** The light and dark spiral arms, the trigram ring and its circle over the upright disc. */
void _fx_thai_cuc(eng::Canvas& c, const fx_record& r, double k);
/** A pink lotus opening at the feet; the colour is not used. */
void _fx_lotus(eng::Canvas& c, eng::Vec2 feet, double k, eng::Color colour, float s, double seed);
/** Three spiral arms, whirling petals and two crescents above the feet. */
void _fx_petal_wind(eng::Canvas& c, eng::Vec2 pos, double k, eng::Color colour, float s, double seed);
/** Three gold stars circling over a head; the record's colour is not used. */
void _fx_stun_stars(eng::Canvas& c, const fx_record& r, double k);

/** Three crescents flying from `from` to `to`, then an impact ring at `to`. */
void _fx_kiem_khi(eng::Canvas& c, const fx_record& r, double k, eng::Color colour, float s, int dir);
/** A great saber crescent falling onto the feet, then shock rings, ground runes and debris. */
void _fx_dao_slam(eng::Canvas& c, eng::Vec2 feet, double k, eng::Color colour, float s, int dir, double seed);
/** 20 arrows (11 under scale 1) slanting down onto hashed spots around the feet. */
void _fx_arrow_rain(eng::Canvas& c, eng::Vec2 feet, double k, eng::Color colour, float s, int dir, double seed);
/** A waving serpent of light flying from `from` to the flight's end. */
void _fx_dragon(eng::Canvas& c, const fx_record& r, double k, eng::Color colour, float s, int dir);
/** Four spinning double blades weaving from `from` to the flight's end. */
void _fx_afterimage(eng::Canvas& c, const fx_record& r, double k, eng::Color colour, float s, int dir);

/** Where a "dragon" (reach 190, rise 20) or "afterimage" (210, 30) flight ends: `to`, or, when
 *  `to` lies under 30 px from `from`, `from` + (reach·dir, −rise), whatever the scale. */
eng::Vec2 _flight_end(eng::Vec2 from, eng::Vec2 to, int dir, float reach, float rise);

// ---- shapes the weapon effects share --------------------------------------------------------

/** _glow_line along the outline of the axis-aligned ellipse, steps (at most 64) over the turn. */
void _glow_ellipse(eng::Canvas& c, eng::Vec2 center, float rx, float ry, int steps, eng::Color colour, float width,
                   double alpha);
/** The ellipse's outline of `segments` (at most 64) as one closed antialiased stroke. */
void _outline(eng::Canvas& c, eng::Vec2 center, float rx, float ry, int segments, eng::Color colour, float width);
/** A plain filled convex quadrilateral: the light columns and the heads. */
void _fill_quad(eng::Canvas& c, eng::Vec2 a, eng::Vec2 b, eng::Vec2 d, eng::Vec2 e, eng::Color colour);
/** dir as a factor of a length: −1, 0 or +1. */
inline float _dir_factor(int dir) { return float(std::clamp(dir, -1, 1)); }

}  // namespace quil_fx
