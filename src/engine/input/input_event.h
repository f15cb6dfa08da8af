#pragma once
// Engine input events: what the platform makes of device input, and what tests and the self-test
// inject. Pointer positions are canvas units (the window is already mapped). A touch's first
// finger is also delivered as an emulated left-button mouse sequence (see InputRouter), flagged
// with PointerOrigin::TouchEmulated so that real touch, emulated mouse and real mouse differ.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace eng {

enum class EventSource { Device, Synthetic };
enum class PointerOrigin { Mouse, TouchEmulated };
enum class MouseButton : uint8_t { Left = 1, Middle = 2, Right = 3 };

struct KeyEvent {
    Key key = Key::Unknown;
    bool pressed = true;
    bool echo = false;       /**< a repeat of a held key */
    uint8_t mods = MOD_NONE; /**< KeyMod flags */
};

/** Committed text (UTF-8), from the system's text input. */
struct TextEvent {
    std::string text;
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool pressed = true;
    Vec2 position;
    int clicks = 1;          /**< 2 for a double click */
    PointerOrigin origin = PointerOrigin::Mouse;
};

struct MouseMotionEvent {
    Vec2 position;
    Vec2 relative;           /**< canvas units moved since the last motion */
    uint8_t buttons = 0;     /**< held buttons: bit (button - 1) */
    PointerOrigin origin = PointerOrigin::Mouse;
};

struct MouseWheelEvent {
    Vec2 delta;              /**< steps; +y scrolls away from the user (up) */
    Vec2 position;           /**< the pointer's position */
};

/** A finger touching (pressed) or leaving (released) the screen. */
struct TouchEvent {
    int index = 0;           /**< 0 for the first finger down, then 1, 2... */
    bool pressed = true;
    Vec2 position;
};

struct TouchDragEvent {
    int index = 0;
    Vec2 position;
    Vec2 relative;
};

struct InputEvent {
    std::variant<KeyEvent, TextEvent, MouseButtonEvent, MouseMotionEvent, MouseWheelEvent, TouchEvent,
                 TouchDragEvent>
        data;
    EventSource source = EventSource::Device;

    template <typename T>
    const T* as() const { return std::get_if<T>(&data); }
    template <typename T>
    bool is() const { return std::holds_alternative<T>(data); }
    /** The pointer position of mouse, wheel and touch events; nullopt for keys and text. */
    std::optional<Vec2> pointer_position() const;
};

// ---- injected events (tests, the self-test): positions in canvas units ------------------------
inline InputEvent synthetic_touch(int index, bool pressed, Vec2 at) {
    return {TouchEvent{index, pressed, at}, EventSource::Synthetic};
}
inline InputEvent synthetic_drag(int index, Vec2 at, Vec2 relative) {
    return {TouchDragEvent{index, at, relative}, EventSource::Synthetic};
}
inline InputEvent synthetic_mouse_button(MouseButton button, bool pressed, Vec2 at) {
    return {MouseButtonEvent{button, pressed, at, 1, PointerOrigin::Mouse}, EventSource::Synthetic};
}
inline InputEvent synthetic_mouse_motion(Vec2 at, Vec2 relative, uint8_t buttons = 0) {
    return {MouseMotionEvent{at, relative, buttons, PointerOrigin::Mouse}, EventSource::Synthetic};
}
inline InputEvent synthetic_key(Key key, bool pressed, uint8_t mods = MOD_NONE) {
    return {KeyEvent{key, pressed, false, mods}, EventSource::Synthetic};
}

}  // namespace eng
