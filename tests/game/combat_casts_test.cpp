// A player's cast by weapon type and skill on the recording doubles: which strips, glows and
// projectiles each pair spawns, with what shake and hit-stop; the signature kinds' anchors,
// colours, strike lists and ghosts; one live effect per kind; the strike-list cap.
#include "combat_rig.h"

using eng::Json;
using eng::Vec2;

namespace {

// The tests send "combat" messages through CombatRig into the main controller and read back what
// the recording doubles logged. A table of pairs drives the first test, and the later ones pin
// what it leaves out: positions, colours, clone frames, lifetimes and the strike list. Effects age
// by h.fx().advance() in seconds, while the sound gate runs on h.clock in milliseconds, so a test
// that needs both to pass has to move both. Lookups such as h.glow() return the first match in the
// whole log, so the log is cleared before a further cast is examined.
constexpr Vec2 HIT{900, 1036};
constexpr Vec2 FEET{900, 1120};  // the target point
// The own player's feet raised by 62 px: 1120 - 62 = 1058. HIT is raised by 84 px instead, so the
// two offsets must not be mixed up.
constexpr Vec2 RAISED{640, 1058};

/** The message's sect and branch for weapon types 0..6. */
Json weapon_fields(int wt) {
    // Indexed by wt without a check, so callers have to stay within 0..6.
    static const int SECT[7] = {0, 1, 1, 2, 2, 3, 3};
    // From type 1 on, two types share a sect, the odd one as branch 1 and the even one as branch
    // 2: type 3 gives 2 - 1 = 1 and type 4 gives 2 - 0 = 2, both in sect 2. Type 0 needs its own
    // case because the formula would give it branch 2.
    return {{"sect", SECT[wt]}, {"branch", wt == 0 ? 1 : 2 - wt % 2}};
}

/** What one pair shows: effects in order, the strike list of its signature ("T": the target
 *  point alone, "E": empty, "" none), the shake, the hit-stop and the sound ("" none). */
struct Pair {
    int wt, skill;
    // Compared as text in the form CombatRig::effects() prints, so a scale has to be written with
    // exactly three decimals and the order of the entries counts.
    std::vector<std::string> effects;
    const char* strikes;
    // shake_s is compared only when shake_mag is above 0; in the other rows its 0 is a filler.
    double shake_mag, shake_s, hitstop;
    const char* sound;
};

// Element 4 (fire: "hoa") throughout; a miss (dmg 0) so that no own blow adds hit-stop.
#define AOE "strip:hoa_aoe@0.780", "strip:hit@1.150", "glow:phap_tran@1.150", "glow:thai_cuc@1.120"
// Both macros expand to bare, comma-separated strings, so a row can append its weapon's own
// effects inside the same braces.
#define BASIC "strip:hoa_basic@1.080", "strip:hit@1.150"
// Skills 1 to 7 take one of two shapes. A row with an empty strike text keeps the element strips
// and, from weapon type 1 on, adds the weapon's effects after them; a row with "T" or "E" shows a
// single glow and no element strip at all. The added effects have other scales over an aoe than
// over a basic skill: the saber's slam is 0.780 at skill 1 and 1.180 at skill 5.
const Pair PAIRS[] = {
    // weapon type 0: the element effects only
    {0, 0, {"strip:crescent_slash@0.520"}, "", 0, 0, 0, ""},
    {0, 1, {BASIC}, "", 0, 0, 0, ""},
    {0, 2, {BASIC}, "", 0, 0, 0, ""},
    {0, 3, {AOE}, "", 0, 0, 0, ""},
    {0, 4, {AOE}, "", 0, 0, 0, ""},
    {0, 5, {AOE}, "", 0, 0, 0, ""},
    {0, 6, {AOE}, "", 0, 0, 0, ""},
    {0, 7, {AOE}, "", 0, 0, 0, ""},
    // saber
    {1, 0, {"strip:crescent_slash@0.520"}, "", 0, 0, 0, "cast_dao@-18"},
    {1, 1, {BASIC, "glow:dao_slam@0.780", "strip:crescent_slash@1.040"}, "", 0, 0, 0, "cast_dao@-7"},
    {1, 2, {BASIC, "glow:dao_slam@0.780", "strip:crescent_slash@1.040"}, "", 0, 0, 0, "cast_dao@-7"},
    {1, 3, {"glow:nguyen_anh@1.150"}, "E", 4.5, 0.3, 0.045, "nguyen_anh@-4"},
    {1, 4, {"glow:beast45@1.150"}, "T", 5.0, 0.35, 0, "bach_ho@-2"},
    {1, 5, {AOE, "glow:dao_slam@1.180", "strip:crescent_slash@1.346"}, "", 0, 0, 0, "cast_dao@-7"},
    {1, 6, {AOE, "glow:dao_slam@1.180", "strip:crescent_slash@1.346"}, "", 0, 0, 0, "cast_dao@-7"},
    {1, 7, {AOE, "glow:dao_slam@1.180", "strip:crescent_slash@1.346"}, "", 0, 0, 0, "cast_dao@-7"},
    // spear
    {2, 0, {"strip:crescent_slash@0.520"}, "", 0, 0, 0, "cast_thuong@-18"},
    {2, 1, {BASIC, "glow:dragon@0.780", "shot:kim_projectile@0.918"}, "", 0, 0, 0, "cast_thuong@-7"},
    {2, 2, {BASIC, "glow:dragon@0.780", "shot:kim_projectile@0.918"}, "", 0, 0, 0, "cast_thuong@-7"},
    {2, 3, {"glow:nguyen_anh@1.150"}, "E", 4.5, 0.3, 0.045, "nguyen_anh@-4"},
    {2, 4, {"glow:beast45@1.150"}, "T", 5.0, 0.35, 0, "ky_lan@-2"},
    {2, 5, {AOE, "glow:dragon@1.180", "shot:kim_projectile@1.188", "strip:meteor@0.818"}, "", 0, 0, 0, "cast_thuong@-7"},
    {2, 6, {AOE, "glow:dragon@1.180", "shot:kim_projectile@1.188", "strip:meteor@0.818"}, "", 0, 0, 0, "cast_thuong@-7"},
    {2, 7, {AOE, "glow:dragon@1.180", "shot:kim_projectile@1.188", "strip:meteor@0.818"}, "", 0, 0, 0, "cast_thuong@-7"},
    // bow: every skill is a signature
    {3, 0, {"shot:golden_arrow@0.720"}, "", 0, 0, 0, "cast_cung@-18"},
    {3, 1, {"glow:truy_phong@1.000"}, "T", 0, 0, 0, "truy_phong@-4"},
    {3, 2, {"glow:lien_chau@1.000"}, "T", 0, 0, 0, "lien_chau@-4"},
    {3, 3, {"glow:thien_vu@1.000"}, "T", 5.0, 0.35, 0, "thien_vu@-3"},
    {3, 4, {"glow:nguyen_anh@1.150"}, "E", 4.5, 0.3, 0.045, "nguyen_anh@-4"},
    {3, 5, {"glow:loi_dieu@1.150"}, "T", 5.0, 0.35, 0, "loi_dieu@-2"},
    {3, 6, {"glow:tinh_ha@1.000"}, "T", 5.5, 0.38, 0, "tinh_ha@-1"},
    {3, 7, {"glow:tien_tran@1.000"}, "T", 6.0, 0.4, 0, "tien_tran@-1"},
    // throwing knives
    {4, 0, {"shot:kim_projectile@0.620"}, "", 0, 0, 0, "cast_phi_dao@-18"},
    {4, 1, {BASIC, "glow:afterimage@0.780", "strip:golden_discs@0.969"}, "", 0, 0, 0, "cast_phi_dao@-7"},
    {4, 2, {BASIC, "glow:afterimage@0.780", "strip:golden_discs@0.969"}, "", 0, 0, 0, "cast_phi_dao@-7"},
    {4, 3, {"glow:nguyen_anh@1.150"}, "E", 4.5, 0.3, 0.045, "nguyen_anh@-4"},
    {4, 4, {"glow:beast45@1.150"}, "T", 5.0, 0.35, 0, "tu_duc@-2"},
    {4, 5, {AOE, "glow:afterimage@1.180", "strip:golden_discs@1.254"}, "", 0, 0, 0, "cast_phi_dao@-7"},
    {4, 6, {AOE, "glow:afterimage@1.180", "strip:golden_discs@1.254"}, "", 0, 0, 0, "cast_phi_dao@-7"},
    {4, 7, {AOE, "glow:afterimage@1.180", "strip:golden_discs@1.254"}, "", 0, 0, 0, "cast_phi_dao@-7"},
    // sword: every skill is a signature, the first three with the weapon effects
    {5, 0, {"strip:crescent_slash@0.520"}, "", 0, 0, 0, "cast_kiem@-18"},
    {5, 1, {"glow:kinh_hong@1.000"}, "E", 0, 0, 0.035, "kinh_hong@-5"},
    {5, 2, {"glow:van_kiem@1.150"}, "E", 0, 0, 0, "van_kiem@-4"},
    {5, 3, {"glow:cu_kiem@1.150"}, "E", 9.0, 0.45, 0.06, "cu_kiem@-4"},
    {5, 4, {"glow:nguyen_anh@1.150"}, "E", 4.5, 0.3, 0.045, "nguyen_anh@-4"},
    {5, 5, {"glow:rirez_long@1.150"}, "E", 5.0, 0.35, 0, "rirez_long@-2"},
    {5, 6, {"glow:kiem_tran@1.000"}, "E", 6.0, 0.4, 0, "tru_tien@-1"},
    {5, 7, {"glow:kiem_ha@1.000"}, "E", 5.5, 0.38, 0, "kiem_ha@-1"},
    // fan
    {6, 0, {"shot:kim_projectile@0.550"}, "", 0, 0, 0, "cast_quat@-18"},
    {6, 1, {BASIC, "glow:petal_wind@0.780", "strip:vortex@0.867"}, "", 0, 0, 0, "cast_quat@-7"},
    {6, 2, {BASIC, "glow:petal_wind@0.780", "strip:vortex@0.867"}, "", 0, 0, 0, "cast_quat@-7"},
    {6, 3, {"glow:nguyen_anh@1.150"}, "E", 4.5, 0.3, 0.045, "nguyen_anh@-4"},
    {6, 4, {"glow:beast45@1.150"}, "T", 5.0, 0.35, 0, "rirez_loan@-2"},
    {6, 5, {AOE, "glow:petal_wind@1.180", "strip:vortex@1.122"}, "", 0, 0, 0, "cast_quat@-7"},
    {6, 6, {AOE, "glow:petal_wind@1.180", "strip:vortex@1.122"}, "", 0, 0, 0, "cast_quat@-7"},
    {6, 7, {AOE, "glow:petal_wind@1.180", "strip:vortex@1.122"}, "", 0, 0, 0, "cast_quat@-7"},
};
#undef AOE
#undef BASIC

}  // namespace

