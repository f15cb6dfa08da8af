// Casts, loot, death, errors, chat and panel data; and messages that must change nothing.
#include <gtest/gtest.h>

#include "support/dispatch_harness.h"

using eng::Json;

namespace {

class DispatchMisc : public ::testing::Test {
protected:
    // Entering the game first matters because some handlers act differently before it, such as
    // errors. Clearing the log afterwards lets the tests count only their own calls.
    void SetUp() override {
        h.feed(R"({"t":"enter_ok","self":{"id":7,"level":3,"hp":50,"hpMax":100}})");
        h.log.clear();
    }
    DispatchHarness h;
};

TEST_F(DispatchMisc, MessagesWithoutAKnownTypeChangeNothing) {
    // This is a copy, not a reference, so it keeps the old values for comparison if a message does
    // alter the state.
    Json before = h.state();
    eng::Vec2 pos = h.main.self_pos;
    // The record cases with "hp" would visibly change the state if they were taken for a "self"
    // message. The last three are a list around a good message and two texts that do not parse.
    for (const char* text : {R"({"hp":1,"level":99})", R"({"t":"selfie","hp":1})", R"({"t":5,"hp":1})",
                             R"({"t":null})", R"({"t":"SELF","hp":1})", R"([{"t":"self"}])", "not json", "{"}) {
        h.feed(text);
        EXPECT_EQ(h.state(), before) << text;
    }
    // The total covers calls of any name, so even a harmless toast would fail the test.
    EXPECT_EQ(h.log.total, 0u);
    EXPECT_EQ(h.main.self_pos, pos);
}

TEST_F(DispatchMisc, CastOkStartsTheCooldownAndEndsThePendingCast) {
    h.main.casting._pending_cast_skill = 2;
    h.feed(R"({"t":"cast_ok","skill":2})");
    EXPECT_EQ(h.log.last("start_cooldown"), (Json{{"idx", 2}, {"cd", 0.6}}));
    // The value -1 means that no cast is waiting for an answer.
    EXPECT_EQ(h.main.casting._pending_cast_skill, -1);

    h.main.casting._pending_cast_skill = 1;
    h.feed(R"({"t":"cast_ok","skill":3,"cdMs":2500})");  // not the pending one: still its cooldown
    EXPECT_EQ(h.log.last("start_cooldown"), (Json{{"idx", 3}, {"cd", 2.5}}));
    EXPECT_EQ(h.main.casting._pending_cast_skill, 1);
}

TEST_F(DispatchMisc, RejectedCastOnCooldownBuffersThePress) {
    h.main.casting._pending_cast_skill = 4;
    h.feed(R"({"t":"error","msg":"Chưa hồi chiêu","castRejected":true,"skill":4,"code":"cooldown","cdRemainMs":300})");
    EXPECT_EQ(h.main.casting._pending_cast_skill, -1);
    EXPECT_EQ(h.log.last("start_cooldown"), (Json{{"idx", 4}, {"cd", 0.3}}));
    EXPECT_EQ(h.main.casting._buffered_skill, 4);
    // The press outlives the cooldown. With 300 ms remaining, it is kept until 900 ms from now,
    // which leaves 600 ms after the skill is ready.
    EXPECT_EQ(h.main.casting._buffered_until, h.clock.now + 900);
    EXPECT_EQ(h.log.last("toast")["text"], "Chưa hồi chiêu");
}

TEST_F(DispatchMisc, RejectedTargetClearsItForTheOneRetry) {
    h.main.casting._pending_cast_skill = 1;
    h.main.casting._target_id = 301;
    h.feed(R"({"t":"error","castRejected":true,"skill":1,"code":"out_of_range"})");
    // With the target cleared, the retry can pick a new one instead of being refused for the same
    // monster again.
    EXPECT_TRUE(h.main.casting._target_id.is_null());
    EXPECT_EQ(h.log.last("toast")["text"], "Có lỗi xảy ra.");

    h.main.casting._pending_cast_skill = 1;
    // This flag is what ends the cycle. A second refusal leaves the target alone, so a cast cannot
    // keep clearing and retrying.
    h.main.casting._pending_cast_retry = true;  // already the retry: the target stays
    h.main.casting._target_id = 302;
    h.feed(R"({"t":"error","castRejected":true,"skill":1,"code":"bad_target"})");
    EXPECT_EQ(h.main.casting._target_id, 302);
}

TEST_F(DispatchMisc, PlainErrorTouchesNoCastAndReachesTheLoginScreenBeforeTheGame) {
    h.main.casting._pending_cast_skill = 1;
    // Without "castRejected" the cast fields are ignored, although the skill matches the pending
    // one and a cooldown is given.
    h.feed(R"({"t":"error","msg":"Sai mật khẩu","skill":1,"code":"cooldown","cdRemainMs":500})");
    EXPECT_EQ(h.main.casting._pending_cast_skill, 1);
    EXPECT_EQ(h.log.count("start_cooldown"), 0u);
    EXPECT_EQ(h.log.count("set_login_status"), 0u);  // in the game: toast only

    // This harness has not entered the game, so the player is still at the login screen and the
    // text must appear there besides the toast.
    DispatchHarness login;
    login.feed(R"({"t":"error","msg":"Sai mật khẩu"})");
    EXPECT_EQ(login.log.last("toast")["text"], "Sai mật khẩu");
    EXPECT_EQ(login.log.last("set_login_status")["text"], "Sai mật khẩu");
}

struct LootCase {
    const char* name;
    // How long before the message the last kill happened, in milliseconds on the test clock.
    int64_t after_kill_ms;
    const char* msg;
    // The texts expected to float up at the kill position, in order; empty when the loot is only
    // listed in the toast.
    std::vector<std::string> numbers;
    const char* toast;  /**< nullptr: no toast */
};

TEST_F(DispatchMisc, LootFloatsNearAKillElseGoesToOneToast) {
    // The rows fence in the time limit: 1500 ms after a kill still floats numbers, 1600 ms does
    // not. Floated amounts are left out of the toast, so 30 points and an item give "+30 tu vi" in
    // the air and only the item in the toast. In the last row {} gets the generic name and "x",
    // not being a record, is skipped.
    const LootCase cases[] = {
        {"soon, points and item", 1500, R"({"t":"loot","tuvi":30,"items":[{"name":"Da Sói"}]})",
         {"+30 tu vi"}, "Rơi: Da Sói"},
        {"late, points and item", 1700, R"({"t":"loot","tuvi":30,"items":[{"name":"Da Sói"}]})",
         {}, "Nhận được: +30 tu vi, Da Sói"},
        {"soon, items only", 100, R"({"t":"loot","items":[{"def":"wolf_fang"}]})", {}, "Nhận được: wolf_fang"},
        {"soon, stones only", 100, R"({"t":"loot","stones":12.9})", {"+12 Linh Thạch"}, nullptr},
        {"nothing at all", 5000, R"({"t":"loot","tuvi":0,"stones":-4})", {}, nullptr},
        {"late, everything", 1600, R"({"t":"loot","tuvi":1,"stones":2,"items":[{},"x"]})",
         {}, "Nhận được: +1 tu vi, +2 Linh Thạch, vật phẩm"},
    };
    for (const LootCase& c : cases) {
        DispatchHarness fresh;
        // The kill is set back from the test clock instead of waiting, so the result does not
        // depend on real time.
        fresh.main._last_kill_msec = fresh.clock.now - c.after_kill_ms;
        fresh.main._last_kill_pos = {100, 200};
        fresh.feed(c.msg);
        std::vector<std::string> numbers;
        for (const auto* call : fresh.log.all("spawn_number")) numbers.push_back(call->args["text"]);
        EXPECT_EQ(numbers, c.numbers) << c.name;
        // Everything goes into one toast at most, however many amounts and items the message
        // holds.
        EXPECT_EQ(fresh.log.count("toast"), c.toast ? 1u : 0u) << c.name;
        if (c.toast) {
            EXPECT_EQ(fresh.log.last("toast")["text"], c.toast) << c.name;
        }
    }
}

TEST_F(DispatchMisc, DeathDefaultsAndRespawn) {
    // Auto-hunt, the target and the running tribulation are switched on first, so the checks below
    // prove that death ends them and not that they were off anyway.
    h.main.autohunt.auto_on = true;
    h.main.casting._target_id = 3;
    h.main._self_tribulating = true;
    h.feed(R"({"t":"dead"})");
    EXPECT_TRUE(h.main._dead);
    EXPECT_FALSE(h.main.autohunt.auto_on);
    EXPECT_FALSE(h.main._self_tribulating);
    EXPECT_TRUE(h.main.casting._target_id.is_null());
    EXPECT_TRUE(h.world.me->dead_v);
    EXPECT_DOUBLE_EQ(h.main.feedback._hurt_flash, 1.0);
    EXPECT_DOUBLE_EQ(h.main.feedback._shake_mag, 7.0);
    // A loss of 0, the default, is worded as no loss at all; the 250 further down gives the other
    // sentence.
    EXPECT_EQ(h.log.last("show_banner"),
              (Json{{"text", "Đã ngã xuống"}, {"sub", "Không mất tu vi · hồi sinh sau 5 giây"}, {"dur", 3.4}}));
    EXPECT_EQ(h.log.last("show_dead")["seconds"], 5.0);
    EXPECT_EQ(h.log.count("hide_tribulation"), 1u);
    EXPECT_EQ(h.log.last("set_auto")["on"], false);

    h.feed(R"({"t":"dead","tuviLoss":250,"respawnIn":8})");
    EXPECT_EQ(h.log.last("show_banner")["sub"], "Mất 250 tu vi · hồi sinh sau 8 giây");

    // The map differs from the current one, so it is set up again within the respawn. No y is
    // sent, and it remains the 1152 given by the entry without coordinates.
    h.feed(R"({"t":"respawned","map":"village","x":30})");
    EXPECT_FALSE(h.main._dead);
    EXPECT_FALSE(h.world.me->dead_v);
    EXPECT_EQ(h.world.me->spawn_fades, 1);
    EXPECT_EQ(h.world.me->hp_v, 100);  // no "hp": the actor keeps its own
    EXPECT_EQ(h.log.last("set_map")["info"], (Json{{"id", "village"}}));
    EXPECT_EQ(h.main.self_pos, (eng::Vec2{30, 1152}));
    // The scale is written as 0.9f because the logged value came from a float. As a double, 0.9
    // differs slightly and the records would not be equal.
    EXPECT_EQ(h.log.last("spawn_strip"), (Json{{"pos", {30.0, 1152.0}}, {"name", "heal"}, {"dir", 1}, {"scale", 0.9f}}));
    // The ring is centred 6 units off the player's y: 1152 - 6 = 1146.
    EXPECT_EQ(h.log.last("spawn_ring")["pos"], Json::array({30.0, 1146.0}));
    EXPECT_EQ(h.log.count("hide_dead"), 1u);
}

TEST_F(DispatchMisc, ChatSystemAndPanelData) {
    h.feed(R"({"t":"chat_msg","text":"Chào"})");
    EXPECT_EQ(h.log.last("add_chat"), (Json{{"name", "Đạo hữu"}, {"text", "Chào"}, {"system", false}}));
    h.feed(R"({"t":"system","text":"Bảo trì lúc 3 giờ"})");
    EXPECT_EQ(h.log.last("toast")["text"], "Bảo trì lúc 3 giờ");
    EXPECT_EQ(h.log.last("add_chat"), (Json{{"name", ""}, {"text", "Bảo trì lúc 3 giờ"}, {"system", true}}));
    h.feed(R"({"t":"rank_data","rows":"bad"})");
    // Rows of the wrong kind become an empty list, so the panel can loop over them without
    // checking.
    EXPECT_EQ(h.log.last("show_rank"), (Json{{"kind", "level"}, {"rows", Json::array()}}));
    h.feed(R"({"t":"checkin_data","day":2.9,"claimedToday":true})");
    EXPECT_EQ(h.log.last("show_checkin"), (Json{{"day", 2}, {"claimed", true}, {"rewards", Json::array()}}));
}

TEST_F(DispatchMisc, QuestDataNormalisesAndAnnouncesAClaim) {
    // Progress appears twice, and the one beside the quest wins over the one inside it: 2 is kept,
    // not 1. A reward that is already text is taken over unchanged.
    h.feed(R"({"t":"quest_data","quest":{"title":"Hái thuốc","objective":"Hái 3 cây","target":3,
               "progress":1,"reward":"Bí kíp","map":"forest"},"progress":2,"claimable":true})");
    EXPECT_EQ(h.main.quest, (Json{{"title", "Hái thuốc"}, {"objective", "Hái 3 cây"}, {"target", 3}, {"progress", 2},
                                  {"reward", "Bí kíp"}, {"map", "forest"}}));
    EXPECT_TRUE(h.main.quest_claimable);
    EXPECT_EQ(h.log.last("toast")["text"], "Nhiệm vụ hoàn thành — nhận thưởng ở bảng nhiệm vụ!");

    // Null, an empty record, a missing key and a list all mean no quest. The claim flag must go
    // too, or a reward could be offered for a quest that is no longer there.
    for (const char* none : {R"({"t":"quest_data","quest":null})", R"({"t":"quest_data","quest":{}})",
                             R"({"t":"quest_data"})", R"({"t":"quest_data","quest":[1]})"}) {
        h.feed(none);
        EXPECT_EQ(h.main.quest, Json::object()) << none;
        EXPECT_FALSE(h.main.quest_claimable) << none;
    }
}

