// The HUD's dialogue box: the speaker's title, the line typed out at 55 code points a second on
// the tree's clock, the portrait talking while it types, the portrait chosen for the speaker; and
// captures of the box typing and done with a painted portrait, drawn by the GL renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/utf8_text.h"
#include "engine/ui/label.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_dialogue_portrait.h"
#include "game/hud_rig.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_strips.h"
#include "support/frame_capture.h"

namespace {

/** The line of the single-check mode: 81 code points, far more bytes. */
constexpr const char* YEN_TIEU_LINE =
    "Người không phải đệ tử tông này. Hãy gặp giám sự tông mình để nhận nhiệm vụ ngay.";

// The step is passed as a fractional 16.67 ms. Whole steps of 16 ms would make 120 frames last
// 1.92 s instead of 2 s and upset the counts expected below.
void frames(HudRig& rig, int n) {
    for (int i = 0; i < n; ++i) rig.step_ms(1000.0 / 60);
}

// The length is counted in code points, and "đ" takes two bytes in UTF-8. With a space at every
// sixth place, 110 code points make 202 bytes, so typing by bytes would give a different count.
std::string line_of(size_t code_points) {
    std::string s;
    while (eng::utf8::length(s) < code_points) s += eng::utf8::length(s) % 6 == 5 ? " " : "đ";
    return s;
}

}  // namespace

// The test follows one HUD through a line typed to its end, one finished early and one hidden half
// way, so state left by an earlier line would show in the next.
TEST(HudDialogue, ALineIsTypedAt55CodePointsASecondWhileThePortraitTalks) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    const QuilDialoguePortrait& portrait = *hud._dialogue_portrait;
    const eng::Label& text = *hud._dialogue->_text_l;
    EXPECT_FALSE(hud.dialogue_open());

    const std::string line = line_of(110);
    hud.show_dialogue("Bạch Chi", line);
    EXPECT_TRUE(hud.dialogue_open());
    EXPECT_EQ(text.text(), line) << "set once for the line; only the count moves";
    EXPECT_EQ(text.visible_chars(), 0);
    EXPECT_TRUE(portrait.talking);
    // Sixty frames make one second, hence 55 code points. A frame is worth 55 / 60 of a code
    // point, so the fraction has to be carried from frame to frame; cut to whole numbers each
    // frame, the count would never move.
    frames(rig, 60);
    EXPECT_EQ(text.visible_chars(), 55);
    // 119 frames give 109.08, shown as 109, and the next frame reaches 110 exactly.
    frames(rig, 59);
    EXPECT_TRUE(hud.dialogue_typing()) << "109 of 110 after 119 frames";
    frames(rig, 1);
    EXPECT_FALSE(hud.dialogue_typing()) << "120 frames of 1/60 s show 110 code points: no rounding lost";
    EXPECT_FALSE(portrait.talking);
    // A count of -1 means the whole text is shown, and it replaces the running count once typing
    // ends.
    EXPECT_EQ(text.visible_chars(), -1);

    hud.show_dialogue("Yến Tiêu", YEN_TIEU_LINE);
    EXPECT_EQ(text.visible_chars(), 0) << "a new line starts from nothing";
    // 33 frames are 0.55 s: 30.25 code points, shown as 30.
    frames(rig, 33);
    EXPECT_TRUE(hud.dialogue_typing()) << "0.55 s into 81 code points";
    EXPECT_TRUE(portrait.talking);
    EXPECT_EQ(text.visible_chars(), 30);
    // Finishing early must leave the same state as typing to the end: not typing, the mouth at
    // rest and the count at -1.
    hud.dialogue_finish_typing();
    EXPECT_FALSE(hud.dialogue_typing());
    EXPECT_FALSE(portrait.talking);
    EXPECT_EQ(text.visible_chars(), -1);

    hud.show_dialogue("Yến Tiêu", YEN_TIEU_LINE);
    frames(rig, 5);
    hud.hide_dialogue();
    EXPECT_FALSE(hud.dialogue_open());
    EXPECT_FALSE(portrait.talking) << "hiding stops the mouth";
    // The count is read after hiding. Half a second of further typing would add about 27 code
    // points, so a box that kept going could not pass.
    const int shown = text.visible_chars();
    frames(rig, 30);
    EXPECT_EQ(text.visible_chars(), shown) << "a hidden box does not type";
}

// A speaker found in the roster gets the realm after the name; an unknown one keeps the bare name.
TEST(HudDialogue, TheTitleNamesTheRealmOfAKnownCharacter) {
    HudRig rig;
    rig.hud->show_dialogue("Hà Rirez Tùng", "Đại hội chiêu mộ đệ tử đã mở.");
    EXPECT_EQ(rig.hud->_dialogue->_title_l->text(), "Hà Rirez Tùng · Nguyên Anh tầng 6");
    rig.hud->show_dialogue("Ai Đó", "…");
    EXPECT_EQ(rig.hud->_dialogue->_title_l->text(), "Ai Đó");
    // With no code points to show, typing is over before any frame has run.
    rig.hud->show_dialogue("", "");
    EXPECT_FALSE(rig.hud->dialogue_typing()) << "an empty line is whole at once";
}

