// The interact prompt and the choice the action shares with it, on the real world view with the
// village and assembly rosters: the quest point, the quest character, the elder's trial and the
// nearest character, each at the distances that tell them apart.
#include <gtest/gtest.h>

#include "game/core/quil_story_lines.h"
#include "game/core/quil_talk_lines.h"
#include "game/world_rig.h"

using eng::Json;
using eng::Vec2;
using Interact = QuilDialogue::Interact;
namespace L = QuilStoryLines;

namespace {

// Each test builds its own rig, enters a map with the state it needs and then asks for the choice
// at a chosen spot.
struct InteractRig : world_test::WorldViewRig {
    // The fields are laid down in order: the defaults, then those of self over them, then the
    // story number of the quest. A quest therefore wins over a story given in self.
    void enter(std::string_view map, const Json& self = Json::object(), const Json& quest = Json()) {
        // Past the story unless a quest is given: the village's arrival narration stays shut.
        Json state{{"id", 7}, {"level", 30}, {"sect", 1}, {"hp", 100}, {"hpMax", 100}, {"story", 28}};
        for (const auto& [k, v] : self.items()) state[k] = v;
        // The default Json() is null and not an object, so without a quest the story stays at 28
        // and defs.quests is left as it stands.
        if (quest.is_object()) {
            defs.quests = Json::array({quest});
            // A quest is live when the story stands one before its number: n 3 gives story 2. A
            // quest without n counts as 1 and gives story 0.
            state["story"] = eng::read_int(quest, "n", 1) - 1;
        }
        main->_on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", map}}}});
    }
    Vec2 npc(std::string_view id) const { return world->npc_pos(id); }
    // Moves the player first, since the choice depends on where it stands. The result is a
    // reference, so read it before calling again: a later choice may land in the same object.
    const QuilDialogue::Choice& choose(Vec2 at) {
        main->self_pos = at;
        return main->dialogue._interact_choice();
    }
};

// A quest with a point on the ground at p. Its map is always the village, whichever map the player
// enters, and {TÊN} in the title is to be replaced by the player's name.
Json kill_reach_at(Vec2 p) {
    return {{"n", 3},
            {"title", "Bàn đá của {TÊN}"},
            {"map", "village"},
            {"objective", {{"type", "kill_reach"}, {"map", "village"}, {"x", p.x}, {"y", p.y}, {"target", 5}}}};
}

}  // namespace

TEST(Interact, TheChoiceAndItsPromptByDistance) {
    // Sect 0 and level 9 together earn the trial. Two rows below change one of them at a time, to
    // sect 1 or level 8, and lose it at the same 200 px.
    const Json recruit{{"sect", 0}, {"level", 9}};
    const Json talk_hunter{{"n", 3},
                           {"npc", "hunter"},
                           {"npcName", "Hứa Liệp Phong"},
                           {"giverMap", "village"},
                           {"objective", {{"type", "talk"}}}};
    // One row is one player, one spot and the choice expected there. The reaches differ by kind:
    // 200 px is enough for the elder's trial and for a quest character, while an ordinary villager
    // is offered at 100 px and no longer at 150, so that bound is exclusive. Rows that expect None
    // also expect an empty id and text.
    struct Case {
        const char* what;
        const char* map;
        Json self;
        Json quest;
        const char* near;  /**< the character the player stands by */
        Vec2 offset;       /**< from it */
        Interact kind;
        const char* id;
        std::string text;
    } cases[] = {
        {"the elder's trial within 220 px", "assembly", recruit, Json(), "elder", {200, 0}, Interact::Elder, "elder",
         std::string(L::TRIAL_OFFER)},
        {"no trial offered at 230 px", "assembly", recruit, Json(), "elder", {230, 0}, Interact::None, "", ""},
        {"no trial for a sect disciple", "assembly", {{"sect", 1}, {"level", 9}}, Json(), "elder", {200, 0},
         Interact::None, "", ""},
        {"no trial below level 9", "assembly", {{"sect", 0}, {"level", 8}}, Json(), "elder", {200, 0}, Interact::None,
         "", ""},
        {"a quest character 200 px away", "village", Json::object(), talk_hunter, "hunter", {0, 200}, Interact::QuestNpc,
         "hunter", "Nói chuyện: Hứa Liệp Phong"},
        {"the nearest character within 150 px", "village", Json::object(), Json(), "hua_lao", {0, 100},
         Interact::Nearest, "hua_lao", "Nói chuyện: Hứa Thủ Nguyên"},
        {"not at 150 px", "village", Json::object(), Json(), "woodcutter", {0, 150}, Interact::None, "", ""},
    };
    for (const Case& c : cases) {
        // A new rig for each row, so no quest or player state carries over to the next.
        InteractRig h;
        h.enter(c.map, c.self, c.quest);
        // The character's place is asked after entering, as it belongs to the map just entered.
        // Each offset lies along one axis, so its length is the distance: {0, 150} is exactly 150
        // px.
        const QuilDialogue::Choice& got = h.choose(h.npc(c.near) + c.offset);
        EXPECT_EQ(got.kind, c.kind) << c.what;
        EXPECT_EQ(got.npc_id, c.id) << c.what;
        EXPECT_EQ(got.text, c.text) << c.what;
    }
}

