#pragma once
// The veil laid over a skill button: while its cooldown runs, a dark sector from 12 o'clock
// clockwise over the part still to run, with a gold hand at its end and a gold rim; at the end,
// a pale gold wash and a ring that closes in as the ready flash fades. Circular over the round
// combat slots, square over the hotbar's keys. The pointer goes through it; it is recorded anew
// only when what it shows changes.
#include "engine/ui/control.h"

class QuilCooldownVeil : public eng::Control {
public:
    enum class Shape { Round, Square };
    static constexpr eng::Color SHADE{0.02f, 0.02f, 0.03f, 0.78f};
    static constexpr eng::Color HAND{1.0f, 0.82f, 0.35f, 0.95f};
    static constexpr eng::Color RIM{1.0f, 0.82f, 0.35f, 0.9f};
    static constexpr eng::Color WASH{1.0f, 0.92f, 0.62f};
    static constexpr eng::Color RING{1.0f, 0.85f, 0.4f};
    static constexpr int MAX_STEPS = 40;  /**< edge steps of a whole sector */

    explicit QuilCooldownVeil(Shape shape);

    /** frac: 0..1 of the cooldown still to run; flash: 0..1 of the ready flash left. */
    void set_state(float frac, float flash);
    float frac() const { return _frac; }
    float flash() const { return _flash; }

    /** The edge point at an angle (radians clockwise from 12 o'clock), local coordinates. */
    eng::Vec2 edge_point(float angle) const;

    const bool round_shape;

protected:
    void draw(eng::Canvas& canvas) override;

private:
    void draw_sector(eng::Canvas& canvas) const;
    void draw_flash(eng::Canvas& canvas) const;

    float _frac = 0.0f;
    float _flash = 0.0f;
};
