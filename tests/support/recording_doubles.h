#pragma once
// One set of recording doubles sharing a call log, and the ports that wire a main controller
// to them; the harnesses build on it.
#include "game/core/quil_main.h"
#include "support/recording_ports.h"

struct RecordingDoubles {
    CallLog log;
    FakeWorld world{log};
    RecordingHud hud{log};
    RecordingPanels panels{log};
    RecordingNet net{log};
    RecordingScreens screens{log};
    RecordingSectChoice sect_choice{log};
    FakeDefs defs;

    QuilMainPorts ports(const QuilClockPort& clock) {
        return {&net, &world, &hud, &panels, &screens, &defs, &clock, &sect_choice};
    }
};