TEST(CombatCasts, EveryWeaponTypeAndSkillSpawnsItsEffectsShakeAndHitStop) {
    for (const Pair& p : PAIRS) {
        SCOPED_TRACE("weapon type " + std::to_string(p.wt) + ", skill " + std::to_string(p.skill));
        // A new rig for each row, because a live effect, a shake or a hit-stop left by the row
        // before would change what this one shows.
        CombatRig h;
        Json m = weapon_fields(p.wt);
        m.update({{"skill", p.skill}, {"element", 4}, {"dmg", 0}});
        h.combat(m);
        EXPECT_EQ(h.effects(), p.effects);
        EXPECT_DOUBLE_EQ(h.fb()._shake_mag, p.shake_mag);
        if (p.shake_mag > 0) {
            EXPECT_DOUBLE_EQ(h.fb()._shake_t, p.shake_s);
        }
        EXPECT_NEAR(h.fb()._hitstop_t, p.hitstop, 1e-9);
        // sounds() returns every start of a known sound, so a row without a sound expects an empty
        // list and fails if anything plays.
        EXPECT_EQ(h.sounds(), *p.sound ? std::vector<std::string>{p.sound} : std::vector<std::string>{});
        const std::string_view strikes = p.strikes;
        // Layered rows stop here: their last glow, if they have one, belongs to the weapon or the
        // formation and says nothing about a strike list.
        if (strikes.empty()) continue;
        // A row with a strike text lists exactly one glow, so the last spawn_glow call is the
        // signature's.
        const Json& sig = h.log.last("spawn_glow");
        if (strikes == "T") expect_near(sig["targets"][0], {FEET.x, FEET.y}, "the target point alone");
        EXPECT_EQ(sig["targets"].size(), strikes == "T" ? 1u : 0u);
    }
}

