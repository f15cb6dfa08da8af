#pragma once
// The frame loop without devices, for tests that need frames: a scene tree, a manual clock and
// the app in fixed-step mode. Frames are stepped by hand; tasks, timers and drawn-frame waits
// behave as in the client. Pass a renderer (the null one, or GL with a hidden window) to draw.
#include <memory>

#include "engine/app/app.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"

namespace test {

class HeadlessLoop {
public:
    static constexpr double STEP = 1.0 / 60.0;

    explicit HeadlessLoop(eng::FrameRenderer* renderer = nullptr, double step = STEP)
        : app(tree, clock, {.renderer = renderer}, {.fixed_step = step}) {}

    void frames(int n) {
        for (int i = 0; i < n; ++i) app.step_frame();
    }
    /** Steps until done() holds or max frames have run; true when it held. */
    template <typename F>
    bool frames_until(F done, int max = 10000) {
        for (int i = 0; i < max && !done(); ++i) app.step_frame();
        return done();
    }
    eng::Node& root() { return tree.root(); }

    eng::SceneTree tree;
    eng::Clock clock{eng::ClockMode::Manual};
    eng::App app;
};

}  // namespace test
