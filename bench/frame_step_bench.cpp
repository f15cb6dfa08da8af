// The main controller's frame step in the game view on the real world view of the village (its
// roster characters and 200 monsters), approaching a monster behind a house so the steering
// probes every frame. The HUD only counts what it is handed; the step alone is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "alloc_counter.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"
#include "game/core/quil_defs_bridge.h"
#include "game/core/quil_main.h"
#include "game/world/quil_world.h"
#include "plain_line.h"
#include "support/recording_ports.h"

namespace {

constexpr int MONSTERS = 200;

/** A HUD that counts the frame's calls and keeps nothing. */
class CountingHud : public RecordingHud {
public:
    using RecordingHud::RecordingHud;
    void set_panels_open(bool) override { ++calls; }
    void close_menu() override { ++calls; }
    void set_minimap(const QuilMinimap&) override { ++calls; }
    void set_trial(std::string_view, double, double) override { ++calls; }
    void set_boss(std::string_view, double, double) override { ++calls; }
    size_t calls = 0;
};

void frame_step(benchmark::State& state) {
    eng::SceneTree tree;
    eng::Clock clock_ms(eng::ClockMode::Manual);
    tree.use_clock(clock_ms);
    auto* world = tree.root().make_child<QuilWorld>();
    world->reseed(3);
    CallLog log;
    CountingHud hud{log};
    RecordingPanels panels{log};
    RecordingNet net{log};
    RecordingScreens screens{log};
    QuilDefsBridge defs;
    ManualClock clock;
    QuilMain main(QuilMainPorts{&net, world, &hud, &panels, &screens, &defs, &clock});
    // Below the house north of the start, so the way to the monster is blocked straight ahead.
    const eng::Vec2 start{640.0f, 1000.0f};
    main._on_message(eng::Json{{"t", "enter_ok"},
                               {"self", {{"id", 7}, {"level", 30}, {"sect", 1}, {"hp", 100}, {"hpMax", 100},
                                         {"x", start.x}, {"y", start.y}}},
                               {"map", {{"id", "village"}}}});
    for (int i = 0; i < MONSTERS; ++i) {
        main._on_message(eng::Json{{"t", "monster_spawn"},
                                   {"id", 5000 + i}, {"species", i % 2 ? "cho_hoang" : "heo_rung"},
                                   {"x", 200 + (i * 131) % 2200}, {"y", 200 + (i * 71) % 1500},
                                   {"hp", 20 + i % 30}, {"hpMax", 50}, {"boss", i == 7}});
    }
    main._target_id = 5000;
    main.world->upsert_monster({{"id", 5000}, {"x", start.x}, {"y", 600}});
    const double dt = 1.0 / 60.0;
    size_t probes_left = 0;
    auto one = [&] {
        main.self_pos = start;  // the same frame over and over: against the house, probing
        main.motion._approach_target = true;
        main._frame_step(dt);
        clock.now += 16;
        probes_left += main.self_pos != start;
    };
    one();
    const size_t a0 = bench::allocations();
    double us = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        one();
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    // Rounded up, so one allocation anywhere in the run shows.
    const size_t total = bench::allocations() - a0;
    const size_t allocs = (total + size_t(n) - 1) / size_t(std::max(1L, n));
    benchmark::DoNotOptimize(probes_left);
    char line[160];
    std::snprintf(line, sizeof line, "frame_step us_per_frame=%.3f allocs_per_frame=%zu monsters=%d", us / double(n),
                  allocs, MONSTERS);
    bench::set_plain_line("frame_step", line);
}

BENCHMARK(frame_step)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
