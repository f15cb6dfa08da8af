// Signing in end to end: the started main controller against the scripted game server on
// loopback, through the real network client.
#include <gtest/gtest.h>

#include "engine/io/encrypted_settings.h"
#include "engine/io/settings.h"
#include "game/login_rig.h"
#include "support/dispatch_harness.h"
#include "support/recording_ports.h"

namespace {

using eng::Json;

const Json& HERO = LoginRig::HERO;

std::string type_of(const Json& m) { return eng::read_str(m, "t"); }

// Reduces frames to their type names, so a test can compare the order of a conversation without
// its contents.
std::vector<std::string> types(const std::vector<Json>& frames) {
    std::vector<std::string> out;
    for (const Json& m : frames) out.push_back(type_of(m));
    return out;
}

}  // namespace

TEST(LoginFlow, AnExistingCharacterReachesTheGameView) {
    LoginRig rig;
    rig.server.add_account("tieu_long", "secret-pass", HERO);
    rig.fill_login("  Tieu_LONG ", "secret-pass");
    rig.press_login();
    // No frame has run yet, so the press itself must set this text.
    EXPECT_EQ(rig.status(), "Đang kết nối máy chủ…");
    ASSERT_TRUE(rig.step_until([&] { return rig.main->_in_game; }));

    const std::vector<Json> got = rig.server.received();
    EXPECT_EQ(types(got), (std::vector<std::string>{"login", "enter"}));
    EXPECT_EQ(got[0], (Json{{"t", "login"}, {"u", "tieu_long"}, {"p", "secret-pass"}})) << "trimmed, lower case";
    EXPECT_FALSE(rig.login_visible());
    EXPECT_FALSE(rig.create_visible());
    EXPECT_TRUE(rig.world_visible());
    // The first entry places the player at 410. The reconnect test below waits for 420, which is
    // how it tells a second entry from the first.
    EXPECT_EQ(eng::read_int(*rig.main->self_state, "x"), 410);
    EXPECT_EQ(rig.main->_char_summary, HERO);
}

TEST(LoginFlow, ANewAccountGoesThroughCharacterCreation) {
    LoginRig rig;
    rig.fill_login("moi_den", "matkhau1");
    rig.press_register();
    ASSERT_TRUE(rig.step_until([&] { return rig.create_visible(); }));
    EXPECT_FALSE(rig.login_visible());
    EXPECT_FALSE(rig.main->_in_game) << "no entry without a character";
    // Registering also signs the account in: no login follows it, and the enter request has to
    // wait until a character exists.
    EXPECT_EQ(types(rig.server.received()), (std::vector<std::string>{"register"}));

    rig.create_character("Lâm Phong");
    ASSERT_TRUE(rig.step_until([&] { return rig.main->_in_game; }));
    const std::vector<Json> got = rig.server.received();
    EXPECT_EQ(types(got), (std::vector<std::string>{"register", "create_char", "enter"}));
    // No gender was tapped, so the default goes out.
    EXPECT_EQ(got[1], (Json{{"t", "create_char"}, {"name", "Lâm Phong"}, {"gender", "m"}}));
    EXPECT_FALSE(rig.create_visible());
    EXPECT_EQ(eng::read_str(*rig.main->self_state, "name"), "Lâm Phong");
}

TEST(LoginFlow, TheServersRefusalShowsInTheStatusLine) {
    struct Case {
        const char* what;
        const char* user;
        const char* pass;
        bool registering;
        std::string_view error;
    };
    // The last case registers a name that already exists, with a different password. It must be
    // refused as taken and not treated as a sign-in.
    const Case cases[] = {
        {"wrong password", "tieu_long", "wrong-pass", false, test::QuilGameServer::WRONG_PASSWORD},
        {"unknown account", "ai_do_khac", "secret-pass", false, test::QuilGameServer::NO_ACCOUNT},
        {"account taken", "tieu_long", "other-pass", true, test::QuilGameServer::ACCOUNT_TAKEN},
    };
    for (const Case& c : cases) {
        // A new rig for each case keeps the status text of one refusal from satisfying the wait of
        // the next.
        LoginRig rig;
        rig.server.add_account("tieu_long", "secret-pass", HERO);
        rig.fill_login(c.user, c.pass);
        c.registering ? rig.press_register() : rig.press_login();
        ASSERT_TRUE(rig.step_until([&] { return rig.status() == c.error; })) << c.what << ": " << rig.status();
        // The extra frames would expose an entry that follows the refusal late.
        rig.step_frames(5);
        EXPECT_TRUE(rig.login_visible()) << c.what;
        EXPECT_FALSE(rig.main->_in_game) << c.what;
        EXPECT_EQ(rig.server.count("enter"), 0) << c.what;
    }
}

