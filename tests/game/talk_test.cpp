// Talking to characters on the recording doubles: the taps and their distances, the opening
// story's steps, the elder, the chief and the characters' own answers. Requests are read as the
// recording net receives them, each only once the conversation was read to its end.
#include <gtest/gtest.h>

#include "game/core/quil_talk_lines.h"
#include "support/dispatch_harness.h"

using eng::Json;
using eng::Vec2;
namespace L = QuilTalkLines;

namespace {

/** In the game at (640, 1120); the story at step n - 1 when a quest numbered n is given. */
struct TalkRig : DispatchHarness {
    // Feeds a whole enter_ok through the main controller, so a test starts from state the game
    // built itself. Without a quest the story stands at step 28. A quest numbered 12 puts it at
    // 11, which makes that quest the current one.
    void enter(std::string_view map, const Json& self = Json::object(), const Json& quest = Json()) {
        Json state{{"id", 7}, {"level", 30}, {"hp", 100}, {"hpMax", 100}, {"x", 640}, {"y", 1120}, {"story", 28}};
        if (quest.is_object()) {
            // Replaced only when a quest is given: entering again on the same rig without one
            // leaves the earlier quest list in place.
            defs.quests = Json::array({quest});
            state["story"] = eng::read_int(quest, "n", 1) - 1;
        }
        // Written last, so a key in self wins over the defaults above, the story step included.
        for (const auto& [k, v] : self.items()) state[k] = v;
        main._on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", map}}}});
        // Closed before the two clears below, so that whatever the arrival showed or sent is gone
        // from the records too.
        main.dialogue._dialogue_close();  // an arrival narration
        log.clear();
        net.sent.clear();
    }
    /** The conversation now open, every line: {speaker, text}; empty when none is open. */
    std::vector<Json> shown() const {
        // The line on screen has already left the queue, so it is taken from the last recorded
        // show_dialogue and the queue supplies the rest. Clearing the log while a box is open
        // would therefore lose the first line.
        std::vector<Json> out;
        if (!hud.dialogue) return out;
        out.push_back(log.last("show_dialogue"));
        for (const QuilDialogueLine& l : main.dialogue._dialogue_queue) out.push_back({{"speaker", l.speaker}, {"text", l.text}});
        return out;
    }
    /** Talks to id, the box shut first; the conversation it opened. */
    std::vector<Json> talk(std::string_view id) {
        // Closing comes before the clears, so the records afterwards hold just what this talk
        // caused. Closing a half-read conversation drops its ending, as the Escape test shows, so
        // an earlier talk cannot send into this one.
        main.dialogue._dialogue_close();
        log.clear();
        net.sent.clear();
        main.talk._talk_npc(id);
        return shown();
    }
    /** Advances as a player does until the box closes. */
    void read_to_end() {
        // The bound of 40 makes a conversation that never closes fail the test's expectations
        // instead of hanging the run.
        for (int i = 0; i < 40 && hud.dialogue; ++i) main.dialogue._dialogue_advance();
    }
    // Compared as text, so the expectations also fix the order of the keys and the form of the
    // numbers: "7" as a string differs from 7, and 7 from 7.0.
    std::vector<std::string> sent_text() const {
        std::vector<std::string> out;
        for (const Json& m : net.sent) out.push_back(eng::dump_json(m));
        return out;
    }
    // The toasts since the log was last cleared, oldest first. They pile up over several taps
    // unless talk() or a clear comes between.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const CallLog::Call* c : log.all("toast")) out.push_back(eng::read_str(c->args, "text"));
        return out;
    }
};

// The same two keys that shown() gives a queued line, so the two compare directly. An empty
// speaker stands for narration.
Json line(std::string_view speaker, std::string_view text) { return {{"speaker", speaker}, {"text", text}}; }

using Texts = std::vector<std::string>;

// A quest the hunter gives in the village, with placeholder title "T" and description "D" that
// turn up in the chief's line. {TÊN} becomes the player's name: "Chào An." for An, "Chào Đạo hữu."
// when the state has no name.
Json guide_quest(int n, const Json& objective, const Json& extra = Json::object()) {
    Json q{{"n", n},         {"title", "T"},        {"desc", "D"},         {"map", "village"},
           {"npc", "hunter"}, {"npcName", "Thợ săn"}, {"dialogue", "Chào {TÊN}."}, {"objective", objective}};
    // Same-named keys are overwritten, so a test can move the quest to another map or giver
    // without building it anew.
    for (const auto& [k, v] : extra.items()) q[k] = v;
    return q;
}

}  // namespace

