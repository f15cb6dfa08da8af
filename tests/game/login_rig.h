#pragma once
// A started main controller, headless, signed in against the scripted loopback game server.
// Steps frames of 50 ms with a short real pause, answering the server's side between frames,
// so the network client's retry waits pass in well under a second of test time.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/io/resources.h"
#include "engine/render/font_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/core/quil_main.h"
#include "game/net/quil_net.h"
#include "game/startup_env.h"
#include "game/ui/quil_style.h"
#include "support/quil_game_server.h"
#include "support/step_until.h"
#include "support/synthetic_input.h"

/** The platform keyboard, which the login fields ask for; it shows nothing. */
class SilentScreenKeyboard : public eng::ScreenKeyboard {
public:
    void show(const eng::ScreenKeyboardRequest&) override { ++shows; }
    void hide() override {}
    int shows = 0;
};

struct LoginRig {
    /** The character of the account that InGameRig signs in with. */
    inline static const eng::Json HERO{{"name", "Lâm Phong"}, {"gender", "m"}, {"story", 3}};

    test::QuilGameServer server;
    StartupEnv env;
    eng::SceneTree tree;
    eng::FontLibrary own_fonts;
    eng::FontLibrary& fonts;  /**< a renderer's, for captures, else own_fonts */
    eng::Gui gui{tree, fonts};
    SilentScreenKeyboard system_kb;
    QuilMain* main = nullptr;

    /** config: the text of config.cfg before start-up; empty for none. */
    explicit LoginRig(std::vector<std::string> args = {}, const std::string& config = {},
                      eng::FontLibrary* shared_fonts = nullptr)
        : fonts(shared_fonts ? *shared_fonts : own_fonts) {
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        gui.set_screen_keyboard(&system_kb);
        if (!config.empty()) eng::write_file_atomic(env.file("config.cfg"), config);
        args.insert(args.begin(), "--server=" + server.url());
        main = tree.root().make_child<QuilMain>(env.make(std::move(args)));
        tree.step(0.0);
    }

    /** Steps until pred holds; false after 5 s of real time. */
    bool step_until(const std::function<bool()>& pred) {
        return test::step_until_real_time([this] { serve_and_step(); }, pred);
    }
    /** Steps a fixed number of frames, answering the server between them. */
    void step_frames(int n) {
        for (int i = 0; i < n; ++i) {
            serve_and_step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void serve_and_step() {
        server.serve();
        tree.step(0.05);
    }
    bool world_visible() const { return main->find_child("world")->visible(); }

    // ---- the account screens as a player uses them: taps and typing through the router ----
    void tap(const eng::Control& c) {
        test::tap(tree.input(), c.global_rect().center());
        tree.step(0.0);
    }
    void key(eng::Key k) { test::press_key(tree.input(), k); }
    /** Taps the field, clears it and types the text. */
    void type_into(eng::LineEdit& field, const std::string& text) {
        tap(field);
        field.select_all();
        key(eng::Key::Backspace);
        if (!text.empty()) test::type_text(tree.input(), text);
    }
    void fill_login(const std::string& user, const std::string& pass, bool remember = false) {
        type_into(*main->_user_edit, user);
        type_into(*main->_pass_edit, pass);
        if (main->_remember_check->is_pressed() != remember) tap(*main->_remember_check);
    }
    void set_server_field(const std::string& url) {
        if (!main->_server_edit->visible()) tap(*main->_server_btn);
        type_into(*main->_server_edit, url);
    }
    void press_login() { tap(*main->_login_btn); }
    void press_register() { tap(*main->_register_btn); }
    std::string status() const { return main->_login_status->text(); }
    std::string create_status() const { return main->_create_status->text(); }
    bool login_visible() const { return main->_login_screen->visible(); }
    bool create_visible() const { return main->_create_screen->visible(); }
    void create_character(const std::string& name) {
        type_into(*main->_name_edit, name);
        tap(*main->_create_btn);
    }
};

/** A rig whose player has signed in and entered the game view with an existing character. */
struct InGameRig : LoginRig {
    InGameRig() {
        server.add_account("tieu_long", "secret-pass", HERO);
        fill_login("tieu_long", "secret-pass");
        press_login();
        ok = step_until([&] { return main->_in_game; });
    }
    bool ok = false;
};
