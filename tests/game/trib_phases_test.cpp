// The server's tribulation phases for the own player and for others: the values the overlays
// read, the effects layer's calls, the actor's strain, the own lock and its resumption.
#include <gtest/gtest.h>

#include <string>

#include "game/core/quil_trib_confirm.h"
#include "support/dispatch_harness.h"

using eng::Json;

namespace {

// Feeds tribulation messages and whole server messages to a client whose collaborators write their
// calls to a log, then checks the log, the feedback values and the actors. The fixture enters as
// player 1, so a message with that id is the own tribulation and one with another id is someone
// else's. Most checks follow the order gather, strike, end, since the gather leaves the record
// from which later phases take their point. The log is cleared between set-up and the step under
// test wherever calls are counted from zero.
constexpr double EPS = 1e-6;

// The fatal check guards the indexing below it. It leaves only this helper, so the calling test
// goes on with its other expectations.
void expect_colour(const Json& c, double r, double g, double b, const char* what) {
    ASSERT_TRUE(c.is_array()) << what;
    EXPECT_NEAR(c[0].get<double>(), r, EPS) << what;
    EXPECT_NEAR(c[1].get<double>(), g, EPS) << what;
    EXPECT_NEAR(c[2].get<double>(), b, EPS) << what;
}

class TribPhases : public ::testing::Test {
protected:
    // Position 500, 600 and 1000 hit points are the values later expectations fall back on when a
    // message leaves them out. Clearing the log keeps the calls made by the entry out of the
    // counts.
    void SetUp() override {
        h.feed(R"({"t":"enter_ok","self":{"id":1,"level":9,"hp":1000,"hpMax":1000,"x":500,"y":600}})");
        h.log.clear();
    }
    // The message is taken by value, so adding its type does not touch the caller's copy. This
    // goes to the handler directly, while h.feed takes the JSON text.
    void feed(Json msg) {
        msg["t"] = "tribulation";
        h.main._on_message(msg);
    }
    /** An own gather at full health, then the log cleared. */
    void own_gather() {
        feed({{"phase", "gather"}, {"id", 1}, {"x", 500}, {"y", 600}});
        h.log.clear();
    }
    /** Another player, id 7, in view with an actor of its own. */
    FakeActor& other() {
        // Keyed by the id as text. The first call creates the actor and later calls return the
        // same one, so a test can keep the reference while it feeds messages.
        auto& a = h.world.player_actors["7"];
        if (!a) a = std::make_unique<FakeActor>();
        return *a;
    }
    size_t index_of_last(std::string_view name) const {
        // The test comes before the decrement, so the unsigned index stops at 0 instead of
        // wrapping round, and an empty log is never indexed.
        for (size_t i = h.log.calls.size(); i-- > 0;) {
            if (h.log.calls[i].name == name) return i;
        }
        // Larger than any index, so a missing call on the left of a less-than check makes that
        // check fail.
        return SIZE_MAX;
    }
    QuilFeedback& fb() { return h.main.feedback; }
    FakeActor& me() { return *h.world.me; }

