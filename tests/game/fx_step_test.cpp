// The layer's frame step, its redraw requests, clearing, the queries, and its place in a world:
// the draw order of its canvases among the world's layers and the visible rectangle.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "fx_rig.h"

namespace {

using fx_test::LayerRig;

// Adds two checks that span all four canvases a QuilFxLayer owns: its own list and those of the
// strips node, the ground layer and the glow layer. Tests spawn through the layer, then advance it
// with frame(), which steps the tree and then draws, or with tree.step() or draw() alone when the
// state between the two matters.
class FxStep : public LayerRig {
protected:
    // True as soon as one of the four canvases has asked to be redrawn, so a false result proves
    // that all of them rest.
    bool any_redraw_pending() const {
        return layer->redraw_pending() || layer->strips_node()->redraw_pending() ||
               layer->ground_layer()->redraw_pending() || layer->glow_layer()->redraw_pending();
    }
    // Looks at the recorded commands, not at the live records: a canvas that was not redrawn after
    // its last record went would still hold old commands and fail here.
    bool all_empty() const {
        return layer->draw_list().empty() && layer->strips_node()->draw_list().empty() &&
               layer->ground_layer()->draw_list().empty() && layer->glow_layer()->draw_list().empty();
    }
};

TEST_F(FxStep, AnEmptyLayerNeitherAgesNorAsksForRedraws) {
    draw();
    frame(0.1);
    EXPECT_FALSE(any_redraw_pending());
    layer->spawn_burst({0, 0});
    EXPECT_FALSE(layer->redraw_pending()) << "a spawn waits for the next step";
    // Runs the step without drawing, so the requests are read before a draw has answered them. A
    // single burst must have all four canvases redrawn, not just the one it appears on.
    tree.step(0.1);
    EXPECT_TRUE(layer->redraw_pending());
    EXPECT_TRUE(layer->strips_node()->redraw_pending());
    EXPECT_TRUE(layer->ground_layer()->redraw_pending());
    EXPECT_TRUE(layer->glow_layer()->redraw_pending());
}

TEST_F(FxStep, TheFrameThatDropsTheLastRecordRedrawsEveryCanvasEmpty) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "hit"));
    layer->spawn_strip({0, 0}, "hit");  // 0.5 s
    layer->spawn_ring({0, 0});          // 0.45 s
    layer->spawn_number({0, 0}, "-12", {1, 1, 1});
    // At 0.2 s both the strip (0.5 s) and the ring (0.45 s) are alive, which proves that there was
    // something on the canvases to remove.
    frame(0.2);
    EXPECT_FALSE(main().commands().empty());
    EXPECT_FALSE(strips().commands().empty());
    // The total is now 1.2 s, past both lifetimes. The step that removes the last record must
    // still ask for a redraw, or the commands of the previous frame would stay on the canvases.
    frame(1.0);
    EXPECT_EQ(layer->active_fx(), 0);
    EXPECT_EQ(layer->active_numbers(), 0);
    EXPECT_TRUE(all_empty());
    frame(0.1);
    EXPECT_FALSE(any_redraw_pending()) << "then it rests";
}

TEST_F(FxStep, ClearAllEmptiesTheNextFrame) {
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "hit"));
    layer->spawn_strip({0, 0}, "hit");
    layer->spawn_fx({0, 0}, "slash");
    layer->spawn_number({0, 0}, "Né!", {1, 1, 1});
    frame(0.05);
    // The three spawns cover a strip, a drawn effect and a text. The records and the strip items
    // must be gone at once, before any further step.
    layer->clear_all();
    EXPECT_EQ(layer->active_fx(), 0);
    EXPECT_EQ(layer->active_numbers(), 0);
    EXPECT_TRUE(layer->strips_node()->items.empty());
    // Draws without stepping, so clear_all itself has to request the redraws; waiting for the next
    // step would leave the old pictures visible in this frame.
    draw();
    EXPECT_TRUE(all_empty());
}

