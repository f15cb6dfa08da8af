/*
 * Thin wrappers over SDL's text input; fractional field coordinates are truncated toward zero
 * before SDL sees them.
 */
#include "engine/platform/text_input.h"

#include <SDL.h>

namespace eng {

void start_text_input(Rect2 r) {
    SDL_Rect rect{int(r.x), int(r.y), int(r.w), int(r.h)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void stop_text_input() { SDL_StopTextInput(); }

bool text_input_active() { return SDL_IsTextInputActive() == SDL_TRUE; }

}  // namespace eng
