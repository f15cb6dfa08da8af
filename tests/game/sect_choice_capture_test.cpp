// The sect choice screen drawn by the GL renderer on a hidden window and written as PNG
// pictures: the four steps at 1280x720 and the first at 1560x720, with pixel checks of the
// backdrop, the cards' faces and borders, the bands and the confirmation button.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture_cache.h"
#include "game/defs/quil_defs.h"
#include "game/sect_choice_support.h"
#include "game/world/quil_strips.h"
#include "support/frame_capture.h"

namespace {

// Reference colour of a card's face. The figure check also measures against it, to show that
// something else covers the face there.
constexpr eng::Color CARD_FACE{0.22f, 0.12f, 0.06f};

class SectChoiceCapture : public style_test::StyleFixture {
protected:
    // Runs before the members are destroyed, so the style and the strips, which are shared beyond
    // this fixture, drop this window's texture cache while it still exists.
    void TearDown() override {
        screen = nullptr;
        QuilStyle::use_textures(nullptr, eng::Resources(""));
        QuilStrips::reset_for_tests();
    }

    /** Opens a window of that size and the screen on it, at its first step. */
    void start(int width, int height) {
        ASSERT_TRUE(capture.open("sect choice capture", width, height, fonts));
        // The interface gets the window's pixel size, so a point in interface units is the same
        // point in the written picture, and the checks can use layout coordinates directly.
        gui.set_viewport_size(capture.pixels);
        // The cache needs the renderer, so it comes after the window opens, and the screen is made
        // after both so that its pictures load into this cache.
        textures = std::make_unique<eng::TextureCache>(*capture.renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        QuilStrips::reset_for_tests();  // the character pictures load into this window's cache
        screen = screens->make_child<QuilSectChoice>();
        screen->show_choice("m");
        frame();
    }
    // Runs a frame first, so that the step chosen by the last press is laid out before drawing.
    // The pixel checks that follow read the picture captured here.
    void render_to(const std::string& name) {
        frame();
        ASSERT_TRUE(capture.render(tree));
        ASSERT_TRUE(capture.save(name, "sect choice capture"));
    }
    void press_card(std::string_view text) {
        const eng::Control* c = sect_test::find_card(screen->canvas(), text);
        ASSERT_TRUE(c) << text;
        tap(*c);
    }
    eng::Color at(eng::Vec2 p) const {
        const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }
    // A tolerance of 0.03 is about 7 steps of 255. For a wanted 0.22, bytes 49 to 63 pass.
    void expect_near(eng::Vec2 p, eng::Color want, const char* what) const {
        const eng::Color got = at(p);
        EXPECT_NEAR(got.r, want.r, 0.03f) << what;
        EXPECT_NEAR(got.g, want.g, 0.03f) << what;
        EXPECT_NEAR(got.b, want.b, 0.03f) << what;
    }

    test::FrameCapture capture;
    std::unique_ptr<eng::TextureCache> textures;
    QuilSectChoice* screen = nullptr;
};

}  // namespace

TEST_F(SectChoiceCapture, AllFourStepsAt1280x720) {
    start(1280, 720);
    render_to("sect_choice_0_sects.png");
    expect_near({40, 400}, {0.03f, 0.018f, 0.008f}, "the backdrop between the edge and the first card");
    // Three cards of 360 with gaps of 20 take 1120 of 1280, so the row starts at 80 and x = 81
    // falls on the border.
    expect_near({81, 400}, QuilDefs::sect_color(1), "the first card's border");
    expect_near({100, 578}, CARD_FACE, "the first card's face");
    const eng::Color figure = at({260, 290});
    // The picture's own colour is not fixed here, so the test asks for a summed difference above
    // 0.2. A bare face within the usual 0.03 per channel would reach 0.09 at most.
    EXPECT_GT(std::abs(figure.r - CARD_FACE.r) + std::abs(figure.g - CARD_FACE.g) + std::abs(figure.b - CARD_FACE.b), 0.2f)
        << "the world's character picture covers the face at the card's figure";

    press_card("Phi Vũ Các");
    render_to("sect_choice_1_branches.png");
    expect_near({196, 520}, QuilDefs::sect_color(2), "a branch card's border in the sect's colour");

    press_card("Cung Pháp");
    render_to("sect_choice_2_elements.png");
    expect_near({64, 300}, QuilDefs::element_color(1), "the Kim card's border");

    press_card("Hỏa");
    render_to("sect_choice_3_confirm.png");
    // The panel is 680 wide and centred: (1280 - 680) / 2 = 300, so x = 301 lies just inside its
    // left edge.
    expect_near({301, 300}, QuilStyle::GOLD, "the confirmation panel's gold border");
    expect_near({500, 545}, QuilStyle::GOLD, "the accent button");
}

TEST_F(SectChoiceCapture, FirstStepAt1560x720KeepsItsLayoutBetweenBands) {
    start(1560, 720);
    render_to("sect_choice_0_wide.png");
    // At 1560 the canvas keeps its width of 1280, which leaves (1560 - 1280) / 2 = 140 on each
    // side. So x = 60 and x = 1500 are in the bands, and 180 is the same canvas point as 40 in the
    // narrow picture.
    expect_near({60, 360}, {0, 0, 0}, "the band shows what is behind: nothing");
    expect_near({1500, 360}, {0, 0, 0}, "the right band");
    expect_near({180, 400}, {0.03f, 0.018f, 0.008f}, "the backdrop starts at the canvas");
    expect_near({140 + 81, 400}, QuilDefs::sect_color(1), "the first card, 140 px further right");
}
