#include <cmath>

#include "game/world/quil_actor.h"

std::string_view QuilActor::cardinal_of(std::string_view f) {
    for (std::string_view c : FACINGS4) {
        if (c == f) return c;
    }
    for (const auto& [diagonal, cardinal] : CARDINAL) {
        if (diagonal == f) return cardinal;
    }
    return "down";
}

std::string_view QuilActor::facing_from_vec(eng::Vec2 d, std::string_view prev) {
    if (!(d.length() >= 0.01f)) return prev.empty() ? "down" : cardinal_of(prev);
    const std::string_view horizontal = d.x > 0 ? "right" : "left";
    const std::string_view vertical = d.y > 0 ? "down" : "up";
    const float ax = std::abs(d.x), ay = std::abs(d.y);
    if (ax > 1.08f * ay) return horizontal;
    if (ay > 1.08f * ax) return vertical;
    // Near the diagonal: keep what was showing when it is one of the two, so a diagonal walk
    // does not flicker between sprites.
    if (!prev.empty()) {
        const std::string_view p = cardinal_of(prev);
        if (p == horizontal || p == vertical) return p;
    }
    if (d.x > 0) return d.y > 0 ? "down" : "right";
    return d.y > 0 ? "left" : "up";
}

void QuilActor::set_facing_name(std::string_view f) {
    for (std::string_view name : FACINGS8) {
        if (name != f) continue;
        facing = cardinal_of(f);
        dir = facing == "left" ? -1 : 1;
        return;
    }
}

void QuilActor::set_facing(const Json& f) {
    if (f.is_string()) {
        set_facing_name(f.get_ref<const std::string&>());
    } else if (f.is_number()) {
        // Only the sign of the integer part counts; a huge number is never made an integer.
        const double v = eng::as_num(f);
        const bool left = std::trunc(v) < 0.0;
        dir = left ? -1 : 1;
        facing = left ? "left" : "right";
    }
}

void QuilActor::face_toward(eng::Vec2 target) { set_facing_name(facing_from_vec(target - position(), facing)); }
