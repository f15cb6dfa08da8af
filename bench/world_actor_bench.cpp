// Characters at the ordinary zoom: 40 actors with shadows, rings and nameplates, bodies drawn as
// figures (dress=marks) or from the packaged strips with outline and rim (dress=body), or players
// with grade-4 +15 weapons, a third swinging and a third in the idle flourish (dress=armed), or a
// crowd of 10 fully dressed riders (ring tier 4, level 90, VIP outfit, grade-4 sword and its trail,
// +15 weapon), 10 armed players and 20 monsters (dress=full); and the strip choice of 40 actors
// that turn and change step.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"
#include "plain_line.h"
#include "world_bench_support.h"

namespace {

constexpr int ACTORS = 40;

enum Dress { MARKS, BODY, ARMED, FULL };
constexpr const char* DRESS_NAMES[] = {"marks", "body", "armed", "full"};

/** What actor i wears: the full dress mixes 10 dressed riders, 10 armed players and 20 monsters. */
Dress role(Dress dress, int i) {
    if (dress != FULL) return dress;
    return i < 10 ? FULL : (i < 20 ? ARMED : MARKS);
}

/** A third of the armed players swing, a third play the idle flourish; both kept going. */
void keep_armed(const std::vector<QuilActor*>& actors, Dress dress) {
    for (size_t i = 0; i < actors.size(); ++i) {
        QuilActor& a = *actors[i];
        if (role(dress, int(i)) != ARMED) continue;
        if (i % 3 == 0 && a._attack_t <= 0) a.play_attack();
        if (i % 3 == 1 && a._loop_t < 0) a.force_idle_loop(0.0);
    }
}

/** 40 actors in a world-like node at zoom 0.5, each selected, pulsing or a boss in turn. */
std::vector<QuilActor*> add_actors(eng::Node& world, Dress dress) {
    const char* facings[] = {"down", "right", "up", "left"};
    const char* vips[] = {"vip_kim_o", "vip_huyen_bang", "vip_tu_dien", "vip_dao_hoa"};
    std::vector<QuilActor*> out;
    for (int i = 0; i < ACTORS; ++i) {
        auto* a = world.make_child<QuilActor>();
        const Dress r = role(dress, i);
        const char* kind = r == MARKS ? "monster" : "player";
        a->setup(kind, i, "Đạo hữu " + std::to_string(i), "Trúc Cơ tầng 3", {0.5f, 0.4f, 0.7f}, {1, 0.8f, 0.3f}, 128);
        a->set_position({float(100 + (i % 10) * 220), float(200 + (i / 10) * 300)});
        a->selected = i % 4 == 0;
        a->is_boss = r == MARKS && i % 7 == 0;
        a->act = i % 2 ? "walk" : "idle";
        a->skin = i % 3 == 0 ? "tl" : "";
        if (i % 5 == 0) a->play_target_pulse();
        if (r == FULL) {
            a->set_visual(eng::Json{{"weapon", {{"type", 1 + i % 6}, {"grade", 4}, {"enhance", 15}}},
                                    {"footRingTier", 4}, {"mount", "sword"}, {"phiKiem", i % 2 ? "thienmenh" : "kim_o"},
                                    {"skin", vips[i % 4]}});
            a->set_facing_name(facings[i % 4]);
            a->level = 90;
            a->act = "fly";
        }
        if (r == ARMED) {
            a->set_visual(eng::Json{{"weapon", {{"type", 1 + (i / 3) % 6}, {"grade", 4}, {"enhance", 15}}}, {"skin", a->skin}});
            a->set_facing_name(facings[(i / 2) % 4]);
            a->element = 1 + i % 5;
            a->level = 40;
            if (i % 3 == 1) a->act = "idle";
        }
        out.push_back(a);
    }
    return out;
}

void actor_frame(benchmark::State& state) {
    const Dress dress = Dress(state.range(0));
    bench::WorldBenchRig rig;
    if (!rig.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    QuilStrips::reset_for_tests();
    eng::Node* world = rig.tree.root().make_child<eng::Node>("world");
    world->set_y_sort(true);
    world->set_scale({0.5f, 0.5f});
    const std::vector<QuilActor*> actors = add_actors(*world, dress);
    const auto before_frame = [&] { keep_armed(actors, dress); };
    for (int i = 0; i < 120; ++i) {  // warm: strips, glyphs, buffers, full trails
        before_frame();
        rig.frame();
    }
    const auto f = rig.mean_frame(state, before_frame);
    char line[200];
    std::snprintf(line, sizeof line, "actor_frame dress=%s actors=%d step_us=%.2f draw_ms=%.3f draw_calls=%u allocs=%zu",
                  DRESS_NAMES[dress], ACTORS, f.step_ms * 1000.0, f.draw_ms, rig.renderer->stats().draw_calls, f.allocs);
    bench::set_plain_line(std::string("actor_frame/") + DRESS_NAMES[dress], line);
}

BENCHMARK(actor_frame)->Arg(MARKS)->Arg(BODY)->Arg(ARMED)->Arg(FULL)->Iterations(300)->Unit(benchmark::kMillisecond);

void strip_choice(benchmark::State& state) {
    bench::WorldBenchRig rig;
    if (!rig.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    QuilStrips::reset_for_tests();
    std::vector<std::unique_ptr<QuilActor>> actors;
    const char* skins[] = {"", "tc", "vip_kim_o", "pv"};
    for (int i = 0; i < ACTORS; ++i) {
        auto a = std::make_unique<QuilActor>();
        a->setup(i % 8 == 7 ? "monster" : "player", i, "A", "", {}, {}, 128);
        a->species = "cho_hoang";
        a->skin = skins[i % 4];
        a->gender = i % 2 ? "f" : "m";
        if (i % 3 == 0) a->set_visual(eng::Json{{"weapon", {{"type", 5}}}, {"skin", a->skin}});
        actors.push_back(std::move(a));
    }
    const char* facings[] = {"down", "right", "up", "left"};
    const char* acts[] = {"idle", "walk", "run"};
    long frame = 0;
    auto step = [&] {
        size_t sum = 0;
        for (size_t i = 0; i < actors.size(); ++i) {
            QuilActor& a = *actors[i];
            // Each actor turns every 15 frames and changes step every 40, out of step with the others.
            a.set_facing_name(facings[((frame + long(i)) / 15) % 4]);
            a.act = acts[((frame + long(i) * 7) / 40) % 3];
            sum += a._strip_for().rel.size();
        }
        ++frame;
        benchmark::DoNotOptimize(sum);
    };
    for (int i = 0; i < 600; ++i) step();  // every path looked up once
    const size_t a0 = bench::allocations();
    auto t0 = std::chrono::steady_clock::now();
    long n = 0;
    for (auto _ : state) {
        step();
        ++n;
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    char line[160];
    std::snprintf(line, sizeof line, "strip_choice actors=%d us_per_frame=%.2f allocs=%zu", ACTORS, us / double(n),
                  (bench::allocations() - a0) / size_t(n));
    bench::set_plain_line("strip_choice", line);
}

BENCHMARK(strip_choice)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