    DispatchHarness h;
};

TEST_F(TribPhases, OwnGatherLocksThePlayerAndGathersTheSky) {
    // Everything the lock has to undo is switched on first: the hunt, the path, the approach, both
    // velocities and the open dialog. Without this the checks below would pass on the defaults.
    h.main.autohunt.auto_on = true;
    h.main.route._path_active = true;
    h.main.motion._approach_target = true;
    h.main.motion._dodge_v = {300, 0};
    h.main.motion._dash_v = {0, 200};
    eng::Node holder;
    h.main._build_trib_confirm(holder);
    h.main._trib_confirm->show();

    // No x or y here, so the gather's position must come from the own entry at 500, 600.
    feed({{"phase", "gather"}, {"id", 1}, {"hp", 860}, {"hpMax", 1000}, {"phu", true}});

    ASSERT_TRUE(h.main.trib._tribs.contains("1"));
    EXPECT_DOUBLE_EQ(fb()._trib_dark_target, 0.54);
    EXPECT_EQ(h.log.last("tribulation_gather"), (Json{{"id", 1}, {"pos", {500.0, 600.0}}, {"phu", true}}));
    EXPECT_DOUBLE_EQ(me().strain, 0.38);
    EXPECT_TRUE(h.main._self_tribulating);
    EXPECT_DOUBLE_EQ(h.world.zoom_target, 0.42);
    EXPECT_FALSE(h.main.autohunt.auto_on);
    EXPECT_EQ(h.log.count("toast"), 0u) << "AUTO goes off without a word";
    EXPECT_FALSE(h.main.route._path_active);
    EXPECT_FALSE(h.main.motion._approach_target);
    EXPECT_EQ(h.main.motion._dodge_v, eng::Vec2{});
    EXPECT_EQ(h.main.motion._dash_v, eng::Vec2{});
    EXPECT_FALSE(h.main._trib_confirm->visible());
    // The message names no number of bolts, and the HUD gets 10 as the default.
    EXPECT_EQ(h.log.last("set_tribulation"), (Json{{"bolt", 0}, {"bolts", 10}, {"phase", "gather"}}));
    EXPECT_EQ(fb()._trib_bolt_seen, 0);
    // 860 of 1000 hit points.
    EXPECT_NEAR(fb()._trib_hp_frac, 0.86, EPS);
}

TEST_F(TribPhases, OwnFinalBoltHitsHardest) {
    own_gather();
    // Carries no position, so the strike below is expected at the point the gather left behind.
    feed({{"phase", "strike"}, {"id", 1}, {"bolt", 10}, {"bolts", 10}, {"hp", 180}, {"hpMax", 1000}, {"dmg", 123}});

    // The darkest step: 0.56 + 0.14 x bolt / bolts fits both this bolt, with 0.56 + 0.14 = 0.7,
    // and the early one further down, with 0.56 + 0.14 x 0.3 = 0.602.
    EXPECT_NEAR(fb()._trib_dark_target, 0.7, EPS);
    EXPECT_DOUBLE_EQ(fb()._trib_flash_alpha, 0.78);
    EXPECT_DOUBLE_EQ(fb()._shake_mag, 10.0);
    EXPECT_DOUBLE_EQ(fb()._shake_t, 0.46);
    EXPECT_GE(fb()._hitstop_t, 0.13);
    EXPECT_GE(fb()._hurt_flash, 0.85);
    // Bolt 10 of 10 with 82 % of the health gone gives a dread of 0.68 + 0.82 x 0.5 = 1.09.
    // Uncapped, the strain would be 0.45 + 1.09 x 0.55 = 1.0495, so this also checks the upper
    // limit of 1.
    EXPECT_DOUBLE_EQ(me().strain, 1.0);
    EXPECT_EQ(me().strain_impact, QuilImpact::Yes);
    // The hit points go two ways, to the actor in the world and to the own state, and both have to
    // agree.
    EXPECT_EQ(me().hp_v, 180);
    EXPECT_EQ(me().hp_max_v, 1000);
    EXPECT_EQ(h.state()["hp"], 180);
    EXPECT_EQ(h.log.last("tribulation_strike"),
              (Json{{"id", 1}, {"pos", {500.0, 600.0}}, {"blocked", false}, {"bolt", 10}, {"bolts", 10}, {"phu", false}}));

    const Json& number = h.log.last("spawn_number");
    EXPECT_EQ(number["text"], "-123");
    EXPECT_EQ(number["pos"], (Json{500.0, 450.0})) << "150 px above the point";
    expect_colour(number["color"], 0.85, 0.55, 1.0, "damage");
    EXPECT_EQ(number["size"], 40.0);
    EXPECT_NEAR(number["pop"].get<double>(), 1.6, EPS);
    const Json& burst = h.log.last("spawn_burst");
    // 60 px above the point, between the feet at 600 and the number at 450.
    EXPECT_EQ(burst["pos"], (Json{500.0, 540.0}));
    expect_colour(burst["color"], 0.62, 0.78, 1.0, "bolt burst");
    EXPECT_EQ(burst["big"], true);
    EXPECT_EQ(burst["ring"], false);

    // Both calls must be present for this to mean anything; the set_tribulation call is confirmed
    // by the next line.
    EXPECT_LT(index_of_last("set_self"), index_of_last("set_tribulation")) << "the HUD's state first";
    EXPECT_EQ(h.log.last("set_tribulation"), (Json{{"bolt", 10}, {"bolts", 10}, {"phase", "strike"}}));
    EXPECT_EQ(fb()._trib_bolt_seen, 10);
    EXPECT_NEAR(fb()._trib_hp_frac, 0.18, EPS);
}

TEST_F(TribPhases, AnEarlyBoltShakesByTheDread) {
    own_gather();
    feed({{"phase", "strike"}, {"id", 1}, {"bolt", 3}, {"bolts", 10}, {"hp", 900}, {"hpMax", 1000}, {"dmg", 40}});

    // dread = 0.3 x 0.68 + 0.1 x 0.5 = 0.254
    EXPECT_NEAR(fb()._shake_mag, 5.5 + 3.0 * 0.254, EPS);
    // Shorter than the final bolt's 0.46, and independent of the dread, unlike the strength of the
    // shake.
    EXPECT_DOUBLE_EQ(fb()._shake_t, 0.34);
    EXPECT_DOUBLE_EQ(fb()._trib_flash_alpha, 0.6);
    // The pairs of limits keep this bolt in the mild class: at least its own value, but below that
    // of the final bolt.
    EXPECT_GE(fb()._hitstop_t, 0.045);
    EXPECT_LT(fb()._hitstop_t, 0.13);
    EXPECT_GE(fb()._hurt_flash, 0.55);
    EXPECT_LT(fb()._hurt_flash, 0.85);
    EXPECT_NEAR(fb()._trib_dark_target, 0.602, EPS);
    // 0.45 + 0.1397 = 0.5897, well short of the full strain.
    EXPECT_NEAR(me().strain, 0.45 + 0.254 * 0.55, EPS);
}

TEST_F(TribPhases, LowHealthHurtsLikeTheFinalBolt) {
    own_gather();
    // Bolt 2 is early and would hurt mildly by its number alone; a quarter of the health left is
    // what lifts the flash to 0.85. Compare bolt 3 at 90 % health, which stays below that.
    feed({{"phase", "strike"}, {"id", 1}, {"bolt", 2}, {"hp", 250}, {"hpMax", 1000}});
    EXPECT_GE(fb()._hurt_flash, 0.85);
}

TEST_F(TribPhases, ABlockedBoltShowsTheTalismanAndNoNumber) {
    own_gather();
    // The damage of 99 is sent on purpose: the single floating text must be the talisman's, with
    // no "-99" beside it.
    feed({{"phase", "strike"}, {"id", 1}, {"bolt", 5}, {"blocked", true}, {"phu", true}, {"dmg", 99}});
    ASSERT_EQ(h.log.count("spawn_number"), 1u);
    const Json& number = h.log.last("spawn_number");
    EXPECT_EQ(number["text"], "PHÙ ĐỠ LÔI!");
    EXPECT_EQ(number["size"], 36.0);
    expect_colour(number["color"], 1.0, 0.82, 0.34, "talisman");
    EXPECT_EQ(h.log.last("tribulation_strike")["blocked"], true);
}

TEST_F(TribPhases, OwnSuccessUnlocksAndDawns) {
    own_gather();
    feed({{"phase", "end"}, {"id", 1}, {"success", true}, {"realm", "Trúc Cơ"}});

    EXPECT_FALSE(h.main._self_tribulating);
    EXPECT_DOUBLE_EQ(h.world.zoom_target, 0.5);
    EXPECT_EQ(h.log.count("hide_tribulation"), 1u);
    EXPECT_TRUE(h.main.trib._tribs.empty());
    EXPECT_DOUBLE_EQ(fb()._trib_dark_target, 0.0);
    EXPECT_DOUBLE_EQ(fb()._trib_dawn_alpha, 1.0);
    // A lower limit only, unlike the exact values around it.
    EXPECT_GE(fb()._trib_flash_alpha, 0.3);
    EXPECT_DOUBLE_EQ(me().strain, 0.0);
    EXPECT_EQ(h.log.last("tribulation_end"), (Json{{"id", 1}, {"pos", {500.0, 600.0}}, {"success", true}}));
    const Json& strip = h.log.last("spawn_strip");
    EXPECT_EQ(strip["name"], "levelup");
    EXPECT_EQ(strip["pos"], (Json{500.0, 600.0}));
    EXPECT_EQ(strip["dir"], 1);
    EXPECT_NEAR(strip["scale"].get<double>(), 1.1, EPS);
    // 80 px above the point, while the level-up strip is placed on the point itself.
    EXPECT_EQ(h.log.last("spawn_burst")["pos"], (Json{500.0, 520.0}));
    expect_colour(h.log.last("spawn_burst")["color"], 1.0, 0.82, 0.34, "dawn burst");
    EXPECT_EQ(h.log.last("toast")["text"], "Đột phá thành công — Trúc Cơ");
}

TEST_F(TribPhases, OwnFailureSaysWhatWasLost) {
    // The keys are laid over a common failure message, so each case shows only what differs.
    struct Case {
        Json keys;
        const char* toast;
    };
    // The insured text wins even when a loss is sent along with it, and a missing or negative loss
    // gives the plain text with no number.
    const Case cases[] = {
        {{{"tuviLoss", 1352}}, "Độ kiếp thất bại — mất 1352 tu vi"},
        {{{"tuviLoss", 1352}, {"insured", true}}, "Độ kiếp thất bại — Hộ Kiếp Đan giữ nguyên tu vi"},
        {Json::object(), "Độ kiếp thất bại"},
        {{{"tuviLoss", -5}}, "Độ kiếp thất bại"},
    };
    for (const Case& c : cases) {
        // Each round needs a new gather, because the failure before it ended the lock. It also
        // clears the log, which is why one set_self per round can be expected below.
        own_gather();
        // The last round's flash would otherwise already satisfy the lower limit of 0.65.
        fb()._hurt_flash = 0.0;
        Json msg{{"phase", "end"}, {"id", 1}, {"success", false}, {"hp", 12}};
        msg.update(c.keys);
        feed(msg);
        EXPECT_EQ(h.log.last("toast")["text"], c.toast);
        EXPECT_FALSE(h.main._self_tribulating) << c.toast;
        EXPECT_DOUBLE_EQ(fb()._trib_somber_t, 2.6);
        EXPECT_GE(fb()._hurt_flash, 0.65);
        EXPECT_DOUBLE_EQ(fb()._trib_dawn_alpha, 0.0);
        // A failure leaves the actor at full strain with a hold of 2.8, where a success sets the
        // strain to 0 at once.
        EXPECT_DOUBLE_EQ(me().strain, 1.0);
        EXPECT_EQ(me().strain_impact, QuilImpact::Yes);
        EXPECT_DOUBLE_EQ(me().strain_hold, 2.8);
        EXPECT_EQ(h.state()["hp"], 12);
        EXPECT_EQ(h.log.count("set_self"), 1u);
        EXPECT_EQ(h.log.last("spawn_burst")["pos"], (Json{500.0, 540.0}));
        expect_colour(h.log.last("spawn_burst")["color"], 0.55, 0.5, 0.7, "failure burst");
    }
}

TEST_F(TribPhases, ResumingFromTheStateAfterAReconnect) {
    // A second entry with its own position and half health, as after a lost connection; the
    // running tribulation comes inside the own state and not as a phase message.
    h.feed(R"({"t":"enter_ok","self":{"id":1,"level":9,"hp":500,"hpMax":1000,"x":320,"y":410,
               "tribulation":{"bolt":4,"bolts":10,"phase":"strike"}}})");

    EXPECT_TRUE(h.main._self_tribulating);
    EXPECT_NEAR(fb()._trib_dark_target, 0.588, EPS);
    // Resuming has a strain of its own. The formula for a live strike would give a dread of 0.4 x
    // 0.68 + 0.5 x 0.5 = 0.522 and a strain of 0.737.
    EXPECT_NEAR(me().strain, 0.6, EPS);
    EXPECT_EQ(fb()._trib_bolt_seen, 4);
    EXPECT_NEAR(fb()._trib_hp_frac, 0.5, EPS);
    // The sky is built by a gather call even though the state's phase is strike, at the new
    // position and without a talisman.
    EXPECT_EQ(h.log.last("tribulation_gather"), (Json{{"id", 1}, {"pos", {320.0, 410.0}}, {"phu", false}}));
    EXPECT_EQ(h.log.last("set_tribulation"), (Json{{"bolt", 4}, {"bolts", 10}, {"phase", "strike"}}));
    ASSERT_TRUE(h.main.trib._tribs.contains("1"));

    h.log.clear();
    h.feed(R"({"t":"self","tribulation":{"bolt":5,"bolts":10}})");
    EXPECT_EQ(h.log.count("tribulation_gather"), 0u) << "the own sky is there already";

    h.feed(R"({"t":"self","tribulation":{}})");
    EXPECT_TRUE(h.main._self_tribulating) << "the record of the running one still holds the lock";
    // Removed by hand, so that the same empty state arrives again with no record. The lock goes
    // only when both the state and the record say there is nothing running.
    h.main.trib._tribs.clear();
    h.feed(R"({"t":"self","tribulation":{}})");
    EXPECT_FALSE(h.main._self_tribulating);
    EXPECT_DOUBLE_EQ(h.world.zoom_target, 0.5);
}

