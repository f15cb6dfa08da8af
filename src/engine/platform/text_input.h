#pragma once
// The system's text input (IME and, on touch systems, its on-screen keyboard). SDL delivers
// committed text as TextEvents while text input is on; desktop systems start with it on.
#include "engine/core/math.h"

namespace eng {

/** Turns text input on; rect (window logical units) is where the field is, for the IME's popup. */
void start_text_input(Rect2 field_rect);
void stop_text_input();
bool text_input_active();

}  // namespace eng
