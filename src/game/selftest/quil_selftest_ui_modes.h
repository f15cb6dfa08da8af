#pragma once
// Single-check modes of the interface and the world: each enters through the common opening,
// changes what its feature shows, writes its pictures and prints what it found. The VIP-skin and
// skill-page modes print OK or FAIL; the hub, dialogue and ambient modes exist for their pictures
// and always print their OK line (their printed facts are what a reader checks).
#include "engine/core/task.h"
#include "engine/io/json.h"

class QuilSelftest;

struct QuilSelftestUiModes {
    /** "--vip-skins-only": the 64 VIP strips, each skin worn, the female cut and the wardrobe. */
    static eng::Task vip_skins(QuilSelftest& s);
    /** "--skill-pages-only": the touch layout's two skill pages, saved by the toggle. */
    static eng::Task skill_pages(QuilSelftest& s);
    /** "--hub-only": the desktop HUD, the character page and the touch layout. */
    static eng::Task hub(QuilSelftest& s);
    /** "--dialogue-only": a line half typed, then whole, then the second speaker. */
    static eng::Task dialogue(QuilSelftest& s);
    /** "--ambient-only": the village's critters, swaying props and leaves over time. */
    static eng::Task ambient(QuilSelftest& s);

    /** The look of the VIP-skin mode: a +10 grade-3 sword and "vip_kim_o". */
    static eng::Json vip_look();
};