TEST_F(TribPhases, AStrikeWithoutAGatherStillMakesTheSkyAndTheLock) {
    // Only a phase, an id and a bolt: the strike has to make the record and take the lock that the
    // gather would have provided.
    feed({{"phase", "strike"}, {"id", 1}, {"bolt", 1}});
    EXPECT_TRUE(h.main._self_tribulating);
    EXPECT_EQ(h.log.count("tribulation_strike"), 1u);
    EXPECT_TRUE(h.main.trib._tribs.contains("1"));
}

TEST_F(TribPhases, AnotherPlayersStrikeIsMilder) {
    struct Case {
        int bolt;
        double flash, shake;
    };
    for (const Case c : {Case{4, 0.36, 3.0}, Case{10, 0.5, 4.5}}) {
        // The shake is set back so that the second reading is that of its own bolt. The flash is
        // not, but the cases run from weak to strong, so a leftover 0.36 could not pass for 0.5.
        fb()._shake_mag = fb()._shake_t = 0.0;
        feed({{"phase", "strike"}, {"id", 7}, {"x", 900}, {"y", 300}, {"bolt", c.bolt}, {"hp", 40}, {"hpMax", 80}});
        EXPECT_DOUBLE_EQ(fb()._trib_flash_alpha, c.flash) << c.bolt;
        EXPECT_DOUBLE_EQ(fb()._shake_mag, c.shake) << c.bolt;
        EXPECT_DOUBLE_EQ(fb()._hitstop_t, 0.0) << c.bolt;
        EXPECT_DOUBLE_EQ(fb()._hurt_flash, 0.0) << c.bolt;
    }
    EXPECT_FALSE(h.main._self_tribulating);
    EXPECT_EQ(h.log.count("set_tribulation"), 0u);
    EXPECT_EQ(h.state()["hp"], 1000) << "another's hit points never reach the own state";
}

