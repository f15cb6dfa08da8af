// The world view with 100 other players and 100 monsters in view at the ordinary zoom, all
// gliding toward new server positions every frame, with strip bodies and nameplates, on the
// default map record and on the town as the document has it (its ground drawn); and tap picking
// among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/clock.h"
#include "engine/input/input_event.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"
#include "plain_line.h"
#include "world_bench_support.h"

namespace {

// The counts also split the index range given to spot(): players use 0 to 99 and monsters 100 to
// 199.
constexpr int PLAYERS = 100, MONSTERS = 100;
const char* const SPECIES[] = {"cho_hoang", "khi_rung", "heo_rung", "linh_ho"};

/** A point of the 2560 x 1440 px in view around the camera, spread by index. */
eng::Vec2 spot(int i, double t) {
    // The base point stays within x 160 to 2399 and y 260 to 1559, and the sway adds at most 30
    // and 20, so actors remain in view around the camera at (1280, 896). Index 100 has the base
    // (900, 360): 9700 % 2240 = 740 and 5300 % 1300 = 100.
    return {float(160 + (i * 97) % 2240 + 30 * std::sin(t + i)), float(260 + (i * 53) % 1300 + 20 * std::cos(t + i))};
}

// Builds the same crowd for the frame and the pick benchmarks: a fixed seed and records derived
// from the index keep runs comparable. The world belongs to the tree, so the reference lasts no
// longer than that.
QuilWorld& fill(eng::SceneTree& tree, const eng::Json& map = eng::Json::object()) {
    auto* w = tree.root().make_child<QuilWorld>();
    w->reseed(1);
    w->set_map(map, false);
    w->set_cam_target({1280, 896}, true);
    for (int i = 0; i < PLAYERS; ++i) {
        const eng::Vec2 p = spot(i, 0);
        // Player ids start at 1000 and monster ids at 5000, so the ranges stay apart. Player 3
        // gets level 13, "walk", sect 3 and the skin "tc".
        w->upsert_player({{"id", 1000 + i}, {"x", p.x}, {"y", p.y}, {"name", "Đạo hữu " + std::to_string(i)},
                          {"level", 10 + i % 60}, {"act", i % 2 ? "walk" : "idle"}, {"sect", i % 4},
                          {"visual", {{"skin", i % 3 ? "" : "tc"}}}});
    }
    for (int i = 0; i < MONSTERS; ++i) {
        const eng::Vec2 p = spot(PLAYERS + i, 0);
        // Health runs from 20 to 49 of 50, so no monster is at full health.
        w->upsert_monster({{"id", 5000 + i}, {"species", SPECIES[i % 4]}, {"x", p.x}, {"y", p.y}, {"level", 1 + i % 30},
                           {"act", "walk"}, {"hp", 20 + i % 30}, {"hpMax", 50}});
    }
    return *w;
}

void run_world_frame(benchmark::State& state, const char* family, const char* label, const eng::Json& map) {
    bench::WorldBenchRig rig;
    if (!rig.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    // Strip state is static, so it is reset before the world is filled rather than carried over
    // from an earlier benchmark.
    QuilStrips::reset_for_tests();
    QuilWorld& w = fill(rig.tree, map);
    double t = 0;
    auto move_all = [&] {
        t += 1.0 / 60;
        int i = 0;
        // The index runs on from players into monsters, as in fill(). Only the targets change; the
        // gliding itself is left to the measured step.
        for (auto& r : w.players().records()) r.target = spot(i++, t);
        for (auto& r : w.monsters().records()) r.target = spot(i++, t);
    };
    for (int i = 0; i < 60; ++i) {  // warm: strips, glyphs, buffers
        move_all();
        rig.frame();
    }
    // Time continues from the warm-up, so measuring starts at t = 1 s without a jump in the
    // targets.
    const auto f = rig.mean_frame(state, move_all);
    char line[200];
    // The times and allocations are means, while draw_calls is the count of the last frame alone.
    std::snprintf(line, sizeof line, "world_frame map=%s actors=%d step_ms=%.3f draw_ms=%.3f draw_calls=%u allocs=%zu",
                  label, PLAYERS + MONSTERS, f.step_ms, f.draw_ms, rig.renderer->stats().draw_calls, f.allocs);
    bench::set_plain_line(family, line);
}

void world_frame(benchmark::State& state) { run_world_frame(state, "world_frame", "default", eng::Json::object()); }
void world_frame_town(benchmark::State& state) {
    run_world_frame(state, "world_frame_town", "town", QuilMapFacts::_map_def("town"));
}

BENCHMARK(world_frame)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(world_frame_town)->Iterations(200)->Unit(benchmark::kMillisecond);

// Needs no GL context: taps go straight to the world, and the tree is neither stepped nor drawn.
void world_pick(benchmark::State& state) {
    eng::SceneTree tree;
    eng::Clock clock(eng::ClockMode::Manual);
    tree.use_clock(clock);
    QuilWorld& w = fill(tree);
    size_t picked = 0;
    w.monster_tapped.connect_forever([&](const eng::Json&) { ++picked; });
    w.player_tapped.connect_forever([&](const eng::Json&) { ++picked; });
    int i = 0;
    auto t0 = std::chrono::steady_clock::now();
    long n = 0;
    for (auto _ : state) {
        clock.advance_ms(400);  // never a double tap
        // The steps 37 and 23 share no factor with 1200 and 640, so the tap points repeat only
        // after 9600 taps.
        const eng::Vec2 at{float(40 + (i * 37) % 1200), float(40 + (i * 23) % 640)};
        ++i;
        w._handle_tap(eng::synthetic_touch(0, true, at));
        ++n;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(picked);
    char line[120];
    std::snprintf(line, sizeof line, "world_pick players=%d monsters=%d pick_us=%.3f", PLAYERS, MONSTERS, us / double(n));
    bench::set_plain_line("world_pick", line);
}

BENCHMARK(world_pick)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
