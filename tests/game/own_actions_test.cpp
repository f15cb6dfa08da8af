// The own player's actions on the recording doubles, run by the frame harness (its clock and
// timers are the scene tree's): mounting with its locks, the dismount before a fight, the
// dodge, PK taps, portal taps, and the cries, heals and trial states the server sends.
#include <gtest/gtest.h>

#include "support/frame_harness.h"

using eng::Json;
using eng::Vec2;

namespace {

// Texts come back in the order they were shown, so tests can compare the whole list and catch
// extra toasts too.
std::vector<std::string> toasts(const FrameHarness& h) {
    std::vector<std::string> out;
    for (const CallLog::Call* c : h.log.all("toast")) out.push_back(eng::read_str(c->args, "text"));
    return out;
}

// The mount is held twice, at the top level and inside visual. A change has to reach both or the
// two disagree.
const Json SWORD_STATE{{"mount", "sword"}, {"flying", true}, {"visual", {{"mount", "sword"}, {"flying", true}}}};

}  // namespace

TEST(OwnActions, TheMountButtonWaitsOutTheCombatLockOnFootOnly) {
    struct Case {
        const char* what;
        int64_t since_combat_ms;
        bool mounted;
        const char* toast;  /**< nullptr: the request goes out */
        const char* sent_mount;
    };
    // Mounting is refused until 5 s after the last fight, and the toast gives the remaining time
    // in whole seconds: 5000 - 1200 leaves 3.8 s, shown as 4, and 5000 - 4500 leaves 0.5 s, shown
    // as 1. At exactly 5000 ms the lock is over.
    const Case cases[] = {
        {"1.2 s after a fight", 1200, false, "Vừa giao chiến — chờ 4 giây nữa mới lên tọa kỵ được.", nullptr},
        {"4.5 s after a fight", 4500, false, "Vừa giao chiến — chờ 1 giây nữa mới lên tọa kỵ được.", nullptr},
        {"5.0 s after a fight", 5000, false, nullptr, "sword"},
        {"getting off is never locked", 500, true, nullptr, ""},
    };
    for (const Case& c : cases) {
        FrameHarness h;
        h.enter({640, 1120}, c.mounted ? SWORD_STATE : Json::object());
        // Moving the time of the last fight back from the controller's clock sets its age exactly,
        // with no frames to run.
        h.main.actions._last_combat_msec = h.main._now() - c.since_combat_ms;
        h.main.actions._cycle_mount();
        if (c.toast) {
            EXPECT_EQ(toasts(h), std::vector<std::string>{c.toast}) << c.what;
            EXPECT_TRUE(h.sent("mount_toggle").empty()) << c.what;
        } else {
            EXPECT_TRUE(toasts(h).empty()) << c.what;
            EXPECT_EQ(h.sent("mount_toggle"), std::vector<Json>{(Json{{"t", "mount_toggle"}, {"mount", c.sent_mount}})})
                << c.what;
        }
        // The button only asks. The mount changes when the server's answer arrives, unlike the
        // dismount for a fight, which is mirrored at once.
        EXPECT_EQ(h.main.actions._mount(), c.mounted ? "sword" : "") << "nothing changes before the answer";
    }
}

TEST(OwnActions, ALockedSwordIsPassedOverByTheButtonAndExplainedWhenAskedFor) {
    FrameHarness h;
    // Level 19 is one short of the sword's level 20. The button skips the locked sword and comes
    // round to "", which is still sent as a request and shows no toast.
    h.enter({640, 1120}, {{"level", 19}, {"story", 6}});
    h.main.actions._cycle_mount();
    EXPECT_EQ(h.sent("mount_toggle"), std::vector<Json>{(Json{{"t", "mount_toggle"}, {"mount", ""}})});
    EXPECT_TRUE(toasts(h).empty());

    h.main.actions._set_mount("sword");
    EXPECT_EQ(toasts(h), std::vector<std::string>{"Ngự Kiếm Phi Hành mở ở Lv20 (bạn Lv19). Tài khoản demo bật "
                                                  "Xem trước trong Trang phục để thử."});
    EXPECT_EQ(h.sent("mount_toggle").size(), 1u);

    // The preview flag lifts the level lock: the same call that was just explained with a toast
    // now sends a request.
    h.state_mut()["mountPreview"] = true;
    h.main.actions._set_mount("sword");
    ASSERT_EQ(h.sent("mount_toggle").size(), 2u);
    EXPECT_EQ(h.sent("mount_toggle")[1]["mount"], "sword");

    h.main._dead = true;
    h.main.actions._set_mount("sword");
    h.main.actions._cycle_mount();
    EXPECT_EQ(h.sent("mount_toggle").size(), 2u) << "the dead ask for nothing";
}