TEST_F(TribPhases, AnotherPlayersActorStrainsAndTakesItsHitPoints) {
    FakeActor& a = other();
    // Set beforehand, so that the check after the strike can tell a kept maximum from one
    // overwritten.
    a.hp_max_v = 80;
    feed({{"phase", "gather"}, {"id", 7}, {"x", 900}, {"y", 300}});
    EXPECT_DOUBLE_EQ(a.strain, 0.38);
    // With bolts left out the default of 10 applies, so this is the final bolt and its share of
    // the dread is the full 0.68.
    feed({{"phase", "strike"}, {"id", 7}, {"bolt", 10}, {"hp", 30}});
    EXPECT_NEAR(a.strain, 0.45 + 0.68 * 0.55, EPS) << "no hpMax: a maximum of 1, so no hurt in the dread";
    EXPECT_EQ(a.hp_v, 30);
    EXPECT_EQ(a.hp_max_v, 80) << "no hpMax: the actor keeps its own";
    EXPECT_EQ(h.log.last("tribulation_strike")["pos"], (Json{900.0, 300.0}));
    feed({{"phase", "end"}, {"id", 7}, {"success", false}});
    EXPECT_DOUBLE_EQ(a.strain_hold, 2.8);
    EXPECT_EQ(h.log.count("toast"), 0u) << "another's end is not the own news";
}

