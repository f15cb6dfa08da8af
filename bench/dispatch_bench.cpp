// Parse + dispatch of a recorded-style stream of server messages into the recording doubles,
// against bare JSON parsing of the same stream.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/dispatch_harness.h"

namespace {

constexpr int STREAM_SIZE = 100000;

// Both bounds are inclusive.
std::string num(std::mt19937& rng, int lo, int hi) {
    return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng));
}

/** Mostly movement of players and monsters, combat and own state, as a busy map sends it. */
std::vector<std::string> make_stream() {
    // The fixed seed gives the same stream on each call, so runs can be compared.
    std::mt19937 rng(20261231);
    std::vector<std::string> out;
    out.reserve(STREAM_SIZE + 1);
    // Goes first so that the player, id 7, and the map are announced before messages that refer to
    // them, such as the combat ones with src 7.
    out.push_back(R"({"t":"enter_ok","self":{"id":7,"name":"Lâm","level":25,"sect":1,"hp":300,"hpMax":300},)"
                  R"("map":{"id":"forest","name":"Rừng"}})");
    for (int i = 0; i < STREAM_SIZE; ++i) {
        // The thresholds are cumulative percentages: 30 player moves, 20 monster moves, 8 monster
        // lists, 22 combat, 14 own state, 3 monster health and 3 chat.
        int kind = std::uniform_int_distribution<int>(0, 99)(rng);
        // Drawn for all kinds, even those that ignore it, so moving this into the branches would
        // change the rest of the stream. A draw of 1500 for x becomes 1500.5, which makes the
        // parser read fractions.
        std::string pos = R"("x":)" + num(rng, 0, 3000) + R"(.5,"y":)" + num(rng, 0, 2000) + ".25";
        if (kind < 30) {
            out.push_back(R"({"t":"player_move","id":)" + num(rng, 100, 160) + "," + pos +
                          R"(,"dir":"left","act":"run","hp":120,"hpMax":150})");
        } else if (kind < 50) {
            out.push_back(R"({"t":"monster_move","id":)" + num(rng, 1000, 1080) + "," + pos +
                          R"(,"dir":"down","act":"walk","hp":)" + num(rng, 1, 90) + R"(,"hpMax":90})");
        } else if (kind < 58) {
            std::string list;
            // The six entries share one position, and their ids are drawn independently, so an id
            // can occur twice in a list.
            for (int m = 0; m < 6; ++m) {
                list += (m ? "," : "") + std::string(R"({"id":)") + num(rng, 1000, 1080) + "," + pos +
                        R"(,"hp":50,"species":"wolf","level":22})";
            }
            out.push_back(R"({"t":"monsters","list":[)" + list + "]}");
        } else if (kind < 80) {
            out.push_back(R"({"t":"combat","src":7,"srcKind":"player","target":)" + num(rng, 1000, 1080) +
                          R"(,"targetKind":"monster","skill":)" + num(rng, 0, 7) + R"(,"dmg":)" +
                          num(rng, 10, 400) + R"(,"crit":false,"targetHp":40,"targetHpMax":90})");
        } else if (kind < 94) {
            out.push_back(R"({"t":"self","hp":)" + num(rng, 1, 300) + R"(,"mp":)" + num(rng, 0, 100) +
                          R"(,"tuvi":)" + num(rng, 0, 90000) + "}");
        } else if (kind < 97) {
            out.push_back(R"({"t":"monster_hp","id":)" + num(rng, 1000, 1080) + R"(,"hp":)" + num(rng, 1, 90) + "}");
        } else {
            // The accented text puts multi-byte UTF-8 strings through the parser.
            out.push_back(R"({"t":"chat_msg","name":"Đạo hữu B","text":"Đi săn boss không?"})");
        }
    }
    return out;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_dispatch(benchmark::State& state) {
    const std::vector<std::string> stream = make_stream();
    double parse_s = 0, dispatch_s = 0;
    size_t runs = 0;
    for (auto _ : state) {
        // A new harness per iteration keeps one run's game state out of the next. It is built
        // before t0 is taken, so its set-up counts in neither total.
        DispatchHarness h;
        h.log.keep_args = false;
        auto t0 = std::chrono::steady_clock::now();
        for (const std::string& text : stream) {
            // The parsed message is destroyed at the end of each pass, so parse_s includes freeing
            // it.
            auto msg = eng::parse_json(text);
            benchmark::DoNotOptimize(msg);
        }
        parse_s += seconds_since(t0);
        t0 = std::chrono::steady_clock::now();
        // feed takes the raw text, so this time covers parsing as well as dispatch.
        for (const std::string& text : stream) h.feed(text);
        dispatch_s += seconds_since(t0);
        benchmark::DoNotOptimize(h.log.total);
        ++runs;
    }
    // Three runs of 100001 messages, the opening enter_ok included, give 300003.
    double n = double(stream.size()) * double(runs);
    double dispatch_rate = n / dispatch_s, parse_rate = n / parse_s;
    state.counters["msgs_per_s"] = dispatch_rate;
    // The ratio equals dispatch_s / parse_s: 2.00 means that handling the stream takes twice as
    // long as parsing it alone, and values near 1 mean that parsing dominates.
    std::printf("dispatch msgs_per_s=%.0f parse_msgs_per_s=%.0f ratio=%.2f\n", dispatch_rate, parse_rate,
                parse_rate / dispatch_rate);
}
BENCHMARK(BM_dispatch)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
