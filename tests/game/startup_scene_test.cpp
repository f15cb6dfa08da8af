/*
 * Starts the real controller headless in a scene tree and checks what a player or the server would
 * see of it: the node order, the login form, automatic sign-in, the self-test and the visual
 * washes. The fixture writes an optional config.cfg first, because the controller reads its
 * settings while it is being started. Network tests then step the tree until a local WebSocket
 * server has received a message or the controller has reached a state. Tests of timed effects step
 * by a chosen amount of time instead, so their numbers do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/null_audio.h"
#include "engine/io/file_io.h"
#include "engine/io/settings.h"
#include "engine/render/font_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/tooltip_view.h"
#include "game/core/quil_main_vignette.h"
#include "game/hud/quil_hud.h"
#include "game/net/quil_net.h"
#include "game/panels/quil_panels.h"
#include "game/net_rig.h"
#include "game/startup_env.h"
#include "support/log_capture.h"
#include "support/step_until.h"

namespace {

// Keeps child order, so comparing with a list checks the order of the nodes as well as their
// presence.
std::vector<std::string> child_names(const eng::Node& n) {
    std::vector<std::string> names;
    for (size_t i = 0; i < n.child_count(); ++i) names.push_back(n.child(i)->name());
    return names;
}

/** A controller started in a tree of its own, headless. */
struct StartedMain {
    // Declared first and so destroyed last: the controller holds a bare pointer to the System in
    // here, and the temporary folder must still exist while the tree is torn down.
    StartupEnv env;
    /** The silent device the full run's sound checks need; it outlives the controller. */
    eng::Clock audio_clock{eng::ClockMode::Manual};
    eng::NullAudio audio{eng::Resources::packaged(), audio_clock};
    eng::FontLibrary fonts;
    eng::SceneTree tree;
    // Built from references to the tree and the fonts, so it must stay below both.
    eng::Gui gui{tree, fonts};
    // Points at a node that hangs in the tree, and must not be deleted here.
    QuilMain* main = nullptr;

    // An empty config writes no file at all, which is the first-start case; any other text becomes
    // config.cfg before the controller exists.
    explicit StartedMain(std::vector<std::string> platform = {}, std::vector<std::string> user = {},
                         const std::string& config = {}) {
        if (!config.empty()) eng::write_file_atomic(env.file("config.cfg"), config);
        QuilStartupEnv e = env.make(std::move(platform), std::move(user));
        // make() leaves the audio device unset, so it has to be filled in before the environment
        // is moved into the controller.
        e.audio = &audio;
        main = tree.root().make_child<QuilMain>(std::move(e));
    }
    // Waits in real time for the sockets but steps with a zero delta, so effects and timers that
    // run on frame time stand still during the wait.
    bool step_until(const std::function<bool()>& pred) {
        return test::step_until_real_time([this] { tree.step(0.0); }, pred);
    }
};

}  // namespace

TEST(StartupScene, NodesAreBuiltInOrderWithTheLoginScreenShown) {
    StartedMain s;
    QuilMain& m = *s.main;
    EXPECT_EQ(child_names(m), (std::vector<std::string>{"net", "world", "ui_layer"}));
    // Later children lie over earlier ones: the washes come first, the login and create screens
    // lie above the HUD and panels, and the tooltip comes last so that nothing covers it.
    EXPECT_EQ(child_names(*m.ui_layer),
              (std::vector<std::string>{"trib_dark", "trib_flash", "hud", "panels", "sect_choice", "vignette",
                                        "banner_title", "banner_sub", "trib_confirm", "login_screen",
                                        "create_screen", "tooltip"}));
    // The controller keeps two pointers to one HUD, the node and its port interface. The cast
    // moves to the base class, so equality shows that both name the same object; the network
    // client is checked the same way below.
    EXPECT_EQ(static_cast<QuilHudPort*>(m.hud_view), m.hud);
    EXPECT_EQ(m.ui_layer->find_child("hud"), m.hud_view);
    EXPECT_TRUE(dynamic_cast<eng::TooltipView*>(m.ui_layer->child(m.ui_layer->child_count() - 1)));
    EXPECT_EQ(static_cast<QuilNetPort*>(m.net_client), m.net);
    // The world hangs beside the UI layer, not inside it, so the two can be shown and hidden
    // separately.
    EXPECT_FALSE(m.ui_layer->find_child("world"));
    EXPECT_FALSE(m.find_child("world")->visible());
    EXPECT_FALSE(m.ui_layer->find_child("hud")->visible());
    EXPECT_FALSE(m.sect_choice->shown());
    EXPECT_FALSE(m.panels->is_open());
    EXPECT_FALSE(m._create_screen->visible());
    EXPECT_FALSE(m._banner_l->visible());
    EXPECT_TRUE(m._login_screen->visible());
    EXPECT_EQ(m._login_status->text(), QuilMain::WELCOME);
    EXPECT_EQ(m.net_client->url, QuilMain::DEFAULT_SERVER);
    EXPECT_EQ(s.tree.running_tasks(), 0u);  // no self-test without asking
}

