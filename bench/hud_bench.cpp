// The HUD's frame alone at 1280x720, in each layout: the menu open, a toast fading, an unread
// badge, every skill's cooldown running (four of them flashing too) and the attack pulse on,
// stepped and drawn by the GL renderer into a hidden window.
// step_us: the HUD's frame step and the draw pass's recording. build_ms: the renderer's batching
// and upload of the frame. draw_calls: batches the renderer issued for it. allocs_per_frame: heap
// allocations of a warm frame, step to upload.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/platform/window.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/scene/viewport.h"
#include "game/defs/quil_defs.h"
#include "game/hud_rig.h"
#include "alloc_counter.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr long WARM_FRAMES = 30;  /**< frames before allocations count: glyphs, buffers, the first toast */

void hud_frame_in(benchmark::State& state, const char* os, const char* family, const char* layout) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::FontLibrary fonts;
    auto window = eng::Window::create({"bench", 1280, 720, eng::WindowVisibility::Hidden});
    auto renderer = window ? eng::GlRenderer::create(fonts) : nullptr;
    if (!renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    HudRig rig(HudRigOptions().on(os).drawn_by(fonts, *renderer));
    QuilHud& hud = *rig.hud;
    hud._set_menu_open(true);
    for (int i = 0; i < 3; ++i) hud.add_chat("Bạch Chi", "Đạo hữu đi săn yêu thú không?");
    hud.set_self({{"sect", 3}, {"branch", 1}, {"level", 80}, {"mp", 999}});
    for (int i = 0; i < QuilCooldownStore::SKILLS; ++i) hud.start_cooldown(i, 600.0);
    hud.set_highlight_attack(true);
    const eng::Viewport view = eng::Viewport::fit({1280, 720}, {1280, 720});
    double step_us = 0, build_ms = 0;
    long n = 0;
    size_t allocs = 0;
    for (auto _ : state) {
        const size_t before = bench::allocations();
        if (n % 180 == 0) hud.toast("Minimap: BẬT");  // always a toast in its fade
        for (size_t k : {1, 3, 5, 7}) hud.cooldowns()._ready_flash[k] = 0.3;
        const auto t0 = Clock::now();
        rig.clock.advance_ms(1000.0 / 60);
        rig.tree.step(1.0 / 60);
        const auto& items = rig.tree.draw(view);
        step_us += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        renderer->render(items, {1280, 720}, {0, 0, 0, 1});
        build_ms += renderer->stats().build_ms + renderer->stats().upload_ms;
        if (n >= WARM_FRAMES) allocs += bench::allocations() - before;
        state.PauseTiming();
        renderer->wait_idle();
        state.ResumeTiming();
        ++n;
    }
    const long warm = std::max(1L, n - WARM_FRAMES);
    char line[192];
    std::snprintf(line, sizeof line, "%s layout=%s step_us=%.1f build_ms=%.3f draw_calls=%u allocs_per_frame=%.2f",
                  family, layout, n ? step_us / double(n) : 0.0, n ? build_ms / double(n) : 0.0,
                  renderer->stats().draw_calls, double(allocs) / double(warm));
    bench::set_plain_line(family, line);
}

void hud_frame(benchmark::State& state) { hud_frame_in(state, "Android", "hud_frame", "touch"); }
void hud_frame_pc(benchmark::State& state) { hud_frame_in(state, "Linux", "hud_frame_pc", "desktop"); }

}  // namespace

BENCHMARK(hud_frame)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(hud_frame_pc)->Iterations(300)->Unit(benchmark::kMicrosecond);
