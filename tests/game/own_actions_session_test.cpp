// The own player's actions end to end: a signed-in client on the loopback game server, its HUD
// buttons and the world view's taps wired at start-up, the requests read off the wire.
#include <gtest/gtest.h>

#include "game/hud/quil_hud.h"
#include "game/login_rig.h"
#include "game/world/quil_world.h"

using eng::Json;

namespace {

std::vector<Json> frames_of(const test::QuilGameServer& server, std::string_view type) {
    std::vector<Json> out;
    for (const Json& m : server.received()) {
        if (eng::read_str(m, "t") == type) out.push_back(m);
    }
    return out;
}

}  // namespace

TEST(OwnActionsSession, ATappedPlayerIsChallengedWithItsIdAsReceived) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    rig.server.push({{"t", "self"}, {"pk", true}});
    rig.server.push({{"t", "player_join"}, {"player", {{"id", 9}, {"name", "Vân"}, {"x", 300}, {"y", 620}}}});
    ASSERT_TRUE(rig.step_until([&] { return !rig.main->world->player_info(Json(9)).empty(); }));
    auto* view = static_cast<QuilWorld*>(rig.main->find_child("world"));
    ASSERT_NE(view, nullptr);
    view->player_tapped.emit(Json(9));
    ASSERT_TRUE(rig.step_until([&] { return !frames_of(rig.server, "pk_attack").empty(); }));
    EXPECT_EQ(eng::dump_json(frames_of(rig.server, "pk_attack")[0]), R"({"t":"pk_attack","target":9,"skill":0})");
}

TEST(OwnActionsSession, TheHudButtonsReachTheServer) {
    InGameRig rig;
    ASSERT_TRUE(rig.ok);
    rig.main->hud_view->pk_pressed.emit();
    rig.main->hud_view->mount_pressed.emit();  // level 1: the sword is locked, so on foot
    rig.main->hud_view->dodge_pressed.emit();
    ASSERT_TRUE(rig.step_until([&] { return !frames_of(rig.server, "pk_toggle").empty(); }));
    ASSERT_TRUE(rig.step_until([&] { return !frames_of(rig.server, "mount_toggle").empty(); }));
    EXPECT_EQ(frames_of(rig.server, "pk_toggle")[0]["on"], true);
    EXPECT_EQ(frames_of(rig.server, "mount_toggle")[0]["mount"], "");
    bool dodged = false;
    for (const Json& m : frames_of(rig.server, "move")) dodged |= m["act"] == "dodge";
    EXPECT_TRUE(dodged);
}
