// The opening story on the recording doubles: quest points, the objective strip and tracker,
// placeholders and quest characters, the arrival narration and the battle dialogue.
#include <gtest/gtest.h>

#include "game/core/quil_story_lines.h"
#include "support/dispatch_harness.h"

using eng::Json;
using eng::Vec2;

namespace {

/** In the game on a map, the story at step n - 1 so that quest (if given) is current. */
struct StoryRig : DispatchHarness {
    // Enters the game through the same enter_ok message the server sends, so the story is set up
    // by the real path and not by writing its fields.
    void enter(std::string_view map, const Json& self = Json::object(), const Json& quest = Json()) {
        Json state{{"id", 7}, {"level", 30}, {"hp", 100}, {"hpMax", 100}, {"x", 640}, {"y", 1120}};
        // The case's own fields replace the defaults, so a case names only what matters to it.
        for (const auto& [k, v] : self.items()) state[k] = v;
        if (quest.is_object()) {
            // The given quest becomes the only one defined.
            defs.quests = Json::array({quest});
            // story counts the finished quests, so n - 1 makes quest n the current one: quest 12
            // needs story 11. A case that sets story itself keeps its value.
            if (!state.contains("story")) state["story"] = eng::read_int(quest, "n", 1) - 1;
        }
        main._on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", map}}}});
    }
    // Reads the last text sent to the HUD, so a test sees what the player would see after all
    // updates.
    std::string strip() const { return eng::read_str(log.last("set_objective"), "text"); }
    const Json& tracker() const { return log.last("set_quest")["quest"]; }
};

// The extra fields are applied last and can replace any default, such as the map "village".
Json quest(int n, const Json& objective, const Json& extra = Json::object()) {
    Json q{{"n", n}, {"title", "T"}, {"desc", "D"}, {"map", "village"}, {"objective", objective}};
    for (const auto& [k, v] : extra.items()) q[k] = v;
    return q;
}

// The first spot has no map and so belongs to the objective's map; the other two name the forest
// themselves. Only the last has a label, with a placeholder to be filled in.
const Json THREE_SPOTS = Json::array({{{"x", 10}, {"y", 11}},
                                      {{"x", 20}, {"y", 21}, {"map", "forest"}},
                                      {{"x", 30}, {"y", 31}, {"map", "forest"}, {"label", "Bụi {TÊN}"}}});

// Only quest 7 may give a spot. The first entry is not a record, quest 8 has not been accepted,
// and quest 9 has progress 2 but a single spot, so no next one is left.
const Json DAILIES = Json::array(
    {"not a record",
     {{"id", 7}, {"state", "active"}, {"progress", 1}, {"title", "Tuần tra"},
      {"objective", {{"type", "spots"}, {"map", "forest"}, {"spots", {{{"x", 1}, {"y", 2}}, {{"x", 3}, {"y", 4}}}}}}},
     {{"id", 8}, {"state", "available"}, {"progress", 0},
      {"objective", {{"type", "spots"}, {"map", "forest"}, {"spots", {{{"x", 9}, {"y", 9}}}}}}},
     {{"id", 9}, {"state", "active"}, {"progress", 2},
      {"objective", {{"type", "spots"}, {"map", "forest"}, {"spots", {{{"x", 9}, {"y", 9}}}}}}}});

// Progress 1 picks the second spot, index 1. The label is the daily's title, and the id 7 turns
// into the text "7".
const Json DAILY_SPOT{{"x", 3}, {"y", 4}, {"index", 1}, {"label", "Tuần tra"}, {"kind", "daily"}, {"dailyId", "7"}};

}  // namespace

