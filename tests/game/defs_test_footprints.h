#pragma once
// The walking footprints that the world view derives from layout props, for tests that check
// where characters can walk on the built-in layouts.
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/defs/quil_defs.h"

namespace test_defs {

using eng::Rect2;
using eng::Vec2;

/** How far the world view grows footprints for a walker of radius 22. */
constexpr float kWalkerGrow = 0.55f * 22.0f;

/** Walking footprint factors (width, depth) of the prop kinds used in the layouts. */
inline const std::map<std::string_view, std::pair<float, float>> kSolid = {
    {"house_a", {1.05f, 0.4f}}, {"house_b", {1.05f, 0.4f}}, {"house_c", {1.05f, 0.4f}},
    {"house_d", {1.05f, 0.4f}}, {"house_e", {1.05f, 0.4f}}, {"house_f", {1.05f, 0.4f}},
    {"sect_hall", {1.05f, 0.4f}}, {"stall", {0.85f, 0.36f}}, {"well", {0.75f, 0.45f}},
    {"tree", {0.16f, 0.14f}},  {"dead_tree", {0.16f, 0.14f}}, {"peach_tree", {0.16f, 0.14f}},
    {"snow_pine", {0.16f, 0.14f}}, {"pine", {0.15f, 0.13f}}, {"rock", {0.75f, 0.42f}},
    {"lantern", {0.28f, 0.2f}}, {"banner_sect", {0.3f, 0.16f}}, {"fence", {1.7f, 0.3f}},
    {"sign", {0.3f, 0.2f}},    {"crystal", {0.62f, 0.4f}},   {"altar", {0.8f, 0.35f}},
    {"cave_entrance", {0.9f, 0.3f}}, {"pagoda", {0.72f, 0.34f}}, {"alchemy_furnace", {0.62f, 0.42f}},
    {"herb_garden", {0.9f, 0.22f}}, {"bamboo_gate", {0.85f, 0.18f}}, {"peach_blossom_arch", {0.85f, 0.18f}},
    {"market_awning", {0.9f, 0.34f}}, {"training_dummy", {0.34f, 0.24f}}, {"meditation_platform", {0.85f, 0.2f}},
    {"bronze_bell", {0.58f, 0.36f}}, {"war_drum", {0.58f, 0.34f}}, {"sword_rack", {0.72f, 0.28f}},
    {"treasure_chest", {0.62f, 0.34f}}, {"waterfall_rock", {0.82f, 0.36f}}, {"lava_rock", {0.72f, 0.38f}},
    {"moon_gate", {0.82f, 0.18f}}, {"campfire", {0.85f, 0.3f}},
};

/** Kinds that must not stand bare on stone or in water. */
inline const std::vector<std::string_view> kVegetation = {"tree",       "pine",     "cherry_tree", "peach_tree",
                                                   "spirit_tree", "banyan",  "snow_pine",   "dead_tree",
                                                   "bush",       "flowers",  "bamboo",      "swamp_reeds"};

inline std::optional<Rect2> footprint(const QuilProp& p) {
    auto it = kSolid.find(p.kind);
    if (it == kSolid.end()) return std::nullopt;
    const float w = p.h * it->second.first, d = p.h * it->second.second;
    return Rect2(p.x - w / 2, p.y - d, w, d);
}

/** Whether a walker of radius 22 at p is stopped by a prop or water of the layout. */
inline bool walk_blocked(const QuilMapLayout& l, Vec2 p) {
    for (const QuilProp& prop : l.props) {
        if (auto f = footprint(prop); f && f->grown(kWalkerGrow).has_point(p)) return true;
    }
    for (const Rect2& w : l.water) {
        if (w.grown(-6).has_point(p)) return true;
    }
    return false;
}

/** First blocked point on the segment from a to b, sampled every pixel. */
inline std::optional<Vec2> first_block(const QuilMapLayout& l, Vec2 a, Vec2 b) {
    const int steps = static_cast<int>(a.distance_to(b));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 p = a.lerp(b, steps ? static_cast<float>(i) / steps : 0.0f);
        if (walk_blocked(l, p)) return p;
    }
    return std::nullopt;
}

}  // namespace test_defs
