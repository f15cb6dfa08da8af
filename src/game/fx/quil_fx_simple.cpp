/*
 * Paints the simple effects as functions of a record and its progress k, which is expected to run
 * from 0 to 1. simple_kind_of turns the spawn text into a Kind, and _draw_simple picks the painter
 * from the record's kind_id. The painters keep no state and leave the record unchanged, so a frame
 * can be redrawn at will. _draw_picture is not part of that switch: a caller has to choose it for
 * a record with a picture.
 */
#include "game/fx/quil_fx_simple.h"

#include <algorithm>
#include <cmath>

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr float TAU = eng::TAU;

/** a → b over the life. */
float over(double k, float a, float b) { return a + (b - a) * float(k); }

Color faded(const fx_record& r, double k) { return r.color.with_alpha(float(1.0 - k)); }

/** A whole circle outline of n points, the last on the first. */
void outline(eng::Canvas& c, Vec2 center, float radius, int n, Color color, float width) {
    c.arc(center, radius, 0.0f, TAU, n, color, width, Antialias::No);
}

}  // namespace

// Matching is exact and case-sensitive. Text not listed gives Other rather than an error, and
// Signature is never returned, so a signature kind has to be recognised elsewhere.
Kind simple_kind_of(std::string_view kind) {
    if (kind == "strip") return Kind::Strip;
    if (kind == "slash") return Kind::Slash;
    if (kind == "heal" || kind == "levelup") return Kind::Heal;
    if (kind == "projectile") return Kind::Projectile;
    if (kind == "ring") return Kind::Ring;
    if (kind == "burst") return Kind::Burst;
    return Kind::Other;
}

void _draw_picture(eng::Canvas& c, const fx_record& r, double k) {
    const float side = over(k, 120.0f, 190.0f);
    eng::Rect2 src{{}, r.tex.size()};
    if (r.dir < 0) {  // read backwards: mirrored about pos's vertical line
        src.x = src.w;
        src.w = -src.w;
    }
    const eng::Rect2 dst{r.pos.x - side * 0.5f, r.pos.y - side * 0.5f, side, side};
    c.texture_rect_region(r.tex, dst, src, faded(r, k));
}

void _draw_slash(eng::Canvas& c, const fx_record& r, double k) {
    const Color col = faded(r, k);
    const float d = float(r.dir), kf = float(k);
    // The 1.6 rad arc advances by its own length over the life: for dir 1 from −1.1..0.5 to
    // 0.5..2.1. For dir −1 it starts as 1.1..−0.5, so min and max below put the ends back in
    // ascending order.
    const float e0 = (-1.1f + 1.6f * kf) * d, e1 = (0.5f + 1.6f * kf) * d;
    for (int i = 0; i < 3; ++i) {
        const float radius = 55.0f + 22.0f * float(i) + 40.0f * kf;
        c.arc(r.pos, radius, std::min(e0, e1), std::max(e0, e1), 24, col, 7.0f - 1.8f * float(i), Antialias::No);
    }
}

void _draw_heal(eng::Canvas& c, const fx_record& r, double k) {
    const Color col = faded(r, k);
    const float kf = float(k);
    for (int i = 0; i < 10; ++i) {
        // Ten dots, 36° apart, circle a flat 42 × 14 px ellipse that turns 2.5 rad while rising 95
        // px; the outline below rises only 40, so the dots leave it behind.
        const float a = TAU * float(i) / 10.0f + 2.5f * kf;
        c.circle(r.pos + Vec2{42.0f * std::cos(a), -95.0f * kf + 14.0f * std::sin(a)}, over(k, 6.0f, 2.0f), col);
    }
    outline(c, r.pos + Vec2{0.0f, -40.0f * kf}, 46.0f, 36, col, 3.0f);
}

void _draw_projectile(eng::Canvas& c, const fx_record& r, double k) {
    c.circle(r.pos, 13.0f, faded(r, k));
    c.circle(r.pos, 7.0f, Color{1, 1, 1, float(1.0 - k)});
}

void _draw_ring(eng::Canvas& c, const fx_record& r, double k) {
    // A radius of 64 grows from 22.4 px to the full 64.
    const float radius = r.radius * over(k, 0.35f, 1.0f);
    outline(c, r.pos, radius, 40, faded(r, k), over(k, 5.0f, 1.5f));
    outline(c, r.pos, radius * 0.72f, 36, Color{1, 1, 1, float(0.7 * (1.0 - k))}, 2.0f);
}

void _draw_burst(eng::Canvas& c, const fx_record& r, double k) {
    const Color col = faded(r, k);
    const float kf = float(k), reach = (r.big ? 150.0f : 95.0f) * kf;
    const int n = r.big ? 14 : 10;
    const Color tip{1.0f, 0.95f, 0.8f, float(1.0 - k)};
    for (int i = 0; i < n; ++i) {
        // Evaluated left to right in double; grouping i / n first would be an integer division and
        // put every shard at the seed angle.
        const double th = r.seed + double(TAU) * i / n;
        const Vec2 u{float(std::cos(th)), 0.72f * float(std::sin(th))};
        const Vec2 outer = r.pos + u * reach + Vec2{0.0f, 40.0f * kf * kf};  // sinks faster: shards droop
        c.line(r.pos + u * (0.45f * reach) + Vec2{0.0f, 26.0f * kf * kf}, outer, col, over(k, 5.0f, 1.5f));
        c.circle(outer, over(k, 4.5f, 1.0f), tip);
    }
    if (r.ring) outline(c, r.pos, over(k, 18.0f, r.big ? 86.0f : 58.0f), 36, col, over(k, 5.0f, 1.0f));
    c.circle(r.pos, over(k, 20.0f, 3.0f), Color{1, 1, 1, float(0.9 * (1.0 - k))});
}

void _draw_star(eng::Canvas& c, const fx_record& r, double k) {
    const Color col = faded(r, k);
    const float kf = float(k);
    for (int i = 0; i < 8; ++i) {
        const Vec2 u = Vec2::from_angle(TAU * float(i) / 8.0f);
        // Both ends move outward, the outer one faster: a spoke spans 12 to 26 px at the start and
        // 46 to 78 px at the end.
        c.line(r.pos + u * (12.0f + 34.0f * kf), r.pos + u * (26.0f + 52.0f * kf), col, 4.0f);
    }
    c.circle(r.pos, over(k, 16.0f, 4.0f), col);
}

void _draw_simple(eng::Canvas& c, const fx_record& r, double k) {
    // There is no default case, so compilers that check enum switches can point out a Kind added
    // later. A Signature record that arrives here is drawn as the star.
    switch (r.kind_id) {
    case Kind::Slash: return _draw_slash(c, r, k);
    case Kind::Heal: return _draw_heal(c, r, k);
    case Kind::Projectile: return _draw_projectile(c, r, k);
    case Kind::Ring: return _draw_ring(c, r, k);
    case Kind::Burst: return _draw_burst(c, r, k);
    case Kind::Strip: return;  // the strips node draws it
    case Kind::Other:
    case Kind::Signature: return _draw_star(c, r, k);
    }
}

}  // namespace quil_fx
