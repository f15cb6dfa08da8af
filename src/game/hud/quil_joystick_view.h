#pragma once
// The joystick as drawn: its base (the packaged picture, else a dark disc with gold rings), a
// faint inner ring and a tick for each of the eight directions, and the knob with its shadow
// (the packaged picture, else a drawn knob). A 220 px square that the pointer goes through; the
// HUD's own routing drives it. Recorded anew only when the knob or its state changes.
#include "engine/render/texture.h"
#include "engine/ui/control.h"

class QuilJoystickView : public eng::Control {
public:
    static constexpr float SIZE = 220.0f;  /**< px */
    static constexpr float KNOB_R = 44.0f;
    static constexpr float KNOB_PICTURE = 104.0f;

    QuilJoystickView();

    /** knob: offset from the centre, px; active: a pointer drives it. */
    void set_knob(eng::Vec2 knob, bool active);
    eng::Vec2 knob() const { return _knob; }
    bool active() const { return _active; }

protected:
    void draw(eng::Canvas& canvas) override;

private:
    void draw_base(eng::Canvas& canvas, eng::Vec2 c, float r) const;
    void draw_knob(eng::Canvas& canvas, eng::Vec2 at) const;

    eng::Vec2 _knob;
    bool _active = false;
    bool _looked_up = false;  /**< the pictures are looked up once, at the first draw */
    eng::Texture _base_tex;
    eng::Texture _knob_tex;
};
