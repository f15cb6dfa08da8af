#pragma once
// The SDL event pump: turns SDL's events into engine input events (no SDL type leaves this
// module). Pointer positions arrive in canvas units. SDL's own touch-to-mouse events are dropped:
// the router emulates the mouse from touches itself, once, for device and injected touches alike.
// Fingers get indices 0, 1, 2... in the order they touch down (the lowest free index).
#include <array>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/platform/input_feed.h"

union SDL_Event;

namespace eng {

class EventPump final : public InputFeed {
public:
    static constexpr int MAX_FINGERS = 10;

    /** Initialises SDL's event handling (the window normally did already). */
    EventPump();
    PollResult poll(InputRouter& input, const Viewport& logical) override;

private:
    struct Finger {
        int64_t id = 0;
        bool down = false;
        Vec2 last;     /**< canvas units */
    };
    enum class Claim { No, Yes };

    /** The finger's index, giving it the lowest free one on first touch; -1 when all are taken. */
    int finger_index(int64_t id, Claim claim);
    void translate(const SDL_Event& e, InputRouter& input, const Viewport& logical);
    void mouse(const SDL_Event& e, InputRouter& input, const Viewport& logical);
    void finger(const SDL_Event& e, InputRouter& input, const Viewport& logical);

    std::array<Finger, MAX_FINGERS> _fingers{};
    Vec2 _mouse;       /**< last mouse position, canvas units */
};

}  // namespace eng