TEST(LoginFlow, ADropInTheGameViewSignsInAgainAndTheNewEntryRebuildsTheView) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    CallLog log;
    RecordingHud hud(log);
    // Attached only once the player is in the game, so the log holds what happens from the drop
    // onwards.
    rig.main->hud = &hud;

    rig.server.drop();
    ASSERT_TRUE(rig.step_until([&] { return log.count("toast") >= 1; }));
    // The last call is read because the drop causes two toasts: the client's own text with code
    // 4000 comes first, and this one must already have followed it when the wait ends.
    EXPECT_EQ(log.calls.back().args["text"], "Mất kết nối — đang thử lại…");
    EXPECT_TRUE(rig.world_visible()) << "the game view stays while reconnecting";
    EXPECT_TRUE(rig.main->_in_game);

    // Waits for both the server's entry count and the received requests, so the reconnect has gone
    // through login and enter again before the position is checked.
    ASSERT_TRUE(rig.step_until([&] { return rig.server.entries() == 2 && rig.server.count("enter") == 2; }));
    ASSERT_TRUE(rig.step_until([&] { return eng::read_int(*rig.main->self_state, "x") == 420; }))
        << "the second entry places the player anew";
    // The game view's position reports go out between the sign-ins.
    std::vector<Json> signing;
    for (const Json& m : rig.server.received()) {
        if (type_of(m) != "move") signing.push_back(m);
    }
    EXPECT_EQ(types(signing), (std::vector<std::string>{"login", "enter", "login", "enter"}));
    // Whole messages are compared, so the automatic sign-in must repeat the credentials the player
    // used, with nothing typed again.
    EXPECT_EQ(signing[2], signing[0]) << "the same user name and password";
    // In the game view every connection text is a toast, the client's own status texts included.
    std::vector<std::string> toasts;
    for (const auto* c : log.all("toast")) toasts.push_back(eng::as_str(c->args["text"]));
    EXPECT_EQ(toasts, (std::vector<std::string>{"Mất kết nối máy chủ (mã 4000), đang thử lại…",
                                                "Mất kết nối — đang thử lại…", "Đang kết nối máy chủ…",
                                                "Đã kết nối lại máy chủ."}));
    EXPECT_FALSE(rig.login_visible());
}

TEST(LoginFlow, ADropOnTheCreationScreenSignsInAgain) {
    LoginRig rig;
    rig.fill_login("moi_den", "matkhau1");
    rig.press_register();
    ASSERT_TRUE(rig.step_until([&] { return rig.create_visible(); }));

    rig.server.drop();
    // The first sign-in was a registration, so this is the first login. Repeating the pending kind
    // of request would send register again, for an account that now exists.
    ASSERT_TRUE(rig.step_until([&] { return rig.server.count("login") == 1; }));
    EXPECT_EQ(rig.server.last("login"), (Json{{"t", "login"}, {"u", "moi_den"}, {"p", "matkhau1"}}));
    // Lets the answer to the new login arrive. It reports no character, so the screen has to stay
    // as it was.
    rig.step_frames(5);
    EXPECT_TRUE(rig.create_visible()) << "the account still has no character";
    EXPECT_FALSE(rig.login_visible());

    rig.create_character("Lâm Phong");
    // Entering the game shows that the server tied the new connection to the account, since the
    // creation request itself carries no user name.
    EXPECT_TRUE(rig.step_until([&] { return rig.main->_in_game; })) << "the new connection is signed in";
}

TEST(LoginFlow, ARefusedAutomaticReloginReturnsToTheLoginScreen) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    // The client still holds the old password, so its automatic sign-in after the drop is bound to
    // be refused.
    rig.server.set_password("tieu_long", "changed-elsewhere");
    rig.server.drop();
    ASSERT_TRUE(rig.step_until([&] { return rig.login_visible(); }));
    EXPECT_EQ(rig.status(), test::QuilGameServer::WRONG_PASSWORD);
    EXPECT_FALSE(rig.world_visible());
    EXPECT_FALSE(rig.main->_in_game);

    // Later drops do not retry the refused password on their own.
    rig.server.drop();
    rig.step_frames(60);
    // One login is the rig's own and the other is the refused retry. A third would mean that the
    // client keeps repeating a password the server has turned down.
    EXPECT_EQ(rig.server.count("login"), 2);

    // Only the automatic retry stops; a sign-in typed by the player still works.
    rig.fill_login("tieu_long", "changed-elsewhere");
    rig.press_login();
    EXPECT_TRUE(rig.step_until([&] { return rig.main->_in_game; }));
}

