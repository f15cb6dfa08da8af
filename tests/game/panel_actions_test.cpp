// The panels' requests as the controller turns them into server messages or local calls, and
// the feedback helpers' cases the dispatcher's tests do not reach.
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/core/quil_main.h"
#include "support/dispatch_harness.h"
#include "game/startup_env.h"

namespace {

using eng::Json;

/** What one record sends, as JSON text; "" when it sends nothing. */
std::string sent_by(DispatchHarness& h, const Json& act) {
    // Clearing first makes the count below cover this record alone, so one harness can serve a
    // whole table of records.
    h.net.sent.clear();
    h.main._on_panel_action(act);
    if (h.net.sent.empty()) return "";
    // Not fatal: a record that sends two messages is reported with its JSON, and the last message
    // still goes back to the caller for comparison.
    EXPECT_EQ(h.net.sent.size(), 1u) << act.dump();
    return eng::dump_json(h.net.sent.back());
}

// A uid keeps its JSON type: 12 stays a number and "a7" a string. Numbers are read more strictly:
// tier 2.9 is cut to 2, 1e300 is held at 2147483647, and the grade "4", being a string, falls back
// to 0. Messages are compared as text, so the order of their keys counts too.
TEST(PanelActions, RequestsCarryTheRecordsIdsAsTheyCameAndTheRestAsReadWithDefaults) {
    struct Case {
        const char* act;
        const char* sent;
    };
    const Case cases[] = {
        {R"({"kind":"equip","uid":"a7"})", R"({"t":"equip","uid":"a7"})"},
        {R"({"kind":"equip","uid":12})", R"({"t":"equip","uid":12})"},
        {R"({"kind":"unequip","slot":"weapon"})", R"({"t":"unequip","slot":"weapon"})"},
        {R"({"kind":"enhance","uid":3})", R"({"t":"enhance","uid":3})"},
        {R"({"kind":"sell","uid":"x1"})", R"({"t":"sell","uid":"x1"})"},
        {R"({"kind":"use_item","uid":7})", R"({"t":"use_item","uid":7,"element":0})"},
        {R"({"kind":"use_item","uid":"p","element":3})", R"({"t":"use_item","uid":"p","element":3})"},
        {R"({"kind":"buy","item":"x"})", R"({"t":"buy","item":"x","qty":1})"},
        {R"({"kind":"buy","item":"x","qty":4})", R"({"t":"buy","item":"x","qty":4})"},
        {R"({"kind":"buy_gear","tier":2.9,"slot":"weapon"})", R"({"t":"buy_gear","tier":2,"slot":"weapon","grade":0})"},
        {R"({"kind":"buy_gear","tier":1e300,"slot":"ring","grade":"4"})",
         R"({"t":"buy_gear","tier":2147483647,"slot":"ring","grade":0})"},
        {R"({"kind":"noicong_up"})", R"({"t":"noicong_up"})"},
        {R"({"kind":"congphap_learn","slot":1,"book":"b3"})", R"({"t":"congphap_learn","slot":1,"book":"b3"})"},
        {R"({"kind":"congphap_learn"})", R"({"t":"congphap_learn","slot":0,"book":""})"},
        {R"({"kind":"set_skin","skin":"vip1"})", R"({"t":"set_skin","skin":"vip1"})"},
        {R"({"kind":"mount_preview","on":true})", R"({"t":"mount_preview","on":true})"},
        {R"({"kind":"mount_preview"})", R"({"t":"mount_preview","on":false})"},
        {R"({"kind":"buy_phi_kiem","id":"pk2"})", R"({"t":"buy_phi_kiem","id":"pk2"})"},
        {R"({"kind":"set_phi_kiem","id":"pk1"})", R"({"t":"set_phi_kiem","id":"pk1"})"},
        {R"({"kind":"checkin"})", R"({"t":"checkin"})"},
        {R"({"kind":"giftcode","code":"TET2027"})", R"({"t":"giftcode","code":"TET2027"})"},
        {R"({"kind":"rank"})", R"({"t":"rank","kind":"level"})"},
        {R"({"kind":"rank","rank_kind":"power"})", R"({"t":"rank","kind":"power"})"},
        // Nothing that is not one of the kinds sends anything.
        {R"({"kind":"launch"})", ""},
        {R"({"uid":7})", ""},
        {R"({"kind":5})", ""},
        {R"([1,2])", ""},
        {R"("equip")", ""},
    };
    DispatchHarness h;
    for (const Case& c : cases) {
        // sent_by clears only the network's list. Without this, calls logged by an earlier row
        // would count against a row that must do nothing.
        h.log.clear();
        EXPECT_EQ(sent_by(h, *eng::parse_json(c.act)), c.sent) << c.act;
        // An empty expected text marks a record that must be ignored altogether. The log is
        // checked as well, since a local call such as a toast would leave the network's list
        // empty.
        if (!*c.sent) {
            EXPECT_EQ(h.log.calls.size(), 0u) << c.act << ": a local call too";
        }
    }
}

// Each row must send exactly one message; the toast comes on top of it. A null toast means the row
// must show none, which is how the two phi_kiem requests differ from the skin and the mount
// preview.
TEST(PanelActions, ToastsGoWithTheSkinAndTheMountPreviewOnly) {
    struct Case {
        const char* act;
        const char* toast;
    };
    const Case cases[] = {
        {R"({"kind":"set_skin","skin":""})", "Đang thay trang phục…"},
        {R"({"kind":"mount_preview","on":true})", "Đang bật/tắt xem trước tọa kỵ…"},
        {R"({"kind":"set_phi_kiem","id":"pk1"})", nullptr},
        {R"({"kind":"buy_phi_kiem","id":"pk1"})", nullptr},
    };
    for (const Case& c : cases) {
        // A new harness for each row starts both the message list and the toast count at zero.
        DispatchHarness h;
        h.main._on_panel_action(*eng::parse_json(c.act));
        EXPECT_EQ(h.net.sent.size(), 1u) << c.act;
        if (c.toast) {
            EXPECT_EQ(h.log.count("toast"), 1u) << c.act;
            EXPECT_EQ(h.log.last("toast")["text"], c.toast) << c.act;
        } else {
            EXPECT_EQ(h.log.count("toast"), 0u) << c.act;
        }
    }
}

TEST(PanelActions, TeleportClosesThePanelsFirstAndAsksWithoutAnArrivalPoint) {
    DispatchHarness h;
    // A panel has to be open for its closing to be seen. The log is cleared afterwards so that
    // opening it does not count among the two calls expected below.
    h.panels.open_panel("map");
    h.log.clear();
    h.main._on_panel_action(Json{{"kind", "teleport"}, {"map", "forest"}});
    // Fatal, because the next lines index both entries. Their positions pin the order: the panels
    // close before the message goes out.
    ASSERT_EQ(h.log.calls.size(), 2u);
    EXPECT_EQ(h.log.calls[0].name, "panels.close");
    EXPECT_EQ(h.log.calls[1].name, "send");
    EXPECT_FALSE(h.panels.open);
    // Comparing the whole text also proves that no field beyond the map is sent.
    EXPECT_EQ(eng::dump_json(h.net.sent.back()), R"({"t":"teleport","map":"forest"})");

    // A record without a map falls back to "town". The fresh harness has had no panel opened, so
    // only the message is checked here.
    DispatchHarness d;
    d.main._on_panel_action(Json{{"kind", "teleport"}});
    EXPECT_EQ(eng::dump_json(d.net.sent.back()), R"({"t":"teleport","map":"town"})");
}

TEST(PanelActions, AssignSkillAndSetMountAreLocalCalls) {
    DispatchHarness h;
    // The outer parentheses around the expected Json below are needed: the preprocessor would
    // otherwise split the macro's arguments at the commas inside the braces.
    h.main._on_panel_action(Json{{"kind", "assign_skill"}, {"slot", 2}, {"skill", 5}});
    EXPECT_TRUE(h.net.sent.empty());
    EXPECT_EQ(h.log.last("assign_skill"), (Json{{"slot", 2}, {"skill", 5}}));
    // Missing fields do not drop the call: slot and skill are both read as 0 and the assignment
    // still happens.
    h.main._on_panel_action(Json{{"kind", "assign_skill"}});
    EXPECT_EQ(h.log.last("assign_skill"), (Json{{"slot", 0}, {"skill", 0}}));
    // The sent list is not cleared anywhere in this test, so this covers both calls.
    EXPECT_TRUE(h.net.sent.empty());
}

TEST(PanelActions, AutoToggleFlipsAutoSyncsAndRefreshesThePanels) {
    DispatchHarness h;
    // Both passes share one harness, so the second starts from what the first left: off becomes
    // on, then off again.
    for (bool expect : {true, false}) {
        h.log.clear();
        h.main._on_panel_action(Json{{"kind", "auto_toggle"}});
        EXPECT_EQ(h.main.autohunt.auto_on, expect);
        // The panels hold their own copy of the flag. It has to follow the one in autohunt, or the
        // page would show the old state after its refresh.
        EXPECT_EQ(h.panels.auto_on, expect);
        EXPECT_EQ(h.log.count("panels.refresh"), 1u);
        EXPECT_TRUE(h.net.sent.empty());
    }
}

TEST(PanelActions, AutoSettingsKeepsAMissingValueAndSavesTheSettingsFile) {
    StartupEnv env;
    auto m = env.controller();
    // Set directly in memory, so 45 can reach the file only if the action writes the value that
    // its record leaves out.
    m->autohunt.auto_hp_pct = 45;
    m->_on_panel_action(Json{{"kind", "auto_settings"}, {"mp", 25}});
    EXPECT_EQ(m->autohunt.auto_hp_pct, 45);
    EXPECT_EQ(m->autohunt.auto_mp_pct, 25);
    // A separate Settings object reads the file back, so the values checked come from the disk and
    // not from the controller's memory.
    eng::Settings saved;
    ASSERT_TRUE(saved.load(env.file("config.cfg")));
    EXPECT_EQ(saved.get_int("auto", "mp_pct"), 25);
    EXPECT_EQ(saved.get_int("auto", "hp_pct"), 45);
}

TEST(FeedbackHelpers, QuestRewardAndMapTexts) {
    struct Case {
        Json quest;
        const char* reward;
        const char* map;
    };
    // In the first row the zero stones drop out of the reward text and the item without a count
    // shows as x1. The others settle the map: hintMap wins over map, and targetMap is not used as
    // a fallback, so a quest with only targetMap gets an empty map. A null reward leaves that text
    // unchecked.
    const Case cases[] = {
        {{{"reward", {{"tuvi", 120}, {"stones", 0}, {"items", {{{"def", "hp_potion_s"}}}}}}},
         "120 tu vi · Name(hp_potion_s) x1", ""},
        {{{"hintMap", "cave"}, {"map", "forest"}}, nullptr, "cave"},
        {{{"map", "forest"}, {"targetMap", "cave"}}, nullptr, "forest"},
        {{{"targetMap", "cave"}}, nullptr, ""},
    };
    DispatchHarness h;
    for (const Case& c : cases) {
        const Json q = h.main._normalize_quest(Json{{"quest", c.quest}});
        if (c.reward) {
            EXPECT_EQ(q["reward"], c.reward);
        }
        EXPECT_EQ(q["map"], c.map) << c.quest.dump();
        if (c.quest.contains("targetMap")) {
            EXPECT_EQ(q["targetMap"], c.quest["targetMap"]) << "kept as it came";
        }
    }
}

TEST(FeedbackHelpers, OverlappingShakesKeepTheStrongestAndTheLongest) {
    DispatchHarness h;
    QuilFeedback& fb = h.main.feedback;
    fb._add_shake(3.5, 0.18);
    fb._add_shake(2.0, 0.4);
    EXPECT_DOUBLE_EQ(fb._shake_mag, 3.5);
    EXPECT_DOUBLE_EQ(fb._shake_t, 0.4);
    EXPECT_DOUBLE_EQ(fb._shake_dur, 0.4);
}

}  // namespace
