/*
 * Keeps the knob's offset and active state and paints the joystick from them in layers, the base
 * first and the knob last. set_knob is the input: it stores the new state and queues a redraw, and
 * draw then places the knob relative to the centre of the control. Base and knob choose separately
 * between picture and drawn shapes, so one may be a picture while the other is drawn.
 */
#include "game/hud/quil_joystick_view.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

using eng::Antialias;
using eng::Color;

constexpr Color BASE_DISC{0.1f, 0.055f, 0.025f, 0.68f};
constexpr Color BASE_GOLD{0.85f, 0.62f, 0.25f, 0.95f};
constexpr Color INNER_RING{1.0f, 0.85f, 0.45f, 0.32f};
constexpr Color TICK{1.0f, 0.85f, 0.45f, 0.55f};
constexpr Color KNOB_ACTIVE{0.32f, 0.18f, 0.08f, 0.96f};
constexpr Color KNOB_IDLE{0.24f, 0.13f, 0.06f, 0.92f};
constexpr Color KNOB_RING{1.0f, 0.8f, 0.38f};
constexpr Color KNOB_SHINE{1.0f, 0.9f, 0.62f, 0.35f};
constexpr Color ACTIVE_TINT{1.15f, 1.1f, 1.0f};

}  // namespace

QuilJoystickView::QuilJoystickView() : eng::Control("joystick") {
    set_pointer_filter(eng::PointerFilter::Ignore);
    set_size({SIZE, SIZE});
}

void QuilJoystickView::set_knob(eng::Vec2 knob, bool active) {
    // A pointer held still repeats the same values, and these cost no redraw.
    if (knob == _knob && active == _active) return;
    _knob = knob;
    _active = active;
    queue_redraw();
}

void QuilJoystickView::draw(eng::Canvas& canvas) {
    if (!_looked_up) {
        // Set before the lookups, so a picture that isn't found is not looked for again at every
        // draw.
        _looked_up = true;
        _base_tex = QuilStyle::tex("assets/ui/hud_joystick_base.png");
        _knob_tex = QuilStyle::tex("assets/ui/hud_joystick_knob.png");
    }
    const eng::Vec2 c = size() * 0.5f;
    const float r = std::min(c.x, c.y);
    draw_base(canvas, c, r);
    draw_knob(canvas, c + _knob);
}

void QuilJoystickView::draw_base(eng::Canvas& canvas, eng::Vec2 c, float r) const {
    if (_base_tex.valid()) {
        canvas.texture_rect(_base_tex, {c.x - r, c.y - r, 2 * r, 2 * r}, {1, 1, 1, 0.92f});
    } else {
        canvas.circle(c, r, BASE_DISC);
        QuilHudKit::ring(canvas, c, r - 2.0f, BASE_GOLD, 4.0f);
        QuilHudKit::ring(canvas, c, r - 14.0f, BASE_GOLD.with_alpha(0.35f), 2.0f);
    }
    // The ring and ticks go over either form of the base.
    QuilHudKit::ring(canvas, c, 0.55f * r, INNER_RING, 1.5f);
    for (int i = 0; i < 8; ++i) {
        const eng::Vec2 dir = eng::Vec2::from_angle(float(i) * eng::PI / 4.0f);
        // With r = 110 each tick runs from 85.8 to 101.2 px from the centre.
        canvas.line(c + dir * (0.78f * r), c + dir * (0.92f * r), TICK, 2.0f, Antialias::Yes);
    }
}

void QuilJoystickView::draw_knob(eng::Canvas& canvas, eng::Vec2 at) const {
    // The shadow lies 3 px lower and is painted first, so the knob covers all but its lower rim.
    canvas.circle(at + eng::Vec2{0, 3}, KNOB_R, {0, 0, 0, 0.22f});
    if (_knob_tex.valid()) {
        const float h = KNOB_PICTURE * 0.5f;
        canvas.texture_rect(_knob_tex, {at.x - h, at.y - h, KNOB_PICTURE, KNOB_PICTURE},
                            _active ? ACTIVE_TINT : Color{});
        return;
    }
    canvas.circle(at, KNOB_R, _active ? KNOB_ACTIVE : KNOB_IDLE);
    QuilHudKit::ring(canvas, at, 41.0f, KNOB_RING, 3.0f);
    canvas.circle(at + eng::Vec2{-12, -13}, 13.0f, KNOB_SHINE);
}
