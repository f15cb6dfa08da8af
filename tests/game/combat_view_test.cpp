// "combat" messages on the recording doubles: the damage text, the cast's pose and cry, the hit
// on the target, hit-stop and shake of own blows and wounds, stuns, misses and monster hits, the
// critical burst, and who counts as the own player for the mount lock.
#include "combat_rig.h"

using eng::Json;
using eng::Vec2;

namespace {

// The tests send messages through CombatRig::combat() and read the results from the call log
// (texts and effects), the fake actors (poses, facing, hit points, knockbacks) and the
// controller's feedback and state. combat() fills in the own player as caster and monster 501 as
// target, so a message lists only what differs, and a wound on the own player has to name both
// sides and the target's kind. Expected positions are worked out from the rig's fixed feet points.
// Cases that must not influence each other get a rig of their own, while the cry test keeps one
// rig because it depends on what came before.
constexpr Vec2 HIT{900, 1036};  // the monster's feet raised 84 px

}  // namespace

// Sends one blow with everything at once, with and without the crit. The mark decides the number's
// colour in both runs, and the extra texts stack upward from the hit point at 44 and 82 px so that
// they don't cover the number.
TEST(CombatText, ACritKhacMarkBlowStacksItsTextsAndFeedback) {
    for (bool crit : {true, false}) {
        SCOPED_TRACE(crit ? "crit" : "no crit");
        CombatRig h;
        h.combat({{"skill", 1}, {"crit", crit}, {"relation", "khac"}, {"markExplode", true}, {"dmg", 86}});
        const Json& n = h.number("-86");
        ASSERT_TRUE(n.is_object());
        expect_near(n["pos"], {HIT.x, HIT.y}, "number at the hit point");
        expect_near(n["color"], {1.0, 0.62, 0.12}, "the mark's colour");
        // The relation khac alone gives size 32. The mark lifts it to its own 34, while the crit's
        // 32 + 8 = 40 is already bigger and stays.
        EXPECT_FLOAT_EQ(n["size"].get<float>(), crit ? 40.0f : 34.0f);
        EXPECT_FLOAT_EQ(n["pop"].get<float>(), crit ? 1.7f : 1.4f);
        const Json& khac = h.number("Khắc!");
        expect_near(khac["pos"], {HIT.x, HIT.y - 44}, "Khắc! above");
        expect_near(khac["color"], {1.0, 0.45, 0.1}, "Khắc! colour");
        EXPECT_FLOAT_EQ(khac["size"].get<float>(), 30.0f);
        EXPECT_FLOAT_EQ(khac["pop"].get<float>(), 1.5f);
        if (crit) {
            const Json& bao = h.number("Bạo kích!");
            expect_near(bao["pos"], {HIT.x, HIT.y - 82}, "Bạo kích! above");
            expect_near(bao["color"], {1.0, 0.35, 0.12}, "Bạo kích! colour");
            EXPECT_FLOAT_EQ(bao["size"].get<float>(), 24.0f);
            EXPECT_FLOAT_EQ(bao["pop"].get<float>(), 1.6f);
            EXPECT_GE(h.fb()._hitstop_t, 0.075);
            EXPECT_DOUBLE_EQ(h.fb()._shake_mag, 3.5);
            EXPECT_DOUBLE_EQ(h.fb()._shake_t, 0.18);
            const Json& burst = h.strip("crit_burst");
            expect_near(burst["pos"], {HIT.x, HIT.y}, "burst at the hit point");
            EXPECT_FLOAT_EQ(burst["scale"].get<float>(), 1.2f);
        } else {
            EXPECT_TRUE(h.number("Bạo kích!").is_null());
            EXPECT_GE(h.fb()._hitstop_t, 0.032);
            // The upper bound keeps the plain blow apart from the crit, whose hit-stop starts at
            // 0.075.
            EXPECT_LT(h.fb()._hitstop_t, 0.075);
            EXPECT_DOUBLE_EQ(h.fb()._shake_mag, 0.0);
            EXPECT_TRUE(h.strip("crit_burst").is_null());
        }
    }
}