// Checks the arguments of the signature glow that the pair table doesn't look at. The three
// nguyen_anh rows show that one kind can change colour with the weapon, here types 3, 5 and 6.
TEST(CombatCasts, TheSignatureRowsSetAnchorColourEndPointGhostAndWeapon) {
    struct Case {
        int wt, skill;
        const char* kind;
        // The end point is the target's feet, except for cu_kiem, which is anchored there itself
        // and expects (0, 0).
        Vec2 pos, to;
        std::initializer_list<double> color;
        bool ghost;
        // The weapon_type expected on the glow, which need not be the caster's: truy_phong,
        // tien_tran and tinh_ha are cast with type 3 and expect 5.
        int weapon;
    };
    const Case cases[] = {
        {3, 4, "nguyen_anh", CombatRig::SELF, FEET, {1.0, 0.82, 0.36}, true, 3},
        {5, 4, "nguyen_anh", CombatRig::SELF, FEET, {0.16, 0.98, 0.78}, true, 5},
        {6, 3, "nguyen_anh", CombatRig::SELF, FEET, {0.45, 0.95, 0.75}, true, 6},
        {3, 1, "truy_phong", RAISED, FEET, {1.0, 0.82, 0.34}, false, 5},
        {3, 7, "tien_tran", RAISED, FEET, {1.0, 0.8, 0.32}, false, 5},
        {3, 6, "tinh_ha", RAISED, FEET, {1.0, 0.72, 0.22}, false, 5},
        {2, 4, "beast45", CombatRig::SELF, FEET, {0.35, 0.75, 1.0}, false, 2},
        {3, 5, "loi_dieu", CombatRig::SELF, FEET, {1.0, 0.78, 0.08}, false, 3},
        {5, 5, "rirez_long", CombatRig::SELF, FEET, {0.04, 0.82, 0.5}, false, 5},
        {5, 7, "kiem_ha", CombatRig::SELF, FEET, {1.0, 0.8, 0.34}, false, 5},
        {5, 6, "kiem_tran", CombatRig::SELF, FEET, {1.0, 0.79, 0.3}, false, 5},
        {5, 1, "kinh_hong", RAISED, FEET, {0.05, 0.92, 0.62}, false, 5},
        {5, 3, "cu_kiem", FEET, {0, 0}, {0.3, 0.95, 0.85}, false, 5},
        {5, 2, "van_kiem", CombatRig::SELF, FEET, {0.3, 0.95, 0.85}, false, 5},
    };
    const Json ghost{{"tex", "assets/td/chars/male_down_idle.png"}, {"region", {0, 0, 64, 96}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CombatRig h;
        // Frame and direction are set before the cast, so that the clone can be compared with the
        // caster as it stood then. Each row's caster has a frame, which proves that kinds without
        // a ghost leave it out and send an empty object.
        h.me().frame = ghost;
        h.me().dir = -1;
        Json m = weapon_fields(c.wt);
        m.update({{"skill", c.skill}, {"dmg", 10}});
        h.combat(m);
        const Json& g = h.glow(c.kind);
        ASSERT_TRUE(g.is_object());
        expect_near(g["pos"], {c.pos.x, c.pos.y}, "anchor");
        expect_near(g["to"], {c.to.x, c.to.y}, "end point");
        expect_near(g["color"], c.color, "colour");
        EXPECT_EQ(g["clone"], c.ghost ? ghost : Json::object());
        EXPECT_EQ(g["weapon_type"], c.weapon);
        EXPECT_EQ(g["dir"], -1) << "the caster's mirror";
    }
}

TEST(CombatCasts, ASaberAoeOfWaterShowsTheFormationOnlyWhileNoneLives) {
    // No message in this test names a sect or an element, so both come from the own state: the
    // rig's default saber and element 3, water.
    CombatRig h(Json{{"element", 3}});
    h.combat({{"skill", 5}, {"dmg", 0}});
    EXPECT_EQ(h.effects(), (std::vector<std::string>{"strip:thuy_aoe@0.780", "strip:hit@1.150", "glow:phap_tran@1.150",
                                                     "glow:thai_cuc@1.120", "glow:dao_slam@1.180",
                                                     "strip:crescent_slash@1.346"}))
        << "the own element when the message has none";
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"cast_dao@-7"});
    expect_near(h.strip("thuy_aoe")["pos"], {FEET.x, FEET.y}, "aoe at the target point");
    expect_near(h.strip("hit")["pos"], {HIT.x, HIT.y}, "hit at the hit point");
    const Json& tran = h.glow("phap_tran");
    expect_near(tran["pos"], {CombatRig::SELF.x, CombatRig::SELF.y}, "formation at the caster's feet");
    // Each channel is 65 % of the saber's (1.0, 0.76, 0.28) plus 35 % of water's. For red that is
    // 0.65 * 1.0 + 0.35 * 0.35 = 0.7725, and for blue 0.65 * 0.28 + 0.35 * 1.0 = 0.532.
    expect_near(tran["color"], {0.7725, 0.7215, 0.532}, "saber gold 35 % toward water");
    expect_near(h.glow("thai_cuc")["pos"], {CombatRig::SELF.x, CombatRig::SELF.y - 86}, "86 px above the feet");
    expect_near(h.glow("thai_cuc")["color"], {1.0, 0.76, 0.28}, "the weapon colour");
    expect_near(h.glow("dao_slam")["pos"], {FEET.x, FEET.y}, "slam at the target point");
    expect_near(h.strip("crescent_slash")["pos"], {HIT.x, HIT.y}, "crescent at the hit point");

    // Without this the lookups below would still find the first cast's glows. It also ends the
    // life of the references taken above, which point into the log.
    h.log.clear();
    h.fx().advance(1.2);  // the formation lives 1.25 s
    h.combat({{"skill", 5}, {"dmg", 0}});
    EXPECT_TRUE(h.glow("phap_tran").is_null());
    EXPECT_TRUE(h.glow("thai_cuc").is_null());
    EXPECT_TRUE(h.glow("dao_slam").is_object()) << "the rest still shows";
    h.log.clear();
    // 1.2 + 0.06 = 1.26 s after the first cast, just past its 1.25 s. The formation can only
    // return now if the cast refused at 1.2 s did not restart the lifetime.
    h.fx().advance(0.06);
    h.combat({{"skill", 5}, {"dmg", 0}});
    EXPECT_TRUE(h.glow("phap_tran").is_object());
}

