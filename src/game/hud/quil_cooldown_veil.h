#pragma once
// The veil laid over a skill button while its cooldown runs: circular over the round combat
// slots, square over the hotbar's keys. The pointer goes through it.
#include "engine/ui/control.h"

class QuilCooldownVeil : public eng::Control {
public:
    enum class Shape { Round, Square };

    explicit QuilCooldownVeil(Shape shape) : eng::Control("veil"), round_shape(shape == Shape::Round) {
        set_pointer_filter(eng::PointerFilter::Ignore);
    }

    bool round_shape;
};
