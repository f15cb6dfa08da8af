#pragma once
// A QuilNet in a scene tree, stepped by hand against the real loopback WebSocket server, with
// everything it emitted recorded and the frame each emission came in.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "game/net/quil_net.h"
#include "support/step_until.h"
#include "support/ws_test_server.h"

struct NetRig {
    eng::SceneTree tree;
    QuilNet* net = tree.root().make_child<QuilNet>("ws://127.0.0.1:1/ws-quil");
    std::vector<eng::Json> messages;
    std::vector<unsigned long long> message_frames;  /**< frame count at each message */
    std::vector<std::string> statuses;
    std::vector<bool> closes;                        /**< will_retry of each `closed` */
    int opens = 0;
    eng::ConnectionBag links;

    NetRig() {
        links += net->message.connect([this](const eng::Json& m) {
            messages.push_back(m);
            message_frames.push_back(tree.frame_count());
        });
        links += net->opened.connect([this] { ++opens; });
        links += net->closed.connect([this](bool retry) { closes.push_back(retry); });
        links += net->status.connect([this](std::string_view s) { statuses.emplace_back(s); });
    }

    /** Steps frames of no time (a retry wait does not move) until pred holds or 5 s pass. */
    bool step_until(const std::function<bool()>& pred) {
        return test::step_until_real_time([this] { tree.step(0.0); }, pred);
    }
    bool wait_open(int n = 1) { return step_until([&] { return opens >= n; }); }
    /** Connects to server and waits until both ends see the connection open. */
    bool connect(test::WsTestServer& server) {
        net->connect_to(server.url());
        return wait_open() && server.wait_for_client();
    }
    bool wait_closes(size_t n) { return step_until([&] { return closes.size() >= n; }); }
};

/** A loopback address where nothing listens: a test server's port, once the server is gone. */
inline std::string dead_url() {
    test::WsTestServer gone;
    return gone.url();
}