TEST(OwnActions, DismountingForAFightMirrorsAtOnceAndRemembersTheSwordForAuto) {
    FrameHarness h;
    h.enter({640, 1120}, SWORD_STATE);
    // The actor in the world has mount fields of its own, so they are set here for the checks
    // below to see them cleared.
    h.world.me->mount = "sword";
    h.world.me->flying = true;
    h.main.autohunt.auto_on = true;
    // Entering the game may have logged calls too. Clearing them makes the single set_self below
    // belong to the dismount.
    h.log.clear();
    h.main.actions._dismount_for_combat();

    EXPECT_EQ(h.sent("mount_toggle"), std::vector<Json>{(Json{{"t", "mount_toggle"}, {"mount", ""}})});
    EXPECT_EQ(h.state()["mount"], "");
    EXPECT_EQ(h.state()["flying"], false);
    EXPECT_EQ(h.state()["visual"], (Json{{"mount", ""}, {"flying", false}}));
    EXPECT_EQ(h.world.me->mount, "");
    EXPECT_FALSE(h.world.me->flying);
    ASSERT_EQ(h.log.count("set_self"), 1u);
    EXPECT_EQ(h.log.last("set_self")["state"]["mount"], "");
    EXPECT_EQ(h.main.actions._auto_remount, "sword");
    // The remount is due 6 s from now, beyond the 5 s during which mounting is refused after a
    // fight.
    EXPECT_EQ(h.main.actions._auto_remount_at, h.main._now() + 6000);

    // The second call finds the state already on foot, thanks to the mirroring. Without it, each
    // call before the server's answer would send another request.
    h.main.actions._dismount_for_combat();
    EXPECT_EQ(h.sent("mount_toggle").size(), 1u) << "on foot: nothing";
}

TEST(OwnActions, TheDodgeTakesItsDirectionAndCooldownAndSaysSo) {
    FrameHarness h;
    h.enter();
    h.main.actions._dodge();
    EXPECT_EQ(h.main.motion._dodge_v, (Vec2{0, 640})) << "down when the player never moved";
    EXPECT_DOUBLE_EQ(h.main.motion._dodge_cd, 0.9);
    // The dodge is told to the server straight away, with the position where it starts.
    EXPECT_EQ(h.sent("move"),
              std::vector<Json>{(Json{{"t", "move"}, {"x", 640.0}, {"y", 1120.0}, {"dir", "down"}, {"act", "dodge"}})});
    EXPECT_EQ(h.world.me->act, "dodge");
    const Json& trail = h.log.last("spawn_fx");
    EXPECT_EQ(trail["kind"], "slash");
    // The trail is drawn 60 px above the position: 1120 - 60 = 1060.
    EXPECT_EQ(trail["pos"], (Json::array({640.0f, 1060.0f})));
    EXPECT_EQ(trail["color"], (Json::array({0.75f, 0.95f, 1.0f})));

    // Thirty frames of 1/60 s take 0.5 s off the 0.9 s cooldown, leaving about 0.4. An accepted
    // second dodge would put it back to 0.9, and the stick held right would give the velocity an x
    // part.
    h.frames(30);  // half the cooldown
    h.hud.joystick = {1, 0};
    h.main.actions._dodge();
    EXPECT_GT(h.main.motion._dodge_cd, 0.3) << "a second press inside 0.9 s does nothing";
    EXPECT_LT(h.main.motion._dodge_cd, 0.5);
    EXPECT_EQ(h.main.motion._dodge_v.x, 0.0f);
}

