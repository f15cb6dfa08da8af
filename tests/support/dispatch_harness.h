#pragma once
// The main controller wired to recording doubles, fed with JSON text as the network delivers it.
#include <string>
#include <string_view>

#include "game/core/quil_main.h"
#include "support/recording_doubles.h"

struct DispatchHarness : RecordingDoubles {
    ManualClock clock;
    QuilMain main{ports(clock)};

    /** Parses like the network client (non-objects dropped) and dispatches. */
    void feed(std::string_view text);
    /** tests/fixtures/messages/<name> holds one message. */
    void feed_fixture(std::string_view name) { feed(fixture_text(name)); }
    /** Each line of tests/fixtures/messages/<name> is one message. */
    void feed_fixture_lines(std::string_view name);
    /** Reads a fixture file whole. */
    static std::string fixture_text(std::string_view name);
    const eng::Json& state() const { return *main.self_state; }
    eng::Json& state_mut() { return *main.self_state; }
};
