// What the ground draws over its tiles: road edges, grass tufts, water life, portals with their
// signboards, the mood tint, the route marker and the quest marks, read back from the recording.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/font_library.h"
#include "game/defs/quil_defs.h"
#include "game/world/quil_ground_painter.h"
#include "game/world/quil_map_facts.h"
#include "world_ground_rig.h"

namespace {

using eng::Color;
using eng::DrawOp;
using eng::Rect2;
using eng::Vec2;
using G = QuilGroundPainter;
using ground_test::GroundRig;

// Marks are recognised by drawing op and colour: the tests record the ground into a draw list,
// search it for the colours below, and use DrawProbe to get a command's points. Colours are
// compared exactly, so a colour changed in the painter must be changed here too, or its marks are
// no longer found. Most tests show a bare layout or a named map, fix zoom, camera and time, and
// call rig.ground(). Two of the road-edge tests call the painter's own steps instead, to check
// single stretches and single marks.
constexpr Color PEBBLE{0.55f, 0.47f, 0.38f, 0.75f};
constexpr Color EDGE_TUFT{0.32f, 0.58f, 0.27f, 0.85f};
constexpr Color TUFT{0.3f, 0.58f, 0.26f, 0.85f};
constexpr Color BOARD{0.1f, 0.06f, 0.03f, 0.82f};
constexpr Color STREAK{0.88f, 0.98f, 1.0f};

// The portal search takes the first map in this order that fits, and the last test draws every
// one.
const char* const MAPS[] = {"village", "village_edge", "intro", "town", "assembly", "map1", "map2", "map3", "map4",
                            "map5",    "map6",         "map7",  "map8", "map9",     "map10", "map11", "bicanh"};

// Alpha is left out because streaks and ripples change theirs with time.
bool rgb_is(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/** Where the road-edge marks lie: pebbles' centres and tuft blades' feet. */
std::vector<Vec2> edge_marks(const eng::DrawList& list) {
    test::DrawProbe probe(list);
    std::vector<Vec2> out;
    for (const eng::DrawCommand& c : list.commands()) {
        if ((c.op == DrawOp::Disc && c.color == PEBBLE) || (c.op == DrawOp::Stroke && c.color == EDGE_TUFT)) {
            out.push_back(probe.points(c)[0]);
        }
    }
    return out;
}

/** The first command of an op with that colour; null when none. */
const eng::DrawCommand* first_of(const eng::DrawList& list, DrawOp op, Color col) {
    // The pointer leads into the list's own commands, so it is to be used before that list is
    // recorded again.
    for (const eng::DrawCommand& c : list.commands()) {
        if (c.op == op && c.color == col) return &c;
    }
    return nullptr;
}

}  // namespace

// ---- road edges ---------------------------------------------------------------------------

TEST(GroundEdges, OpenStretchesOfARoadSide) {
    const Rect2 self{0, 320, 1000, 128};
    // The side under test is the road's top edge: the line y 320 from x 0 to 1000.
    const G::Side top{320, 0, 1000, true};
    struct Case {
        const char* what;
        std::vector<Rect2> others;
        std::vector<Vec2> open;
    };
    // Each cover takes its x range out of the side: a road from 400 to 528 leaves 0 to 400 and 528
    // to 1000. A remainder of 4 px is dropped and one of 5 px kept. The overlapping covers are
    // listed right one first, so the result must not depend on their order.
    const Case cases[] = {
        {"nothing covers", {}, {{0, 1000}}},
        {"a crossing road", {{400, 0, 128, 720}}, {{0, 400}, {528, 1000}}},
        {"a road whose edge lies within 2 px of the line", {{400, 318.5f, 128, 400}}, {{0, 1000}}},
        {"4 px left over", {{-50, 0, 1046, 720}}, {}},
        {"5 px left over", {{-50, 0, 1045, 720}}, {{995, 1000}}},
        {"overlapping covers", {{300, 0, 300, 720}, {100, 0, 300, 720}}, {{0, 100}, {600, 1000}}},
        {"a cover past the end", {{900, 0, 400, 720}}, {{0, 900}}},
        {"a solid beside the side, not over it", {{1100, 0, 100, 720}}, {{0, 1000}}},
    };
    G painter;
    for (const Case& c : cases) {
        std::vector<Rect2> solids = {self};
        solids.insert(solids.end(), c.others.begin(), c.others.end());
        std::vector<Vec2> got;
        // Stretches are compared as a list, so they must arrive from left to right.
        painter.for_each_open_stretch(top, solids, 0, [&](float a, float b) { got.push_back({a, b}); });
        EXPECT_EQ(got, c.open) << c.what;
    }
}

TEST(GroundEdges, EachStepIsEmptyAPebbleOrATuftByItsHashesAndTheGround) {
    GroundRig rig;
    // The same steps are drawn on two grounds, because the ground decides whether a tuft may grow.
    QuilMapLayout soil = ground_test::bare_layout();
    QuilMapLayout stone = soil;
    stone.wang = "grass_stone";
    stone.base = 1;
    int empty = 0, pebbles = 0, tufts = 0;
    for (int j = 0; j < 60; ++j) {
        // Steps are 44 px apart, and the extra 10 px keep t off the boundary between two of them.
        const float t = 44.0f * float(j) + 10.0f;
        // The hashes are repeated with the painter's own inputs: j is the step's number and 500 is
        // the line's 500.7 without its fraction.
        const double h1 = QuilWorld::_hash2(7 * j + 500, 31), h2 = QuilWorld::_hash2(13 * j + 500, 59);
        for (const QuilMapLayout* l : {&soil, &stone}) {
            rig.world->_layout = *l;
            eng::DrawList list;
            eng::Canvas c(list);
            // Start and end are the same t, so this draws one step at most and every recorded
            // command belongs to it.
            G::_edge_line(*rig.world, c, 500.7f, t, t, true);
            test::DrawProbe probe(list);
            // A low first hash leaves the step empty on either ground. Only the soil pass is
            // counted, so a step is not counted twice.
            if (h1 < 0.22) {
                EXPECT_EQ(probe.size(), 0u) << j;
                empty += l == &soil;
                continue;
            }
            // The second hash shifts the mark along the road by up to 13 px and the first across
            // it by up to 7. With h2 at 0.9 the mark moves 10.4 px along.
            const Vec2 p{t + float((h2 - 0.5) * 26.0), 500.7f + float((h1 - 0.5) * 14.0)};
            // With h2 at 0.3 the step is a tuft on soil but a pebble on stone, where no grass
            // grows.
            if (h2 > 0.45 || l == &stone) {
                ASSERT_EQ(probe.count(DrawOp::Disc), 2u) << j;
                EXPECT_EQ(probe.points(probe.commands()[0])[0], p);
                // The first hash also sets the size: 0.5 gives 4.5.
                EXPECT_FLOAT_EQ(probe.commands()[0].width, float(3 + 3 * h1));
                EXPECT_EQ(probe.points(probe.commands()[1])[0], p + Vec2(5, 2));
                pebbles += l == &soil;
            } else {
                ASSERT_EQ(probe.count(DrawOp::Stroke), 3u) << j;
                EXPECT_EQ(probe.points(probe.commands()[1])[0], p) << "the middle blade grows from p";
                // Blade height follows the first hash as well: at 0.5 this blade's tip is 12 px
                // above p.
                EXPECT_NEAR(probe.points(probe.commands()[2])[1].y, p.y - 9 - 6 * h1, 1e-3);
                ++tufts;
            }
        }
    }
    EXPECT_GT(empty, 0);
    EXPECT_GT(pebbles, 0);
    EXPECT_GT(tufts, 0) << "the table needs all three";
}

TEST(GroundEdges, CrispRoadsHaveNoStonesAcrossACrossingNorPastTheirEnds) {
    GroundRig rig;
    QuilMapLayout l = ground_test::bare_layout();
    l.road_crisp = true;
    // The roads cross in the square from x 576 to 704 and y 320 to 448, where neither may draw its
    // edge.
    l.paths = {{100, 320, 1000, 128}, {576, 40, 128, 640}};
    rig.show(l);
    const auto marks = edge_marks(rig.ground());
    // Without this the loop below would pass on an empty list.
    ASSERT_GT(marks.size(), 20u);
    // A mark lies up to 13 px along its side from its step and 7 px across it; a blade 3 px more.
    const Rect2 crossing = Rect2{576, 320, 128, 128}.grown(-17);
    // A mark can stray 13 + 3 = 16 px from its step, so the bounds allow 17. The forbidden square
    // shrinks to x 593 to 687, since a mark that starts just outside the crossing may reach a
    // little way in.
    for (Vec2 m : marks) {
        EXPECT_FALSE(crossing.has_point(m)) << m.x << "," << m.y;
        const bool near_a_road = l.paths[0].grown(17).has_point(m) || l.paths[1].grown(17).has_point(m);
        EXPECT_TRUE(near_a_road) << "past a road's end: " << m.x << "," << m.y;
    }
    l.road_crisp = false;
    rig.show(l);
    EXPECT_TRUE(edge_marks(rig.ground()).empty()) << "soft roads have no edge marks";
}

// ---- grass tufts and water ----------------------------------------------------------------

TEST(GroundDetails, TuftsGrowOnlyInSoilOnTheMapAndNotOnBareMaps) {
    GroundRig rig;
    for (const char* id : {"village", "town", "intro", "bicanh", "map6", "map7", "map8"}) {
        rig.world->set_map({{"id", id}}, false);
        // The target is set with the zoom, so that no easing between them changes the view.
        rig.world->zoom = rig.world->zoom_target = 0.35;
        rig.world->set_cam_target({1200, 900}, true);
        const eng::DrawList& list = rig.ground();
        test::DrawProbe probe(list);
        int blades = 0;
        for (const eng::DrawCommand& c : list.commands()) {
            if (c.op != DrawOp::Stroke || c.color != TUFT) continue;
            // Blades are recorded in threes with the middle one second, so the indices 1, 4, 7 and
            // so on are checked. The count goes up for every blade, including the skipped ones.
            if (blades++ % 3 != 1) continue;
            const Vec2 foot = probe.points(c)[0];  // the middle blade grows from the tuft's foot
            EXPECT_GE(foot.x, 0.0f);
            EXPECT_LE(foot.x, rig.world->map_w);
            EXPECT_EQ(rig.world->ground_kind_at(foot), "soil") << id;
        }
        // Five of the seven maps must show no tufts at all; the other two must show plenty, so
        // that the checks on their feet have something to test.
        const bool bare = std::string_view(id) != "village" && std::string_view(id) != "town";
        if (bare) {
            EXPECT_EQ(blades, 0) << id;
        } else {
            EXPECT_GT(blades, 30) << id;
        }
        EXPECT_EQ(blades % 3, 0) << "three blades a tuft";
    }
}

TEST(GroundDetails, WaterLifeStaysInItsPondAndRipplesGrowFadeAndStartAgain) {
    GroundRig rig;
    QuilMapLayout l = ground_test::bare_layout();
    const Rect2 pond{300, 200, 400, 200};
    l.water = {pond};
    rig.show(l);
    // The motion depends on the world's time alone, so setting _t picks moments directly without
    // running frames.
    for (double t : {0.0, 0.7, 3.3, 41.9}) {
        rig.world->_t = t;
        const eng::DrawList& list = rig.ground();
        test::DrawProbe probe(list);
        int streaks = 0, rings = 0;
        for (const eng::DrawCommand& c : list.commands()) {
            // Colour and width together single out the streaks; their alpha is checked separately,
            // as it varies.
            if (c.op == DrawOp::Stroke && rgb_is(c.color, STREAK) && c.width == 3.0f) {
                ++streaks;
                const Vec2 a = probe.points(c)[0];
                // A streak starts at least 34 px from the left shore and more than 36 px from the
                // right one, so between x 334 and 664 here.
                EXPECT_GE(a.x, pond.x + 34) << t;
                EXPECT_LT(a.x, pond.x + pond.w - 36) << t;
                EXPECT_GE(a.y, pond.y + 24);
                EXPECT_LE(a.y, pond.y + pond.h - 24);
                EXPECT_GE(c.color.a, 0.2f);
                EXPECT_LE(c.color.a, 0.42f);
            }
            if (c.op == DrawOp::Stroke && rgb_is(c.color, {0.9f, 0.98f, 1.0f}) && (c.flags & eng::draw_flag::Closed)) {
                ++rings;
                // A ring is recorded as a closed line of points, so its radius is taken as half
                // the width of the box around them.
                const eng::Rect2 b = [&] {
                    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
                    for (Vec2 p : probe.points(c)) {
                        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                    }
                    return Rect2{lo, hi - lo};
                }();
                const float r = b.w / 2;
                EXPECT_GE(r, 7.9f);
                EXPECT_LT(r, 42.1f);
                // A ring runs from radius 8 to 42 while its alpha falls from 0.38 to 0: at radius
                // 25, halfway, it is 0.19.
                EXPECT_NEAR(c.color.a, 0.38f * (1 - (r - 8) / 34), 0.01f) << "fades as it grows";
            }
        }
        EXPECT_EQ(streaks, 4 * 6) << "200 px tall: four rows of six";
        EXPECT_EQ(rings, 3);
        EXPECT_TRUE(probe.first_non_finite().empty());
    }
}

// ---- portals, tint, marker, marks ---------------------------------------------------------

TEST(GroundSigns, BoardsAreSizedByTheirTextsAndChangeToneTheFrameAfterALevelGate) {
    GroundRig rig;
    // A portal whose sign a level gate changes.
    std::string map;
    eng::Json portal;
    // The test needs a sign whose tone differs between level 0 and level 300. Taking it from the
    // default portals avoids tying the test to one map.
    for (const char* id : MAPS) {
        for (const eng::Json& p : QuilMapFacts::_default_portals(id)) {
            if (QuilMapFacts::portal_sign(p, id, 0).tone != QuilMapFacts::portal_sign(p, id, 300).tone && map.empty()) {
                map = id;
                portal = p;
            }
        }
    }
    ASSERT_FALSE(map.empty());
    rig.world->set_map({{"id", map}}, false);
    // With this single portal, the first board found and the only two texts must belong to it.
    rig.world->portals = eng::Json::array({portal});
    const Vec2 pp{eng::read_float(portal, "x"), eng::read_float(portal, "y")};
    rig.world->set_cam_target(pp, true);
    eng::FontLibrary& fonts = rig.gui.fonts();

    for (int level : {0, 300}) {
        rig.world->player_level = level;
        // The new level is picked up during a frame, so one has to pass before the ground is
        // recorded.
        rig.frame();
        const QuilPortalSign sign = rig.world->portal_sign(portal);
        const float title_w = fonts.measure(rig.gui.font(QuilStyle::BOLD_ROLE, 20), sign.title);
        const float sub_w = fonts.measure(rig.gui.font(QuilStyle::BOLD_ROLE, 15), sign.sub);
        // The wider text sets the board's width, with 12 px spare on each side: texts of 100 and
        // 80 px give 124. Each text is then centred by its own width.
        const float w = std::max(title_w, sub_w) + 24;
        const eng::DrawList& list = rig.ground();
        test::DrawProbe probe(list);
        const eng::DrawCommand* board = first_of(list, DrawOp::Fill, BOARD);
        ASSERT_TRUE(board) << level;
        EXPECT_EQ(probe.points(*board)[0], pp + Vec2(-w / 2, -132)) << level;
        EXPECT_EQ(probe.points(*board)[2], pp + Vec2(w / 2, -76));
        const Color tone = G::tone_color(sign.tone);
        ASSERT_TRUE(first_of(list, DrawOp::Stroke, tone)) << "the board's outline in its tone, level " << level;
        EXPECT_EQ(first_of(list, DrawOp::Stroke, tone)->width, 2.5f);
        const auto texts = world_test::texts_of(list);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, sign.title);
        EXPECT_EQ(texts[0].baseline_left, pp + Vec2(-title_w / 2, -106));
        EXPECT_EQ(texts[0].color, QuilStyle::GOLD);
        EXPECT_EQ(texts[1].text, sign.sub);
        EXPECT_EQ(texts[1].baseline_left, pp + Vec2(-sub_w / 2, -84));
        EXPECT_EQ(texts[1].color, tone);
    }
    // The counter is read after both levels have been drawn; five more frames and another
    // recording must leave it unchanged, since texts and level stay the same.
    const int layouts = rig.world->ground_painter().board_layouts();
    rig.frames(5);
    rig.ground();
    EXPECT_EQ(rig.world->ground_painter().board_layouts(), layouts) << "laid out again only on a change";
}

