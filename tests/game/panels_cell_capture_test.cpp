// A row of item cells drawn by the GL renderer on a hidden window and written as a PNG: +0, +3 of
// grade 3, +4, +7, +10, +13, +15, a selected cell and an empty slot; pixel checks of the borders.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/rng.h"
#include "engine/io/resources.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/overlay_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_icon_cell.h"
#include "game/ui/quil_style.h"
#include "support/frame_capture.h"
#include "support/headless_loop.h"

namespace {

// Glow is detected as a departure from this colour, so the backdrop has to stay flat around the
// cells.
constexpr eng::Color BACKDROP{0.06f, 0.09f, 0.07f};

// Compares red, green and blue only, since the pixels read back below carry no alpha. A tolerance
// of 0.08 allows about 20 of 255 steps, 0.02 about 5.
bool near(eng::Color a, eng::Color b, float tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST(PanelsCellCapture, CellsAtEachAuraStepSelectedAndEmpty) {
    QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
    QuilDefs::reload_for_tests();
    test::HeadlessLoop loop;
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    ASSERT_TRUE(capture.open("cell capture", 840, 140, fonts));
    eng::TextureCache textures(*capture.renderer);
    // The style keeps using this cache until it is given another, which is why the end of the test
    // resets it before the local cache is destroyed.
    QuilStyle::use_textures(&textures, eng::Resources::packaged());
    {
        eng::Gui gui(loop.tree, fonts);
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        gui.set_viewport_size(capture.pixels);
        auto* layer = loop.root().make_child<eng::OverlayLayer>(eng::Layer::Interface);
        layer->make_child<eng::ColorRect>(BACKDROP)->set_rect({0, 0, 840, 140});
        // A fixed seed gives the auras the same starting phases in each run, so the picture can be
        // repeated.
        eng::Rng rng(3);
        struct Cell {
            int enhance, grade;
            bool selected, empty;
        };
        // The pixel checks below find cells by their index here: 1 is +3 of grade 3, 6 is +15, 7
        // is selected and 8 is empty. Reordering the table means changing those checks.
        const Cell cells[] = {{0, 1, false, false},  {3, 3, false, false},  {4, 2, false, false},
                              {7, 3, false, false},  {10, 4, false, false}, {13, 4, false, false},
                              {15, 4, false, false}, {0, 2, true, false},   {0, 0, false, true}};
        // Cell i starts at x = 14 + 92 x i and is 76 wide, leaving a 16 px gap for the glow. The
        // ninth cell ends at 826, inside the 840 px picture.
        float x = 14;
        for (const Cell& c : cells) {
            const eng::Json item = c.empty ? eng::Json::object()
                                           : eng::Json{{"name", "Kiếm"}, {"slot", "weapon"}, {"tier", 3},
                                                       {"grade", c.grade}, {"enhance", c.enhance}};
            QuilIconCell::make(*layer, {x, 28, 76, 82}, item, {}, 44, c.selected, &rng);
            x += 92;
        }
        loop.frames(20);
        ASSERT_TRUE(capture.render(loop.tree));
        ASSERT_TRUE(capture.save("panels_cells.png", "cell capture"));
        auto at = [&](eng::Vec2 p) {
            const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
            return eng::Color{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
        };
        // Left borders, halfway down: grade 3's colour, the selection's gold, an empty slot's dim gold.
        EXPECT_TRUE(near(at({14 + 92 * 1 + 1, 69}), QuilDefs::grade_color(3), 0.08f));
        // The sample is one pixel inside the left edge, within even the thinnest border, at y = 28
        // + 41 = 69, halfway down and clear of the rounded corners.
        EXPECT_TRUE(near(at({14 + 92 * 7 + 1, 69}), QuilStyle::GOLD, 0.08f));
        EXPECT_TRUE(near(at({14 + 92 * 8 + 1, 69}), QuilStyle::GOLD_DIM, 0.08f));
        // Past +4 a glow lights the backdrop around the cell; below +4 there is none.
        EXPECT_FALSE(near(at({14 + 92 * 6 + 38, 24}), BACKDROP, 0.02f));
        // Samples 6 px above the top edge of the +3 cell, where a glow would show.
        EXPECT_TRUE(near(at({14 + 92 * 1 + 38, 22}), BACKDROP, 0.02f));
    }
    // Runs after the inner scope has destroyed the Gui but while the texture cache still exists,
    // so the style is not left pointing at a dead cache.
    QuilStyle::use_textures(nullptr, eng::Resources(""));
    QuilDefs::reload_for_tests();
}

}  // namespace
