// Setting up the town as the critter tool does (props, footprints, NPCs), and collision queries
// over a 64 px grid of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "engine/scene/scene_tree.h"
#include "game/world/quil_world.h"
#include "plain_line.h"

namespace {

const eng::Json TOWN{{"id", "town"}, {"w", 2560}, {"h", 1792}, {"spawnX", 1280}, {"spawnY", 960}};

void map_setup(benchmark::State& state) {
    eng::SceneTree tree;
    auto* w = tree.root().make_child<QuilWorld>();
    w->set_map(TOWN, false);  // warm: the document and the layout tables
    tree.step(0);
    double set_ms = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w->set_map(TOWN, false);
        set_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        tree.step(0);  // the old map's nodes are freed between set-ups, as between frames
        state.ResumeTiming();
        ++n;
    }
    long queries = 0, hits = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int pass = 0; pass < 20; ++pass) {
        for (float y = 0; y < w->map_h; y += 64) {
            for (float x = 0; x < w->map_w; x += 64) {
                hits += w->is_blocked({x + pass, y}, 22);
                ++queries;
            }
        }
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(hits);
    char line[120];
    std::snprintf(line, sizeof line, "map_setup map=town set_map_ms=%.3f is_blocked_ns=%.1f", set_ms / double(n),
                  ns / double(queries));
    bench::set_plain_line("map_setup", line);
}

BENCHMARK(map_setup)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
