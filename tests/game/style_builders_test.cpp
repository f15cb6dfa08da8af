// The builders' style values, as the widgets hold them, and their behaviour where it is theirs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "style_test_support.h"
#include "support/temp_dir.h"

namespace {

using eng::ButtonState;
using eng::Color;
using eng::StyleBox;

// Calls the QuilStyle builders and compares the styles and widgets they return with literal
// values. This helper compares the boxes: one border width and one radius must hold on all four
// sides and corners, margins are given per side, and the text passed in labels each failure.
// Fixture tests build their widgets under the shared screens layer, and only the button callback
// test sends taps. The font test stands apart, resolving font roles against a temporary folder.
void expect_box(const StyleBox& s, Color bg, Color border, float border_w, float radius, const float (&margins)[4],
                const char* what) {
    EXPECT_TRUE(s.visible) << what;
    EXPECT_EQ(s.bg, bg) << what;
    EXPECT_EQ(s.border_color, border) << what;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.border[i], border_w) << what << " side " << i;
        EXPECT_EQ(s.radius[i], radius) << what << " corner " << i;
        EXPECT_EQ(s.margin[i], margins[i]) << what << " margin " << i;
    }
}

// The first call checks the defaults and the second the arguments: colours change and the radius
// goes from 12 to 4, while border width 1 and the margins must stay as they were.
TEST(StylePanel, FlatBoxWithThinBorderMarginsAndSoftShadow) {
    const StyleBox s = QuilStyle::panel_style();
    expect_box(s, QuilStyle::PANEL_BG, QuilStyle::GOLD_DIM, 1, 12, {14, 10, 14, 10}, "default panel");
    EXPECT_EQ(s.shadow_color, Color(0, 0, 0, 0.28f));
    EXPECT_EQ(s.shadow_size, 3.0f);
    EXPECT_EQ(s.shadow_offset, eng::Vec2(0, 1));
    expect_box(QuilStyle::panel_style(QuilStyle::INK, QuilStyle::GOLD, 4), QuilStyle::INK, QuilStyle::GOLD, 1, 4,
               {14, 10, 14, 10}, "given colours and radius");
}

using StyleBuilders = style_test::StyleFixture;

TEST_F(StyleBuilders, ButtonFacesByStateForOrdinaryAndAccentButtons) {
    const Color dark{0.16f, 0.08f, 0.02f};
    struct Case {
        QuilStyle::Accent accent;
        ButtonState state;
        Color face, border, text;
    };
    const Case cases[] = {
        {QuilStyle::Accent::No, ButtonState::Normal, QuilStyle::BROWN, QuilStyle::GOLD_DIM, QuilStyle::INK},
        {QuilStyle::Accent::No, ButtonState::Hover, QuilStyle::BROWN_LIGHT, QuilStyle::GOLD, QuilStyle::GOLD},
        {QuilStyle::Accent::No, ButtonState::Pressed, QuilStyle::RED_BROWN, QuilStyle::GOLD, QuilStyle::INK},
        {QuilStyle::Accent::Yes, ButtonState::Normal, QuilStyle::GOLD, QuilStyle::GOLD, dark},
        {QuilStyle::Accent::Yes, ButtonState::Hover, {1.0f, 0.85f, 0.45f}, QuilStyle::GOLD, dark},
        {QuilStyle::Accent::Yes, ButtonState::Pressed, {0.85f, 0.65f, 0.25f}, QuilStyle::GOLD, dark},
    };
    for (const Case& c : cases) {
        // The accent is passed at creation, so each row builds a new button. The state only
        // selects which stored style is read; no button is hovered or pressed here.
        eng::Button* b = QuilStyle::button(*screens, "Vào", {10, 10, 120, 40}, nullptr, 20, c.accent);
        const std::string what = "accent " + std::to_string(int(c.accent)) + " state " + std::to_string(int(c.state));
        expect_box(b->style(c.state), c.face, c.border, 1, 10, {8, 4, 8, 4}, what.c_str());
        EXPECT_EQ(b->font_color(c.state), c.text) << what;
        // Checked in every row, so the disabled look must be the same with and without the accent.
        // Its margins are the 14 and 10 of panel_style, not the 8 and 4 of the other three states.
        expect_box(b->style(ButtonState::Disabled), {0.2f, 0.16f, 0.12f, 0.9f}, {0.45f, 0.38f, 0.28f}, 1, 10,
                   {14, 10, 14, 10}, "disabled keeps the panel margins");
        EXPECT_EQ(b->font_color(ButtonState::Disabled), Color(0.62f, 0.55f, 0.46f));
        // The focus style can't go through expect_box, which requires a visible box.
        EXPECT_FALSE(b->style(ButtonState::Focus).visible) << "no focus box";
        EXPECT_EQ(b->focus_mode(), eng::FocusMode::None);
        EXPECT_EQ(b->font_role(), QuilStyle::BOLD_ROLE);
        EXPECT_EQ(b->font_size(), 20.0f);
        EXPECT_EQ(b->rect(), eng::Rect2(10, 10, 120, 40));
    }
}

