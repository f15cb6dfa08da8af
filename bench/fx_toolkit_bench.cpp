// The drawing kit's costlier routines, each recorded by a node of the world at zoom 0.5 and built
// into the renderer's batches: µs per call of record + build, and the allocations once warm.
// The shared machine is noisy: each routine is timed in batches and the quickest batch counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "alloc_counter.h"
#include "fx_bench_rig.h"
#include "game/fx/quil_fx_formation_lines.h"
#include "game/fx/quil_fx_toolkit.h"
#include "plain_line.h"

namespace {

using eng::Vec2;
using Routine = void (*)(eng::Canvas&);

/** A world node that records one routine. */
class OneRoutine : public eng::Node {
public:
    Routine routine = nullptr;

protected:
    void draw(eng::Canvas& c) override { routine(c); }
};

const Routine ROUTINES[] = {
    [](eng::Canvas& c) { quil_fx::_filled_ellipse(c, {1000, 900}, 130, 48, {0.02f, 0.04f, 0.035f, 0.6f}); },
    [](eng::Canvas& c) { quil_fx::_draw_crescent(c, {1000, 900}, 0.4f, 90, 20, {0.5f, 0.8f, 1.0f}, 0.9); },
    [](eng::Canvas& c) {
        quil_fx::Points<25> pts;
        for (int i = 0; i < 25; ++i) pts.push(Vec2{800.0f + 16.0f * i, 900.0f + 30.0f * std::sin(0.5f * i)});
        quil_fx::_glow_line(c, pts.view(), {1.0f, 0.82f, 0.36f}, 5, 1);
    },
    [](eng::Canvas& c) { quil_fx::_glow_dot(c, {1000, 900}, 12, {0.5f, 0.8f, 1.0f}, 1); },
    [](eng::Canvas& c) { quil_fx::_draw_taijitu(c, {1000, 900}, 76, 0.6f, 0.9, 0.36f); },
    // One formation ring of 470 × 205 px, reported on a line of its own.
    [](eng::Canvas& c) { quil_fx::_kt_ring(c, {1000, 900}, 470, 205, {0.2f, 0.85f, 0.58f}, 0.9, 3.2f, 17.0); },
};
constexpr int BATCHES = 20, CALLS = 50;

void fx_toolkit(benchmark::State& state) {
    bench::FxBenchRig rig;
    if (!rig.open()) return state.SkipWithError("no GL context");
    auto* node = rig.world->make_child<OneRoutine>();
    double us[std::size(ROUTINES)] = {};
    size_t allocs[std::size(ROUTINES)] = {};
    for (auto _ : state) {
        for (size_t r = 0; r < std::size(ROUTINES); ++r) {
            node->routine = ROUTINES[r];
            for (int warm = 0; warm < 3; ++warm) {  // the lists and batches reach their size
                node->queue_redraw();
                rig.record();
                rig.build();
            }
            const size_t a0 = bench::allocations();
            double best = 1e30;
            for (int b = 0; b < BATCHES; ++b) {
                double total = 0;
                for (int i = 0; i < CALLS; ++i) {
                    node->queue_redraw();
                    total += rig.record() * 1000.0 + rig.build();
                }
                best = std::min(best, total / CALLS);
            }
            allocs[r] += bench::allocations() - a0;
            us[r] = best;
        }
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "fx_toolkit ellipse_us=%.2f crescent_us=%.2f glow_line_us=%.2f glow_dot_us=%.2f taijitu_us=%.2f "
                  "allocs=%zu",
                  us[0], us[1], us[2], us[3], us[4], allocs[0] + allocs[1] + allocs[2] + allocs[3] + allocs[4]);
    bench::set_plain_line("fx_toolkit", line);
    std::snprintf(line, sizeof line, "fx_kt_ring segments=96 us=%.2f allocs=%zu", us[5], allocs[5]);
    bench::set_plain_line("fx_kt_ring", line);
}

}  // namespace

BENCHMARK(fx_toolkit)->Iterations(2)->Unit(benchmark::kMillisecond);
