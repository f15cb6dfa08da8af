// Casting on the recording doubles with the manual clock: the pending cast and the one-press
// buffer against the server's answers, the target choice, heal and dash skills, presses counted
// for an "action" quest, and potions.
#include <gtest/gtest.h>

#include "support/dispatch_harness.h"
#include "support/frame_harness.h"

using eng::Json;
using eng::Vec2;

namespace {

/** In the game at (640, 1120), sect 1, level 30, with monsters {id, x, y}. */
struct CastRig : DispatchHarness {
    // Unlike AutoRig, the monsters arrive inside enter_ok itself. Fields in self replace the
    // defaults. Story 28 is past the quest numbered 28, which belongs to step 27, so presses are
    // meant as casts and not counted for an opening quest. Messages and log are cleared last, so
    // each test starts from zero.
    explicit CastRig(const Json& monsters = Json::array(), const Json& self = Json::object()) {
        Json state{{"id", 7}, {"level", 30}, {"sect", 1}, {"mp", 100}, {"hp", 100}, {"hpMax", 100},
                   {"x", 640}, {"y", 1120}, {"story", 28}};
        for (const auto& [k, v] : self.items()) state[k] = v;
        for (Json m : monsters) {
            m["hp"] = 50;
            m["hpMax"] = 50;
            list.push_back(m);
        }
        main._on_message({{"t", "enter_ok"}, {"self", state}, {"map", {{"id", "village"}}}, {"monsters", list}});
        net.sent.clear();
        log.clear();
    }
    std::vector<Json> sent(std::string_view type) const {
        std::vector<Json> out;
        for (const Json& m : net.sent) {
            if (eng::read_str(m, "t") == type) out.push_back(m);
        }
        return out;
    }
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const CallLog::Call* c : log.all("toast")) out.push_back(eng::read_str(c->args, "text"));
        return out;
    }
    /** The "attack" messages as {target, skill}. */
    std::vector<Json> attacks() const {
        std::vector<Json> out;
        for (const Json& m : sent("attack")) out.push_back({m["target"], m["skill"]});
        return out;
    }
    // Moves only the clock. No frame runs and the HUD's cooldowns do not shrink, so tests erase
    // those by hand and call a step to let a timeout be noticed.
    void later(int64_t ms) { clock.now += ms; }
    QuilCasting& cast() { return main.casting; }
    // Declared last but initialised before the constructor's body runs, which is where it is
    // filled.
    Json list = Json::array();
};

// One monster 60 px to the right, within reach of the basic attack.
const Json NEAR_501 = Json::array({{{"id", 501}, {"x", 700}, {"y", 1120}}});

}  // namespace

// Three cases: another skill waits for the answer, the same skill waits behind its own cooldown
// until it is too old, and a cast that gets no answer lets go by itself.
TEST(Casting, APressDuringAPendingCastWaitsForTheAnswerOrIsDropped) {
    {
        CastRig h(NEAR_501);
        h.cast()._try_attack(0);
        h.later(100);
        h.cast()._try_attack(1);
        EXPECT_EQ(h.attacks(), std::vector<Json>{(Json{501, 0})}) << "the second press waits";
        // The answer both ends the pending cast and sends the buffered skill within the same
        // message; no frame is needed.
        h.main._on_message({{"t", "cast_ok"}, {"skill", 0}, {"cdMs", 600}});
        EXPECT_EQ(h.attacks(), (std::vector<Json>{{501, 0}, {501, 1}})) << "cast right after the answer";
    }
    {
        CastRig h(NEAR_501);
        h.cast()._try_attack(0);
        h.later(100);
        h.cast()._try_attack(0);
        h.main._on_message({{"t", "cast_ok"}, {"skill", 0}, {"cdMs", 600}});
        EXPECT_EQ(h.attacks().size(), 1u) << "its own cooldown holds it";
        h.later(901);  // 901 ms after the second press
        // With the cooldown gone, the age of the press, 901 ms, is the only thing left that can
        // hold it back.
        h.hud.cooldowns.erase(0);
        h.main._frame_step(0.0);
        EXPECT_EQ(h.attacks().size(), 1u) << "dropped 900 ms after the press";
        EXPECT_EQ(h.cast()._buffered_skill, -1);
    }
    {
        CastRig h(NEAR_501);
        h.cast()._try_attack(0);
        // At 799 ms the cast is still pending and at 801 ms it is free. The frame steps take 0.0
        // s, so only the manual clock counts.
        h.later(799);
        h.main._frame_step(0.0);
        EXPECT_EQ(h.cast()._pending_cast_skill, 0);
        h.later(2);
        h.main._frame_step(0.0);
        EXPECT_EQ(h.cast()._pending_cast_skill, -1) << "no answer: free 800 ms after sending";
    }
}