// The saber's own strips are logged here too, so each strip is looked up by name and not by its
// place in the list.
TEST(CombatCasts, BasicElementStripsRiseFromTheGroundForWoodAndEarth) {
    struct Case {
        int element;
        const char* strip;
        Vec2 at;
    };
    // Elements 0 and 4 share the fire strip. Only 2 and 5 start at the target's feet; the others
    // sit 84 px higher, at the hit point.
    const Case cases[] = {{0, "hoa_basic", HIT},  {1, "kim_basic_slash", HIT}, {2, "moc_basic", FEET},
                          {3, "thuy_basic", HIT}, {4, "hoa_basic", HIT},       {5, "tho_basic", FEET}};
    for (const Case& c : cases) {
        CombatRig h;
        h.combat({{"skill", 2}, {"element", c.element}, {"dmg", 0}});
        const Json& s = h.strip(c.strip);
        ASSERT_TRUE(s.is_object()) << c.strip;
        expect_near(s["pos"], {c.at.x, c.at.y}, c.strip);
    }
}

TEST(CombatCasts, ASecondSignatureOfAKindWithinItsLifetimeShowsOnlyTheGenericParts) {
    // Sect 2 with the default branch 1 is the bow, whose skill 4 is the clone.
    CombatRig h(Json{{"sect", 2}});
    h.combat({{"skill", 4}, {"dmg", 10}, {"crit", true}});
    ASSERT_TRUE(h.glow("nguyen_anh").is_object());
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"nguyen_anh@-4"});
    // Hit-stop and shake are zeroed by hand, so that whatever is found after the next cast was
    // added by that cast.
    h.fb()._hitstop_t = 0;
    h.fb()._shake_mag = 0;
    h.log.clear();
    // 3.8 s is still inside the clone's lifetime and 3.86 s, reached further down, is past it. The
    // block is by kind and not by caster, which is why the second cast comes from player 8.
    h.fx().advance(3.8);
    h.clock.now += 3800;  // well past the sound's own 350 ms gate
    h.combat({{"src", 8}, {"sect", 2}, {"branch", 1}, {"skill", 4}, {"dmg", 10}, {"crit", true}});
    EXPECT_TRUE(h.glow("nguyen_anh").is_null()) << "another caster's clone waits for the first to end";
    EXPECT_TRUE(h.sounds().empty()) << "and so does its sound";
    // Even a critical blow adds no hit-stop here, since it is not the own player's and the
    // signature that would bring its own is held back.
    EXPECT_DOUBLE_EQ(h.fb()._hitstop_t, 0.0);
    EXPECT_TRUE(h.number("-10").is_object());
    h.fx().advance(0.06);
    h.clock.now += 60;
    h.combat({{"src", 8}, {"sect", 2}, {"branch", 1}, {"skill", 4}, {"dmg", 10}});
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"nguyen_anh@-13"}) << "another player's cast, 9 dB under";
    const Json& g = h.glow("nguyen_anh");
    ASSERT_TRUE(g.is_object());
    expect_near(g["pos"], {FEET.x, FEET.y}, "a caster out of view: anchored at the target point");
    EXPECT_EQ(g["clone"], Json::object());
    EXPECT_GE(h.fb()._hitstop_t, 0.045) << "another player's clone holds the own client too";
    EXPECT_DOUBLE_EQ(h.fb()._shake_mag, 4.5);
}

