#pragma once
// Whole gestures routed through the real input router at once: a press and its release.
#include <string>

#include "engine/input/input_event.h"
#include "engine/input/input_router.h"

namespace test {

inline void tap(eng::InputRouter& input, eng::Vec2 at) {
    input.route(eng::synthetic_touch(0, true, at));
    input.route(eng::synthetic_touch(0, false, at));
}

inline void click(eng::InputRouter& input, eng::Vec2 at, eng::MouseButton b = eng::MouseButton::Left) {
    input.route(eng::synthetic_mouse_button(b, true, at));
    input.route(eng::synthetic_mouse_button(b, false, at));
}

inline void press_key(eng::InputRouter& input, eng::Key k, uint8_t mods = eng::MOD_NONE) {
    input.route(eng::synthetic_key(k, true, mods));
    input.route(eng::synthetic_key(k, false, mods));
}

inline void type_text(eng::InputRouter& input, const std::string& utf8) {
    input.route(eng::InputEvent{eng::TextEvent{utf8}});
}

}  // namespace test
