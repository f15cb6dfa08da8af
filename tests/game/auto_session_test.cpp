// Casting and AUTO end to end: a signed-in client on the loopback game server whose key J
// reaches the server as its two frames, and AUTO on the real world view of the village edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/login_rig.h"

using eng::Json;
using eng::Vec2;

namespace {

// Everything the server has received since the connection began, filtered by type and in order of
// arrival, so frames from signing in are included.
std::vector<Json> frames_of(const test::QuilGameServer& server, std::string_view type) {
    std::vector<Json> out;
    for (const Json& m : server.received()) {
        if (eng::read_str(m, "t") == type) out.push_back(m);
    }
    return out;
}

/** A signed-in client moved to the village edge at from. */
struct EdgeRig : InGameRig {
    // The entry is handed straight to the client's message handler, not sent through the server,
    // so the map is in place when the constructor ends. Fields in self replace the defaults, for
    // example level 30 instead of 12.
    explicit EdgeRig(Vec2 from, const Json& self = Json::object()) {
        Json state{{"id", 7}, {"name", "Lâm Phong"}, {"level", 12}, {"hp", 100}, {"hpMax", 100}, {"x", from.x}, {"y", from.y}};
        for (const auto& [k, v] : self.items()) state[k] = v;
        main->_on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", "village_edge"}}}});
    }
    void spawn(int id, Vec2 at) {
        main->_on_message({{"t", "monster_spawn"},
                           {"monster", {{"id", id}, {"species", "cho_hoang"}, {"x", at.x}, {"y", at.y}, {"hp", 30}, {"hpMax", 30}}}});
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) tree.step(1.0 / 60.0);
    }
};

}  // namespace

TEST(CastingSession, TheBasicAttackKeyReachesTheServerAsAMoveThenAnAttack) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    const Vec2 me = rig.main->self_pos;
    rig.server.push({{"t", "monster_spawn"},
                     {"monster", {{"id", 501}, {"species", "cho_hoang"}, {"x", me.x + 60}, {"y", me.y}, {"hp", 30}}}});
    // The spawn travels over the socket, so the key must wait until the client's world holds the
    // monster; pressed earlier, it would find no target.
    ASSERT_TRUE(rig.step_until([&] { return !rig.main->world->monsters_snapshot().empty(); }));
    // Marks where signing in ends, so that only frames caused by the key are examined.
    const size_t before = rig.server.received().size();
    rig.key(eng::Key::J);
    ASSERT_TRUE(rig.step_until([&] { return !frames_of(rig.server, "attack").empty(); }));
    const std::vector<Json> all = rig.server.received();
    std::vector<std::string> types;
    for (size_t i = before; i < all.size(); ++i) types.push_back(eng::read_str(all[i], "t"));
    ASSERT_GE(types.size(), 2u);
    const auto atk = std::find(types.begin(), types.end(), "attack");
    // Guards the step back to the frame before the attack. That frame must be the move, since it
    // tells the server where the attacker stands.
    ASSERT_NE(atk, types.begin());
    EXPECT_EQ(*(atk - 1), "move");
    EXPECT_EQ(all[before + size_t(atk - types.begin()) - 1]["act"], "atk");
    // Compared as text, so the key order and the plain integer ids on the wire are checked too.
    EXPECT_EQ(eng::dump_json(frames_of(rig.server, "attack")[0]), R"({"t":"attack","target":501,"skill":0})");
}

TEST(AutoSession, AutoWalksTheVillageEdgeToAMonster) {
    EdgeRig rig({640, 1240});
    ASSERT_TRUE(rig.ok);
    rig.spawn(501, {640, 760});
    rig.main->autohunt._set_auto(true);
    int steps = 0;
    // The monster is 480 px up. The loop allows 1200 steps, 20 s of game time, and ends at 130 px
    // because AUTO stops short of its target on purpose.
    while (steps < 1200 && rig.main->self_pos.distance_to({640, 760}) > 130.0f) {
        rig.steps(1);
        ++steps;
    }
    EXPECT_LE(rig.main->self_pos.distance_to({640, 760}), 130.0f) << "after " << steps << " steps";
}

TEST(AutoSession, OnTheSwordAutoFliesToAFarTargetWithoutGettingOff) {
    EdgeRig rig({640, 1300}, {{"level", 30}, {"mount", "sword"}, {"flying", true}});
    ASSERT_TRUE(rig.ok);
    rig.spawn(501, {640, 760});
    rig.main->autohunt._set_auto(true);
    // 25 steps are about 0.42 s, in which at least 120 of the 540 px must be covered.
    rig.steps(25);
    EXPECT_GE(1300.0f - rig.main->self_pos.y, 120.0f);
    EXPECT_EQ(rig.main->actions._mount(), "sword");
    EXPECT_EQ(rig.server.count("mount_toggle"), 0);
}
