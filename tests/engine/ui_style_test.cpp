// Style boxes as values (radii fitting, margins, the empty box), nine-slice cuts, texture
// stretch modes, ranges, and the font roles with their fallbacks and the title weight.
#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/ui/nine_slice.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_rect.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

using UiStyle = ui_test::UiFixture;

// The radii are indexed by Corner, with the bottom left at 3. fitted_radii writes its result to r
// and leaves the box's own radii alone, so one box can be asked about several sizes.
TEST(StyleBox, RadiiShrinkTogetherWhenTheBoxIsSmall) {
    StyleBox s;
    s.set_radius(12);
    s.radius[int(Corner::BottomLeft)] = 4;
    float r[4];
    s.fitted_radii({100, 100}, r);
    EXPECT_EQ(r[0], 12);
    EXPECT_EQ(r[3], 4);
    s.fitted_radii({20, 12}, r);  // the right side needs 24 of 12, the tightest: all scale by 0.5
    EXPECT_FLOAT_EQ(r[0], 6);
    EXPECT_FLOAT_EQ(r[1], 6);
    EXPECT_FLOAT_EQ(r[3], 2);
    // An empty box must give radii of zero and not the result of dividing by its sides.
    s.fitted_radii({0, 0}, r);
    EXPECT_EQ(r[0], 0);
}

TEST(StyleBox, MarginsPlaceContentAndTheEmptyBoxDrawsNothing) {
    StyleBox s = StyleBox::flat({1, 0, 0, 1});
    s.set_margins(14, 10, 14, 10);
    EXPECT_EQ(s.content_rect({0, 0, 100, 50}), Rect2(14, 10, 72, 30));
    EXPECT_EQ(s.minimum_size(), Vec2(28, 20));
    // Margins of 14 + 14 would leave 10 - 28 = -18, so the width stops at zero.
    EXPECT_EQ(s.content_rect({0, 0, 10, 10}).w, 0) << "never negative";
    // A NaN or negative margin is stored as zero, which keeps it out of later sums.
    s.set_margins(std::nanf(""), -3, 1e30f, 0);
    EXPECT_EQ(s.margin[0], 0);
    EXPECT_EQ(s.margin[1], 0);

    // One list serves all three draws: it has to stay empty through the empty box and the NaN
    // width, and the last draw shows that this box does record something when the rect is good.
    DrawList list;
    Canvas c(list);
    StyleBox::empty().draw(c, {0, 0, 50, 50});
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(StyleBox::empty().minimum_size(), Vec2(0, 0));
    s.draw(c, {0, 0, std::nanf(""), 10});
    EXPECT_TRUE(list.empty());
    s.draw(c, {0, 0, 50, 50});
    EXPECT_FALSE(list.empty());
}

TEST(StyleBox, ACopyIsIndependent) {
    StyleBox a = StyleBox::flat({0, 0, 0, 1});
    StyleBox b = a;
    // The setters change b in place and return it for chaining, so any storage shared with a would
    // show in a's border or radius.
    b.set_border(2, {1, 1, 1, 1}).set_radius(8);
    EXPECT_EQ(a.border[0], 0);
    EXPECT_EQ(a.radius[0], 0);
    EXPECT_EQ(b.border[3], 2);
}

