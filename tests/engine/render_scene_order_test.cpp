// Draw order as the scene resolves it, checked on real pixels.
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "render_test_support.h"

using namespace eng;

namespace {

/** A filled rectangle in canvas units. */
class Block : public Node {
public:
    Block(Rect2 r, Color c) : _r(r), _c(c) {}

protected:
    void draw(Canvas& canvas) override { canvas.rect(_r, _c); }

private:
    Rect2 _r;
    Color _c;
};

using RenderSceneOrder = render_test::PixelFixture;

TEST_F(RenderSceneOrder, AbsoluteLowChildOfAHighParentDrawsUnderALowerSibling) {
    SceneTree tree;
    auto* parent = tree.root().make_child<Block>(Rect2{800, 0, 480, 720}, Color(1, 0, 0));
    parent->set_z_index(60);
    auto* child = parent->make_child<Block>(Rect2{0, 0, 600, 720}, Color(0, 1, 0));
    child->set_z_index(-5);
    child->set_z_mode(ZMode::Absolute);
    tree.root().make_child<Block>(Rect2{400, 0, 600, 720}, Color(0, 0, 1));  // z 0

    // 96 px wide: one canvas unit is 0.075 px.
    render(tree.draw(Viewport::fit(window->pixel_size())));
    EXPECT_EQ(at(15, 48).g, 255) << "child alone";
    EXPECT_EQ(at(37, 48).b, 255) << "sibling over the child";
    EXPECT_EQ(at(37, 48).g, 0);
    EXPECT_EQ(at(67, 48).r, 255) << "parent over the sibling";
    EXPECT_EQ(at(67, 48).b, 0);
}

}  // namespace
