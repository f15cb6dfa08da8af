// Warm frames allocate nothing: a node that redraws every frame through the scene's draw pass,
// tessellated into the frame's batches. This program replaces the global operator new to count
// (bench/alloc_counter.cpp), so it runs apart from the main test program.
#include <gtest/gtest.h>

#include <cmath>

#include "alloc_counter.h"
#include "engine/render/batch_builder.h"
#include "engine/render/canvas.h"
#include "engine/render/tessellator.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

/** 500 concave stars, some outlines and rims, recorded anew every frame. */
class Stars : public Node {
protected:
    void draw(Canvas& c) override {
        for (int i = 0; i < 500; ++i) {
            Vec2 at{float(i % 25) * 50 + 20, float(i / 25) * 34 + 20};
            Vec2 pts[12];
            for (int k = 0; k < 12; ++k) pts[k] = at + Vec2::from_angle(PI * float(k) / 6) * (k % 2 ? 6.0f : 15.0f);
            c.polygon(pts, Color(0.9f, 0.7f, 0.2f));
            if (i % 10 == 0) c.polyline(pts, Color(1, 1, 1, 0.5f), 2.0f, Antialias::Yes, PathEnd::Closed);
            if (i % 10 == 5) c.convex_polygon(std::span<const Vec2>(pts, 3), Color(0, 0, 0, 0.4f));
        }
        queue_redraw();
    }
};

TEST(WarmFrame, FiveHundredConcaveStarsAllocateNothing) {
    SceneTree tree;
    tree.root().make_child<Stars>();
    BatchBuilder batches;
    Tessellator tess(batches, 1, {0.5f, 0.5f}, nullptr);
    const Viewport vp = Viewport::fit({1280, 720});
    auto frame = [&] {
        tree.step(1.0 / 60);
        batches.reset();
        for (const DrawItem& item : tree.draw(vp)) tess.add(item);
        tree.notify_frame_drawn();
    };
    frame();
    frame();
    const size_t before = bench::allocations();
    frame();
    EXPECT_EQ(bench::allocations() - before, 0u);
    EXPECT_GT(batches.index_count(), 500u * 30u) << "every star was drawn";
}

}  // namespace
