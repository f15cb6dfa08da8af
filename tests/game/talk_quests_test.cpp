// Sect daily quests on the assembly grounds, village side quests and the rotating daily remarks,
// on the recording doubles; and a daily offer read to its end reaching the loopback game server.
#include <gtest/gtest.h>

#include "game/hud/quil_hud.h"
#include "game/login_rig.h"
#include "game/world/quil_world.h"
#include "support/dispatch_harness.h"

using eng::Json;

namespace {

// Drives the talk and quest code at two levels. Most tests use this rig: enter() delivers an
// enter_ok message with a player state, talk() opens a conversation and returns its lines, and
// read_to_end() then advances it and returns the messages sent since talk() began. The tests edit
// the quest states themselves between talks. The last two tests use InGameRig instead, emitting
// the world view's signals and waiting for messages to reach a loopback server.
struct QuestTalkRig : DispatchHarness {
    void enter(std::string_view map, const Json& self) {
        Json state{{"id", 7}, {"level", 30}, {"story", 28}, {"x", 640}, {"y", 1120}};
        // Fields from the test are written over the defaults, so a level of 5 replaces the 30.
        for (const auto& [k, v] : self.items()) state[k] = v;
        main._on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", map}}}});
        // Closes whatever conversation entering may have opened, so the next talk() starts from
        // none.
        main.dialogue._dialogue_close();
    }
    /** Talks to id; every line of the conversation it opened, as "speaker: text". */
    std::vector<std::string> talk(std::string_view id) {
        // Both records are emptied so the lines and messages read later belong to this
        // conversation alone.
        log.clear();
        net.sent.clear();
        main.talk._talk_npc(id);
        std::vector<std::string> out;
        if (!hud.dialogue) return out;
        // The first line has already left the queue for the screen, so it is taken from the log;
        // the rest are still queued.
        const Json& first = log.last("show_dialogue");
        out.push_back(eng::read_str(first, "speaker") + ": " + eng::read_str(first, "text"));
        for (const QuilDialogueLine& l : main.dialogue._dialogue_queue) out.push_back(l.speaker + ": " + l.text);
        return out;
    }
    std::vector<std::string> read_to_end() {
        // The limit of 40 ends the loop even if a conversation never closes.
        for (int i = 0; i < 40 && hud.dialogue; ++i) main.dialogue._dialogue_advance();
        std::vector<std::string> out;
        // Messages are compared as text, which also shows whether an id went out as a number or as
        // a quoted string.
        for (const Json& m : net.sent) out.push_back(eng::dump_json(m));
        return out;
    }
};

using Lines = std::vector<std::string>;

// The target is 5, so progress 5 is a finished quest and 2 an unfinished one. The id may be a
// number or a string and goes into the title: 3 gives T3, d1 gives Td1. Fields in extra are
// written last and replace these.
Json daily(const Json& id, int sect, std::string_view state, int progress, const Json& extra = Json::object()) {
    Json q{{"id", id},
           {"npc", "thach_cam"},
           {"npcName", "Thạch Cẩm"},
           {"sect", sect},
           {"state", state},
           {"progress", progress},
           {"target", 5},
           {"title", "T" + eng::id_text(id)},
           {"desc", "D"},
           {"reward", {{"stones", 50}, {"tuvi", 120}}},
           {"dialogueAccept", {{{"speaker", "Thạch Cẩm"}, {"text", "Nhận việc, {TÊN}."}}}},
           {"dialogueReturn", {{{"speaker", "Thạch Cẩm"}, {"text", "Xong rồi."}}}}};
    for (const auto& [k, v] : extra.items()) q[k] = v;
    return q;
}

/** What the loopback server received of one type, as sent text. */
Lines received(const test::QuilGameServer& server, std::string_view type) {
    Lines out;
    for (const Json& m : server.received()) {
        if (eng::read_str(m, "t") == type) out.push_back(eng::dump_json(m));
    }
    return out;
}

}  // namespace

TEST(TalkQuests, DailyQuestsHandInThenReportThenOffer) {
    QuestTalkRig h;
    const Json ready = daily(3, 1, "active", 5);
    const Json unfinished = daily(2, 1, "active", 2);
    const Json offered = daily("d1", 1, "available", 0);
    // The finished quest stands last in the list and the offered one first, so the order of the
    // answers can't come from list order.
    h.enter("assembly", {{"sect", 1}, {"name", "An"}, {"dailyQuests", {offered, unfinished, ready}}});
    EXPECT_EQ(h.talk("thach_cam"), Lines{"Thạch Cẩm: Xong rồi."});
    EXPECT_EQ(h.read_to_end(), Lines{R"({"t":"daily_quest_claim","id":3})"});

    h.state_mut()["dailyQuests"] = Json::array({offered, unfinished});
    EXPECT_EQ(h.talk("thach_cam"), Lines{"Thạch Cẩm: T2 — D (2/5)"});
    EXPECT_TRUE(h.read_to_end().empty());

    h.state_mut()["dailyQuests"] = Json::array({offered});
    EXPECT_EQ(h.talk("thach_cam"), (Lines{"Thạch Cẩm: Nhận việc, An.", "Thạch Cẩm: Td1 — D Thưởng 50 Linh Thạch, 120 tu vi."}));
    EXPECT_EQ(h.read_to_end(), Lines{R"({"t":"daily_quest_accept","id":"d1"})"}) << "the id as received";
}

