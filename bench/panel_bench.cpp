// The panels' hot paths. enhance_aura: 24 bag cells at +15 whose auras redraw every frame,
// recorded by the draw pass and tessellated on the CPU, with the frame's heap allocations once
// warm. panel_rebuild: one rebuild of a page up to a laid-out frame, on a real host in a tree
// with the interface toolkit and the kit's fonts; for the bag (120 items, twelve worn, a popup)
// also the frame that opens it, drawn by the GL renderer into a hidden window, and its batches;
// for the skills page eight learned skills with four buttons each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "alloc_counter.h"
#include "engine/io/resources.h"
#include "engine/platform/window.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/batch_builder.h"
#include "engine/render/font_library.h"
#include "engine/render/tessellator.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_icon_cell.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;
// Fills the six-column grid of enhance_aura with four full rows; the plain line also reports it as
// cells=.
constexpr int CELLS = 24;

// Keeps fractions of a microsecond, so short sections don't round down to zero; refresh_ms divides
// by 1000 for milliseconds.
double us_since(Clock::time_point t0) { return std::chrono::duration<double, std::micro>(Clock::now() - t0).count(); }

// Gui is built from the tree and the fonts, so both must be declared before it; they are then also
// destroyed after it. The layer pointer is borrowed: the node is a child of the tree's root.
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
    // The fixed seed gives the cells the same random sequence on each run, which keeps runs
    // comparable.
    eng::Rng rng(1);
    for (int i = 0; i < CELLS; ++i) {
        const eng::Json item{{"name", "Kiếm"}, {"slot", "weapon"}, {"tier", 5}, {"grade", 4}, {"enhance", 15}};
        // Cell 7 lands in column 1, row 1, at x = 260 + 82 = 342 and y = 170 + 88 = 258. A 76 x 82
        // cell on an 82 x 88 pitch leaves 6 units between neighbours both ways.
        QuilIconCell::make(*t.layer, {float(260 + 82 * (i % 6)), float(170 + 88 * (i / 6)), 76, 82}, item, {}, 44,
                           false, &rng);
    }
    const eng::Viewport vp = eng::Viewport::fit(eng::Viewport::BASE_CANVAS);
    eng::BatchBuilder batches;
    eng::Tessellator tess(batches, 1, {0.5f, 0.5f}, nullptr);
    // Adds to the caller's sums instead of returning times, so warm and measured frames share one
    // path. The tree step falls in neither sum.
    auto one_frame = [&](double& record_us, double& tess_us) {
        t.tree.step(1.0 / 60);
        const auto t0 = Clock::now();
        const std::vector<eng::DrawItem>& items = t.tree.draw(vp);
        record_us += us_since(t0);
        const auto t1 = Clock::now();
        // Without the reset each frame's vertices would pile up on those of the frames before. It
        // is part of the tessellation time.
        batches.reset();
        for (const eng::DrawItem& item : items) tess.add(item);
        tess_us += us_since(t1);
        // Uses the result, so the compiler can't drop the tessellation as dead work.
        benchmark::DoNotOptimize(batches.vertex_count());
    };
    double warm_r = 0, warm_t = 0, record_us = 0, tess_us = 0;
    // The warm sums are thrown away; these frames let buffers grow first, so the loop below counts
    // steady-state allocations.
    for (int i = 0; i < 30; ++i) one_frame(warm_r, warm_t);
    long frames = 0;
    size_t allocs = 0;
    for (auto _ : state) {
        // The count spans the whole frame, so allocations made by the tree step are included
        // although its time is not.
        const size_t a0 = bench::allocations();
        one_frame(record_us, tess_us);
        allocs += bench::allocations() - a0;
        ++frames;
    }
    const double n = double(frames ? frames : 1);
    char line[160];
    // allocs is a mean rounded to a whole number: 10 allocations over 30 frames print as 0.
    std::snprintf(line, sizeof line, "enhance_aura record_us=%.1f tess_us=%.1f allocs=%.0f cells=%d", record_us / n,
                  tess_us / n, double(allocs) / n, CELLS);
    bench::set_plain_line("enhance_aura", line);
}

