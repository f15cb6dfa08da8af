#pragma once
// QuilSelftest: the self-test run, which drives the whole client without a server. The main
// controller makes and owns it only in self-test runs; its run is the task start-up starts.
//
// The run waits a frame, then runs the first single-check mode of MODES found among the user
// arguments (the ones after "--"), else the full run, and ends the process through the tree
// after the frame: a mode with 0, or 1 when anything failed; the full run with its verdict.
// Between its waits (the next frame, a timer of frame time, a capture) it runs inside a frame.
//
// Files: quil_selftest_out (lines and verdicts), quil_selftest_fixtures (the entry without a
// server), quil_selftest_capture (pictures), quil_selftest_folder (the run's own user folder),
// and one file per family of modes.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/io/json.h"
#include "game/core/quil_command_line.h"
#include "game/selftest/quil_selftest_capture.h"
#include "game/selftest/quil_selftest_fixtures.h"
#include "game/selftest/quil_selftest_input.h"
#include "game/selftest/quil_selftest_out.h"
#include "game/selftest/quil_selftest_rig.h"
#include "game/selftest/quil_selftest_steps.h"

class QuilSelftest {
public:
    using Mode = eng::Task (*)(QuilSelftest&);
    struct ModeRow {
        std::string_view flag;  /**< the user argument that chooses it */
        Mode run;               /**< null: not built into this client, refused */
    };
    static constexpr size_t MODE_COUNT = 20;
    /** In the order they are tested: the first present runs, the rest are never looked at. */
    static const std::array<ModeRow, MODE_COUNT>& modes();
    /** The mode the user arguments choose; null for the full run. */
    static const ModeRow* choose_mode(const QuilCommandLine& args);

    /** What the opening of a single-check mode sets up. */
    struct Opening {
        eng::Vec2 window{1280.0f, 720.0f};  /**< window size, pixels */
        int level = 1;
        int sect = 0;
        std::string map_id = "village";
        eng::Vec2 pos{1920.0f, 1440.0f};    /**< world px */
        eng::Json monsters = eng::Json::array();
        eng::Json look = eng::Json::object();
        bool remove_other = false;          /**< drop the fixture's other player (id 2) */
        bool clear_banner = false;          /**< take the arrival banner away at once */
        bool close_menu = false;
        std::optional<eng::Vec2> cam;       /**< snap the camera here */
    };

    explicit QuilSelftest(QuilMain& main);
    /** Puts back the in-game keyboard's forcing, which the full run turns on for its rest. */
    ~QuilSelftest();
    QuilSelftest(const QuilSelftest&) = delete;
    QuilSelftest& operator=(const QuilSelftest&) = delete;

    /** The whole run, to the end of the process. */
    eng::Task run();
    /** The common opening of the single-check modes; it waits one frame. */
    eng::Task _opening(Opening o);
    /** Takes the arrival banner away: no time left, both labels hidden. */
    void _clear_banner();

    QuilSelftestRig rig;
    QuilSelftestOut out;
    QuilSelftestFixtures fixtures{rig};
    QuilSelftestCapture capture{rig, out};
    /** Clicks at window points, queued as the device's events are. */
    QuilSelftestInput input = QuilSelftestInput::of(rig);
    /** Direct frame steps, the stick and synthesized touches, for the full run's groups. */
    QuilSelftestSteps steps{rig};

private:
    eng::Task _full_run();
    bool _keyboard_forced_before;  /**< QuilKeyboard::force_enabled when the run was made */
    /** Asks the tree to end the process after this frame, every stream flushed. */
    void _end(int code);
};
