// The item cell and the enhancement aura, checked on the commands they record: borders by grade,
// selection and aura tier, the glow, the aura's rings, outlines, trails and running lights.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/rng.h"
#include "engine/render/canvas.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"
#include "game/panels/quil_enhance_aura.h"
#include "game/panels/quil_icon_cell.h"
#include "panels_test_support.h"

using eng::Json;

namespace {

// Has no "qty", so the only corner number to expect is the enhancement.
Json gear(int enhance, int grade) {
    return {{"uid", 1}, {"name", "Kiếm"}, {"slot", "weapon"}, {"tier", 2}, {"grade", grade}, {"enhance", enhance}};
}

// Compares alpha as well, with a tolerance just wide enough for float arithmetic.
bool same_color(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

// Tests call frame() and then record() before they read a draw list, because the assertions look
// at recorded commands and not at pixels.
class Cells : public panels_test::PanelsFixture {
protected:
    /** Records the tree's commands (the null target needs no GPU). */
    void record() { loop.tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS)); }

    /** The face's commands: glow rings, then the fill, then the border stroke. */
    struct Face {
        int glow_rings = 0;
        float glow_alpha = 0.0f;  /**< of the brightest ring */
        // This pointer and the next point into the draw list's own commands, so use them before
        // the list is recorded again; null means the command was not found.
        const eng::DrawCommand* fill = nullptr;
        const eng::DrawCommand* border = nullptr;
    };
    // Relies on the drawing order, since glow rings and border are both strokes: a stroke before
    // the first fill is a glow ring, the first stroke after it is the border, and whatever follows
    // is ignored. If the cell drew its border before its fill, the border would be counted as a
    // ring.
    static Face face_of(const eng::DrawList& l) {
        Face f;
        for (const eng::DrawCommand& c : l.commands()) {
            if (c.op == eng::DrawOp::Stroke && !f.fill) {
                ++f.glow_rings;
                f.glow_alpha = std::max(f.glow_alpha, c.color.a);
            } else if (c.op == eng::DrawOp::Fill && !f.fill) {
                f.fill = &c;
            } else if (c.op == eng::DrawOp::Stroke && f.fill && !f.border) {
                f.border = &c;
            }
        }
        return f;
    }

    /** Closed strokes (outlines) and open strokes (trail segments) of an aura's last recording. */
    static void strokes(const eng::DrawList& l, int& closed, int& open, int& discs) {
        // Resets the outputs, so a caller may reuse its variables from one recording to the next.
        closed = open = discs = 0;
        for (const eng::DrawCommand& c : l.commands()) {
            if (c.op == eng::DrawOp::Disc) ++discs;
            if (c.op != eng::DrawOp::Stroke) continue;
            // The Closed flag is what tells an outline from a piece of a trail; both use the same
            // stroke operation.
            if (c.flags & eng::draw_flag::Closed) {
                ++closed;
            } else {
                ++open;
            }
        }
    }
};

