// Ground layouts of the maps, in design units. Props stand off the roads, the water and the
// plaza unless they belong there (the village well, the assembly's stage, altar, pagoda and
// gate, the town's cave entrance with its crystals at the road's end).
//
// [SECTION] index: village, village_edge, intro, town, assembly, map1, map2, bicanh,
// terrain sets, generic themes.
#include <array>

#include "game/defs/quil_defs_layout_tables.h"

namespace quil_defs {
namespace {

using eng::Color;
using eng::Rect2;
using Mix = std::string_view;

// ---- [SECTION] village --------------------------------------------------------------------
constexpr Rect2 kVillagePaths[] = {{320, 800, 2240, 192}, {1184, 320, 192, 1408}, {320, 480, 864, 96},
                                   {320, 704, 576, 96},   {1408, 704, 704, 96},   {2112, 640, 128, 160}};
// Rectangles are x, y, width, height, with y growing southward. This pond covers y 384 to 640 (384
// + 256), so it ends exactly where the short lane {2112, 640, 128, 160} begins, and that lane ends
// at y 800, the top edge of the start road. Moving one of the three breaks the join.
constexpr Rect2 kVillageWater[] = {{2048, 384, 320, 256}};
// A row is a name and a position, then a last number that stays as written: scale_to_world
// multiplies only x and y. Names may repeat, as lantern and fence do here, so a name marks a kind
// of prop and not a single one.
constexpr QuilProp kVillageProps[] = {
    // West block: house_a stands across the lane north of the start road, so walkers stop at its wall.
    {"house_a", 416, 672, 180},
    {"house_b", 928, 672, 196},
    {"house_c", 544, 1152, 152},
    // East block.
    {"house_d", 1664, 640, 210},
    {"house_e", 1888, 640, 160},
    {"house_f", 2208, 1184, 170},
    {"stall", 1600, 1152, 120},
    {"well", 1408, 1024, 84},
    {"lantern", 1152, 1120, 96},
    {"lantern", 1408, 1120, 96},
    {"tree", 1280, 640, 230},
    {"fence", 352, 1024, 56},
    {"fence", 864, 1024, 56},
    {"sign", 2368, 768, 88},
    {"sign", 1120, 1536, 88},
    {"flowers", 1472, 1152, 72},
    {"peach_tree", 1792, 1344, 190},
    {"festival_lantern", 1088, 608, 104},
    {"festival_lantern", 1472, 608, 104},
    {"herb_basket", 640, 1088, 62},
    {"spirit_kite", 1600, 1408, 110},
};
// from_own leaves the extra arrays out and td_layout appends them, so _td_layout_raw("village")
// returns kVillageProps alone. Moving a row between the two arrays changes what that function
// gives.
constexpr QuilProp kVillageExtra[] = {
    {"lantern", 2112, 1056, 92}, {"lantern", 2304, 1056, 92}, {"haystack", 2016, 1280, 90},
    {"cart", 1664, 1280, 96},    {"jar", 1696, 1184, 56},     {"jar", 1728, 1184, 48},
    {"flowers", 800, 1312, 64},  {"flowers", 2400, 1216, 64}, {"fence", 2048, 1408, 56},
    {"tree", 416, 1344, 250},    {"campfire", 1940, 1130, 88},
};
// Shared by village, village_edge, town and map1; an edit here changes the planting mix of all
// four.
constexpr Mix kBushMix[] = {"bush"};

// ---- [SECTION] village_edge ---------------------------------------------------------------
constexpr Rect2 kEdgePaths[] = {{128, 896, 2560, 128}, {2432, 320, 128, 704}};
// Lies south of both roads. The side road ends at y 1024 (320 + 704), the same lower edge as the
// main road (896 + 128), so the two overlap in a full corner instead of merely touching.
constexpr Rect2 kEdgeWater[] = {{384, 1408, 448, 192}};
// The sign, the fence and the bamboo gate share y 832, which is 64 north of the road's top edge at
// 896.
constexpr QuilProp kEdgeProps[] = {
    {"sign", 256, 832, 88},       {"rock", 896, 640, 110},   {"rock", 1600, 1216, 120},
    {"tree", 1216, 640, 260},     {"fence", 1920, 832, 56},  {"bamboo_gate", 2304, 832, 190},
    {"pine", 704, 1216, 240},     {"herb_basket", 1024, 1152, 62},
};
constexpr QuilProp kEdgeExtra[] = {{"pine", 1792, 576, 220}, {"pine", 2048, 1344, 230}, {"flowers", 576, 1312, 64}};

// ---- [SECTION] intro ----------------------------------------------------------------------
constexpr Rect2 kIntroPaths[] = {{128, 640, 1664, 128}};
// Starts at x 768 and ends at 1152, the x where the plaza begins, but its top at y 1024 is 192
// south of the plaza's lower edge (576 + 256 = 832).
constexpr Rect2 kIntroWater[] = {{768, 1024, 384, 160}};
// The two lanterns frame the plaza, which spans x 1152 to 1472 from y 576: they stand 32 outside
// its sides, at 1120 and 1504, and 32 above its top, at 544. Change the plaza in kOwnLayouts and
// these rows have to follow.
constexpr QuilProp kIntroProps[] = {
    {"crystal", 448, 512, 130},   {"crystal", 960, 448, 100},          {"crystal", 1664, 1024, 140},
    {"rock", 320, 960, 100},      {"rock", 1600, 448, 110},            {"lantern", 1120, 544, 96},
    {"lantern", 1504, 544, 96},   {"meditation_platform", 1312, 960, 110}, {"treasure_chest", 1472, 960, 86},
    {"moon_gate", 320, 576, 200},
};
constexpr Mix kIntroMix[] = {"crystal", "jar"};

// ---- [SECTION] town -----------------------------------------------------------------------
constexpr Rect2 kTownPaths[] = {{1216, 128, 128, 1600}, {384, 832, 2048, 128},  {1216, 1600, 768, 128},
                                {2048, 320, 384, 96},   {2048, 1344, 384, 96},  {320, 480, 2112, 96},
                                {2112, 320, 128, 256},  {320, 736, 576, 96},    {1408, 1120, 768, 96},
                                {1216, 1216, 1024, 96}, {384, 1056, 832, 96}};
// The lane {384, 1056, 832, 96} ends at y 1152, so it runs along the pond's whole north shore
// without covering water.
constexpr Rect2 kTownWater[] = {{384, 1152, 448, 224}};
// The southern road spans y 1600 to 1728. The cave entrance stands at x 1856 just past its lower
// edge, with the crystals on that edge 64 to either side, and the lanterns at the same two x
// values 8 above the upper edge. The peach arch at x 1280 is centred on the north-south road (1216
// + 128 / 2).
constexpr QuilProp kTownProps[] = {
    // house_a stands over the lane west of the square: low flying swords meet its roof.
    {"house_a", 416, 704, 200},
    {"house_b", 640, 704, 180},
    {"house_c", 1696, 1056, 158},
    {"house_d", 1984, 1056, 224},
    {"house_e", 1760, 384, 170},
    {"house_f", 1536, 384, 190},
    {"house_a", 864, 384, 210},
    {"house_b", 544, 384, 176},
    {"house_c", 640, 1568, 164},
    {"lantern", 992, 992, 110},
    {"lantern", 1568, 992, 110},
    // The cave entrance to the secret realm closes the southern road, guarded by lanterns.
    {"lantern", 1792, 1592, 96},
    {"lantern", 1920, 1592, 96},
    {"tree", 832, 992, 220},
    {"sign", 1856, 1592, 88},
    {"sign", 2464, 896, 88},
    {"cave_entrance", 1856, 1740, 185},
    {"crystal", 1792, 1728, 84},
    {"crystal", 1920, 1728, 84},
    {"alchemy_furnace", 2304, 704, 150},
    {"inn_signpost", 1376, 1184, 110},
    {"peach_blossom_arch", 1280, 96, 210},
    {"firework_crate", 1088, 1024, 82},
};
// The stalls and the awning stand 128 apart at y 824, 8 north of the main road's top edge at 832,
// so the row lines the road without standing on it.
constexpr QuilProp kTownExtra[] = {
    // The market row along the main road.
    {"stall", 1664, 824, 124},  {"market_awning", 1792, 824, 124}, {"stall", 1920, 824, 124},
    {"lantern", 1568, 800, 104}, {"lantern", 2016, 800, 104},      {"jar", 2048, 768, 52},
    {"jar", 2080, 768, 52},      {"flowers", 960, 1024, 64},       {"flowers", 1504, 1056, 64},
    {"campfire", 2336, 1056, 74},
};

// ---- [SECTION] assembly -------------------------------------------------------------------
constexpr Rect2 kAssemblyPaths[] = {{1088, 384, 128, 1152}, {512, 768, 1280, 128}};
// The axis is x 1152: the middle of the road (1088 + 64) and of the plaza (832 + 320). Banners
// stand in pairs 32 outside the plaza's sides, at 800 and 1504, and the lanterns by the gate 128
// to either side of the axis. Shifting the plaza or the road alone would spoil this symmetry.
constexpr QuilProp kAssemblyProps[] = {
    // The stage and its altar on the plaza's axis, the pagoda and the gate on the north-south road.
    {"dai", 1152, 640, 220},
    {"altar", 1152, 768, 130},
    {"banner_sect", 800, 512, 200},
    {"banner_sect", 1504, 512, 200},
    {"banner_sect", 800, 704, 200},
    {"banner_sect", 1504, 704, 200},
    {"banner_sect", 800, 992, 190},
    {"banner_sect", 1504, 992, 190},
    {"banner_sect", 800, 1088, 190},
    {"banner_sect", 1504, 1088, 190},
    {"gate", 1152, 1408, 220},
    {"lantern", 1024, 1248, 110},
    {"lantern", 1280, 1248, 110},
    {"lantern", 1024, 1408, 110},
    {"lantern", 1280, 1408, 110},
    {"pagoda", 1152, 384, 260},
    {"bronze_bell", 448, 512, 150},
    {"war_drum", 1856, 512, 140},
    {"training_dummy", 512, 1152, 120},
    {"meditation_platform", 1792, 1216, 120},
    {"sword_rack", 384, 1152, 110},
    {"pine", 1376, 352, 250},
};
// The two dummies join the one at x 512 in kAssemblyProps, 64 to either side of it. The lantern is
// on the axis, 64 beyond the road's south end (384 + 1152 = 1536).
constexpr QuilProp kAssemblyExtra[] = {{"training_dummy", 576, 1216, 120},
                                       {"training_dummy", 448, 1248, 120},
                                       {"sword_rack", 1920, 1216, 110},
                                       {"lantern", 1152, 1600, 104}};

// ---- [SECTION] map1 -----------------------------------------------------------------------
constexpr Rect2 kForestRoad[] = {{128, 896, 2560, 128}};
// The forest road just above serves both map1 and map2, while this pond belongs to map1 alone;
// map2's row passes an empty list for water.
constexpr Rect2 kMap1Water[] = {{1152, 1280, 640, 192}};
// The waterfall rock is tied to the pond: x 1472 is the pond's middle (1152 + 640 / 2) and y 1248
// is 32 above its north shore.
constexpr QuilProp kMap1Props[] = {{"sign", 256, 832, 88},
                                   {"rock", 640, 576, 110},
                                   {"waterfall_rock", 1472, 1248, 230},
                                   {"herb_garden", 1920, 640, 100},
                                   {"tree", 960, 1280, 220}};
// The flowers sit 64 west and 64 north of the pond's corner at (1152, 1280), and the lantern
// stands 96 east of the sign.
constexpr QuilProp kMap1Extra[] = {{"flowers", 1088, 1216, 64}, {"lantern", 352, 832, 92}};

// ---- [SECTION] map2 -----------------------------------------------------------------------
constexpr QuilProp kMap2Props[] = {{"sign", 256, 832, 88},         {"rock", 704, 512, 130},
                                   {"rock", 1408, 1344, 130},      {"gate", 2304, 672, 220},
                                   {"sword_rack", 2240, 1280, 110}, {"war_drum", 1920, 1280, 140},
                                   {"stone_bridge", 1024, 1152, 130}};
// map2 gives no planting count (-1), yet from_own still copies this mix.
constexpr Mix kMap2Mix[] = {"dead_tree", "rock"};

// ---- [SECTION] bicanh ---------------------------------------------------------------------
constexpr Rect2 kBicanhPaths[] = {{128, 896, 2560, 128}, {2240, 512, 128, 512}};
// The second road is centred on x 2304 (2240 + 64), the middle of the plaza at x 2048 to 2560, and
// reaches y 1024, the lower edge of the main road.
constexpr Rect2 kBicanhWater[] = {{1152, 1280, 512, 192}};
// The props at the east end follow that x 2304 line: the moon gate stands on it 64 above the
// plaza, and the two lanterns 128 to either side, 64 south of the main road.
constexpr QuilProp kBicanhProps[] = {
    {"cave_entrance", 384, 640, 190}, {"sign", 256, 1088, 88},          {"crystal", 640, 512, 100},
    {"crystal", 896, 640, 110},       {"crystal", 1152, 512, 120},      {"crystal", 1536, 640, 130},
    {"crystal", 1792, 1216, 140},     {"crystal", 1024, 1216, 120},     {"altar", 1920, 576, 180},
    {"dead_tree", 704, 1216, 200},    {"dead_tree", 1856, 1440, 215},   {"dead_tree", 2432, 1280, 230},
    {"rock", 512, 1344, 110},         {"rock", 1344, 704, 120},         {"rock", 1984, 1216, 130},
    {"lantern", 2176, 1088, 96},      {"lantern", 2432, 1088, 96},      {"moon_gate", 2304, 320, 220},
    {"treasure_chest", 2112, 832, 96}, {"snow_lantern", 1472, 1184, 110}, {"spirit_kite", 768, 1408, 120},
};
// Both crystals stand 128 south of the pond, 64 in from its ends: 1152 + 64 = 1216 and 1664 - 64 =
// 1600.
constexpr QuilProp kBicanhExtra[] = {{"crystal", 1216, 1600, 120},
                                     {"crystal", 1600, 1600, 120},
                                     {"dead_tree", 2112, 1440, 200},
                                     {"rock", 896, 1472, 110}};
constexpr Mix kBicanhMix[] = {"crystal", "dead_tree"};

// Stands for "no plaza" in the rows of village_edge and map1. A zero size stays zero when scaled,
// so it still means none in world pixels.
constexpr Rect2 kNone{};

// Values are matched to RawLayout's fields by position, so a new field there shifts every row. The
// spans only point at the arrays above, which must keep static storage. A count of 0, as for
// assembly, is a real count and plants none, while -1 means not given. Counts are doubled later:
// village's 64 becomes 128. With fewer rows than the array size, the language fills in a blank row
// whose empty id would match an empty map id.
const std::array<RawLayout, 8> kOwnLayouts = {{
    {"village", Color(0.36f, 0.55f, 0.28f), Color(0.62f, 0.5f, 0.34f), true, "tree", kBushMix, 64, kVillagePaths,
     kVillageWater, Rect2(1024, 640, 512, 448), kVillageProps, kVillageExtra},
    {"village_edge", Color(0.28f, 0.48f, 0.24f), Color(0.55f, 0.44f, 0.3f), false, "pine", kBushMix, 105, kEdgePaths,
     kEdgeWater, kNone, kEdgeProps, kEdgeExtra},
    {"intro", Color(0.23f, 0.2f, 0.24f), Color(0.36f, 0.33f, 0.38f), false, "crystal", kIntroMix, -1, kIntroPaths,
     kIntroWater, Rect2(1152, 576, 320, 256), kIntroProps, {}},
    {"town", Color(0.38f, 0.56f, 0.3f), Color(0.58f, 0.54f, 0.47f), true, "tree", kBushMix, 56, kTownPaths,
     kTownWater, Rect2(1024, 576, 512, 384), kTownProps, kTownExtra},
    {"assembly", Color(0.52f, 0.5f, 0.44f), Color(0.62f, 0.58f, 0.5f), false, "lantern", {}, 0, kAssemblyPaths, {},
     Rect2(832, 448, 640, 640), kAssemblyProps, kAssemblyExtra},
    {"map1", Color(0.34f, 0.58f, 0.36f), Color(0.6f, 0.52f, 0.38f), false, "tree", kBushMix, 95, kForestRoad,
     kMap1Water, kNone, kMap1Props, kMap1Extra},
    {"map2", Color(0.3f, 0.32f, 0.3f), Color(0.45f, 0.43f, 0.4f), false, "pine", kMap2Mix, -1, kForestRoad, {},
     Rect2(2048, 704, 512, 512), kMap2Props, {}},
    {"bicanh", Color(0.2f, 0.18f, 0.26f), Color(0.34f, 0.32f, 0.4f), false, "crystal", kBicanhMix, -1, kBicanhPaths,
     kBicanhWater, Rect2(2048, 384, 512, 384), kBicanhProps, kBicanhExtra},
}};

// ---- [SECTION] terrain sets ---------------------------------------------------------------
constexpr TerrainRow kTerrain[] = {
    {"village", "grass_dirt", 0, "grass_dirt", 1, "grass_stone", 1},
    {"village_edge", "darkgrass_dirt", 0, "darkgrass_dirt", 1, "grass_stone", 1},
    {"intro", "cave_stone", 0, "cave_stone", 1, "cave_stone", 1},
    {"town", "grass_dirt", 0, "grass_stone", 1, "grass_stone", 1},
    {"assembly", "grass_stone", 1, "grass_stone", 1, "grass_stone", 1},
    {"map1", "grass_dirt", 0, "grass_dirt", 1, "grass_stone", 1},
    {"map2", "darkgrass_dirt", 0, "darkgrass_dirt", 1, "cave_stone", 1},
    {"bicanh", "cave_stone", 0, "cave_stone", 1, "cave_stone", 1},
    {"map3", "swamp_mud", 1, "swamp_mud", 0, "swamp_mud", 1},
    {"map4", "grass_stone", 1, "grass_dirt", 1, "grass_stone", 1},
    {"map5", "sand_dirt", 1, "sand_dirt", 0, "sand_dirt", 1},
    {"map6", "snow_stone", 0, "snow_stone", 1, "snow_stone", 1},
    {"map7", "lava_rock", 1, "lava_rock", 0, "lava_rock", 1},
    {"map8", "snow_stone", 0, "snow_stone", 1, "snow_stone", 1},
    {"map9", "cave_stone", 0, "cave_stone", 1, "cave_stone", 1},
    {"map10", "grass_stone", 1, "grass_stone", 1, "grass_stone", 1},
    {"map11", "grass_stone", 1, "grass_stone", 1, "grass_stone", 1},
};

// ---- [SECTION] generic themes -------------------------------------------------------------
constexpr QuilProp kGenericProps[] = {{"sign", 256, 832, 88}, {"rock", 1472, 512, 120}};

// The kMix and kTheme numbers follow the map ids: kMix3 and kTheme3 belong to map3, and so on to
// map11. from_theme copies the names in the order given here.
constexpr Mix kMix3[] = {"swamp_reeds", "bush", "dead_tree"};
constexpr Mix kMix4[] = {"rock", "dead_tree"};
constexpr Mix kMix5[] = {"dead_tree", "rock"};
constexpr Mix kMix6[] = {"pine", "spirit_tree"};
// lava_rock is a prop name here and in kTheme7, but the name of a terrain set in kTerrain. The two
// uses travel through different fields, so renaming one leaves the other alone.
constexpr Mix kMix7[] = {"lava_rock", "dead_tree"};
constexpr Mix kMix8[] = {"snow_pine", "rock"};
constexpr Mix kMix9[] = {"pine", "crystal"};
constexpr Mix kMix10[] = {"spirit_tree", "cherry_tree"};
constexpr Mix kMix11[] = {"spirit_tree", "pine"};
// Goes with the row for unlisted ids, which has no themed props, so such a map has just the two of
// kGenericProps.
constexpr Mix kMixOther[] = {"bush", "flowers"};

// Themed props come after kGenericProps, so map3 ends up with four: sign, rock, swamp_reeds,
// herb_garden. The generic road fills y 896 to 1024, and positions in these arrays keep off that
// band. Maps 3, 5 and 7 reuse the spots (768, 640) and (1792, 1152).
constexpr QuilProp kTheme3[] = {{"swamp_reeds", 768, 640, 130}, {"herb_garden", 1792, 1152, 100}};
constexpr QuilProp kTheme4[] = {{"stone_bridge", 1280, 1408, 140}, {"bronze_bell", 2048, 640, 150}};
constexpr QuilProp kTheme5[] = {{"war_drum", 768, 640, 150}, {"sword_rack", 1792, 1152, 120}};
constexpr QuilProp kTheme6[] = {{"spirit_kite", 1024, 512, 140}, {"moon_gate", 2048, 832, 220}};
constexpr QuilProp kTheme7[] = {{"lava_rock", 768, 640, 170}, {"alchemy_furnace", 1792, 1152, 160}};
constexpr QuilProp kTheme8[] = {{"snow_lantern", 768, 832, 120}, {"snow_pine", 1792, 512, 240}};
constexpr QuilProp kTheme9[] = {{"bronze_bell", 1024, 640, 160}, {"meditation_platform", 1792, 1152, 130}};
constexpr QuilProp kTheme10[] = {{"pagoda", 768, 640, 260}, {"peach_blossom_arch", 1792, 832, 220}};
// The moon gate has the same spot as in kTheme6, 64 above the road, and differs only in its last
// number.
constexpr QuilProp kTheme11[] = {{"sect_hall", 1024, 640, 260}, {"moon_gate", 2048, 832, 240}};

// theme_of falls back on back(), so the row with the empty id has to stay last, and the array size
// has to equal the row count: a larger size would add a blank row behind it and make that the
// fallback. There is no road colour here because from_theme sets one for all of them.
const std::array<GenericTheme, 10> kThemes = {{
    {"map3", Color(0.3f, 0.46f, 0.34f), false, kMix3, kTheme3},
    {"map4", Color(0.44f, 0.4f, 0.34f), true, kMix4, kTheme4},
    {"map5", Color(0.42f, 0.36f, 0.3f), false, kMix5, kTheme5},
    {"map6", Color(0.55f, 0.62f, 0.66f), false, kMix6, kTheme6},
    {"map7", Color(0.4f, 0.26f, 0.2f), false, kMix7, kTheme7},
    {"map8", Color(0.78f, 0.84f, 0.88f), false, kMix8, kTheme8},
    {"map9", Color(0.36f, 0.34f, 0.48f), true, kMix9, kTheme9},
    {"map10", Color(0.48f, 0.46f, 0.4f), true, kMix10, kTheme10},
    {"map11", Color(0.52f, 0.48f, 0.36f), true, kMix11, kTheme11},
    {"", Color(0.36f, 0.52f, 0.3f), false, kMixOther, {}},
}};

}  // namespace

// This and the three functions below return views of tables that live as long as the program,
// which lets own_layout hand out pointers into them.
std::span<const RawLayout> own_layouts() { return kOwnLayouts; }
// Lists map3 to map11 too, though they have no layout of their own: terrain is looked up by map id
// apart from the choice between layout and theme.
std::span<const TerrainRow> terrain_rows() { return kTerrain; }
std::span<const GenericTheme> generic_themes() { return kThemes; }
std::span<const QuilProp> generic_props() { return kGenericProps; }

}  // namespace quil_defs