TEST_F(TribPhases, PositionlessStrikesKeepTheLastKnownPoint) {
    // The only message here with a position; both strikes and the end must draw on it.
    feed({{"phase", "gather"}, {"id", 7}, {"x", 500}, {"y", 600}});
    feed({{"phase", "strike"}, {"id", 7}, {"bolt", 1}});
    feed({{"phase", "strike"}, {"id", 7}, {"bolt", 2}});
    const auto strikes = h.log.all("tribulation_strike");
    ASSERT_EQ(strikes.size(), 2u);
    EXPECT_EQ(strikes[0]->args["pos"], (Json{500.0, 600.0}));
    EXPECT_EQ(strikes[1]->args["pos"], (Json{500.0, 600.0}));
    feed({{"phase", "end"}, {"id", 7}});
    EXPECT_EQ(h.log.last("tribulation_end")["pos"], (Json{500.0, 600.0}));
}

TEST_F(TribPhases, LeavingTheViewTakesTheSkyAndLiftsTheDarkWhenItWasTheLast) {
    feed({{"phase", "gather"}, {"id", 7}, {"x", 500}, {"y", 600}});
    // The ids are mixed on purpose: 7 arrives as a number and leaves as text, 8 the other way
    // round. Both must find the same record, which is kept under the text form.
    feed({{"phase", "gather"}, {"id", "8"}, {"x", 100}, {"y", 100}});
    h.feed(R"({"t":"player_leave","id":"7"})");
    EXPECT_EQ(h.log.last("tribulation_remove"), (Json{{"id", "7"}}));
    EXPECT_DOUBLE_EQ(fb()._trib_dark_target, 0.54) << "player 8's storm still darkens the view";
    h.feed(R"({"t":"player_leave","id":8})");
    EXPECT_TRUE(h.main.trib._tribs.empty());
    EXPECT_DOUBLE_EQ(fb()._trib_dark_target, 0.0);
}

