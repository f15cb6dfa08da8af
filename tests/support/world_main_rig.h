#pragma once
// The main controller on the real world view (map set-up and collision) and the catalogue's
// lookups, with recording doubles for the rest. The controller is not in the scene tree: callers
// step it by hand.
#include <memory>

#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"
#include "game/core/quil_defs_bridge.h"
#include "game/core/quil_main.h"
#include "game/world/quil_world.h"
#include "support/recording_ports.h"

struct WorldMainRig {
    WorldMainRig() {
        tree.use_clock(clock_ms);
        world = tree.root().make_child<QuilWorld>();
        world->reseed(5);
        main = std::make_unique<QuilMain>(QuilMainPorts{&net, world, &hud, &panels, &screens, &defs, &clock});
    }

    eng::SceneTree tree;
    eng::Clock clock_ms{eng::ClockMode::Manual};
    QuilWorld* world = nullptr;
    CallLog log;
    RecordingHud hud{log};
    RecordingPanels panels{log};
    RecordingNet net{log};
    RecordingScreens screens{log};
    QuilDefsBridge defs;
    ManualClock clock;
    std::unique_ptr<QuilMain> main;
};
