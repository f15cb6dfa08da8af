// The HUD's self-drawn widgets one at a time, each alone in a tree: the minimap given a full
// record every frame (40 buildings, 24 paths, 4 ponds, a plaza, 8 portals, 60 monsters of which
// 3 bosses), the talking dialogue portrait, and a scrolling map name. Each figure is the widget's
// recording in the draw pass plus the renderer's batch building of it, per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "alloc_counter.h"
#include "engine/core/clock.h"
#include "engine/io/resources.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/hud/quil_dialogue_portrait.h"
#include "game/hud/quil_map_name_marquee.h"
#include "game/hud/quil_minimap_view.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_strips.h"
#include "gl_bench.h"
#include "hud_minimap_record.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int WARM = 60;
constexpr int FRAMES = 300;

/** One widget alone in a tree drawn by the GL renderer. */
struct WidgetBench {
    explicit WidgetBench(bench::GlBench& gl) : renderer(*gl.renderer), gui(tree, gl.fonts), textures(*gl.renderer) {
        tree.use_clock(clock);
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        QuilStyle::use_textures(&textures, eng::Resources::packaged());
        QuilStrips::reset_for_tests();
        gui.set_viewport_size({1280, 720});
        layer = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "ui");
    }
    ~WidgetBench() {
        QuilStyle::use_textures(nullptr, eng::Resources::packaged());
        QuilStrips::reset_for_tests();
    }

    /** µs per frame of recording and batch building; allocations of the warm frames added to allocs. */
    double run(const std::function<void()>& before_frame, size_t& allocs) {
        const eng::Viewport view = eng::Viewport::fit({1280, 720}, {1280, 720});
        double us = 0.0;
        for (int i = 0; i < WARM + FRAMES; ++i) {
            const size_t a0 = bench::allocations();
            const auto t0 = Clock::now();
            before_frame();
            clock.advance_ms(1000.0 / 60);
            tree.step(1.0 / 60);
            const auto& items = tree.draw(view);
            const double record_us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            renderer.render(items, {1280, 720}, {0, 0, 0, 1});
            if (i >= WARM) {
                us += record_us + 1000.0 * renderer.stats().build_ms;
                allocs += bench::allocations() - a0;
            }
            renderer.wait_idle();
        }
        return us / FRAMES;
    }

    eng::GlRenderer& renderer;
    eng::Clock clock{eng::ClockMode::Manual};
    eng::SceneTree tree;
    eng::Gui gui;
    eng::TextureCache textures;
    eng::OverlayLayer* layer = nullptr;
};

void hud_drawn(benchmark::State& state) {
    bench::GlBench gl;
    if (!gl.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    double minimap_us = 0, portrait_us = 0, marquee_us = 0;
    size_t allocs = 0;
    for (auto _ : state) {
        {
            WidgetBench b(gl);
            auto* v = b.layer->make_child<QuilMinimapView>();
            v->set_rect({1048, 12, 220, 160});
            const bench::MinimapRecord rec;
            minimap_us = b.run([&] { v->set_data(rec.record()); }, allocs);
        }
        {
            WidgetBench b(gl);
            auto* p = b.layer->make_child<QuilDialoguePortrait>();
            p->set_rect({254, 300, 144, 170});
            p->choose("Yến Tiêu");
            p->set_talking(true);
            portrait_us = b.run([] {}, allocs);
        }
        {
            WidgetBench b(gl);
            auto* m = b.layer->make_child<QuilMapNameMarquee>();
            m->set_rect({1078, 1, 160, 22});
            m->set_text("Cổ Chiến Trường Rỉ Sắt — Vùng Đất Hoang Tàn Phía Bắc");
            // Warmed through a whole cycle (both copies drawn once), so the measured frames scroll.
            size_t warming = 0;
            for (int i = 0; i < 3; ++i) b.run([] {}, warming);
            marquee_us = b.run([] {}, allocs);
        }
    }
    char line[160];
    std::snprintf(line, sizeof line, "hud_drawn minimap_us=%.1f portrait_us=%.1f marquee_us=%.2f allocs=%zu", minimap_us,
                  portrait_us, marquee_us, allocs);
    bench::set_plain_line("hud_drawn", line);
}

}  // namespace

BENCHMARK(hud_drawn)->Iterations(1)->Unit(benchmark::kMillisecond);
