// The effects layer's own costs:
//   fx_layer_empty  the frame step of an empty layer (it must cost next to nothing and ask no redraw);
//   fx_layer_step   the frame step over 10,000 live effects and 2,000 texts, refilled as they expire;
//   fx_layer_frame  a town fight at zoom 0.5: 24 element strips, 8 slashes, 4 bursts, 4 rings and
//                   20 outlined texts at spread ages. cpu_ms counts the step, the four recordings and
//                   the renderer's batch build and upload; drawing on the GPU is apart.
// allocs counts heap allocations once warm: the spawns reuse dropped records and nothing else allocates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "alloc_counter.h"
#include "fx_bench_rig.h"
#include "plain_line.h"

namespace {

using Clock = std::chrono::steady_clock;

double us_since(Clock::time_point t0) { return std::chrono::duration<double, std::micro>(Clock::now() - t0).count(); }

const char* const ELEMENT_STRIPS[] = {"kim_basic_slash", "moc_basic", "thuy_basic", "hoa_basic", "tho_basic",
                                      "kim_aoe"};

constexpr int FIGHT_STRIPS = 24, FIGHT_SLASHES = 8, FIGHT_BURSTS = 4, FIGHT_RINGS = 4, FIGHT_TEXTS = 20;

/** Spawns until the layer holds the fight's load again; i varies the places and colours. */
void refill_fight(QuilFxLayer& fx, int& i) {
    auto count = [&](std::string_view kind) {
        int n = 0;
        for (const fx_record& r : fx.records()) n += r.kind == kind;
        return n;
    };
    auto place = [&] { return eng::Vec2{700.0f + float((i * 97) % 700), 600.0f + float((i * 53) % 500)}; };
    const int side = i % 2 ? 1 : -1;
    for (int n = count("strip"); n < FIGHT_STRIPS; ++n, ++i) fx.spawn_strip(place(), ELEMENT_STRIPS[i % 6], side);
    for (int n = count("slash"); n < FIGHT_SLASHES; ++n, ++i) fx.spawn_fx(place(), "slash", side);
    for (int n = count("burst"); n < FIGHT_BURSTS; ++n, ++i) fx.spawn_burst(place(), {1, 0.78f, 0.35f}, i % 3 == 0);
    for (int n = count("ring"); n < FIGHT_RINGS; ++n, ++i) fx.spawn_ring(place());
    for (int n = fx.active_numbers(); n < FIGHT_TEXTS; ++n, ++i)
        fx.spawn_number(place(), i % 4 ? "-1234" : "Bạo kích!", {1.0f, 0.6f, 0.2f}, i % 5 ? 24.0f : 36.0f);
}

void fx_layer_empty(benchmark::State& state) {
    bench::FxBenchRig rig;
    if (!rig.open()) return state.SkipWithError("no GL context");
    rig.record();
    const auto t0 = Clock::now();
    for (auto _ : state) rig.layer->process(1.0 / 60.0);
    const double ns = us_since(t0) * 1000.0 / double(std::max<int64_t>(state.iterations(), 1));
    const int redraws = rig.layer->redraw_pending() + rig.layer->strips_node()->redraw_pending() +
                        rig.layer->ground_layer()->redraw_pending() + rig.layer->glow_layer()->redraw_pending();
    char line[96];
    std::snprintf(line, sizeof line, "fx_layer_empty ns_per_step=%.1f redraws=%d", ns, redraws);
    bench::set_plain_line("fx_layer_empty", line);
}

void fx_layer_step(benchmark::State& state) {
    constexpr int RECORDS = 10000, NUMS = 2000;
    bench::FxBenchRig rig;
    if (!rig.open()) return state.SkipWithError("no GL context");
    QuilFxLayer& fx = *rig.layer;
    int i = 0;
    auto refill = [&] {
        for (int n = fx.active_fx(); n < RECORDS; ++n, ++i) {
            const eng::Vec2 p{float(i % 2000), float(i % 1500)};
            if (i % 3 == 0) fx.spawn_strip(p, ELEMENT_STRIPS[i % 6]);
            else if (i % 3 == 1) fx.spawn_projectile_strip(p, p + eng::Vec2{300, 40}, "golden_arrow");
            else fx.spawn_fx(p, i % 2 ? "slash" : "hit");
        }
        for (int n = fx.active_numbers(); n < NUMS; ++n, ++i) fx.spawn_number({float(i % 900), 400}, "-77", {1, 1, 1});
    };
    refill();
    for (int warm = 0; warm < 120; ++warm) {  // ages spread out and the pools reach their size
        rig.layer->process(1.0 / 60.0);
        refill();
    }
    double us = 0;
    size_t allocs = 0;
    for (auto _ : state) {
        const size_t a0 = bench::allocations();
        const auto t0 = Clock::now();
        rig.layer->process(1.0 / 60.0);
        us += us_since(t0);
        allocs += bench::allocations() - a0;
        refill();
    }
    char line[128];
    std::snprintf(line, sizeof line, "fx_layer_step records=%d nums=%d us_per_step=%.2f allocs=%zu", RECORDS, NUMS,
                  us / double(std::max<int64_t>(state.iterations(), 1)), allocs);
    bench::set_plain_line("fx_layer_step", line);
}

void fx_layer_frame(benchmark::State& state) {
    bench::FxBenchRig rig;
    if (!rig.open()) return state.SkipWithError("no GL context");
    QuilFxLayer& fx = *rig.layer;
    int i = 0;
    for (int warm = 0; warm < 240; ++warm) {  // spread ages; every glyph size rasterised once
        refill_fight(fx, i);
        rig.tree.step(1.0 / 60.0);
        rig.record();
        rig.render();
    }
    double cpu_ms = 0;
    uint32_t calls = 0;
    const size_t a0 = bench::allocations();
    for (auto _ : state) {
        refill_fight(fx, i);
        const auto t0 = Clock::now();
        rig.layer->process(1.0 / 60.0);
        const double step_ms = us_since(t0) / 1000.0;
        const double record_ms = rig.record();
        rig.render();
        cpu_ms += step_ms + record_ms + rig.renderer->stats().build_ms + rig.renderer->stats().upload_ms;
        calls = std::max(calls, rig.renderer->stats().draw_calls);
    }
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    const double allocs = double(bench::allocations() - a0) / frames;
    const int effects = FIGHT_STRIPS + FIGHT_SLASHES + FIGHT_BURSTS + FIGHT_RINGS;
    char line[160];
    std::snprintf(line, sizeof line,
                  "fx_layer_frame effects=%d nums=%d cpu_ms=%.3f draw_calls=%u allocs_per_frame=%.2f", effects,
                  FIGHT_TEXTS, cpu_ms / frames, calls, allocs);
    bench::set_plain_line("fx_layer_frame", line);
}

}  // namespace

BENCHMARK(fx_layer_empty);
BENCHMARK(fx_layer_step)->Iterations(600);
BENCHMARK(fx_layer_frame)->Iterations(300)->Unit(benchmark::kMillisecond);