TEST_F(UiStyle, TextureStretchModesPlaceThePicture) {
    TextureRegion pic{Texture{7, 200, 100}, {}};
    struct Case {
        Stretch mode;
        Rect2 dst, src;
    };
    // The picture is 200 x 100 in a square of 100. Centred, it is scaled by 0.5 to 100 x 50,
    // leaving 25 above and below. Covered, it stays at full scale to fill the height, and the
    // source loses 50 on each side.
    const Case cases[] = {
        {Stretch::Scale, {0, 0, 100, 100}, {0, 0, 200, 100}},
        {Stretch::KeepAspectCentered, {0, 25, 100, 50}, {0, 0, 200, 100}},
        {Stretch::KeepAspectCovered, {0, 0, 100, 100}, {50, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        auto* t = add<TextureRect>({0, 0, 100, 100}, pic, c.mode);
        Rect2 dst, src;
        t->placement(dst, src);
        EXPECT_EQ(dst, c.dst) << int(c.mode);
        EXPECT_EQ(src, c.src) << int(c.mode);
    }
    // A region of a sheet: only that part is shown.
    auto* sub = add<TextureRect>({0, 0, 64, 64}, TextureRegion{Texture{7, 256, 256}, {64, 0, 32, 32}}, Stretch::Scale);
    Rect2 dst, src;
    sub->placement(dst, src);
    // The source stays in the sheet's pixels and keeps its offset, even though the 32 x 32 region
    // is shown at 64 x 64.
    EXPECT_EQ(src, Rect2(64, 0, 32, 32));
    // No picture: nothing drawn.
    auto* none = add<TextureRect>({0, 0, 64, 64});
    tree.draw(Viewport::fit({1280, 720}));
    EXPECT_TRUE(none->draw_list().empty());
}

TEST_F(UiStyle, NineSliceKeepsCornersAndStretchesTheRest) {
    auto* n = add<NineSlice>({0, 0, 200, 60}, TextureRegion{Texture{3, 64, 64}, {}}, 18.0f);
    tree.draw(Viewport::fit({1280, 720}));
    const DrawList& l = n->draw_list();
    // Three rows of three pieces, one command each, which is why the indexes 0 and 8 below name
    // opposite corners.
    ASSERT_EQ(l.commands().size(), 9u);
    // The first piece is the top-left corner at its own size, the last the bottom-right.
    const Vec2* p = &l.points()[l.commands()[0].points];
    EXPECT_EQ(p[0], Vec2(0, 0));
    EXPECT_EQ(p[2], Vec2(18, 18));
    p = &l.points()[l.commands()[8].points];
    // The corner keeps its 18 px: 200 - 18 = 182 and 60 - 18 = 42. Points 0 and 2 of a piece are
    // its top-left and bottom-right.
    EXPECT_EQ(p[0], Vec2(182, 42));
    EXPECT_EQ(p[2], Vec2(200, 60));
    // Too small for two margins: they shrink in proportion.
    n->set_size({20, 20});
    tree.draw(Viewport::fit({1280, 720}));
    // The redraw records the list again, so the pointer is taken anew instead of reusing the
    // earlier one.
    p = &n->draw_list().points()[n->draw_list().commands()[0].points];
    // Two margins of 18 need 36 of the 20 available, so each is scaled to 18 * 20 / 36 = 10.
    EXPECT_EQ(p[2], Vec2(10, 10));
}

TEST_F(UiStyle, ProgressBarClampsItsValue) {
    auto* bar = add<ProgressBar>({0, 0, 200, 20});
    // The default range is 0 to 100 over a bar 200 px wide, so 25 fills 50 px. Values outside stop
    // at the ends, and NaN counts as empty.
    const std::pair<double, float> cases[] = {{50, 100}, {150, 200}, {-5, 0}, {std::nan(""), 0}, {25, 50}};
    for (auto [v, w] : cases) {
        bar->set_value(v);
        EXPECT_EQ(bar->fill_rect().w, w) << v;
    }
    // With equal bounds the fraction would be a division by zero.
    bar->set_bounds(0, 0);
    EXPECT_EQ(bar->fill_rect().w, 0) << "an empty range shows empty";
}

TEST(FontRoles, TitleWeightWidensAVariableFontAndMissingFilesFallBack) {
    // The test depends on this variable font being installed at this path: the resolved path of
    // the title is expected to equal it.
    const std::string inter = "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf";
    const std::string bold = ui_test::font_file("BeVietnamPro-Bold.ttf");
    FontLibrary fonts;
    FontRoles roles(fonts);
    roles.define(font_role::Regular, {{inter}});
    // A role holds a chain of files tried in order, each with an optional weight. Both roles
    // resolve to the same file here, so a difference in width can only come from the weight.
    roles.define(font_role::Title, {{inter, 700}, {bold}});
    const char* text = "HHHH mmm";
    float regular = fonts.measure(roles.font(font_role::Regular, 30), text);
    float title = fonts.measure(roles.font(font_role::Title, 30), text);
    EXPECT_EQ(roles.resolved_path(font_role::Title), inter);
    EXPECT_GT(title, regular * 1.01f) << "the weight axis at 700 makes wider stems";

    // The title's own file missing: the next in its chain.
    roles.define(font_role::Title, {{"/nonexistent/PlayfairDisplay.ttf", 700}, {bold}});
    // The role has been defined again, so its font is asked for again before the checks.
    Font t = roles.font(font_role::Title, 30);
    EXPECT_EQ(roles.resolved_path(font_role::Title), bold);
    // The path alone shows only what was chosen; looking up a glyph shows that the text is really
    // drawn with that face.
    EXPECT_NE(fonts.face_path(fonts.lookup(t.role, U'T').face).find("BeVietnamPro-Bold"), std::string::npos);
    // No file at all: the fallback faces still draw it.
    roles.define(7, {{"/nonexistent/a.ttf"}});
    Font none = roles.font(7, 20);
    // An empty path reports that no file of the role was found, while measuring still works
    // through the fallback faces.
    EXPECT_EQ(roles.resolved_path(7), "");
    EXPECT_GT(fonts.measure(none, "Đạo"), 0.0f);
}

}  // namespace
