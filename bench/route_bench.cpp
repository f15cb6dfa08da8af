// Route guidance: one plan on a 128 x 128 bitmap grid whose goal is walled off, so the search
// runs dry over everything it can reach; and one follower step on the real world view of the
// village, steering toward a waypoint behind a house.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "game/core/quil_astar.h"
#include "plain_line.h"
#include "support/world_main_rig.h"

namespace {

constexpr int SIDE = 128;

double g_astar_ms = 0.0;

/** A wall one cell thick around the goal, eight cells out. */
bool walled(int c, int r) {
    constexpr int GC = 100, GR = 100, OUT = 8;
    const int dx = c - GC < 0 ? GC - c : c - GC, dy = r - GR < 0 ? GR - r : r - GR;
    return (dx == OUT && dy <= OUT) || (dy == OUT && dx <= OUT);
}

void route_astar(benchmark::State& state) {
    QuilAstar astar;
    std::vector<eng::Vec2> out;
    const QuilAstar::Blocked blocked = walled;
    const eng::Vec2 from = QuilAstar::centre(5, 5), to = QuilAstar::centre(100, 100);
    double ms = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        astar.find(SIDE, SIDE, from, to, blocked, out);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    g_astar_ms = ms / double(n > 0 ? n : 1);
    if (!out.empty()) state.SkipWithError("the walled goal was reached");
}

void route_path_tick(benchmark::State& state) {
    WorldMainRig rig;
    rig.log.keep_args = false;
    QuilMain* main = rig.main.get();
    const eng::Vec2 start{640.0f, 1000.0f};  // below a house: the straight way north is blocked
    main->_on_message(eng::Json{{"t", "enter_ok"},
                                {"self", {{"id", 7}, {"level", 30}, {"hp", 100}, {"hpMax", 100},
                                          {"x", start.x}, {"y", start.y}}},
                                {"map", {{"id", "village"}}}});
    QuilRoute& route = main->route;
    route._path_active = true;
    route._path_dest_map = "village";
    route._path_dest_pos = {640.0f, 300.0f};
    route._leg_on_dest_map = true;
    route._path_points = {{640.0f, 500.0f}, {640.0f, 300.0f}};
    double us = 0;
    long n = 0;
    for (auto _ : state) {
        main->self_pos = start;
        route._path_stuck_t = 0.0;
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(route._path_tick(1.0 / 60.0));
        us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    if (!route._path_active) state.SkipWithError("guidance stopped");
    char line[160];
    std::snprintf(line, sizeof line, "route astar_ms=%.3f cells=%dx%d path_tick_us=%.3f", g_astar_ms, SIDE, SIDE,
                  us / double(n > 0 ? n : 1));
    bench::set_plain_line("route_path_tick", line);
}

BENCHMARK(route_astar)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(route_path_tick)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