TEST(Talk, ATappedCharacterTalksWithin130Pixels) {
    TalkRig h;
    h.enter("village", {{"name", "An"}});
    // The player stands at x 640 on the same row, so 771 is 131 pixels away, one too many. The 770
    // further down is exactly 130 and still talks: the limit itself is included.
    h.world.npc_spots["hunter"] = {771, 1120};
    h.main.talk._on_npc_tapped("hunter");
    EXPECT_EQ(h.toasts(), Texts{std::string(L::WALK_TO_NPC)});
    EXPECT_FALSE(h.hud.dialogue);

    h.world.npc_spots["hunter"] = {770, 1120};
    h.main.talk._on_npc_tapped("hunter");
    EXPECT_EQ(h.shown(), std::vector<Json>{line("", L::HUNTER)});

    // The flag is lowered by hand and the log kept, so shown() must find a newer show_dialogue
    // than the hunter's to pass.
    h.hud.dialogue = false;
    h.main.talk._on_npc_tapped("stranger");  // no place known on this map: talks
    EXPECT_EQ(h.shown(), std::vector<Json>{line("", L::VILLAGER)});

    h.hud.dialogue = false;
    h.main._dead = true;
    // Cleared so that the count below covers this one tap: neither a conversation nor a toast may
    // follow it.
    h.log.clear();
    h.main.talk._on_npc_tapped("stranger");
    EXPECT_EQ(h.log.calls.size(), 0u) << "nothing while dead";
}

