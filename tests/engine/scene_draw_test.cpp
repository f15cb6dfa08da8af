/*
 * Checks how SceneTree::draw turns nodes into an ordered list of draw items, and when a node
 * records its commands again. For the order tests, nodes are made under known names and the items
 * are translated back to names by the address of the DrawList each one points to. Those lists
 * belong to the nodes, so a tree has to stay alive while its items are read. One test carries the
 * items on to real pixels through the GL fixture; the others need no window.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "render_test_support.h"

using eng::DrawItem;
using eng::Node;
using eng::SceneTree;
using eng::Viewport;

namespace {

/** Draws one disc and counts its recordings. */
class Dot : public Node {
public:
    explicit Dot(std::string name) : Node(std::move(name)) {}
    int recordings = 0;
    // Writing to this does not ask for a redraw; the retained-command test depends on that.
    float radius = 4.0f;

protected:
    void draw(eng::Canvas& c) override {
        ++recordings;
        c.circle({0, 0}, radius, {1, 1, 1, 1});
    }
};

// One node of a test tree. The fields are filled by position and the later ones have defaults, so
// a row spells out values up to the last one its case needs. A parent must stand in an earlier
// row.
struct NodeRow {
    const char* name;
    const char* parent;  // "" for the root
    int z = 0;
    eng::ZMode mode = eng::ZMode::Relative;
    float y = 0;
    bool y_sort = false;
    bool hidden = false;
};

/** The draw order as node names. */
std::string order_of(SceneTree& tree, const std::vector<DrawItem>& items) {
    // Maps each list to its owner. The walk may visit nodes in any order, because the order in the
    // result comes from the items alone.
    std::map<const eng::DrawList*, std::string> names;
    std::vector<Node*> stack{&tree.root()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        names[&n->draw_list()] = n->name();
        for (size_t i = 0; i < n->child_count(); ++i) stack.push_back(n->child(i));
    }
    std::string out;
    // Each name is followed by a space, so expected strings end with one. The root is in the map
    // too, but it records nothing and gets no item, which is why it is missing from the expected
    // orders.
    for (const DrawItem& it : items) out += names[it.list] + " ";
    return out;
}

// Parents are looked up by name through the whole tree, so names must be unique within a case and
// a parent must be built before its children.
void build(SceneTree& tree, const std::vector<NodeRow>& rows) {
    for (const NodeRow& s : rows) {
        Node* parent = *s.parent ? tree.root().find_child(s.parent, eng::FindMode::Recursive) : &tree.root();
        ASSERT_NE(parent, nullptr) << s.parent;
        auto* d = parent->make_child<Dot>(s.name);
        d->set_z_index(s.z);
        d->set_z_mode(s.mode);
        d->set_position({0, s.y});
        d->set_y_sort(s.y_sort);
        d->set_visible(!s.hidden);
    }
}

}  // namespace

// Z decides first, then tree order. Y-sort reorders just the direct children of the node that has
// it: under_south has y -500 but still follows south, because its own parent does not sort.
TEST(SceneDraw, OrderFollowsResolvedZThenTreeOrderAndYSort) {
    using eng::ZMode;
    struct Case {
        const char* what;
        std::vector<NodeRow> tree;
        const char* order;
    };
    // Relative z is a sum: c under p is 10 - 15 = -5, below s at -1. In the clamp case 4000 + 4000
    // is cut to 4096, which ties with top, so tree order puts c first; unclamped, c would come
    // last.
    const Case cases[] = {
        {"tree order at equal z: parent before children",
         {{"a", ""}, {"a1", "a"}, {"b", ""}}, "a a1 b "},
        {"absolute z -5 under a z 60 parent draws below a z 0 sibling",
         {{"fx", "", 60}, {"low", "fx", -5, ZMode::Absolute}, {"sib", "", 0}}, "low sib fx "},
        {"relative z adds up through the parents",
         {{"p", "", 10}, {"c", "p", -15}, {"s", "", -1}}, "c s p "},
        {"y-sort orders the children by y, ties keep the order added",
         {{"world", "", 0, ZMode::Relative, 0, true}, {"south", "world", 0, ZMode::Relative, 300},
          {"north", "world", 0, ZMode::Relative, 100}, {"tie", "world", 0, ZMode::Relative, 300},
          {"under_south", "south", 0, ZMode::Relative, -500}},
         "world north south under_south tie "},
        {"y-sort does not beat z",
         {{"world", "", 0, ZMode::Relative, 0, true}, {"top", "world", 1, ZMode::Relative, 50},
          {"bottom", "world", 0, ZMode::Relative, 900}},
         "world bottom top "},
        {"a hidden node hides its subtree",
         {{"a", "", 0, ZMode::Relative, 0, false, true}, {"a1", "a", 99}, {"b", ""}}, "b "},
        {"a node at a non-finite place draws nothing, nor do its children",
         {{"bad", "", 0, ZMode::Relative, std::numeric_limits<float>::infinity()}, {"bad1", "bad"}, {"ok", ""}},
         "ok "},
        {"z clamps at the limits",
         {{"p", "", 4000}, {"c", "p", 4000}, {"top", "", 4096}}, "p c top "},
    };
    for (const Case& c : cases) {
        // A fresh tree for each case keeps names from one case out of the lookups of the next.
        SceneTree tree;
        build(tree, c.tree);
        EXPECT_EQ(order_of(tree, tree.draw(Viewport{})), c.order) << c.what;
    }
}