TEST_F(Cells, BorderGlowAndAuraFollowGradeSelectionAndEnhancement) {
    struct Case {
        const char* what;
        Json item;
        bool selected;
        eng::Color border;
        float width;
        eng::Color bg;
        float glow;
        bool aura;
    };
    const eng::Color bg = QuilIconCell::BG, sel = QuilIconCell::BG_SELECTED;
    // The aura's colour has priority over both the selection's gold and the grade's colour, while
    // the background follows the selection alone: +13 selected has the aura border on the selected
    // fill. The border is 3 wide for an aura, a selection or grade 3, and 2 for grade 1 and empty
    // slots. Glow is 6 + 3 x tier, so +4 in tier 1 gives 9. A null item must look the same as an
    // empty record.
    const Case cases[] = {
        {"+3 grade 1", gear(3, 1), false, QuilDefs::grade_color(1), 2, bg, 0, false},
        {"+3 grade 3", gear(3, 3), false, QuilDefs::grade_color(3), 3, bg, 0, false},
        {"+0 selected", gear(0, 1), true, QuilStyle::GOLD, 3, sel, 0, false},
        {"+4", gear(4, 0), false, QuilDefs::enhance_aura_color(4), 3, bg, 9, true},
        {"+13 selected", gear(13, 4), true, QuilDefs::enhance_aura_color(13), 3, sel,
         6.0f + 3.0f * float(QuilDefs::enhance_aura_tier(13)), true},
        {"empty", Json::object(), false, QuilStyle::GOLD_DIM, 2, bg, 0, false},
        {"null", Json(nullptr), false, QuilStyle::GOLD_DIM, 2, bg, 0, false},
    };
    float x = 10;
    for (const Case& c : cases) {
        QuilIconCell* cell = QuilIconCell::make(*layer, {x, 500, 76, 82}, c.item, {}, 44, c.selected, &panels->rng());
        x += 90;
        // The look is what the cell decided; the checks after record() confirm that the same
        // values reach the drawing.
        const QuilIconCell::Look& look = cell->look();
        EXPECT_TRUE(same_color(look.border, c.border)) << c.what;
        EXPECT_EQ(look.border_width, c.width) << c.what;
        EXPECT_TRUE(same_color(look.bg, c.bg)) << c.what;
        EXPECT_EQ(look.glow, c.glow) << c.what;
        EXPECT_EQ(cell->aura() != nullptr, c.aura) << c.what;
        frame();
        record();
        const Face f = face_of(cell->draw_list());
        // Both pointers are dereferenced below, so a missing command has to end the test here.
        ASSERT_TRUE(f.fill && f.border) << c.what;
        EXPECT_TRUE(same_color(f.fill->color, c.bg)) << c.what;
        EXPECT_TRUE(same_color(f.border->color, c.border)) << c.what;
        EXPECT_EQ(f.border->width, c.width) << c.what;
        EXPECT_TRUE(f.border->flags & eng::draw_flag::Closed) << c.what;
        EXPECT_EQ(f.glow_rings > 0, c.glow > 0) << c.what;
        // Bounds the brightest ring from both sides: a glow must be visible without turning into a
        // solid frame.
        if (c.glow > 0) {
            EXPECT_LE(f.glow_alpha, 0.55f) << c.what;
            EXPECT_GT(f.glow_alpha, 0.3f) << c.what;
        }
    }
}

TEST_F(Cells, FourthLevelHasOneRingAndOneLight) {
    QuilIconCell* cell = QuilIconCell::make(*layer, {100, 100, 76, 82}, gear(4, 0), {}, 44, false, &panels->rng());
    frame();
    record();
    ASSERT_NE(cell->aura(), nullptr);
    int closed, open, discs;
    strokes(cell->aura()->draw_list(), closed, open, discs);
    // The one closed stroke is the ring. The light adds one trail of TRAIL_SEGMENTS open strokes
    // and three discs, so a second light would show up in both of the other counts.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(open, QuilEnhanceAura::TRAIL_SEGMENTS);
    EXPECT_EQ(discs, 3);
}

TEST_F(Cells, CornerNumbersAndIconShowWhatTheItemHas) {
    const Json potion{{"def", "hp_potion_s"}, {"name", "Hồi Huyết Đan"}, {"qty", 25}};
    QuilIconCell* cell = QuilIconCell::make(*layer, {100, 100, 76, 82}, potion, {}, 44);
    QuilIconCell* weapon = QuilIconCell::make(*layer, {200, 100, 76, 82}, gear(7, 2), {}, 44);
    frame();
    record();
    auto texts = [](const eng::DrawList& l) {
        std::string all;
        for (const eng::DrawCommand& c : l.commands()) {
            // A text command holds no string, only an offset and a length into the text its list
            // shares. The bar keeps neighbouring texts apart, so a string drawn in two parts would
            // be noticed.
            if (c.op == eng::DrawOp::Text) all += l.text().substr(c.aux, c.aux_count) + "|";
        }
        return all;
    };
    auto textured = [](const eng::DrawList& l) {
        int n = 0;
        // Counts commands that carry a texture. The expected 1 is the icon, even for the weapon
        // with its six text commands, so text must not carry a texture in this field.
        for (const eng::DrawCommand& c : l.commands()) n += c.texture != 0;
        return n;
    };
    EXPECT_EQ(texts(cell->draw_list()), "x25|x25|");  // its shadow, then the text
    EXPECT_EQ(texts(weapon->draw_list()), "+7|+7|");
    // The caption breaks into "Binh Khí" and "Rirez Khê"; the final "+7" would need a third line
    // and is dropped. Each line is recorded twice, for its shadow and its text.
    weapon->set_caption("Binh Khí Rirez Khê +7", QuilStyle::GOLD, 11, 2, 48);
    frame();
    record();
    EXPECT_EQ(texts(weapon->draw_list()), "+7|+7|Binh Khí|Binh Khí|Rirez Khê|Rirez Khê|") << "two lines at most";
    EXPECT_EQ(textured(cell->draw_list()), 1);
    EXPECT_EQ(textured(weapon->draw_list()), 1);
}

