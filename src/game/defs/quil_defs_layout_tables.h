#pragma once
// The written-down ground layouts (design units), read by QuilDefs::td_layout.
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "game/defs/quil_defs_types.h"

namespace quil_defs {

/** A layout as written: design units, no terrain sets. */
struct RawLayout {
    std::string_view map;
    eng::Color gcol;
    eng::Color pcol;
    bool road_crisp = false;
    std::string_view scatter;
    std::span<const std::string_view> scatter_mix;
    int scatter_n = -1; /**< how many to plant before doubling; -1: not given */
    std::span<const eng::Rect2> paths;
    std::span<const eng::Rect2> water;
    eng::Rect2 plaza;   /**< zero size: none */
    std::span<const QuilProp> props;
    std::span<const QuilProp> extra_props; /**< appended after props */
};

/** The terrain sets and sides of a map's base ground, roads and plaza. */
struct TerrainRow {
    std::string_view map;
    std::string_view base_set;
    int base_side;
    std::string_view road_set;
    int road_side;
    std::string_view plaza_set;
    int plaza_side;
};

/** What a map without a layout of its own gets on top of the generic one. */
struct GenericTheme {
    std::string_view map;
    eng::Color gcol;
    bool stony; /**< planted with rocks rather than trees */
    std::span<const std::string_view> scatter_mix;
    std::span<const QuilProp> props;
};

/** The eight maps with a layout of their own. */
std::span<const RawLayout> own_layouts();
/** Terrain rows; the first (the village's) also serves every map not listed. */
std::span<const TerrainRow> terrain_rows();
/** Themes of the generic maps; the last row (empty map id) serves any other id. */
std::span<const GenericTheme> generic_themes();
/** Props that every generic layout has before its themed ones. */
std::span<const QuilProp> generic_props();

}  // namespace quil_defs