TEST(OwnActions, TheDodgeDismountsFirstEvenWhenTheChatStopsIt) {
    FrameHarness h;
    h.enter({640, 1120}, SWORD_STATE);
    h.hud.chat = true;
    // Dismounting comes before the check for an open chat. The mount request therefore goes out,
    // while the cooldown stays at zero and no move is sent.
    h.main.actions._dodge();
    EXPECT_EQ(h.sent("mount_toggle"), std::vector<Json>{(Json{{"t", "mount_toggle"}, {"mount", ""}})});
    EXPECT_DOUBLE_EQ(h.main.motion._dodge_cd, 0.0);
    EXPECT_TRUE(h.sent("move").empty());

    h.hud.chat = false;
    // So small a tilt counts as no direction, and the last movement, to the left, is used instead.
    // The dodge can start because the one stopped by the chat used up no cooldown.
    h.hud.joystick = {0.05f, 0};
    h.main.motion._last_move_vec = {-1, 0};
    h.main.actions._dodge();
    EXPECT_EQ(h.main.motion._dodge_v, (Vec2{-640, 0})) << "a 0.05 stick falls back to the last movement";
    EXPECT_EQ(h.main.self_facing, "left");
}

TEST(OwnActions, TheFrameCarriesADodgeAbout87Pixels) {
    FrameHarness h;
    h.enter();
    h.hud.joystick = {1, 0};
    h.main.actions._dodge();
    // The stick is let go at once so that walking adds nothing to the measured distance.
    h.hud.joystick = {};
    h.frames(40);
    EXPECT_NEAR(h.main.self_pos.x - 640.0f, 87.0f, 2.0f);
    // Forty frames at 60 per second take 0.667 s off 0.9, leaving about 0.233.
    EXPECT_NEAR(h.main.motion._dodge_cd, 0.9 - 40.0 / 60.0, 1e-6);
}

TEST(OwnActions, PortalTapsTeleportOnlyFromNearAndOncePerCooldown) {
    // Seen from the player at x 640, the near portal is 60 px away and the far one 110.
    const Json near{{"x", 700}, {"y", 1120}, {"to", "forest"}, {"toX", 100}, {"toY", 200}};
    const Json far{{"x", 750}, {"y", 1120}, {"to", "forest"}};
    {
        FrameHarness h;
        h.enter();
        h.main.actions._on_portal_tapped(near);
        h.frames(60);
        // One second after the first teleport the cooldown still holds, so this tap sends nothing
        // and shows no hint.
        h.main.actions._on_portal_tapped(near);
        EXPECT_EQ(h.sent("teleport"),
                  std::vector<Json>{(Json{{"t", "teleport"}, {"map", "forest"}, {"toX", 100.0}, {"toY", 200.0}})});
        // The position is set again so that the distance to the far portal is exactly 110 px,
        // whatever the frames before did. The hint appears although the near tap was just held
        // back, so distance is judged before the cooldown.
        h.main.self_pos = {640, 1120};
        h.main.actions._on_portal_tapped(far);  // 110 px away
        EXPECT_EQ(toasts(h), std::vector<std::string>{"Sign(forest) — đi lại gần cổng để qua."});
    }
    {
        FrameHarness h;
        h.enter();
        h.main._self_tribulating = true;
        h.main.actions._on_portal_tapped(near);
        EXPECT_EQ(toasts(h), std::vector<std::string>{"Đang độ kiếp — không thể rời đi!"});
        EXPECT_TRUE(h.sent("teleport").empty());
    }
    {
        FrameHarness h;
        // This tap comes before the player has entered the game, the later two when dead. Neither
        // condition gives a toast, not even for the far portal.
        h.main.actions._on_portal_tapped(near);
        h.enter();
        h.main._dead = true;
        h.main.actions._on_portal_tapped(near);
        h.main.actions._on_portal_tapped(far);
        EXPECT_TRUE(h.sent("teleport").empty()) << "dead or out of the game: nothing";
        EXPECT_TRUE(toasts(h).empty());
    }
}

