/*
 * Runs a notice on one countdown: show_text refills it, and step drains it, derives the opacity
 * and hides the label at zero.
 */
#include "game/hud/quil_toast_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/ui/quil_style.h"

QuilToastLine::QuilToastLine() : eng::Label({}, "toast") {
    set_font(QuilStyle::BOLD_ROLE, FONT_SIZE);
    set_color(QuilStyle::GOLD);
    set_shadow({0, 0, 0, 0.75f}, {1, 1});
    set_align(eng::HAlign::Center, eng::VAlign::Center);
    eng::Label::hide();
}

void QuilToastLine::show_text(std::string_view text) {
    set_text(std::string(text));
    _timer = DURATION;
    // An earlier notice may have been replaced halfway through its fade.
    set_opacity(1.0f);
    eng::Label::show();
}

void QuilToastLine::step(double dt) {
    if (_timer <= 0.0) return;
    // A NaN or infinite dt counts as 0, so it cannot end the notice early.
    _timer = std::max(0.0, _timer - (std::isfinite(dt) ? dt : 0.0));
    set_opacity(float(std::clamp(_timer, 0.0, 1.0)));
    // An invisible notice draws nothing at all.
    if (_timer <= 0.0) eng::Label::hide();
}
