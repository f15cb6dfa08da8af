// The packaged start-up picture: drawn over everything on the client's first frame, gone from
// the second, on the GL renderer at 1280x720.
#include <gtest/gtest.h>

#include "game/selftest_rig.h"

namespace {

bool near(std::array<int, 3> a, std::array<int, 3> b) {
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > 6) return false;
    }
    return true;
}

}  // namespace

TEST(StartupSplash, TheFirstFrameShowsThePackagedPictureAndTheSecondTheLoginScreen) {
    eng::Image picture;
    ASSERT_TRUE(eng::load_image(eng::Resources::packaged().path_of(QUIL_BOOT_SPLASH)->string(), picture));
    SelftestGlRig gl;
    ASSERT_TRUE(gl.open("startup splash"));
    QuilMain& main = gl.rig->boot();
    // Points of the picture scaled to the 1280x720 frame it fills: the sun, the sky, a hill.
    const std::array<eng::Vec2, 3> points{{{0.734f, 0.333f}, {0.1f, 0.05f}, {0.5f, 0.9f}}};
    const auto in_picture = [&](eng::Vec2 p) { return SelftestGlRig::rgb(picture, int(p.x * picture.width), int(p.y * picture.height)); };
    const auto in_frame = [](const eng::Image& f, eng::Vec2 p) { return SelftestGlRig::rgb(f, int(p.x * 1280), int(p.y * 720)); };

    gl.rig->loop.frames(1);
    const eng::Image first = gl.frame();
    eng::save_png("startup_splash_frame1.png", first);
    for (eng::Vec2 p : points) EXPECT_TRUE(near(in_frame(first, p), in_picture(p))) << p.x << ", " << p.y;

    gl.rig->loop.frames(1);
    const eng::Image second = gl.frame();
    eng::save_png("startup_splash_frame2.png", second);
    EXPECT_FALSE(main.ui_layer->find_child("boot_splash"));
    EXPECT_FALSE(near(in_frame(second, points[0]), in_picture(points[0]))) << "the login screen shows in its place";
}