TEST(StartupScene, SettingsReachTheLoginFormAndThePanels) {
    // mp_pct is left out on purpose: 55 for hp_pct shows that a stored value reaches the panels,
    // and 30 for mp_pct that a missing one gets its default in the same load.
    StartedMain s({}, {}, "[account]\nusername = \"tieu_long\"\nremember = false\n[auto]\nhp_pct = 55\n");
    EXPECT_EQ(s.main->_user_edit->text(), "tieu_long");
    EXPECT_EQ(s.main->_pass_edit->text(), "");
    EXPECT_FALSE(s.main->_remember_check->is_pressed());
    EXPECT_EQ(s.main->panels->auto_hp_pct, 55);
    EXPECT_EQ(s.main->panels->auto_mp_pct, 30);
}

TEST(StartupScene, AutologinSignsInAndTheStatusLineFollowsTheConnection) {
    test::WsTestServer server;
    // The name is given with capitals and expected in lower case in the login message and in the
    // saved settings.
    StartedMain s({"--server=" + server.url(), "--autologin=Tieu_Long:secret-pass"});
    QuilMain& m = *s.main;
    // Read before any frame is stepped, so the connecting text must already be set during
    // start-up.
    EXPECT_EQ(m._login_status->text(), "Đang kết nối máy chủ…");
    EXPECT_EQ(m.net_client->url, server.url());
    ASSERT_TRUE(s.step_until([&] { return !server.received().empty(); }));
    EXPECT_EQ(server.received(), (std::vector<std::string>{R"({"t":"login","u":"tieu_long","p":"secret-pass"})"}));
    // The waiting login is cleared once it has been sent, otherwise it could go out a second time.
    EXPECT_TRUE(m._pending_auth.empty());

    // The last attempt's server and user name are remembered, the password is not.
    eng::Settings cfg;
    // The server has not answered yet, so the settings are saved at the attempt and not only after
    // a successful login.
    ASSERT_TRUE(cfg.load(s.env.file("config.cfg")));
    EXPECT_EQ(cfg.get_str("net", "server"), server.url());
    EXPECT_EQ(cfg.get_str("account", "username"), "tieu_long");
    // Searches the raw text instead of one key, so the password would be found under whatever name
    // it was stored.
    EXPECT_EQ(eng::read_file(s.env.file("config.cfg"))->find("secret-pass"), std::string::npos);

    // The connection ends before any auth_ok, so the player is still on the login screen and has
    // to be told there.
    server.close(4001);
    ASSERT_TRUE(s.step_until([&] { return !m.net_client->connected; }));
    EXPECT_EQ(m._login_status->text(), "Không kết nối được máy chủ. Kiểm tra địa chỉ rồi thử lại.");
}

TEST(StartupScene, AutologinValuesAreValidatedLikeATypedLogin) {
    struct Case {
        const char* arg;
        const char* status;
    };
    // The first value has an empty name. The second has a name of 3 characters, which is enough,
    // but a password of 5 where 6 are needed. The third has no colon and so is no login at all: it
    // is ignored and the welcome text stays.
    const Case cases[] = {
        {"--autologin=:secret-pass", "Tài khoản cần 3–20 ký tự, mật khẩu ít nhất 6 ký tự."},
        {"--autologin=abc:12345", "Tài khoản cần 3–20 ký tự, mật khẩu ít nhất 6 ký tự."},
        {"--autologin=no-colon", QuilMain::WELCOME.data()},
    };
    for (const auto& c : cases) {
        StartedMain s({c.arg});
        EXPECT_EQ(s.main->_login_status->text(), c.status) << c.arg;
        EXPECT_TRUE(s.main->_pending_auth.empty()) << c.arg;
        EXPECT_EQ(s.main->net_client->retry_in(), 0.0) << c.arg;  // no connection was tried
    }
}

