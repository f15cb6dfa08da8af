// td_layout: a map's written layout (own or generic) with terrain sets, scaled to world pixels.
#include <algorithm>
#include <cmath>

#include "game/defs/quil_defs.h"
#include "game/defs/quil_defs_layout_tables.h"

namespace {

using eng::Rect2;
using quil_defs::GenericTheme;
using quil_defs::RawLayout;
using quil_defs::TerrainRow;

/** Planting counts are written for the old map size and doubled, within what the view can afford. */
constexpr int MAX_SCATTER = 260;
/** The generic maps' planting counts as written. */
constexpr int STONY_SCATTER = 30;
// Doubled by td_layout to 240, still under MAX_SCATTER; the stony count goes from 30 to 60.
constexpr int TREE_SCATTER = 120;
/** The one road across every generic map. */
constexpr Rect2 kGenericRoad{128, 896, 2560, 128};

// A null result is how both callers learn that the map is generic. Otherwise the pointer leads
// into the static table and stays valid.
const RawLayout* own_layout(std::string_view map_id) {
    for (const RawLayout& l : quil_defs::own_layouts()) {
        if (l.map == map_id) return &l;
    }
    return nullptr;
}

const GenericTheme& theme_of(std::string_view map_id) {
    auto themes = quil_defs::generic_themes();
    for (const GenericTheme& t : themes) {
        if (t.map == map_id) return t;
    }
    // Needs at least one row, as does front() in terrain_of; an unlisted id such as "map12" gets
    // this theme together with the village's terrain.
    return themes.back();
}

const TerrainRow& terrain_of(std::string_view map_id) {
    auto rows = quil_defs::terrain_rows();
    for (const TerrainRow& r : rows) {
        if (r.map == map_id) return r;
    }
    return rows.front();
}

QuilMapLayout from_own(const RawLayout& raw) {
    QuilMapLayout out;
    out.gcol = raw.gcol;
    out.pcol = raw.pcol;
    out.road_crisp = raw.road_crisp;
    out.paths.assign(raw.paths.begin(), raw.paths.end());
    out.water.assign(raw.water.begin(), raw.water.end());
    out.plaza = raw.plaza;
    out.props.assign(raw.props.begin(), raw.props.end());
    out.scatter = raw.scatter;
    out.scatter_mix.assign(raw.scatter_mix.begin(), raw.scatter_mix.end());
    // The negative marker must not reach the result, where td_layout would double it as if it were
    // a count.
    if (raw.scatter_n >= 0) out.scatter_n = raw.scatter_n;
    return out;
}

// Sets no water, plaza or road_crisp, so these keep the defaults of QuilMapLayout.
QuilMapLayout from_theme(const GenericTheme& theme) {
    QuilMapLayout out;
    out.gcol = theme.gcol;
    out.pcol = eng::Color(0.58f, 0.5f, 0.38f);
    out.paths.push_back(kGenericRoad);
    const auto common = quil_defs::generic_props();
    out.props.assign(common.begin(), common.end());
    out.props.insert(out.props.end(), theme.props.begin(), theme.props.end());
    out.scatter = theme.stony ? "rock" : "tree";
    out.scatter_mix.assign(theme.scatter_mix.begin(), theme.scatter_mix.end());
    out.scatter_n = theme.stony ? STONY_SCATTER : TREE_SCATTER;
    return out;
}

void set_terrain(QuilMapLayout& out, const TerrainRow& row) {
    out.wang = row.base_set;
    out.base = row.base_side;
    out.path_wang = row.road_set;
    out.path_side = row.road_side;
    out.plaza_wang = row.plaza_set;
    out.plaza_side = row.plaza_side;
}

Rect2 scaled(const Rect2& r) {
    const auto s = static_cast<float>(QuilDefs::MAP_SCALE);
    return {r.x * s, r.y * s, r.w * s, r.h * s};
}

// Multiplies in place, so it may run only once per layout; a second run would apply MAP_SCALE
// twice.
void scale_to_world(QuilMapLayout& l) {
    for (Rect2& r : l.paths) r = scaled(r);
    for (Rect2& r : l.water) r = scaled(r);
    l.plaza = scaled(l.plaza);
    const auto s = static_cast<float>(QuilDefs::MAP_SCALE);
    for (QuilProp& p : l.props) {
        p.x *= s;
        p.y *= s;
    }
}

}  // namespace

// Returns design units without terrain sets, extra props or doubled planting counts; td_layout
// adds all of these.
QuilMapLayout QuilDefs::_td_layout_raw(std::string_view map_id) {
    const RawLayout* own = own_layout(map_id);
    return own ? from_own(*own) : from_theme(theme_of(map_id));
}

QuilMapLayout QuilDefs::td_layout(std::string_view map_id) {
    QuilMapLayout out = _td_layout_raw(map_id);
    if (const RawLayout* own = own_layout(map_id)) {
        // Has to come before scale_to_world, or the extra props would keep design units while the
        // rest are in world pixels.
        out.props.insert(out.props.end(), own->extra_props.begin(), own->extra_props.end());
    }
    set_terrain(out, terrain_of(map_id));
    scale_to_world(out);
    // The test asks whether a count is given, not whether it is non-zero, so assembly's 0 passes
    // through and stays 0. Written counts up to 130 double in full; 131 would give 262 and be cut
    // to 260.
    if (out.scatter_n) out.scatter_n = std::min(MAX_SCATTER, static_cast<int>(std::lround(*out.scatter_n * 2.0)));
    return out;
}
