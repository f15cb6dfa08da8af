// The touch list's hot paths: one drag motion routed through the real router over a screen of
// twelve lists of thirty rows (against the same screen of plain scroll containers), and one
// frame with all twelve lists gliding (the whole frame step, its walk of the screen included);
// with the heap allocations of both once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "engine/render/font_library.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_scroll.h"
#include "plain_line.h"

namespace {

constexpr int LISTS = 12;
constexpr int ROWS = 30;
constexpr int MOTIONS = 2000;

using Clock = std::chrono::steady_clock;

double us_since(Clock::time_point t0) { return std::chrono::duration<double, std::micro>(Clock::now() - t0).count(); }

template <typename List>
struct Screen {
    eng::SceneTree tree;
    eng::FontLibrary fonts;
    eng::Gui gui{tree, fonts};
    List* lists[LISTS] = {};

    Screen() {
        auto* ui = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface);
        for (int i = 0; i < LISTS; ++i) {
            lists[i] = ui->make_child<List>();
            lists[i]->set_rect({float(i % 4) * 320.0f, float(i / 4) * 240.0f, 310.0f, 230.0f});
            auto* box = lists[i]->template make_child<eng::VBoxContainer>(4.0f);
            for (int r = 0; r < ROWS; ++r) {
                auto* row = box->template make_child<eng::HBoxContainer>(8.0f);
                row->template make_child<eng::Label>("Đan dược " + std::to_string(r));
                row->template make_child<eng::Button>("Dùng")->set_custom_minimum_size({90, 40});
            }
        }
        tree.step(1.0 / 60);
    }
};

/** Average µs of one drag motion in the first list, and the allocations per motion once warm. */
template <typename List>
void drag_motions(Screen<List>& s, double& us, double& allocs) {
    auto& input = s.tree.input();
    eng::Vec2 p{150, 120};
    input.route(eng::synthetic_mouse_button(eng::MouseButton::Left, true, p));
    auto motion = [&](int i) {
        eng::Vec2 to{150, i % 2 ? 90.0f : 120.0f};  // back and forth: the drag never reaches an end
        input.route(eng::synthetic_mouse_motion(to, to - p, 1));
        p = to;
    };
    for (int i = 0; i < 50; ++i) motion(i);
    const size_t a0 = bench::allocations();
    const auto t0 = Clock::now();
    for (int i = 0; i < MOTIONS; ++i) motion(i);
    us = us_since(t0) / MOTIONS;
    allocs = double(bench::allocations() - a0) / MOTIONS;
    input.route(eng::synthetic_mouse_button(eng::MouseButton::Left, false, p));
}

/** Frames of the touch screen with every list gliding: the whole frame step, tree walk included. */
void glide_frames(Screen<eng::TouchScroll>& touch, double& touch_us, size_t& allocs) {
    for (int f = 0; f < 20; ++f) {
        // Every list glides; a list that came to rest starts again a frame before the timed one.
        for (auto* l : touch.lists) {
            if (std::abs(l->velocity()) < 200.0) l->restore({l->max_scroll() * 0.5, f % 2 ? 2400.0 : -2400.0});
        }
        touch.tree.step(1.0 / 60);
        const size_t a0 = bench::allocations();
        const auto t0 = Clock::now();
        touch.tree.step(1.0 / 60);
        touch_us += us_since(t0);
        allocs += bench::allocations() - a0;
    }
}

void touch_scroll(benchmark::State& state) {
    Screen<eng::TouchScroll> touch;
    Screen<eng::ScrollContainer> plain;
    double event_us = 0, base_us = 0, event_allocs = 0, base_allocs = 0, glide_us = 0;
    size_t frame_allocs = 0;
    long frames = 0;
    for (auto _ : state) {
        drag_motions(touch, event_us, event_allocs);
        drag_motions(plain, base_us, base_allocs);
        glide_frames(touch, glide_us, frame_allocs);
        frames += 20;
    }
    const double n = double(std::max(frames, 1L));
    char line[192];
    std::snprintf(line, sizeof line, "touch_scroll event_us=%.3f base_event_us=%.3f glide_us=%.3f allocs=%.0f lists=%d",
                  event_us, base_us, glide_us / n, event_allocs + double(frame_allocs) / n,
                  LISTS);
    bench::set_plain_line("touch_scroll", line);
}

}  // namespace

BENCHMARK(touch_scroll)->Unit(benchmark::kMicrosecond)->Iterations(20);