TEST_F(FxStep, TargetsPassedOnFromAnExpiredRecordAreTheNewCastsOwn) {
    // Three targets here against two for the later dragon cast: if the storage were reused without
    // being cut to size, {3, 3} would turn up as a third dragon target.
    layer->spawn_glow("kiem_khi", {0, 0}, 1, {1, 1, 1}, 1.0f, {10, 0}, {{1, 1}, {2, 2}, {3, 3}});
    layer->spawn_glow("lotus", {0, 0}, 1, {1, 1, 1}, 1.0f, {10, 0}, {{4, 4}});
    frame(0.8);  // kiem_khi (0.72 s) expires; its storage waits for the next cast
    // This cast brings no targets and is the first after the expiry, so it must not pick up the
    // list the expired record left behind.
    layer->spawn_fx({0, 0}, "slash");
    layer->spawn_glow("dragon", {0, 0}, 1, {1, 1, 1}, 1.0f, {10, 0}, {{7, 7}, {8, 8}});
    ASSERT_EQ(layer->active_fx(), 3);
    // With kiem_khi gone the records have moved up: lotus is 0, slash 1 and dragon 2. The views
    // are copied into vectors so that they can be compared by value.
    const std::vector<eng::Vec2> lotus(rec(0).targets.view().begin(), rec(0).targets.view().end());
    const std::vector<eng::Vec2> dragon(rec(2).targets.view().begin(), rec(2).targets.view().end());
    EXPECT_EQ(lotus, (std::vector<eng::Vec2>{{4, 4}}));
    EXPECT_EQ(dragon, (std::vector<eng::Vec2>{{7, 7}, {8, 8}}));
    EXPECT_TRUE(rec(1).targets.empty());
}

TEST_F(FxStep, WithProcessingOffNothingAgesOrExpires) {
    layer->spawn_fx({0, 0}, "slash");
    layer->set_processing(false);
    // Five seconds of frames pass while processing is off, and the record's time must stay at
    // exactly 0.
    for (int i = 0; i < 10; ++i) frame(0.5);
    ASSERT_EQ(layer->active_fx(), 1);
    EXPECT_EQ(rec().t, 0.0);
    layer->set_processing(true);
    // The age becomes 0.5 s and not 5.5 s: time that passed while processing was off is not caught
    // up.
    frame(0.5);
    EXPECT_DOUBLE_EQ(rec().t, 0.5);
}

TEST_F(FxStep, AStripSpawnedAfterTheStepIsDrawnFromTheNextFrameWhileItemsStayRight) {
    uint8_t red[4] = {255, 0, 0, 255};
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "hit", 8, 8, red));        // 0.5 s
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "heal"));                  // 13/12 s
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "kim_aoe"));               // 14/12 s
    layer->spawn_strip({0, 0}, "hit");
    layer->spawn_strip({10, 0}, "heal");
    frame(0.3);
    // Taken while "heal" is still record 1; after the next step that index belongs to another
    // strip.
    const eng::Texture heal = layer->records()[1].tex;
    // The step of this frame drops "hit" (the records move up); a deferred call then spawns.
    tree.call_deferred([&] { layer->spawn_strip({20, 0}, "kim_aoe"); });
    // Both old strips reach 0.6 s: "hit" (0.5 s) is dropped and "heal" (about 1.08 s) moves from
    // index 1 to 0. The deferred spawn then fills index 1 before the drawing, so an item still
    // pointing at the old index would show the wrong picture.
    frame(0.3);
    ASSERT_EQ(layer->active_fx(), 2);
    auto probe = strips();
    ASSERT_EQ(probe.size(), 1u) << "the new strip waits for its first step";
    // Position 0 stands for "heal" and position 1 for the new "kim_aoe", which is what the results
    // of picture_of are compared with.
    const eng::Texture pictures[] = {heal, layer->records()[1].tex};
    EXPECT_EQ(probe.picture_of(probe.commands()[0], pictures), 0);
    frame(0.1);
    probe = strips();
    ASSERT_EQ(probe.size(), 2u);
    EXPECT_EQ(probe.picture_of(probe.commands()[0], pictures), 0);
    EXPECT_EQ(probe.picture_of(probe.commands()[1], pictures), 1);
    EXPECT_DOUBLE_EQ(layer->records()[1].t, 0.1) << "aged once before it was first drawn";
}

TEST_F(FxStep, QueriesCountRecordsAndMatchTextsCaseSensitively) {
    layer->spawn_number({0, 0}, "Né!", {1, 1, 1});
    layer->spawn_number({0, 0}, "-1234", {1, 0.5f, 0});
    layer->spawn_fx({0, 0}, "hit");
    layer->spawn_burst({0, 0});
    // No frame has run, so the counts and searches must see records straight after the spawn.
    // Texts and effects are counted apart, two of each here.
    EXPECT_EQ(layer->active_numbers(), 2);
    EXPECT_EQ(layer->active_fx(), 2);
    EXPECT_TRUE(layer->has_number_containing("Né"));
    EXPECT_TRUE(layer->has_number_containing("123"));
    EXPECT_FALSE(layer->has_number_containing("né"));
    EXPECT_TRUE(layer->has_fx_kind("hit"));
    EXPECT_TRUE(layer->has_fx_kind("burst"));
    EXPECT_FALSE(layer->has_fx_kind("Hit"));
    EXPECT_FALSE(layer->has_fx_kind("-1234")) << "texts are not effects";
}

