#pragma once
// What a prop's kind means on the map: vegetation that must not stand bare on stone or water,
// props tall enough to stop a low flyer, props that sway, the walking footprint of solid ones,
// and which ground a terrain set's side is.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

struct QuilMapLayout;

class QuilPropKinds {
public:
    QuilPropKinds() = delete;

    /** One SOLID row: footprint width and depth as factors of the prop's height. */
    struct SolidRow {
        std::string_view kind;
        float w;
        float d;
    };

    static const std::array<std::string_view, 12> VEG_KINDS;
    static const std::array<std::string_view, 21> TALL_KINDS;
    static const std::array<std::string_view, 14> SWAY_KINDS;
    /** The table's 32 rows, a row of several kinds written once per kind. */
    static const std::array<SolidRow, 44> SOLID;

    static bool is_veg(std::string_view kind);
    static bool is_tall(std::string_view kind);
    static bool sways(std::string_view kind);
    /** The walking footprint: w x d on the foot point, centred on x; none for kinds not in SOLID. */
    static std::optional<eng::Rect2> footprint(std::string_view kind, eng::Vec2 foot, float h);
    /** What stops a low flyer: 0.94 h tall, 0.72 h wide for trees, else the SOLID width. */
    static std::optional<eng::Rect2> tall_footprint(std::string_view kind, eng::Vec2 foot, float h);

    /** "water", "soil", "stone" or "snow": the ground of a terrain set's side 0 or 1. */
    static std::string_view _wang_surface(std::string_view set, int side);
    /** The ground under a point of a layout: water, then the plaza, then a path, then the base. */
    static std::string_view ground_kind_at(const QuilMapLayout& layout, eng::Vec2 pos);
};
