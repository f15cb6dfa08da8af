#pragma once
// A started main controller, headless, signed in against the scripted loopback game server.
// Steps frames of 50 ms with a short real pause, answering the server's side between frames,
// so the network client's retry waits pass in well under a second of test time.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "game/core/quil_main.h"
#include "game/net/quil_net.h"
#include "game/placeholder/quil_login_placeholder.h"
#include "game/startup_env.h"
#include "support/quil_game_server.h"

struct LoginRig {
    test::QuilGameServer server;
    StartupEnv env;
    eng::SceneTree tree;
    QuilMain* main = nullptr;

    explicit LoginRig(std::vector<std::string> args = {}) {
        args.insert(args.begin(), "--server=" + server.url());
        main = tree.root().make_child<QuilMain>(env.make(std::move(args)));
    }

    /** Steps until pred holds; false after 5 s of real time. */
    bool step_until(const std::function<bool()>& pred) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            server.serve();
            tree.step(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /** Steps a fixed number of frames, answering the server between them. */
    void step_frames(int n) {
        for (int i = 0; i < n; ++i) {
            server.serve();
            tree.step(0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool world_visible() const { return main->find_child("world")->visible(); }

    // ---- the account screens as a player uses them -------------------------------------------
    void fill_login(const std::string& user, const std::string& pass, bool remember = false) {
        main->_login_screen->user_text = user;
        main->_login_screen->pass_text = pass;
        main->_login_screen->remember = remember;
    }
    void set_server_field(const std::string& url) { main->_login_screen->server_text = url; }
    void press_login() { main->_submit_auth("login"); }
    void press_register() { main->_submit_auth("register"); }
    std::string status() const { return main->_login_screen->status(); }
    bool login_visible() const { return main->_login_screen->visible(); }
    bool create_visible() const { return main->_create_screen->visible(); }
    void create_character(const std::string& name) {
        (void)name;
        main->net->send(eng::Json{{"t", "create_char"}, {"name", name}, {"gender", "m"}});
    }
};
