// Ambient life on the village at the widest zoom: the ambient step, then recording, building and
// uploading what it redraws (the swaying props in view, the critters, the leaves and motes), with
// the camera panning a little every frame. Everything else of the world is hidden.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "game/world/quil_ambient.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_prop_kinds.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"
#include "plain_line.h"
#include "world_bench_support.h"

namespace {

/** Shows only what ambient life redraws every frame. */
void keep_ambient_only(QuilWorld& w) {
    for (size_t i = 0; i < w.child_count(); ++i) {
        eng::Node* n = w.child(i);
        const auto* prop = dynamic_cast<const QuilWorld::PropNode*>(n);
        const bool keep = n == w.leaf_layer() || dynamic_cast<const QuilWorld::CritterNode*>(n) ||
                          (prop && QuilPropKinds::sways(prop->kind));
        if (!keep) n->hide();
    }
}

void ambient_frame(benchmark::State& state) {
    bench::WorldBenchRig rig;
    if (!rig.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    QuilStrips::reset_for_tests();
    auto* w = rig.tree.root().make_child<QuilWorld>();
    w->reseed(2);
    w->set_map(QuilMapFacts::_map_def("village"), false);
    w->zoom = w->zoom_target = 0.35;
    keep_ambient_only(*w);
    double t = 0;
    auto pan = [&] {
        t += 1.0 / 60;
        w->set_cam_target({float(1900 + 300 * std::sin(t)), float(1300 + 200 * std::cos(t))}, true);
    };
    for (int i = 0; i < 400; ++i) {  // warm: pictures, buffers, and the leaves up to their steady count
        pan();
        rig.frame();
    }
    const auto f = rig.mean_frame(state, pan);
    const eng::Rect2 view = w->_view_rect();
    int redrawn = 0;
    for (const auto& h : w->_sway_nodes) {
        if (const auto* n = h.get()) redrawn += view.has_point(n->position());
    }
    char line[200];
    std::snprintf(line, sizeof line, "ambient_frame map=village zoom=0.35 cpu_ms=%.3f sway_redrawn=%d allocs=%zu",
                  f.step_ms + f.draw_ms, redrawn, f.allocs);
    bench::set_plain_line("ambient_frame", line);
}

BENCHMARK(ambient_frame)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
