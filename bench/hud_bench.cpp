// The HUD's frame alone at 1280x720, in each layout: a full player state, an objective, the
// tracker pulsing its claim button, the boss bar, the trial line and the interact prompt set every
// frame as the main controller sets them, the menu open, a toast fading, an unread badge, every skill's cooldown
// running (four of them flashing too) and the attack pulse on, and
// in the touch layout the joystick driven, a slot held and two buttons' flashes easing; stepped
// and drawn by the GL renderer into a hidden window, with a busy map's minimap handed over every
// frame, the map name scrolling and a dialogue line typing. hud_input: joystick drags and slot taps
// routed through the real input router.
// step_us: the HUD's frame step and the draw pass's recording. build_ms: the renderer's batching
// and upload of the frame. draw_calls: batches the renderer issued for it. allocs_per_frame: heap
// allocations of a warm frame, step to upload.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/window.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/scene/viewport.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud_layout.h"
#include "game/hud_rig.h"
#include "alloc_counter.h"
#include "hud_minimap_record.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;
/** Frames before allocations count: glyphs of new digits and of every size a pulse reaches, buffers. */
constexpr long WARM_FRAMES = 150;

/** The touch controls at work: a driven joystick, a held slot (let go and taken again before the
 *  long press fires) and the flashes of a cast and of a potion tap. */
void press_touch_controls(HudRig& rig, long frame) {
    QuilHud& hud = *rig.hud;
    if (hud.is_pc) return;
    eng::InputRouter& input = rig.tree.input();
    const QuilClusterPlacement p = QuilHudLayout::cluster({1280, 720});
    if (frame == 0) input.route(eng::synthetic_touch(1, true, hud._joy_centre()));
    const float dx = float(frame % 40) * 3.0f - 60.0f;
    input.route(eng::synthetic_drag(1, hud._joy_centre() + eng::Vec2{dx, 20.0f}, {3, 0}));
    if (frame % 20 == 0) {
        input.route(eng::synthetic_touch(0, false, p.slots[1].center()));
        input.route(eng::synthetic_touch(0, true, p.slots[1].center()));
    }
    if (frame % 12 == 0) {
        input.route(eng::synthetic_touch(2, true, p.hp.center()));
        input.route(eng::synthetic_touch(2, false, p.hp.center()));
    }
}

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
    hud.set_self(eng::make_json_ref({{"name", "Lâm Phong"}, {"sect", 3}, {"branch", 1}, {"gender", "f"},
                                     {"level", 80}, {"hp", 640}, {"hpMax", 1000}, {"mp", 999}, {"mpMax", 1200},
                                     {"tuvi", 126000}, {"tuviNeed", 400000}, {"mount", "sword"}}));
    hud.set_objective("Đến Rừng Sau Thôn, tiêu diệt mười con Sói Xám đang quấy nhiễu dân làng");
    hud.set_quest({{"title", "Sói Xám quấy làng"}, {"objective", "Tiêu diệt Sói Xám"}, {"progress", 10},
                   {"target", 10}, {"reward", "1.200 tu vi"}},
                  true);
    for (int i = 0; i < QuilCooldownStore::SKILLS; ++i) hud.start_cooldown(i, 600.0);
    hud.set_highlight_attack(true);
    hud.set_map_name("Cổ Chiến Trường Rỉ Sắt — Vùng Đất Hoang Tàn Phía Bắc");
    // Typing through all 400 frames: 55 code points a second.
    std::string said;
    while (said.size() < 1200) said += "Đại hội chiêu mộ đệ tử đã mở, hãy cân nhắc kỹ. ";
    hud.show_dialogue("Yến Tiêu", said);
    const bench::MinimapRecord minimap;
    const eng::Viewport view = eng::Viewport::fit({1280, 720}, {1280, 720});
    double step_us = 0, build_ms = 0;
    long n = 0;
    size_t allocs = 0;
    for (auto _ : state) {
        const size_t before = bench::allocations();
        if (n % 180 == 0) hud.toast("Minimap: BẬT");  // always a toast in its fade
        for (size_t k : {1, 3, 5, 7}) hud.cooldowns()._ready_flash[k] = 0.3;
        press_touch_controls(rig, n);
        const auto t0 = Clock::now();
        hud.set_boss("Hắc Lang Vương", 540, 900);  // the controller's frame step, every frame
        hud.set_trial("");
        hud.set_interact("Nói chuyện với Hứa Linh Nhi");
        hud.set_minimap(minimap.record());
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

/** Joystick drags and slot taps through the real router over the touch HUD, no frame stepped. */
void hud_input(benchmark::State& state) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    eng::InputRouter& input = rig.tree.input();
    const eng::Vec2 joy = hud._joy_centre(), slot = QuilHudLayout::cluster({1280, 720}).slots[1].center();
    input.route(eng::synthetic_touch(1, true, joy));
    long events = 0;
    float dx = 0.0f;
    size_t allocs = 0;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        const size_t before = bench::allocations();
        for (int i = 0; i < 8; ++i) {
            dx = dx > 70.0f ? -70.0f : dx + 7.0f;
            input.route(eng::synthetic_drag(1, joy + eng::Vec2{dx, 0.5f * dx}, {7, 3.5f}));
        }
        input.route(eng::synthetic_touch(0, true, slot));
        input.route(eng::synthetic_touch(0, false, slot));
        allocs += bench::allocations() - before;
        events += 10;
    }
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    char line[128];
    std::snprintf(line, sizeof line, "hud_input us_per_event=%.3f allocs=%zu", events ? us / double(events) : 0.0,
                  allocs);
    bench::set_plain_line("hud_input", line);
}

void hud_frame(benchmark::State& state) { hud_frame_in(state, "Android", "hud_frame", "touch"); }
void hud_frame_pc(benchmark::State& state) { hud_frame_in(state, "Linux", "hud_frame_pc", "desktop"); }

}  // namespace

BENCHMARK(hud_input)->Unit(benchmark::kMicrosecond);
BENCHMARK(hud_frame)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(hud_frame_pc)->Iterations(400)->Unit(benchmark::kMicrosecond);