TEST(Interact, ALiveQuestPointComesFirstAndOnlyWithinReach) {
    InteractRig h;
    h.enter("village", {{"name", "An"}}, kill_reach_at({2200, 2000}));
    const Vec2 chief = h.npc("hua_lao");

    // The player at x 2000 and the point at x 2200 share the same y, so they are 200 px apart.
    const QuilDialogue::Choice& point = h.choose({2000, 2000});
    EXPECT_EQ(point.kind, Interact::QuestPoint) << "before its kills, 200 px away";
    EXPECT_EQ(point.text, "Bàn đá của An");

    // The player will stand at chief + {0, 100}. The y parts cancel, which leaves the point 300 px
    // away and the chief 100 px away, so the villager is offered although the quest is still live.
    h.enter("village", {}, kill_reach_at(chief + Vec2{300, 100}));
    const QuilDialogue::Choice& villager = h.choose(chief + Vec2{0, 100});
    EXPECT_EQ(villager.kind, Interact::Nearest) << "the point 300 px away";
    EXPECT_EQ(villager.npc_id, "hua_lao");
    EXPECT_EQ(villager.text, "Nói chuyện: Hứa Thủ Nguyên");

    Json untitled = kill_reach_at({2200, 2000});
    // Without a title there is no label to fill in, and the prompt falls back on the general text.
    untitled.erase("title");
    h.enter("village", {}, untitled);
    EXPECT_EQ(h.choose({2000, 2000}).text, L::EXPLORE);
    // The player and the point have the coordinates that matched before; the map alone differs.
    h.enter("town", {}, kill_reach_at({2200, 2000}));
    EXPECT_EQ(h.choose({2000, 2000}).kind, Interact::None) << "on another map";
}

TEST(Interact, NothingIsOfferedWhileDeadOrInAConversationOrAlone) {
    InteractRig h;
    h.enter("village");
    // The same spot serves for the living, the dead and the talking player, so a changed answer
    // can come from the state alone.
    const Vec2 by_chief = h.npc("hua_lao") + Vec2{0, 100};
    EXPECT_EQ(h.choose({200, 2500}).kind, Interact::None) << "nobody near";
    EXPECT_EQ(h.choose(by_chief).kind, Interact::Nearest);
    h.main->_dead = true;
    EXPECT_EQ(h.choose(by_chief).text, "");
    // Cleared before the conversation starts, or being dead would explain the empty choice by
    // itself.
    h.main->_dead = false;
    h.main->dialogue._show_dialogue({{"", "…"}});
    EXPECT_EQ(h.choose(by_chief).kind, Interact::None);
}