// Progress 5 of 5 alone is not enough: with 2 of 3 items the quest still reports, and raising
// itemProgress to 3 brings the return text.
TEST(TalkQuests, AKillAndItemQuestWaitsForItsItems) {
    QuestTalkRig h;
    const Json obj{{"type", "kill_and_item"}, {"itemTarget", 3}};
    h.enter("assembly", {{"sect", 1}, {"dailyQuests", {daily(4, 1, "active", 5, {{"objective", obj}, {"itemProgress", 2}})}}});
    EXPECT_EQ(h.talk("thach_cam"), Lines{"Thạch Cẩm: T4 — D (5/5)"});
    h.state_mut()["dailyQuests"][0]["itemProgress"] = 3;
    EXPECT_EQ(h.talk("thach_cam"), Lines{"Thạch Cẩm: Xong rồi."});
}

TEST(TalkQuests, DailyRefusalsAndWhereDailiesAreTaken) {
    struct Case {
        const char* what;
        int sect;
        Json quests;
        Lines want;
    } cases[] = {
        {"not yet a disciple", 0, {daily(1, 1, "available", 0)},
         {"Thạch Cẩm: Nhiệm vụ ngày chỉ dành cho đệ tử đã nhập môn. Qua thí luyện rồi hãy quay lại."}},
        {"another sect's overseer", 2, {daily(1, 1, "available", 0)},
         {"Thạch Cẩm: Ngươi không phải đệ tử tông này. Hãy gặp giám sự tông mình để nhận nhiệm vụ ngày."}},
        {"all done for the day", 1, {daily(1, 1, "claimed", 5)},
         {"Thạch Cẩm: Hôm nay ngươi đã làm xong việc của tông rồi. Mai lại đến."}},
        {"spoken by the overseer's title without a name", 1,
         {daily(1, 1, "claimed", 5, {{"npcName", nullptr}}), daily(2, 1, "claimed", 5, {{"npcName", "Khác"}})},
         {"Giám sự: Hôm nay ngươi đã làm xong việc của tông rồi. Mai lại đến."}},
    };
    // Each row gets its own rig, so no state passes between them. In the last row the first
    // quest's null name gives the title Giám sự; the name Khác on the second quest is not used.
    for (const Case& c : cases) {
        QuestTalkRig h;
        h.enter("assembly", {{"sect", c.sect}, {"dailyQuests", c.quests}});
        EXPECT_EQ(h.talk("thach_cam"), c.want) << c.what;
        EXPECT_TRUE(h.read_to_end().empty()) << c.what;
    }
    QuestTalkRig off;
    off.enter("village", {{"sect", 1}, {"dailyQuests", {daily(1, 1, "available", 0)}}});
    EXPECT_EQ(off.talk("thach_cam"), Lines{": Thôn ta nghèo, nhưng người trong thôn thì ấm lòng lắm."})
        << "off the assembly grounds, the character's own answer";
}

TEST(TalkQuests, VillageSideQuests) {
    // The target is 5 again: active at 5 is claimed, active at 2 reports with the zone, and the
    // other states tested are offered.
    const auto side = [](std::string_view state, int progress) {
        return Json{{"id", 11},     {"npc", "farmer_m"}, {"npcName", "Hứa Điền Sinh"}, {"state", state},
                    {"progress", progress}, {"target", 5}, {"desc", "Nhổ cỏ"}, {"objective", {{"zone", "Ruộng đông"}}}};
    };
    struct Case {
        const char* what;
        Json quest;
        Lines want;
        Lines sent;
    } cases[] = {
        {"done: the claim", side("active", 5), {"Hứa Điền Sinh: Làm tốt lắm cháu! Đây, chút quà của làng nghèo."},
         {R"({"t":"side_quest_claim","id":11})"}},
        {"under way", side("active", 2), {"Hứa Điền Sinh: Nhổ cỏ (2/5) — Ruộng đông"}, {}},
        {"offered", side("offered", 0), {"Hứa Điền Sinh: Nhổ cỏ"}, {R"({"t":"side_quest_accept","id":11})"}},
        {"any other state is offered again", side("claimed", 5), {"Hứa Điền Sinh: Nhổ cỏ"},
         {R"({"t":"side_quest_accept","id":11})"}},
    };
    for (const Case& c : cases) {
        QuestTalkRig h;
        h.enter("village", {{"sideQuests", {c.quest}}});
        // The quest's state does not change between the two talks, so the second must give the
        // same words and send the same message.
        for (int again = 0; again < 2; ++again) {
            EXPECT_EQ(h.talk("farmer_m"), c.want) << c.what;
            EXPECT_EQ(h.read_to_end(), c.sent) << c.what;
        }
    }
    QuestTalkRig off;
    off.enter("town", {{"sideQuests", {side("active", 5)}}});
    off.talk("farmer_m");
    EXPECT_TRUE(off.read_to_end().empty()) << "never off the village";
}