// Covers a caster who is in view but is not the own player: anchor, direction and pose come from
// that actor, and the sound is 9 dB lower, -5 becoming -14.
TEST(CombatCasts, OtherPlayersCastFromTheirOwnActorsWithTheMessagesSect) {
    CombatRig h;
    FakeActor& other = h.world.add_player_actor(8, {500, 1000});
    other.dir = -1;
    h.combat({{"src", 8}, {"sect", 3}, {"branch", 1}, {"skill", 1}, {"dmg", 10}});
    const Json& g = h.glow("kinh_hong");
    ASSERT_TRUE(g.is_object());
    // Feet at 1000 less the 62 px raise give 938.
    expect_near(g["pos"], {500, 938}, "the caster's raised point");
    EXPECT_EQ(g["dir"], -1);
    EXPECT_FLOAT_EQ(g["scale"].get<float>(), 1.0f);
    EXPECT_GE(h.fb()._hitstop_t, 0.035);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"kinh_hong@-14"});
    EXPECT_EQ(other.attacks, 1);
    EXPECT_EQ(h.me().attacks, 0);
    h.log.clear();
    // Had the own saber been used for the missing sect, dao_slam and crescent_slash would follow
    // these two strips.
    h.combat({{"src", 8}, {"skill", 1}, {"dmg", 0}, {"element", 2}});
    EXPECT_EQ(h.effects(), (std::vector<std::string>{"strip:moc_basic@1.080", "strip:hit@1.150"}))
        << "another player without a sect sent: weapon type 0, not the own saber";
}