// Pins how the modifiers combine when several apply to one number. Colour, size and pop follow
// separate rules, so a change to one has to be checked against all the mixed rows.
TEST(CombatText, RelationCritMarkAndOwnWoundSetColourSizeAndPop) {
    struct Case {
        const char* name;
        const char* relation;
        bool crit, mark, on_self;
        double dmg;
        std::initializer_list<double> color;
        float size, pop;
        const char* text;
    };
    // For colour the mark beats the crit, the crit beats the relation, and khac beats the plain
    // wound colour. A crit adds 8 to the relation's size: 21 + 8 = 29 for bi_khac. The mark raises
    // the size to at least 34, but its pop of 1.55 shows only where the pop would otherwise be
    // 1.0; a wound keeps its 1.3. 12.5 becomes 13, so halves round away from zero, and 1e300 stops
    // at the largest 64-bit integer.
    const Case cases[] = {
        {"plain", "", false, false, false, 12.4, {1, 1, 1}, 26, 1.0f, "-12"},
        {"rounded up", "", false, false, false, 12.5, {1, 1, 1}, 26, 1.0f, "-13"},
        {"bi_khac", "bi_khac", false, false, false, 5, {0.62, 0.62, 0.68}, 21, 1.0f, "-5"},
        {"duoc_sinh", "duoc_sinh", false, false, false, 5, {0.55, 1.0, 0.6}, 26, 1.0f, "-5"},
        {"sinh_doi_thu", "sinh_doi_thu", false, false, false, 5, {0.78, 0.85, 0.7}, 23, 1.0f, "-5"},
        {"unknown relation is neutral", "KHAC", false, false, false, 5, {1, 1, 1}, 26, 1.0f, "-5"},
        {"crit bi_khac", "bi_khac", true, false, false, 5, {1.0, 0.35, 0.12}, 29, 1.7f, "-5"},
        {"mark alone", "", false, true, false, 5, {1.0, 0.62, 0.12}, 34, 1.55f, "-5"},
        {"mark keeps a bigger crit", "khac", true, true, false, 5, {1.0, 0.62, 0.12}, 40, 1.7f, "-5"},
        {"own wound", "", false, false, true, 50, {1.0, 0.45, 0.4}, 26, 1.3f, "-50"},
        {"own wound marked", "", false, true, true, 50, {1.0, 0.62, 0.12}, 34, 1.3f, "-50"},
        {"own wound khac", "khac", false, false, true, 50, {1.0, 0.55, 0.15}, 32, 1.4f, "-50"},
        {"huge damage saturates", "", false, false, false, 1e300, {1, 1, 1}, 26, 1.0f, "-9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatRig h;
        Json m{{"relation", c.relation}, {"crit", c.crit}, {"markExplode", c.mark}, {"dmg", c.dmg}};
        // Turns the blow round, so that the own player is the target. Without targetKind the id 7
        // would be taken for a monster's.
        if (c.on_self) m.update({{"src", 501}, {"srcKind", "monster"}, {"target", 7}, {"targetKind", "player"}});
        h.combat(m);
        const Json& n = h.number(c.text);
        ASSERT_TRUE(n.is_object()) << c.text;
        expect_near(n["color"], c.color, c.name);
        EXPECT_FLOAT_EQ(n["size"].get<float>(), c.size);
        EXPECT_FLOAT_EQ(n["pop"].get<float>(), c.pop);
    }
}

// The two messages reach the same texts by different ways, one through zero damage and one through
// the miss flag with 40 damage.
TEST(CombatText, AMissOrNoDamageSaysNeAfterTheStunAndNoNumber) {
    for (const Json& m : {Json{{"dmg", 0}, {"stunMs", 500}}, Json{{"dmg", 40}, {"miss", true}, {"stunMs", 500}}}) {
        SCOPED_TRACE(m.dump());
        CombatRig h;
        h.combat(m);
        auto texts = h.numbers();
        // Exactly two texts, which also proves that the 40 damage of the miss is not written as a
        // number.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(eng::read_str(texts[0]->args, "text"), "Choáng!");
        expect_near(texts[0]->args["pos"], {HIT.x, HIT.y - 96}, "Choáng! above");
        EXPECT_FLOAT_EQ(texts[0]->args["size"].get<float>(), 26.0f);
        EXPECT_FLOAT_EQ(texts[0]->args["pop"].get<float>(), 1.4f);
        EXPECT_EQ(eng::read_str(texts[1]->args, "text"), "Né!");
        expect_near(texts[1]->args["pos"], {HIT.x, HIT.y}, "Né! at the hit point");
        expect_near(texts[1]->args["color"], {0.75, 0.95, 1.0}, "Né! colour");
        EXPECT_FLOAT_EQ(texts[1]->args["size"].get<float>(), 22.0f);
        EXPECT_FLOAT_EQ(texts[1]->args["pop"].get<float>(), 1.2f);
        const Json& stars = h.glow("stun_stars");
        expect_near(stars["pos"], {HIT.x, HIT.y - 58}, "stars above");
        expect_near(stars["color"], {1.0, 0.82, 0.3}, "stars colour");
        // The knockback depends on the damage and not on the miss flag: the list stays empty for
        // dmg 0 and has an entry for the missed 40.
        EXPECT_EQ(h.mob().hurts.empty(), m["dmg"] == 0) << "a miss of some damage still knocks";
    }
}

TEST(CombatHits, TheTargetTakesTheServersHitPointsAndAKnockbackByStrength) {
    struct Case {
        Json fields;
        double strength;
    };
    // The strength is chosen, not summed: skill 3 gives 1.5, and a crit gives 1.9 whether the
    // skill is 1 or 6.
    const Case cases[] = {
        {{{"skill", 1}, {"dmg", 10}}, 1.0},
        {{{"skill", 3}, {"dmg", 10}}, 1.5},
        {{{"skill", 1}, {"dmg", 10}, {"crit", true}}, 1.9},
        {{{"skill", 6}, {"dmg", 10}, {"crit", true}}, 1.9},
    };
    for (const Case& c : cases) {
        CombatRig h;
        Json m = c.fields;
        // Both values differ from the monster's starting 500 of 500, so neither check can pass on
        // the old state.
        m.update({{"targetHp", 320}, {"targetHpMax", 640}});
        h.combat(m);
        EXPECT_DOUBLE_EQ(h.mob().hp_v, 320);
        EXPECT_DOUBLE_EQ(h.mob().hp_max_v, 640);
        ASSERT_EQ(h.mob().hurts.size(), 1u);
        EXPECT_DOUBLE_EQ(h.mob().hurts[0].strength, c.strength);
        ASSERT_TRUE(h.mob().hurts[0].from);
        EXPECT_EQ(*h.mob().hurts[0].from, CombatRig::SELF) << "from the caster";
        EXPECT_EQ(h.me().attacks, 1);
        // Facing uses the feet at y 1120 and not the raised hit point at 1036.
        EXPECT_EQ(h.me().faced, std::vector<Vec2>{CombatRig::MONSTER}) << "the caster faces the target's feet";
    }
    {
        CombatRig h;  // a caster out of view: the target knocks against its own facing
        h.combat({{"src", 99}, {"dmg", 10}});
        ASSERT_EQ(h.mob().hurts.size(), 1u);
        // With no caster actor to push from, the origin falls back to the target's own position.
        EXPECT_EQ(*h.mob().hurts[0].from, CombatRig::MONSTER);
        EXPECT_DOUBLE_EQ(h.mob().hp_v, 500) << "no targetHp: kept";
    }
    {
        // One rig for both messages on purpose: the pose count reaches 1 with the cast and has to
        // stay there through the hit, while the hit points change only with the second message.
        CombatRig h;  // the cast alone and the hit alone
        h.combat({{"dmg", 10}, {"castOnly", true}, {"targetHp", 1}});
        EXPECT_EQ(h.me().attacks, 1);
        EXPECT_DOUBLE_EQ(h.mob().hp_v, 500);
        EXPECT_TRUE(h.numbers().empty());
        h.combat({{"dmg", 10}, {"hitOnly", true}, {"targetHp", 1}});
        EXPECT_EQ(h.me().attacks, 1) << "no second pose";
        EXPECT_DOUBLE_EQ(h.mob().hp_v, 1);
    }
}

// The limit is a fifth of the maximum, 200 of 1000 here, so 150 flashes and shakes while 900 does
// neither. A crit adds 1.5 to the shake, 6.5 becoming 8.0.
TEST(CombatHits, AMonsterLowersTheOwnHitPointsAndFlashesOnlyBelowAFifth) {
    struct Case {
        double hp;
        const char* src_kind;
        bool crit;
        double flash, shake;
    };
    const Case cases[] = {
        {150, "monster", false, 1.0, 6.5},
        {150, "monster", true, 1.0, 8.0},
        {900, "monster", false, 0.0, 0.0},
        {150, "player", false, 0.0, 0.0},   // a player's blow never flashes
        {150, "Monster", false, 0.0, 0.0},  // only the exact kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + c.src_kind);
        CombatRig h;
        h.combat({{"src", 501}, {"srcKind", c.src_kind}, {"target", 7}, {"targetKind", "player"}, {"dmg", 50},
                  {"crit", c.crit}, {"targetHp", c.hp}, {"targetHpMax", 1000}});
        // Checked in every row: the own state takes the server's hit points whoever struck, even
        // when no flash follows.
        EXPECT_EQ(h.state()["hp"], c.hp);
        EXPECT_EQ(h.state()["hpMax"], 1000);
        EXPECT_DOUBLE_EQ(h.fb()._hurt_flash, c.flash);
        EXPECT_DOUBLE_EQ(h.fb()._shake_mag, c.shake);
        if (c.shake > 0) {
            EXPECT_DOUBLE_EQ(h.fb()._shake_t, 0.38);
        }
        EXPECT_EQ(h.log.count("set_self"), 0u) << "the HUD is not refreshed here";
        // The other rows are left out because a crit changes the number's look, and the wound look
        // is pinned only for the exact kind "monster".
        if (std::string_view(c.src_kind) == "monster" && !c.crit) {
            const Json& n = h.number("-50");
            expect_near(n["color"], {1.0, 0.45, 0.4}, "own wound colour");
            EXPECT_FLOAT_EQ(n["size"].get<float>(), 26.0f);
            EXPECT_FLOAT_EQ(n["pop"].get<float>(), 1.3f);
        }
    }
    {
        CombatRig h;  // no targetHp: the state keeps its value; no damage: nothing written
        // The client doesn't subtract damage by itself: 50 damage without targetHp leaves 1000.
        // The second message turns it round and shows that targetHp is ignored when there is no
        // damage.
        h.combat({{"src", 501}, {"srcKind", "monster"}, {"target", 7}, {"targetKind", "player"}, {"dmg", 50}});
        EXPECT_EQ(h.state()["hp"], 1000);
        h.combat({{"src", 501}, {"srcKind", "monster"}, {"target", 7}, {"targetKind", "player"}, {"targetHp", 3}});
        EXPECT_EQ(h.state()["hp"], 1000);
    }
}

// The exact effect list also shows that a monster's cast brings no element strips and no weapon
// effects.
TEST(CombatHits, AMonsterCastShowsItsHitFlashAndACastAloneStopsThere) {
    CombatRig h;
    h.combat({{"src", 501}, {"srcKind", "monster"}, {"target", 7}, {"targetKind", "player"}, {"castOnly", true},
              {"dmg", 30}});
    EXPECT_EQ(h.effects(), std::vector<std::string>{"fx:hit"});
    EXPECT_TRUE(h.numbers().empty());
    const Json& hit = h.log.last("spawn_fx");
    // 1120 - 84 + 20 = 1056.
    expect_near(hit["pos"], {CombatRig::SELF.x, CombatRig::SELF.y - 84 + 20}, "20 px below the own hit point");
    EXPECT_EQ(eng::read_str(hit, "tex"), "assets/fx/hit.png");
    expect_near(hit["color"], {1.0, 0.75, 0.45}, "hit colour");
    EXPECT_EQ(h.mob().attacks, 1) << "the monster swings";
    EXPECT_EQ(h.mob().faced, std::vector<Vec2>{CombatRig::SELF});
}

// Both fallback positions are used as they are, without the 84 px raise that a target in view
// gets.
TEST(CombatHits, TargetsOutOfViewLandOffTheMapOrAtTheOwnPosition) {
    {
        CombatRig h;
        h.combat({{"target", 777}, {"dmg", 20}});
        const Json& n = h.number("-20");
        expect_near(n["pos"], {-99999, -99999}, "an unknown monster's texts land off every map");
        EXPECT_TRUE(h.me().faced.empty()) << "no target actor to face";
        // The pose doesn't depend on finding the target; only the turn toward it is left out.
        EXPECT_EQ(h.me().attacks, 1);
    }
    {
        CombatRig h;
        h.combat({{"src", 501}, {"srcKind", "monster"}, {"target", 8}, {"targetKind", "player"}, {"dmg", 20}});
        expect_near(h.number("-20")["pos"], {CombatRig::SELF.x, CombatRig::SELF.y}, "a player not in view: own position");
    }
}

// Follows the repeat gate along one timeline, so the steps depend on each other and can't be
// reordered.
TEST(CombatCries, TheSameCryOfTheSameCasterFloatsOnceIn900Ms) {
    CombatRig h;
    auto cry_calls = [&] {
        std::vector<const Json*> out;
        for (const CallLog::Call* c : h.numbers()) {
            // The casts have no damage and so log a miss text as well. The opening quotation mark
            // is what tells a cry from it.
            if (eng::read_str(c->args, "text").rfind("“", 0) == 0) out.push_back(&c->args);
        }
        return out;
    };
    auto cries = [&] { return cry_calls().size(); };
    // Needs at least one cry in the log, as back() on an empty list is undefined.
    auto last_size = [&] { return (*cry_calls().back())["size"].get<float>(); };
    h.combat({{"shout", "Vạn kiếm, quy tông!"}, {"dmg", 0}});
    const Json& first = h.number("“Vạn kiếm, quy tông!”");
    ASSERT_TRUE(first.is_object());
    expect_near(first["pos"], {CombatRig::SELF.x, CombatRig::SELF.y - 172}, "172 px above the caster");
    expect_near(first["color"], {1.0, 0.84, 0.32}, "cry colour");
    EXPECT_FLOAT_EQ(first["size"].get<float>(), 30.0f) << "19 code points";
    EXPECT_FLOAT_EQ(first["pop"].get<float>(), 1.45f);
    h.clock.now += 900;
    h.combat({{"shout", "Vạn kiếm, quy tông!"}, {"dmg", 0}});
    EXPECT_EQ(cries(), 1u) << "900 ms later: still the same cry";
    h.combat({{"shout", "Phá!"}, {"dmg", 0}});
    EXPECT_EQ(cries(), 2u) << "another cry floats at once";
    EXPECT_FLOAT_EQ(last_size(), 39.0f);
    // This refused repeat at 100 ms is followed by one 801 ms later, 901 ms after the cry was
    // shown. It floats only because a refused cry does not restart the wait; counted from the
    // refusal, 801 ms would be too short.
    h.clock.now += 100;
    h.combat({{"shout", "Phá!"}, {"dmg", 0}});
    EXPECT_EQ(cries(), 2u);
    h.clock.now += 801;
    h.combat({{"shout", "Phá!"}, {"dmg", 0}});
    EXPECT_EQ(cries(), 3u) << "past 900 ms it floats again";
    // The gate's key joins the caster's id and the cry, so the same words from another caster
    // would make a different key.
    EXPECT_EQ(h.main.combat_view._last_shout_key, "7|Phá!");

    // Sizes count code points: 18 fit the biggest size whatever their bytes.
    const std::pair<std::string, float> sizes[] = {
        {"Đồ đệ Thiên Cương!", 39.0f}, {std::string(27, 'a'), 30.0f}, {std::string(28, 'a'), 25.0f}};
    // The first cry has 18 code points but 27 bytes in UTF-8, so counting bytes would give it 30
    // instead of 39. The two runs of "a" mark the next limit: 27 still gets 30 and 28 drops to 25.
    // All three cries differ, so they float without moving the clock.
    for (const auto& [cry, size] : sizes) {
        h.combat({{"shout", cry}, {"dmg", 0}});
        EXPECT_FLOAT_EQ(last_size(), size) << cry;
    }
    h.log.clear();
    h.combat({{"src", 99}, {"shout", "Không thấy!"}, {"dmg", 0}});
    EXPECT_EQ(cries(), 0u) << "a caster out of view: no cry";
}

// Ids alone don't identify the own player, since a monster may carry the same number. The rows
// with a monster of id 7 check that the kind is looked at on both sides.
TEST(CombatOwnInvolvement, OnlyTheOwnPlayerAsCasterOrPlayerTargetStartsTheMountLock) {
    struct Case {
        const char* name;
        Json fields;
        bool counts;
    };
    const Case cases[] = {
        {"own cast", {{"src", 7}}, true},
        {"own cast, id as text", {{"src", "7"}}, true},
        {"a player hits the own player", {{"src", 8}, {"target", 7}, {"targetKind", "player"}}, true},
        {"a monster hits the own player", {{"src", 501}, {"srcKind", "monster"}, {"target", 7}, {"targetKind", "player"}},
         true},
        {"a monster with the own id hits another player",
         {{"src", 7}, {"srcKind", "monster"}, {"target", 8}, {"targetKind", "player"}}, false},
        {"a monster with the own id is hit", {{"src", 8}, {"target", 7}}, false},
        {"others fight", {{"src", 8}, {"target", 501}}, false},
    };
    for (const Case& c : cases) {
        CombatRig h;
        h.combat(c.fields);
        // Starting the lock stamps the current time. The rig's clock stands still unless a test
        // moves it, so the stamp can be compared for equality.
        EXPECT_EQ(h.main.actions._last_combat_msec == h.main._now(), c.counts) << c.name;
    }
}

// The signature and the crit burst find the weapon in different ways. With no sect sent, the
// signature falls back to the own sect, but the burst's exemption does not.
TEST(CombatCritBurst, TheMessagesOwnSectChoosesTheExemptions) {
    struct Case {
        const char* name;
        Json self;
        Json fields;
        const char* signature;  // the kind steps 7 to 11 show, "" for none
        bool burst;
    };
    // The first two rows cast the same sword skill and show the same signature; only the one that
    // sends its sect is exempt from the burst. The crit doesn't burst over the clone or over
    // lien_chau, while beast45 and thien_vu get one.
    const Case cases[] = {
        {"own sword 5, no sect sent", {{"sect", 3}, {"branch", 1}}, {{"skill", 5}}, "rirez_long", true},
        {"own sword 5, sect sent", {{"sect", 3}, {"branch", 1}}, {{"skill", 5}, {"sect", 3}, {"branch", 1}},
         "rirez_long", false},
        {"saber 4", {}, {{"skill", 4}, {"sect", 1}}, "beast45", true},
        {"saber 3 is the clone", {}, {{"skill", 3}, {"sect", 1}}, "nguyen_anh", false},
        {"bow 2", {}, {{"skill", 2}, {"sect", 2}}, "lien_chau", false},
        {"bow 3", {}, {{"skill", 3}, {"sect", 2}}, "thien_vu", true},
        {"the basic attack never bursts", {}, {{"skill", 0}, {"sect", 1}}, "", false},
        {"a monster's crit never bursts", {}, {{"skill", 3}, {"src", 501}, {"srcKind", "monster"}, {"target", 7},
                                                {"targetKind", "player"}}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CombatRig h(c.self);
        Json m = c.fields;
        m.update({{"crit", true}, {"dmg", 10}});
        h.combat(m);
        EXPECT_EQ(h.strip("crit_burst").is_object(), c.burst);
        // An empty kind only skips this check; it doesn't claim that no glow was shown.
        if (*c.signature) {
            EXPECT_TRUE(h.glow(c.signature).is_object());
        }
    }
}

TEST(CombatHostile, NumbersOutOfRangeNeverIndexATable) {
    CombatRig h;
    // Each row breaks the message in another way: indices past both ends, integers near the
    // limits, wrong JSON types, and a strike list of entries that are not points. 1e300 fits no
    // integer type, so converting it without a range check would be undefined behaviour.
    const Json odd[] = {
        {{"skill", 99}, {"dmg", 5}, {"element", 42}},
        {{"skill", -4}, {"dmg", 5}, {"element", -7}, {"sect", 2147483647}, {"branch", -2147483647}},
        {{"skill", "x"}, {"dmg", "lots"}, {"crit", 1}, {"fxTargets", "none"}, {"stunMs", 1e300}},
        {{"src", Json::array()}, {"target", Json::object()}, {"targetKind", 3}, {"shout", 5}, {"targetHp", "x"}},
        {{"sect", 2}, {"skill", 5}, {"fxTargets", Json::array({1, "a", nullptr, {{"x", "q"}}})}},
    };
    // All messages go through one rig, and for most of their fields the check is simply that
    // handling them neither throws nor crashes.
    for (const Json& m : odd) h.combat(m);
    // Only the first message can log this strip, as the element -7 clamps to the other end, fire.
    // It also shows that skill 99 is treated as an aoe skill.
    EXPECT_TRUE(h.strip("tho_aoe").is_object()) << "element 42 counts as the last element, earth";
}
