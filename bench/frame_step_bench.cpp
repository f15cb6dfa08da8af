// The main controller's frame step in the game view on the real world view of the village (its
// roster characters and 200 monsters), approaching a monster behind a house so the steering
// probes every frame; and one AUTO step among 500 monsters with no skill ready. The HUD only
// counts what it is handed; the step alone is timed.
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

/** The controller in the village on the real world view, with monsters spread over the map. */
struct CoreRig {
    static constexpr eng::Vec2 START{640.0f, 1000.0f};  /**< below a house, the way north blocked */

    explicit CoreRig(int monsters) {
        tree.use_clock(clock_ms);
        world = tree.root().make_child<QuilWorld>();
        world->reseed(3);
        main = std::make_unique<QuilMain>(QuilMainPorts{&net, world, &hud, &panels, &screens, &defs, &clock});
        main->_on_message(eng::Json{{"t", "enter_ok"},
                                    {"self", {{"id", 7}, {"level", 30}, {"sect", 1}, {"hp", 100}, {"hpMax", 100},
                                              {"x", START.x}, {"y", START.y}}},
                                    {"map", {{"id", "village"}}}});
        for (int i = 0; i < monsters; ++i) {
            main->_on_message(eng::Json{{"t", "monster_spawn"},
                                        {"monster", {{"id", 5000 + i}, {"species", i % 2 ? "cho_hoang" : "heo_rung"},
                                                     {"x", 200 + (i * 131) % 2200}, {"y", 200 + (i * 71) % 1500},
                                                     {"hp", 20 + i % 30}, {"hpMax", 50}, {"boss", i == 7}}}});
        }
    }
    /** Mean microseconds and allocations (rounded up, so one anywhere shows) per call of one(). */
    template <typename F>
    std::pair<double, size_t> measure(benchmark::State& state, F&& one) {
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
        n = std::max(1L, n);
        const size_t total = bench::allocations() - a0;
        return {us / double(n), (total + size_t(n) - 1) / size_t(n)};
    }

    eng::SceneTree tree;
    eng::Clock clock_ms{eng::ClockMode::Manual};
    QuilWorld* world = nullptr;
    CallLog log;
    CountingHud hud{log};
    RecordingPanels panels{log};
    RecordingNet net{log};
    RecordingScreens screens{log};
    QuilDefsBridge defs;
    ManualClock clock;
    std::unique_ptr<QuilMain> main;
};

void frame_step(benchmark::State& state) {
    constexpr int MONSTERS = 200;
    CoreRig rig(MONSTERS);
    QuilMain& main = *rig.main;
    main.casting._target_id = 5000;
    main.world->upsert_monster({{"id", 5000}, {"x", CoreRig::START.x}, {"y", 600}});
    const auto [us, allocs] = rig.measure(state, [&] {
        main.self_pos = CoreRig::START;  // the same frame over and over: against the house, probing
        main.motion._approach_target = true;
        main._frame_step(1.0 / 60.0);
        rig.clock.now += 16;
    });
    char line[160];
    std::snprintf(line, sizeof line, "frame_step us_per_frame=%.3f allocs_per_frame=%zu monsters=%d", us, allocs,
                  MONSTERS);
    bench::set_plain_line("frame_step", line);
}

void auto_tick(benchmark::State& state) {
    constexpr int MONSTERS = 500;
    CoreRig rig(MONSTERS);
    QuilMain& main = *rig.main;
    for (int idx = 0; idx < 8; ++idx) rig.hud.cooldowns[idx] = 99.0;  // no cast ready
    main.autohunt.auto_on = true;
    const auto [us, allocs] = rig.measure(state, [&] {
        main.self_pos = CoreRig::START;
        benchmark::DoNotOptimize(main.autohunt._auto_tick(1.0 / 60.0));
        rig.clock.now += 16;
    });
    char line[160];
    std::snprintf(line, sizeof line, "auto_tick us_per_call=%.3f monsters=%d allocs=%zu", us, MONSTERS, allocs);
    bench::set_plain_line("auto_tick", line);
}

BENCHMARK(frame_step)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(auto_tick)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
