#pragma once
// The painters of a tribulation sky, each over (canvas, record, V) where V is the view in the
// layer's coordinates, computed once per drawing. A record's picture is a function of its fields
// alone: every random-looking detail is _hash01 of its seeds.
//
// Per record, in the layer's main pass: the ground part (motes and idle sparks) before every
// effect; then, after the effects, the storm band, the bolt, the shield or its shatter and the
// success beam. Only the band is culled for a player far from the view; the rest is drawn at the
// feet wherever they are. Everything is shapes on the white texel: one batch.
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "game/fx/quil_fx_toolkit.h"
#include "game/fx/quil_fx_trib.h"

namespace quil_fx {

/** The band's, motes', idle sparks' and shield's alpha: in over 2.4 s, out over the 2 s of the end. */
double _trib_alpha(const trib_record& r);
/** The progress through the tribulation, 0 at the first bolt and 1 at the last, bounded. */
double _trib_progress(const trib_record& r);

/** Rising motes at the feet and, while no bolt shows and the sky is not ending, idle sparks. */
void _draw_trib_ground(eng::Canvas& c, const trib_record& r);
/** The storm band hanging from the view's top edge; nothing for feet 200 px outside V. */
void _draw_trib_cloud(eng::Canvas& c, const trib_record& r, const eng::Rect2& v);
/** The bolt from just below the view's top to the player, while bolt_t ≤ TRIB_BOLT_DUR
 *  (quil_fx_trib_bolt.cpp). */
void _draw_trib_bolt(eng::Canvas& c, const trib_record& r, const eng::Rect2& v);
/** A jagged path from `from` to `to`: five levels of midpoints pushed along their segments'
 *  normals by up to amp, ×0.52 a level; 33 points, the ends kept. from = to gives 33 equal points. */
void _bolt_pts(eng::Vec2 from, eng::Vec2 to, double seed, double amp, Points<33>& out);
/** Four passes over the segments, wide violet to thin white, each segment a line and a disc at
 *  its first point, tapering to 45 % at the far end and never under 0.8 px; nothing under two
 *  points or at alpha ≤ 0. */
void _bolt_stroke(eng::Canvas& c, std::span<const eng::Vec2> pts, eng::Color colour, float w0, double alpha);
/** The talisman shield while up and not ending; else the shatter of a blocked bolt. */
void _draw_trib_phu(eng::Canvas& c, const trib_record& r);
/** The golden beam to the view's top and its motes, while ending with success. */
void _draw_trib_success(eng::Canvas& c, const trib_record& r, const eng::Rect2& v);

}  // namespace quil_fx
