// The conversation queue on the recording HUD: lines one at a time, typing finished before a
// line is skipped, the completion once after the last line, Esc and a new conversation dropping
// it; and the first-level ceremony in the frame loop.
#include <gtest/gtest.h>

#include "game/core/quil_story_lines.h"
#include "support/dispatch_harness.h"
#include "support/frame_harness.h"

using eng::Json;

namespace {

// Numbers the lines from 1, so a test can tell from the text which one is showing; lines(2) gives
// "Câu 1" and "Câu 2".
std::vector<QuilDialogueLine> lines(int n) {
    std::vector<QuilDialogueLine> out;
    for (int i = 1; i <= n; ++i) out.push_back({"Lục Đăng", "Câu " + std::to_string(i)});
    return out;
}

/** Advances as the player does: the first press finishes the typing, the second goes on. */
void read_line(DispatchHarness& h) {
    // The second call shows the next line or, after the last one, hides the box and runs the
    // completion. One read_line per line therefore plays a whole conversation.
    h.main.dialogue._dialogue_advance();
    h.main.dialogue._dialogue_advance();
}

}  // namespace

TEST(Dialogue, TheCompletionRunsOnceAfterTheLastLine) {
    DispatchHarness h;
    int done = 0;
    h.main.dialogue._show_dialogue(lines(2), [&] { ++done; });
    EXPECT_EQ(h.log.last("show_dialogue")["text"], "Câu 1");
    EXPECT_TRUE(h.hud.dialogue);

    h.main.dialogue._dialogue_advance();
    EXPECT_EQ(h.log.count("dialogue_finish_typing"), 1u) << "a typing line is only finished";
    EXPECT_EQ(h.log.count("show_dialogue"), 1u);
    h.main.dialogue._dialogue_advance();
    EXPECT_EQ(h.log.last("show_dialogue")["text"], "Câu 2");
    EXPECT_EQ(done, 0);

    read_line(h);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.hud.dialogue) << "the box hides before the completion runs";
    // Tries both ways of going on after the end. A completion still held at this point would run
    // again and raise done above 1.
    h.main.dialogue._dialogue_advance();
    h.main.dialogue._dialogue_next_line();
    EXPECT_EQ(done, 1) << "exactly once";
}

TEST(Dialogue, EscapeDropsTheRestAndTheCompletion) {
    DispatchHarness h;
    int done = 0;
    h.main.dialogue._show_dialogue(lines(3), [&] { ++done; });
    h.main._on_game_key(eng::Key::Escape);
    EXPECT_FALSE(h.hud.dialogue);
    // Four rounds are more than the three lines need, so a queue that was only hidden would run
    // out here and call its completion.
    for (int i = 0; i < 4; ++i) read_line(h);
    EXPECT_EQ(h.log.count("show_dialogue"), 1u) << "a hidden box does not go on";
    EXPECT_EQ(done, 0);

    h.main.dialogue._show_dialogue(lines(3), [&] { ++done; });
    EXPECT_EQ(h.log.last("show_dialogue")["text"], "Câu 1") << "talking again starts over";
    // The count of 1 also shows that the completion dropped by Escape did not run late, as that
    // would make it 2.
    for (int i = 0; i < 3; ++i) read_line(h);
    EXPECT_EQ(done, 1);
}

TEST(Dialogue, ANewConversationReplacesTheOldOneWithItsCompletion) {
    DispatchHarness h;
    int first = 0, second = 0;
    h.main.dialogue._show_dialogue(lines(2), [&] { ++first; });
    h.main.dialogue._show_dialogue({{"", "Khác"}}, [&] { ++second; });
    EXPECT_EQ(h.log.last("show_dialogue")["text"], "Khác");
    read_line(h);
    // The new conversation has one line and is already over. This extra round would bring up lines
    // left from the first one, or its completion.
    read_line(h);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Dialogue, ACompletionMayStartTheNextConversation) {
    DispatchHarness h;
    int done = 0;
    // The completion opens a conversation from inside the call that ends the old one. The old
    // queue and callback therefore have to be cleared before the completion runs; clearing them
    // afterwards would wipe out the new conversation.
    h.main.dialogue._show_dialogue(lines(1), [&] {
        h.main.dialogue._show_dialogue({{"Vân Tước", "Tiếp"}}, [&] { ++done; });
    });
    read_line(h);
    EXPECT_TRUE(h.hud.dialogue);
    EXPECT_EQ(h.log.last("show_dialogue"), (Json{{"speaker", "Vân Tước"}, {"text", "Tiếp"}}));
    read_line(h);
    EXPECT_EQ(done, 1);
}

TEST(Dialogue, AnEmptyConversationRunsItsCompletionAtOnce) {
    DispatchHarness h;
    int done = 0;
    // With no lines to show, the completion runs inside this call. The box is still told to hide,
    // but no line is sent to it.
    h.main.dialogue._show_dialogue({}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(h.log.count("show_dialogue"), 0u);
    EXPECT_EQ(h.log.count("hide_dialogue"), 1u);
    h.main.dialogue._show_dialogue({});  // and none at all
    EXPECT_EQ(done, 1);
}

TEST(Dialogue, EnterAndInteractAdvanceAnOpenBox) {
    FrameHarness h;
    h.enter();
    h.main.dialogue._show_dialogue(lines(2));
    // Marks the line as fully typed, so that a single key press goes on to the next. It is set
    // again before the second press because a newly shown line is typing again.
    h.hud.typing = false;
    h.press(eng::Key::Enter);
    EXPECT_EQ(h.log.last("show_dialogue")["text"], "Câu 2");
    h.hud.typing = false;
    h.press(eng::Key::E);
    EXPECT_FALSE(h.hud.dialogue);
}

TEST(Dialogue, TheCeremonyBannersSparksForThreeSecondsAndNarrates) {
    namespace L = QuilStoryLines;
    FrameHarness h;
    // Enters at level 0 so that the message below is a rise to level 1, which starts the ceremony.
    // The log is then cleared to keep the calls made on entering out of the counts.
    h.enter({640, 1120}, {{"level", 0}});
    h.log.clear();
    h.main._on_message({{"t", "self"}, {"level", 1}});
    EXPECT_EQ(h.log.last("show_banner"), (Json{{"text", L::CEREMONY_TITLE}, {"sub", L::CEREMONY_SUB}, {"dur", 3.4}}));
    EXPECT_EQ(h.log.last("show_dialogue"), (Json{{"speaker", ""}, {"text", L::CEREMONY_SEAL}}));
    EXPECT_EQ(h.log.count("spawn_strip"), 2u) << "one level-up effect at once";
    // At 60 frames a second, 180 frames are the 3 seconds of the effect. One effect adds two
    // strips, so the first and 24 more make 2 * 25 = 50.
    h.frames(180);
    EXPECT_EQ(h.log.count("spawn_strip"), 2u * 25u) << "24 more over 3 s";
    // Half a second more would fit about four further effects at that pace, so an unchanged count
    // shows that they have stopped.
    h.frames(30);
    EXPECT_EQ(h.log.count("spawn_strip"), 2u * 25u);
}
