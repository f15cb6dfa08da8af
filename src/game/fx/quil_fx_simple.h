#pragma once
// The simple kinds of the main pass: a picture stretched over a growing square, the slash arcs,
// the heal rise, the projectile dot, the ring, the burst and the eight-spoke star for any other
// kind. Lines and arcs here are plain (not antialiased); c is the record's colour with its alpha
// replaced by 1 − k.
#include <string_view>

#include "engine/render/canvas.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

/** The drawing a simple kind's name chooses ("strip" for the strip calls' records). */
Kind simple_kind_of(std::string_view kind);

/** The record's own picture, in a square of side 120 → 190 px about pos, mirrored when dir < 0. */
void _draw_picture(eng::Canvas& canvas, const fx_record& r, double k);
/** A simple record without a picture, by its kind. */
void _draw_simple(eng::Canvas& canvas, const fx_record& r, double k);

void _draw_slash(eng::Canvas& canvas, const fx_record& r, double k);
void _draw_heal(eng::Canvas& canvas, const fx_record& r, double k);
void _draw_projectile(eng::Canvas& canvas, const fx_record& r, double k);
void _draw_ring(eng::Canvas& canvas, const fx_record& r, double k);
void _draw_burst(eng::Canvas& canvas, const fx_record& r, double k);
void _draw_star(eng::Canvas& canvas, const fx_record& r, double k);

}  // namespace quil_fx
