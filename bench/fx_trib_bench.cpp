// Tribulation skies through the real renderer, as rows of the fx_kind family: one sky with the
// shield (or, for the bolt's row, one just struck and held at one bolt age), posed at 50 ages t
// evenly over 2.4–7.4 s on the paused layer as the self-test poses it.
// us is the mean of recording the layer plus the renderer's batch build and upload, the quickest
// pass's (the machine is shared); prims and draw_calls are the largest over the 50 frames; allocs
// counts the heap allocations of a pass after one warm pass (the most of any pass).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "alloc_counter.h"
#include "fx_bench_rig.h"
#include "plain_line.h"

namespace {

struct TribRow {
    const char* kind;
    eng::Vec2 feet;      /**< the player's point; the camera stays on CAM */
    float zoom;
    double bolt_t;       /**< the bolt's posed age; negative: no strike */
};

constexpr eng::Vec2 CAM{1280, 920};

const TribRow ROWS[] = {
    {"trib_sky", CAM, 0.5f, -1.0},
    // The view's left edge lies at 1280 − 640 / 0.5 = 0: 2000 px outside it, the band is culled.
    {"trib_far", {-2000, 920}, 0.5f, -1.0},
    // At the own tribulation's zoom, with all nine branches, their forks and splashes out.
    {"trib_bolt", CAM, 0.42f, 0.35},
};

constexpr int FRAMES = 50;

struct Pass {
    double us = 0;
    size_t prims = 0;
    uint32_t draw_calls = 0;
    size_t allocs = 0;
};

Pass draw_poses(bench::FxBenchRig& rig, const TribRow& row) {
    rig.look_at(CAM, row.zoom);
    rig.layer->set_processing(false);
    Pass p;
    const size_t a0 = bench::allocations();
    trib_record& sky = *rig.layer->_tribs.find("1");
    for (int i = 0; i < FRAMES; ++i) {
        sky.t = 2.4 + 5.0 * i / FRAMES;
        if (row.bolt_t >= 0) sky.bolt_t = row.bolt_t;
        rig.layer->queue_redraw();
        const double record_us = rig.record() * 1000.0;
        p.us += record_us + rig.build();
        p.draw_calls = std::max(p.draw_calls, uint32_t(rig.renderer->batches().batches().size()));
        p.prims = std::max(p.prims, rig.layer->draw_list().commands().size());
    }
    p.allocs = bench::allocations() - a0;
    p.us /= FRAMES;
    return p;
}

void fx_kind_trib(benchmark::State& state) {
    const TribRow& row = ROWS[size_t(state.range(0))];
    bench::FxBenchRig rig;
    if (!rig.open()) return state.SkipWithError("no GL context");
    rig.layer->tribulation_gather(1, row.feet, true);
    if (row.bolt_t >= 0) rig.layer->tribulation_strike(1, row.feet, false, 5, 10, true);
    draw_poses(rig, row);  // warm: the lists and buffers reach their size
    Pass p;
    p.us = 1e30;
    size_t allocs = 0;
    for (auto _ : state) {
        const Pass q = draw_poses(rig, row);
        allocs = std::max(allocs, q.allocs);
        if (q.us < p.us) p = q;
    }
    p.allocs = allocs;
    char bolt[32] = "";
    if (row.bolt_t >= 0) std::snprintf(bolt, sizeof bolt, " bolt_t=%.2f", row.bolt_t);
    char line[192];
    std::snprintf(line, sizeof line, "fx_kind kind=%s%s us=%.2f prims=%zu draw_calls=%u allocs=%zu", row.kind, bolt,
                  p.us, p.prims, p.draw_calls, p.allocs);
    bench::set_plain_line(std::string("fx_kind/") + row.kind, line);
}

}  // namespace

BENCHMARK(fx_kind_trib)->DenseRange(0, int(std::size(ROWS)) - 1)->Iterations(5)->Unit(benchmark::kMillisecond);
