// What the actor records when drawn: the ground marks in their order and place, and the
// nameplate's colour, title, size, bar and layout cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/utf8_text.h"
#include "engine/render/font_library.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_actor.h"
#include "world_rig.h"

namespace {

using eng::DrawOp;
using eng::Json;
using eng::Vec2;
using world_test::texts_of;

/** Centre of the box around a command's points. */
Vec2 box_centre(const eng::DrawList& list, const eng::DrawCommand& c) {
    const auto pts = world_test::points_of(list, c);
    // front() needs at least one point, so this must not be given a command without any.
    Vec2 lo = pts.front(), hi = pts.front();
    for (Vec2 p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return (lo + hi) * 0.5f;
}

/** Plain rectangles: the nameplate's backing and bar (body frames are textured). */
std::vector<const eng::DrawCommand*> quads(const eng::DrawList& list) {
    std::vector<const eng::DrawCommand*> out;
    for (const auto& c : list.commands()) {
        // Recording order is kept: index 0 is the title's backing, 1 the bar's backing and 2 its
        // fill. The pointers refer into the list, so use them before the actor is drawn again.
        if (c.op == DrawOp::Fill && (c.flags & eng::draw_flag::Quad) && c.texture == 0) out.push_back(&c);
    }
    return out;
}

/** The nameplate's title: the last text drawn (a drawn figure's letter comes before it). */
world_test::DrawnText title_of(const eng::DrawList& list) {
    const auto t = texts_of(list);
    return t.empty() ? world_test::DrawnText{} : t.back();
}

// Actors are added to a real tree and drawn into a command list, so the tests compare recorded
// commands and need no pixels.
class ActorDraw : public ::testing::Test {
protected:
    // No position is set, so the expected coordinates are measured from the actor's feet at the
    // origin.
    QuilActor& add(const char* kind, const char* name, const char* sub = "") {
        auto* a = rig.tree.root().make_child<QuilActor>();
        a->setup(kind, 1, name, sub, {0.5f, 0.5f, 0.9f}, {1, 0.8f, 0.3f}, 128);
        return *a;
    }
    const eng::DrawList& drawn(const QuilActor& a) { return rig.drawn(a); }
    float measure(float size, const std::string& text) {
        // Measuring with the nameplate's font role gives a width to compare with that does not
        // come from the plate itself.
        return rig.fonts.measure(rig.gui.font(QuilStyle::BOLD_ROLE, size), text);
    }
    world_test::WorldRig rig;
};

TEST_F(ActorDraw, NameplateColourByPkThenKind) {
    struct Case {
        const char* kind;
        bool boss;
        bool pk;
        eng::Color want;
    };
    // The rows show the precedence: pk beats boss, boss beats kind, and kind decides the rest. The
    // second row is both pk and boss and still gets the pk colour.
    const Case cases[] = {
        {"player", false, true, {1.0f, 0.45f, 0.4f}},   {"monster", true, true, {1.0f, 0.45f, 0.4f}},
        {"monster", true, false, {1.0f, 0.55f, 0.25f}}, {"monster", false, false, {1.0f, 0.72f, 0.62f}},
        {"npc", false, false, {0.75f, 0.95f, 0.8f}},    {"player", false, false, {1.0f, 0.94f, 0.82f}},
    };
    for (const Case& c : cases) {
        QuilActor& a = add(c.kind, "Lâm Phong");
        a.is_boss = c.boss;
        a.pk = c.pk;
        a._spawn_t = 0.25;  // half faded in: the title takes the actor's alpha
        const auto t = title_of(drawn(a));
        EXPECT_EQ(t.text, "Lâm Phong");
        EXPECT_EQ(t.color, c.want.with_alpha(0.5f)) << c.kind << c.boss << c.pk;
        EXPECT_EQ(t.outline, 5.0f);
        // The outline fades with the title: 0.85 at half alpha is 0.425.
        EXPECT_EQ(t.outline_color, eng::Color(0, 0, 0, 0.425f));
        EXPECT_EQ(t.size, c.boss ? 20.0f : 17.0f);
    }
}

TEST_F(ActorDraw, TitleJoinsNameAndSubAndShrinksWhileTooWide) {
    QuilActor& a = add("player", "Lâm Phong", "Trúc Cơ tầng 3");
    EXPECT_EQ(title_of(drawn(a)).text, "Lâm Phong · Trúc Cơ tầng 3");

    // Thirty-two wide letters overflow at 17 but fit at a smaller size. Checking that the chosen
    // size fits and that one size more does not pins it as the largest that fits, without fixing a
    // number that depends on the font.
    const std::string wide(32, 'W');
    QuilActor& b = add("player", wide.c_str());
    drawn(b);
    const float size = b.nameplate().size();
    ASSERT_GT(measure(17, wide), 470.0f) << "the case needs a title too wide at 17";
    EXPECT_LT(size, 17.0f);
    EXPECT_LE(b.nameplate().width(), 470.0f);
    EXPECT_GT(measure(size + 1, wide), 470.0f) << "one size larger would not fit";

    QuilActor& c = add("player", std::string(70, 'W').c_str());
    drawn(c);
    EXPECT_EQ(c.nameplate().size(), 13.0f) << "stops at 13 even when still too wide";
    EXPECT_GT(c.nameplate().width(), 470.0f);
}

TEST_F(ActorDraw, AVeryLongNameIsCutAfter120CodePoints) {
    std::string name;
    // Each letter takes two bytes in UTF-8, so a cut by bytes would give a different length from
    // one by code points.
    for (int i = 0; i < 200; ++i) name += "Đ";
    QuilActor& a = add("player", name.c_str());
    const std::string title = title_of(drawn(a)).text;
    // 120 letters and the ellipsis make 121 code points. The ellipsis is three bytes long, hence
    // the substr of the last 3, and the first 6 bytes are three whole letters.
    EXPECT_EQ(eng::utf8::length(title), 121u);
    EXPECT_EQ(title.substr(title.size() - 3), "…");
    EXPECT_EQ(title.substr(0, 6), "ĐĐĐ");
}

TEST_F(ActorDraw, HitPointBar) {
    struct Case {
        const char* kind;
        double hp, hp_max;
        int bar_rects;    // backing and fill after the title's backing
        float fill_w;
    };
    // A full fill is 74 wide, the 76 of the backing less 1 on each side, so 50 of 100 gives 37.
    // Hit points above the maximum clamp to full. Negative and NaN values leave an empty backing,
    // while a maximum of 0, or an npc, gets no bar whatsoever.
    const Case cases[] = {
        {"player", 150, 100, 2, 74.0f}, {"player", 50, 100, 2, 37.0f}, {"player", -5, 100, 1, 0.0f},
        {"monster", 30, 0, 0, 0.0f},    {"npc", 50, 100, 0, 0.0f},     {"monster", NAN, 100, 1, 0.0f},
    };
    for (const Case& c : cases) {
        QuilActor& a = add(c.kind, "Sói");
        a.set_hp(c.hp);
        a.set_hp_max(c.hp_max);
        const auto q = quads(drawn(a));
        ASSERT_EQ(q.size(), size_t(1 + c.bar_rects)) << c.kind << " " << c.hp << "/" << c.hp_max;
        // With no fill recorded, q[2] does not exist, so the geometry checks must be skipped.
        if (c.bar_rects < 2) continue;
        const auto& list = a.draw_list();
        const auto back = world_test::points_of(list, *q[1]);
        const auto fill = world_test::points_of(list, *q[2]);
        // Corners run clockwise from the top left, so points 0 and 1 give the width and points 0
        // and 2 the height.
        EXPECT_EQ(back[1].x - back[0].x, 76.0f);
        EXPECT_EQ(back[2].y - back[0].y, 7.0f);
        EXPECT_NEAR(fill[1].x - fill[0].x, c.fill_w, 1e-4f);
        EXPECT_EQ(fill[0], back[0] + Vec2(1, 1));
        EXPECT_EQ(q[2]->color, eng::Color(0.35f, 0.85f, 0.4f));
    }
    QuilActor& boss = add("monster", "Vương");
    boss.is_boss = true;
    const auto q = quads(drawn(boss));
    const auto back = world_test::points_of(boss.draw_list(), *q[1]);
    EXPECT_EQ(back[1].x - back[0].x, 130.0f);
    EXPECT_EQ(q[2]->color, eng::Color(0.88f, 0.2f, 0.16f));

    QuilActor& low = add("monster", "Sói");
    low.set_hp(10);
    low._t = 0.3;
    // The pulse runs on the sine of 10 * _t, here 3.0, which gives a factor of about 0.70. Green
    // is then 0.85 * 0.70, or about 0.59; the factor swings between 0.3 and 1, so the bar never
    // goes fully dark.
    const float q3 = 0.65f + 0.35f * std::sin(3.0f);
    const eng::Color pulse = quads(drawn(low))[2]->color;
    EXPECT_NEAR(pulse.g, 0.85f * q3, 1e-5f) << "low hit points pulse";
    EXPECT_NEAR(pulse.b, 0.25f * q3, 1e-5f);
}

TEST_F(ActorDraw, AnEmptyNameDrawsNoPlate) {
    QuilActor& a = add("monster", "");
    const auto& list = drawn(a);
    EXPECT_TRUE(texts_of(list).empty()) << "neither the title nor the drawn figure's letter";
    EXPECT_TRUE(quads(list).empty());
}

TEST_F(ActorDraw, MarksStayOnTheFeetWhileKnockbackMovesThePlate) {
    QuilActor& a = add("monster", "Vương", "Lv 30");
    a.is_boss = true;
    a.selected = true;
    a.play_target_pulse();
    a.begin_spawn_fade();
    a._spawn_t = 0.25;
    // A knockback with unequal parts on both axes shows which pieces follow it in full, in part or
    // not at all.
    a._kb = {10, -5};
    const auto& list = drawn(a);
    const auto& cmds = list.commands();
    std::vector<DrawOp> ops;
    for (const auto& c : cmds) ops.push_back(c.op);
    const std::vector<DrawOp> want = {
        DrawOp::Fill,   DrawOp::Fill,                                  // shadow
        DrawOp::Stroke, DrawOp::Stroke,                                // selection ring
        DrawOp::Stroke,                                                // target pulse
        DrawOp::Stroke,                                                // spawn ring
        DrawOp::Stroke, DrawOp::Stroke, DrawOp::Disc, DrawOp::Disc,    // boss ring
        DrawOp::Disc,   DrawOp::Disc,   DrawOp::Disc, DrawOp::Disc,
        DrawOp::Fill,   DrawOp::Stroke, DrawOp::Disc, DrawOp::Stroke,  // drawn figure: body, shoulders,
        DrawOp::Disc,   DrawOp::Text,                                  // head, hair, nose, letter
        DrawOp::Fill,   DrawOp::Text,   DrawOp::Fill, DrawOp::Fill,    // nameplate
    };
    // The checks below pick commands by index, so a different order must stop the test here;
    // otherwise they would read the wrong shapes or run past the end.
    ASSERT_EQ(ops, want);
    EXPECT_NEAR(box_centre(list, cmds[0]).y, 2.0f, 1e-3f);
    EXPECT_NEAR(box_centre(list, cmds[0]).x, 0.0f, 1e-3f);
    // The rings stay at the feet, at (0, 0), although the actor is knocked back by (10, -5).
    for (int i = 2; i <= 5; ++i) EXPECT_NEAR(box_centre(list, cmds[size_t(i)]).length(), 0.0f, 1e-3f) << i;
    EXPECT_NEAR(list.points()[cmds[2].points].x, 0.42f * 128, 1e-3f) << "selection ring radius";
    EXPECT_EQ(cmds[2].point_count, 40u);
    EXPECT_TRUE(cmds[2].flags & eng::draw_flag::Closed) << "a ring has no seam";
    EXPECT_NEAR(list.points()[cmds[4].points].x, 0.85f * 128, 1e-3f) << "a new pulse starts wide";
    // Halfway through the spawn the ring is halfway between radius 14 and 58.88, at 36.44.
    EXPECT_NEAR(list.points()[cmds[5].points].x, eng::lerp(14.0f, 0.46f * 128, 0.5f), 1e-3f);
    // The ring's own alpha at this moment is 0.375. Applying the actor's fade as well would halve
    // it to 0.1875.
    EXPECT_EQ(cmds[5].color.a, 0.5f * 0.75f) << "the spawn ring ignores the fade";
    const float r = 128 * 0.52f;
    for (Vec2 p : world_test::points_of(list, cmds[6])) EXPECT_NEAR((p - Vec2(0, -2)).length(), r, 1e-3f);
    EXPECT_NEAR(list.points()[cmds[8].points].y, -2.0f, 1e-3f) << "dots on the flattened ring";
    EXPECT_NEAR(list.points()[cmds[8].points].x, r, 1e-3f);

    EXPECT_NEAR(box_centre(list, cmds[14]).x, 10.0f, 1e-3f) << "the body moves with the knockback";
    // The head takes the full knockback: -5 - 128 + 21.76 = -111.24, plus the breathing offset. A
    // disc's first point is its centre.
    EXPECT_NEAR(list.points()[cmds[16].points].y, -5.0f - 128 + float(a._breath().x) + 0.17f * 128, 1e-3f)
        << "the head breathes";

    const auto t = title_of(list);
    const float w = a.nameplate().width();
    // The plate follows at 0.6 of the knockback: 10 becomes 6 and -5 becomes -3. Half the title's
    // width is taken off because the text is centred but recorded from its left end.
    EXPECT_NEAR(t.baseline_left.x, 6.0f - w / 2, 1e-3f) << "60 % of the knockback";
    EXPECT_NEAR(t.baseline_left.y, -128 - 14 - 3.0f, 1e-3f);
}

TEST_F(ActorDraw, BaselineRisesWithTheRider) {
    QuilActor& a = add("player", "Lâm Phong");
    a.mount = "sword";
    a._kb = {5, -10};
    // Riding adds 30 to the height, and 0.6 of the -10 knockback adds 6 more, so the baseline is
    // at -178. Death removes the 30 but keeps the knockback, giving -148.
    EXPECT_NEAR(title_of(drawn(a)).baseline_left.y, -128 - 30 - 14 - 6, 1e-3f);
    a.set_dead(true);
    EXPECT_NEAR(title_of(drawn(a)).baseline_left.y, -128 - 14 - 6, 1e-3f) << "no lift while dead";
}

TEST_F(ActorDraw, AnUnchangedPlateIsLaidOutOnce) {
    QuilActor& a = add("player", "Lâm Phong", "Trúc Cơ");
    for (int i = 0; i < 100; ++i) {
        rig.frame();
        drawn(a);
    }
    // The layout is kept between frames, so a hundred draws cost one.
    EXPECT_EQ(a.nameplate().layouts(), 1);
    // The field is written directly, with no call to announce it, so the plate must notice the
    // change when it is next drawn.
    a.sub_text = "Kim Đan";
    rig.frame();
    drawn(a);
    EXPECT_EQ(a.nameplate().layouts(), 2);
    EXPECT_EQ(title_of(a.draw_list()).text, "Lâm Phong · Kim Đan");
    // Boss status changes the font size though the text stays the same, so it too must cause a new
    // layout.
    a.is_boss = true;
    rig.frame();
    drawn(a);
    EXPECT_EQ(a.nameplate().size(), 20.0f);
    EXPECT_EQ(a.nameplate().layouts(), 3);
}

}  // namespace