TEST(Interact, ThePromptReachesTheHudOnlyWhenItChanges) {
    InteractRig h;
    h.enter("village");
    // Drops what entering the map has logged, so the counts below start from zero.
    h.log.clear();
    h.main->self_pos = h.npc("hua_lao") + Vec2{0, 100};
    // Five updates at one spot stand for five frames; the first sends the text and the other four
    // find it unchanged.
    for (int i = 0; i < 5; ++i) h.main->dialogue._update_interact_prompt();
    ASSERT_EQ(h.log.count("set_interact"), 1u);
    EXPECT_EQ(h.log.last("set_interact")["text"], "Nói chuyện: Hứa Thủ Nguyên");
    h.main->self_pos = {200, 2500};
    for (int i = 0; i < 5; ++i) h.main->dialogue._update_interact_prompt();
    // The log was not cleared in between: one call for the villager's text and one for the empty
    // text that takes it away.
    EXPECT_EQ(h.log.count("set_interact"), 2u);
    EXPECT_EQ(h.log.last("set_interact")["text"], "");
}

TEST(Interact, TheActionDoesWhatThePromptOffersElseTheNearerRules) {
    namespace T = QuilTalkLines;
    const Json talk_hunter{{"n", 3},
                           {"npc", "hunter"},
                           {"npcName", "Hứa Liệp Phong"},
                           {"giverMap", "village"},
                           {"dialogue", "Giúp ta."},
                           {"objective", {{"type", "talk"}}}};
    // Acts once at a spot and returns the text shown. The log is cleared first, so the last
    // show_dialogue can't be one from an earlier action; with no dialogue on the HUD the result is
    // empty.
    const auto act = [](InteractRig& h, Vec2 at) {
        h.main->self_pos = at;
        h.log.clear();
        h.main->dialogue._on_interact();
        return h.hud.dialogue ? eng::read_str(h.log.last("show_dialogue"), "text") : std::string();
    };
    {
        InteractRig h;
        h.enter("village", {}, kill_reach_at({2200, 2000}));
        EXPECT_EQ(act(h, {2000, 2000}), "Bàn đá của Đạo hữu") << "a live point: its tap, narrated by its label";
        EXPECT_EQ(act(h, h.npc("hua_lao") + Vec2{0, 100}), "") << "the open box only goes on";
        // An open box takes the next action for itself, so it has to be closed before the next
        // villager can be talked to.
        h.main->dialogue._dialogue_close();
        EXPECT_EQ(act(h, h.npc("old_woman") + Vec2{0, 100}), T::OLD_WOMAN) << "the point far: the offered villager";
    }
    {
        InteractRig h;
        h.enter("village", {}, talk_hunter);
        EXPECT_EQ(act(h, h.npc("hunter") + Vec2{0, 200}), "Giúp ta.") << "the quest character at 200 px";
    }
    {
        InteractRig h;
        h.enter("assembly", {{"sect", 0}, {"level", 9}});
        // The action reaches further than the prompt: the offer ends at 220 px, yet the trial
        // still opens at 230 and is gone at 250.
        EXPECT_EQ(act(h, h.npc("elder") + Vec2{230, 0}), T::ELDER_TRIAL_OPEN) << "not offered, still taken at 230 px";
        h.main->dialogue._dialogue_close();
        EXPECT_EQ(act(h, h.npc("elder") + Vec2{250, 0}), "") << "not at 250 px";
    }
    {
        InteractRig h;
        h.enter("village");
        // 160 px lies between the 150 px of the prompt and the 170 px of the action.
        EXPECT_EQ(act(h, h.npc("woodcutter") + Vec2{0, 160}), T::WOODCUTTER) << "not offered at 160 px, talked to";
        h.main->dialogue._dialogue_close();
        EXPECT_EQ(act(h, h.npc("woodcutter") + Vec2{0, 171}), "") << "nobody within 170 px";
        EXPECT_TRUE(h.net.sent.empty());
    }
}
