#pragma once
// Where characters can walk on the built-in layouts, asked of the world view's own collision
// built from a layout's props and water (no scatter, no border).
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "game/defs/quil_defs.h"
#include "game/world/quil_collision.h"
#include "game/world/quil_prop_kinds.h"

namespace test_defs {

using eng::Rect2;
using eng::Vec2;

/** The radius the movement checks use for a walker. */
constexpr float kWalkerRadius = 22.0f;

inline std::optional<Rect2> footprint(const QuilProp& p) { return QuilPropKinds::footprint(p.kind, {p.x, p.y}, p.h); }

inline bool is_vegetation(std::string_view kind) { return QuilPropKinds::is_veg(kind); }

/** Whether a walker of radius 22 at p is stopped by a prop or water of the layout. */
inline bool walk_blocked(const QuilMapLayout& l, Vec2 p) {
    return QuilCollision::from_layout(l, {1e5f, 1e5f})._walk_blocked(p, kWalkerRadius);
}

/** First blocked point on the segment from a to b, sampled every pixel. */
inline std::optional<Vec2> first_block(const QuilMapLayout& l, Vec2 a, Vec2 b) {
    const QuilCollision c = QuilCollision::from_layout(l, {1e5f, 1e5f});
    const int steps = static_cast<int>(a.distance_to(b));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = a.lerp(b, steps ? static_cast<float>(i) / steps : 0.0f);
        if (c._walk_blocked(p, kWalkerRadius)) return p;
    }
    return std::nullopt;
}

}  // namespace test_defs
