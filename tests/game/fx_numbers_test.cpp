// Floating texts: the pop-in, rise, fade, size floor and outline of number_layout, and the
// drawn text centred by its measured width.
#include <gtest/gtest.h>

#include "engine/render/font_library.h"
#include "engine/ui/gui.h"
#include "fx_rig.h"
#include "game/fx/quil_fx_numbers.h"

namespace {

// Floating texts are tested in two ways: number_layout is called on hand-made records for exact
// ages, and whole texts are spawned on the layer, stepped and read back from the main canvas. The
// layout depends on the record's age, size, pop, position and drift, so a test can set t directly
// instead of stepping frames. The drawn text is then compared with the layout of the same record,
// which ties the two halves together.
number_record text_at(double t, int size = 24, float pop = 1.0f) {
    number_record n;
    n.text = "-12";
    n.t = t;
    n.size = size;
    n.pop = pop;
    return n;
}

TEST(FxNumbers, PopInSizesOutlinesAndTheFloor) {
    struct Row {
        double t;
        int size;
        float pop;
        int font;
        float outline;
    };
    // Sizes round to the nearest whole px: 24 × 0.55 = 13.2 gives 13, and 36 × 1.6 × 0.55 = 31.68
    // gives 32. The outline does not follow the pop-in; it stays the same at every age listed for
    // a size.
    const Row rows[] = {
        {0.0, 24, 1.0f, 13, 6},    // starts at 0.55 of its size
        {0.16, 24, 1.0f, 24, 6},   // the pop-in is over
        {0.8, 24, 1.0f, 24, 6},
        {0.1, 24, 1.0f, 25, 6},    // the overshoot
        {0.5, 36, 1.6f, 46, 8},    // settles at 1 + 0.45 × (pop − 1) of its size: 45.72
        {0.0, 36, 1.6f, 32, 8},    // starts at 0.55 × pop
        {0.0, 12, 1.0f, 10, 6},    // 6.6 px lifted to the floor
    };
    for (const Row& r : rows) {
        const auto l = quil_fx::number_layout(text_at(r.t, r.size, r.pop));
        EXPECT_EQ(l.font_size, r.font) << "t " << r.t << " size " << r.size;
        EXPECT_EQ(l.outline, r.outline) << "t " << r.t << " size " << r.size;
    }
}

TEST(FxNumbers, RisesSeventyEightPixelsFadingAsOneMinusKSquared) {
    // Half of the 1.05 s life, so k is 0.5: alpha is 1 − 0.25 and the rise is 39 of the 78 px. The
    // pop-in is over by then and adds no hop.
    number_record n = text_at(0.525);
    n.pos = {100, 200};
    n.drift = 20;
    auto l = quil_fx::number_layout(n);
    EXPECT_FLOAT_EQ(l.alpha, 0.75f);
    EXPECT_NEAR(l.pos.x, 110.0f, 1e-4) << "half the drift at half the life";
    EXPECT_NEAR(l.pos.y, 200.0f - 39.0f, 1e-3);
    n.t = 1.05;
    l = quil_fx::number_layout(n);
    EXPECT_NEAR(l.pos.y, 200.0f - 78.0f, 1e-3);
    EXPECT_NEAR(l.alpha, 0.0f, 1e-6);
    n.t = 0.08;  // mid pop-in: a hop of up to 10 × pop px
    l = quil_fx::number_layout(n);
    // Halfway through the 0.16 s pop-in the hop is at its full 10 px, on top of a rise of about
    // 5.9 px, so y is near 184.1.
    EXPECT_NEAR(l.pos.y, 200.0f - 78.0f * float(0.08 / 1.05) - 10.0f, 1e-3);
}

class FxNumberTexts : public fx_test::LayerRig {};

TEST_F(FxNumberTexts, LiveForOnePointZeroFiveSecondsWithJitterAndDriftDrawnAtSpawn) {
    for (int i = 0; i < 40; ++i) layer->spawn_number({500, 300}, "7", {1, 1, 1}, 24, i % 2 ? 2.0f : 1.0f);
    for (const number_record& n : layer->numbers()) {
        EXPECT_EQ(n.pos.y, 300.0f);
        EXPECT_LE(std::abs(n.pos.x - 500.0f), 14.0f);
        // The drift bound grows with pop: 26 px for the even texts and 52 px for the odd ones.
        EXPECT_LE(std::abs(n.drift), 26.0f * n.pop);
    }
    // Texts 0 and 2 were spawned with identical arguments, pop included, so only the jitter can
    // set them apart.
    EXPECT_NE(layer->numbers()[0].pos.x, layer->numbers()[2].pos.x);
    frame(1.0);
    EXPECT_EQ(layer->active_numbers(), 40);
    // This brings the age to exactly 1.05 s, and a text is removed on reaching that age, not one
    // step later.
    frame(0.05);
    EXPECT_EQ(layer->active_numbers(), 0);
}

TEST_F(FxNumberTexts, TheTextIsCentredByItsMeasuredWidthAndOutlinedInBlack) {
    eng::FontLibrary fonts;
    eng::Gui gui(tree, fonts);
    layer->spawn_number({400, 300}, "-1234", {1, 0.6f, 0.2f}, 36);
    frame(0.5);
    const number_record& n = layer->numbers()[0];
    const auto l = quil_fx::number_layout(n);
    const float w = fonts.measure(gui.font(QuilStyle::BOLD_ROLE, float(l.font_size)), "-1234");
    // Without a real width the centring check below would pass even for text that merely starts at
    // l.pos.x.
    ASSERT_GT(w, 10.0f);
    const auto probe = main();
    ASSERT_EQ(probe.size(), 1u);
    const eng::DrawCommand& c = probe.commands()[0];
    EXPECT_EQ(c.op, eng::DrawOp::Text);
    EXPECT_NEAR(probe.points(c)[0].x, l.pos.x - w / 2, 1e-3);
    EXPECT_NEAR(probe.points(c)[0].y, l.pos.y, 1e-3);
    EXPECT_EQ(c.font, QuilStyle::BOLD_ROLE);
    // A text command carries its font size in the width field.
    EXPECT_EQ(c.width, float(l.font_size));
    EXPECT_EQ(c.outline, 8.0f);
    EXPECT_EQ(c.color, eng::Color(1, 0.6f, 0.2f, l.alpha));
    // The outline colour sits in the list's colour array, with c.colors as its index. It fades
    // with the text: at 0.5 s alpha is about 0.77, so the outline's is about 0.62.
    EXPECT_EQ(layer->draw_list().colors()[c.colors], eng::Color(0, 0, 0, 0.8f * l.alpha));
}

TEST_F(FxNumberTexts, TextsAreDrawnAfterEveryEffectAndAsGiven) {
    // Spawned before the effect on purpose: the text still comes last, so the order is by type and
    // not by spawn.
    layer->spawn_number({0, 0}, "[b]x[/b]", {1, 1, 1});
    layer->spawn_fx({0, 0}, "projectile");
    frame(0.1);
    const auto probe = main();
    ASSERT_EQ(probe.size(), 3u);
    EXPECT_EQ(probe.commands()[2].op, eng::DrawOp::Text);
    EXPECT_EQ(layer->draw_list().text(), "[b]x[/b]");
}

}  // namespace
