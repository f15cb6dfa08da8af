#pragma once
// Single-check modes of the bag and the HUD: the bag's item popup worked by real clicks and the
// enhancement glows (quil_selftest_bag_mode.cpp), the cooldown veils in both layouts and the
// minimap with its map-name strip (quil_selftest_hud_modes.cpp). Each prints OK or FAIL.
#include "engine/core/task.h"

class QuilSelftest;

struct QuilSelftestHudModes {
    /** "--bag-only": the popup opened, switched and dismissed; the filter; the glows of +10. */
    static eng::Task bag(QuilSelftest& s);
    /** "--cooldown-only": demo cooldowns on the hotbar's labels and veils, a ready flash, the
     *  touch layout's round veils. */
    static eng::Task cooldown(QuilSelftest& s);
    /** "--minimap-only": a short and a long map name on the strip; the minimap off and saved. */
    static eng::Task minimap(QuilSelftest& s);
};
