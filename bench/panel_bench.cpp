// The panels' hot paths. enhance_aura: 24 bag cells at +15 whose auras redraw every frame,
// recorded by the draw pass and tessellated on the CPU, with the frame's heap allocations once
// warm. panel_rebuild: one rebuild of a page up to a laid-out frame, on a real host in a tree
// with the interface toolkit and the kit's fonts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "alloc_counter.h"
#include "engine/io/resources.h"
#include "engine/render/batch_builder.h"
#include "engine/render/font_library.h"
#include "engine/render/tessellator.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/panels/quil_icon_cell.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int CELLS = 24;

double us_since(Clock::time_point t0) { return std::chrono::duration<double, std::micro>(Clock::now() - t0).count(); }

struct Tree {
    eng::SceneTree tree;
    eng::FontLibrary fonts;
    eng::Gui gui{tree, fonts};
    eng::OverlayLayer* layer = nullptr;

    Tree() {
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        layer = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface);
    }
};

void enhance_aura(benchmark::State& state) {
    Tree t;
    eng::Rng rng(1);
    for (int i = 0; i < CELLS; ++i) {
        const eng::Json item{{"name", "Kiếm"}, {"slot", "weapon"}, {"tier", 5}, {"grade", 4}, {"enhance", 15}};
        QuilIconCell::make(*t.layer, {float(260 + 82 * (i % 6)), float(170 + 88 * (i / 6)), 76, 82}, item, {}, 44,
                           false, &rng);
    }
    const eng::Viewport vp = eng::Viewport::fit(eng::Viewport::BASE_CANVAS);
    eng::BatchBuilder batches;
    eng::Tessellator tess(batches, 1, {0.5f, 0.5f}, nullptr);
    auto one_frame = [&](double& record_us, double& tess_us) {
        t.tree.step(1.0 / 60);
        const auto t0 = Clock::now();
        const std::vector<eng::DrawItem>& items = t.tree.draw(vp);
        record_us += us_since(t0);
        const auto t1 = Clock::now();
        batches.reset();
        for (const eng::DrawItem& item : items) tess.add(item);
        tess_us += us_since(t1);
        benchmark::DoNotOptimize(batches.vertex_count());
    };
    double warm_r = 0, warm_t = 0, record_us = 0, tess_us = 0;
    for (int i = 0; i < 30; ++i) one_frame(warm_r, warm_t);
    long frames = 0;
    size_t allocs = 0;
    for (auto _ : state) {
        const size_t a0 = bench::allocations();
        one_frame(record_us, tess_us);
        allocs += bench::allocations() - a0;
        ++frames;
    }
    const double n = double(frames ? frames : 1);
    char line[160];
    std::snprintf(line, sizeof line, "enhance_aura record_us=%.1f tess_us=%.1f allocs=%.0f cells=%d", record_us / n,
                  tess_us / n, double(allocs) / n, CELLS);
    bench::set_plain_line("enhance_aura", line);
}

void panel_rebuild_empty(benchmark::State& state) {
    Tree t;
    auto* panels = t.layer->make_child<QuilPanels>();
    panels->self_state = eng::make_json_ref({{"level", 50}, {"name", "Đạo hữu"}, {"stones", 123456}});
    panels->open_panel("nowhere");  // a kind without a page: the host's own cost
    t.tree.step(1.0 / 60);
    double ms = 0;
    long n = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        panels->refresh();
        t.tree.step(1.0 / 60);
        ms += us_since(t0) / 1000.0;
        ++n;
    }
    char line[96];
    std::snprintf(line, sizeof line, "panel_rebuild page=empty ms=%.4f", ms / double(n ? n : 1));
    bench::set_plain_line("panel_rebuild_empty", line);
}

}  // namespace

BENCHMARK(enhance_aura)->Unit(benchmark::kMicrosecond);
BENCHMARK(panel_rebuild_empty)->Unit(benchmark::kMicrosecond);