TEST_F(TribPhases, DeathLeavesNoResidueOfTheOwnTribulation) {
    feed({{"phase", "gather"}, {"id", 7}, {"x", 50}, {"y", 60}});
    // Comes after player 7's gather, so two tribulations are running when the own death arrives,
    // and only one of them may go.
    own_gather();
    h.feed(R"({"t":"dead","respawnIn":5})");
    EXPECT_FALSE(h.main._self_tribulating);
    EXPECT_FALSE(h.main.trib._tribs.contains("1"));
    EXPECT_TRUE(h.main.trib._tribs.contains("7")) << "other players' tribulations stay";
    EXPECT_EQ(h.log.last("tribulation_remove"), (Json{{"id", "1"}}));
    EXPECT_DOUBLE_EQ(me().strain, 0.0);
    // Player 7's storm is still in view, so the darkening keeps its target until that player
    // leaves below.
    EXPECT_DOUBLE_EQ(fb()._trib_dark_target, 0.54);

    h.feed(R"({"t":"player_leave","id":7})");
    EXPECT_DOUBLE_EQ(fb()._trib_dark_target, 0.0);
}

TEST_F(TribPhases, DeathAloneClearsTheDarkening) {
    own_gather();
    h.feed(R"({"t":"dead"})");
    EXPECT_TRUE(h.main.trib._tribs.empty());
    EXPECT_DOUBLE_EQ(fb()._trib_dark_target, 0.0);
}