/** Mean ms of one refresh of the open page up to a laid-out frame. */
double refresh_ms(benchmark::State& state, Tree& t, QuilPanels& panels) {
    // Settles what opening the page left to do, so the first timed refresh doesn't pay for it.
    t.tree.step(1.0 / 60);
    double ms = 0;
    long n = 0;
    // A benchmark state can be looped over only once per run, so a caller must not have a loop of
    // its own.
    for (auto _ : state) {
        const auto t0 = Clock::now();
        panels.refresh();
        t.tree.step(1.0 / 60);
        ms += us_since(t0) / 1000.0;
        ++n;
    }
    return ms / double(n ? n : 1);
}

void panel_rebuild_empty(benchmark::State& state) {
    Tree t;
    auto* panels = t.layer->make_child<QuilPanels>();
    panels->self_state = eng::make_json_ref({{"level", 50}, {"name", "Đạo hữu"}, {"stones", 123456}});
    panels->open_panel("nowhere");  // a kind without a page: the host's own cost
    char line[96];
    // The whole timed loop runs inside this call, while refresh_ms is evaluated as an argument.
    std::snprintf(line, sizeof line, "panel_rebuild page=empty ms=%.4f", refresh_ms(state, t, *panels));
    bench::set_plain_line("panel_rebuild_empty", line);
}

/** 120 bag entries of every kind and twelve worn pieces, a level-60 player. */
void fill_bag(QuilPanels& p) {
    p.self_state = eng::make_json_ref({{"level", 60}, {"sect", 2}, {"name", "Đạo hữu"}, {"stones", 987654},
                                       {"power", 42000}, {"atk", 900}, {"def", 400}, {"hpMax", 12000}, {"mpMax", 5000}});
    const char* defs[] = {"hp_potion_s", "mp_potion_s", "pill_trib", "enhance_stone", "thien_tinh_sa", "ho_van_phu_5_10"};
    p.items.clear();
    for (int i = 0; i < 120; ++i) {
        const std::string_view slot = QuilDefs::SLOT_ORDER[size_t(i) % QuilDefs::SLOT_ORDER.size()];
        // Every third entry is a stack, 40 of the 120, and the rest are gear. Entry 31, for
        // example, is gear of tier 1, grade 1 and enhance 15.
        eng::Json it = i % 3 == 0 ? eng::Json{{"def", defs[i % 6]}, {"name", QuilDefs::item_name(defs[i % 6])}, {"qty", 1 + i}}
                                  : eng::Json{{"slot", slot}, {"name", QuilDefs::gear_item_name(i % 10, slot)},
                                              {"tier", i % 10}, {"grade", i % 5}, {"enhance", i % 16},
                                              {"stats", {{"atk", 100 + i}, {"def", 40}, {"hp", 500}, {"mp", 200}}}};
        // Uids run from 1000 to 1119 without repeats; the inventory benchmark selects an entry by
        // this numbering.
        it["uid"] = 1000 + i;
        p.items.push_back(eng::make_json_ref(std::move(it)));
    }
    p.equipped.clear();
    // Takes entries 1, 4, 7 up to 34, which are never multiples of 3 and so are all gear. The worn
    // pieces stay in the bag list too. SLOT_ORDER must hold at least twelve slots.
    for (size_t i = 0; i < 12; ++i) p.equipped[std::string(QuilDefs::SLOT_ORDER[i])] = p.items[(i * 3 + 1) % 120];
}

