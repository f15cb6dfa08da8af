#pragma once
// Where a map's props stand: the layout's own, then a seeded scatter of trees, rocks and the like
// between them that keeps clear of roads, water, the plaza, portals, the arrival point and the
// NPCs. The same inputs always give the same props; the seed comes from the map id.
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct QuilMapLayout;

/** One placed prop: its kind, foot point and height, and whether it stands in a stone planter. */
struct QuilPlacedProp {
    std::string_view kind;  /**< names from the client's own tables */
    float x = 0;
    float y = 0;
    float h = 0;            /**< px */
    bool planter = false;
};

class QuilPropPlacer {
public:
    QuilPropPlacer() = delete;

    /** Scattered candidates are looked for until this many times the wanted count were drawn. */
    static constexpr int CANDIDATES_PER_PROP = 30;

    /** avoid: the portals, the arrival point and the NPCs, which the scatter keeps 190 px from. */
    static std::vector<QuilPlacedProp> _build_props(const QuilMapLayout& layout, std::string_view map_id,
                                                    eng::Vec2 map_size, std::span<const eng::Vec2> avoid);
    /** Keep-clear radius of a layout prop. */
    static float keep_clear(std::string_view kind, float h);
    /** The scatter's seed for a map. */
    static uint64_t seed_of(std::string_view map_id);
};
