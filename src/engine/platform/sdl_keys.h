#pragma once
// SDL key codes to engine keys (platform-internal: included by the pump's source only).
#include <SDL.h>

#include "engine/input/key.h"

namespace eng {

Key key_from_sdl(SDL_Keycode code);
uint8_t mods_from_sdl(Uint16 mods);

}  // namespace eng