// Every point has y = 2x, so a dropped, repeated or reordered entry shows up at once.
TEST(CombatCasts, TheStrikeListKeepsTheFirst64PointsInOrder) {
    CombatRig h(Json{{"sect", 2}});
    Json pts = Json::array();
    for (int i = 0; i < 1000; ++i) pts.push_back({{"x", i}, {"y", 2 * i}});
    // An entry that is no point still takes its place and reads as (0, 0). Skipping it would shift
    // all later points by one.
    pts[3] = "not a point";
    h.combat({{"skill", 4}, {"fxTargets", pts}, {"dmg", 10}});
    const Json& got = h.glow("nguyen_anh")["targets"];
    ASSERT_EQ(got.size(), 64u);
    for (size_t i = 0; i < 64; ++i) {
        const double x = i == 3 ? 0.0 : double(i);
        expect_near(got[i], {x, 2 * x}, "point");
    }
    h.log.clear();
    // Moves well past the first cast, so no live effect can hold back the second one. Its single
    // point then shows that none of the 64 earlier ones carry over.
    h.fx().advance(10);
    h.combat({{"skill", 3}, {"fxTargets", Json::array({{{"x", 1}, {"y", 2}}})}, {"dmg", 10}});
    EXPECT_EQ(h.glow("thien_vu")["targets"], Json::array({Json::array({1.0, 2.0})})) << "the next message's own list";
}