TEST(SceneDraw, RetainedCommandsAreKeptUntilARedrawIsAsked) {
    SceneTree tree;
    auto* dot = tree.root().make_child<Dot>("dot");
    tree.draw(Viewport{});
    const size_t commands = dot->draw_list().commands().size();
    ASSERT_GT(commands, 0u);
    dot->radius = 9.0f;  // changes nothing on screen until a redraw
    // Stepping and drawing again still yields the item, but from the commands recorded the first
    // time.
    for (int i = 0; i < 3; ++i) {
        tree.step(0.016);
        EXPECT_EQ(tree.draw(Viewport{}).size(), 1u);
    }
    EXPECT_EQ(dot->recordings, 1);
    EXPECT_EQ(dot->draw_list().commands().size(), commands) << "old commands kept";
    // The disc's command holds its radius in `width`, so 4 marks the old recording and 9, further
    // down, the new one.
    EXPECT_FLOAT_EQ(dot->draw_list().commands()[0].width, 4.0f);
    // This only marks the node. The recording happens in the next draw, which also clears the
    // mark.
    dot->queue_redraw();
    EXPECT_TRUE(dot->redraw_pending());
    tree.draw(Viewport{});
    EXPECT_FALSE(dot->redraw_pending());
    EXPECT_EQ(dot->recordings, 2);
    EXPECT_FLOAT_EQ(dot->draw_list().commands()[0].width, 9.0f);
    EXPECT_EQ(dot->draw_list().commands().size(), commands) << "re-recorded, not appended";
}

TEST(SceneDraw, HiddenNodeRecordsOnceShown) {
    SceneTree tree;
    auto* dot = tree.root().make_child<Dot>("dot");
    dot->hide();
    tree.draw(Viewport{});
    EXPECT_EQ(dot->recordings, 0);
    // No queue_redraw is needed here: a hidden node is passed over without recording, so its first
    // recording is still due when it is shown.
    dot->show();
    tree.draw(Viewport{});
    EXPECT_EQ(dot->recordings, 1);
}