// Taps go through the tree's input to each button's centre, (70, 30) and (70, 100). The rectangles
// don't overlap, so a tap on one can't land on the other.
TEST_F(StyleBuilders, ButtonRunsItsCallbackOnEachPressAndAnEmptyOneDoesNothing) {
    int presses = 0;
    eng::Button* counted = QuilStyle::button(*screens, "Gửi", {10, 10, 120, 40}, [&] { ++presses; });
    eng::Button* empty = QuilStyle::button(*screens, "Trống", {10, 80, 120, 40}, {});
    tap(*counted);
    tap(*counted);
    EXPECT_EQ(presses, 2);
    // An empty callback must not be connected at all, so the press has nothing to call.
    EXPECT_EQ(empty->pressed.receiver_count(), 0u);
    tap(*empty);
    EXPECT_EQ(presses, 2);
}

TEST_F(StyleBuilders, FieldBoxesNormalAndFocused) {
    eng::LineEdit* e = QuilStyle::line_edit(*screens, "Tên nhân vật", {20, 20, 300, 44});
    expect_box(e->normal_style(), {0.08f, 0.045f, 0.025f, 0.97f}, QuilStyle::GOLD_DIM, 1, 8, {16, 10, 16, 10},
               "field");
    EXPECT_EQ(e->normal_style().shadow_color, Color(0, 0, 0, 0.28f));
    const StyleBox& f = e->focused_style();
    // Focus widens the border from 1 to 2 and takes 1 off margins 0 and 2, so border plus margin
    // stays 17 on those sides (1 + 16, then 2 + 15). Sides 1 and 3 keep 10.
    expect_box(f, {0.14f, 0.08f, 0.035f, 0.99f}, QuilStyle::GOLD, 2, 8, {15, 10, 15, 10}, "focused field");
    EXPECT_EQ(f.shadow_color, QuilStyle::GOLD.with_alpha(0.45f)) << "a glow in place of the shadow";
    EXPECT_EQ(f.shadow_size, 10.0f);
    EXPECT_EQ(f.shadow_offset, eng::Vec2());
    EXPECT_EQ(e->placeholder(), "Tên nhân vật");
    EXPECT_EQ(e->focus_mode(), eng::FocusMode::All);
    EXPECT_EQ(e->rect(), eng::Rect2(20, 20, 300, 44));
    EXPECT_FALSE(e->secret());
    EXPECT_TRUE(QuilStyle::line_edit(*screens, "Mật khẩu", {20, 80, 300, 44}, QuilStyle::Secret::Yes)->secret());
}

TEST_F(StyleBuilders, BarStartsFullAndSetBarClampsIntoItsRange) {
    eng::ProgressBar* bar = QuilStyle::bar(*screens, {10, 10, 200, 16}, QuilStyle::HP_COL);
    EXPECT_EQ(bar->min(), 0.0);
    EXPECT_EQ(bar->max(), 100.0);
    EXPECT_EQ(bar->value(), 100.0) << "full at creation";
    expect_box(bar->background_style(), {0.07f, 0.04f, 0.025f, 0.94f}, Color(0, 0, 0, 0.6f), 1, 6, {0, 0, 0, 0},
               "track");
    EXPECT_EQ(bar->fill_style().bg, QuilStyle::HP_COL);
    EXPECT_EQ(bar->fill_style().radius[0], 6.0f);
    EXPECT_EQ(bar->fill_style().border[0], 0.0f) << "the filled part has no border";
    struct Case {
        double cur, mx, max, ratio;
    };
    // Each row holds the two arguments, then the maximum and ratio expected. For 2 of 0 the
    // maximum is raised to 1 and the value cut to 1, giving ratio 1. The ratios 0.5, 0 and 1 are
    // exact in binary, so plain equality works.
    const Case cases[] = {{30, 60, 60, 0.5}, {0, 0, 1, 0}, {500, 200, 200, 1}, {-4, 200, 200, 0}, {2, 0, 1, 1}};
    // One bar goes through all rows, so each call must replace what the row before left, as when
    // the full 500 of 200 is followed by the empty -4 of 200.
    for (const Case& c : cases) {
        QuilStyle::set_bar(*bar, c.cur, c.mx);
        EXPECT_EQ(bar->max(), c.max) << c.cur << "/" << c.mx;
        EXPECT_EQ(bar->ratio(), c.ratio) << c.cur << "/" << c.mx;
    }
}