TEST(LoginFlow, RememberedCredentialsAreWrittenOnlyAfterTheServerAccepts) {
    LoginRig rig;
    // The account starts with another password, so the first press is refused. Changing it on the
    // server later lets the same, untouched form succeed.
    rig.server.add_account("tieu_long", "wrong-first", HERO);
    const auto creds = rig.env.file("credentials.cfg");
    // Reads the file back with the client's own key. A dash stands for a file that did not open,
    // which keeps that case apart from an empty saved password.
    auto saved_password = [&] {
        eng::Settings s;
        if (eng::EncryptedSettings::load(creds, rig.main->_credential_key(), s) != eng::SecretOpen::Opened) return std::string("-");
        return s.get_str("account", "password", "");
    };

    // A refused sign-in writes nothing, even when remembering.
    rig.fill_login("tieu_long", "secret-pass", true);
    rig.press_login();
    ASSERT_TRUE(rig.step_until([&] { return rig.status() == test::QuilGameServer::WRONG_PASSWORD; }));
    EXPECT_FALSE(std::filesystem::exists(creds));

    rig.server.set_password("tieu_long", "secret-pass");
    rig.press_login();
    // No frame runs between the press and this line, so the server cannot have answered yet.
    EXPECT_FALSE(std::filesystem::exists(creds)) << "not before the answer";
    ASSERT_TRUE(rig.step_until([&] { return std::filesystem::exists(creds); }));
    EXPECT_EQ(saved_password(), "secret-pass");
    // Searches the raw bytes of the file, while the line above reads it through the key.
    EXPECT_EQ(eng::read_file(creds)->find("secret-pass"), std::string::npos) << "never in clear";
}

TEST(LoginFlow, NotRememberingDeletesTheCredentialsBeforeTheServerAnswers) {
    LoginRig rig;
    rig.server.add_account("tieu_long", "secret-pass", HERO);
    const auto creds = rig.env.file("credentials.cfg");
    rig.fill_login("tieu_long", "secret-pass", true);
    rig.press_login();
    ASSERT_TRUE(rig.step_until([&] { return std::filesystem::exists(creds); }));

    rig.fill_login("tieu_long", "secret-pass", false);
    rig.press_login();
    // Checked right after the press with no frame in between, so the deletion must happen in the
    // press itself and not on the server's answer.
    EXPECT_FALSE(std::filesystem::exists(creds));
}

TEST(LoginFlow, ASecondSignInReusesAnOpenConnectionToTheSameServer) {
    LoginRig rig;
    rig.server.add_account("tieu_long", "secret-pass", HERO);
    int opens = 0;
    // Counting starts before the first sign-in, so the first connection already makes it 1.
    auto link = rig.main->net_client->opened.connect([&] { ++opens; });

    rig.fill_login("tieu_long", "not-this-one");
    rig.press_login();
    ASSERT_TRUE(rig.step_until([&] { return rig.status() == test::QuilGameServer::WRONG_PASSWORD; }));
    rig.fill_login("tieu_long", "secret-pass");
    rig.press_login();
    // The pending request is what waits for a connection to open. With the socket still open after
    // the refusal, the login goes out directly and leaves it empty.
    EXPECT_TRUE(rig.main->_pending_auth.empty()) << "sent at once, nothing left for a new connection";
    ASSERT_TRUE(rig.step_until([&] { return rig.server.count("login") == 2; }));
    EXPECT_EQ(opens, 1) << "no new connection";

    // Another address in the server field connects anew.
    test::QuilGameServer other;
    other.add_account("tieu_long", "secret-pass", HERO);
    rig.set_server_field(other.url());
    rig.press_login();
    // The condition also drives the second server: each check lets it handle its traffic, and
    // without that call the login would never be counted.
    ASSERT_TRUE(rig.step_until([&] {
        other.serve();
        return other.count("login") == 1;
    }));
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(rig.main->server_url, other.url());
}

TEST(LoginFlow, ASignInTheSocketRefusedGoesOutAtTheNextOpening) {
    // A recording network port stands in for the socket here, so the test can make a send fail at
    // will and call the opened handler by hand.
    DispatchHarness h;
    h.main._username = "tieu_long";
    h.main._password = "secret-pass";
    h.main._pending_auth = "register";
    h.net.accepts = false;
    h.main._on_net_opened();
    EXPECT_EQ(h.main._pending_auth, "register") << "kept for the next connection";

    h.net.accepts = true;
    h.main._on_net_opened();
    // Exactly one message shows that the refused attempt left no trace and that the retry did not
    // send twice.
    ASSERT_EQ(h.net.sent.size(), 1u);
    EXPECT_EQ(h.net.sent[0], (Json{{"t", "register"}, {"u", "tieu_long"}, {"p", "secret-pass"}}));
    EXPECT_TRUE(h.main._pending_auth.empty());
}
