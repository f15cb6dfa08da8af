// "combat" messages straight into the combat view on the recording doubles (calls counted, not
// kept): a busy fight's mix of basic hits, skills, signatures, crits, stuns and misses by the own
// player, other players and monsters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "plain_line.h"
#include "support/dispatch_harness.h"

namespace {

constexpr int STREAM_SIZE = 100000;

std::vector<eng::Json> make_stream() {
    std::mt19937 rng(20261231);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<eng::Json> out;
    out.reserve(STREAM_SIZE);
    for (int i = 0; i < STREAM_SIZE; ++i) {
        const int kind = pick(0, 99);
        eng::Json m{{"t", "combat"}, {"target", pick(1000, 1020)}, {"dmg", pick(0, 9) == 0 ? 0 : pick(5, 400)},
                    {"targetHp", pick(1, 90)}, {"targetHpMax", 90}, {"crit", pick(0, 7) == 0}};
        if (kind < 40) {  // the own basic attack and skills
            m.update({{"src", 7}, {"skill", pick(0, 2)}, {"relation", pick(0, 3) == 0 ? "khac" : ""}});
        } else if (kind < 60) {  // signatures and area skills of other players, each sect
            m.update({{"src", pick(100, 110)}, {"skill", pick(3, 7)}, {"sect", pick(1, 3)}, {"branch", pick(1, 2)},
                      {"element", pick(0, 5)}, {"fxTargets", {{{"x", 900}, {"y", 1100}}, {{"x", 950}, {"y", 1080}}}}});
        } else if (kind < 80) {  // monsters striking the own player
            m.update({{"src", pick(1000, 1020)}, {"srcKind", "monster"}, {"target", 7}, {"targetKind", "player"},
                      {"targetHpMax", 3000}, {"targetHp", pick(500, 3000)}});
        } else {  // other players' basic attacks, some with a cry or a stun
            m.update({{"src", pick(100, 110)}, {"skill", 0}, {"sect", pick(0, 3)}, {"stunMs", pick(0, 3) == 0 ? 600 : 0},
                      {"shout", pick(0, 9) == 0 ? "Phá!" : ""}, {"miss", pick(0, 9) == 0}});
        }
        out.push_back(std::move(m));
    }
    return out;
}

void BM_on_combat(benchmark::State& state) {
    const std::vector<eng::Json> stream = make_stream();
    eng::Json monsters = eng::Json::array();
    for (int id = 1000; id <= 1020; ++id) monsters.push_back({{"id", id}, {"x", 900}, {"y", 1100}, {"hp", 90}});
    double seconds = 0;
    size_t runs = 0;
    for (auto _ : state) {
        DispatchHarness h;
        h.log.keep_args = false;
        h.main._on_message({{"t", "enter_ok"},
                            {"self", {{"id", 7}, {"sect", 1}, {"branch", 1}, {"hp", 3000}, {"hpMax", 3000}}},
                            {"map", {{"id", "forest"}}},
                            {"monsters", monsters}});
        for (int id = 100; id <= 110; ++id) h.world.add_player_actor(id, {700.0f + id, 1000});
        const auto t0 = std::chrono::steady_clock::now();
        for (const eng::Json& msg : stream) {
            h.main.combat_view._on_combat(msg);
            h.world.recording_fx().advance(1.0 / 600);  // ten messages a frame
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(h.log.total);
        ++runs;
    }
    const double rate = double(stream.size()) * double(runs) / seconds;
    state.counters["msgs_per_s"] = rate;
    char line[96];
    std::snprintf(line, sizeof line, "on_combat msgs_per_s=%.0f", rate);
    bench::set_plain_line("on_combat", line);
}
BENCHMARK(BM_on_combat)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