TEST(OwnActions, TappingAPlayerChallengesWithPkOnAndHintsWithItOff) {
    FrameHarness h;
    h.enter();
    // Player 21 stands at x 500, left of the own player at 640, which is why the challenge further
    // down turns the character left.
    h.world.players["21"] = {{"id", 21}, {"name", "Lâm"}, {"x", 500}, {"y", 1120}, {"pk", true}};
    h.main.actions._on_player_tapped(Json(21));
    h.main.actions._on_player_tapped(Json(99));
    EXPECT_EQ(toasts(h), std::vector<std::string>{"Lâm · đang Đồ Môn — bật Đồ Môn để thách đấu (ngoài khu an toàn)."})
        << "an unknown id does nothing";

    h.world.players["22"] = {{"id", 22}, {"name", "Vân"}, {"x", 900}, {"y", 1120}};
    h.main.actions._on_player_tapped(Json(22));
    EXPECT_EQ(toasts(h).back(), "Vân — bật Đồ Môn để thách đấu (ngoài khu an toàn).");

    // With PK on, the same tap becomes a challenge. The mount is set too, to show that the tap
    // also sends the dismount request.
    h.state_mut()["pk"] = true;
    h.state_mut()["mount"] = "sword";
    h.main.actions._on_player_tapped(Json(21));
    EXPECT_EQ(h.sent("mount_toggle").size(), 1u) << "off the sword first";
    EXPECT_EQ(h.sent("pk_attack"), std::vector<Json>{(Json{{"t", "pk_attack"}, {"target", 21}, {"skill", 0}})});
    EXPECT_EQ(h.main.self_facing, "left") << "toward the other's last position";
    EXPECT_EQ(h.world.me->attacks, 1);
}

TEST(OwnActions, PkTogglesAskTheServerAndTheFlagFollowsItsAnswer) {
    FrameHarness h;
    // Pressed before entering the game, the toggle sends nothing, so only the two later presses
    // appear in the expected list.
    h.main.actions._toggle_pk();
    h.enter();
    h.main.actions._toggle_pk();
    // The flag is changed by hand in place of the server's answer. Each request asks for the
    // opposite of the flag in the state, so until it changes a repeated press would ask for the
    // same value again.
    h.state_mut()["pk"] = true;
    h.main.actions._toggle_pk();
    EXPECT_EQ(h.sent("pk_toggle"), (std::vector<Json>{{{"t", "pk_toggle"}, {"on", true}},
                                                      {{"t", "pk_toggle"}, {"on", false}}}));
}

TEST(OwnActions, TrialStatesSetTheLineAndAWonTrialOpensTheSectChoiceLater) {
    {
        FrameHarness h;
        h.enter();
        // A message without state, wave or total is read as a running trial at wave 1 of 3.
        h.main._on_message({{"t", "trial_state"}});
        EXPECT_EQ(h.log.last("set_trial")["text"], "Thí luyện — Đợt 1/3");
        EXPECT_EQ(h.main.actions.trial, (Json{{"t", "trial_state"}}));
        h.main._on_message({{"t", "trial_state"}, {"state", "failed"}});
        EXPECT_EQ(h.log.last("set_trial")["text"], "Thí luyện thất bại — thử lại từ đợt 1");
        EXPECT_EQ(toasts(h), std::vector<std::string>{"Ngã xuống trong thí luyện không mất gì. Hãy thử lại!"});
    }
    {
        FrameHarness h;
        // Sect 0 means that none has been joined, which is what lets a won trial lead to the
        // choice.
        h.enter({640, 1120}, {{"sect", 0}, {"gender", "f"}});
        h.main._on_message({{"t", "trial_state"}, {"state", "won"}});
        EXPECT_EQ(h.log.last("set_trial")["text"], "");
        EXPECT_EQ(h.log.last("show_banner")["text"], "Thí luyện hoàn thành!");
        EXPECT_EQ(h.log.last("show_banner")["sub"], "Năm cánh cửa ngũ hành đang mở ra…");
        EXPECT_DOUBLE_EQ(h.main._ceremony_t, 2.0);
        ASSERT_EQ(h.log.count("spawn_strip"), 2u);
        EXPECT_EQ(h.log.all("spawn_strip")[0]->args["name"], "levelup");
        EXPECT_EQ(h.log.all("spawn_strip")[1]->args["name"], "ceremony_pillar");
        // Ninety frames are 1.5 s and seven more make 97, about 1.617 s. The 96th would land right
        // on 1.6 s, where rounding could decide the result, so the test goes one frame past it.
        h.frames(90);
        EXPECT_FALSE(h.sect_choice.open) << "not at 1.5 s";
        h.frames(7);
        EXPECT_TRUE(h.sect_choice.open) << "at 1.6 s";
        EXPECT_EQ(h.sect_choice.gender, "f");
    }
    {
        FrameHarness h;
        h.enter({640, 1120}, {{"sect", 2}});
        h.log.clear();  // the arrival's own banner
        h.main._on_message({{"t", "trial_state"}, {"state", "won"}});
        EXPECT_EQ(h.log.count("show_banner"), 1u);
        // Two seconds is well beyond the 1.6 s after which the choice would open for a player
        // without a sect.
        h.frames(120);
        EXPECT_FALSE(h.sect_choice.open) << "a player with a sect chooses nothing";
    }
}