TEST(Talk, QuestSpotTaps) {
    // This point is 60 pixels from the player. The first case taps a spot at x 861, which is 221
    // pixels away, and is refused although the quest's own point is near: the distance is measured
    // to the tapped spot.
    const Json reach{{"type", "reach"}, {"map", "village"}, {"x", 700}, {"y", 1120}};
    // Each row separates what a tap sends at once from what waits for reading. Daily and collect
    // spots open no box and send straight away, while reach and kill_reach points hold their
    // story_advance until the last line is read. A collect spot's index goes out as "spot"; a
    // reach point's index does not.
    struct Case {
        const char* what;
        // Json() gives no quest. The daily spot still works then, since it goes by its own dailyId
        // (7.0 is sent as "7"), while a plain spot does nothing.
        Json quest;
        Json spot;
        Texts at_once;                /**< what goes out with the tap */
        std::vector<Json> lines;      /**< the conversation it opens */
        Texts after;                  /**< what goes out once it is read */
        Texts toasts;
    } cases[] = {
        {"out of reach", guide_quest(3, reach), {{"x", 861}, {"y", 1120}}, {}, {}, {},
         {std::string(L::WALK_TO_SPOT)}},
        {"a daily spot at once, its id canonical", Json(),
         {{"x", 700}, {"y", 1120}, {"kind", "daily"}, {"dailyId", 7.0}}, {R"({"t":"daily_quest_spot","id":"7"})"}, {},
         {}, {}},
        {"a collect spot at once", guide_quest(10, {{"type", "collect"}}), {{"x", 640}, {"y", 1120}, {"index", 2}},
         {R"({"t":"story_advance","step":10,"spot":2})"}, {}, {}, {}},
        {"a reach point after its line", guide_quest(3, reach), {{"x", 700}, {"y", 1120}, {"index", 0}}, {},
         {line("Thợ săn", "Chào An.")}, {R"({"t":"story_advance","step":3})"}, {}},
        {"a kill_reach point with its cutscene",
         guide_quest(3, {{"type", "kill_reach"}}, {{"dialogueCutscene", {{{"speaker", "{SP}"}, {"text", "Sét!"}}}}}),
         {{"x", 640}, {"y", 1120}}, {}, {line("Sư phụ", "Sét!")}, {R"({"t":"story_advance","step":3})"}, {}},
        {"a kill_reach point without one narrates its label",
         guide_quest(3, {{"type", "kill_reach"}, {"label", "Bàn đá"}}), {{"x", 640}, {"y", 1120}}, {},
         {line("", "Bàn đá")}, {R"({"t":"story_advance","step":3})"}, {}},
        {"no quest, nothing", Json(), {{"x", 640}, {"y", 1120}}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh rig for each row, so no quest, open box or request carries over to the next.
        TalkRig h;
        h.enter("village", {{"name", "An"}}, c.quest);
        h.main.talk._on_spot_tapped(c.spot);
        EXPECT_EQ(h.sent_text(), c.at_once) << c.what;
        EXPECT_EQ(h.shown(), c.lines) << c.what;
        EXPECT_EQ(h.toasts(), c.toasts) << c.what;
        // Emptied after the first check, so the last expectation sees nothing but what reading to
        // the end sends. A request that went out too early fails above, one sent twice fails
        // below.
        h.net.sent.clear();
        h.read_to_end();
        EXPECT_EQ(h.sent_text(), c.after) << c.what;
    }
}

TEST(Talk, EscapeSendsNothingAndTalkingAgainStartsOver) {
    TalkRig h;
    h.enter("village", {{"name", "An"}}, guide_quest(3, {{"type", "reach"}, {"map", "village"}, {"x", 640}, {"y", 1120}}));
    h.main.talk._on_spot_tapped(Json{{"x", 640}, {"y", 1120}});
    // Escape shuts the box without running the conversation's ending, so read_to_end then finds
    // nothing open and the step stays unsent.
    h.main._on_game_key(eng::Key::Escape);
    h.read_to_end();
    EXPECT_TRUE(h.net.sent.empty());
    // The quest is still at the same step, so the second tap opens the line again. Exactly one
    // request is expected, which shows that the abandoned conversation left no ending behind to
    // run along with this one.
    h.main.talk._on_spot_tapped(Json{{"x", 640}, {"y", 1120}});
    h.read_to_end();
    EXPECT_EQ(h.sent_text(), Texts{R"({"t":"story_advance","step":3})"});
}

TEST(Talk, AMonsterTapChoosesItAndStopsTheApproach) {
    TalkRig h;
    h.enter("village");
    // Raised by hand as if the player were already walking to a target; the tap has to lower it.
    h.main.motion._approach_target = true;
    h.main.talk._on_monster_tapped(Json(501));
    // The choice is held in two places, the casting part and the world view, and both must name
    // the same monster.
    EXPECT_EQ(h.main.casting._target_id, Json(501));
    EXPECT_EQ(h.world.selected, Json(501));
    EXPECT_FALSE(h.main.motion._approach_target);
    EXPECT_TRUE(h.net.sent.empty()) << "no attack";
}

TEST(Talk, AGuideActionQuestCountsBeforeItSends) {
    TalkRig h;
    // The objective wants 5 actions, and the count is kept by the casting part, not by the quest.
    h.enter("village", {{"name", "An"}}, guide_quest(4, {{"type", "action"}, {"target", 5}}));
    // The count is set together with the number of the quest it is for, here the current quest 4.
    h.main.casting._action_quest_n = 4;
    h.main.casting._action_count = 3;
    // With 3 of 5 done the giver's line is followed by a narrated reminder that shows the
    // progress, and reading both sends nothing. At 5 of 5 the reminder goes away and the request
    // carries the count.
    EXPECT_EQ(h.talk("hunter"), (std::vector<Json>{line("Thợ săn", "Chào An."),
                                                   line("", "Đứng gần đây, bấm nút Đánh 5 lần (3/5), rồi nói chuyện lại.")}));
    h.read_to_end();
    EXPECT_TRUE(h.net.sent.empty());

    h.main.casting._action_count = 5;
    EXPECT_EQ(h.talk("hunter"), std::vector<Json>{line("Thợ săn", "Chào An.")});
    h.read_to_end();
    EXPECT_EQ(h.sent_text(), Texts{R"({"t":"story_advance","step":4,"npc":"hunter","count":5})"});
}

// The quest lies in the forest while its giver stands in the village. Quest 3 follows the guide
// rules and speaks its "dialogue" on either map, but a kill quest still sends nothing, since
// talking does not complete it. Quest 12 follows the story rules: it speaks "dialogueAccept", and
// off the giver's map the hunter falls back to his own line.
TEST(Talk, GuideAndStoryGiversByMap) {
    struct Case {
        const char* what;
        int n;
        const char* type;
        const char* map;
        std::vector<Json> lines;
        Texts after;
    } cases[] = {
        {"a guide talk quest on its giver's map", 3, "talk", "village", {line("Thợ săn", "Chào An.")},
         {R"({"t":"story_advance","step":3,"npc":"hunter"})"}},
        {"a guide quest on its own map", 3, "items", "forest", {line("Thợ săn", "Chào An.")},
         {R"({"t":"story_advance","step":3,"npc":"hunter"})"}},
        {"a guide kill quest's giver only speaks", 3, "kill", "village", {line("Thợ săn", "Chào An.")}, {}},
        {"a story giver on its giver's map", 12, "kill", "village", {line("Lục Đăng", "Đi đi, An.")}, {}},
        {"a story giver only on its giver's map", 12, "kill", "forest", {line("", L::HUNTER)}, {}},
    };
    for (const Case& c : cases) {
        TalkRig h;
        // The extra keys move the quest to the forest over guide_quest's village, so the giver's
        // map and the quest's map differ in each row.
        h.enter(c.map, {{"name", "An"}},
                guide_quest(c.n, {{"type", c.type}},
                            {{"map", "forest"},
                             {"giverMap", "village"},
                             {"dialogueAccept", {{{"speaker", "Lục Đăng"}, {"text", "Đi đi, {TÊN}."}}}}}));
        EXPECT_EQ(h.talk("hunter"), c.lines) << c.what;
        h.read_to_end();
        EXPECT_EQ(h.sent_text(), c.after) << c.what;
    }
}

TEST(Talk, AStoryGiverSaysWhatIsMissing) {
    // {SP} in the return name is filled from the player's sect, so sect 2 in the second half reads
    // as Vân Tước.
    const Json q = guide_quest(12, {{"type", "kill"}},
                               {{"minLevel", 20}, {"returnNpcName", "{SP}"},
                                {"dialogueAccept", {{{"speaker", "Lục Đăng"}, {"text", "Đi đi."}}}}});
    TalkRig h;
    // Level 15 is under the required 20, so the accept lines still come first and a narrated line
    // then names both levels.
    h.enter("village", {{"level", 15}}, q);
    EXPECT_EQ(h.talk("hunter"), (std::vector<Json>{line("Lục Đăng", "Đi đi."),
                                                   line("", "Cần Lv20 để làm nhiệm vụ này (bạn đang Lv15).")}));
    // Entering again replaces the state. With storyPhase 1 the objective counts as done, and the
    // hunter, who is not the return character, points to the one who is instead of repeating his
    // accept lines.
    h.enter("village", {{"level", 25}, {"storyPhase", 1}, {"sect", 2}}, q);
    EXPECT_EQ(h.talk("hunter"),
              std::vector<Json>{line("Thợ săn", "Mục tiêu đã xong. Về gặp Vân Tước để trả nhiệm vụ.")});
    h.read_to_end();
    EXPECT_TRUE(h.net.sent.empty());
}

TEST(Talk, StoryHandInsOnlyToTheReturnCharacterOnItsMap) {
    // The chief's own line is built from the current quest's title and description, "T" and "D"
    // from guide_quest. It is what he says whenever the talk is not a hand-in.
    const std::string chief_line = std::string(L::CHIEF) + ": Việc trước mắt: T. D";
    // A hand-in needs the return character, the return map and a finished objective, the last
    // being storyPhase 1 or a quest of type talk. Rows two and three each break one of these; the
    // last meets them but is a guide quest, so the chief speaks for himself and nothing is sent.
    struct Case {
        const char* what;
        int n;
        const char* type;
        int phase;
        const char* map;
        std::string said;  /**< "speaker: text" of the one line shown */
        Texts after;
    } cases[] = {
        {"a finished story quest", 12, "kill", 1, "village", "Hứa Thủ Nguyên: Về rồi à, An.",
         {R"({"t":"story_advance","step":12,"npc":"hua_lao"})"}},
        {"not finished: the chief's own line", 12, "kill", 0, "village", chief_line, {}},
        {"finished, but off the return map", 12, "kill", 1, "town", chief_line, {}},
        {"a talk quest needs no finishing", 12, "talk", 0, "village", "Hứa Thủ Nguyên: Về rồi à, An.",
         {R"({"t":"story_advance","step":12,"npc":"hua_lao"})"}},
        {"a guide quest is never handed in", 5, "talk", 1, "village", chief_line, {}},
    };
    for (const Case& c : cases) {
        TalkRig h;
        h.enter(c.map, {{"name", "An"}, {"storyPhase", c.phase}},
                guide_quest(c.n, {{"type", c.type}},
                            {{"returnNpc", "hua_lao"},
                             {"returnMap", "village"},
                             {"dialogueReturn", {{{"speaker", "Hứa Thủ Nguyên"}, {"text", "Về rồi à, {TÊN}."}}}}}));
        const std::vector<Json> shown = h.talk("hua_lao");
        // Stops the test here when the count is wrong, since shown[0] below would be out of range
        // on an empty conversation.
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(eng::read_str(shown[0], "speaker") + ": " + eng::read_str(shown[0], "text"), c.said) << c.what;
        h.read_to_end();
        EXPECT_EQ(h.sent_text(), c.after) << c.what;
    }
}

TEST(Talk, TheSectMastersQuestIsHandedToTheOwnSectsRepresentative) {
    // Written out in full because both the giver and the return character are sect_master, an id
    // that the representative of the player's own sect has to stand in for.
    const Json q9{{"n", 9},
                  {"npc", "sect_master"},
                  {"npcName", "{SP}"},
                  {"giverMap", "assembly"},
                  {"returnNpc", "sect_master"},
                  {"returnMap", "assembly"},
                  {"dialogueReturn", {{{"speaker", "{SP}"}, {"text", "Tốt."}}}},
                  {"objective", {{"type", "talk"}}}};
    TalkRig h;
    // Lists sect 2 alone. The own representative of sect 3 still gets a name, so that name does
    // not come from this list; the toast for sect 2 further down does.
    h.defs.sect_list = Json::array({{{"id", 2}, {"name", "Phi Vũ Các"}, {"philosophy", "Gió không có hình."}}});
    h.enter("assembly", {{"sect", 3}}, q9);
    // The player is in sect 3, so sect_rep_3 takes the hand-in and {SP} gives that
    // representative's name. The request names sect_rep_3, not the quest's sect_master.
    EXPECT_EQ(h.talk("sect_rep_3"), std::vector<Json>{line("Liễu Mặc Hà", "Tốt.")});
    h.read_to_end();
    EXPECT_EQ(h.sent_text(), Texts{R"({"t":"story_advance","step":9,"npc":"sect_rep_3"})"});

    EXPECT_TRUE(h.talk("sect_rep_2").empty()) << "another sect's representative: no story step";
    EXPECT_EQ(h.toasts(), Texts{"Phi Vũ Các — Gió không có hình."});
    EXPECT_TRUE(h.net.sent.empty());
}

TEST(Talk, TheElderByMapAndTrial) {
    TalkRig h;
    // Without a sect, at level 9 and with the trial not done, the elder offers the trial. The
    // request waits until both lines are read, and the toast comes with it.
    h.enter("assembly", {{"sect", 0}, {"level", 9}});
    EXPECT_EQ(h.talk("elder"), (std::vector<Json>{line(L::ELDER, L::ELDER_TRIAL_OPEN), line(L::ELDER, L::ELDER_TRIAL_READY)}));
    EXPECT_TRUE(h.net.sent.empty());
    h.read_to_end();
    EXPECT_EQ(h.sent_text(), Texts{R"({"t":"trial_start"})"});
    EXPECT_EQ(h.toasts(), Texts{std::string(L::TRIAL_STARTED)});

    // Once the trial is done, the same talk opens the choice of sect directly, with no
    // conversation, and passes the player's gender on to it.
    h.enter("assembly", {{"sect", 0}, {"level", 9}, {"trialDone", true}, {"gender", "f"}});
    EXPECT_TRUE(h.talk("elder").empty());
    EXPECT_TRUE(h.sect_choice.open);
    EXPECT_EQ(h.sect_choice.gender, "f");

    // In town the request goes out with the first line. Reading on must not send a second one, so
    // the count stays at 1.
    h.enter("town", {{"sect", 0}, {"level", 3}});
    EXPECT_EQ(h.talk("elder"), (std::vector<Json>{line(L::ELDER, L::ELDER_TOWN_OMEN), line(L::ELDER, L::ELDER_TOWN_RECRUIT)}));
    EXPECT_EQ(h.sent_text(), Texts{R"({"t":"talk"})"}) << "at once";
    h.read_to_end();
    EXPECT_EQ(h.net.sent.size(), 1u);

    // Two ways to miss the trial: a player who already has a sect, and one without a sect at level
    // 8, one short of the 9 that passed above.
    for (const Json& self : {Json{{"sect", 1}, {"level", 40}}, Json{{"sect", 0}, {"level", 8}}}) {
        h.enter("assembly", self);
        EXPECT_EQ(h.talk("elder"), std::vector<Json>{line(L::ELDER, L::ELDER_ELSEWHERE)}) << self;
    }
}

TEST(Talk, TheSkeletonOnlyLeadsToTheQuestPoint) {
    TalkRig h;
    // A kill quest gives the skeleton no point to lead to. Three talks in a row check that the
    // silence holds on repeated tries; talk() clears the log each time, so the check below covers
    // the last one.
    h.enter("intro", {}, guide_quest(3, {{"type", "kill"}}, {{"npc", "hunter"}}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(h.talk("skeleton").empty());
    EXPECT_TRUE(h.log.calls.empty()) << "nothing shown, nothing toasted";
    EXPECT_TRUE(h.net.sent.empty());

    // The player stands at x 640, so the point is 1000 pixels off and talking only tells him to
    // walk there. Moved to x 1600 he is 40 pixels away, and the skeleton acts like a tap on the
    // point itself.
    const Json reach{{"type", "reach"}, {"map", "intro"}, {"x", 1640}, {"y", 1120}};
    h.enter("intro", {}, guide_quest(2, reach, {{"npc", "hunter"}, {"map", "intro"}}));
    h.talk("skeleton");
    EXPECT_EQ(h.toasts(), Texts{std::string(L::WALK_TO_SPOT)}) << "the spot tap's own distance rule";
    h.main.self_pos = {1600, 1120};
    EXPECT_EQ(h.talk("skeleton"), std::vector<Json>{line("Thợ săn", "Chào Đạo hữu.")});
    h.read_to_end();
    // The request has no npc key, unlike one from talking to a giver: it is the spot's own
    // request.
    EXPECT_EQ(h.sent_text(), Texts{R"({"t":"story_advance","step":2})"});
}

TEST(Talk, CharactersOfTheirOwn) {
    TalkRig h;
    h.enter("village");
    h.talk("shopkeeper");
    EXPECT_EQ(h.panels.open_kind, "shop");
    EXPECT_EQ(h.panels.self_state, h.main.self_state) << "the panels got the state first";

    EXPECT_EQ(h.talk("hua_lao"), std::vector<Json>{line(L::CHIEF, L::CHIEF_FAREWELL)}) << "the story is over";
    // The chief fills {TÊN} in a quest's title as well as in its dialogue.
    h.enter("village", {{"name", "An"}}, guide_quest(3, {{"type", "kill"}}, {{"title", "Săn {TÊN}"}}));
    EXPECT_EQ(h.talk("hua_lao"), std::vector<Json>{line(L::CHIEF, "Việc trước mắt: Săn An. D")});

    // The story step is set directly, without a new enter_ok. 19 and 20 lie on either side of the
    // change in what this character says.
    h.main.story_step = 19;
    EXPECT_EQ(h.talk("luc_dang"), std::vector<Json>{line(L::LUC_DANG, L::LUC_DANG_LAMP)});
    h.main.story_step = 20;
    EXPECT_EQ(h.talk("luc_dang"), std::vector<Json>{line(L::LUC_DANG, L::LUC_DANG_THANKS)});
    EXPECT_EQ(h.talk("lao_uc"), std::vector<Json>{line(L::LAO_UC, L::LAO_UC_REGISTER)});
    EXPECT_EQ(h.talk("to_hoang"), std::vector<Json>{line(L::TO_HOANG, L::TO_HOANG_MARKET)});
    // These four speak as narration with no speaker name. farmer_m gets the same VILLAGER line as
    // the unknown "stranger" in the tap test.
    for (const auto& [id, text] : {std::pair{"woodcutter", L::WOODCUTTER}, {"child_f", L::CHILD_F},
                                   {"old_woman", L::OLD_WOMAN}, {"farmer_m", L::VILLAGER}}) {
        EXPECT_EQ(h.talk(id), std::vector<Json>{line("", text)}) << id;
    }
    // A sect number with no entry, a missing number and a number with trailing text: each must
    // stay quiet instead of being read as some sect.
    for (const char* id : {"sect_rep_9", "sect_rep_", "sect_rep_2x"}) {
        EXPECT_TRUE(h.talk(id).empty()) << id;
        EXPECT_TRUE(h.toasts().empty()) << id;
    }
}
