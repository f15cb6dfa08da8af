/*
 * Tells what a prop kind does on the map by looking its name up in fixed tables, and works out
 * blocking rectangles and the ground under a point. The lookups are linear searches by exact name;
 * a kind may sit in several tables, and absence from one simply means it lacks that trait. Both
 * rectangles scale with the prop's height and rise from its foot point, one for walkers and a
 * taller one for low flyers. Ground queries test a layout's areas in a fixed order and, water
 * aside, translate the matching terrain set into a surface name.
 */
#include "game/world/quil_prop_kinds.h"

#include <algorithm>

#include "game/defs/quil_defs_types.h"

// The sizes of these tables are written by hand, here and in the header. Too many names fail to
// compile; too few leave empty entries at the end, which would match an empty kind.
const std::array<std::string_view, 12> QuilPropKinds::VEG_KINDS = {
    "tree", "pine", "cherry_tree", "peach_tree", "spirit_tree", "banyan",
    "snow_pine", "dead_tree", "bush", "flowers", "bamboo", "swamp_reeds",
};

const std::array<std::string_view, 21> QuilPropKinds::TALL_KINDS = {
    "house",     "house_a",   "house_b",    "house_c",     "house_d",    "house_e",   "house_f",
    "stall",     "market_awning", "tree",   "pine",        "spirit_tree", "cherry_tree", "peach_tree",
    "snow_pine", "dead_tree", "pagoda",     "tea_house",   "forge_shed", "sect_hall", "alchemy_furnace",
};

const std::array<std::string_view, 14> QuilPropKinds::SWAY_KINDS = {
    "tree", "pine",   "cherry_tree", "peach_tree", "spirit_tree",      "banyan",   "snow_pine",
    "bush", "flowers", "bamboo",     "lantern",    "festival_lantern", "campfire", "crystal",
};

// Both factors multiply the prop's height: a "house" of height 200 blocks 190 by 84. The first row
// with a matching name is used, so a second row for the same kind would have no effect.
const std::array<QuilPropKinds::SolidRow, 44> QuilPropKinds::SOLID = {{
    {"house", 0.95f, 0.42f},
    {"house_a", 1.05f, 0.4f}, {"house_b", 1.05f, 0.4f}, {"house_c", 1.05f, 0.4f}, {"house_d", 1.05f, 0.4f},
    {"house_e", 1.05f, 0.4f}, {"house_f", 1.05f, 0.4f}, {"sect_hall", 1.05f, 0.4f},
    {"stall", 0.85f, 0.36f},
    {"well", 0.75f, 0.45f},
    {"tree", 0.16f, 0.14f}, {"dead_tree", 0.16f, 0.14f}, {"cherry_tree", 0.16f, 0.14f},
    {"peach_tree", 0.16f, 0.14f}, {"snow_pine", 0.16f, 0.14f},
    {"pine", 0.15f, 0.13f},
    {"rock", 0.75f, 0.42f},
    {"lantern", 0.28f, 0.2f},
    {"banner", 0.3f, 0.16f}, {"banner_sect", 0.3f, 0.16f},
    {"fence", 1.7f, 0.3f},
    {"sign", 0.3f, 0.2f},
    {"crystal", 0.62f, 0.4f},
    {"altar", 0.8f, 0.35f},
    {"cave_entrance", 0.9f, 0.3f},
    {"pagoda", 0.72f, 0.34f},
    {"tea_house", 1.0f, 0.4f},
    {"forge_shed", 0.95f, 0.38f},
    {"alchemy_furnace", 0.62f, 0.42f},
    {"herb_garden", 0.9f, 0.22f},
    {"spirit_tree", 0.18f, 0.14f},
    {"bamboo_gate", 0.85f, 0.18f}, {"peach_blossom_arch", 0.85f, 0.18f},
    {"market_awning", 0.9f, 0.34f},
    {"training_dummy", 0.34f, 0.24f},
    {"meditation_platform", 0.85f, 0.2f},
    {"bronze_bell", 0.58f, 0.36f},
    {"war_drum", 0.58f, 0.34f},
    {"sword_rack", 0.72f, 0.28f},
    {"treasure_chest", 0.62f, 0.34f},
    {"waterfall_rock", 0.82f, 0.36f},
    {"lava_rock", 0.72f, 0.38f},
    {"moon_gate", 0.82f, 0.18f},
    {"campfire", 0.85f, 0.3f},
}};

namespace {

template <size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view kind) {
    return std::find(list.begin(), list.end(), kind) != list.end();
}

const QuilPropKinds::SolidRow* solid_row(std::string_view kind) {
    for (const auto& row : QuilPropKinds::SOLID) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

bool tree_like(std::string_view kind) {
    return kind == "tree" || kind == "pine" || kind == "spirit_tree" || kind == "cherry_tree" ||
           kind == "peach_tree" || kind == "snow_pine" || kind == "dead_tree";
}

}  // namespace

bool QuilPropKinds::is_veg(std::string_view kind) { return listed(VEG_KINDS, kind); }
bool QuilPropKinds::is_tall(std::string_view kind) { return listed(TALL_KINDS, kind); }
bool QuilPropKinds::sways(std::string_view kind) { return listed(SWAY_KINDS, kind); }

std::optional<eng::Rect2> QuilPropKinds::footprint(std::string_view kind, eng::Vec2 foot, float h) {
    const SolidRow* row = solid_row(kind);
    if (!row) return std::nullopt;
    const float w = h * row->w, d = h * row->d;
    // The foot point is the middle of the bottom edge, so the rectangle reaches back from it,
    // towards smaller y.
    return eng::Rect2{foot.x - w / 2, foot.y - d, w, d};
}

std::optional<eng::Rect2> QuilPropKinds::tall_footprint(std::string_view kind, eng::Vec2 foot, float h) {
    if (!is_tall(kind)) return std::nullopt;
    const SolidRow* row = solid_row(kind);
    // A "tree" of height 100 is 16 wide for walkers but 72 wide here. The tall kinds listed now
    // all have a SOLID row; a new one without a row, and not in tree_like, would get a rectangle
    // of zero width.
    const float tw = tree_like(kind) ? 0.72f * h : h * (row ? row->w : 0.0f);
    return eng::Rect2{foot.x - tw / 2, foot.y - 0.94f * h, tw, 0.94f * h};
}

std::string_view QuilPropKinds::_wang_surface(std::string_view set, int side) {
    // Both sides of these sets are soil, so side is not looked at. A set that matches none of the
    // tests ends up as stone.
    if (set == "grass_dirt" || set == "darkgrass_dirt" || set == "swamp_mud" || set == "sand_dirt") return "soil";
    if (set == "grass_stone") return side == 0 ? "soil" : "stone";
    if (set == "snow_stone") return side == 0 ? "snow" : "stone";
    return "stone";
}

std::string_view QuilPropKinds::ground_kind_at(const QuilMapLayout& l, eng::Vec2 pos) {
    // The first match wins, so a path crossing the plaza reads as plaza, and water beats both.
    for (const eng::Rect2& w : l.water) {
        if (w.has_point(pos)) return "water";
    }
    // The size tests leave out a plaza without area, so the point falls through to the paths and
    // the base.
    if (l.plaza.w > 0 && l.plaza.h > 0 && l.plaza.has_point(pos)) return _wang_surface(l.plaza_wang, l.plaza_side);
    for (const eng::Rect2& p : l.paths) {
        if (p.has_point(pos)) return _wang_surface(l.path_wang, l.path_side);
    }
    return _wang_surface(l.wang, l.base);
}
