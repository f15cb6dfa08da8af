// Props and ambient life drawn by the GL renderer with the packaged pictures and written as PNG
// pictures: the village with its houses, drawn props, campfire, chickens, ducks and leaves, and the
// assembly's planted pine; a few pixels are checked against what must show there.
#include <gtest/gtest.h>

#include "game/world/quil_ambient.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"
#include "support/frame_capture.h"
#include "world_rig.h"

namespace {

class AmbientCapture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(capture.open("ambient capture", 1280, 720, rig.fonts));
        rig.use_store(*capture.renderer);
        QuilStrips::reset_for_tests();
        world = rig.tree.root().make_child<QuilWorld>();
        world->reseed(4);
        rig.frame();
    }
    void TearDown() override { QuilStrips::reset_for_tests(); }

    void show(const char* map, eng::Vec2 cam, const char* file, int frames) {
        world->set_map(QuilMapFacts::_map_def(map), false);
        world->zoom = world->zoom_target = 0.5;
        world->set_cam_target(cam, true);
        rig.frames(frames);
        ASSERT_TRUE(capture.render(rig.tree));
        ASSERT_TRUE(capture.save(file, "ambient capture"));
    }
    /** The mean colour of the n x n captured pixels round a world point. */
    eng::Color at_world(eng::Vec2 p, int n = 3) const {
        const eng::Vec2 s = (p - world->cam) * float(world->zoom) + eng::Vec2{640, 360};
        eng::Color sum{0, 0, 0, 0};
        for (int y = int(s.y) - n / 2; y < int(s.y) - n / 2 + n; ++y)
            for (int x = int(s.x) - n / 2; x < int(s.x) - n / 2 + n; ++x) {
                const uint8_t* px = capture.image.pixel(x, y);
                sum = {sum.r + px[0], sum.g + px[1], sum.b + px[2], 0};
            }
        const float k = 255.0f * float(n * n);
        return {sum.r / k, sum.g / k, sum.b / k};
    }

    world_test::WorldRig rig;
    test::FrameCapture capture;
    QuilWorld* world = nullptr;
};

TEST_F(AmbientCapture, TheVillageWithItsPropsCampfireCrittersAndLeaves) {
    show("village", {2560, 1300}, "ambient_village.png", 150);
    const QuilAmbient& amb = world->ambient();
    ASSERT_EQ(amb._critters.size(), 8u);
    EXPECT_FALSE(amb._leaves.empty()) << "leaves fall from the trees in view";
    for (const QuilCritter& c : amb._critters) {
        if (!c.is_duck()) continue;
        const eng::Color body = at_world(c.pos + eng::Vec2{-2, -8});
        EXPECT_GT(body.r, 0.7f) << "a pale duck, not the pond, at " << c.pos.x << ", " << c.pos.y;
    }
    const eng::Color fire = at_world({2910, 1695 - 26});
    EXPECT_GT(fire.r, 0.8f) << "the campfire's flames";
    EXPECT_LT(fire.b, 0.5f);
}

TEST_F(AmbientCapture, TheAssemblysPineInItsPlanter) { show("assembly", {1830, 620}, "ambient_assembly_pine.png", 20); }

}  // namespace
