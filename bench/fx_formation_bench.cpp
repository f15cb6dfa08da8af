// One formation ring (470 × 205 px) recorded by a node of the world at zoom 0.5 and built into
// the renderer's batches: µs per ring of record + build, and the allocations once warm. The
// quickest of several batches counts, as the machine is shared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "alloc_counter.h"
#include "fx_bench_rig.h"
#include "game/fx/quil_fx_formation_lines.h"
#include "plain_line.h"

namespace {

class OneRing : public eng::Node {
protected:
    void draw(eng::Canvas& c) override {
        quil_fx::_kt_ring(c, {1000, 900}, 470, 205, {0.2f, 0.85f, 0.58f}, 0.9, 3.2f, 17.0);
    }
};

constexpr int BATCHES = 20, CALLS = 50;

void fx_kt_ring(benchmark::State& state) {
    bench::FxBenchRig rig;
    if (!rig.open()) return state.SkipWithError("no GL context");
    auto* node = rig.world->make_child<OneRing>();
    double best = 1e30;
    size_t allocs = 0;
    for (auto _ : state) {
        for (int warm = 0; warm < 3; ++warm) {  // the lists and batches reach their size
            node->queue_redraw();
            rig.record();
            rig.build();
        }
        const size_t a0 = bench::allocations();
        for (int b = 0; b < BATCHES; ++b) {
            double total = 0;
            for (int i = 0; i < CALLS; ++i) {
                node->queue_redraw();
                total += rig.record() * 1000.0 + rig.build();
            }
            best = std::min(best, total / CALLS);
        }
        allocs += bench::allocations() - a0;
    }
    char line[120];
    std::snprintf(line, sizeof line, "fx_kt_ring segments=96 us=%.2f allocs=%zu", best, allocs);
    bench::set_plain_line("fx_kt_ring", line);
}

}  // namespace

BENCHMARK(fx_kt_ring)->Iterations(2)->Unit(benchmark::kMillisecond);
