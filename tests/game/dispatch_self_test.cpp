// The "self" message: key-by-key merge, the banners it raises and the look refresh.
#include <gtest/gtest.h>

#include "support/dispatch_harness.h"

using eng::Json;

namespace {

class DispatchSelf : public ::testing::Test {
protected:
    // The baseline has level 5, no sect, full hit points and a nested look, so the tests can
    // change one part and watch the rest.
    void SetUp() override {
        h.feed(R"({"t":"enter_ok","self":{"id":7,"name":"Lâm","level":5,"sect":0,"hp":100,"hpMax":100,
                   "visual":{"weapon":{"type":5,"enhance":3},"foot":1},"dailyQuests":[{"id":"a"},{"id":"b"}]}})");
        h.log.clear();
    }
    DispatchHarness h;
};

TEST_F(DispatchSelf, HitPointsAloneChangeOnlyHitPoints) {
    Json before = h.state();
    h.feed(R"({"t":"self","hp":50})");
    // The expected record is the old one with a single key changed. Comparing it whole also
    // catches keys that were added, lost or reset by the merge.
    before["hp"] = 50;
    EXPECT_EQ(h.state(), before);
    EXPECT_EQ(h.log.count("show_banner"), 0u);
    EXPECT_EQ(h.log.count("spawn_strip"), 0u);
    EXPECT_EQ(h.log.count("refresh_self_look"), 0u);
    EXPECT_EQ(h.world.me->hp_v, 50);
    EXPECT_EQ(h.log.last("set_self")["state"], h.state());
}

// The merge works on the top level only. The new look has no "weapon", so the old weapon
// disappears, and two daily quests become one; a merge into the nested records would keep stale
// parts.
TEST_F(DispatchSelf, NestedRecordsAndListsAreReplacedWhole) {
    h.feed(R"({"t":"self","visual":{"foot":2},"dailyQuests":[{"id":"c"}]})");
    EXPECT_EQ(h.state()["visual"], (Json{{"foot", 2}}));
    EXPECT_EQ(h.state()["dailyQuests"].size(), 1u);
    EXPECT_EQ(h.state()["name"], "Lâm");
}

struct LevelCase {
    const char* name;
    const char* msg;
    // The level given at entry, against which the message's level is compared.
    int start_level;
    const char* banner;  /**< the banner's title; null for none */
};

TEST_F(DispatchSelf, LevelRiseBannerRules) {
    // A banner needs a higher level or the "levelup" flag, and "breakthrough" suppresses it even
    // when both are present. Going from 0 to 1 shows the ceremony's own title, and going down from
    // 5 to 4 shows nothing.
    const LevelCase cases[] = {
        {"level above the old one", R"({"t":"self","level":6})", 5, "Đột phá Realm0"},
        {"flag with the same level", R"({"t":"self","levelup":true})", 5, "Đột phá Realm0"},
        {"tribulation success has its own show", R"({"t":"self","level":10,"levelup":true,"breakthrough":true})", 5,
         nullptr},
        {"first level runs the ceremony instead", R"({"t":"self","level":1})", 0, "Luyện Khí tầng 1"},
        {"level going down", R"({"t":"self","level":4})", 5, nullptr},
    };
    for (const LevelCase& c : cases) {
        DispatchHarness fresh;
        fresh.feed(R"({"t":"enter_ok","self":{"level":)" + std::to_string(c.start_level) + "}}");
        fresh.log.clear();
        fresh.feed(c.msg);
        EXPECT_EQ(fresh.log.count("show_banner"), c.banner ? 1u : 0u) << c.name;
        if (c.banner) {
            EXPECT_EQ(fresh.log.last("show_banner")["text"], c.banner) << c.name;
        }
        // The strips go together with the banner: two when it is shown, none when it is not.
        EXPECT_EQ(fresh.log.count("spawn_strip"), c.banner ? 2u : 0u) << c.name;
    }
}

TEST_F(DispatchSelf, LevelUpBannerNamesTheRealmAndLevel) {
    // Level 11 lies in another realm than level 5, so this also checks that the title and the line
    // under the actor use the new level, not the old one.
    h.feed(R"({"t":"self","level":11})");
    EXPECT_EQ(h.log.last("show_banner"), (Json{{"text", "Đột phá Realm1"}, {"sub", "Lv 11"}, {"dur", 3.4}}));
    EXPECT_EQ(h.log.last("spawn_strip")["name"], "ceremony_pillar");
    EXPECT_EQ(h.world.me->sub, "Realm1");
    EXPECT_EQ(h.world.player_level, 11);
}

TEST_F(DispatchSelf, StaleLevelUpFlagInTheStateRaisesNothingLater) {
    h.feed(R"({"t":"self","levelup":true})");
    h.log.clear();
    // The merged state may still hold the flag from the first message. The banner must follow the
    // message itself, or each later hit point update would raise it again.
    h.feed(R"({"t":"self","hp":20})");
    EXPECT_EQ(h.log.count("show_banner"), 0u);
}