TEST(Story, QuestSpotsFollowTheObjectiveThePhaseAndTheDailies) {
    // With a target of 3, progress 2 still hides the point to reach and progress 3 shows it.
    const Json kill_reach{{"type", "kill_reach"}, {"map", "forest"}, {"x", 40}, {"y", 41}, {"target", 3}};
    // A point without a label of its own takes the quest's title, here "T".
    const Json reach_point{{"x", 40}, {"y", 41}, {"index", 0}, {"label", "T"}};
    struct Case {
        const char* what;
        Json quest;
        Json self;
        const char* map;
        Json want;
    } cases[] = {
        {"collect at 2 of 3: only the third spot, on its own map",
         quest(3, {{"type", "collect"}, {"map", "village"}, {"spots", THREE_SPOTS}}), {{"storyProg", 2}, {"name", "An"}},
         "forest", Json::array({{{"x", 30}, {"y", 31}, {"index", 2}, {"label", "Bụi An"}}})},
        {"collect at 2 of 3 on another map", quest(3, {{"type", "collect"}, {"spots", THREE_SPOTS}}),
         {{"storyProg", 2}}, "village", Json::array()},
        {"boss spots count as collect", quest(3, {{"type", "boss"}, {"map", "forest"}, {"spots", THREE_SPOTS}}),
         {{"storyProg", 1}}, "forest",
         Json::array({{{"x", 20}, {"y", 21}, {"index", 1}, {"label", ""}},
                      {{"x", 30}, {"y", 31}, {"index", 2}, {"label", "Bụi Đạo hữu"}}})},
        {"kill_reach before its kills", quest(3, kill_reach), {{"storyProg", 2}}, "forest", Json::array()},
        {"kill_reach once the kills are done", quest(3, kill_reach), {{"storyProg", 3}}, "forest",
         Json::array({reach_point})},
        {"kill_reach without a map of its own",
         quest(3, {{"type", "kill_reach"}, {"x", 40}, {"y", 41}}, {{"map", "forest"}}), {{"storyProg", 9}}, "forest",
         Json::array()},
        {"reach falls back on the quest's map", quest(3, {{"type", "reach"}, {"x", 40}, {"y", 41}}, {{"map", "forest"}}),
         {}, "forest", Json::array({reach_point})},
        {"phase 1 marks no story spot", quest(3, {{"type", "reach"}, {"map", "forest"}, {"x", 40}, {"y", 41}}),
         {{"storyPhase", 1}}, "forest", Json::array()},
        {"the next spot of each active daily spots quest", Json(), {{"story", 28}, {"dailyQuests", DAILIES}}, "forest",
         Json::array({DAILY_SPOT})},
        {"story spots first, then the dailies",
         quest(3, {{"type", "reach"}, {"map", "forest"}, {"x", 40}, {"y", 41}}), {{"dailyQuests", DAILIES}}, "forest",
         Json::array({reach_point, DAILY_SPOT})},
        {"daily spots only on their map", Json(), {{"story", 28}, {"dailyQuests", DAILIES}}, "village", Json::array()},
    };
    // Progress is the number of spots already done, taken in order: at 2 of 3 the first two are
    // left out and the third keeps its index 2. In the village that case gives nothing, because
    // the remaining spot lies in the forest. Story 28 stands for a player with no story quest
    // left, which leaves the dailies alone.
    for (const Case& c : cases) {
        StoryRig h;
        h.enter(c.map, c.self, c.quest);
        // Compares the whole array, so the order counts too: story spots come before the dailies.
        EXPECT_EQ(h.world.quest_spots, c.want) << c.what;
    }
}

TEST(Story, TheStripAndTheTrackerSayWhereTheQuestStands) {
    // A target of 5 makes a counter appear; a quest without a target counts as 1 and shows none.
    const Json kill5{{"type", "kill"}, {"target", 5}};
    // The hand-in hint must use the return character, not the giver, who is named here only to
    // tell the two apart. With sect 2 the placeholder becomes "Vân Tước".
    const Json ret{{"returnNpcName", "{SP}"}, {"npcName", "Lục Đăng"}};
    struct Case {
        const char* what;
        Json quest;
        Json self;
        const char* strip;
        const char* objective;
    } cases[] = {
        {"a guide quest with its counter", quest(3, kill5), {{"storyProg", 2}}, "Dẫn đường 3/8 · T — D (2/5)", "D"},
        {"the story proper", quest(12, kill5), {{"storyProg", 2}}, "Cốt truyện · T — D (2/5)", "D"},
        {"below the minimum level, no counter", quest(3, kill5, {{"minLevel", 5}}), {{"level", 4}, {"storyProg", 2}},
         "Dẫn đường 3/8 · T — D — Hãy cày quái lên Lv5 rồi quay lại", "D — Cày quái lên Lv5"},
        {"a story quest to hand in", quest(12, kill5, ret), {{"storyPhase", 1}, {"sect", 2}, {"storyProg", 5}},
         "Cốt truyện · T — D — Về gặp Vân Tước", "D — Về gặp Vân Tước"},
        {"a guide quest to hand in has no hint", quest(5, kill5, ret), {{"storyPhase", 1}, {"storyProg", 5}},
         "Dẫn đường 5/8 · T — D (5/5)", "D"},
        {"the counter never passes the target", quest(3, kill5), {{"storyProg", 9}}, "Dẫn đường 3/8 · T — D (5/5)", "D"},
        {"a target of 1 has no counter", quest(3, {{"type", "talk"}}), {}, "Dẫn đường 3/8 · T — D", "D"},
        {"placeholders in the title and text",
         quest(3, {{"type", "talk"}}, {{"title", "{TÊN} đi"}, {"desc", "Gặp {SP}"}}), {{"name", "An"}},
         "Dẫn đường 3/8 · An đi — Gặp Sư phụ", "Gặp Sư phụ"},
    };
    // Quests 3 and 5 are introduced as a guide with their number out of 8, quest 12 as the story
    // proper. A hint on what to do next, such as gaining levels or handing in, takes the place of
    // the counter.
    for (const Case& c : cases) {
        StoryRig h;
        h.enter("village", c.self, c.quest);
        EXPECT_EQ(h.strip(), c.strip) << c.what;
        EXPECT_EQ(h.tracker()["objective"], c.objective) << c.what;
        // The tracker gets the raw progress: at 9 of 5 the strip stops at 5/5, but the tracker
        // still receives 9.
        EXPECT_EQ(h.tracker()["progress"], eng::read_int(c.self, "storyProg", 0)) << c.what;
        // Holds in phase 1 as well: a story quest is handed in to a character, never claimed from
        // the tracker.
        EXPECT_EQ(h.log.last("set_quest")["claimable"], false) << c.what;
    }
}