TEST(GroundSigns, MoodTintByMapAndSafety) {
    GroundRig rig;
    struct Case {
        const char* map;
        bool safe;
        Color tint;
    };
    // On map1 the safe flag decides between cold and warm, whereas intro and bicanh stay dusky
    // even when safe.
    const Color warm{1.0f, 0.86f, 0.55f, 0.05f}, cold{0.45f, 0.6f, 0.9f, 0.05f}, dusk{0.3f, 0.4f, 0.8f, 0.1f};
    const Case cases[] = {{"village", true, warm}, {"map1", false, cold}, {"map1", true, warm},
                          {"intro", true, dusk},   {"map2", false, dusk}, {"bicanh", true, dusk}};
    for (const Case& c : cases) {
        rig.show(ground_test::bare_layout(), {1280, 720}, 1.0, {640, 360}, c.map);
        rig.world->safe = c.safe;
        const eng::DrawList& list = rig.ground();
        test::DrawProbe probe(list);
        const Rect2 view = rig.world->ground_view_rect();
        std::vector<Color> full_view;
        for (const eng::DrawCommand& cmd : list.commands()) {
            // The tint has no distinct op to search for, so fills are picked by their corners:
            // point 0 and point 2 must match the visible rectangle exactly.
            if (cmd.op == DrawOp::Fill && probe.points(cmd)[0] == view.position() && probe.points(cmd)[2] == view.end())
                full_view.push_back(cmd.color);
        }
        ASSERT_EQ(full_view.size(), 2u) << "backdrop and tint";
        // Commands are stored in drawing order, so the backdrop comes first and the tint, laid
        // over the ground, second.
        EXPECT_EQ(full_view[0], Color(0.36f, 0.55f, 0.28f).darkened(0.45f)) << "the backdrop";
        EXPECT_EQ(full_view[1], c.tint) << c.map << " safe " << c.safe;
    }
}