TEST(HudDialogue, ThePortraitIsPaintedTheRostersIdleFrameOrNone) {
    HudRig rig;
    QuilDialoguePortrait& p = *rig.hud->_dialogue_portrait;
    const QuilSpriteStrip& child = QuilStrips::strip("npc/child_f_down_idle.png");
    ASSERT_FALSE(child.empty());
    // With a single frame, the whole strip and its first frame would be the same region, and the
    // roster case below could not tell them apart.
    ASSERT_GT(child.frames, 1) << "a strip of several frames, of which the portrait takes one";
    struct Case {
        const char* speaker;
        eng::Texture tex;
        eng::Rect2 region;
        bool mouth_on;
        eng::Color aura;
    };
    // The first two speakers have their own paintings and a region left at its default. The third
    // uses the first frame of the child strip, from (0, 0) and one frame in size. The last is
    // unknown and gets no texture.
    const Case cases[] = {
        {"Yến Tiêu", QuilStyle::tex("assets/td/portraits/yen_tieu.png"), {}, true, {0.55f, 0.85f, 1.0f}},
        {"Hà Rirez Tùng", QuilStyle::tex("assets/td/portraits/elder.png"), {}, false, {0.45f, 0.95f, 0.78f}},
        {"Hứa Linh Nhi", child.tex, {0, 0, float(child.fw), float(child.fh)}, false, QuilDialoguePortrait::DEFAULT_AURA},
        {"Ai Đó", {}, {}, true, QuilDialoguePortrait::DEFAULT_AURA},
    };
    for (const Case& c : cases) {
        // Yến Tiêu's aura differs from the default, so a choice that failed to reset it would show
        // in the last two cases.
        p.choose("Yến Tiêu");  // a previous speaker's row must not leak into the next
        p.choose(c.speaker);
        EXPECT_EQ(p.tex.texture.id, c.tex.id) << c.speaker;
        EXPECT_EQ(p.tex.valid(), c.tex.valid()) << c.speaker;
        EXPECT_EQ(p.tex.region, c.region) << c.speaker;
        EXPECT_EQ(p.mouth_on, c.mouth_on) << c.speaker;
        EXPECT_EQ(p.aura, c.aura) << c.speaker;
    }
    // Had the painting failed to load, both sides of the first case would be equally invalid and
    // still match, so it is checked on its own.
    EXPECT_TRUE(QuilStyle::tex("assets/td/portraits/yen_tieu.png").valid());
}

TEST(HudDialogue, TheMouthMovesOnlyWhileTalking) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    QuilDialoguePortrait& p = *hud._dialogue_portrait;
    hud.show_dialogue("Yến Tiêu", YEN_TIEU_LINE);
    // The opening changes from frame to frame and a single look could catch the mouth nearly shut,
    // so the widest of 30 frames is kept. Those frames type about 27 of the 81 code points, so the
    // portrait is talking throughout.
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        frames(rig, 1);
        widest = std::max(widest, p.mouth_open());
    }
    EXPECT_GT(widest, 0.3f);
    hud.dialogue_finish_typing();
    EXPECT_EQ(p.mouth_open(), 0.0f);
    // The portrait's own clock is noted before hiding and must be exactly the same ten frames
    // later.
    const double t = p.t;
    hud.hide_dialogue();
    frames(rig, 10);
    EXPECT_EQ(p.t, t) << "a hidden portrait keeps its clock";
}

TEST(HudDialogueCapture, TypingAndDoneWithAPaintedPortrait) {
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    ASSERT_TRUE(capture.open("dialogue capture", 1280, 720, fonts));
    // The rig draws with the fonts and the capture's renderer, so it is declared after both and
    // destroyed before them.
    HudRig rig(HudRigOptions().drawn_by(fonts, *capture.renderer));
    QuilHud& hud = *rig.hud;
    hud.show_dialogue("Yến Tiêu", YEN_TIEU_LINE);
    // The first picture is taken with 30 of the 81 code points shown.
    frames(rig, 33);
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("hud_dialogue_typing.png", "dialogue capture"));
    const eng::Rect2 pic = hud._dialogue_portrait->global_rect();
    // The sample is taken in the middle of the portrait's width and 60% of the way down. The three
    // channels must add up to more than 120, an average above 40 of 255 each.
    const uint8_t* mid = capture.image.pixel(int(pic.center().x), int(pic.y + pic.h * 0.6f));
    EXPECT_GT(mid[0] + mid[1] + mid[2], 120) << "the painted portrait fills the well";

    hud.dialogue_finish_typing();
    frames(rig, 15);
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("hud_dialogue_done.png", "dialogue capture"));

    // This speaker has no portrait. The picture is saved to be looked at, with no pixel compared.
    hud.show_dialogue("Ai Đó", "Không ai biết người này là ai.");
    hud.dialogue_finish_typing();
    frames(rig, 5);
    ASSERT_TRUE(capture.render(rig.tree));
    ASSERT_TRUE(capture.save("hud_dialogue_nobody.png", "dialogue capture"));
}
