// One signature effect at a time, through the real renderer at zoom 0.5: one record drawn at 50
// evenly spaced k in [0, 1). us is the mean of recording the three passes plus the renderer's
// batch build and upload; prims (commands recorded in the three passes) and draw_calls are the
// largest over the 50 frames; allocs counts the heap allocations of the 50 frames after one warm
// pass (the most of any pass). us is the quickest pass's, as the machine is shared. Each painter family adds its kinds' rows, with the gallery's set-up for them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "fx_bench_rig.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/selftest/quil_selftest_formations.h"
#include "game/world/quil_actor.h"
#include "plain_line.h"

namespace {

struct KindRow {
    const char* kind;
    const char* formation = nullptr;  /**< its player point, first target, targets and camera */
    float scale = 1.0f;
    int wt = 5;
    bool clone = false;  /**< spirit clone rows: the caster's body picture, and wt in the line */
    size_t aimed = 0;    /**< the formation's point the cast aims at (the record's end point) */
};

const KindRow ROWS[] = {
    {"foo"},
    // ordinary weapon glows
    {"phap_tran"},
    {"thai_cuc"},
    {"lotus"},
    {"petal_wind"},
    {"stun_stars"},
    {"kiem_khi", "sword-rain"},
    {"dao_slam"},
    {"arrow_rain"},
    {"dragon", "sword-rain"},
    {"afterimage", "sword-rain"},
    // sword signature effects
    {"kinh_hong", "sword-rain"},
    {"van_kiem", "sword-rain", 1.15f},
    {"cu_kiem", "sword-rain", 1.15f},
    // spirit clone, over eight targets
    {"nguyen_anh", "tien-tran", 1.0f, 1, true},
    {"nguyen_anh", "tien-tran", 1.0f, 2, true},
    {"nguyen_anh", "tien-tran", 1.0f, 3, true},
    {"nguyen_anh", "tien-tran", 1.0f, 4, true},
    {"nguyen_anh", "tien-tran", 1.0f, 5, true},
    {"nguyen_anh", "tien-tran", 1.0f, 6, true},
    // bow shots
    {"truy_phong", "truy-phong"},
    {"lien_chau", "lien-chau"},
    // bow sky strikes
    {"tinh_ha", "tinh-ha"},
    {"thien_vu", "thien-vu"},
    // summoned dragon
    {"rirez_long", "thanh-long"},
    // sword river
    {"kiem_ha", "kiem-ha"},
    // summoned beasts: the thunder bird, then the four drawn beasts as the beast pass spawns them
    {"loi_dieu", "loi-dieu", 1.0f, 3},
    {"beast45", "loi-dieu", 1.15f, 1},
    {"beast45", "loi-dieu", 1.15f, 2},
    {"beast45", "loi-dieu", 1.15f, 4},
    {"beast45", "loi-dieu", 1.15f, 6},
    // sword array
    {"kiem_tran", "kiem-tran"},
    // bow arrow formation, aimed at the fifth of its eight targets
    {"tien_tran", "tien-tran", 1.0f, 5, false, 4},
};

constexpr int FRAMES = 50;

struct Pass {
    double us = 0;
    size_t prims = 0;
    uint32_t draw_calls = 0;
    size_t allocs = 0;
};

/** Spawns the row's record and draws it at FRAMES evenly spaced ages. */
Pass draw_life(bench::FxBenchRig& rig, const KindRow& row) {
    const quil_formations::Formation* f = row.formation ? quil_formations::find(row.formation) : nullptr;
    const eng::Vec2 pos = f ? f->player : eng::Vec2{1000, 900};
    const eng::Vec2 to = f ? f->targets[row.aimed] : pos + eng::Vec2{300, -40};
    const std::vector<eng::Vec2> targets = f ? std::vector<eng::Vec2>(f->targets.begin(), f->targets.end())
                                             : std::vector<eng::Vec2>{};
    rig.look_at(f ? f->cam : pos);
    const eng::Json clone = row.clone ? QuilActor().body_frame() : eng::Json::object();  // the spawner's, before the count
    Pass p;
    const size_t a0 = bench::allocations();
    rig.layer->clear_all();
    rig.layer->spawn_glow(row.kind, pos, 1, {1.0f, 0.85f, 0.4f}, row.scale, to, targets,
                          clone, row.wt);
    const double dur = quil_fx::glow_dur(row.kind);
    double age = 0;
    for (int i = 0; i < FRAMES; ++i) {
        const double t = dur * i / FRAMES;
        rig.layer->process(t - age);  // also asks every canvas to redraw
        age = t;
        const double record_us = rig.record() * 1000.0;
        p.us += record_us + rig.build();
        p.draw_calls = std::max(p.draw_calls, uint32_t(rig.renderer->batches().batches().size()));
        p.prims = std::max(p.prims, rig.layer->draw_list().commands().size() +
                                        rig.layer->ground_layer()->draw_list().commands().size() +
                                        rig.layer->glow_layer()->draw_list().commands().size());
    }
    p.allocs = bench::allocations() - a0;
    p.us /= FRAMES;
    return p;
}

void fx_kind(benchmark::State& state) {
    const KindRow& row = ROWS[size_t(state.range(0))];
    bench::FxBenchRig rig;
    if (!rig.open()) return state.SkipWithError("no GL context");
    draw_life(rig, row);  // warm: pools, buffers and glyphs reach their size
    Pass p;
    p.us = 1e30;
    size_t allocs = 0;
    for (auto _ : state) {  // the quickest pass's time counts: the machine is shared
        const Pass q = draw_life(rig, row);
        allocs = std::max(allocs, q.allocs);
        if (q.us < p.us) p = q;
    }
    p.allocs = allocs;
    // The weapon type is shown for the rows that choose one, and for every spirit clone row.
    const std::string wt = row.wt == 5 && !row.clone ? "" : " wt=" + std::to_string(row.wt);
    char line[160];
    std::snprintf(line, sizeof line, "fx_kind kind=%s%s us=%.2f prims=%zu draw_calls=%u allocs=%zu", row.kind,
                  wt.c_str(), p.us, p.prims, p.draw_calls, p.allocs);
    bench::set_plain_line(std::string("fx_kind/") + row.kind + wt, line);
}

}  // namespace

BENCHMARK(fx_kind)->DenseRange(0, int(std::size(ROWS)) - 1)->Iterations(5)->Unit(benchmark::kMillisecond);
