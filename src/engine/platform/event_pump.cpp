/*
 * Drains SDL's event queue and pushes matching engine events into the InputRouter. poll() hands
 * each event to translate(), which deals with keys, text and focus itself and passes pointer
 * events on to mouse() and finger(). Those two convert positions to canvas units and remember the
 * last one, per finger and for the mouse, because the movement deltas are computed from it.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include "engine/input/input_router.h"
#include "engine/platform/sdl_keys.h"
#include "engine/scene/viewport.h"

namespace eng {

namespace {

MouseButton button_from_sdl(Uint8 b) {
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    // mouse() filters with known_button() first, so only the left button reaches this fallback.
    return MouseButton::Left;
}

uint8_t buttons_from_sdl(Uint32 state) {
    uint8_t out = 0;
    if (state & SDL_BUTTON_LMASK) out |= 1;
    if (state & SDL_BUTTON_MMASK) out |= 2;
    if (state & SDL_BUTTON_RMASK) out |= 4;
    return out;
}

bool known_button(Uint8 b) { return b == SDL_BUTTON_LEFT || b == SDL_BUTTON_MIDDLE || b == SDL_BUTTON_RIGHT; }

void push(InputRouter& input, auto event) { input.push(InputEvent{std::move(event), EventSource::Device}); }

}  // namespace

EventPump::EventPump() {
    // Touches reach the game once, as touches; the router derives the mouse sequence.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_InitSubSystem(SDL_INIT_EVENTS);
}

int EventPump::finger_index(int64_t id, Claim claim) {
    for (int i = 0; i < MAX_FINGERS; ++i) {
        // Fingers already down are searched first, so a second down event with the same id keeps
        // its index instead of taking another slot.
        if (_fingers[size_t(i)].down && _fingers[size_t(i)].id == id) return i;
    }
    // A move or lift from a finger that holds no slot, such as an eleventh touch, ends here, and
    // finger() ignores it.
    if (claim == Claim::No) return -1;
    for (int i = 0; i < MAX_FINGERS; ++i) {
        Finger& f = _fingers[size_t(i)];
        if (!f.down) {
            // Overwrites what the slot's previous finger left. With 0 and 1 down, lifting 0 makes
            // the next touch 0 again.
            f = Finger{id, true, {}};
            return i;
        }
    }
    return -1;
}

PollResult EventPump::poll(InputRouter& input, const Viewport& logical) {
    PollResult result = PollResult::Continue;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const bool closed = e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE;
        // Quit is only noted; the loop goes on, so the events behind it are still delivered.
        if (e.type == SDL_QUIT || closed) result = PollResult::Quit;
        translate(e, input, logical);
    }
    return result;
}

void EventPump::translate(const SDL_Event& e, InputRouter& input, const Viewport& logical) {
    switch (e.type) {
    case SDL_WINDOWEVENT:
        // Keys let go while another window has the focus send no release to this one, so they
        // would otherwise stay held.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release_all_keys();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        push(input, KeyEvent{key_from_sdl(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0,
                             mods_from_sdl(e.key.keysym.mod)});
        break;
    case SDL_TEXTINPUT:
        push(input, TextEvent{e.text.text});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        mouse(e, input, logical);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        finger(e, input, logical);
        break;
    default:
        break;
    }
}

void EventPump::mouse(const SDL_Event& e, InputRouter& input, const Viewport& logical) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        Vec2 at = logical.to_canvas({float(e.motion.x), float(e.motion.y)});
        // The delta is taken against the old _mouse, so _mouse may be updated only after this
        // push.
        push(input, MouseMotionEvent{at, at - _mouse, buttons_from_sdl(e.motion.state), PointerOrigin::Mouse});
        _mouse = at;
    } else if (e.type == SDL_MOUSEWHEEL) {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        // The wheel event is given the last known mouse position, since only its scroll amounts
        // are read from SDL here.
        push(input, MouseWheelEvent{Vec2(e.wheel.preciseX, e.wheel.preciseY) * flip, _mouse});
    } else {
        if (e.button.which == SDL_TOUCH_MOUSEID || !known_button(e.button.button)) return;
        // A click also moves the remembered position, so the next motion is measured from it.
        _mouse = logical.to_canvas({float(e.button.x), float(e.button.y)});
        push(input, MouseButtonEvent{button_from_sdl(e.button.button), e.type == SDL_MOUSEBUTTONDOWN, _mouse,
                                     e.button.clicks, PointerOrigin::Mouse});
    }
}

void EventPump::finger(const SDL_Event& e, InputRouter& input, const Viewport& logical) {
    const bool down = e.type == SDL_FINGERDOWN;
    const int index = finger_index(int64_t(e.tfinger.fingerId), down ? Claim::Yes : Claim::No);
    if (index < 0) return;
    Finger& f = _fingers[size_t(index)];
    // SDL gives touch positions as fractions of the window. At x 0.5 in a window 800 wide, the
    // point passed to to_canvas() is 400.
    Vec2 at = logical.to_canvas({e.tfinger.x * logical.window.x, e.tfinger.y * logical.window.y});
    if (e.type == SDL_FINGERMOTION) {
        push(input, TouchDragEvent{index, at, at - f.last});
    } else {
        push(input, TouchEvent{index, down, at});
        // The slot is freed only on lifting; from then on the next new touch may take this index.
        if (!down) f.down = false;
    }
    // Also set on touch-down, which gives the first drag its starting point.
    f.last = at;
}

}  // namespace eng
