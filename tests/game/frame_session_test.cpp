// The frame step end to end: a signed-in client on the loopback game server, its keys routed
// like a player's, its position reports read off the wire.
#include <gtest/gtest.h>

#include "game/login_rig.h"

using eng::Json;

namespace {

// Picks the "move" messages out of everything the server has received, in that order, so back() is
// the newest report.
std::vector<Json> moves(const test::QuilGameServer& server) {
    std::vector<Json> out;
    for (const Json& m : server.received()) {
        if (eng::read_str(m, "t") == "move") out.push_back(m);
    }
    return out;
}

}  // namespace

TEST(FrameSession, AHeldKeyReachesTheServerAsRunningMovesAtMostEveryTenthOfASecond) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    rig.tree.input().route(eng::synthetic_key(eng::Key::W, true));
    rig.step_frames(30);  // 1.5 s of frames of 50 ms
    rig.tree.input().route(eng::synthetic_key(eng::Key::W, false));
    // The stop has to cross the loopback, so frames go on until the newest report says "idle". The
    // size check keeps a lone idle report from ending the wait.
    ASSERT_TRUE(rig.step_until([&] {
        const auto got = moves(rig.server);
        return !got.empty() && got.back()["act"] == "idle" && got.size() > 2;
    })) << "the stop is reported after the run";

    std::vector<Json> runs;
    for (const Json& m : moves(rig.server)) {
        if (m["act"] == "run") runs.push_back(m);
    }
    // 1.5 s at one report every 0.1 s is about 15; 13 to 16 leaves room at both ends of the run.
    ASSERT_GE(runs.size(), 13u);
    EXPECT_LE(runs.size(), 16u);
    for (size_t i = 1; i < runs.size(); ++i) {
        // y falls as the player runs up, so the earlier report minus the later one is positive.
        const double dy = eng::read_num(runs[i - 1], "y") - eng::read_num(runs[i], "y");
        EXPECT_GE(dy, 30.0 - 1e-3) << "reports " << i - 1 << " and " << i << " are 0.1 s of running apart";
        EXPECT_EQ(runs[i]["dir"], "up");
    }
}

TEST(FrameSession, RunningNorthInTheVillageStopsAtTheHouseInTheWay) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    rig.main->_on_message(Json{{"t", "enter_ok"},
                               {"self", {{"id", 7}, {"name", "Lâm Phong"}, {"level", 12}, {"hp", 100},
                                         {"hpMax", 100}, {"x", 640}, {"y", 1120}}},
                               {"map", {{"id", "village"}}}});
    rig.tree.input().route(eng::synthetic_key(eng::Key::W, true));
    // 5 s at the 30 px per 0.1 s expected above would cover 1500 px, far past the house from y =
    // 1120.
    for (int i = 0; i < 300; ++i) rig.tree.step(1.0 / 60.0);
    EXPECT_LT(rig.main->self_pos.y, 1100.0f) << "it ran";
    EXPECT_GE(rig.main->self_pos.y, 980.0f) << "through the house at " << rig.main->self_pos.x;
}
