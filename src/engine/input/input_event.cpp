/*
 * Picks out a pointer position by testing at compile time which event alternatives have a position
 * member.
 */
#include "engine/input/input_event.h"

namespace eng {

std::optional<Vec2> InputEvent::pointer_position() const {
    return std::visit(
        [](const auto& e) -> std::optional<Vec2> {
            if constexpr (requires { e.position; }) return e.position;
            return std::nullopt;
        },
        data);
}

}  // namespace eng