TEST(SceneDraw, ItemsCarryStretchTransformModulateBlendAndClip) {
    SceneTree tree;
    auto* parent = tree.root().make_child<Dot>("parent");
    parent->set_position({100, 50});
    parent->set_scale({2, 2});
    parent->set_modulate({1, 0.5f, 1, 0.5f});
    parent->set_blend_mode(eng::BlendMode::Additive);
    parent->set_clip_rect(eng::Rect2(0, 0, 50, 40));
    auto* child = parent->make_child<Dot>("child");
    child->set_position({10, 0});
    child->set_modulate({0.5f, 1, 1, 1});
    // 1600x720 pixels: the canvas sits 160 px in, scale 1.
    const auto& items = tree.draw(Viewport::fit({1600, 720}));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].blend, eng::BlendMode::Additive);
    EXPECT_EQ(items[1].blend, eng::BlendMode::Normal) << "blend is not inherited";
    // The last 20 is the child's offset of 10 doubled by the parent's scale.
    EXPECT_EQ(items[1].transform.apply({0, 0}), eng::Vec2(160 + 100 + 20, 50));
    // Colours multiply channel by channel down the tree, alpha included.
    EXPECT_EQ(items[1].modulate, eng::Color(0.5f, 0.5f, 1, 0.5f));
    ASSERT_TRUE(items[0].clip && items[1].clip);
    // The child has no clip of its own and takes the parent's: 50x40 doubled is 100x80, starting
    // at the parent's origin, 160 + 100 across and 50 down.
    EXPECT_EQ(*items[1].clip, eng::Rect2(260, 50, 100, 80)) << "the parent's clip, in pixels";
    tree.root().make_child<Dot>("free");
    const auto& again = tree.draw(Viewport::fit({1600, 720}));
    // The new node comes last in tree order at z 0, so it is the last item. With no clip set on it
    // or above it, it gets the canvas rectangle.
    EXPECT_EQ(*again.back().clip, eng::Rect2(160, 0, 1280, 720)) << "everything stays on the canvas";
}

class SceneDrawPixels : public render_test::PixelFixture {};

TEST_F(SceneDrawPixels, SpareBandStaysEmpty) {
    // A wide window: the canvas is 1280x720 scaled to 96x54, centred with bands above and below.
    struct Flood : Node {
        // The rect runs from -2000 to 4000 on both axes, far past the canvas, so only clipping can
        // keep it out of the bands.
        void draw(eng::Canvas& c) override { c.rect({-2000, -2000, 6000, 6000}, {1, 0, 0, 1}); }
    };
    SceneTree tree;
    tree.root().make_child<Flood>();
    Viewport vp = Viewport::fit(window->pixel_size());
    // The scale is 96 / 1280 = 0.075, the canvas is 720 * 0.075 = 54 pixels high, and (96 - 54) /
    // 2 = 21 remain on each side. Rows 5 and 90 are therefore band and row 48 is canvas.
    ASSERT_NEAR(vp.offset.y, 21.0f, 0.01f);
    // The frame is cleared to blue, so blue means that nothing was drawn there.
    render(tree.draw(vp), {0, 0, 1, 1});
    EXPECT_EQ(at(48, 5).b, 255) << "band above";
    EXPECT_EQ(at(48, 90).b, 255) << "band below";
    EXPECT_EQ(at(48, 48).r, 255) << "canvas";
    EXPECT_EQ(at(48, 48).b, 0);
}

TEST(SceneDraw, NodeTransformIsOffsetScaleRotationWithOrWithoutRotation) {
    // A zero and a quarter turn must both equal the general formula, so handling the unrotated
    // case separately may not change its result.
    for (float rot : {0.0f, eng::PI / 2}) {
        Node n;
        n.set_position({10, 20});
        n.set_rotation(rot);
        n.set_scale({2, 3});
        EXPECT_EQ(n.transform(), eng::Affine2::make({10, 20}, rot, {2, 3})) << rot;
    }
    SceneTree tree;
    auto* p = tree.root().make_child<Node>();
    p->set_position({100, 0});
    p->set_scale({2, 2});
    auto* c = p->make_child<Node>();
    c->set_position({5, 5});
    // The parent's scale applies to the child's offset: 100 + 2 * 5 = 110 and 0 + 2 * 5 = 10.
    // to_local takes the same point back to the child's origin.
    EXPECT_EQ(c->global_position(), eng::Vec2(110, 10));
    EXPECT_EQ(c->to_local({110, 10}), eng::Vec2(0, 0));
}

TEST(SceneDraw, LaterOverlayLayerDrawsOverAnyZOfAnEarlierOne) {
    SceneTree tree;
    auto* ui = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "ui");
    auto* keyboard = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Keyboard, "kb");
    keyboard->make_child<Dot>("key")->set_z_index(-50);
    ui->make_child<Dot>("button")->set_z_index(900);
    auto* world = tree.root().make_child<Dot>("world");
    // The world node has the highest z and is added last, yet it draws first: the layer is
    // compared before z, and z orders nodes only within a layer.
    world->set_z_index(999);
    EXPECT_EQ(order_of(tree, tree.draw(Viewport{})), "world button key ");
}
