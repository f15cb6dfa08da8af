// The ground alone, on the town at the widest zoom: recording it, building the batches and
// handing them to GL, with the camera panning a little every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "game/world/quil_map_facts.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"
#include "plain_line.h"
#include "world_bench_support.h"

namespace {

void ground_draw(benchmark::State& state) {
    bench::WorldBenchRig rig;
    if (!rig.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    QuilStrips::reset_for_tests();
    auto* w = rig.tree.root().make_child<QuilWorld>();
    w->set_map(QuilMapFacts::_map_def("town"), false);
    w->zoom = w->zoom_target = 0.35;
    for (size_t i = 0; i < w->child_count(); ++i) {
        if (w->child(i) != w->ground_layer()) w->child(i)->hide();  // the ground alone
    }
    double t = 0;
    auto pan = [&] {
        t += 1.0 / 60;
        w->set_cam_target({float(1400 + 300 * std::sin(t)), float(1000 + 200 * std::cos(t))}, true);
    };
    for (int i = 0; i < 30; ++i) {  // warm: tiles, glyphs, buffers
        pan();
        rig.frame();
    }
    const auto f = rig.mean_frame(state, pan);
    size_t quads = 0;
    for (const eng::DrawCommand& c : w->ground_layer()->draw_list().commands()) {
        if (c.flags & eng::draw_flag::Quad) ++quads;
    }
    char line[200];
    std::snprintf(line, sizeof line, "ground_draw map=town zoom=0.35 cpu_ms=%.3f quads=%zu draw_calls=%u allocs=%zu",
                  f.draw_ms, quads, rig.renderer->stats().draw_calls, f.allocs);
    bench::set_plain_line("ground_draw", line);
}

BENCHMARK(ground_draw)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
