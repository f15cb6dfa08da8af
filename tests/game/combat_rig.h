#pragma once
// The main controller in the game on the recording doubles for "combat" messages: the own
// player 7 (sect 1, branch 1: the saber) at (640, 1120), monster 501 at (900, 1120), and the
// recorded effect calls read back as short texts.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/dispatch_harness.h"

struct CombatRig : DispatchHarness {
    static constexpr eng::Vec2 SELF{640, 1120};
    static constexpr eng::Vec2 MONSTER{900, 1120};

    /** self: state keys over the defaults (hp 1000 of 1000). */
    explicit CombatRig(const eng::Json& self = eng::Json::object()) {
        eng::Json state{{"id", 7}, {"level", 30}, {"sect", 1}, {"branch", 1}, {"element", 0},
                        {"hp", 1000}, {"hpMax", 1000}, {"x", SELF.x}, {"y", SELF.y}};
        for (const auto& [k, v] : self.items()) state[k] = v;
        eng::Json monsters = eng::Json::array({{{"id", 501}, {"x", MONSTER.x}, {"y", MONSTER.y}, {"hp", 500},
                                                {"hpMax", 500}}});
        main._on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", "forest"}}}, {"monsters", monsters}});
        log.clear();
    }
    /** A "combat" message: the own basic attack on 501 unless fields say otherwise. */
    void combat(const eng::Json& fields) {
        eng::Json msg{{"t", "combat"}, {"src", 7}, {"target", 501}};
        for (const auto& [k, v] : fields.items()) msg[k] = v;
        main._on_message(msg);
    }
    FakeActor& me() { return *world.me; }
    FakeActor& mob() { return *world.monster("501"); }
    RecordingFx& fx() { return world.recording_fx(); }
    QuilFeedback& fb() { return main.feedback; }

    /** The effect calls in order as "strip:name@scale", "glow:kind@scale", "shot:name@scale"
     *  and "fx:kind"; numbers and other calls left out. */
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        char buf[96];
        for (const CallLog::Call& c : log.calls) {
            const float scale = eng::read_float(c.args, "scale");
            if (c.name == "spawn_strip") {
                std::snprintf(buf, sizeof buf, "strip:%s@%.3f", eng::read_str(c.args, "name").c_str(), scale);
            } else if (c.name == "spawn_glow") {
                std::snprintf(buf, sizeof buf, "glow:%s@%.3f", eng::read_str(c.args, "kind").c_str(), scale);
            } else if (c.name == "spawn_projectile_strip") {
                std::snprintf(buf, sizeof buf, "shot:%s@%.3f", eng::read_str(c.args, "name").c_str(), scale);
            } else if (c.name == "spawn_fx") {
                std::snprintf(buf, sizeof buf, "fx:%s", eng::read_str(c.args, "kind").c_str());
            } else {
                continue;
            }
            out.emplace_back(buf);
        }
        return out;
    }
    /** The floating texts as {text, args}. */
    std::vector<const CallLog::Call*> numbers() const { return log.all("spawn_number"); }
    /** The spawn_glow call of that kind, null args when none. */
    const eng::Json& glow(std::string_view kind) const {
        for (const CallLog::Call* c : log.all("spawn_glow")) {
            if (eng::read_str(c->args, "kind") == kind) return c->args;
        }
        return eng::null_json();
    }
    const eng::Json& strip(std::string_view name) const {
        for (const CallLog::Call* c : log.all("spawn_strip")) {
            if (eng::read_str(c->args, "name") == name) return c->args;
        }
        return eng::null_json();
    }
    const eng::Json& number(std::string_view text) const {
        for (const CallLog::Call* c : log.all("spawn_number")) {
            if (eng::read_str(c->args, "text") == text) return c->args;
        }
        return eng::null_json();
    }
};

/** A recorded point or colour against the expected values, to float precision. */
inline void expect_near(const eng::Json& got, std::initializer_list<double> want, const char* what) {
    ASSERT_TRUE(got.is_array()) << what;
    ASSERT_EQ(got.size(), want.size()) << what;
    size_t i = 0;
    for (double w : want) EXPECT_NEAR(got[i++].get<double>(), w, 1e-4) << what << " [" << i - 1 << "]";
}
