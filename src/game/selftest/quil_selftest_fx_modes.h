#pragma once
// Single-check modes of the effects: the ten skill modes, one procedure over the rows of
// quil_selftest_fx_table, and "--trib-cloud-only", the storm sky of the own tribulation. Each
// prints its lines and one verdict, OK or FAIL.
#include <cstddef>

#include "engine/core/task.h"
#include "game/selftest/quil_selftest_fx_table.h"

class QuilSelftest;

struct QuilSelftestFxModes {
    /** One skill mode: the wolves, the cast, the timeline and the checks of its row. */
    static eng::Task skill(QuilSelftest& s, const QuilFxModeRow& row);
    /** The mode of the table's row I, as the run's mode table holds it. */
    template <size_t I>
    static eng::Task row(QuilSelftest& s) {
        return skill(s, quil_fx_table::rows()[I]);
    }
    /** "--trib-cloud-only": the gather and a strike of the own tribulation in the town. */
    static eng::Task trib_cloud(QuilSelftest& s);
};
