#pragma once
// Floating texts: each pops in over its first 0.16 s with a slight overshoot, rises 78 px over
// its life while it drifts sideways, and fades as 1 − k². Drawn in the bold font, centred on its
// point, outlined in black.
#include "engine/core/math.h"
#include "game/fx/quil_fx_records.h"

namespace eng {
class Canvas;
class Gui;
}  // namespace eng

namespace quil_fx {

/** Where and how a floating text is drawn at its current age. */
struct NumberLayout {
    int font_size = 10;    /**< px, never below 10 */
    eng::Vec2 pos;         /**< px: the text's horizontal centre on its baseline */
    float alpha = 1.0f;    /**< the text's alpha; the outline takes 0.8 of it */
    float outline = 6.0f;  /**< px: 8 from a font size of 30 on */
};

NumberLayout number_layout(const number_record& n);

/** Draws one floating text; without a toolkit to measure with, its width counts as 0. */
void draw_number(eng::Canvas& canvas, eng::Gui* gui, const number_record& n);

}  // namespace quil_fx