TEST_F(DispatchSelf, LookRefreshOnlyWhenTheVisualChanges) {
    h.feed(R"({"t":"self","visual":{"foot":1,"weapon":{"enhance":3,"type":5}}})");  // same, other order
    // The looks are compared by content. A comparison that depended on key order would rebuild the
    // actor's look without need.
    EXPECT_EQ(h.log.count("refresh_self_look"), 0u);
    h.feed(R"({"t":"self","visual":{"foot":1,"weapon":{"enhance":4,"type":5}}})");
    EXPECT_EQ(h.log.count("refresh_self_look"), 1u);
}

// The celebration is tied to the step from sect 0 to a real one, not to the presence of the key,
// so the repeated sect 2 at the end stays silent.
TEST_F(DispatchSelf, JoiningASectCelebratesOnce) {
    // The dialogue is put into the definitions before the message is fed, since joining is handled
    // at once within that call.
    h.defs.dialogue = Json::array({Json{{"speaker", "Sư phụ"}, {"text", "Chào {name}"}}});
    h.feed(R"({"t":"self","sect":2,"branch":1,"element":4})");
    EXPECT_EQ(h.log.last("show_banner"),
              (Json{{"text", "Đệ tử Sect2"}, {"sub", "Branch2.1 · Hệ Elem4 · Con đường đã định"}, {"dur", 3.4}}));
    EXPECT_EQ(h.log.last("toast")["text"], "Đã học chiêu thức của Sect2!");
    EXPECT_DOUBLE_EQ(h.main._ceremony_t, 2.6);
    EXPECT_EQ(h.world.me->sub, "Realm0 · Sect2");
    EXPECT_EQ(h.log.count("refresh_self_look"), 1u);
    h.log.clear();

    h.feed(R"({"t":"self","sect":2})");
    EXPECT_EQ(h.log.count("show_banner"), 0u);
    EXPECT_EQ(h.log.count("toast"), 0u);
}

TEST_F(DispatchSelf, StoryStepAndOpenPanelRefresh) {
    h.feed(R"({"t":"self","story":9})");
    EXPECT_EQ(h.main.story_step, 9);
    EXPECT_EQ(h.log.last("refresh_story_npcs")["story"], 9);
    EXPECT_EQ(h.log.count("panels.refresh"), 0u);
    h.panels.open = true;
    h.feed(R"({"t":"self","stones":5})");
    EXPECT_EQ(h.log.count("panels.refresh"), 1u);
    // The last message carries no story value, and the step from the earlier one must survive
    // instead of falling back to 0.
    EXPECT_EQ(h.main.story_step, 9);
}

TEST_F(DispatchSelf, StateIsSharedByReferenceWithThePanels) {
    h.feed(R"({"t":"self","stones":5})");
    // Both sides are pointers, so this checks that they share one record, not that two records are
    // equal.
    EXPECT_EQ(h.panels.self_state, h.main.self_state);
    h.feed(R"({"t":"enter_ok","self":{"stones":99}})");
    // Entry overwrites the contents of the shared record and keeps its address. A newly allocated
    // record would leave the panels showing the old 5 stones.
    EXPECT_EQ(eng::read_int(*h.panels.self_state, "stones"), 99);  // replaced in place
}

struct FracCase {
    const char* state;
    double frac;
};

TEST(DispatchSelfHelpers, HitPointFraction) {
    // The fraction is hp / hpMax kept within 0 and 1: 50 / 200 gives 0.25, -3 / 10 gives 0 and 30
    // / 10 gives 1. With either number missing, or a maximum below zero, these cases read as full.
    const FracCase cases[] = {
        {R"({"hp":50,"hpMax":200})", 0.25}, {R"({"hpMax":80})", 1.0},      {R"({"hp":5})", 1.0},
        {R"({"hp":-3,"hpMax":10})", 0.0},   {R"({"hp":30,"hpMax":10})", 1.0}, {R"({"hp":5,"hpMax":-1})", 1.0},
    };
    for (const FracCase& c : cases) {
        DispatchHarness h;
        *h.main.self_state = *eng::parse_json(c.state);
        EXPECT_DOUBLE_EQ(h.main._hp_frac(), c.frac) << c.state;
    }
}

TEST(DispatchSelfHelpers, FacingFromNamesAndNumbers) {
    // One harness serves the whole list because the facing carries over. The last two inputs are
    // not understood and must leave the "up" set just before, so the order of the rows matters.
    DispatchHarness h;
    // Diagonals reduce to one of four facings, and not by a common rule: "downright" becomes
    // "down" while "downleft" becomes "left". Numbers go by their sign, so -0.5 is left and 3 is
    // right.
    const std::pair<Json, const char*> cases[] = {
        {"downright", "down"}, {"upright", "right"}, {"downleft", "left"}, {-0.5, "left"},
        {3, "right"},          {"up", "up"},         {"sideways", "up"},    {Json::object(), "up"},
    };
    for (const auto& [f, facing] : cases) {
        h.main._set_facing(f);
        EXPECT_EQ(h.main.self_facing, facing) << f.dump();
        EXPECT_EQ(h.main.self_dir, h.main.self_facing == "left" ? -1 : 1);
    }
}

}  // namespace