TEST(Casting, APressInTheLastTenthsOfACooldownFiresWhenItEnds) {
    // One value on each side of the 0.4 s limit. Both waits are shorter than the 900 ms a buffered
    // press lives, so the press at 0.5 s is missing because it was never kept, not because it grew
    // old. Neither case tells the player anything.
    for (const double left : {0.3, 0.5}) {
        CastRig h(NEAR_501);
        h.hud.cooldowns[2] = left;
        h.cast()._try_attack(2);
        h.later(int64_t(left * 1000));
        h.hud.cooldowns.erase(2);
        h.cast()._flush_buffered_skill();
        EXPECT_EQ(h.attacks().size(), left < 0.4 ? 1u : 0u) << left << " s before the end";
        EXPECT_TRUE(h.toasts().empty());
    }
}

TEST(Casting, ATargetRejectionIsRetriedOnceWithTheNearestInReach) {
    // 501 is 60 px away and 502 is 200 px away, so the first cast goes to 501.
    CastRig h(Json::array({{{"id", 501}, {"x", 700}, {"y", 1120}}, {{"id", 502}, {"x", 640}, {"y", 1320}}}));
    h.cast()._try_attack(0);
    ASSERT_EQ(h.attacks(), std::vector<Json>{(Json{501, 0})});
    // The client's own view has to show 501 out of reach too, or the search for the nearest would
    // find it again.
    h.world.monster("501")->pos = {2000, 1120};  // it ran off: the server says so
    const Json rejected{{"t", "error"}, {"castRejected", true}, {"skill", 0}, {"code", "out_of_range"}, {"msg", "Xa quá"}};
    h.main._on_message(rejected);
    EXPECT_EQ(h.attacks(), (std::vector<Json>{{501, 0}, {502, 0}})) << "one retry, 200 px away is within 220";
    EXPECT_TRUE(h.cast()._pending_cast_retry);

    // The second rejection answers the retry. It ends the pending cast without another attempt,
    // which frees the buffered skill 3 to go to 502. Each rejection still shows its message.
    h.cast()._try_attack(3);  // waits behind the retry
    h.main._on_message(rejected);
    EXPECT_EQ(h.attacks(), (std::vector<Json>{{501, 0}, {502, 0}, {502, 3}})) << "no second retry; the buffer goes";
    EXPECT_EQ(h.toasts(), (std::vector<std::string>{"Xa quá", "Xa quá"}));
}

TEST(Casting, TheTargetIsTheChosenOneInReachElseTheNearestElseAnApproach) {
    {
        // 501 is 215 px to the right and 502 is 210 px straight down. The chosen one is refused as
        // too far beyond the range, and the search for the nearest takes 502, which becomes the
        // selection and turns the player down.
        CastRig h(Json::array({{{"id", 501}, {"x", 855}, {"y", 1120}}, {{"id", 502}, {"x", 640}, {"y", 1330}}}));
        h.cast()._target_id = 501;  // 215 px: 65 beyond a range of 150
        h.cast()._try_attack(0);
        EXPECT_EQ(h.attacks(), std::vector<Json>{(Json{502, 0})});
        EXPECT_EQ(h.world.selected, 502);
        EXPECT_EQ(h.main.self_facing, "down");
        ASSERT_EQ(h.net.sent.size(), 2u);
        EXPECT_EQ(h.net.sent[0], (Json{{"t", "move"}, {"x", 640.0}, {"y", 1120.0}, {"dir", "down"}, {"act", "atk"}}));
        EXPECT_EQ(h.net.sent[1]["t"], "attack") << "the position goes first";
    }
    {
        // 800 px away: too far to hit but near enough to walk to, so the press selects the
        // monster, swings and starts the approach without telling the server.
        CastRig h(Json::array({{{"id", 501}, {"x", 1440}, {"y", 1120}}}));
        h.cast()._try_attack(0);
        EXPECT_TRUE(h.net.sent.empty());
        EXPECT_EQ(h.world.me->attacks, 1) << "a swing at the air";
        EXPECT_EQ(h.world.selected, 501);
        EXPECT_TRUE(h.main.motion._approach_target);
        EXPECT_EQ(h.toasts(), std::vector<std::string>{"Đang tiến đến yêu thú…"});
    }
    {
        // At 960 px the monster is beyond the approach distance as well, so the press ends with a
        // toast only.
        CastRig h(Json::array({{{"id", 501}, {"x", 1600}, {"y", 1120}}}));
        h.cast()._try_attack(0);
        EXPECT_TRUE(h.net.sent.empty());
        EXPECT_FALSE(h.main.motion._approach_target);
        EXPECT_EQ(h.toasts(), std::vector<std::string>{"Không có yêu thú trong tầm đánh."});
    }
}

