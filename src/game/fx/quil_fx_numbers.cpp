/*
 * Turns a floating text's age into size, position and fade in number_layout, which needs no
 * canvas; draw_number then only measures the text and shifts it left by half its width.
 */
#include "game/fx/quil_fx_numbers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/gui.h"
#include "game/ui/quil_style.h"

namespace quil_fx {

NumberLayout number_layout(const number_record& n) {
    // A zero lifetime counts as finished, giving alpha 0 instead of a division by zero.
    const double k = n.dur > 0.0 ? n.t / n.dur : 1.0;
    const double p = n.pop;
    const double q = std::clamp(n.t / 0.16, 0.0, 1.0);                       // pop-in progress
    const double b = 1.0 + 2.2 * std::pow(q - 1.0, 3) + 1.2 * (q - 1.0) * (q - 1.0);  // overshoot
    // At pop 1 a size 24 text starts at 0.55 × 24 ≈ 13 px, peaks near 25 at q ≈ 0.64 and settles
    // at 24; pop 2 starts at 1.1 times and settles at 1.45.
    const double scale = (0.55 + 0.45 * b) * (1.0 + (p - 1.0) * (1.0 - 0.55 * q));
    NumberLayout out;
    out.font_size = std::max(10, int(std::lround(n.size * scale)));
    out.pos = n.pos + eng::Vec2{float(n.drift * k), float(-78.0 * k - 10.0 * p * std::sin(M_PI * q))};
    out.alpha = float(1.0 - k * k);
    out.outline = out.font_size >= 30 ? 8.0f : 6.0f;
    return out;
}

void draw_number(eng::Canvas& canvas, eng::Gui* gui, const number_record& n) {
    const NumberLayout l = number_layout(n);
    const eng::Font font = QuilStyle::font_bold(float(l.font_size));
    const float w = gui ? gui->fonts().measure(gui->font(font.role, font.size), n.text) : 0.0f;
    canvas.text(font, l.pos - eng::Vec2{w * 0.5f, 0.0f}, n.text, n.color.with_alpha(l.alpha), l.outline,
                eng::Color{0, 0, 0, 0.8f * l.alpha});
}

}  // namespace quil_fx
