#pragma once
// The drawing kit the signature effects and the tribulation skies are built from: a hash that
// turns a seed into stable details, envelopes and easing, layered glow strokes and dots, rising
// motes, ellipses, petals, crescents, runes, the trigram signs, the yin-yang disc, the sword
// picture and two slash shapes. Every routine draws at once on the canvas it is given and keeps
// nothing; point lists go into the caller's fixed buffers, so nothing here allocates.
//
// Rules: lines, polylines and arcs are antialiased; discs and fills are plain. Convex fills go
// through the canvas's fan, the crescent through a fixed triangle table, concave shapes through
// polygon. Wherever a routine takes an alpha, each element's alpha is that alpha times the
// element's factor, clamped to 0..1 (_ca); the colour's own alpha never counts. "Whitened by f"
// moves red, green and blue the fraction f toward 1 (eng::Color::lightened).
// Angles are radians, growing clockwise on screen; lengths are world px.
// Sections: [numbers] [point lists] [glows and fills] [signs] [petals and crescents] [blades]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/core/math.h"
#include "engine/render/canvas.h"

namespace quil_fx {

/** A fixed buffer of up to N points with a count. */
template <size_t N>
struct Points {
    std::array<eng::Vec2, N> p{};
    size_t n = 0;

    void clear() { n = 0; }
    /** Appends while there is room (a full buffer ignores further points). */
    void push(eng::Vec2 v) {
        if (n < N) p[n++] = v;
    }
    std::span<const eng::Vec2> view() const { return {p.data(), n}; }
    size_t size() const { return n; }
    const eng::Vec2& operator[](size_t i) const { return p[i]; }
};

// ---- [numbers] ----------------------------------------------------------------------------

/** A stable number in [0, 1) for n: the fraction of sin(127.1n + 311.7) × 43758.5453, in double. */
double _hash01(double n);
/** A trapezoid envelope: rises to 1 by k = fade_in, falls from fade_out to 0 at k = 1. */
double _env(double k, double fade_in = 0.1, double fade_out = 0.68);
/** 1 − (1 − x)³ of x clamped to 0..1. */
double _ease_out(double x);
/** The colour with its alpha replaced by a clamped to 0..1 (0 when a is not a number). */
eng::Color _ca(eng::Color colour, double a);

// ---- [point lists] ------------------------------------------------------------------------

/** n + 1 points on the axis-aligned ellipse at angles a0 → a1, each shifted along it by rot;
 *  n is bounded by the buffer (at most N − 1) and taken as at least 1. */
template <size_t N>
void _ellipse_pts(eng::Vec2 center, float rx, float ry, float rot, float a0, float a1, int n, Points<N>& out);
/** The closed outline of a petal from base toward angle: 16 points. */
void _petal_pts(eng::Vec2 base, float angle, float length, float width, Points<16>& out);
/** A crescent facing `facing`: outer edge out, inner edge back, meeting at the horns; 46 points. */
void _crescent_pts(eng::Vec2 center, float facing, float radius, float thick, float span, Points<46>& out);

// ---- [glows and fills] --------------------------------------------------------------------

/** A filled axis-aligned ellipse of 44 points. */
void _filled_ellipse(eng::Canvas& c, eng::Vec2 center, float rx, float ry, eng::Color colour);
/** Four polylines through the points, wide and faint to thin and white; nothing under 2 points. */
void _glow_line(eng::Canvas& c, std::span<const eng::Vec2> points, eng::Color colour, float width, double alpha);
/** Three discs at p: 3r faint, 1.7r, and r whitened. */
void _glow_dot(eng::Canvas& c, eng::Vec2 p, float r, eng::Color colour, double alpha);
/** count motes on flat orbits about center, each climbing `rise` px per cycle and fading in and out. */
void _motes(eng::Canvas& c, eng::Vec2 center, double k, eng::Color colour, int count, float radius, float rise,
            double seed, double alpha);

// ---- [signs] ------------------------------------------------------------------------------

/** One of four line glyphs (variant modulo 4), turned by rot, its second axis squashed. */
void _rune(eng::Canvas& c, eng::Vec2 center, float size, float rot, eng::Color colour, double alpha, int variant,
           float squash = 1.0f);
/** A three-line sign pointing along ang: bit j of pattern makes line j solid (line 0 innermost). */
void _trigram(eng::Canvas& c, eng::Vec2 center, float ang, float size, eng::Color colour, double alpha,
              int pattern, float squash = 1.0f);
/** The yin-yang disc turned by rot and then compressed to squash of its height in screen axes. */
void _draw_taijitu(eng::Canvas& c, eng::Vec2 center, float radius, float rot, double alpha, float squash = 1.0f);

// ---- [petals and crescents] -----------------------------------------------------------------

/** Rim, body and heart petals and a white vein; `solid` makes them more opaque. */
void _draw_petal(eng::Canvas& c, eng::Vec2 base, float angle, float length, float width, eng::Color colour,
                 eng::Color rim, double alpha, bool solid = false);
/** Three crescents about one centre: a wide faint one, the body, a whitened core. */
void _draw_crescent(eng::Canvas& c, eng::Vec2 center, float facing, float radius, float thick, eng::Color colour,
                    double alpha);

// ---- [blades] (main pass only) --------------------------------------------------------------

/** The sword picture pointing along angle, stretched to length, with a halo line tinted by colour;
 *  nothing at all without the picture or at alpha ≤ 0.01. */
void _draw_sword_sprite(eng::Canvas& c, eng::Vec2 center, float angle, float length, double alpha,
                        eng::Color colour, float halo = 1.0f);
/** Two filled lenses along angle, blunt at 0.875 of the half-length, and a white core line. */
void _slash_lens(eng::Canvas& c, eng::Vec2 center, float angle, float length, float thick, eng::Color colour,
                 double alpha);
/** Three strokes along an elliptic arc a0 → a1, thin at the ends; nothing at alpha ≤ 0.01. */
void _slash_crescent(eng::Canvas& c, eng::Vec2 center, float radius, float a0, float a1, float thick,
                     eng::Color colour, double alpha);

/** The resource path of the one sword picture every drawn sword uses. */
inline constexpr const char* SWORD_PICTURE = "assets/td/mounts/pk_thanhphong_right.png";

// ---- templates ----------------------------------------------------------------------------

template <size_t N>
void _ellipse_pts(eng::Vec2 center, float rx, float ry, float rot, float a0, float a1, int n, Points<N>& out) {
    static_assert(N >= 2);
    n = std::clamp(n, 1, int(N) - 1);
    out.clear();
    for (int i = 0; i <= n; ++i) {
        const float a = a0 + (a1 - a0) * float(i) / float(n) + rot;
        out.push(center + eng::Vec2{rx * std::cos(a), ry * std::sin(a)});
    }
}

}  // namespace quil_fx
