// One rebuild of a panel page up to a laid-out frame, for the layout audit's character (level 100,
// thirteen +15 pieces): a real host in a tree with the interface toolkit, the kit's fonts, the
// packaged pictures on the null renderer's texture cache and the packaged game data. The pictures
// and glyphs are warm: the first build of each page loads them, the timed ones only look them up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/io/resources.h"
#include "engine/render/font_library.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "capture/mobile_audit.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;

/** Times refresh() of the page kind, set up by prepare, and sets the line "panel_rebuild page=<label> ms=X". */
void page_rebuild(benchmark::State& state, const char* kind, const char* label,
                  const std::function<void(QuilPanels&)>& prepare) {
    QuilDefs::set_paths(eng::Resources::packaged().path_of("data/defs.json").value_or("").string(), "");
    QuilDefs::reload_for_tests();
    eng::NullRenderer store;
    eng::TextureCache textures(store);
    QuilStyle::use_textures(&textures, eng::Resources::packaged());
    {
        eng::SceneTree tree;
        eng::FontLibrary fonts;
        eng::Gui gui(tree, fonts);
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        auto* panels = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface)->make_child<QuilPanels>();
        capture::fill_audit_character(*panels);
        prepare(*panels);
        panels->open_panel(kind);
        tree.step(1.0 / 60);
        double ms = 0;
        long n = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            panels->refresh();
            tree.step(1.0 / 60);
            ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            ++n;
        }
        char line[96];
        std::snprintf(line, sizeof line, "panel_rebuild page=%s ms=%.3f", label, ms / double(n ? n : 1));
        bench::set_plain_line(std::string("panel_rebuild_") + label, line);
    }
    QuilStyle::use_textures(nullptr, eng::Resources(""));
}

void panel_rebuild_character(benchmark::State& state) {
    page_rebuild(state, "character", "character", [](QuilPanels&) {});
}

void panel_rebuild_skin(benchmark::State& state) {
    page_rebuild(state, "skin", "skin", [](QuilPanels&) {});
}

void panel_rebuild_shop_gear(benchmark::State& state) {
    page_rebuild(state, "shop", "shop_gear", [](QuilPanels& p) { p._shop_tab = "gear"; });
}

}  // namespace

BENCHMARK(panel_rebuild_shop_gear)->Unit(benchmark::kMillisecond);
BENCHMARK(panel_rebuild_character)->Unit(benchmark::kMillisecond);
BENCHMARK(panel_rebuild_skin)->Unit(benchmark::kMillisecond);