TEST(Story, TheStripOfAQuestOnAnotherMapSaysWhereAndHowToGetThere) {
    struct Case {
        const char* what;
        Json quest;
        const char* strip;
    } cases[] = {
        {"a hunt on another map", quest(3, {{"type", "kill"}, {"map", "forest"}}),
         "Dẫn đường 3/8 · T — D → Ở Map(forest) (bấm bảng nhiệm vụ để tìm đường)"},
        {"a spot on another map", quest(3, {{"type", "reach"}, {"map", "forest"}, {"x", 5}, {"y", 6}}),
         "Dẫn đường 3/8 · T — D → Ở Map(forest) (bấm bảng nhiệm vụ để tìm đường)"},
        {"a hunt on this map", quest(3, {{"type", "kill"}, {"map", "village"}}), "Dẫn đường 3/8 · T — D"},
    };
    // The player stands in the village, which is also the quest's own map, so the note on the
    // first two strips can only come from the objective's map.
    for (const Case& c : cases) {
        StoryRig h;
        h.enter("village", Json::object(), c.quest);
        EXPECT_EQ(h.strip(), c.strip) << c.what;
        EXPECT_EQ(h.tracker()["objective"], "D") << c.what << ": the tracker has no note";
    }
}

TEST(Story, AnActionQuestCountsPressesInTheStripAndTheStoryInTheTracker) {
    StoryRig h;
    // The stored progress of 1 differs from the 3 presses set below, so each display reveals which
    // of the two it reads.
    h.enter("village", {{"storyProg", 1}}, quest(4, {{"type", "action"}, {"target", 5}}));
    h.main.casting._action_quest_n = 4;
    h.main.casting._action_count = 3;
    // Setting the fields by hand notifies nobody, so the display has to be refreshed explicitly.
    h.main.story._update_objective();
    EXPECT_EQ(h.strip(), "Dẫn đường 4/8 · T — D (3/5)");
    EXPECT_EQ(h.tracker(), (Json{{"title", "T"}, {"objective", "D"}, {"progress", 1}, {"target", 5}}));
    // Presses count only for the quest they were made for. With the number of another quest the
    // strip starts again at 0/5, although the count is still 3.
    h.main.casting._action_quest_n = 3;  // presses made for another quest
    h.main.story._update_objective();
    EXPECT_EQ(h.strip(), "Dẫn đường 4/8 · T — D (0/5)");
}

TEST(Story, AfterTheLastQuestTheStripHidesAndTheServersQuestShows) {
    StoryRig h;
    // Story 28 lies past the last quest, so the tracker is free for the quest that the server
    // sends in the player's state.
    h.enter("village", {{"story", 28}, {"quest", {{"title", "Săn yêu"}, {"target", 3}}}});
    EXPECT_EQ(h.strip(), "");
    EXPECT_EQ(h.tracker()["title"], "Săn yêu");
    EXPECT_EQ(h.log.last("set_highlight_attack")["on"], false);

    // Entering the game has already logged an objective, so the log must be emptied before
    // counting.
    h.log.clear();
    h.main._in_game = false;
    h.main.story._update_objective();
    EXPECT_EQ(h.log.count("set_objective"), 0u) << "nothing out of the game";
}

