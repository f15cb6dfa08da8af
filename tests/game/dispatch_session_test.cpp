// A recorded session from sign-in to a level-up, replayed line by line.
#include <gtest/gtest.h>

#include "support/dispatch_harness.h"

using eng::Json;

namespace {

TEST(DispatchSession, SignInHuntAndLevelUp) {
    DispatchHarness h;
    h.feed_fixture_lines("session.jsonl");

    ASSERT_EQ(h.net.sent.size(), 1u);
    EXPECT_EQ(h.net.sent[0]["t"], "enter");
    EXPECT_TRUE(h.main._in_game);
    EXPECT_EQ(h.main._last_map_id, "forest");
    EXPECT_EQ(h.main.story_step, 2);  // from the character summary

    // Own state: merged, flags included, hit points on the own actor.
    EXPECT_EQ(eng::read_int(h.state(), "level"), 10);
    EXPECT_EQ(eng::read_str(h.state(), "name"), "Lâm Phong");
    EXPECT_EQ(h.world.me->hp_v, 95);
    EXPECT_EQ(h.world.me->sub, "Realm1 · Sect1");
    EXPECT_EQ(h.log.last("show_banner"), (Json{{"text", "Đột phá Realm1"}, {"sub", "Lv 10"}, {"dur", 3.4}}));

    // Bag and equipment share the weapon's record; potions reach the HUD.
    EXPECT_EQ(h.main.equipped.at("weapon"), h.main.inventory[1]);
    EXPECT_EQ(h.log.last("set_potions"), (Json{{"hp", 2}, {"mp", 0}}));
    EXPECT_EQ(h.hud.cooldowns.at(0), 0.45);

    // The kill: the blow's number, the dead corpse still drawn, loot floated at it, the other
    // player gone.
    EXPECT_TRUE(h.world.monster("301")->dead_v);
    std::vector<std::string> numbers;
    for (const auto* call : h.log.all("spawn_number")) numbers.push_back(call->args["text"]);
    EXPECT_EQ(numbers, (std::vector<std::string>{"-40", "+55 tu vi", "+3 Linh Thạch"}));
    EXPECT_EQ(h.log.all("toast").at(0)->args["text"], "Rơi: Da Sói");
    EXPECT_TRUE(h.world.players.empty());
    EXPECT_EQ(h.log.last("toast")["text"], "Sự kiện Săn Boss bắt đầu!");
}

}  // namespace
