/*
 * Builds the prop list by drawing random spots and rejecting the bad ones. The layout's props go
 * in first with a radius of their own, and clear_spot then tests each candidate against the map's
 * areas and everything placed so far, so an accepted prop becomes an obstacle for the next. All
 * random values come from one generator in a fixed order; adding, dropping or moving a draw shifts
 * every prop after it.
 */
#include "game/world/quil_prop_placer.h"

#include "engine/core/hash.h"
#include "engine/core/rng.h"
#include "game/defs/quil_defs_types.h"
#include "game/world/quil_prop_kinds.h"

namespace {

constexpr float SCATTER_CLEAR = 118.0f;
constexpr float AVOID_R = 190.0f;

// Working record of a build: the radius matters only while candidates are tested and is dropped
// from the result.
struct Placed {
    QuilPlacedProp prop;
    float clear;  /**< nothing scattered within this radius of it */
};

bool big_building(std::string_view kind) {
    return kind.starts_with("house") || kind == "sect_hall" || kind == "tea_house" || kind == "forge_shed" ||
           kind == "pagoda";
}

bool tall_tree(std::string_view kind) {
    return kind == "tree" || kind == "pine" || kind == "spirit_tree" || kind == "cherry_tree" ||
           kind == "peach_tree" || kind == "snow_pine";
}

// Growing the rectangles turns the test into a margin check: a point up to about grow outside a
// rectangle still counts as in it.
bool in_any(const std::vector<eng::Rect2>& rects, eng::Vec2 p, float grow) {
    for (const eng::Rect2& r : rects) {
        if (r.grown(grow).has_point(p)) return true;
    }
    return false;
}

/** A candidate off the roads, the water and the plaza, far from the avoid points and the props. */
bool clear_spot(const QuilMapLayout& l, eng::Vec2 p, std::span<const eng::Vec2> avoid, const std::vector<Placed>& placed) {
    if (in_any(l.paths, p, 70) || in_any(l.water, p, 60)) return false;
    // A plaza without area means there is none. Unless skipped, the growth would turn it into a
    // blocked square 220 px wide around its corner.
    if (l.plaza.w > 0 && l.plaza.h > 0 && l.plaza.grown(110).has_point(p)) return false;
    for (eng::Vec2 a : avoid) {
        if (p.distance_to(a) < AVOID_R) return false;
    }
    for (const Placed& q : placed) {
        if (p.distance_to({q.prop.x, q.prop.y}) < q.clear) return false;
    }
    return true;
}

// One draw is cut into bands. With a mix, 34% of props come from it, 14% are rocks, 8% flowers and
// 44% the map's main kind; without one, rocks take the whole range below 0.48. A crystal map skips
// the rock and flower bands.
std::string_view scatter_kind(const QuilMapLayout& l, eng::Rng& rng) {
    const double r = rng.uniform01();
    if (!l.scatter_mix.empty() && r < 0.34) {
        return l.scatter_mix[size_t(rng.range(0, int64_t(l.scatter_mix.size()) - 1))];
    }
    if (l.scatter != "crystal") {
        if (r < 0.48) return "rock";
        if (r < 0.56) return "flowers";
    }
    return l.scatter;
}

}  // namespace

// Larger props push the scatter further away: a house of h = 300 keeps 280 px clear, a stall of h
// = 150 keeps 141 px.
float QuilPropPlacer::keep_clear(std::string_view kind, float h) {
    if (big_building(kind)) return h * 0.72f + 64.0f;
    if (kind == "stall" || kind == "market_awning" || kind == "alchemy_furnace") return h * 0.62f + 48.0f;
    return SCATTER_CLEAR;
}

// Unsigned arithmetic, so an overflow simply wraps. Changing either constant rearranges the
// scatter of the maps.
uint64_t QuilPropPlacer::seed_of(std::string_view map_id) {
    return uint64_t(eng::string_hash(map_id)) * 7919u + 104729u;
}

std::vector<QuilPlacedProp> QuilPropPlacer::_build_props(const QuilMapLayout& l, std::string_view map_id,
                                                         eng::Vec2 size, std::span<const eng::Vec2> avoid) {
    std::vector<Placed> placed;
    for (const QuilProp& p : l.props) {
        const bool planter = QuilPropKinds::is_veg(p.kind) && QuilPropKinds::ground_kind_at(l, {p.x, p.y}) == "stone";
        placed.push_back({{p.kind, p.x, p.y, p.h, planter}, keep_clear(p.kind, p.h)});
    }
    // A count given by the layout wins, even 0, which turns the scatter off.
    const int wanted = l.scatter_n.value_or(l.scatter == "crystal" ? 70 : 120);
    // On a map too small for the margins there is nowhere to scatter.
    const bool room = size.x - 90 > 90 && size.y - 70 > 110;
    eng::Rng rng(seed_of(map_id));
    const bool stone_base = l.wang == "cave_stone" || l.wang == "lava_rock";
    int scattered = 0;
    // The cap ends the search on a crowded map: 120 wanted props allow 3600 candidates, after
    // which fewer are accepted as the result.
    for (int drawn = 0; room && scattered < wanted && drawn < CANDIDATES_PER_PROP * wanted; ++drawn) {
        const float x = float(rng.uniform(90.0, size.x - 90.0));
        const float y = float(rng.uniform(110.0, size.y - 70.0));
        if (!clear_spot(l, {x, y}, avoid, placed)) continue;
        std::string_view kind = scatter_kind(l, rng);
        // Scattered props get no planter, so plants landing on stone are swapped for a mineral.
        // The height is drawn after the swap and therefore fits the final kind.
        if (QuilPropKinds::is_veg(kind) && QuilPropKinds::ground_kind_at(l, {x, y}) == "stone") {
            kind = stone_base ? "crystal" : "rock";
        }
        const float h = float(tall_tree(kind) ? rng.uniform(150.0, 230.0) : rng.uniform(56.0, 120.0));
        placed.push_back({{kind, x, y, h, false}, SCATTER_CLEAR});
        ++scattered;
    }
    std::vector<QuilPlacedProp> out;
    out.reserve(placed.size());
    // The kind is copied as a view, so the storage behind the names must outlive the returned
    // list.
    for (const Placed& p : placed) out.push_back(p.prop);
    return out;
}