TEST(OwnActions, HealsAndCriesFloatAboveTheirCharacter) {
    FrameHarness h;
    h.enter();
    h.main._on_message({{"t", "heal"}, {"target", 55}, {"amount", 25}});
    const Json& number = h.log.last("spawn_number");
    EXPECT_EQ(number["text"], "+25");
    // With target 55 unknown, the number falls back to the own position, 110 px up: 1120 - 110 =
    // 1010.
    EXPECT_EQ(number["pos"], (Json::array({640.0f, 1010.0f}))) << "above the own position: 55 is not in view";
    EXPECT_EQ(number["size"], 26.0f);
    EXPECT_EQ(h.log.last("spawn_strip")["name"], "heal");

    // Target 7 is the own player. The health in the message goes to the actor in the world, while
    // the state record keeps its 100.
    h.main._on_message({{"t", "heal"}, {"target", 7}, {"amount", 5}, {"hp", 80}, {"hpMax", 120}});
    EXPECT_EQ(h.world.me->hp_v, 80);
    EXPECT_EQ(h.world.me->hp_max_v, 120);
    EXPECT_EQ(h.state()["hp"], 100) << "the own state waits for the server's own record";

    h.log.clear();
    for (int i = 0; i < 2; ++i) h.main._on_message({{"t", "shout"}, {"src", 7}, {"shout", "Trảm!"}});
    h.main._on_message({{"t", "shout"}, {"src", 7}});
    ASSERT_EQ(h.log.count("spawn_number"), 2u) << "repeats float, an empty cry does not";
    EXPECT_EQ(h.log.last("spawn_number")["text"], "“Trảm!”");
    // Cries float 150 px above the position, 1120 - 150 = 970, which is 40 px higher than the heal
    // numbers.
    EXPECT_EQ(h.log.last("spawn_number")["pos"], (Json::array({640.0f, 970.0f})));
    EXPECT_EQ(h.log.count("spawn_strip"), 4u);
    EXPECT_EQ(h.world.me->attacks, 2);
}

TEST(OwnActions, TheSectMasterIsNamedBySect) {
    FrameHarness h;
    // Sects 1 to 3 have names of their own. Both 0, no sect, and 9, which has no entry, get the
    // general title.
    const std::pair<int, const char*> masters[] = {{1, "Cổ Trấn Nhạc"}, {2, "Vân Tước"}, {3, "Liễu Mặc Hà"}, {0, "Sư phụ"}, {9, "Sư phụ"}};
    for (const auto& [sect, name] : masters) {
        h.state_mut()["sect"] = sect;
        EXPECT_EQ(h.main.actions._sect_master_name(), name) << sect;
    }
}
