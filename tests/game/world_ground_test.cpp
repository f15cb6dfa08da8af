// The ground renderer: its hashed variety, the tiles of the base and of roads, plaza and ponds
// read back from what the ground layer recorded, road edges, water life, signboards, the mood
// tint, the route marker and the quest marks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/font_library.h"
#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_ground_painter.h"
#include "world_ground_rig.h"

namespace {

using eng::Rect2;
using eng::Vec2;
using G = QuilGroundPainter;
using ground_test::GroundRig;

// The missing-picture test finds the flat base by comparing a Fill command's colour with ==, so
// these floats must equal the painter's own exactly. A tint applied to the base would make the
// search find nothing.
constexpr eng::Color FLAT{0.36f, 0.55f, 0.28f};

// Compares each component with an absolute tolerance in px. Cells lie 64 px apart, so the default
// of 0.01 absorbs float rounding without confusing neighbours.
bool near(Rect2 a, Rect2 b, float eps = 0.01f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.w - b.w) < eps && std::abs(a.h - b.h) < eps;
}

/** The square a cell's tile fills. */
Rect2 cell_square(int cx, int cy) { return {64.0f * cx - 0.7f, 64.0f * cy - 0.7f, 65.4f, 65.4f}; }

/** The keys of the tiles drawn over one cell's square, in order. */
std::vector<std::string> keys_at(const std::vector<ground_test::DrawnTile>& tiles, int cx, int cy) {
    std::vector<std::string> out;
    for (const auto& t : tiles) {
        // A base tile and a transition on the same cell fill the same square, so both match, and
        // recording order puts the base first. Cell (2, 2) is matched at 127.3 with side 65.4,
        // which is 64 plus an overlap of 0.7 on either side.
        if (near(t.rect, cell_square(cx, cy))) out.push_back(t.key);
    }
    return out;
}

}  // namespace

// ---- values worked out by hand ------------------------------------------------------------

TEST(GroundValues, TileVariationPatchAndTuftOfTheFirstCells) {
    // A variation packs two choices: v % 4 is the number of quarter turns, and v >= 4 adds the
    // mirror. So 4 is a mirror with no turn, and 3 is three quarter turns with no mirror.
    EXPECT_EQ(G::tile_variation(0, 0), 4) << "mirrored, not turned";
    EXPECT_EQ(G::tile_variation(1, 0), 1) << "turned 90°";
    EXPECT_EQ(G::tile_variation(0, 1), 3) << "turned 270°";

    G::Patch p;
    ASSERT_TRUE(G::soft_patch(0, 0, 2560, 1792, p));
    EXPECT_NEAR(p.centre.x, 89.344f, 1e-3f);
    EXPECT_NEAR(p.centre.y, 115.328f, 1e-3f);
    EXPECT_NEAR(p.radius, 116.09f, 1e-3f);
    EXPECT_EQ(p.color, (eng::Color{0, 0.15f, 0, 0.05f})) << "h1 0.198: dark green";
    // The centre's x does not depend on the map size: it stays 89.344, which lies beyond a map 80
    // px wide, so the same cell now yields no patch.
    EXPECT_FALSE(G::soft_patch(0, 0, 80, 1792, p)) << "a centre off the map draws nothing";
    EXPECT_FALSE(G::soft_patch(-1, 0, 2560, 1792, p));

    Vec2 foot;
    double h1 = 0;
    ASSERT_TRUE(G::tuft_of(0, 0, foot, h1));
    EXPECT_NEAR(h1, 0.638, 1e-9);
    EXPECT_NEAR(foot.x, 75.04f, 1e-3f);
    EXPECT_NEAR(foot.y, 24.0f, 1e-3f);
}

