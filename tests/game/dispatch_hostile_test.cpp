// Hostile server messages: every field of every type given values of the wrong kind or out of
// any range. The dispatcher must take its defaults, keep its records sane and never crash.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/dispatch_harness.h"

using eng::Json;

namespace {

/** Each type with the fields it reads. */
struct TypeFields {
    // The value sent as "t"; one that the lookup does not know would make the row's messages do
    // nothing.
    const char* type;
    std::vector<const char*> fields;
};

// A field is tested only if it is listed here, so a reader that starts to use a new key needs that
// key added to its row.
const TypeFields TYPES[] = {
    {"auth_ok", {"char"}},
    {"char_created", {"char"}},
    {"enter_ok", {"self", "map", "players", "monsters", "items", "equipped"}},
    {"map_change", {"map", "x", "y", "players", "monsters"}},
    {"player_join", {"player"}},
    {"player_move", {"id", "x", "y", "dir", "act", "hp", "hpMax"}},
    {"player_visual", {"id", "visual"}},
    {"player_leave", {"id"}},
    {"monster_spawn", {"monster"}},
    {"monster_move", {"id", "x", "y", "hp", "hpMax"}},
    {"monsters", {"list"}},
    {"monster_hp", {"id", "hp", "hpMax"}},
    {"monster_die", {"id"}},
    {"cast_ok", {"skill", "cdMs"}},
    {"combat", {"src", "srcKind", "target", "targetKind", "skill", "dmg", "crit", "targetHp", "fxTargets"}},
    {"heal", {"target", "hp", "hpMax", "amount"}},
    {"shout", {"src", "shout"}},
    {"self", {"hp", "hpMax", "level", "sect", "branch", "element", "visual", "story", "levelup",
              "breakthrough", "tribulation", "name", "realm", "dir"}},
    {"inv", {"items", "equipped"}},
    {"loot", {"tuvi", "stones", "items"}},
    {"chat_msg", {"name", "text"}},
    {"system", {"text"}},
    {"rank_data", {"kind", "rows"}},
    {"checkin_data", {"day", "claimedToday", "rewards"}},
    {"quest_data", {"quest", "progress", "claimable"}},
    {"trial_state", {"state", "wave", "total"}},
    {"tribulation", {"phase", "id", "bolt", "bolts", "hp"}},
    {"dead", {"tuviLoss", "respawnIn"}},
    {"respawned", {"map", "x", "y", "hp"}},
    {"error", {"msg", "castRejected", "skill", "code", "cdRemainMs"}},
};

/** Values of every JSON kind, including numbers at the edge of a double. */
const char* const BAD_VALUES[] = {
    "null", "true", "\"x\"", "\"\"", "1e308", "-1e308", "-1", "2147483648.5", "[]", "[null,7,\"a\"]",
    "{}", R"({"id":{"nested":[1]},"uid":[],"x":"far"})",
};

/** A state and position a frame could use: finite numbers, a record. */
void expect_sane(const DispatchHarness& h, const std::string& what) {
    EXPECT_TRUE(h.state().is_object()) << what;
    // An infinite or NaN position would spread to the actor and the camera through later
    // arithmetic, so both coordinates are checked after each message.
    EXPECT_TRUE(std::isfinite(h.main.self_pos.x) && std::isfinite(h.main.self_pos.y)) << what;
    double frac = h.main._hp_frac();
    // The two comparisons also reject NaN, since any comparison with it is false.
    EXPECT_TRUE(frac >= 0.0 && frac <= 1.0) << what;
    EXPECT_TRUE(h.main.self_dir == 1 || h.main.self_dir == -1) << what;
}

}  // namespace

TEST(DispatchHostile, WrongKindsInEveryFieldOfEveryTypeFallBack) {
    // One harness takes the whole run on purpose: each message meets whatever state the earlier
    // bad ones left behind, which a new harness for each case would not show.
    DispatchHarness h;
    h.feed(R"({"t":"enter_ok","self":{"id":7,"level":5,"hp":10,"hpMax":20}})");
    for (const TypeFields& tf : TYPES) {
        for (const char* field : tf.fields) {
            for (const char* bad : BAD_VALUES) {
                // The bad value is pasted in as raw JSON, so it passes through the parser as well.
                // One result is {"t":"dead","tuviLoss":1e308}.
                std::string text = std::string(R"({"t":")") + tf.type + R"(",")" + field + "\":" + bad + "}";
                h.feed(text);
                // Time passes between messages, so due corpses go.
                h.clock.now += 700;
                h.main._run_due_removals();
                expect_sane(h, text);
            }
        }
    }
}

TEST(DispatchHostile, EveryFieldWrongAtOnceThenAGoodMessageStillApplies) {
    for (const char* bad : BAD_VALUES) {
        // Here each bad value gets its own harness, so a failure in the final check points to that
        // single value.
        DispatchHarness h;
        h.feed(R"({"t":"enter_ok","self":{"id":7,"level":5}})");
        for (const TypeFields& tf : TYPES) {
            Json msg = Json::object();
            msg["t"] = tf.type;
            // The result is dereferenced without a check, so each entry of BAD_VALUES must be
            // valid JSON.
            for (const char* field : tf.fields) msg[field] = *eng::parse_json(bad);
            // The record goes straight to the handler without being turned into text and parsed
            // again.
            h.main._on_message(msg);
            expect_sane(h, std::string(tf.type) + " with " + bad);
        }
        // Recovery is the point: a good entry must fully replace the damaged state. The position
        // becomes 100, 200 and the fraction 10 / 20 = 0.5, with no remains of the bad values.
        h.feed(R"({"t":"enter_ok","self":{"id":7,"level":5,"hp":10,"hpMax":20,"x":100,"y":200}})");
        EXPECT_EQ(h.main.self_pos, (eng::Vec2{100, 200})) << bad;
        EXPECT_DOUBLE_EQ(h.main._hp_frac(), 0.5) << bad;
    }
}
