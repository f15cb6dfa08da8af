// Sign-in answers, entry into the game and map changes, fed as JSON text.
#include <gtest/gtest.h>

#include "support/dispatch_harness.h"

using eng::Json;

namespace {

// The test framework builds a new fixture object for each test, so the dispatcher, the call log
// and the fakes start fresh and no test depends on another.
class DispatchEntry : public ::testing::Test {
protected:
    DispatchHarness h;
};

TEST_F(DispatchEntry, EnterOkBuildsStateBagAndSharedEquipment) {
    h.feed_fixture("enter_ok_with_bag.json");

    EXPECT_TRUE(h.main._in_game);
    EXPECT_TRUE(h.world.visible);
    EXPECT_TRUE(h.hud.visible);
    EXPECT_EQ(eng::read_str(h.state(), "name"), "Lâm Phong");
    ASSERT_EQ(h.main.inventory.size(), 4u);
    ASSERT_EQ(h.main.equipped.size(), 3u);
    // An empty slot stays in the map as a null pointer and counts towards the three above. Code
    // that walks the equipment must check for null before it reads a record.
    EXPECT_EQ(h.main.equipped.at("ring"), nullptr);

    // The worn weapon is the bag's own record (uid "w-77"); the armour is not in the bag.
    (*h.main.equipped.at("weapon"))["enhance"] = 9;
    // Writing through the equipment and reading through the bag proves that both point at one
    // record. An equal copy would still show the old value here.
    EXPECT_EQ(eng::read_int((*h.main.inventory[1]), "enhance"), 9);
    EXPECT_EQ(eng::read_str(*h.main.equipped.at("armor"), "def"), "robe_t1");

    // Potions: 3 (qty) + 1 (no count) healing, 2 ("count") mana.
    EXPECT_EQ(h.log.last("set_potions"), (Json{{"hp", 4}, {"mp", 2}}));
    // The panels hold the controller's own state record and the same item records.
    EXPECT_EQ(h.panels.self_state, h.main.self_state);
    ASSERT_EQ(h.panels.items.size(), 4u);
    // This compares pointers, not contents, so panels holding a copy of the bag would fail even
    // with equal items.
    EXPECT_EQ(h.panels.items[1], h.main.inventory[1]);
}

TEST_F(DispatchEntry, EnterOkPlacesTheMapTheOwnActorAndTheCharacters) {
    h.feed_fixture("enter_ok_with_bag.json");

    const Json& set_map = h.log.last("set_map");
    EXPECT_EQ(set_map["info"]["id"], "village");
    // Entering builds the own actor anew, so the world is told not to keep one; a map change
    // within the game passes true instead.
    EXPECT_EQ(set_map["keep_self"], false);
    EXPECT_EQ(h.main.self_pos, (eng::Vec2{410.5f, 620.0f}));
    EXPECT_EQ(h.main.self_facing, "up");  // "upleft" is drawn facing up
    // The sideways direction comes from the facing after it was simplified. "upleft" became "up",
    // and only "left" gives -1, so the value is 1.
    EXPECT_EQ(h.main.self_dir, 1);
    ASSERT_NE(h.world.me, nullptr);
    EXPECT_EQ(h.world.me->pos, h.main.self_pos);
    // The camera jumps to the player at entry.
    EXPECT_EQ(h.log.last("set_cam_target")["snap"], true);
    EXPECT_EQ(h.log.count("upsert_player"), 1u);  // the text element is skipped
    EXPECT_EQ(h.log.count("upsert_monster"), 1u);
    EXPECT_EQ(h.log.last("set_map_name")["name"], "Làng Rirez");
    // One story value has to reach two places, the stored step and the NPC refresh below, or the
    // NPCs shown would belong to another step.
    EXPECT_EQ(h.main.story_step, 4);
    EXPECT_EQ(h.log.last("refresh_story_npcs")["story"], 4);
    EXPECT_EQ(h.main._last_map_id, "village");
    EXPECT_EQ(h.log.last("add_chat"), (Json{{"name", ""}, {"text", "Chào mừng đến Làng Rirez."}, {"system", true}}));
    EXPECT_EQ(h.log.last("show_banner"), (Json{{"text", "Title village"}, {"sub", "Sub village"}, {"dur", 2.4}}));
    // The arrival line is the banner's title and subtitle joined by a dash. It is stored apart
    // from the banner because it can be refreshed without one.
    EXPECT_EQ(h.main._arrival_text, "Title village — Sub village");
}

TEST_F(DispatchEntry, EnterOkShowsTheQuestAsTextsAndKeepsItClaimable) {
    h.feed_fixture("enter_ok_with_bag.json");

    EXPECT_TRUE(h.main.quest_claimable);
    EXPECT_EQ(h.main.quest["objective"], "Diệt 5 con sói xám");
    EXPECT_EQ(h.main.quest["target"], 5);
    EXPECT_EQ(h.main.quest["progress"], 2);
    // The reward parts are joined into one line of text. The Name(...) form comes from the test's
    // item definitions and shows that the name was looked up by item id.
    EXPECT_EQ(h.main.quest["reward"], "120 tu vi · 30 Linh Thạch · Name(hp_potion_s) x2");
    EXPECT_EQ(h.main.quest["map"], "forest");
    EXPECT_EQ(h.log.last("set_quest")["claimable"], true);
    EXPECT_EQ(h.log.last("set_quest")["quest"], h.main.quest);
}

TEST_F(DispatchEntry, BareEnterOkFallsBackToTheStateMapAndDefaults) {
    // Without "self" there is no map in the state either, so the chain from message map to state
    // map ends at the town.
    h.feed(R"({"t":"enter_ok"})");
    EXPECT_EQ(h.log.last("set_map")["info"], (Json{{"id", "town"}}));
    EXPECT_EQ(h.main.self_pos, (eng::Vec2{640.0f, 1152.0f}));
    EXPECT_EQ(h.main.self_facing, "down");
    EXPECT_EQ(h.main.story_step, 0);
    EXPECT_EQ(h.log.last("set_quest")["quest"], Json::object()) << "no quest of any kind: the tracker hides";
    EXPECT_TRUE(h.main.inventory.empty());  // no bag in the message: the bag is left alone

    // A map of the wrong kind is treated like a missing one: the text is ignored and the state's
    // "forest" is used.
    h.feed(R"({"t":"enter_ok","self":{"map":"forest"},"map":"not a record"})");
    EXPECT_EQ(h.log.last("set_map")["info"], (Json{{"id", "forest"}}));
}

// The order matters: auth_ok stores the character summary, and enter_ok reads its story step when
// the new state has none.
TEST_F(DispatchEntry, StoryStepFallsBackToTheCharacterSummary) {
    h.feed(R"({"t":"auth_ok","char":{"name":"x","story":6}})");
    h.feed(R"({"t":"enter_ok","self":{}})");
    EXPECT_EQ(h.main.story_step, 6);
}

TEST_F(DispatchEntry, AuthOkWithoutACharacterOpensCharacterCreation) {
    // Null, an empty record, a missing key and a number all mean that the account has no character
    // yet.
    for (const char* text : {R"({"t":"auth_ok","char":null})", R"({"t":"auth_ok","char":{}})",
                             R"({"t":"auth_ok"})", R"({"t":"auth_ok","char":5})"}) {
        // A new harness for each text keeps the counts at one. With a shared one they would add up
        // over the loop.
        DispatchHarness fresh;
        fresh.feed(text);
        EXPECT_EQ(fresh.log.count("show_create"), 1u) << text;
        EXPECT_EQ(fresh.log.count("hide_login"), 1u) << text;
        // Nothing is sent at this point; the enter request has to wait until the server reports
        // the character as created.
        EXPECT_TRUE(fresh.net.sent.empty()) << text;
    }
}

TEST_F(DispatchEntry, AuthOkWithACharacterAndCharCreatedSendEnter) {
    h.feed(R"({"t":"auth_ok","char":{"name":"Lâm","story":3}})");
    ASSERT_EQ(h.net.sent.size(), 1u);
    EXPECT_EQ(eng::dump_json(h.net.sent[0]), R"({"t":"enter"})");
    EXPECT_EQ(eng::read_int(h.main._char_summary, "story"), 3);
    EXPECT_EQ(h.log.count("show_create"), 0u);

    h.feed(R"({"t":"char_created"})");
    EXPECT_EQ(h.net.sent.size(), 2u);
    // The message has no "char", so the old summary is dropped. Otherwise story step 3 of the
    // earlier character could leak into the new one's first entry.
    EXPECT_EQ(h.main._char_summary, Json::object());
}

TEST_F(DispatchEntry, MapChangeWithABareIdKeepsTheOwnActor) {
    h.feed_fixture("enter_ok_with_bag.json");
    // The address is kept only for comparison, to show below that the same actor object survived
    // the map change and was not rebuilt with equal values.
    FakeActor* me = h.world.me.get();
    // Monster ids belong to the map being left, so a target chosen there has to be dropped, as
    // checked below.
    h.main.casting._target_id = 301;
    h.log.clear();

    h.feed(R"({"t":"map_change","map":"town","x":100,"monsters":[{"id":5}]})");
    EXPECT_EQ(h.log.last("set_map"), (Json{{"info", {{"id", "town"}}}, {"keep_self", true}}));
    EXPECT_EQ(h.world.me.get(), me);
    // Coordinates fall back one by one: x is the 100 just sent, y is still the 620 from entry.
    EXPECT_EQ(h.main.self_pos, (eng::Vec2{100.0f, 620.0f}));  // y from the state
    EXPECT_TRUE(h.main.casting._target_id.is_null());
    EXPECT_EQ(h.log.count("upsert_monster"), 1u);
    EXPECT_EQ(h.log.last("show_banner")["text"], "Title town");
    EXPECT_EQ(h.main._last_map_id, "town");
}

TEST_F(DispatchEntry, MapChangeToTheSameMapOnlyRefreshesTheArrivalLine) {
    h.feed(R"({"t":"enter_ok","map":{"id":"town"}})");
    // With the line emptied first, the text checked at the end can only have come from the map
    // change.
    h.main._arrival_text.clear();
    h.log.clear();
    h.feed(R"({"t":"map_change","map":{"id":"town"}})");
    EXPECT_EQ(h.log.count("show_banner"), 0u);
    EXPECT_EQ(h.main._arrival_text, "Title town — Sub town");
}

// A respawn sets a flag instead of showing its banner at once, and the next map change consumes
// it. That banner appears even though the map is still "town", where a plain change to the same
// map shows none.
TEST_F(DispatchEntry, RespawnBannerWaitsForTheNextMapChange) {
    h.feed(R"({"t":"enter_ok","map":{"id":"town"}})");
    h.feed(R"({"t":"dead"})");
    h.feed(R"({"t":"respawned","x":10,"y":20,"hp":90})");
    EXPECT_TRUE(h.main._just_respawned);
    EXPECT_EQ(h.log.count("set_map"), 1u);  // same map: no set-up
    h.log.clear();

    h.feed(R"({"t":"map_change","map":"town"})");
    EXPECT_FALSE(h.main._just_respawned);
    EXPECT_EQ(h.log.last("show_banner"),
              (Json{{"text", "Hồi sinh tại Title town"}, {"sub", "HP/MP đã đầy · Sub town"}, {"dur", 2.6}}));
}

}  // namespace
