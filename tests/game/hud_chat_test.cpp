// The HUD's chat: submitting through the real field and router, the unread badge, the markup of
// chat lines, and where the window and icon go in each layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/utf8_text.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/rich_label.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud_rig.h"

namespace {

// Drives the chat the way a player does, with clicks, typed text and Enter through the input
// router, and records what the HUD would send. Messages leave through the chat_send signal, which
// ChatRig copies into sent; incoming lines enter through add_chat and show up as labels, spans and
// the unread badge. The string_view of the signal is stored as a string because its text need not
// outlive the call. The connection bag is declared after sent and so is destroyed before it.
struct ChatRig : HudRig {
    explicit ChatRig(HudRigOptions o = HudRigOptions()) : HudRig(o) {
        bag += hud->chat_send.connect([this](std::string_view t) { sent.push_back(std::string(t)); });
    }
    /** Opens the chat with its icon, taps the field, types and presses Enter. */
    void say(const std::string& text) {
        // The icon is clicked only while the chat is closed, because the desktop layout hides it
        // once the window is open.
        if (!hud->_chat_open) click(*hud->chat().icon());
        click(*hud->_chat_input);
        test::type_text(tree.input(), text);
        test::press_key(tree.input(), eng::Key::Enter);
    }
    std::string badge() const {
        // A hidden badge gives its own word, so text left over in the label cannot pass for a
        // visible count.
        return hud->chat().badge()->visible() ? hud->chat().badge_label()->text() : std::string("(none)");
    }
    std::vector<std::string> sent;
    eng::ConnectionBag bag;
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST(HudChat, SubmittingTrimsCutsByCodePointsEmptiesTheFieldAndDropsTheFocus) {
    struct Case {
        std::string typed;
        std::vector<std::string> sent;
    };
    const std::string long_line = repeat("ữ", 130);  // three bytes each: a byte cut would split one
    // Blanks alone send nothing, yet still empty the field and drop the focus. The long line goes
    // in as 130 characters (390 bytes) and comes out as 120 (360 bytes). Tags typed by the player
    // are sent as they are; brackets are dealt with only when a line is shown.
    for (const Case& c : {Case{"     ", {}}, Case{"  xin chào  ", {"xin chào"}},
                          Case{long_line, {repeat("ữ", 120)}}, Case{"[b]đậm[/b]", {"[b]đậm[/b]"}}}) {
        // A new rig for each case starts with an empty sent list and a closed chat.
        ChatRig rig;
        rig.say(c.typed);
        EXPECT_EQ(rig.sent, c.sent) << c.typed;
        EXPECT_EQ(rig.hud->_chat_input->text(), "");
        EXPECT_FALSE(rig.hud->_chat_input->has_focus());
        EXPECT_FALSE(rig.hud->chat_focused());
    }
}

TEST(HudChat, TheSendButtonSubmitsAndTheFocusedFieldCountsAsChatFocus) {
    ChatRig rig;
    QuilHud& hud = *rig.hud;
    rig.click(*hud.chat().icon());
    rig.click(*hud._chat_input);
    EXPECT_TRUE(hud.chat_focused());
    test::type_text(rig.tree.input(), " đi săn không? ");
    rig.click(*hud.chat().send_button());
    EXPECT_EQ(rig.sent, (std::vector<std::string>{"đi săn không?"}));
    EXPECT_FALSE(hud.chat_focused());
    // The focus is given back first, so that the close button has a focus to take away.
    rig.click(*hud._chat_input);
    rig.click(*hud.chat().close_button());
    EXPECT_FALSE(hud._chat_open);
    EXPECT_FALSE(hud._chat_input->has_focus()) << "closing takes the focus away";
}

TEST(HudChat, UnreadBadgeCountsPlayerLinesWhileClosed) {
    ChatRig rig;
    QuilHud& hud = *rig.hud;
    EXPECT_EQ(rig.badge(), "(none)");
    hud.add_chat("Lâm Phong", "chào");
    hud.add_chat("", "Chào mừng đến Thôn.", true);
    hud.add_chat("Bạch Chi", "đi đâu đó?");
    EXPECT_EQ(hud._chat_unread, 2) << "system lines never count";
    EXPECT_EQ(rig.badge(), "2");
    hud.add_chat("Lâm Phong", "nữa");
    EXPECT_EQ(rig.badge(), "3");
    // Three lines are already unread, so 147 more make 150. The badge text stops at 99 while the
    // counter goes on.
    for (int i = 0; i < 147; ++i) hud.add_chat("A", "x");
    EXPECT_EQ(hud._chat_unread, 150) << "the count itself is not capped";
    EXPECT_EQ(rig.badge(), "99");
    rig.click(*hud.chat().icon());
    EXPECT_EQ(hud._chat_unread, 0);
    EXPECT_EQ(rig.badge(), "(none)");
    hud.add_chat("A", "đang mở");
    EXPECT_EQ(hud._chat_unread, 0) << "lines read while open";
    hud.clear_chat();
    rig.step_ms(16);
    EXPECT_EQ(hud.chat().lines()->child_count(), 0u);
}

TEST(HudChat, LinesAreColouredAndOutsideBracketsNeverOpenATag) {
    // Each opening bracket from outside is replaced by its full-width form, while closing ones
    // stay, since without an opening bracket they cannot form a tag. The only real tags left are
    // the two colour pairs the window adds around the name and the text.
    EXPECT_EQ(QuilChatWindow::line_markup("[GM]", "a[color=#ff0000]b]", false),
              "[color=#9ecbffff]［GM]:[/color] [color=#fff0d1ff]a［color=#ff0000]b][/color]");
    ChatRig rig;
    rig.hud->add_chat("[GM] Tùng", "xem [color=#ff0000]đỏ[/color] đây]");
    rig.hud->add_chat("", "Hệ thống [bảo trì]", true);
    eng::VBoxContainer& lines = *rig.hud->chat().lines();
    ASSERT_EQ(lines.child_count(), 2u);
    auto& player = static_cast<eng::RichLabel&>(*lines.child(0));
    auto& system = static_cast<eng::RichLabel&>(*lines.child(1));
    EXPECT_EQ(player.text(), "［GM] Tùng: xem ［color=#ff0000]đỏ［/color] đây]");
    // The three spans are the coloured name with its colon, the plain space between the two tags,
    // and the coloured text.
    ASSERT_EQ(player.spans().size(), 3u);
    EXPECT_EQ(player.spans()[0].color, eng::Color::hex(0x9ecbff));
    // The ink colour passes through two hex digits per channel in the markup, so it can come back
    // up to one step of 255 away.
    EXPECT_NEAR(player.spans()[2].color.g, QuilStyle::INK.g, 1.0f / 255);
    EXPECT_NEAR(player.spans()[2].color.b, QuilStyle::INK.b, 1.0f / 255);
    EXPECT_EQ(system.text(), "Hệ thống ［bảo trì]");
    EXPECT_EQ(system.spans()[0].color, eng::Color::hex(0xf6c453));
}

TEST(HudChat, DesktopWindowSitsBottomLeftAndItsIconShowsOnlyWhileClosed) {
    ChatRig rig;
    QuilHud& hud = *rig.hud;
    rig.click(*hud.chat().icon());
    ASSERT_TRUE(hud._chat_open);
    const eng::Rect2 r = hud._chat_panel->rect();
    EXPECT_EQ(r.size(), (eng::Vec2{372, 208}));
    EXPECT_LT(r.x, 20.0f);
    // y grows downwards, so the window's bottom edge must not exceed the hotbar's top.
    EXPECT_LE(r.y + r.h, hud._hotbar->position().y) << "above the hotbar line";
    EXPECT_FALSE(hud.chat().icon()->visible());
    rig.click(*hud.chat().close_button());
    EXPECT_TRUE(hud.chat().icon()->visible());
    EXPECT_EQ(hud.tracker()._quest_panel->size().x, 420.0f);
}

TEST(HudChat, TouchIconLiesOutsideTheJoysticksCaptureCircle) {
    // The joystick's centre must be the same at both widths, so it is tied to the left edge.
    for (float w : {1280.0f, 1560.0f}) {
        ChatRig rig(HudRigOptions().on("Android").sized({w, 720}));
        QuilHud& hud = *rig.hud;
        const eng::Vec2 centre = hud._joy->position() + eng::Vec2{QuilJoystickView::SIZE, QuilJoystickView::SIZE} * 0.5f;
        EXPECT_EQ(centre, (eng::Vec2{195, 525})) << w;
        const eng::Rect2 icon = hud.chat().icon()->rect();
        // Clamping the centre to the icon's rectangle gives the icon's point nearest to the
        // joystick. If that point is more than 128 px away, so is the rest of the icon, and a
        // touch on it cannot fall into the circle.
        const eng::Vec2 nearest{std::clamp(centre.x, icon.x, icon.x + icon.w), std::clamp(centre.y, icon.y, icon.y + icon.h)};
        EXPECT_GT(nearest.distance_to(centre), 128.0f) << w;
        EXPECT_TRUE(hud.chat().icon()->visible());
        EXPECT_EQ(hud.tracker()._quest_panel->size().x, 324.0f);
        rig.tap(icon.center());
        EXPECT_TRUE(hud._chat_open) << "a tap on the icon opens the chat";
        EXPECT_GE(hud._chat_panel->position().y, 132.0f);
        EXPECT_EQ(hud._chat_panel->size(), (eng::Vec2{430, 320}));
        EXPECT_TRUE(hud.chat().icon()->visible()) << "the touch layout keeps its icon";
    }
}
