// The account screens under synthetic taps and typing on their real widgets.
#include <gtest/gtest.h>

#include "game/login_rig.h"
#include "game/ui/quil_keyboard.h"

namespace {

using eng::Json;

// The shared refusal for both fields: a user name of 3 to 20 characters and a password of at least
// 6.
constexpr std::string_view BAD_FORM = "Tài khoản cần 3–20 ký tự, mật khẩu ít nhất 6 ký tự.";

/** Nothing left the client: no message pending, no connection tried, nothing received. */
void expect_nothing_sent(LoginRig& rig, const std::string& what) {
    // The client's state is read before any frame runs and the server's after three, so a message
    // that leaves late is caught too.
    EXPECT_TRUE(rig.main->_pending_auth.empty()) << what;
    EXPECT_FALSE(rig.main->net_client->connected) << what;
    EXPECT_EQ(rig.main->net_client->retry_in(), 0.0) << what << ": no connection was tried";
    rig.step_frames(3);
    EXPECT_TRUE(rig.server.received().empty()) << what;
}

}  // namespace

TEST(LoginInput, TheFormIsCheckedInCodePointsAfterTrimmingAndLowerCasing) {
    struct Case {
        const char* user;
        const char* pass;
        bool accepted;
        const char* sent_user;
    };
    // The cases sit on both sides of each limit: names of 3 and 20 letters pass, 2 and 21 fail,
    // and a password needs 6. A count in bytes would accept the 5-letter password of 7 bytes and
    // refuse the long Vietnamese name.
    const Case cases[] = {
        {"ab", "secret-pass", false, ""},
        {"  AB  ", "secret-pass", false, ""},          // spaces do not count
        {"abc", "secret-pass", true, "abc"},
        {"  TiEu  ", "secret-pass", true, "tieu"},
        {"abcdefghijklmnopqrst", "secret-pass", true, "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstu", "secret-pass", false, ""},
        {"đạo", "secret-pass", true, "đạo"},           // 3 letters, more bytes
        {" ĐẠO_Hữu ", "secret-pass", true, "đạo_hữu"},  // Vietnamese capitals too
        {"đạođạođạođạođạođạoạơ", "secret-pass", true, "đạođạođạođạođạođạoạơ"},  // 20 letters, 47 bytes
        {"tieu_long", "12345", false, ""},
        {"tieu_long", "mậtkh", false, ""},             // 5 letters, 7 bytes
        {"tieu_long", "123456", true, "tieu_long"},
        {"", "", false, ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own rig and server, so the one frame expected below can only come
        // from this case.
        LoginRig rig;
        rig.fill_login(c.user, c.pass);
        rig.press_login();
        const std::string what = std::string(c.user) + " / " + c.pass;
        if (!c.accepted) {
            EXPECT_EQ(rig.status(), BAD_FORM) << what;
            expect_nothing_sent(rig, what);
            continue;
        }
        EXPECT_EQ(rig.status(), "Đang kết nối máy chủ…") << what;
        ASSERT_TRUE(rig.step_until([&] { return rig.server.received().size() == 1; })) << what;
        // The user name is normalised, but the password must arrive exactly as typed.
        EXPECT_EQ(rig.server.received()[0], (Json{{"t", "login"}, {"u", c.sent_user}, {"p", c.pass}})) << what;
    }
}

TEST(LoginInput, RegisteringIsCheckedLikeSigningIn) {
    LoginRig rig;
    rig.fill_login("tieu_long", "12345");
    rig.press_register();
    EXPECT_EQ(rig.status(), BAD_FORM);
    expect_nothing_sent(rig, "register");
}

TEST(LoginInput, EnterMovesFromUserNameToPasswordAndThenSignsIn) {
    LoginRig rig;
    rig.type_into(*rig.main->_user_edit, "tieu_long");
    rig.key(eng::Key::Enter);
    EXPECT_TRUE(rig.main->_pass_edit->has_focus());
    EXPECT_TRUE(rig.main->_pending_auth.empty()) << "Enter in the user name does not submit";
    // The text goes to whichever widget has the focus, with no tap on the password field, so it
    // also proves that Enter moved the focus.
    rig.tree.input().route(eng::InputEvent{eng::TextEvent{"secret-pass"}});
    rig.key(eng::Key::Enter);
    // The connection is not open yet, so the submitted login is still waiting here.
    EXPECT_EQ(rig.main->_pending_auth, "login");
    ASSERT_TRUE(rig.step_until([&] { return rig.server.count("login") == 1; }));
}

TEST(LoginInput, RevealShowsThePasswordAndGivesTheFocusBackAtTheEnd) {
    LoginRig rig;
    eng::LineEdit& pass = *rig.main->_pass_edit;
    rig.type_into(pass, "mật-khẩu");
    // Moves the caret away from the end, so that finding it at 8 later is the work of the reveal
    // button and not left over from typing.
    pass.set_caret(2);
    EXPECT_TRUE(pass.secret());
    EXPECT_EQ(rig.main->_pass_reveal->text(), "Hiện");

    rig.tap(*rig.main->_pass_reveal);
    EXPECT_FALSE(pass.secret());
    EXPECT_EQ(rig.main->_pass_reveal->text(), "Ẩn");
    EXPECT_TRUE(pass.has_focus());
    EXPECT_EQ(pass.caret(), 8) << "caret after the last of 8 characters";

    rig.tap(*rig.main->_pass_reveal);
    EXPECT_TRUE(pass.secret());
    EXPECT_EQ(rig.main->_pass_reveal->text(), "Hiện");
    EXPECT_EQ(pass.text(), "mật-khẩu");
}

TEST(LoginInput, ServerButtonSwapsTheStatusLineAndTheServerField) {
    LoginRig rig;
    rig.fill_login("ab", "secret-pass");
    rig.press_login();  // leaves a status text to come back to
    EXPECT_FALSE(rig.main->_server_edit->visible());
    // The field is filled with the current address even while it is hidden.
    EXPECT_EQ(rig.main->_server_edit->text(), rig.server.url());

    rig.tap(*rig.main->_server_btn);
    EXPECT_TRUE(rig.main->_server_edit->visible());
    EXPECT_TRUE(rig.main->_server_edit->has_focus());
    // The status line and the field take turns: showing one hides the other, and the hidden status
    // keeps its text.
    EXPECT_FALSE(rig.main->_login_status->visible());

    rig.tap(*rig.main->_server_btn);
    EXPECT_FALSE(rig.main->_server_edit->visible());
    EXPECT_TRUE(rig.main->_login_status->visible());
    EXPECT_EQ(rig.status(), BAD_FORM) << "the last text comes back";
}

TEST(LoginInput, AnEmptyServerFieldSignsInToTheDefaultServer) {
    LoginRig rig;
    // Blanks alone count as empty, because the address is trimmed before the default is chosen.
    rig.set_server_field("   ");
    rig.fill_login("tieu_long", "secret-pass");
    rig.press_login();
    // The address is read straight after the press. No frame is stepped, so the test does not wait
    // for an answer from that server.
    EXPECT_EQ(rig.main->server_url, QuilMain::DEFAULT_SERVER);
    EXPECT_EQ(rig.main->net_client->url, QuilMain::DEFAULT_SERVER);
    EXPECT_FALSE(rig.main->_server_edit->visible()) << "the status line is back after submitting";
}

TEST(LoginInput, TheRememberBoxTogglesWithoutTakingTheFocus) {
    LoginRig rig;
    // Gives the user name the focus first, so the last check can show that tapping the box did not
    // take it away.
    rig.tap(*rig.main->_user_edit);
    EXPECT_FALSE(rig.main->_remember_check->is_pressed());
    rig.tap(*rig.main->_remember_check);
    EXPECT_TRUE(rig.main->_remember_check->is_pressed());
    EXPECT_TRUE(rig.main->_user_edit->has_focus());
}

TEST(LoginInput, LoginFieldsUseOnlyTheSystemKeyboardAndTheNameFieldTheGamesOwn) {
    // This switch is static and outlives the rig, so it is set back at the end to keep it from
    // reaching later tests.
    QuilKeyboard::force_enabled = true;
    LoginRig rig;
    // Only the difference counts, so keyboard requests made while the rig was built do not matter.
    const int before = rig.system_kb.shows;
    rig.tap(*rig.main->_user_edit);
    rig.tap(*rig.main->_pass_edit);
    // Opening the server field also focuses it, which makes the third request.
    rig.tap(*rig.main->_server_btn);
    EXPECT_EQ(rig.system_kb.shows - before, 3);
    EXPECT_FALSE(QuilKeyboard::is_open()) << "never the game's own keyboard, even where it is enabled";

    // The screens are swapped by hand, since the name field can be tested without an account.
    rig.main->_login_screen->hide();
    rig.main->_create_screen->show();
    rig.tap(*rig.main->_name_edit);
    EXPECT_TRUE(QuilKeyboard::is_open());
    EXPECT_EQ(QuilKeyboard::served(), rig.main->_name_edit);
    // The open keyboard is shared state as well, so it is closed before the switch goes back.
    QuilKeyboard::hide_kb();
    QuilKeyboard::force_enabled = false;
}

TEST(LoginInput, RememberedValuesFillTheForm) {
    // A remembered password fills the field only while remembering.
    LoginRig rig({}, "[account]\nusername = \"tieu_long\"\nremember = false\n");
    // The user name is filled in even though remembering is off, while the box follows the saved
    // setting.
    EXPECT_EQ(rig.main->_user_edit->text(), "tieu_long");
    EXPECT_EQ(rig.main->_pass_edit->text(), "");
    EXPECT_FALSE(rig.main->_remember_check->is_pressed());
}
