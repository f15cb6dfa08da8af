// The summoned creatures' flight alone: the path through the thanh-long formation's six targets
// and the spine laid on it, at 50 ages over the flight. us is the mean per frame of the quickest
// batch (the machine is shared); allocs counts the heap allocations of every batch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "alloc_counter.h"
#include "game/fx/quil_fx_creature_flight.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/selftest/quil_selftest_formations.h"
#include "plain_line.h"

namespace {

constexpr int BATCHES = 20, AGES = 50;

void fx_flight(benchmark::State& state) {
    const quil_formations::Formation* f = quil_formations::find("thanh-long");
    fx_record r;
    r.pos = r.from = f->player;
    r.to = f->targets.front();
    r.targets.assign(f->targets);
    r.seed = 12.5;
    const quil_fx::CreatureFlight& kind = quil_fx::RIREZ_LONG_FLIGHT;
    quil_fx::CreatureSpine spine;
    double best = 1e30, sink = 0;
    size_t allocs = 0;
    for (auto _ : state) {
        const size_t a0 = bench::allocations();
        for (int b = 0; b < BATCHES; ++b) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < AGES; ++i) {
                quil_fx::creature_spine(r, 0.35 + 3.1 * i / AGES, kind, spine);
                sink += spine.points[0].x;
            }
            best = std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
                                      AGES);
        }
        allocs += bench::allocations() - a0;
    }
    benchmark::DoNotOptimize(sink);
    char line[120];
    std::snprintf(line, sizeof line, "fx_flight points=%d us=%.2f allocs=%zu", kind.points, best, allocs);
    bench::set_plain_line("fx_flight", line);
}

}  // namespace

BENCHMARK(fx_flight)->Iterations(3)->Unit(benchmark::kMillisecond);