TEST_F(Cells, PressOnTheCellRunsItsCallbackOnce) {
    int presses = 0;
    QuilIconCell::make(*layer, {100, 100, 76, 82}, gear(0, 1), [&] { ++presses; });
    // An empty slot with an empty callback: pressing it must neither call anything nor crash.
    QuilIconCell::make(*layer, {200, 100, 76, 82}, Json::object(), {});
    frame();
    click({130, 140});
    click({230, 140});
    push(eng::synthetic_touch(0, true, {130, 140}));
    push(eng::synthetic_touch(0, false, {130, 140}));
    frame();
    // One press comes from the mouse click and one from the touch; the touch going down and up
    // counts once, not twice.
    EXPECT_EQ(presses, 2);
}

TEST_F(Cells, AuraPathLengthOutlineAndTrails) {
    // A 76 x 82 cell: the outer path is 73 x 79 with radius 6.5.
    const float len = QuilEnhanceAura::path_length({73, 79}, 6.5f);
    EXPECT_NEAR(len, 292.84f, 0.01f);
    // The outline has about one point for every 4 px, 292.84 / 4 = 73.2, with a floor of 24 so
    // that the corners of short paths stay round.
    EXPECT_EQ(QuilEnhanceAura::outline_segments(len), 73);
    EXPECT_EQ(QuilEnhanceAura::outline_segments(40.0f), 24);
    EXPECT_FLOAT_EQ(QuilEnhanceAura::trail_length(1, len), 0.2f * len);
    EXPECT_FLOAT_EQ(QuilEnhanceAura::trail_length(2, len), 0.15f * len);
    EXPECT_FLOAT_EQ(QuilEnhanceAura::trail_length(3, len), 0.11f * len);

    auto* aura = layer->make_child<QuilEnhanceAura>(3, QuilStyle::GOLD, 1, 1, 8.0f, 0.0);
    aura->set_rect({100, 100, 76, 82});
    frame();
    record();
    const eng::DrawList& l = aura->draw_list();
    ASSERT_FALSE(l.commands().empty());
    // The outline must be the first command recorded, ahead of trails and lights, for this index
    // to find it.
    const eng::DrawCommand& ring = l.commands()[0];
    EXPECT_EQ(ring.point_count, 73u);
    EXPECT_TRUE(ring.flags & eng::draw_flag::Closed);
    EXPECT_FLOAT_EQ(ring.width, 3.2f);
}