void panel_rebuild_inventory(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment. It must come before the window is
    // created, when SDL picks its driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    QuilDefs::set_paths(eng::Resources::packaged().path_of("data/defs.json").value_or("").string(), "");
    eng::FontLibrary fonts;
    auto window = eng::Window::create({"bench", 1280, 720, eng::WindowVisibility::Hidden});
    // The renderer needs the window's GL context, so a failed window also gives a null renderer
    // and one check covers both.
    auto renderer = window ? eng::GlRenderer::create(fonts) : nullptr;
    if (!renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    eng::TextureCache textures(*renderer);
    QuilStyle::use_textures(&textures, eng::Resources::packaged());
    {
        // This scope destroys the tree and its panels while the texture cache and renderer still
        // exist.
        eng::SceneTree tree;
        eng::Gui gui(tree, fonts);
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        auto* panels = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface)->make_child<QuilPanels>();
        fill_bag(*panels);
        const eng::Viewport view = eng::Viewport::fit({1280, 720}, {1280, 720});
        double rebuild_ms = 0, build_ms = 0, step_ms = 0, draw_ms = 0, gl_ms = 0;
        long n = 0;
        auto ms_since = [](Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); };
        for (auto _ : state) {
            // The frame that opens the page, its GPU work left out: rebuild, layout, recording, batches.
            panels->open_panel("inventory");  // opening clears the selection: the timed build shows it
            // Uid 1001 is entry 1 of fill_bag, a gear piece that is also worn.
            panels->_selected_uid = 1001;
            auto t = Clock::now();
            panels->rebuild();
            build_ms += ms_since(t);
            t = Clock::now();
            tree.step(1.0 / 60);
            step_ms += ms_since(t);
            t = Clock::now();
            const auto& items = tree.draw(view);
            draw_ms += ms_since(t);
            renderer->render(items, {1280, 720}, {0, 0, 0, 1});
            // Takes the renderer's own build and upload times rather than timing render(), which
            // would bring in the draw calls.
            gl_ms += renderer->stats().build_ms + renderer->stats().upload_ms;
            // Times a second rebuild with the page already open; it goes into ms=, not
            // open_frame_ms.
            const auto t1 = Clock::now();
            panels->refresh();
            tree.step(1.0 / 60);
            rebuild_ms += ms_since(t1);
            // Closing and stepping makes the next iteration open the page from a closed state
            // again.
            panels->close();
            tree.step(1.0 / 60);
            // The pause affects only the library's table, as the plain line has its own clocks.
            // Waiting here keeps this frame's GPU work out of the next iteration.
            state.PauseTiming();
            renderer->wait_idle();
            state.ResumeTiming();
            ++n;
        }
        const double k = double(n ? n : 1);
        const double open_ms = (build_ms + step_ms + draw_ms + gl_ms) / k;
        char line[160];
        // draw_calls comes from the last rendered frame, while the times are means over all
        // iterations.
        std::snprintf(line, sizeof line, "panel_rebuild page=inventory items=120 ms=%.3f open_frame_ms=%.3f draw_calls=%u",
                      rebuild_ms / k, open_ms, renderer->stats().draw_calls);
        bench::set_plain_line("panel_rebuild_inventory", line);
    }
    // QuilStyle was given a pointer to the local cache, so it is cleared before the cache goes out
    // of scope.
    QuilStyle::use_textures(nullptr, eng::Resources(""));
}

/** The skills page of a level-99 player: eight skills, all learned, four buttons under each. */
void panel_rebuild_skills(benchmark::State& state) {
    QuilDefs::set_paths(eng::Resources::packaged().path_of("data/defs.json").value_or("").string(), "");
    QuilDefs::reload_for_tests();
    // The null renderer is enough to back the texture cache, so this benchmark needs no window or
    // GL context.
    eng::NullRenderer store;
    eng::TextureCache textures(store);
    QuilStyle::use_textures(&textures, eng::Resources::packaged());
    {
        Tree t;
        auto* panels = t.layer->make_child<QuilPanels>();
        // The state is set before the page opens, so the first build already has the level, sect
        // and branch.
        panels->self_state = eng::make_json_ref({{"level", 99}, {"sect", 3}, {"branch", 1}, {"name", "Đạo hữu"}});
        panels->open_panel("skills");
        char line[96];
        std::snprintf(line, sizeof line, "panel_rebuild page=skills ms=%.3f", refresh_ms(state, t, *panels));
        bench::set_plain_line("panel_rebuild_skills", line);
    }
    QuilStyle::use_textures(nullptr, eng::Resources(""));
}

}  // namespace

// The fixed count avoids calibration reruns of the costly setup; the three below let the library
// choose their iterations. The units change only the table, not the plain lines.
BENCHMARK(panel_rebuild_inventory)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(enhance_aura)->Unit(benchmark::kMicrosecond);
BENCHMARK(panel_rebuild_empty)->Unit(benchmark::kMicrosecond);
BENCHMARK(panel_rebuild_skills)->Unit(benchmark::kMillisecond);
