// The interact prompt as the frame step runs it, on the real world view of the village with its
// roster, the player beside the chief so the nearest-character rule answers each frame with the
// same text (so the HUD is not called again).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "alloc_counter.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"
#include "game/core/quil_defs_bridge.h"
#include "game/core/quil_main.h"
#include "game/world/quil_world.h"
#include "plain_line.h"
#include "support/recording_ports.h"

namespace {

void interact_prompt(benchmark::State& state) {
    eng::SceneTree tree;
    eng::Clock clock_ms{eng::ClockMode::Manual};
    tree.use_clock(clock_ms);
    QuilWorld* world = tree.root().make_child<QuilWorld>();
    CallLog log;
    log.keep_args = false;
    RecordingHud hud{log};
    RecordingPanels panels{log};
    RecordingNet net{log};
    RecordingScreens screens{log};
    QuilDefsBridge defs;
    ManualClock clock;
    QuilMain main(QuilMainPorts{&net, world, &hud, &panels, &screens, &defs, &clock});
    main._on_message(eng::Json{{"t", "enter_ok"},
                               {"self", {{"id", 7}, {"level", 30}, {"sect", 1}, {"story", 28}, {"name", "Lâm Phong"}}},
                               {"map", {{"id", "village"}}}});
    main.self_pos = world->npc_pos("hua_lao") + eng::Vec2{0.0f, 100.0f};
    main.dialogue._update_interact_prompt();

    const size_t calls0 = log.total;
    const size_t a0 = bench::allocations();
    double us = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        main.dialogue._update_interact_prompt();
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    n = std::max(1L, n);
    const size_t allocs = bench::allocations() - a0;
    if (log.total != calls0) state.SkipWithError("the prompt changed during the run");
    char line[160];
    std::snprintf(line, sizeof line, "interact_prompt us_per_frame=%.3f npcs=%zu allocs=%zu", us / double(n),
                  world->npcs().size(), (allocs + size_t(n) - 1) / size_t(n));
    bench::set_plain_line("interact_prompt", line);
}

BENCHMARK(interact_prompt)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