TEST_F(TribPhases, WithoutAnOwnIdPlayerZeroIsSomeoneElse) {
    // Entering without an id leaves no own id to compare with. Id 0 is the value a numeric default
    // would have, so it must not be taken for the own player.
    h.feed(R"({"t":"enter_ok","self":{"level":9,"x":500,"y":600}})");
    feed({{"phase", "gather"}, {"id", 0}});
    EXPECT_FALSE(h.main._self_tribulating);
    EXPECT_TRUE(h.main.trib._tribs.contains("0"));
    EXPECT_EQ(h.log.last("tribulation_gather")["pos"], (Json{0.0, 0.0})) << "no own position for another";
}

TEST_F(TribPhases, EntryAndMapChangesClearEverything) {
    feed({{"phase", "gather"}, {"id", 7}, {"x", 50}, {"y", 60}});
    // The own strike without a gather takes the lock and sets the bolt seen to 3, so the map
    // change has both to clear.
    feed({{"phase", "strike"}, {"id", 1}, {"bolt", 3}});
    // Written by hand because no frames run here to move the overlays, so the zeros below would
    // prove nothing without these.
    fb()._trib_dark_alpha = 0.4;
    fb()._trib_dawn_alpha = 0.5;
    fb()._trib_somber_t = 1.0;
    h.log.clear();
    h.feed(R"({"t":"map_change","map":"forest","x":10,"y":20})");
    EXPECT_TRUE(h.main.trib._tribs.empty());
    EXPECT_FALSE(h.main._self_tribulating);
    EXPECT_EQ(h.log.count("tribulation_clear"), 1u);
    for (double v : {fb()._trib_dark_target, fb()._trib_dark_alpha, fb()._trib_flash_alpha, fb()._trib_dawn_alpha,
                     fb()._trib_somber_t}) {
        EXPECT_DOUBLE_EQ(v, 0.0);
    }
    EXPECT_EQ(fb()._trib_bolt_seen, 0);
    EXPECT_DOUBLE_EQ(me().strain, 0.0);
}

TEST_F(TribPhases, UnknownPhasesAndHostileValuesDoNothingHarmful) {
    for (const char* text : {R"({"t":"tribulation","phase":"storm","id":1})", R"({"t":"tribulation","id":1})",
                             R"({"t":"tribulation","phase":7})"}) {
        h.feed(text);
    }
    // Nothing was called for an unknown phase, a missing phase or a phase that is not text.
    EXPECT_EQ(h.log.total, 0u);
    feed({{"phase", "strike"}, {"id", 1}, {"bolt", 2147483647}, {"bolts", -4}, {"hp", 1e308}, {"hpMax", -1e308},
          {"dmg", 1e300}, {"x", "far"}});
    // A huge bolt over a negative number of bolts still ends at the darkest step, 0.7.
    EXPECT_NEAR(fb()._trib_dark_target, 0.7, EPS);
    // The two limits also reject NaN, which fails both comparisons.
    EXPECT_GE(me().strain, 0.0);
    EXPECT_LE(me().strain, 1.0);
}

}  // namespace
