/*
 * Paints a full-size backdrop in plain shapes, back to front, so each layer covers the one before:
 * sky bands, sun, islands, mountains. Positions scale with the given size while most shape sizes
 * stay in fixed pixels, so a wider canvas spreads the shapes apart without enlarging them. Nothing
 * is random or stored, so the same size gives the same picture.
 */
#include "game/core/quil_login_art.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace {

using eng::Canvas;
using eng::Color;
using eng::Vec2;

constexpr Color SKY_TOP{0.24f, 0.13f, 0.07f};
constexpr Color SKY_LOW{0.85f, 0.45f, 0.3f};
constexpr Color SUN_HALO{1.0f, 0.92f, 0.7f, 0.35f};
constexpr Color SUN_CORE{1.0f, 0.95f, 0.8f, 0.95f};
constexpr Color EARTH{0.3f, 0.19f, 0.11f, 0.9f};
constexpr Color GRASS{0.3f, 0.48f, 0.38f, 0.95f};
constexpr Color CROWN{0.24f, 0.5f, 0.36f, 0.95f};
constexpr Color HUT{0.45f, 0.3f, 0.36f, 0.95f};
constexpr Color MOUNTAIN{0.18f, 0.1f, 0.06f, 0.85f};

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

void sky(Canvas& c, float w, float h) {
    constexpr int n = QuilLoginArt::SKY_BANDS;
    for (int i = 0; i < n; ++i) {
        // Squaring k keeps the upper sky dark for longer: halfway down, k = 0.5 mixes in only a
        // quarter of SKY_LOW.
        const float k = float(i) / n;
        // One px of overlap hides the seams between bands under any scale.
        c.rect({0.0f, k * h, w, h / n + 1.0f}, mix(SKY_TOP, SKY_LOW, k * k));
    }
}

void sun(Canvas& c, float w, float h) {
    const Vec2 at{0.82f * w, 0.2f * h};
    c.circle(at, 58.0f, SUN_HALO);
    c.circle(at, 40.0f, SUN_CORE);
}

void island(Canvas& c, int i, float w, float h) {
    // The modulo wraps islands back into the width: at w = 1280, island 4 lands at 1348 - 1280 =
    // 68.
    const float cx = std::fmod(337.0f * float(i), w);
    const float top = h * (0.3f + 0.09f * float(i % 4));
    const float iw = 150.0f + float((61 * i) % 130);
    const Vec2 earth[3] = {{cx - iw * 0.5f, top}, {cx + iw * 0.5f, top}, {cx, top + 0.42f * iw}};
    c.convex_polygon(earth, EARTH);
    c.rect({cx - iw * 0.5f, top, iw, 14.0f}, GRASS);
    c.circle({cx - 0.22f * iw, top - 34.0f}, 24.0f, CROWN);
    c.rect({cx + 4.0f, top - 32.0f, 34.0f, 32.0f}, HUT);
}

void mountain(Canvas& c, int i, float w, float h) {
    // Peaks run from edge to edge in quarters of the width; feet reach 260 px each way, so
    // neighbours overlap until w exceeds 2080.
    const float px = float(i) * w / 4.0f;
    const Vec2 tri[3] = {{px, 0.62f * h}, {px + 260.0f, h}, {px - 260.0f, h}};
    c.convex_polygon(tri, MOUNTAIN);
}

}  // namespace

QuilLoginArt::QuilLoginArt() : eng::Control("login_art") { set_pointer_filter(eng::PointerFilter::Ignore); }

void QuilLoginArt::paint(Canvas& canvas, Vec2 size) {
    const float w = size.x, h = size.y;
    if (!(std::isfinite(w) && std::isfinite(h) && w > 0.0f && h > 0.0f)) return;
    sky(canvas, w, h);
    sun(canvas, w, h);
    for (int i = 0; i < ISLANDS; ++i) island(canvas, i, w, h);
    for (int i = 0; i < MOUNTAINS; ++i) mountain(canvas, i, w, h);
}