TEST_F(DispatchMisc, InvReplacesBagAndEquipmentAndRefreshesThePanels) {
    h.feed_fixture("enter_ok_with_bag.json");
    h.log.clear();
    // The 7 in the list is not a record and is dropped, which leaves one item. The weapon's uid
    // 5.0 finds the bag's 5, so the slot points to that item instead of holding a second record.
    h.feed(R"({"t":"inv","items":[{"uid":5,"def":"mp_potion_m","qty":4},7],"equipped":{"weapon":{"uid":5.0}}})");
    ASSERT_EQ(h.main.inventory.size(), 1u);
    EXPECT_EQ(h.main.equipped.at("weapon"), h.main.inventory[0]);  // uids by text form
    EXPECT_EQ(h.log.last("set_potions"), (Json{{"hp", 0}, {"mp", 4}}));
    EXPECT_EQ(h.log.count("panels.refresh"), 1u);
    EXPECT_EQ(h.panels.items, h.main.inventory);

    // Here missing lists mean empty ones, in contrast to enter_ok, which leaves the bag alone when
    // none is sent.
    h.feed(R"({"t":"inv"})");
    EXPECT_TRUE(h.main.inventory.empty());
    EXPECT_TRUE(h.main.equipped.empty());
}

TEST_F(DispatchMisc, TrialStateIsKeptWhole) {
    h.feed(R"({"t":"trial_state","state":"running"})");
    // The message is stored as received, with its "t" and without the defaults for wave and total.
    // Code that reads the record must supply those itself.
    EXPECT_EQ(h.main.actions.trial, (Json{{"t", "trial_state"}, {"state", "running"}}));
}

}  // namespace