TEST(GroundSigns, RouteMarkerFollowsThePathMarkerAndQuestMarksBob) {
    GroundRig rig;
    rig.show(ground_test::bare_layout());
    const Color route{0.45f, 1.0f, 0.55f, 0.95f};
    rig.world->_t = 0.3;
    // At time 0.3 this is 8 * sin(1.5), about 7.98, which puts the arrow's tip near y 359.98.
    const float bob = float(8 * std::sin(5 * 0.3));
    rig.world->path_marker = {600, 400};
    rig.world->path_marker_label = "Đến chỗ trưởng thôn";
    const eng::DrawList& list = rig.ground();
    test::DrawProbe probe(list);
    const eng::DrawCommand* arrow = first_of(list, DrawOp::Fill, route);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(probe.points(*arrow)[2], Vec2(600, 400 - 48 + bob)) << "its tip, bobbing";
    auto texts = world_test::texts_of(list);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].size, 18.0f);
    EXPECT_FLOAT_EQ(texts[0].baseline_left.y, 400 - 88 + bob);
    // The label is centred on the marker, so its left end depends on the measured width of the
    // text.
    const float w = rig.gui.fonts().measure(rig.gui.font(QuilStyle::BOLD_ROLE, 18), texts[0].text);
    EXPECT_FLOAT_EQ(texts[0].baseline_left.x, 600 - w / 2);

    rig.world->path_marker = QuilWorld::NO_POS;
    // The list mixes one good record with a bare number, a null coordinate and coordinates of the
    // wrong type. The number is skipped, while the faulty records still get a mark.
    rig.world->quest_spots = eng::Json::parse(R"([{"x": 300, "y": 500, "label": "Hái thảo dược"}, 7,
                                                  {"x": null}, {"x": "a", "y": [1]}])");
    const eng::DrawList& after = rig.ground();
    EXPECT_FALSE(first_of(after, DrawOp::Fill, route)) << "gone once the marker is cleared";
    texts = world_test::texts_of(after);
    ASSERT_EQ(texts.size(), 3u) << "a mark for every record, defaults included; none for a number";
    EXPECT_EQ(texts[0].text, "!");
    EXPECT_EQ(texts[0].size, 44.0f);
    EXPECT_EQ(texts[0].outline, 7.0f);
    EXPECT_EQ(texts[0].outline_color, Color(0, 0, 0, 0.85f));
    EXPECT_EQ(texts[0].color, Color(1.0f, 0.82f, 0.3f));
    // Quest marks bob on a rhythm of their own: 7 * sin(1.2) is about 6.52, so the baseline is
    // near y 454.52.
    EXPECT_FLOAT_EQ(texts[0].baseline_left.y, 500 - 52 + float(7 * std::sin(4 * 0.3)));
    // Coordinates given as text or as a list must not reach the drawing as NaN or infinity.
    EXPECT_TRUE(test::DrawProbe(after).first_non_finite().empty());
}

TEST(GroundSigns, EveryMapDrawsFiniteGroundAtTheWidestZoom) {
    GroundRig rig(std::vector<std::string>{});
    for (const char* id : MAPS) {
        // The full map definition is loaded here, so real portals and layouts are drawn and not a
        // bare test layout.
        rig.world->set_map(QuilMapFacts::_map_def(id), false);
        rig.world->zoom = rig.world->zoom_target = 0.35;
        // One target is the map's corner and the other lies far beyond it, so the view's edge
        // handling is exercised at both extremes.
        for (Vec2 cam : {Vec2{0, 0}, Vec2{1e6f, 1e6f}}) {
            rig.world->set_cam_target(cam, true);
            EXPECT_TRUE(test::DrawProbe(rig.ground()).first_non_finite().empty()) << id;
        }
    }
}
