#include "game/hud/quil_cooldown_veil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "game/hud/quil_hud_kit.h"

namespace {

constexpr int WASH_POINTS = 24;  /**< one every 15 degrees */
constexpr float RIM_PULL = 0.985f;
/** A step of the edge spans at most 11.25 degrees, so fifteen stay under half a turn: a convex piece. */
constexpr int STEPS_PER_PIECE = 15;

float clamped(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

QuilCooldownVeil::QuilCooldownVeil(Shape shape) : eng::Control("veil"), round_shape(shape == Shape::Round) {
    set_pointer_filter(eng::PointerFilter::Ignore);
}

void QuilCooldownVeil::set_state(float frac, float flash) {
    frac = clamped(frac);
    flash = clamped(flash);
    if (frac == _frac && flash == _flash) return;
    _frac = frac;
    _flash = flash;
    queue_redraw();
}

eng::Vec2 QuilCooldownVeil::edge_point(float angle) const {
    const eng::Vec2 half = size() * 0.5f;
    const eng::Vec2 dir{std::sin(angle), -std::cos(angle)};
    if (round_shape) return half + dir * std::min(half.x, half.y);
    // Where the ray from the centre leaves the rectangle.
    const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : INFINITY;
    const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : INFINITY;
    return half + dir * std::min(tx, ty);
}

void QuilCooldownVeil::draw(eng::Canvas& canvas) {
    if (!(size().x > 0.0f) || !(size().y > 0.0f)) return;
    if (_frac > 0.0f) draw_sector(canvas);
    if (_flash > 0.0f) draw_flash(canvas);
}

void QuilCooldownVeil::draw_sector(eng::Canvas& canvas) const {
    const eng::Vec2 c = size() * 0.5f;
    const int n = std::max(4, int(float(MAX_STEPS) * _frac));
    const float sweep = _frac * eng::TAU;
    std::array<eng::Vec2, MAX_STEPS + 1> edge{};
    for (int k = 0; k <= n; ++k) edge[size_t(k)] = edge_point(sweep * float(k) / float(n));
    // Filled as convex pieces of the centre and a run of edge points, each a plain fan, so it
    // needs no triangulation; unfeathered, so the pieces meet without a seam (the rim and the
    // hand cover the outer edge and the end).
    std::array<eng::Vec2, STEPS_PER_PIECE + 2> piece{};
    for (int from = 0; from < n;) {
        const int to = std::min(n, from + STEPS_PER_PIECE);
        size_t m = 0;
        piece[m++] = c;
        for (int k = from; k <= to; ++k) piece[m++] = edge[size_t(k)];
        canvas.convex_polygon(std::span(piece.data(), m), SHADE, eng::Antialias::No);
        from = to;
    }
    canvas.line(c, edge[size_t(n)], HAND, 3.0f, eng::Antialias::Yes);
    std::array<eng::Vec2, MAX_STEPS + 1> rim{};
    for (int k = 0; k <= n; ++k) rim[size_t(k)] = c + (edge[size_t(k)] - c) * RIM_PULL;
    canvas.polyline(std::span(rim.data(), size_t(n) + 1), RIM, 3.0f, eng::Antialias::Yes);
}

void QuilCooldownVeil::draw_flash(eng::Canvas& canvas) const {
    const eng::Vec2 c = size() * 0.5f;
    std::array<eng::Vec2, WASH_POINTS> wash{};
    for (int k = 0; k < WASH_POINTS; ++k) wash[size_t(k)] = edge_point(eng::TAU * float(k) / WASH_POINTS);
    canvas.convex_polygon(wash, WASH.with_alpha(0.55f * _flash));
    const float r = std::min(c.x, c.y) * (1.05f - 0.25f * _flash);
    QuilHudKit::ring(canvas, c, r, RING.with_alpha(_flash), 4.0f);
}