TEST(TalkQuests, RemarksRotateByStageAndCountOnEveryMap) {
    QuestTalkRig h;
    // The first entry is a plain string and must be skipped. Lines are grouped by stage: level 5
    // uses pre9, level 10 uses mid, and level 30 finds none.
    h.defs.daily_dialogue = Json::array(
        {"not a record",
         {{"npc", "farmer_f"}, {"name", "Hứa Ngọc Lựu"}, {"stages", {{"pre9", {"a {TÊN}", "b"}}, {"mid", {"c", "d", "e"}}}}}});
    h.enter("village", {{"level", 5}, {"name", "An"}});
    EXPECT_EQ(h.talk("farmer_f"), Lines{"Hứa Ngọc Lựu: a An"});
    EXPECT_EQ(h.talk("farmer_f"), Lines{"Hứa Ngọc Lựu: b"});
    EXPECT_EQ(h.talk("farmer_f"), Lines{"Hứa Ngọc Lựu: a An"});
    h.enter("town", {{"level", 5}});
    EXPECT_EQ(h.talk("farmer_f"), Lines{": Thôn ta nghèo, nhưng người trong thôn thì ấm lòng lắm."})
        << "picked but not said off the village";
    // The pick is the count modulo the number of lines, and the count then goes up by one. Counts
    // 0, 1 and 2 over the two pre9 lines gave a, b, a, and the town talk used up 3. At level 10
    // the count of 4 over three mid lines gives index 1, which is d.
    EXPECT_EQ(h.main.talk._npc_talk_counts["farmer_f"], 4);
    h.enter("village", {{"level", 10}});
    EXPECT_EQ(h.talk("farmer_f"), Lines{"Hứa Ngọc Lựu: d"}) << "the fifth pick, in the mid stage";
    h.enter("village", {{"level", 30}});
    EXPECT_EQ(h.talk("farmer_f"), Lines{": Thôn ta nghèo, nhưng người trong thôn thì ấm lòng lắm."})
        << "no post30 lines: no remark, and the count stays";
    EXPECT_EQ(h.main.talk._npc_talk_counts["farmer_f"], 5);
}

TEST(TalkQuests, ADailyOfferReadToItsEndReachesTheServer) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    rig.server.push({{"t", "map_change"}, {"map", {{"id", "assembly"}}}, {"x", 900}, {"y", 1500}});
    rig.server.push({{"t", "self"}, {"sect", 1}, {"dailyQuests", {daily(7, 1, "available", 0)}}});
    // Both pushed messages come over the loopback connection, so frames are stepped until the map
    // and the sect have arrived.
    ASSERT_TRUE(rig.step_until([&] {
        return rig.main->world->map_id() == "assembly" && eng::read_int(*rig.main->self_state, "sect", 0) == 1;
    }));
    rig.main->dialogue._dialogue_close();  // the sect's welcome
    auto* view = static_cast<QuilWorld*>(rig.main->find_child("world"));
    ASSERT_NE(view, nullptr);
    // The signal is emitted directly, with no pointer or hit test involved, and the conversation
    // must be open as soon as the call returns.
    view->npc_tapped.emit("thach_cam");  // the overseer stands some 70 px away
    ASSERT_TRUE(rig.main->hud->dialogue_open());
    for (int i = 0; i < 8 && rig.main->hud->dialogue_open(); ++i) rig.main->hud_view->dialogue_next.emit();
    EXPECT_FALSE(rig.main->hud->dialogue_open());
    ASSERT_TRUE(rig.step_until([&] { return !received(rig.server, "daily_quest_accept").empty(); }));
    EXPECT_EQ(received(rig.server, "daily_quest_accept"), Lines{R"({"t":"daily_quest_accept","id":7})"});
}

TEST(TalkQuests, TheWorldViewsSpotAndMonsterTapsAreWired) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    auto* view = static_cast<QuilWorld*>(rig.main->find_child("world"));
    ASSERT_NE(view, nullptr);
    // The spot is placed on the player's own position, so distance can't hold the message back.
    const eng::Vec2 at = rig.main->self_pos;
    view->spot_tapped.emit(Json{{"x", at.x}, {"y", at.y}, {"kind", "daily"}, {"dailyId", 7}});
    view->monster_tapped.emit(Json(501));
    EXPECT_EQ(rig.main->casting._target_id, Json(501));
    ASSERT_TRUE(rig.step_until([&] { return !received(rig.server, "daily_quest_spot").empty(); }));
    // The daily id enters as the number 7 and leaves as a string, unlike the accept message, which
    // keeps the id as received.
    EXPECT_EQ(received(rig.server, "daily_quest_spot"), Lines{R"({"t":"daily_quest_spot","id":"7"})"});
}
