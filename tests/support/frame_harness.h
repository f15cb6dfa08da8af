#pragma once
// The main controller as the frame loop runs it: a child of a headless loop's root on the
// recording doubles, its clock the loop's manual clock. Frames, held keys, timers and tasks
// are real; each frame is 1/60 s unless a test steps the controller by hand.
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "game/core/quil_main.h"
#include "game/core/quil_tree_clock.h"
#include "support/headless_loop.h"
#include "support/recording_doubles.h"

struct FrameHarness : RecordingDoubles {
    test::HeadlessLoop loop;  /**< after the doubles: the controller it owns goes first */
    QuilTreeClock clock{loop.tree};
    QuilMain& main;

    FrameHarness();
    /** An "enter_ok" at that point with these state keys (hp 100 of 100 and the story over,
     *  so no quest and no arrival narration, unless given). */
    void enter(eng::Vec2 at = {640.0f, 1120.0f}, const eng::Json& self = eng::Json::object());
    void frames(int n) { loop.frames(n); }
    void hold(eng::Key k) { loop.tree.input().route(eng::synthetic_key(k, true)); }
    void release(eng::Key k) { loop.tree.input().route(eng::synthetic_key(k, false)); }
    /** A press and its release, through the router as a player's key would come. */
    void press(eng::Key k);
    /** The messages of one type sent so far. */
    std::vector<eng::Json> sent(std::string_view type) const;
    const eng::Json& state() const { return *main.self_state; }
    eng::Json& state_mut() { return *main.self_state; }
};