TEST(GroundValues, InsetRectanglesIncludeTheirEdgesAndCellRangesRoundOutward) {
    // Spans x 100 to 300 and y 100 to 200. An inset of 50 shrinks the height to the single line y
    // = 150, which still holds its points. At 51 the top (151) passes the bottom (149), so nothing
    // is inside.
    const Rect2 r{100, 100, 200, 100};
    struct Case {
        Vec2 p;
        float inset;
        bool in;
    };
    const Case cases[] = {{{110, 110}, 10, true},  {{290, 190}, 10, true},   {{109.9f, 150}, 10, false},
                          {{290.1f, 150}, 10, false}, {{200, 150}, 50, true}, {{200, 150}, 51, false}};
    for (const Case& c : cases) EXPECT_EQ(G::_in_rect_inset(c.p, r, c.inset), c.in) << c.p.x << "," << c.p.y;

    // The rectangle runs from x -10 to 128 and y 64 to 65. Lower bounds round down (-10 / 64 gives
    // -1) and upper bounds round up (65 / 64 gives 2), while an exact 128 / 64 stays 2.
    const G::CellRange cr = G::cells_over({-10, 64, 138, 1}, 64);
    EXPECT_EQ((std::array{cr.x0, cr.x1, cr.y0, cr.y1}), (std::array{-1, 2, 1, 2}));
    // Rounding down would give -1 here. The huge value and NaN below must be caught before the
    // conversion, because turning an out-of-range double into an int is undefined in C++.
    EXPECT_EQ(G::trunc_cell(-10, 256), 0) << "patch cells are cut toward zero";
    EXPECT_EQ(G::trunc_cell(1e30, 256), 1000000000) << "kept within range";
    EXPECT_EQ(G::trunc_cell(NAN, 256), 0);
}

// These four strings are also the tones that QuilMapFacts::portal_sign returns in the map facts
// tests, so a tone renamed there must be renamed here too.
TEST(GroundValues, ToneColours) {
    EXPECT_EQ(G::tone_color("ok"), QuilStyle::GOLD);
    EXPECT_EQ(G::tone_color("safe"), (eng::Color{0.55f, 0.95f, 0.6f}));
    EXPECT_EQ(G::tone_color("locked"), (eng::Color{1.0f, 0.45f, 0.38f}));
    EXPECT_EQ(G::tone_color("weak"), (eng::Color{0.72f, 0.72f, 0.75f}));
}

// ---- tiles --------------------------------------------------------------------------------

TEST(GroundTiles, BaseCoversTheMapInTheViewWithTurnedAndMirroredSolids) {
    GroundRig rig;
    rig.show(ground_test::bare_layout());
    const auto tiles = rig.tiles();
    // 720 / 64 is 11.25, so a twelfth row is needed and its squares hang over the map's bottom
    // edge.
    ASSERT_EQ(tiles.size(), 20u * 12u) << "a 1280 x 720 map: 20 x 12 cells, nothing beyond its edges";
    for (const auto& t : tiles) EXPECT_EQ(t.key, "grass_dirt_0000");

    // Where the picture's top-left texel lands tells the turn and the mirror: turned first, then
    // mirrored, about the cell's centre.
    const eng::DrawList& list = rig.ground();
    test::DrawProbe probe(list);
    const eng::Texture solid = QuilStyle::tex(QuilWangTiles::path("grass_dirt", 0));
    for (int cy = 0; cy < 3; ++cy)
        for (int cx = 0; cx < 4; ++cx) {
            const int v = G::tile_variation(cx, cy);
            const Vec2 centre{64.0f * cx + 32, 64.0f * cy + 32};
            // Half of the 65.4 px square, so this is its top-left corner seen from the centre. The
            // order of the two steps shows at v = 5: turning first gives (32.7, -32.7) and the
            // mirror returns it to (-32.7, -32.7), while mirroring first would end at (32.7,
            // 32.7).
            Vec2 want{-32.7f, -32.7f};
            want = want.rotated(float(v % 4) * eng::PI / 2);
            if (v >= 4) want.x = -want.x;
            const ground_test::DrawnTile* hit = nullptr;
            for (const auto& t : tiles) {
                if (near(t.rect, cell_square(cx, cy))) hit = &t;
            }
            ASSERT_TRUE(hit) << cx << "," << cy;
            const auto pts = probe.points(*hit->cmd);
            const auto uvs = probe.uvs(*hit->cmd);
            // Looks for the vertex whose texture coordinate is nearest texel (0, 0), so the check
            // does not depend on the order in which the painter emits vertices.
            size_t corner = 0;
            for (size_t i = 1; i < uvs.size(); ++i) {
                if (test::DrawProbe::texel_of(uvs[i], solid).length() < test::DrawProbe::texel_of(uvs[corner], solid).length())
                    corner = i;
            }
            const Vec2 got = list.transform_of(*hit->cmd).apply(pts[corner]) - centre;
            EXPECT_NEAR(got.x, want.x, 0.01f) << "cell " << cx << "," << cy << " v " << v;
            EXPECT_NEAR(got.y, want.y, 0.01f) << "cell " << cx << "," << cy << " v " << v;
        }
}

