// The character-creation screen under synthetic taps, after a real registration on loopback.
#include <gtest/gtest.h>

#include "engine/ui/texture_rect.h"
#include "game/login_rig.h"

namespace {

using eng::Json;

/** A fresh account on the creation screen. */
struct Creating : LoginRig {
    Creating() {
        fill_login("moi_den", "matkhau1");
        press_register();
        ok = step_until([&] { return create_visible(); });
    }
    // Tests assert this first: a constructor cannot use the ASSERT macros, so a failed
    // registration is only recorded here.
    bool ok = false;
};

constexpr std::string_view TOO_SHORT = "Tên nhân vật cần ít nhất 2 ký tự.";

}  // namespace

TEST(LoginCreate, ANameOfOneCharacterAfterTrimmingIsRefused) {
    // Blank names and single letters both count as too short. The accented letter takes several
    // bytes in UTF-8, so a byte count would wrongly let it through.
    for (const char* name : {"", "   ", " Ạ ", "L"}) {
        Creating rig;
        ASSERT_TRUE(rig.ok);
        rig.create_character(name);
        EXPECT_EQ(rig.create_status(), TOO_SHORT) << "'" << name << "'";
        // A few frames give a request sent by mistake the time to reach the server before the
        // count is read.
        rig.step_frames(3);
        EXPECT_EQ(rig.server.count("create_char"), 0) << "'" << name << "'";
    }
}

TEST(LoginCreate, TheNameIsTrimmedAndHeldToSixteenCharacters) {
    Creating rig;
    ASSERT_TRUE(rig.ok);
    rig.create_character("  Lâm Phong Vũ Thiên Hà Lạc  ");
    // The field cuts the typed text at 16 characters before anything is trimmed. Two of those are
    // leading spaces, so 14 are left to send.
    EXPECT_EQ(rig.main->_name_edit->length(), 16);
    ASSERT_TRUE(rig.step_until([&] { return rig.server.count("create_char") == 1; }));
    EXPECT_EQ(eng::read_str(rig.server.last("create_char"), "name"), "Lâm Phong Vũ T") << "16 characters, the spaces typed first among them, then trimmed";
    EXPECT_TRUE(rig.create_status().empty());
}

TEST(LoginCreate, TheChosenGenderIsSentAndShownAtFullColour) {
    Creating rig;
    ASSERT_TRUE(rig.ok);
    eng::Button* nam = rig.main->_gender_btns[0];
    eng::Button* nu = rig.main->_gender_btns[1];
    EXPECT_EQ(rig.main->_create_gender, "m") << "starts with m";
    EXPECT_EQ(nam->modulate(), (eng::Color{1, 1, 1, 1}));
    // The dimmed tint is the mark of the gender not chosen, so a tap has to change both buttons.
    EXPECT_EQ(nu->modulate(), (eng::Color{0.65f, 0.65f, 0.75f, 1}));

    rig.tap(*nu);
    EXPECT_EQ(rig.main->_create_gender, "f");
    EXPECT_EQ(nu->modulate(), (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(nam->modulate(), (eng::Color{0.65f, 0.65f, 0.75f, 1}));

    rig.create_character("Tiểu Vân");
    ASSERT_TRUE(rig.step_until([&] { return rig.main->_in_game; }));
    const std::vector<Json> got = rig.server.received();
    // Frame 0 is the registration made by the fixture.
    EXPECT_EQ(got[1], (Json{{"t", "create_char"}, {"name", "Tiểu Vân"}, {"gender", "f"}}));
    EXPECT_EQ(eng::read_str(*rig.main->self_state, "gender"), "f");
}

TEST(LoginCreate, ServerRefusalsShowOnTheCreationScreen) {
    Creating rig;
    ASSERT_TRUE(rig.ok);
    // The server forgets the session (a restart): the request is refused, and the player sees why.
    rig.main->net->send(Json{{"t", "login"}, {"u", "nobody"}, {"p", "whatever"}});
    // The refusal answers a login for an account that was never added. It must land in this
    // screen's own status line and leave the player on this screen.
    ASSERT_TRUE(rig.step_until([&] { return rig.create_status() == test::QuilGameServer::NO_ACCOUNT; }));
    EXPECT_TRUE(rig.create_visible());
    EXPECT_FALSE(rig.login_visible());
}