// Colours and element prefixes clamp to the nearest end, while signatures and sounds return
// nothing. Callers of signature_of() therefore have to handle a null.
TEST(CombatTables, NumbersOutOfRangeClampOrFindNoRow) {
    using namespace quil_combat;
    EXPECT_EQ(weapon_color(-3), weapon_color(NO_WEAPON));
    EXPECT_EQ(weapon_color(42), weapon_color(FAN));
    EXPECT_EQ(element_prefix(-1), "hoa");
    EXPECT_EQ(element_prefix(9), "tho");
    // {7, 3} tells the two rules apart: clamped to the fan it would find the fan's clone. {1, 1}
    // is in range but has no row, because the saber's signatures are skills 3 and 4.
    for (auto [wt, skill] : {std::pair{0, 3}, {7, 3}, {-1, 1}, {3, 0}, {3, 8}, {5, -1}, {1, 1}}) {
        EXPECT_EQ(signature_of(wt, skill), nullptr) << wt << ", " << skill;
    }
    // Skill 7 is the last valid column, next to the 8 that finds nothing above.
    EXPECT_EQ(signature_of(BOW, 7)->kind, "tien_tran");
    EXPECT_EQ(cast_sound(0), "");
    EXPECT_EQ(cast_sound(7), "");
    EXPECT_EQ(cast_sound(KNIVES), "cast_phi_dao");
    EXPECT_EQ(beast_sound(BOW), "") << "the bow has no beast";
    EXPECT_EQ(beast_sound(FAN), "rirez_loan");
}
