// Both account screens at 1280x720, drawn by the GL renderer on a hidden window and written as
// PNG pictures, with pixel checks of the drawn art and the form.
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "game/login_rig.h"
#include "support/frame_capture.h"

namespace {

class LoginCapture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(capture.open("login capture", 1280, 720, fonts));
        textures = std::make_unique<eng::TextureCache>(*capture.renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        rig = std::make_unique<LoginRig>(std::vector<std::string>{}, std::string{}, &fonts);
    }
    void TearDown() override {
        rig.reset();
        QuilStyle::use_textures(nullptr, eng::Resources::packaged());
    }

    void render_to(const std::string& name) {
        rig->tree.step(1.0 / 60.0);
        ASSERT_TRUE(capture.render(rig->tree));
        ASSERT_TRUE(capture.save(name, "login capture"));
    }
    /** The colour at a point of the 1280x720 canvas. */
    eng::Color at(eng::Vec2 p) const {
        const float s = capture.pixels.x / 1280.0f;
        const uint8_t* px = capture.image.pixel(int(p.x * s), int(p.y * s));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }

    eng::FontLibrary fonts;  /**< shared by the renderer and the rig's interface */
    test::FrameCapture capture;
    std::unique_ptr<eng::TextureCache> textures;
    std::unique_ptr<LoginRig> rig;
};

}  // namespace

TEST_F(LoginCapture, LoginScreen) {
    rig->fill_login("tieu_long", "secret-pass", true);
    rig->tap(*rig->main->_pass_edit);
    render_to("login_screen.png");
    // The sun's core under the two veils: 0.95 of (1, 0.95, 0.8) over the halo, then 0.28 of
    // brown and 0.2 of teal over it, leaves red near 0.59.
    const eng::Color sun = at({0.82f * 1280, 0.2f * 720});
    EXPECT_NEAR(sun.r, 0.59f, 0.03f);
    const eng::Color ground = at({10, 712});
    EXPECT_GT(sun.r + sun.g + sun.b, ground.r + ground.g + ground.b + 0.6f) << "dark mountains along the bottom";
    const eng::Color login = at({640, 512});
    EXPECT_GT(login.r, 0.85f) << "the gold log-in button";
    EXPECT_GT(login.g, 0.65f);
    EXPECT_LT(login.b, 0.5f);
}

TEST_F(LoginCapture, CreationScreen) {
    rig->main->_login_screen->hide();
    rig->main->_create_screen->show();
    rig->type_into(*rig->main->_name_edit, "Lâm Phong");
    rig->tap(*rig->main->_gender_btns[1]);
    rig->main->_create_status->set_text("Tên nhân vật cần ít nhất 2 ký tự.");
    render_to("create_screen.png");
}