TEST(Story, TheAttackButtonPulsesForFightingObjectivesStillOpen) {
    for (const char* type : {"kill", "boss", "action", "kill_reach", "collect", "reach", "talk", "items", "trial_join"}) {
        const std::string_view t = type;
        // collect and reach are among the types that do not pulse, although kill_reach does: it is
        // the killing that counts.
        const bool fights = t == "kill" || t == "boss" || t == "action" || t == "kill_reach";
        // In phase 1 the objective is done and only the hand-in is left, so no type may pulse.
        for (int phase : {0, 1}) {
            StoryRig h;
            h.enter("village", {{"storyPhase", phase}}, quest(3, {{"type", type}}));
            EXPECT_EQ(h.log.last("set_highlight_attack")["on"], fights && phase == 0) << type << " " << phase;
        }
    }
}

TEST(Story, PlaceholdersTakeTheSectMasterAndThePlayersName) {
    StoryRig h;
    h.enter("village");
    QuilStory& s = h.main.story;
    EXPECT_EQ(s._resolve_text("{SP} gọi"), "Sư phụ gọi") << "no sect";
    EXPECT_EQ(s._resolve_text("{TÊN} và {TÊN}"), "Đạo hữu và Đạo hữu") << "no name";
    // The state is read anew at each call, so a new sect or name shows without entering the game
    // again.
    h.state_mut()["sect"] = 2;
    h.state_mut()["name"] = "Lâm Phong";
    EXPECT_EQ(s._resolve_text("{SP}: {TÊN}, {TÊN}!"), "Vân Tước: Lâm Phong, Lâm Phong!");
    // Braces that are never closed must neither be replaced nor cut off the rest of the text.
    EXPECT_EQ(s._resolve_text("{SP {TÊN"), "{SP {TÊN") << "an unclosed placeholder is text";

    const std::vector<QuilDialogueLine> lines =
        s._resolve_dialogue(Json::array({{{"speaker", "{SP}"}, {"text", "Chào {TÊN}"}}, 5, {{"text", 3}}}));
    ASSERT_EQ(lines.size(), 2u) << "entries that are not records are dropped";
    EXPECT_EQ(lines[0].speaker, "Vân Tước");
    EXPECT_EQ(lines[0].text, "Chào Lâm Phong");
    EXPECT_EQ(lines[1].speaker, "");
    EXPECT_EQ(lines[1].text, "") << "a text that is not text reads as empty";
    // A value that is not an array gives no lines instead of an error.
    EXPECT_TRUE(s._resolve_dialogue(Json("lines")).empty());
}

TEST(Story, TheSectMasterIsTheRepresentativeOfTheOwnSect) {
    StoryRig h;
    h.enter("assembly");
    QuilStory& s = h.main.story;
    EXPECT_FALSE(s._quest_npc_matches("sect_master", "sect_rep_0"));
    // Matching and resolving differ for a player without a sect: no representative matches, but
    // the search below falls back on sect_rep_1, so that there is someone to walk to.
    EXPECT_FALSE(s._quest_npc_matches("sect_master", "sect_rep_1")) << "a player without a sect matches nothing";
    EXPECT_EQ(s._resolve_quest_npc("sect_master"), "sect_rep_1");
    EXPECT_EQ(s._resolve_quest_npc("hunter"), "hunter");
    h.state_mut()["sect"] = 3;
    EXPECT_TRUE(s._quest_npc_matches("sect_master", "sect_rep_3"));
    EXPECT_FALSE(s._quest_npc_matches("sect_master", "sect_rep_2"));
    EXPECT_TRUE(s._quest_npc_matches("hunter", "hunter"));
    EXPECT_EQ(s._resolve_quest_npc("sect_master"), "sect_rep_3");

    const Json q{{"npcName", "{SP}"}, {"returnNpcName", "Lục Đăng"}};
    // The placeholder is resolved in names too, here to the master of sect 3.
    EXPECT_EQ(s._quest_npc_name(q), "Liễu Mặc Hà");
    EXPECT_EQ(s._quest_npc_name(q, true), "Lục Đăng");
    EXPECT_EQ(s._quest_npc_name(Json{{"npcName", "A"}}, true), "A") << "the return name falls back on the giver's";
}

