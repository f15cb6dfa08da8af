// The HUD in the real client: started as a player starts it, against the scripted game server
// on loopback, through the real network client and input router.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_status_hub.h"
#include "game/login_rig.h"

// Logs in to a scripted server through the real client and follows data both ways: pushed messages
// must reach the HUD's labels, and taps and typed text must reach the server or the controller.
// Network traffic arrives in later frames, so each result is awaited with step_until before it is
// checked. The HUD exists from the start but stays hidden until the login has put the client in
// the game.
TEST(HudClient, TheClientShowsItsHudInTheGameAndWiresChatAndMenu) {
    LoginRig rig;
    auto* hud = dynamic_cast<QuilHud*>(rig.main->ui_layer->find_child("hud"));
    ASSERT_NE(hud, nullptr) << "the client's HUD is the real one";
    EXPECT_EQ(rig.main->hud_view, hud);
    EXPECT_FALSE(hud->visible());

    rig.server.add_account("tieu_long", "secret-pass", {{"name", "Lâm Phong"}, {"gender", "m"}});
    rig.fill_login("tieu_long", "secret-pass");
    rig.press_login();
    ASSERT_TRUE(rig.step_until([&] { return rig.main->_in_game; }));
    EXPECT_TRUE(hud->visible());

    hud->clear_chat();  // the welcome line of the map is a system line and does not count anyway
    rig.server.push({{"t", "chat_msg"}, {"name", "Bạch Chi"}, {"text", "chào đạo hữu"}});
    rig.server.push({{"t", "chat_msg"}, {"name", "Thạch Cẩm"}, {"text", "[lb]đi săn?"}});
    ASSERT_TRUE(rig.step_until([&] { return hud->_chat_unread == 2; }));
    EXPECT_TRUE(hud->chat().badge()->visible());
    EXPECT_EQ(hud->chat().badge_label()->text(), "2");

    rig.tap(*hud->chat().icon());
    ASSERT_TRUE(hud->_chat_open);
    rig.type_into(*hud->_chat_input, "  xin chào  ");
    rig.key(eng::Key::Enter);
    // Waits for the message to arrive before the log is read; otherwise the loop below could find
    // no chat entry and check nothing.
    ASSERT_TRUE(rig.step_until([&] { return rig.server.count("chat") == 1; }));
    for (const eng::Json& m : rig.server.received()) {
        if (eng::read_str(m, "t") != "chat") continue;
        // Compares the whole object, so an extra key would fail as well as text that was not
        // trimmed.
        EXPECT_EQ(m, (eng::Json{{"t", "chat"}, {"text", "xin chào"}}));
    }

    rig.tap(*hud->menu().toggle());
    rig.tap(*hud->menu().entry("auto"));
    EXPECT_TRUE(rig.main->autohunt.auto_on) << "the menu's AUTO reaches the controller";
    EXPECT_TRUE(hud->_menu_panel->visible());
}

TEST(HudClient, TheHubShowsTheControllersOwnStateAsTheServerChangesIt) {
    LoginRig rig;
    auto* hud = dynamic_cast<QuilHud*>(rig.main->ui_layer->find_child("hud"));
    ASSERT_NE(hud, nullptr);
    rig.server.add_account("tieu_long", "secret-pass", {{"name", "Lâm Phong"}, {"gender", "m"}});
    rig.fill_login("tieu_long", "secret-pass");
    rig.press_login();
    ASSERT_TRUE(rig.step_until([&] { return rig.main->_in_game; }));
    EXPECT_EQ(hud->_status_hub->_name_l->text(), "Lâm Phong");
    EXPECT_EQ(hud->_status_hub->_level_l->text(), "Lv1");
    // Compares the references, not the contents: the HUD sees later changes only while both hold
    // the same record.
    EXPECT_EQ(hud->_self, rig.main->self_state) << "the controller's record itself, not a copy";

    // Sends only the two health keys. The name label must survive this, and the HUD must still
    // share the controller's record afterwards.
    rig.server.push({{"t", "self"}, {"hp", 40}, {"hpMax", 100}});
    ASSERT_TRUE(rig.step_until([&] { return hud->_status_hub->_hp_l->text() == "Khí Huyết 40 / 100"; }));
    EXPECT_EQ(hud->_self, rig.main->self_state);
    EXPECT_EQ(hud->_status_hub->_name_l->text(), "Lâm Phong") << "a merge keeps the other keys";
}