TEST(StartupScene, SelfTestRunsAFrameLaterAndTheFullRunEndsWithCodeZero) {
    // Asking for screenshots also turns the self-test on, so both arguments must behave alike up
    // to the first frame.
    for (const char* arg : {"--selftest", "--screenshot=shots"}) {
        StartedMain s({arg});
        EXPECT_TRUE(s.main->_selftest) << arg;
        EXPECT_FALSE(s.tree.quit_requested()) << "start-up does not wait for the run";
        // The run is a task of the tree: started, but not able to end the program before frames
        // are stepped.
        EXPECT_EQ(s.tree.running_tasks(), 1u);
        s.tree.step(0.016);
        EXPECT_FALSE(s.tree.quit_requested()) << arg << ": a frame's wait first";
        // Captures wait for drawn frames, which nothing draws here: only the run without
        // pictures is run to its end.
        if (std::string_view(arg) != "--selftest") continue;
        // At most 12000 steps of 0.016 s, which is 192 s of game time, so a run that hangs fails
        // the next check instead of looping for ever.
        for (int i = 0; i < 12000 && !s.tree.quit_requested(); ++i) s.tree.step(0.016);
        EXPECT_TRUE(s.tree.quit_requested());
        EXPECT_EQ(s.tree.exit_code(), 0);
    }
}

TEST(StartupScene, VignetteBandsFadeInwardAndVanishAtTheThreshold) {
    eng::FontLibrary fonts;
    eng::SceneTree tree;
    eng::Gui gui{tree, fonts};
    auto* v = tree.root().make_child<QuilMain::Vignette>();
    EXPECT_EQ(v->size(), eng::Viewport::BASE_CANVAS);
    EXPECT_EQ(v->pointer_filter(), eng::PointerFilter::Ignore);
    // Draws first and reads the commands afterwards, because the list only reflects an alpha once
    // the tree has been drawn with it.
    auto alphas = [&] {
        tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS));
        std::vector<float> out;
        for (const auto& c : v->draw_list().commands()) out.push_back(c.color.a);
        return out;
    };
    // Below the visibility threshold no command is issued at all, not seven invisible ones.
    v->set_alpha(0.003f);
    EXPECT_TRUE(alphas().empty());
    v->set_alpha(1.0f);
    const std::vector<float> got = alphas();
    // The bands fall off with the square of the distance: band i has ((7 - i) / 7)², so band 1 has
    // (6/7)² = 0.735 and band 6 has (1/7)² = 0.02. They are scaled by the alpha set above, here 1.
    const float expected[] = {1.0f, 0.735f, 0.51f, 0.327f, 0.184f, 0.082f, 0.02f};
    ASSERT_EQ(got.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(got[i], expected[i], 0.001f) << i;
    // A band is 4.5 % of the 720 units of canvas height wide, which gives 32.4.
    EXPECT_NEAR(v->draw_list().commands()[0].width, 720.0f * 0.045f, 1e-3f);
}

TEST(StartupScene, ServerMessagesReachTheDispatcherThroughTheNetworkClient) {
    test::WsTestServer server;
    StartedMain s({"--server=" + server.url(), "--autologin=tieu_long:secret-pass"});
    QuilMain& m = *s.main;
    ASSERT_TRUE(s.step_until([&] { return server.received().size() == 1; }));
    server.send({R"({"t":"auth_ok","char":{"name":"Lâm Phong"}})"});
    // The client answers auth_ok with enter by itself; nothing in the test asks for it.
    ASSERT_TRUE(s.step_until([&] { return server.received().size() == 2; }));
    EXPECT_EQ(server.received()[1], R"({"t":"enter"})");

    server.send({R"({"t":"enter_ok","self":{"id":7,"map":"village","x":410,"y":620,"hp":80,"hpMax":120}})"});
    // enter_ok is what switches the screens: until it arrives the world and the HUD stay hidden
    // behind the login.
    ASSERT_TRUE(s.step_until([&] { return m._in_game; }));
    EXPECT_FALSE(m._login_screen->visible());
    EXPECT_TRUE(m.find_child("world")->visible());
    EXPECT_TRUE(m.ui_layer->find_child("hud")->visible());
    EXPECT_EQ(eng::read_int(*m.self_state, "id"), 7);

    // After a drop in the game view the client signs in again by itself once reconnected (the
    // game view's position reports may come before the drop).
    server.close(4002);
    ASSERT_TRUE(s.step_until([&] { return !m.net_client->connected; }));
    // step_until passes no frame time, so this one-second step is what lets a reconnect delay run
    // out.
    s.tree.step(1.0);
    const std::string login = R"({"t":"login","u":"tieu_long","p":"secret-pass"})";
    // Counts equal login messages instead of comparing the whole list, because other messages may
    // lie between the two logins.
    ASSERT_TRUE(s.step_until([&] { return std::ranges::count(server.received(), login) == 2; }));
}