TEST(Casting, HealAndDashSkillsGoWithoutATarget) {
    CastRig h;
    h.defs.skill_list = Json::array({Json::object(), {{"heal", true}, {"mult", 0}}, {{"dash", 1}}});
    h.cast()._try_attack(1);
    EXPECT_EQ(h.attacks(), std::vector<Json>{(Json{7, 1})}) << "a heal names the own id";
    EXPECT_EQ(h.log.all("spawn_strip")[0]->args["name"], "buff_aura");
    EXPECT_EQ(h.log.all("spawn_strip")[1]->args["name"], "heal");
    // No answer arrives in this test, so the clock passes the 800 ms for which an unanswered cast
    // would make the next press wait.
    h.later(900);
    h.cast()._try_attack(2);
    EXPECT_EQ(h.attacks().back(), (Json{7, 2})) << "a dash without a target still goes";
    EXPECT_EQ(h.main.motion._dash_v, Vec2{}) << "but does not lunge";

    // With a monster 100 px below, the dash gets a direction: the whole 620 goes into y. The
    // effect appears 80 px above the player, at 1120 - 80 = 1040.
    h.main._on_message({{"t", "monster_spawn"}, {"monster", {{"id", 501}, {"x", 640}, {"y", 1220}, {"hp", 9}}}});
    h.later(900);
    h.cast()._try_attack(2);
    EXPECT_EQ(h.attacks().back(), (Json{501, 2}));
    EXPECT_EQ(h.main.motion._dash_v, (Vec2{0, 620}));
    EXPECT_EQ(h.log.last("spawn_fx")["pos"], (Json::array({640.0f, 1040.0f})));
}

TEST(Casting, LocalRefusalsSayWhyOrStaySilent) {
    // Level 3 is below the 10 that skill 1 needs, and 5 mana are below the 20 of skill 2. Skill 0
    // has no limits, so only the tribulation and then the dialogue can stop it.
    CastRig h(NEAR_501, {{"level", 3}, {"mp", 5}});
    h.defs.skill_list = Json::array({Json::object(), {{"unlock", 10}}, {{"mp", 20}}});
    h.cast()._try_attack(1);
    h.cast()._try_attack(2);
    h.main._self_tribulating = true;
    h.cast()._try_attack(0);
    h.main._self_tribulating = false;
    h.hud.dialogue = true;
    h.cast()._try_attack(0);
    // Four presses but three toasts: the one during the dialogue is silent. A refused press does
    // not announce the position either.
    EXPECT_EQ(h.toasts(), (std::vector<std::string>{"Chiêu này mở ở Lv10.", "Không đủ linh lực (MP)!",
                                                    "Đang độ kiếp — chỉ có thể uống thuốc hồi máu!"}));
    EXPECT_TRUE(h.net.sent.empty());
}

TEST(Casting, ASwingWalksToTheMonsterAndTheBasicAttackLandsOnArrival) {
    // The frame harness is needed here because the walk happens frame by frame.
    FrameHarness h;
    h.enter();
    h.main._on_message({{"t", "monster_spawn"}, {"monster", {{"id", 501}, {"x", 640}, {"y", 320}, {"hp", 9}}}});
    h.main.casting._try_attack(3);
    EXPECT_TRUE(h.sent("attack").empty());
    // 200 frames, about 3.3 s, cover some 700 px and leave time to spare, so a single attack also
    // shows that arriving casts once and does not repeat.
    h.frames(200);
    ASSERT_EQ(h.sent("attack").size(), 1u);
    EXPECT_EQ(h.sent("attack")[0], (Json{{"t", "attack"}, {"target", 501}, {"skill", 0}})) << "skill 0, not 3";
    // The approach ends at about 0.85 of the basic range, 102 px; the rest is tolerance.
    EXPECT_LE(h.main.self_pos.distance_to({640, 320}), 102.5f);
}