TEST(GroundTiles, ARoadDrawsTransitionsUnturnedSolidsInsideAndSkipsCellsOutside) {
    GroundRig rig;
    QuilMapLayout l = ground_test::bare_layout();
    // The road covers 128 to 384 on both axes, and shrunk by 32 it covers 160 to 352. Of the grid
    // corners, 192, 256 and 320 lie inside. Cells 2 to 5 therefore touch at least one such corner
    // per axis, and cells 3 and 4 have both.
    l.paths = {{128, 128, 256, 256}};
    rig.show(l);
    const auto tiles = rig.tiles();
    EXPECT_EQ(keys_at(tiles, 2, 2), (std::vector<std::string>{"grass_dirt_0000", "grass_dirt_0001"}))
        << "only the bottom-right corner lies in the road shrunk by 32";
    for (const auto& t : tiles) {
        if (near(t.rect, cell_square(2, 2)) && t.key == "grass_dirt_0001") {
            // The key's bits say which corners are road: the first is the top-left and the last
            // the bottom-right. Turning the picture would move those corners and break the join
            // with the neighbouring cells.
            EXPECT_EQ(t.cmd->transform, UINT32_MAX) << "a transition is never turned";
        }
    }
    int solids = 0, transitions = 0;
    // Starts one cell outside the touched block and ends one cell after it, so the ring that must
    // stay bare is checked too. The 16 touched cells split into 2 x 2 solids and 12 transitions.
    for (int cy = 1; cy < 7; ++cy)
        for (int cx = 1; cx < 7; ++cx) {
            const auto keys = keys_at(tiles, cx, cy);
            const bool inner = cx >= 2 && cx <= 5 && cy >= 2 && cy <= 5;
            const bool solid = cx >= 3 && cx <= 4 && cy >= 3 && cy <= 4;
            if (!inner) {
                EXPECT_EQ(keys.size(), 1u) << "no road corner: only the base at " << cx << "," << cy;
                continue;
            }
            ASSERT_EQ(keys.size(), 2u) << cx << "," << cy;
            if (solid) {
                EXPECT_EQ(keys[1], "grass_dirt_1111") << cx << "," << cy;
                ++solids;
            } else {
                EXPECT_NE(keys[1], "grass_dirt_1111");
                ++transitions;
            }
        }
    EXPECT_EQ(solids, 4);
    EXPECT_EQ(transitions, 12);
}

TEST(GroundTiles, CrossingRoadsShareTheirCornersSoNoBorderRunsAcrossTheCrossing) {
    GroundRig rig;
    QuilMapLayout l = ground_test::bare_layout();
    // Shrunk by 32, the first road keeps y 352 to 416 and the second x 608 to 672, so they hold
    // corner row 384 and corner column 640. Each road lays its own tile, but the bits count
    // corners of both roads, hence the same key twice. Judged alone, either road would set just
    // two corners of cell (9, 5) and draw an edge through the crossing.
    l.paths = {{0, 320, 1280, 128}, {576, 0, 128, 720}};
    rig.show(l);
    const auto tiles = rig.tiles();
    // Cell (9, 5): top-left corner in neither road, the other three in one road or the other.
    EXPECT_EQ(keys_at(tiles, 9, 5), (std::vector<std::string>{"grass_dirt_0000", "grass_dirt_0111", "grass_dirt_0111"}));
    // The mirror case: the corner at (704, 448) is the one outside both roads, so the last bit is
    // 0.
    EXPECT_EQ(keys_at(tiles, 10, 6), (std::vector<std::string>{"grass_dirt_0000", "grass_dirt_1110", "grass_dirt_1110"}));
}

