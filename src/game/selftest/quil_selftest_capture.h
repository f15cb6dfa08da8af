#pragma once
// The self-test's only way to write a picture: with a screenshot folder, it waits for two
// completely drawn frames, saves the window's picture into the folder and says so; without one
// it returns at once, waiting for nothing. The folder is never created: a picture that cannot be
// written is reported as a failure, and the run goes on.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

struct QuilSelftestRig;
class QuilSelftestOut;

class QuilSelftestCapture {
public:
    QuilSelftestCapture(QuilSelftestRig& rig, QuilSelftestOut& out) : _rig(rig), _out(out) {}

    /** The folder as given, a separator only when it lacks one, then the name. */
    static std::string join(std::string_view folder, std::string_view name);
    /** Takes the name by value: the caller's text may be gone when the frames have passed. */
    eng::Task _capture(std::string name);

    /** Told of each capture's name as it is asked for, with or without a folder: a test looks
     *  at the scene of every picture a mode takes. */
    std::function<void(std::string_view)> on_capture;

private:
    QuilSelftestRig& _rig;
    QuilSelftestOut& _out;
};
