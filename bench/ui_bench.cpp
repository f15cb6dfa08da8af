// The interface's two hot paths: a pointer event routed through a screen of a world layer and
// a panel of 400 button rows (picking walks every layer), and rebuilding that panel's list
// (the way panel pages are rebuilt on every refresh) up to a laid-out frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/render/font_library.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "plain_line.h"

namespace {

constexpr int ROWS = 400;
constexpr int WORLD_NODES = 3000;

// Appends ROWS rows of three nodes each (box, label, button) without clearing the list, so a
// caller that wants a fresh list must dispose of the old rows itself.
void fill(eng::VBoxContainer& list) {
    for (int i = 0; i < ROWS; ++i) {
        auto* row = list.make_child<eng::HBoxContainer>(8.0f);
        row->make_child<eng::Label>("Đan dược hồi phục " + std::to_string(i));
        row->make_child<eng::Button>("Dùng")->set_custom_minimum_size({90, 40});
    }
}

// The gui is built on the tree and the fonts, so both must stay declared above it. The two raw
// pointers refer to nodes made inside the tree and are valid only as long as those nodes live.
struct Screen {
    eng::SceneTree tree;
    eng::FontLibrary fonts;
    eng::Gui gui{tree, fonts};
    eng::ScrollContainer* scroll = nullptr;
    eng::VBoxContainer* list = nullptr;

    Screen() {
        auto* world = tree.root().make_child<eng::Node>("world");
        for (int i = 0; i < WORLD_NODES; ++i) world->make_child<eng::Node>();
        auto* ui = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface);
        scroll = ui->make_child<eng::ScrollContainer>();
        scroll->set_rect({240, 60, 800, 600});
        list = scroll->make_child<eng::VBoxContainer>(4.0f);
        fill(*list);
        // One step lays the rows out before a benchmark starts its clock, so the first layout
        // isn't timed.
        tree.step(1.0 / 60);
    }
};

void ui_pointer(benchmark::State& state) {
    Screen s;
    float y = 100.0f;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Sweeps down the panel in steps of 3: the first event is at 103, the last before the wrap
        // at 601, then 100 again. x = 600 and this range stay inside the scroll rectangle (240 to
        // 1040 across, 60 to 660 down). The motion passed stays {0, 3} even on the jump back.
        y = y > 600.0f ? 100.0f : y + 3.0f;
        benchmark::DoNotOptimize(s.tree.input().route(eng::synthetic_mouse_motion({600, y}, {0, 3})));
    }
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    char line[128];
    // Both counts are worked out from the constants, not read from the tree: nodes is 1,200 +
    // 3,000 + 5 = 4,205, the five being the root, the world node, the overlay, the scroll
    // container and the list.
    std::snprintf(line, sizeof line, "ui_pointer us_per_event=%.3f controls=%d nodes=%d",
                  state.iterations() ? us / double(state.iterations()) : 0.0, ROWS * 3 + 3, ROWS * 3 + WORLD_NODES + 5);
    bench::set_plain_line("ui_pointer", line);
}

void ui_rebuild(benchmark::State& state) {
    Screen s;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The index walk relies on queue_free leaving the children in place until the step; if
        // they left at once, every second row would be skipped. Until then the list holds old and
        // new rows together, 800 in all.
        for (size_t i = 0; i < s.list->child_count(); ++i) s.list->child(i)->queue_free();
        fill(*s.list);
        s.tree.step(1.0 / 60);  // frees the old rows, lays out the new
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char line[96];
    std::snprintf(line, sizeof line, "ui_rebuild ms_per_rebuild=%.3f rows=%d",
                  state.iterations() ? ms / double(state.iterations()) : 0.0, ROWS);
    bench::set_plain_line("ui_rebuild", line);
}

}  // namespace

BENCHMARK(ui_pointer)->Unit(benchmark::kMicrosecond);
BENCHMARK(ui_rebuild)->Unit(benchmark::kMillisecond);