// ---- in a world ----------------------------------------------------------------------------

/** A node that draws one dot, so that it shows in the frame's order. */
class Dot : public eng::Node {
public:
    explicit Dot(std::string name) : eng::Node(std::move(name)) {}

protected:
    void draw(eng::Canvas& c) override { c.circle({0, 0}, 4, {1, 1, 1}); }
};

// Turns draw items into a readable string. It walks the tree with its own stack and maps the
// address of each node's draw list to the node's name; the visiting order does not matter, since
// the result follows the items. Every name is followed by a space, hence the trailing space in the
// expected text, and a list from outside the tree would appear as an empty name.
std::string order_of(eng::SceneTree& tree, const std::vector<eng::DrawItem>& items) {
    std::map<const eng::DrawList*, std::string> names;
    std::vector<eng::Node*> stack{&tree.root()};
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        names[&n->draw_list()] = n->name();
        for (size_t i = 0; i < n->child_count(); ++i) stack.push_back(n->child(i));
    }
    std::string out;
    for (const eng::DrawItem& it : items) out += names[it.list] + " ";
    return out;
}

TEST(FxWorld, ItsCanvasesStackBetweenTheWorldsLayers) {
    test::TempDir dir;
    eng::NullRenderer store;
    fx_test::TextureScope textures(store, dir.path());
    ASSERT_TRUE(fx_test::write_strip(dir.path(), "hit"));
    // Declared after the texture scope, so on leaving the test the tree and its layer are
    // destroyed before the textures, the store and the folder.
    eng::SceneTree tree;
    auto* world = tree.root().make_child<eng::Node>("world");
    world->set_y_sort(true);
    auto add = [&](const char* name, int z, float y) {
        auto* n = world->make_child<Dot>(name);
        n->set_z_index(z);
        n->set_position({0, y});
    };
    add("ground", -10, 0);
    auto* fx = world->make_child<QuilFxLayer>();
    add("actor_far", 0, 500);  // y-sorted: drawn after the nearer one despite being added first
    add("actor_near", 0, 100);
    add("flyer", 5, 0);
    add("leaves", 55, 0);
    // Probes inside the two sublayers show where those canvases sit.
    fx->ground_layer()->make_child<Dot>("in_fx_ground");
    fx->glow_layer()->make_child<Dot>("in_fx_glow");
    fx->spawn_strip({0, 0}, "hit");
    fx->spawn_fx({0, 0}, "slash");
    // A very short step is enough to turn the two spawns into drawable content and is far from
    // expiring them.
    tree.step(0.01);
    const auto& items = tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS));
    // The effects' ground canvas comes above the ground (z -10) but below the actors, while
    // strips, glow and the layer itself come above even the leaves (z 55). Nodes that recorded
    // nothing, such as the world, do not appear.
    EXPECT_EQ(order_of(tree, items),
              "ground in_fx_ground actor_near actor_far flyer leaves strips in_fx_glow fx ");
    EXPECT_EQ(fx->strips_node()->blend_mode(), eng::BlendMode::Additive);
    EXPECT_EQ(fx->glow_layer()->blend_mode(), eng::BlendMode::Additive);
    EXPECT_EQ(fx->blend_mode(), eng::BlendMode::Normal);
}

TEST(FxWorld, TheVisibleRectangleIsTheCanvasMappedBackThroughTheCamera) {
    eng::SceneTree tree;
    auto* world = tree.root().make_child<eng::Node>("world");
    auto* fx = world->make_child<QuilFxLayer>();
    // The world is its own camera: zoom 0.5 on the point (1000, 800) of a 1280 × 720 view.
    const float zoom = 0.5f;
    world->set_scale({zoom, zoom});
    // Puts the world point (1000, 800) on the middle of the view: 640 - 1000 × 0.5 = 140 and 360 -
    // 800 × 0.5 = -40.
    world->set_position(eng::Vec2{640, 360} - eng::Vec2{1000, 800} * zoom);
    EXPECT_EQ(world->position(), eng::Vec2(140, -40));
    // Undoes the world's transform for the canvas: the corner is (0 - 140) / 0.5 = -280 and (0 +
    // 40) / 0.5 = 80, and the size is 1280 / 0.5 by 720 / 0.5. The layer has no offset of its own,
    // so its local space equals the world's.
    EXPECT_EQ(fx->_view_rect_local(), eng::Rect2(-280, 80, 2560, 1440));
}

}  // namespace
