// The packaged start-up picture: drawn over everything on the client's first frame, gone from
// the second, on the GL renderer at 1280x720.
#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "game/selftest_rig.h"
#include "support/frame_capture.h"

namespace {

std::array<int, 3> rgb(const eng::Image& img, int x, int y) {
    const uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2]};
}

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
    eng::FontLibrary fonts;
    test::FrameCapture gl;
    ASSERT_TRUE(gl.open("startup splash", 1280, 720, fonts));
    eng::TextureCache textures(*gl.renderer);
    QuilStyle::use_textures(&textures, eng::Resources::packaged());
    {
        SelftestRig rig(gl.renderer.get(), &fonts);
        QuilMain& main = rig.boot();
        eng::Image frame;
        // Points of the picture scaled to the 1280x720 frame it fills: the sun, the sky, a hill.
        const std::array<eng::Vec2, 3> points{{{0.734f, 0.333f}, {0.1f, 0.05f}, {0.5f, 0.9f}}};
        rig.loop.frames(1);
        ASSERT_TRUE(gl.renderer->read_frame(frame));
        eng::save_png("startup_splash_frame1.png", frame);
        for (eng::Vec2 p : points) {
            const auto want = rgb(picture, int(p.x * picture.width), int(p.y * picture.height));
            EXPECT_TRUE(near(rgb(frame, int(p.x * 1280), int(p.y * 720)), want)) << p.x << ", " << p.y;
        }
        rig.loop.frames(1);
        ASSERT_TRUE(gl.renderer->read_frame(frame));
        eng::save_png("startup_splash_frame2.png", frame);
        EXPECT_FALSE(main.ui_layer->find_child("boot_splash"));
        const eng::Vec2 sun = points[0];
        EXPECT_FALSE(near(rgb(frame, int(sun.x * 1280), int(sun.y * 720)),
                          rgb(picture, int(sun.x * picture.width), int(sun.y * picture.height))))
            << "the login screen shows in its place";
    }
    QuilStyle::use_textures(nullptr, eng::Resources::packaged());
}
