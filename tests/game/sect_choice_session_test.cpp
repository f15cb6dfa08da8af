// The sect choice on a started controller, signed in against the loopback game server: the
// presses on the real cards become the server's "join_sect" and the screen closes.
#include <gtest/gtest.h>

#include "game/login_rig.h"
#include "game/sect_choice_support.h"
#include "game/ui/quil_sect_choice.h"

using eng::Json;

TEST(SectChoiceSession, TheConfirmedChoiceIsSentToTheServerAndTheScreenCloses) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    QuilMain& m = *rig.main;
    EXPECT_FALSE(m.sect_choice->shown());
    m.sect_choice->show_choice("m");
    rig.tree.step(0.0);
    ASSERT_TRUE(m.sect_choice->shown());

    const eng::Control& canvas = m._sect_choice_screen->canvas();
    auto press = [&](const char* text, bool card) {
        const eng::Control* c = card ? sect_test::find_card(canvas, text) : sect_test::find_button(canvas, text);
        ASSERT_TRUE(c) << text;
        rig.tap(*c);
    };
    for (const char* text : {"Phi Vũ Các", "Cung Pháp", "Thủy"}) press(text, true);
    press("← Quay lại", false);
    press("Hỏa", true);
    press("Bái nhập môn phái", false);

    EXPECT_FALSE(m.sect_choice->shown());
    ASSERT_TRUE(rig.step_until([&] { return rig.server.count("join_sect") == 1; }));
    EXPECT_EQ(rig.server.last("join_sect"), (Json{{"t", "join_sect"}, {"sect", 2}, {"branch", 1}, {"element", 4}}));
}
