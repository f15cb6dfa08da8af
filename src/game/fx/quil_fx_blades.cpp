// The kit's blades: the sword picture with its halo, the slash lens and the slash crescent.
#include <cmath>

#include "game/fx/quil_fx_toolkit.h"
#include "game/ui/quil_style.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr float PI = eng::PI;

/** One lens of 30 points along u: blunt at 0.875 of the half-length each way, th at its widest. */
void lens(eng::Canvas& c, Vec2 center, Vec2 u, float half, float th, Color colour) {
    const Vec2 m{-u.y, u.x};
    Points<30> pts;
    auto at = [&](int i, float side) {
        const float s = -1.0f + 2.0f * float(i) / 16.0f;
        // The half-width follows the root of a cosine: th in the middle (i = 8) and about 0.44 th
        // at i = 1 and 15. Rounding near the ends could push the cosine just below zero, so it is
        // held at 0 before the root.
        return center + u * (s * half) + m * (side * th * std::sqrt(std::max(std::cos(PI * s / 2.0f), 0.0f)));
    };
    // Up one side and back down the other, so the outline never crosses itself; i = 0 and 16 are
    // left out because both sides would meet there in one doubled point.
    for (int i = 1; i <= 15; ++i) pts.push(at(i, 1.0f));
    for (int i = 15; i >= 1; --i) pts.push(at(i, -1.0f));
    c.convex_polygon(pts.view(), colour, Antialias::No);
}

}  // namespace

void _draw_sword_sprite(eng::Canvas& c, Vec2 center, float angle, float length, double alpha, Color colour,
                        float halo) {
    const eng::Texture tex = QuilStyle::tex(SWORD_PICTURE);
    if (!tex.valid() || !(alpha > 0.01)) return;
    const Vec2 d = Vec2::from_angle(angle);
    // halo scales both the strength and the width of this line, so 2 gives alpha 0.44 and a band
    // 0.26 of the length. It is drawn first to lie under the picture.
    c.line(center - d * (0.42f * length), center + d * (0.48f * length), _ca(colour, 0.22 * alpha * halo),
           0.13f * length * halo, Antialias::Yes);
    const float h = 0.4f * length;
    // The caller's transform is kept as the outer factor, then put back below; otherwise
    // everything drawn later would be turned with the sword.
    const eng::Affine2 outer = c.transform();
    c.set_transform_matrix(outer * eng::Affine2::make(center, angle, {1.0f, 1.0f}));
    // In local axes center sits 65% of the way down the picture: length 100 spans y −26 to 14. The
    // white tint leaves the picture its own colours.
    c.texture_rect(tex, {-length / 2, -0.65f * h, length, h}, _ca({1, 1, 1}, alpha));
    c.set_transform_matrix(outer);
}

void _slash_lens(eng::Canvas& c, Vec2 center, float angle, float length, float thick, Color colour, double alpha) {
    const Vec2 u = Vec2::from_angle(angle);
    lens(c, center, u, length / 2, 1.9f * thick, _ca(colour, alpha * 0.3));
    lens(c, center, u, length / 2, thick, _ca(colour, alpha * 0.72));
    // The core runs the full length while the lenses stop at 0.875 of it, which gives the slash
    // its needle tips.
    c.line(center - u * (length / 2), center + u * (length / 2), _ca({1, 1, 1}, alpha * 0.9),
           std::max(0.3f * thick, 1.5f), Antialias::Yes);
}

void _slash_crescent(eng::Canvas& c, Vec2 center, float radius, float a0, float a1, float thick, Color colour,
                     double alpha) {
    if (!(alpha > 0.01)) return;
    struct Stroke {
        float th;
        Color colour;
        double factor;
    };
    // Widest and faintest first, so the white core ends up on top.
    const Stroke strokes[] = {{2.1f * thick, colour.darkened(0.45f), 0.16},
                              {thick, colour, 0.55},
                              {0.45f * thick, {1, 1, 1}, 0.8}};
    Points<25> arc;
    for (int i = 0; i <= 24; ++i) {
        const float a = a0 + (a1 - a0) * float(i) / 24.0f;
        arc.push(center + Vec2{radius * std::cos(a), 0.82f * radius * std::sin(a)});
    }
    for (const Stroke& s : strokes) {
        const Color col = _ca(s.colour, alpha * s.factor);
        for (int i = 1; i <= 24; ++i) {
            const float f = float(i) / 24.0f;
            // Subtracting 1/48 samples the segment's middle, which keeps both ends alike: with th
            // 10, about 1.3 px at i = 1 and 24, nearly 20 px halfway.
            const float w = std::max(2.0f * s.th * std::sin(PI * (f - 1.0f / 48.0f)), 0.5f);  // thin at both ends
            c.line(arc[i - 1], arc[i], col, w, Antialias::Yes);
            c.circle(arc[i], w / 2, col);  // closes the joint
        }
    }
}

}  // namespace quil_fx