TEST_F(Cells, PathWalksClockwiseFromTheTopEdgeAndWraps) {
    const eng::Rect2 r{0, 0, 100, 60};
    const float rho = 10.0f;
    const float len = QuilEnhanceAura::path_length(r.size(), rho);
    struct Case {
        float d;
        eng::Vec2 at;
    };
    // Length of one quarter-circle corner, about 15.71. The straight parts are 80 px along the top
    // and bottom and 40 px down each side.
    const float q = eng::PI * rho / 2;
    // The distances add up around the path: the top edge ends at 80, the right edge starts at 80 +
    // q and ends at 120 + q, and the bottom edge ends at 200 + 2q. A full length returns to the
    // start.
    const Case cases[] = {
        {0, {10, 0}},                     // left end of the top edge
        {80, {90, 0}},                    // right end of the top edge
        {80 + q, {100, 10}},              // after the top-right quarter
        {80 + q + 40, {100, 50}},         // down the right edge
        {160 + 2 * q + 40, {10, 60}},     // along the bottom, leftward
        {len, {10, 0}},                   // wraps
    };
    for (const Case& c : cases) {
        const eng::Vec2 p = QuilEnhanceAura::point_at(r, rho, c.d);
        EXPECT_NEAR(p.x, c.at.x, 1e-3f) << c.d;
        EXPECT_NEAR(p.y, c.at.y, 1e-3f) << c.d;
    }
    // Negative distances wrap from the end.
    const eng::Vec2 back = QuilEnhanceAura::point_at(r, rho, -q);
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, 10, 1e-3f);
    // NaN has no place on the path, but the result must still be finite so that it can be drawn.
    const eng::Vec2 nan = QuilEnhanceAura::point_at(r, rho, std::nanf(""));
    EXPECT_TRUE(std::isfinite(nan.x) && std::isfinite(nan.y));
}

TEST_F(Cells, SmallAurasDrawLessOrNothing) {
    struct Case {
        eng::Vec2 size;
        int rings;
        int outlines;
    };
    // Both sides must reach 12 px before anything is drawn, so a 40 x 11.5 aura is refused for its
    // height alone. Above that, rings are left out one by one as they become too small, and zero
    // rings give no outline at any size.
    const Case cases[] = {
        {{11, 40}, 1, 0},   // under 12 px one way: nothing at all
        {{40, 11.5f}, 3, 0},
        {{20, 20}, 3, 2},   // the third ring would be 2.6 px
        {{76, 82}, 3, 3},
        {{76, 82}, 0, 0},
    };
    for (const Case& c : cases) {
        auto* aura = layer->make_child<QuilEnhanceAura>(2, QuilStyle::GOLD, c.rings, 2, 8.0f, 0.25);
        aura->set_rect({{300, 300}, c.size});
        frame();
        record();
        int closed, open, discs;
        strokes(aura->draw_list(), closed, open, discs);
        EXPECT_EQ(closed, c.outlines) << c.size.x << "x" << c.size.y << " rings " << c.rings;
        // Below the limit the whole list must be empty, so trails and lights are ruled out along
        // with the outlines.
        if (c.size.x < 12 || c.size.y < 12) {
            EXPECT_TRUE(aura->draw_list().empty());
        }
        // Frees the aura so that the cases do not pile up in the layer.
        aura->queue_free();
    }
    auto* none = layer->make_child<QuilEnhanceAura>(0, QuilStyle::GOLD, 2, 2, 8.0f, 0.0);
    none->set_rect({300, 300, 76, 82});
    frame();
    record();
    EXPECT_TRUE(none->draw_list().empty()) << "tier 0 draws nothing";
}

TEST_F(Cells, AurasFromOneRngStartApartAndRunALapInFourSeconds) {
    // One generator serves both cells, and each draws its own starting phase from it; two
    // generators with equal seeds would start the auras together.
    eng::Rng rng(42);
    QuilIconCell* a = QuilIconCell::make(*layer, {100, 100, 76, 82}, gear(15, 4), {}, 44, false, &rng);
    QuilIconCell* b = QuilIconCell::make(*layer, {200, 100, 76, 82}, gear(15, 4), {}, 44, false, &rng);
    ASSERT_TRUE(a->aura() && b->aura());
    EXPECT_NE(a->aura()->phase(), b->aura()->phase());
    const double start = a->aura()->phase();
    frame(60);
    // Sixty frames are one second, a quarter of a four-second lap. The phase wraps at 1, so the
    // difference can be negative: from 0.9 to 0.15 it is -0.75, and adding 1 before fmod brings it
    // back to 0.25.
    EXPECT_NEAR(std::fmod(a->aura()->phase() - start + 1.0, 1.0), 0.25, 1e-6);
    // The aura has to ask for a redraw again after each frame, or its lights would stop.
    EXPECT_TRUE(a->aura()->redraw_pending());
}

}  // namespace