TEST(Casting, PressesNearAnActionQuestsGiverCountForIt) {
    FrameHarness h;
    h.defs.quests = Json::array({{{"n", 1}, {"title", "Luyện quyền"}, {"npc", "lao_ma"},
                                  {"objective", {{"type", "action"}, {"target", 5}}}},
                                 {{"n", 2}, {"title", "Luyện cước"}, {"npc", "lao_ma"},
                                  {"objective", {{"type", "action"}}}}});
    // The giver is 400 px away, which still counts. A monster is added 60 px away so that a press
    // not counted for the quest would visibly become an attack.
    h.world.npc_spots["lao_ma"] = {1040, 1120};
    h.enter({640, 1120}, {{"story", 0}});
    // An open dialogue would swallow the presses below.
    h.main.dialogue._dialogue_close();  // the village's arrival narration
    h.main._on_message({{"t", "monster_spawn"}, {"monster", {{"id", 501}, {"x", 700}, {"y", 1120}, {"hp", 9}}}});
    h.press(eng::Key::J);
    EXPECT_EQ(h.log.last("toast")["text"], "Luyện quyền (1/5)");
    EXPECT_TRUE(h.sent("attack").empty()) << "counted, not cast";
    EXPECT_EQ(h.world.me->attacks, 1);

    // Just beyond the distance that counts, the same key is an ordinary attack again.
    h.world.npc_spots["lao_ma"] = {1070, 1120};  // 430 px
    h.press(eng::Key::J);
    EXPECT_EQ(h.sent("attack").size(), 1u);

    // Step 1 belongs to quest 2. It names no target, so one press completes it, and the count of
    // quest 1 must not carry over.
    h.main.story_step = 1;
    h.world.npc_spots["lao_ma"] = {700, 1120};
    // Lets a second pass, so the attack before it no longer holds the key.
    h.frames(60);
    h.press(eng::Key::J);
    EXPECT_EQ(h.log.last("toast")["text"], "Luyện cước (1/1)") << "a new quest counts from the start";
}

TEST(Casting, TheCurrentOpeningQuestFollowsTheStory) {
    DispatchHarness h;
    // A step selects the quest numbered one higher: 0 finds 1 and 27 finds 28. The search goes by
    // n and not by position, as the list has just two entries. Step 5 would need quest 6 and steps
    // 28 and 40 lie past the end, so each gives an empty object.
    h.defs.quests = Json::array({{{"n", 1}, {"title", "Một"}}, {{"n", 28}, {"title", "Cuối"}}});
    EXPECT_EQ(h.main._current_opening_quest()["title"], "Một");
    h.main.story_step = 27;
    EXPECT_EQ(h.main._current_opening_quest()["title"], "Cuối");
    for (int step : {5, 28, 40}) {
        h.main.story_step = step;
        EXPECT_TRUE(h.main._current_opening_quest().empty()) << step;
    }
}

TEST(Casting, APotionIsDrunkWithItsFloatAndTheEmptyBagSaysSoOnceIn8Seconds) {
    CastRig h;
    // Presses at 0, 3 and 6 s all fall within the 8 s after the first toast, so it appears once.
    for (int i = 0; i < 3; ++i) {
        h.cast()._use_potion("hp");
        h.later(3000);
    }
    EXPECT_EQ(h.toasts(), std::vector<std::string>{"Hết Hồi Huyết Đan rồi — ghé Vạn Bảo Các ở Rirez Hà Trấn."});
    EXPECT_TRUE(h.net.sent.empty());

    // One uid is text and the other a number; the number must go back to the server as a number.
    // The two defs also carry their kind at different ends, and each potion must still be found.
    h.main._on_message({{"t", "inv"}, {"items", Json::array({{{"uid", "a1"}, {"def", "potion_mp"}, {"qty", 4}},
                                                              {{"uid", 42}, {"def", "hp_potion_s"}, {"qty", 2}}})}});
    h.log.clear();
    // The second argument marks the use as AUTO's, which adds the prefix and allows the stock
    // warning. The shown count is the bag's 2 less the one being drunk, without waiting for the
    // server.
    h.cast()._use_potion("hp", true);
    EXPECT_EQ(h.sent("use_item"), std::vector<Json>{(Json{{"t", "use_item"}, {"uid", 42}})});
    const Json& number = h.log.last("spawn_number");
    EXPECT_EQ(number["text"], "AUTO · Hồi Huyết Đan (còn 1)");
    EXPECT_EQ(number["color"], (Json::array({0.5f, 1.0f, 0.58f})));
    EXPECT_EQ(number["size"], 21.0f);
    EXPECT_EQ(number["pop"], 1.15f);
    EXPECT_EQ(number["pos"], (Json::array({640.0f, 972.0f})));
    EXPECT_EQ(h.toasts(), std::vector<std::string>{"Hồi Huyết Đan sắp hết (còn 1) — nhớ mua thêm ở Rirez Hà Trấn."});

    h.log.clear();
    h.cast()._use_potion("mp");
    EXPECT_EQ(h.log.last("spawn_number")["text"], "Hồi Linh Đan (còn 3)");
    EXPECT_TRUE(h.toasts().empty()) << "the player's own press has no stock warning";
}
