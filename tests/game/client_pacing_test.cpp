// The frame loop with a real window while it is minimised: ten frames a second, the game's time
// still real, the network client still polled every frame, and the normal pace back at once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/scene/scene_tree.h"
#include "game/net/quil_net.h"
#include "support/log_capture.h"
#include "support/ws_test_server.h"

namespace {

using Steady = std::chrono::steady_clock;

struct FrameTimes : eng::Node {
    std::vector<double> dts;
    void process(double dt) override { dts.push_back(dt); }
};

/** A shown window with the GL renderer, the loop in real time, and a network client in the tree. */
struct PacedClient {
    test::LogCapture log;  // the pacer's notes
    eng::FontLibrary fonts;
    std::unique_ptr<eng::Window> window = eng::Window::create({"pacing", 320, 180});
    std::unique_ptr<eng::GlRenderer> renderer = window ? eng::GlRenderer::create(fonts) : nullptr;
    eng::SceneTree tree;
    eng::Clock clock;
    FrameTimes* times = tree.root().make_child<FrameTimes>();
    QuilNet* net = tree.root().make_child<QuilNet>("ws://127.0.0.1:1/ws-quil");
    std::unique_ptr<eng::App> app;

    /** draw: with the renderer; without it a frame takes next to no time beside its wait. */
    bool ready(bool draw = true) {
        if (!renderer) return false;
        app = std::make_unique<eng::App>(tree, clock,
                                         eng::AppDevices{window.get(), nullptr, draw ? renderer.get() : nullptr});
        return true;
    }
    /** Frames until pred holds; false after 5 s. */
    template <typename Pred>
    bool frames_until(Pred pred) {
        const auto end = Steady::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (Steady::now() > end) return false;
            app->step_frame();
        }
        return true;
    }
};

double seconds_since(Steady::time_point t) { return std::chrono::duration<double>(Steady::now() - t).count(); }

}  // namespace

TEST(ClientPacing, AMinimisedWindowDrawsTenFramesASecondAndStillAnswersPings) {
    test::WsTestServer server;
    PacedClient c;
    ASSERT_TRUE(c.ready());
    c.net->connect_to(server.url());
    ASSERT_TRUE(c.frames_until([&] { return c.net->connected && server.wait_for_client(std::chrono::milliseconds(0)); }));

    c.window->report_minimised_for_tests(true);
    c.app->step_frame();
    c.times->dts.clear();
    const auto start = Steady::now();
    bool pinged = false;
    while (seconds_since(start) < 1.0) {
        if (!pinged && seconds_since(start) > 0.35) {
            server.ping();
            pinged = true;
        }
        c.app->step_frame();
    }
    const double wall = seconds_since(start);
    const size_t frames = c.times->dts.size();
    EXPECT_LE(double(frames), wall * 10.0 + 1.0);
    EXPECT_GE(frames, 5u) << "the loop must go on while minimised";
    for (double dt : c.times->dts) EXPECT_NEAR(dt, 0.1, 0.02) << "the game's time follows the real time";
    const auto pong = server.pong_delay();
    ASSERT_TRUE(pong.has_value()) << "no answer to the ping";
    EXPECT_LE(pong->count(), 200);
}

TEST(ClientPacing, AWindowShownAgainGetsItsNormalPaceAtOnce) {
    PacedClient c;
    ASSERT_TRUE(c.ready(false));
    c.window->report_minimised_for_tests(true);
    c.app->step_frame();
    c.times->dts.clear();
    // Shown again 20 ms into the tenth of a second a minimised frame waits.
    std::thread restore([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c.window->report_minimised_for_tests(false);
    });
    c.app->step_frame();
    restore.join();
    ASSERT_EQ(c.times->dts.size(), 1u);
    EXPECT_LT(c.times->dts[0], 0.08) << "the frame waited out the minimised pace";
    const auto start = Steady::now();
    for (int i = 0; i < 5; ++i) c.app->step_frame();
    EXPECT_LT(seconds_since(start), 0.2) << "five shown frames take at most five refreshes";
}
