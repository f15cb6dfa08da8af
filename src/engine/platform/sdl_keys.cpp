/*
 * Translates SDL key codes and modifier bits into the engine's own. Letters and digits are
 * computed by offset, other keys are looked up in a table, and a code found in neither becomes
 * Key::Unknown.
 */
#include "engine/platform/sdl_keys.h"

namespace eng {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    Key key;
};

// Searched from the top by key_from_sdl(). A key outside the letter and digit ranges needs an
// entry here to be recognised.
constexpr KeyPair OTHER_KEYS[] = {
    {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::KpEnter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_INSERT, Key::Insert}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift}, {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl}, {SDLK_LALT, Key::LeftAlt}, {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftSuper}, {SDLK_RGUI, Key::RightSuper},
    {SDLK_F1, Key::F1}, {SDLK_F2, Key::F2}, {SDLK_F3, Key::F3}, {SDLK_F4, Key::F4}, {SDLK_F5, Key::F5},
    {SDLK_F6, Key::F6}, {SDLK_F7, Key::F7}, {SDLK_F8, Key::F8}, {SDLK_F9, Key::F9}, {SDLK_F10, Key::F10},
    {SDLK_F11, Key::F11}, {SDLK_F12, Key::F12},
    {SDLK_MINUS, Key::Minus}, {SDLK_EQUALS, Key::Equals}, {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket}, {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_SEMICOLON, Key::Semicolon}, {SDLK_QUOTE, Key::Apostrophe}, {SDLK_BACKQUOTE, Key::Grave},
    {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period}, {SDLK_SLASH, Key::Slash},
};

}  // namespace

Key key_from_sdl(SDL_Keycode code) {
    // Relies on Key listing A to Z without gaps and in order, as SDL's codes do: SDLK_c is SDLK_a
    // + 2 and gives Key::A + 2. The digits below need the same of Num0 to Num9.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Num0) + (code - SDLK_0));
    for (const KeyPair& p : OTHER_KEYS) {
        if (p.sdl == code) return p.key;
    }
    return Key::Unknown;
}

uint8_t mods_from_sdl(Uint16 mods) {
    uint8_t out = MOD_NONE;
    // Each KMOD mask covers the left and right key, so the side is lost here. Other bits, such as
    // Caps Lock, are dropped.
    if (mods & KMOD_SHIFT) out |= MOD_SHIFT;
    if (mods & KMOD_CTRL) out |= MOD_CTRL;
    if (mods & KMOD_ALT) out |= MOD_ALT;
    if (mods & KMOD_GUI) out |= MOD_SUPER;
    return out;
}

}  // namespace eng