TEST(StartupScene, PanelRequestsReachTheServerAndLocalOnesTheController) {
    test::WsTestServer server;
    StartedMain s({"--server=" + server.url(), "--autologin=tieu_long:secret-pass"});
    QuilMain& m = *s.main;
    ASSERT_TRUE(s.step_until([&] { return server.received().size() == 1; }));
    server.send({R"({"t":"auth_ok","char":{"name":"Lâm Phong"}})"});
    server.send({R"({"t":"enter_ok","self":{"id":7,"map":"village","x":410,"y":620}})"});
    ASSERT_TRUE(s.step_until([&] { return m._in_game; }));

    // The request's kind becomes the message type t, and rank_kind is sent as kind.
    m.panels_view->emit(eng::Json{{"kind", "rank"}, {"rank_kind", "power"}});
    const std::string rank = R"({"t":"rank","kind":"power"})";
    ASSERT_TRUE(s.step_until([&] { return std::ranges::count(server.received(), rank) == 1; }));
    // This kind is handled locally, so it takes effect within emit() and needs no step. The flag
    // exists in the hunt logic and in the panels, and both must change together.
    m.panels_view->emit(eng::Json{{"kind", "auto_toggle"}});
    EXPECT_TRUE(m.autohunt.auto_on);
    EXPECT_TRUE(m.panels->auto_on);
}

TEST(StartupScene, TheTribulationWashesLieBehindEverythingAndFollowTheFrameStep) {
    StartedMain s;
    QuilMain& m = *s.main;
    for (eng::ColorRect* wash : {m._trib_dark, m._trib_flash}) {
        // Stops the test here if a wash is missing, since the next lines dereference it.
        ASSERT_NE(wash, nullptr);
        EXPECT_FALSE(wash->visible()) << wash->name();
        // The washes cover the screen, so they must let clicks pass to what lies beneath them.
        EXPECT_EQ(wash->pointer_filter(), eng::PointerFilter::Ignore) << wash->name();
    }
    EXPECT_EQ(m.ui_layer->child(0), m._trib_dark);
    EXPECT_EQ(m.ui_layer->child(1), m._trib_flash);

    // The dark wash moves towards its target over time: half a second brings it to 0.36 of the
    // wanted 0.54.
    m.feedback._trib_dark_target = 0.54;
    m.feedback._trib_flash_alpha = 0.002;  // too faint to show
    m.feedback._hurt_flash = 0.8;
    s.tree.step(0.5);
    EXPECT_TRUE(m._trib_dark->visible());
    EXPECT_NEAR(m._trib_dark->color().a, 0.36f, 1e-6);
    EXPECT_FALSE(m._trib_flash->visible());
    EXPECT_NEAR(m._vignette->alpha(), 0.0f, 1e-6) << "the hurt flash is spent after half a second";

    m.feedback._hurt_flash = 1.0;
    m.feedback._trib_dawn_alpha = 1.0;
    // A zero step applies the values without letting them decay, which shows the bare scaling: a
    // hurt flash of 1.0 gives the vignette 0.75, and a full dawn gives the wash 0.34.
    s.tree.step(0.0);
    EXPECT_NEAR(m._vignette->alpha(), 0.75f, 1e-6);
    EXPECT_TRUE(m._trib_flash->visible());
    // The dawn shares the flash's node. The flash itself was too faint to show, so this warm
    // colour can only come from the dawn.
    EXPECT_EQ(m._trib_flash->color(), (eng::Color{1.0f, 0.78f, 0.48f, 0.34f}));
}

TEST(StartupScene, ADamagedSettingsFileGivesDefaultsAndIsKeptAtTheFirstSave) {
    // Has to exist before the controller, because the warnings are logged during start-up.
    test::LogCapture log;
    StartedMain s({}, {}, "[=");
    QuilMain& m = *s.main;
    // Without a line in the log the loop below would pass without checking anything.
    ASSERT_FALSE(log.lines.empty());
    for (const std::string& line : log.lines) {  // one for each reader of the file
        EXPECT_EQ(line.rfind("[settings] damaged file ignored: config.cfg (kept as config.cfg.bad", 0), 0u) << line;
    }
    EXPECT_EQ(m._user_edit->text(), "");
    EXPECT_EQ(m._pass_edit->text(), "");
    EXPECT_FALSE(m._remember_check->is_pressed());
    EXPECT_EQ(m._server_edit->text(), QuilMain::DEFAULT_SERVER);
    EXPECT_EQ(m.autohunt.auto_hp_pct, 40);
    EXPECT_EQ(m.autohunt.auto_mp_pct, 30);

    m._username = "tieu_long";
    // The first save moves the damaged text aside unchanged and then writes a complete new file,
    // with defaults for the values that could not be read.
    m._save_config();
    EXPECT_EQ(eng::read_file(s.env.file("config.cfg.bad")), "[=");
    eng::Settings saved;
    ASSERT_TRUE(saved.load(s.env.file("config.cfg")));
    EXPECT_EQ(saved.get_str("account", "username"), "tieu_long");
    EXPECT_EQ(saved.get_str("net", "server"), QuilMain::DEFAULT_SERVER);
    EXPECT_EQ(saved.get_int("auto", "hp_pct"), 40);
}