TEST(Story, TheQuestCharacterWithinReach) {
    // The character is given by role and not by id, so which representative is meant depends on
    // the player's sect.
    const Json talk_master = quest(9, {{"type", "talk"}}, {{"npc", "sect_master"}, {"giverMap", "assembly"}});
    struct Case {
        const char* what;
        Json quest;
        Json self;
        const char* npc;
        // Distance to the player in pixels: 200 is within reach, 240 is not.
        float dist;
        const char* want;
    } cases[] = {
        {"a sect-0 player looks for sect_rep_1", talk_master, {}, "sect_rep_1", 200, "sect_rep_1"},
        {"not at 240 px", talk_master, {}, "sect_rep_1", 240, ""},
        {"the own sect's representative", talk_master, {{"sect", 2}}, "sect_rep_2", 100, "sect_rep_2"},
        {"the return character in phase 1",
         quest(10, {{"type", "collect"}}, {{"returnNpc", "luc_dang"}, {"returnMap", "assembly"}}), {{"storyPhase", 1}},
         "luc_dang", 100, "luc_dang"},
        {"the return character's map must be this one",
         quest(10, {{"type", "collect"}}, {{"returnNpc", "luc_dang"}, {"returnMap", "map1"}}), {{"storyPhase", 1}},
         "luc_dang", 100, ""},
        {"a talk quest goes to its return character",
         quest(11, {{"type", "talk"}}, {{"npc", "luc_dang"}, {"returnNpc", "thach_cam"}, {"returnMap", "assembly"}}), {},
         "thach_cam", 100, "thach_cam"},
        {"the trial goes to the elder", quest(8, {{"type", "trial_join"}}), {}, "elder", 100, "elder"},
        {"a kill quest has no character", quest(3, {{"type", "kill"}}, {{"npc", "elder"}}), {}, "elder", 100, ""},
    };
    // The map has to fit as well as the distance: the same return character at 100 px is ignored
    // when the quest names map1 and the player is in the assembly. A kill quest gives nobody, even
    // with a character in its record.
    for (const Case& c : cases) {
        StoryRig h;
        h.enter("assembly", c.self, c.quest);
        // Placed after entering, because the distance is measured from the position that enter_ok
        // has given the player.
        h.world.npc_spots[c.npc] = h.main.self_pos + Vec2{c.dist, 0};
        // An empty result means that no quest character is in reach.
        EXPECT_EQ(h.main.story._quest_interact_npc(), c.want) << c.what;
    }
}

TEST(Story, TheArrivalNarrationShowsOnEveryEntryThatMeetsIt) {
    namespace L = QuilStoryLines;
    StoryRig h;
    h.defs.quests = Json::array({{{"n", 1}, {"npcName", "Hứa Thủ Nguyên"}, {"dialogue", "Tỉnh rồi à, {TÊN}?"}}});
    // Enters twice with the same state: unlike the battle dialogue further down, the narration
    // keeps no memory and must show both times.
    for (int entry = 0; entry < 2; ++entry) {
        h.log.clear();
        h.main._on_message({{"t", "enter_ok"}, {"self", {{"story", 0}, {"name", "An"}}}, {"map", {{"id", "village"}}}});
        EXPECT_EQ(h.log.last("show_dialogue"), (Json{{"speaker", ""}, {"text", L::ARRIVAL_VILLAGE_RAIN}})) << entry;
        const auto& rest = h.main.dialogue._dialogue_queue;
        // Three lines make up the scene: the first is on screen, and the second and the quest
        // giver's words wait in the queue.
        ASSERT_EQ(rest.size(), 2u);
        EXPECT_EQ(rest[0].text, L::ARRIVAL_VILLAGE_WAKE);
        EXPECT_EQ(rest[1].speaker, "Hứa Thủ Nguyên");
        EXPECT_EQ(rest[1].text, "Tỉnh rồi à, An?");
    }

    h.log.clear();
    h.main._on_message({{"t", "enter_ok"}, {"self", {{"story", 1}}}, {"map", {{"id", "intro"}}}});
    EXPECT_EQ(h.log.last("show_dialogue")["text"], L::ARRIVAL_CAVE);
    // The cave has a single line, and no quest dialogue is added to it.
    EXPECT_TRUE(h.main.dialogue._dialogue_queue.empty());

    // Near misses: the two right maps with each other's story step, and a map that has no
    // narration.
    for (const auto& [map, step] : {std::pair{"village", 1}, {"intro", 0}, {"town", 0}}) {
        h.log.clear();
        h.main._on_message({{"t", "enter_ok"}, {"self", {{"story", step}}}, {"map", {{"id", map}}}});
        EXPECT_EQ(h.log.count("show_dialogue"), 0u) << map << " " << step;
    }
}