TEST_F(StyleBuilders, RuleAndPictureLetThePointerThrough) {
    eng::ColorRect* rule = QuilStyle::header_rule(*screens, {10, 50, 300, 2});
    EXPECT_EQ(rule->color(), QuilStyle::GOLD.with_alpha(0.55f));
    EXPECT_EQ(rule->pointer_filter(), eng::PointerFilter::Ignore);
    EXPECT_EQ(rule->rect(), eng::Rect2(10, 50, 300, 2));

    // With an empty texture and a zero width and height, only the position of the rectangle may be
    // applied.
    eng::TextureRect* pic = QuilStyle::texture_rect(*screens, {}, {40, 60, 0, 0});
    EXPECT_EQ(pic->position(), eng::Vec2(40, 60));
    EXPECT_EQ(pic->size(), eng::Vec2()) << "a zero size leaves the size alone";
    EXPECT_EQ(pic->combined_minimum_size(), eng::Vec2()) << "no minimum size";
    EXPECT_FALSE(pic->picture().valid());
    EXPECT_EQ(pic->pointer_filter(), eng::PointerFilter::Ignore);
    EXPECT_TRUE(pic->clips_contents());
    EXPECT_EQ(pic->stretch(), eng::Stretch::KeepAspectCentered);
    EXPECT_EQ(QuilStyle::texture_rect(*screens, {}, {0, 0, 64, 32}, eng::Stretch::Scale)->size(), eng::Vec2(64, 32));
}

TEST_F(StyleBuilders, LabelAndTitleFontsColoursAndPlacement) {
    eng::Label* plain = QuilStyle::label(*screens, "Cấp 12", 16, QuilStyle::MUTED, {5, 6});
    EXPECT_EQ(plain->font_role(), QuilStyle::REGULAR_ROLE);
    EXPECT_EQ(plain->font_size(), 16.0f);
    EXPECT_EQ(plain->color(), QuilStyle::MUTED);
    EXPECT_EQ(plain->position(), eng::Vec2(5, 6));
    EXPECT_EQ(plain->wrap(), eng::Wrap::Off);
    EXPECT_EQ(plain->shadow_color(), Color(0, 0, 0, 0.7f));
    EXPECT_EQ(plain->shadow_offset(), eng::Vec2(1, 1));
    eng::Label* bold = QuilStyle::label(*screens, "Túi đồ", 18, QuilStyle::INK, {}, QuilStyle::Bold::Yes,
                                        eng::HAlign::Right, eng::Wrap::Word);
    EXPECT_EQ(bold->font_role(), QuilStyle::BOLD_ROLE);
    EXPECT_EQ(bold->h_align(), eng::HAlign::Right);
    EXPECT_EQ(bold->wrap(), eng::Wrap::Word);

    eng::Label* t = QuilStyle::title(*screens, "Quil", 30, {0, 40}, 400);
    EXPECT_EQ(t->font_role(), QuilStyle::TITLE_ROLE);
    EXPECT_EQ(t->color(), QuilStyle::GOLD);
    EXPECT_EQ(t->h_align(), eng::HAlign::Center);
    EXPECT_EQ(t->size().x, 400.0f);
    // No height is passed to title(), so the 46 for font size 30 comes from the builder; the 400
    // is the width argument.
    EXPECT_EQ(t->size().y, 46.0f);
    EXPECT_EQ(QuilStyle::title(*screens, "Quil", 30, {}, 400, QuilStyle::Logo::Yes)->font_role(), QuilStyle::LOGO_ROLE);
}

TEST(StyleFonts, MissingLogoAndTitleFilesFallBackToTitleThenBold) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "assets/fonts");
    // The one packaged bold font is copied under each name needed, so the resolved path, not the
    // glyphs, tells which file a role took.
    const std::filesystem::path shipped = eng::Resources::packaged().root() / QuilStyle::FONT_BOLD_FILE;
    // copy_file throws if the target's folder is missing or the target already exists, so the
    // folders are made first and each name is placed once.
    auto place = [&](std::string_view rel) { std::filesystem::copy_file(shipped, dir.path() / rel); };
    place(QuilStyle::FONT_BOLD_FILE);
    const eng::Resources res(dir.path());
    const std::string bold = (dir.path() / QuilStyle::FONT_BOLD_FILE).string();
    const std::string title = (dir.path() / QuilStyle::FONT_TITLE_FILE).string();
    {
        // The block ends the first library and role table before the title file appears, and a new
        // pair is made afterwards, so no earlier resolution can answer the later checks. roles is
        // built on fonts, so fonts is declared first and destroyed last.
        eng::FontLibrary fonts;
        eng::FontRoles roles(fonts);
        QuilStyle::define_fonts(roles, res);
        roles.font(QuilStyle::LOGO_ROLE, 30);
        EXPECT_EQ(roles.resolved_path(QuilStyle::LOGO_ROLE), bold) << "no logo and no title file: bold";
        roles.font(QuilStyle::REGULAR_ROLE, 18);
        EXPECT_EQ(roles.resolved_path(QuilStyle::REGULAR_ROLE), "") << "no regular file: the default faces";
    }
    place(QuilStyle::FONT_TITLE_FILE);
    eng::FontLibrary fonts;
    eng::FontRoles roles(fonts);
    QuilStyle::define_fonts(roles, res);
    roles.font(QuilStyle::LOGO_ROLE, 30);
    EXPECT_EQ(roles.resolved_path(QuilStyle::LOGO_ROLE), title) << "no logo file: the title font";
    roles.font(QuilStyle::TITLE_ROLE, 30);
    EXPECT_EQ(roles.resolved_path(QuilStyle::TITLE_ROLE), title);
}

}  // namespace
