// The ground of the village and the town drawn by the GL renderer and written as PNG pictures,
// framed as the layout tool frames them: an overview at zoom 0.46 and a street view at 0.5.
#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/render/image.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"
#include "support/frame_capture.h"
#include "world_rig.h"

namespace {

struct Frame {
    const char* map;
    double zoom;
    eng::Vec2 cam;
    const char* file;
};

class WorldGroundCapture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(capture.open("ground capture", 1280, 720, rig.fonts));
        rig.use_store(*capture.renderer);
        QuilStrips::reset_for_tests();
        world = rig.tree.root().make_child<QuilWorld>();
        world->reseed(3);
        rig.frame();
    }
    void TearDown() override { QuilStrips::reset_for_tests(); }

    void show(const Frame& f) {
        world->set_map({{"id", f.map}, {"w", 2560}, {"h", 1792}, {"spawnX", 1280}, {"spawnY", 896},
                        {"portals", eng::Json::array()}},
                       false);
        world->zoom = world->zoom_target = f.zoom;
        world->set_cam_target(f.cam, true);
        rig.frames(48);  // 0.8 s
        ASSERT_TRUE(capture.render(rig.tree));
        ASSERT_TRUE(capture.save(f.file, "ground capture"));
    }
    /** The mean colour of the captured n x n pixels around a world point. */
    eng::Color at_world(eng::Vec2 p, int n = 1) const {
        const eng::Vec2 s = (p - world->cam) * float(world->zoom) + eng::Vec2{640, 360};
        return mean(capture.image, int(s.x) - n / 2, int(s.y) - n / 2, n);
    }
    static eng::Color mean(const eng::Image& img, int x0, int y0, int n) {
        eng::Color sum{0, 0, 0, 0};
        for (int y = y0; y < y0 + n; ++y)
            for (int x = x0; x < x0 + n; ++x) {
                const uint8_t* px = img.pixel(x, y);
                sum = {sum.r + px[0], sum.g + px[1], sum.b + px[2], 0};
            }
        const float k = 255.0f * float(n * n);
        return {sum.r / k, sum.g / k, sum.b / k};
    }
    static void expect_near(eng::Color got, eng::Color want, float eps, const char* what) {
        EXPECT_NEAR(got.r, want.r, eps) << what;
        EXPECT_NEAR(got.g, want.g, eps) << what;
        EXPECT_NEAR(got.b, want.b, eps) << what;
    }

    world_test::WorldRig rig;
    test::FrameCapture capture;
    QuilWorld* world = nullptr;
};

}  // namespace

TEST_F(WorldGroundCapture, VillageAndTownOverviewsAndStreets) {
    const Frame frames[] = {
        {"village", 0.46, {1280, 896}, "village_overview.png"},
        {"village", 0.5, {1024, 832}, "village_street.png"},
        {"town", 0.46, {1280, 896}, "town_overview.png"},
        {"town", 0.5, {1280, 832}, "town_street.png"},
    };
    for (const Frame& f : frames) show(f);
}

TEST_F(WorldGroundCapture, VillagePlazaShowsItsStoneAndTheMapItsBorder) {
    show({"village", 0.46, {1280, 896}, "village_overview.png"});
    // The stone tile's own mean colour, as packaged; the plaza's middle shows it under the warm tint.
    eng::Image stone;
    ASSERT_TRUE(eng::load_image(eng::Resources::packaged().root() / "assets/td/tiles/wang/grass_stone_1111.png", stone));
    const eng::Color want = mean(stone, 0, 0, 64).lerp({1.0f, 0.86f, 0.55f}, 0.05f);
    const eng::Rect2 plaza = world->_layout.plaza;
    ASSERT_GT(plaza.w, 0.0f);
    expect_near(at_world(plaza.center(), 24), want, 0.05f, "the plaza's stone");
    // The left border of the map: 6 px of dark brown at 0.9 over the ground, under the tint.
    const eng::Color grass = at_world({30.0f, 900.0f});
    EXPECT_GT(grass.g, 0.4f) << "the grass just inside the map";
    const eng::Color border = eng::Color{0.1f, 0.06f, 0.03f}.lerp(grass, 0.1f).lerp({1.0f, 0.86f, 0.55f}, 0.05f);
    expect_near(at_world({0.5f, 900.0f}), border, 0.04f, "the map's border");
}
