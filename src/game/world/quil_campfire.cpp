// The campfire, always drawn by hand: warm light, ash, a ring of stones, logs, smoke rising and
// fading, four flame tongues that flicker, and embers floating up.
#include <cmath>

#include "engine/render/canvas.h"
#include "game/world/quil_prop_painter.h"
#include "game/world/quil_shapes.h"

namespace {

/** x mod 1 in [0, 1). */
double frac(double x) { return x - std::floor(x); }

// Offset and height are fractions of the fire's height h; the offset is measured from the middle.
struct Tongue {
    float offset, height;
    eng::Color col;
};
// Painted in this order, so the short pale core comes last and lies over the tall middle tongue.
constexpr Tongue TONGUES[4] = {{-0.16f, 0.58f, {0.96f, 0.42f, 0.1f, 0.92f}},
                               {0.16f, 0.66f, {1.0f, 0.56f, 0.13f, 0.94f}},
                               {0.0f, 0.86f, {1.0f, 0.72f, 0.2f, 0.96f}},
                               {0.0f, 0.52f, {1.0f, 0.9f, 0.48f, 0.98f}}};

}  // namespace

void QuilPropPainter::_draw_campfire(eng::Canvas& c, float h, float phase, double t) {
    // Two sines of different speed make the flicker look irregular. It stays within 0.62..1.08 and
    // scales both the light and the flames, so they brighten together.
    const float flick = float(0.85 + 0.15 * std::sin(9 * t + phase) + 0.08 * std::sin(17 * t + 2 * phase));
    c.circle({0, -0.28f * h}, 0.95f * h * flick, {1.0f, 0.62f, 0.22f, 0.07f});
    c.circle({0, -0.28f * h}, 0.58f * h * flick, {1.0f, 0.72f, 0.3f, 0.09f});
    QuilShapes::ellipse_n(c, 20, {0, 0}, 0.46f * h, 0.15f * h, {0.16f, 0.1f, 0.06f, 0.55f});
    for (int i = 0; i < 9; ++i) {
        const float a = eng::TAU * float(i) / 9.0f;
        const eng::Vec2 p{0.42f * h * std::cos(a), 0.14f * h * std::sin(a) - 2};
        c.circle(p, 0.085f * h, {0.52f, 0.5f, 0.47f});
        c.circle(p + eng::Vec2{-2, -3}, 0.045f * h, {0.66f, 0.64f, 0.6f});
    }
    for (int i = 0; i < 3; ++i) {
        const float ca = std::cos(-0.5f + 0.5f * float(i));
        c.line({-0.3f * h * ca, -2}, {0.3f * h * ca, -0.1f * h}, {0.36f, 0.22f, 0.12f}, 0.09f * h);
    }
    for (int i = 0; i < 4; ++i) {
        // The four puffs are a quarter of the cycle apart. Each swells and thins as k grows,
        // reaching zero alpha just as it wraps.
        const float k = float(frac(0.32 * t + 0.25 * i + 0.1 * phase));
        const eng::Vec2 p{float(6 * std::sin(1.3 * t + 2 * i)) + 16 * k, -0.75f * h - 0.95f * h * k};
        c.circle(p, h * (0.1f + 0.2f * k), {0.82f, 0.82f, 0.84f, 0.2f * (1 - k)});
    }
    for (int l = 0; l < 4; ++l) {
        const Tongue& tg = TONGUES[l];
        const float cx = tg.offset * h, fh = tg.height * h * flick, d = (l < 3 ? 0.15f : 0.09f) * h;
        // Speeds of 6, 8.3, 10.6 and 12.9 keep the tips from swaying in step.
        const float tip = cx + float(0.06 * h * std::sin(t * (6 + 2.3 * l) + phase + 1.7 * l));
        // The two foot points ignore the tip, so a tongue bends from a fixed root.
        const eng::Vec2 flame[7] = {{cx - d, -0.05f * h},           {cx - 0.92f * d, -0.38f * fh},
                                    {cx - 0.42f * d + 0.4f * tip, -0.72f * fh}, {tip, -fh},
                                    {cx + 0.42f * d + 0.4f * tip, -0.72f * fh}, {cx + 0.92f * d, -0.38f * fh},
                                    {cx + d, -0.05f * h}};
        c.polygon(flame, tg.col);
    }
    for (int i = 0; i < 7; ++i) {
        const float k = float(frac(0.55 * t + 0.17 * i + 0.05 * phase));
        // The sideways swing is multiplied by k, so embers leave from one point and fan out as
        // they climb.
        const eng::Vec2 p{0.16f * h * k * float(std::sin(3 * t + 2.4 * i)), -0.25f * h - 0.85f * h * k};
        c.circle(p, 2.6f * (1 - k) + 0.8f, {1.0f, 0.72f, 0.28f, 0.9f * (1 - k)});
    }
}
