#pragma once
// The red screen-edge overlay: seven rectangle outlines, the outermost strongest, so the red
// gathers at the screen's edges. A full-screen control the pointer goes through; the frame step
// sets its strength every frame.
#include "engine/ui/control.h"
#include "game/core/quil_main.h"

class QuilMain::Vignette : public eng::Control {
public:
    static constexpr int BANDS = 7;
    /** Strengths at or below this draw nothing. */
    static constexpr float MIN_ALPHA = 0.003f;

    Vignette();

    float alpha() const { return _alpha; }
    /** 0..1; redraws only when it changes. */
    void set_alpha(float a);

protected:
    void draw(eng::Canvas& canvas) override;

private:
    float _alpha = 0.0f;  /**< overall strength 0..1 */
};