TEST(Story, QuestTwentysBattleDialogueShowsOnceARun) {
    StoryRig h;
    // The second line has no speaker, so it is narration; the first needs both the sect master's
    // and the player's name.
    const Json battle = Json::array({{{"speaker", "{SP}"}, {"text", "{TÊN}, giữ vững!"}}, {{"text", "Rắn ngẩng đầu."}}});
    h.enter("map2", {{"sect", 1}, {"name", "An"}}, quest(20, {{"type", "boss"}}, {{"dialogueBattle", battle}}));
    // Removes what entering has logged, so the line found below must come from the change of map.
    h.log.clear();
    h.feed(R"({"t":"map_change","map":{"id":"map3"},"x":100,"y":100})");
    // Sect 1 turns the speaker into "Cổ Trấn Nhạc", and the second line waits in the queue.
    EXPECT_EQ(h.log.last("show_dialogue"), (Json{{"speaker", "Cổ Trấn Nhạc"}, {"text", "An, giữ vững!"}}));
    EXPECT_EQ(h.main.dialogue._dialogue_queue.size(), 1u);

    // Leaves for map2 and comes back: the return to map3 would start the dialogue again if it were
    // not remembered as shown.
    for (const char* map : {"map2", "map3"}) {
        h.log.clear();
        h.feed(std::string(R"({"t":"map_change","map":{"id":")") + map + R"("},"x":100,"y":100})");
        EXPECT_EQ(h.log.count("show_dialogue"), 0u) << map;
    }
    // A reconnection keeps the run's memory.
    h.enter("map2", {{"sect", 1}});
    h.log.clear();
    h.feed(R"({"t":"map_change","map":{"id":"map3"},"x":100,"y":100})");
    EXPECT_EQ(h.log.count("show_dialogue"), 0u);
}

TEST(Story, TheBattleDialogueWaitsForAnOpenObjective) {
    StoryRig h;
    const Json battle = Json::array({{{"text", "Rắn ngẩng đầu."}}});
    // In phase 1 the boss is already beaten, so a dialogue about the coming fight would be out of
    // place.
    h.enter("map2", {{"storyPhase", 1}}, quest(20, {{"type", "boss"}}, {{"dialogueBattle", battle}}));
    h.feed(R"({"t":"map_change","map":{"id":"map3"},"x":100,"y":100})");
    EXPECT_EQ(h.log.count("show_dialogue"), 0u) << "phase 1";
    // Opens the objective again. The refused attempt must not have been remembered as shown, or
    // the dialogue would be lost for this run.
    h.state_mut()["storyPhase"] = 0;
    h.feed(R"({"t":"map_change","map":{"id":"map3"},"x":100,"y":100})");
    EXPECT_EQ(h.log.last("show_dialogue")["text"], "Rắn ngẩng đầu.");
}

TEST(Story, AJoinedSectWelcomesWithItsMastersName) {
    StoryRig h;
    h.defs.dialogue = Json::array({{{"speaker", "{SP}"}, {"text", "Chào {TÊN}."}}, {{"text", "Đi thôi."}}});
    // Enters without a sect, so the sect in the next message is a real change and not one already
    // known.
    h.enter("assembly", {{"name", "An"}});
    // The new sect has to be stored before the welcome is resolved; otherwise the speaker would be
    // the "Sư phụ" of a player without a sect and not "Vân Tước".
    h.feed(R"({"t":"self","sect":2,"branch":1})");
    EXPECT_EQ(h.log.last("show_dialogue"), (Json{{"speaker", "Vân Tước"}, {"text", "Chào An."}}));
    // Only the first line is on screen; the other waits until the player goes on.
    ASSERT_EQ(h.main.dialogue._dialogue_queue.size(), 1u);
    EXPECT_FALSE(h.main.dialogue._dialogue_done) << "no completion";
}