TEST(GroundTiles, StonePlazaOnAStoneMapHasNoGrassRimAndPondsAlwaysUseWaterGrass) {
    GroundRig rig;
    QuilMapLayout assembly = ground_test::bare_layout();
    assembly.wang = "grass_stone";
    assembly.base = 1;
    assembly.plaza = {320, 192, 512, 320};
    rig.show(assembly);
    const auto tiles = rig.tiles();
    ASSERT_FALSE(tiles.empty());
    // With base 1 the ground is solid stone already. A plaza edge that treated its outside corners
    // as grass would bring in keys other than 1111.
    for (const auto& t : tiles) EXPECT_EQ(t.key, "grass_stone_1111");
    EXPECT_GT(tiles.size(), 20u * 12u) << "the plaza's own solid stones over the base";

    QuilMapLayout cave = ground_test::bare_layout();
    cave.wang = "cave_stone";
    // In water_grass a 0 bit is water and a 1 bit is grass, the reverse of a road, where 1 marks
    // the inside. 1110 is thus a cell with just its bottom-right corner in the pond.
    cave.water = {{256, 192, 384, 256}};
    rig.show(cave);
    // Not const, because operator[] adds a zero for a key that was not drawn, and the expectations
    // then fail on that zero.
    auto counts = rig.key_counts();
    EXPECT_EQ(counts["cave_stone_0000"], 240);
    EXPECT_GT(counts["water_grass_0000"], 0) << "open water inside";
    EXPECT_GT(counts["water_grass_1110"], 0) << "a grass rim around it";
}

TEST(GroundTiles, MissingPicturesShowTheFlatBaseOrLeaveTheBaseShowing) {
    {
        GroundRig rig({"grass_dirt"}, {"grass_dirt_0000"});
        rig.show(ground_test::bare_layout());
        test::DrawProbe probe(rig.ground());
        EXPECT_TRUE(rig.tiles().empty());
        int flat = 0;
        for (const eng::DrawCommand& c : probe.commands()) {
            if (c.op == eng::DrawOp::Fill && c.color == FLAT) {
                ++flat;
                // Points 0 and 2 are opposite corners of the quad, so together they fix the whole
                // rectangle.
                const auto pts = probe.points(c);
                EXPECT_EQ(pts.front(), Vec2(0, 0));
                EXPECT_EQ(pts[2], Vec2(1280, 720)) << "the map's part in the view";
            }
            // Smaller discs may still be drawn, so patches are told apart by size: the one worked
            // out above has a radius of 116.09.
            if (c.op == eng::DrawOp::Disc) {
                EXPECT_LT(c.width, 80.0f) << "no soft patches without the base picture";
            }
        }
        EXPECT_EQ(flat, 1);
    }
    GroundRig rig({"grass_dirt"}, {"grass_dirt_0001"});
    QuilMapLayout l = ground_test::bare_layout();
    l.paths = {{128, 128, 256, 256}};
    rig.show(l);
    for (size_t i = 0; i < rig.world->child_count(); ++i) {
        if (rig.world->child(i) != rig.world->ground_layer()) rig.world->child(i)->hide();  // props read pictures too
    }
    rig.ground();
    // Read before key_counts() runs, because tiles() asks for all sixteen pictures itself and
    // would add lookups the painter did not make.
    const int loads = rig.cache->loads();
    rig.frames(3);
    rig.ground();
    EXPECT_EQ(rig.cache->loads(), loads) << "no tile is read again";
    const auto counts = rig.key_counts();
    // The road uses eight kinds of transition, one of them missing. Seven of those plus 0000 and
    // 1111 make 9 keys, so 10 lookups are expected. A failed lookup has to be remembered as well,
    // or each recording would repeat it.
    EXPECT_EQ(size_t(loads), counts.size() + 1) << "the tiles drawn and the missing one, each looked for once";
    const auto tiles = rig.tiles();
    EXPECT_EQ(keys_at(tiles, 2, 2), (std::vector<std::string>{"grass_dirt_0000"})) << "the base shows";
    // Cell (3, 3) is solid road and does not need the missing picture, so it keeps its base and
    // its 1111 tile.
    EXPECT_EQ(keys_at(tiles, 3, 3).size(), 2u);
}
