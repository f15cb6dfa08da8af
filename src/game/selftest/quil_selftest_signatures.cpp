// Groups 38–42 of the full run: skill 4 of each of the six branches, the sword's three timed
// signatures (the sword rain cast first and landing later, the giant sword with its stun, the
// spirit clone with its sound and its slashes at quarter speed), and the Nguyên Anh skill of every
// weapon type. Each cast goes through the combat presenter as a fabricated message; the layer is
// emptied before each, so every check sees only what that one message spawned.
#include <array>
#include <string>

#include "engine/core/utf8_text.h"
#include "engine/scene/scene_tree.h"
#include "game/defs/quil_defs.h"
#include "game/fx/quil_fx_layer.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/selftest/quil_selftest_scope.h"
#include "game/world/quil_world.h"

using eng::Json;
using eng::Vec2;

namespace {

using Fx = QuilSelftestFixtures;
using Out = QuilSelftestOut;

/** The six branches in run order, each with the weapon type its Nguyên Anh template is read for. */
struct Branch {
    // QuilDefs::skill takes these around the skill index: (sect, index, branch). The index differs
    // per weapon for the Nguyên Anh skill, so it is computed and not stored here.
    int sect, branch;
    const char* name;  /**< in texts and file names */
    // Read by clone_templates only. branch_skill4 takes the type from the branch definition, so a
    // change here does not reach it.
    int weapon_type;
};
// The position matters as well as the content: branch_skill4 derives each branch's damage from its
// index, so reordering the rows changes the numbers in the pictures and the log.
constexpr std::array<Branch, 6> BRANCHES{{{1, 1, "dao", 1},
                                          {1, 2, "thuong", 2},
                                          {2, 1, "cung", 3},
                                          {2, 2, "phidao", 4},
                                          {3, 1, "kiem", 5},
                                          {3, 2, "quat", 6}}};

constexpr int BOW = 3;
constexpr int SWORD = 5;
// Used both as the skillName of fabricated messages and as the exact text the definitions must
// hold. The comparison is bytewise, so an accent stored in another Unicode form would fail the
// check.
constexpr std::string_view NGUYEN_ANH = "Nguyên Anh Xuất Khiếu";
constexpr std::string_view NGUYEN_ANH_CRY = "Nguyên anh, xuất khiếu!";
// 200 px left of the first monster at (930, 930) and 30 px below it. The other two also stand to
// the right, which is why enter_for_casts turns the player that way.
const Vec2 START{730, 960};

// Gives 1200, 1337, 1474, 1611, 1748 and 1885. No value is contained in another, so a substring
// search for one branch's damage cannot match a different branch's number.
int branch_damage(size_t i) { return 1200 + 137 * int(i); }
/** The bow and the sword answer skill 4 with the spirit clone; the others with a beast. */
std::string_view skill4_kind(int wt) { return wt == BOW || wt == SWORD ? "nguyen_anh" : "beast45"; }
// Where skill 4 is the beast, the clone sits one index lower. The dao (type 1) reads index 3, the
// sword (type 5) index 4.
int nguyen_anh_index(int wt) { return wt == BOW || wt == SWORD ? 4 : 3; }
// The maxTargets expected in the definition. It does not size the fabricated message, which
// carries six points for every weapon.
int nguyen_anh_targets(int wt) { return wt == SWORD ? 8 : 6; }

/** 601–603 for group 38, 611–613 (a little closer together) for the sword groups. */
Json monsters(int first) {
    // The first id alone picks the layout, so only 601 and 611 are meaningful arguments. With 611,
    // the second and third monsters each stand 20 px further left.
    const bool sword = first == 611;
    const Vec2 second = sword ? Vec2{1010, 1010} : Vec2{1030, 1010};
    const Vec2 third = sword ? Vec2{990, 850} : Vec2{1010, 850};
    return Json::array({Fx::_mock_monster(first, "heo_rung", "Heo Rừng", 8, {930, 930}, 180, 2, "left"),
                        Fx::_mock_monster(first + 1, "khi_rung", "Khỉ Rừng", 5, second, 110, 2, "down"),
                        Fx::_mock_monster(first + 2, "cho_hoang", "Chó Hoang", 2, third, 34, 2, "right")});
}

Json fx_point(int64_t id, float x, float y) { return Json{{"id", id}, {"x", x}, {"y", y}}; }

// Repeats by hand the ids and positions that monsters(611) produces. Moving a monster there means
// moving its point here, or the effect is aimed beside it.
Json sword_rain_targets() {
    return Json::array({fx_point(611, 930, 930), fx_point(612, 1010, 1010), fx_point(613, 990, 850)});
}

/** Two rows of three, 130 px apart, 160 px between the rows: each monster twice. */
Json spirit_clone_targets() {
    Json list = Json::array();
    for (int k = 0; k < 6; ++k) {
        // The column also picks the monster, and the integer division picks the row. For k = 4 the
        // id is 611 + 1 = 612, x is 880 + 130 = 1010 and y is 850 + 160 = 1010.
        list.push_back(fx_point(611 + k % 3, 880.0f + float(k % 3) * 130, 850.0f + float(k / 3) * 160));
    }
    return list;
}

// The part that casts and hits have in common. It holds no shout, damage or health, so each caller
// adds those before the message goes to the presenter.
Json combat(int64_t target, int skill, std::string_view skill_name, int sect, int branch) {
    return Json{{"t", "combat"},   {"src", 1},      {"srcKind", "player"}, {"target", target},
                {"targetKind", "monster"}, {"skill", skill}, {"skillName", skill_name}, {"sect", sect},
                {"branch", branch}, {"element", 1}, {"crit", false}};
}

/** A cast that applies nothing: the signature effect only. */
Json cast_only(int skill, std::string_view name, std::string_view shout, int sect, int branch, Json targets) {
    // The named target is 611 whatever the skill, so the scene must hold the monsters of
    // monsters(611). The effect's points travel separately in fxTargets.
    Json m = combat(611, skill, name, sect, branch);
    m["castOnly"] = true;
    m["shout"] = shout;
    // Zero damage at 180 of 180 health: the message reports the target as untouched, and the
    // damage follows in separate messages built by impact().
    m["dmg"] = 0;
    m["targetHp"] = 180;
    m["targetHpMax"] = 180;
    m["fxTargets"] = std::move(targets);
    return m;
}

/** The fields of a message that applies its damage, the monster left at target_hp of 180. */
void with_damage(Json& m, std::string_view shout, int dmg, int target_hp) {
    // Assigns by key, so it adds the fields to a message from combat() and replaces them if they
    // are already there.
    m["shout"] = shout;
    m["dmg"] = dmg;
    m["relation"] = "khac";
    m["elemMod"] = 1.15;
    m["targetHp"] = target_hp;
    m["targetHpMax"] = 180;
}

/** The damage of an earlier cast landing: no caster effects. */
Json impact(int64_t target, int skill, std::string_view name, int dmg) {
    // Sect 3, branch 1 is fixed, so this helper fits the sword's casts only. Another branch's
    // delayed hit would need both as parameters.
    Json m = combat(target, skill, name, 3, 1);
    m["hitOnly"] = true;
    // The shout is left empty because the earlier cast message already carried it. The target is
    // reported at 0 of 180.
    with_damage(m, "", dmg, 0);
    return m;
}

/** Cast and hit in one message. */
Json cast_and_hit(int64_t target, int skill, std::string_view name, std::string_view shout, int sect, int branch,
                  int dmg) {
    Json m = combat(target, skill, name, sect, branch);
    // The target is reported at 90 of 180, half its health, whatever the damage figure says.
    // Nothing here computes one from the other.
    with_damage(m, shout, dmg, 90);
    return m;
}

/** One impact on each of 611–613, then whether a live text shows the damage. */
bool land_on_all(QuilSelftest& s, int skill, std::string_view name, int dmg) {
    // All three messages are handed over without a wait between them, so the texts are looked up
    // in the same frame that delivers them.
    for (int64_t id = 611; id <= 613; ++id) s.rig.main.combat_view._on_combat(impact(id, skill, name, dmg));
    // One matching text is enough. The result does not tell whether all three monsters got their
    // number.
    return s.rig.fx.has_number_containing(std::to_string(dmg));
}

// Callers negate it to show that no foreign effect was spawned, so each unwanted kind has to be
// listed by name; a kind left out goes unnoticed.
bool has_any_kind(const QuilSelftest& s, std::initializer_list<std::string_view> kinds) {
    for (std::string_view k : kinds) {
        if (s.rig.fx.has_fx_kind(k)) return true;
    }
    return false;
}

/** A fresh entry at START facing right, the other player gone, the banner taken away. */
void enter_for_casts(QuilSelftest& s, int level, int sect, int branch, const Json& mons, const Json& look) {
    // The entry takes the level and sect but not the branch or element, so those two are written
    // into the state afterwards. The reference to the state is also taken only after the entry.
    s.fixtures._mock_enter(level, sect, "village_edge", START, mons, look);
    s.rig.world.remove_player(2);
    Json& state = *s.rig.main.self_state;
    state["branch"] = branch;
    state["element"] = 1;
    s._clear_banner();
    s.rig.main._set_facing("right");
}

}  // namespace

// The order matters. sword_rain enters the map with monsters 611 to 613, and the three groups
// after it reuse that scene without entering again. The menu is closed for the pictures and opened
// again at the end.
eng::Task QuilSelftestSignatures::run(QuilSelftest& s) {
    s.rig.hud._set_menu_open(false);
    co_await branch_skill4(s);
    co_await sword_rain(s);
    co_await giant_sword(s);
    co_await spirit_clone(s);
    co_await clone_templates(s);
    s.rig.hud._set_menu_open(true);
}

// Tests each branch in two separate halves. First a real attack attempt must pick a target by
// itself; then the layer is emptied and a fabricated message must produce the effect, the cry and
// the number.
eng::Task QuilSelftestSignatures::branch_skill4(QuilSelftest& s) {
    // Waits between pictures, not times since the cast. They add up to 0.10, 0.24, 0.42, 0.67 and
    // 1.02 s.
    static constexpr std::array<double, 5> WAITS{0.1, 0.14, 0.18, 0.25, 0.35};
    QuilMain& main = s.rig.main;
    for (size_t i = 0; i < BRANCHES.size(); ++i) {
        const Branch& b = BRANCHES[i];
        const int wt = eng::read_int(QuilDefs::branch_def(b.sect, b.branch), "weaponType", 0);
        enter_for_casts(s, 50, b.sect, b.branch, monsters(601), Fx::_weapon_look(wt, ""));

        // Every pass presses the same skill slot, so a cooldown left by the branch before could
        // refuse this attempt.
        s.rig.hud.cooldowns()._cd_until.fill(std::nullopt);
        // With no target set beforehand, a valid id after the attempt must come from the attempt's
        // own target choice and not from the previous branch.
        main.casting._target_id = nullptr;
        main.casting._pending_cast_skill = -1;  // the last branch's cast is never answered
        main.casting._try_attack(4);
        const std::string target = eng::id_text(main.casting._target_id);
        s.out.line("fx ", b.name, " cast target=", target);
        // Any of the three monsters is accepted. The check is that the attack found an enemy, not
        // which one it preferred.
        s.out.check(target == "601" || target == "602" || target == "603",
                    Out::text("skill 4 misrouted for branch ", b.name));

        // Removes whatever the attack attempt spawned, so the checks below cannot be satisfied by
        // it.
        s.rig.fx.clear_all();
        const Json skill = QuilDefs::skill(b.sect, 4, b.branch);
        const std::string name = eng::read_str(skill, "name");
        const std::string cry = eng::read_str(skill, "hoChieu");
        const int dmg = branch_damage(i);
        main.combat_view._on_combat(cast_and_hit(601, 4, name, cry, b.sect, b.branch, dmg));
        s.out.line("fx ", b.name, " ", name, " active=", s.rig.fx.active_fx(), " nums=", s.rig.fx.active_numbers());
        s.out.check(s.rig.fx.has_fx_kind(skill4_kind(wt)), Out::text("branch FX missing for ", b.name));
        // Only the start of the cry is compared. A skill without a cry passes, since there is
        // nothing to show.
        s.out.check(cry.empty() || s.rig.fx.has_number_containing(eng::utf8::prefix(cry, 8)),
                    Out::text("hô chiêu missing for ", b.name));
        s.out.check(s.rig.fx.has_number_containing(std::to_string(dmg)),
                    Out::text("damage number missing for ", b.name));
        // The checks above ran in the frame of the message. From here on there are only pictures,
        // named for example fx_dao_f0.png to fx_dao_f4.png.
        for (size_t k = 0; k < WAITS.size(); ++k) {
            co_await s.rig.tree.seconds(WAITS[k]);
            co_await s.capture._capture(Out::text("fx_", b.name, "_f", k, ".png"));
        }
    }
}

eng::Task QuilSelftestSignatures::sword_rain(QuilSelftest& s) {
    // The running totals are 0.45, 0.90, 1.30, 1.65, 2.05 and 2.45 s. The landing below is tied to
    // index 3, so changing one of the first four waits moves the impact.
    static constexpr std::array<double, 6> WAITS{0.45, 0.45, 0.4, 0.35, 0.4, 0.4};
    static constexpr std::string_view NAME = "Vạn Kiếm Quy Tông";
    // Level 15 lies inside the 10 to 19 unlock range checked below. This entry also sets the scene
    // for the groups that follow.
    enter_for_casts(s, 15, 3, 1, monsters(611), Fx::_weapon_look(SWORD, "tl"));
    s.rig.fx.clear_all();
    const Json skill = QuilDefs::skill(3, 2, 1);
    const std::string name = eng::read_str(skill, "name");
    const int unlock = eng::read_int(skill, "unlock");
    const int targets = eng::read_int(skill, "maxTargets");
    s.out.line("van_kiem def name=", name, " unlock=", unlock, " maxTargets=", targets);
    s.out.check(name == NAME && unlock >= 10 && unlock <= 19 && targets == 6,
                "Vạn Kiếm Quy Tông must be Trúc Cơ unlock, max 6 targets");

    s.rig.main.combat_view._on_combat(cast_only(2, NAME, "Vạn kiếm, quy tông!", 3, 1, sword_rain_targets()));
    s.out.check(s.rig.fx.has_fx_kind("van_kiem"), "van_kiem FX missing");
    // Looks for the very number that land_on_all sends later, so its absence now shows that the
    // later text comes from the impact and not from the cast.
    s.out.check(!s.rig.fx.has_number_containing("888"), "damage number shown at cast, before swords land");
    s.out.line("van_kiem castOnly: FX on, no dmg number OK");
    s.out.check(!has_any_kind(s, {"lotus", "kiem_khi"}), "van_kiem mixed with lotus/kiem_khi");
    for (size_t k = 0; k < WAITS.size(); ++k) {
        co_await s.rig.tree.seconds(WAITS[k]);
        if (k == 3) {  // 1.65 s after the cast: the swords land
            // Runs before the capture of the same pass, so van_kiem_f3.png is the first picture
            // taken with the damage delivered.
            s.out.check(land_on_all(s, 2, NAME, 888), "damage number missing at sword impact");
            s.out.line("van_kiem hitOnly at impact: dmg number OK");
        }
        co_await s.capture._capture(Out::text("van_kiem_f", k, ".png"));
    }
}

// Unlike the sword rain, cast and damage arrive in one message, so the effect and the stun are
// both checked at once. The monsters are those sword_rain placed.
eng::Task QuilSelftestSignatures::giant_sword(QuilSelftest& s) {
    static constexpr std::string_view NAME = "Thiên Kiếm Giáng Thế";
    s.rig.fx.clear_all();
    const Json skill = QuilDefs::skill(3, 3, 1);
    const std::string name = eng::read_str(skill, "name");
    const int unlock = eng::read_int(skill, "unlock");
    const int aoe = eng::read_int(skill, "aoe");
    const Json stun = eng::read_obj(skill, "stun");
    s.out.line("cu_kiem def name=", name, " unlock=", unlock, " aoe=", aoe, " stun=", Out::json(stun));
    // A missing stun object or chance fails here as well, because the chance has to be above zero.
    s.out.check(name == NAME && unlock >= 20 && unlock <= 29 && aoe > 0 && eng::read_num(stun, "chance") > 0.0,
                "Thiên Kiếm Giáng Thế must be Kim Đan AoE + stun");

    Json hit = cast_and_hit(611, 3, NAME, "Thiên kiếm, giáng thế!", 3, 1, 1234);
    // Added to this one message by hand, as the shared builders know no stun. The stun_stars check
    // below depends on it.
    hit["stunMs"] = 1800;
    s.rig.main.combat_view._on_combat(hit);
    s.out.check(s.rig.fx.has_fx_kind("cu_kiem"), "cu_kiem FX missing");
    s.out.check(s.rig.fx.has_fx_kind("stun_stars"), "stun_stars FX missing");
    s.out.check(!has_any_kind(s, {"lotus", "kiem_khi"}), "cu_kiem mixed with lotus/kiem_khi");

    QuilSelftestScope scope(s.rig.tree);
    // Slowed only after the checks, for the picture series: 30 pictures with waits of 0.02 s
    // between them.
    scope.slow(0.25);
    for (int k = 0; k < 30; ++k) {
        co_await s.rig.tree.seconds(0.02);
        co_await s.capture._capture(Out::text("cu_kiem_f", k, ".png"));
    }
    scope.normal_speed();
}

// Checks the definition, then the cast with its sound, then the damage partway through a long
// picture series. It relies on the monsters placed by sword_rain.
eng::Task QuilSelftestSignatures::spirit_clone(QuilSelftest& s) {
    s.rig.fx.clear_all();
    const Json skill = QuilDefs::skill(3, 4, 1);
    const std::string name = eng::read_str(skill, "name");
    const int unlock = eng::read_int(skill, "unlock");
    const int targets = eng::read_int(skill, "maxTargets");
    s.out.line("nguyen_anh def name=", name, " unlock=", unlock, " maxTargets=", targets);
    // The unlock level must be exactly 30, where the two earlier sword skills only had to fall
    // within a range of ten levels.
    s.out.check(name == NGUYEN_ANH && unlock == 30 && targets == 8,
                "Nguyên Anh Xuất Khiếu must be Lv30, sword max 8 targets");

    s.rig.main.combat_view._on_combat(cast_only(4, NGUYEN_ANH, NGUYEN_ANH_CRY, 3, 1, spirit_clone_targets()));
    s.out.check(s.rig.fx.has_fx_kind("nguyen_anh"), "nguyen_anh FX missing");
    s.out.check(!has_any_kind(s, {"lotus", "kiem_khi", "phap_tran"}), "nguyen_anh mixed with lotus/kiem_khi/phap_tran");
    // Shows that a player is registered under the effect's name, not that anything can be heard.
    s.out.check(s.rig.main.sounds._sig_players.contains("nguyen_anh"), "nguyen_anh signature sound missing");
    s.out.line("nguyen_anh castOnly: FX+sound on, no dmg yet OK");

    QuilSelftestScope scope(s.rig.tree);
    scope.slow(0.25);
    for (int k = 0; k < 200; ++k) {
        co_await s.rig.tree.seconds(0.02);
        // Counting from zero, index 12 follows the thirteenth wait: 13 × 0.02 = 0.26 s. The hit is
        // sent before this pass's capture, so nguyen_anh_f12.png already has it.
        if (k == 12) {  // after thirteen waits the clones slash
            s.out.check(land_on_all(s, 4, NGUYEN_ANH, 777), "nguyen_anh damage number missing at slash");
            s.out.line("nguyen_anh hitOnly: dmg at slash OK");
        }
        co_await s.capture._capture(Out::text("nguyen_anh_f", k, ".png"));
    }
    scope.normal_speed();
}

// Repeats the clone cast for each weapon type without entering the map again. Only the message and
// the definition change with the branch; the player's own state stays as sword_rain left it.
eng::Task QuilSelftestSignatures::clone_templates(QuilSelftest& s) {
    for (const Branch& b : BRANCHES) {
        const int wt = b.weapon_type;
        const int index = nguyen_anh_index(wt);
        const Json skill = QuilDefs::skill(b.sect, index, b.branch);
        const std::string name = eng::read_str(skill, "name");
        const int unlock = eng::read_int(skill, "unlock");
        s.out.line("nguyen_anh wt", wt, " def=", name, " unlock=", unlock);
        // Name, level and target count are tested together under one message, so the log line
        // above is what tells which of them differed.
        s.out.check(name == NGUYEN_ANH && unlock == 30 && eng::read_int(skill, "maxTargets") == nguyen_anh_targets(wt),
                    Out::text("Nguyên Anh template missing wt", wt));

        s.rig.fx.clear_all();
        s.rig.main.combat_view._on_combat(
            cast_only(index, NGUYEN_ANH, NGUYEN_ANH_CRY, b.sect, b.branch, spirit_clone_targets()));
        s.out.check(s.rig.fx.has_fx_kind("nguyen_anh"), Out::text("nguyen_anh FX missing wt", wt));
        s.out.check(!has_any_kind(s, {"lotus", "phap_tran", "thai_cuc"}), Out::text("nguyen_anh mixed FX wt", wt));
        // The two pictures are taken about 0.8 s and 0.8 + 2.25 = 3.05 s after the cast. No damage
        // is sent here, so they show the clone effect alone.
        co_await s.rig.tree.seconds(0.8);
        co_await s.capture._capture(Out::text("na_wt", wt, "_attack.png"));
        co_await s.rig.tree.seconds(2.25);
        co_await s.capture._capture(Out::text("na_wt", wt, "_boom.png"));
    }
}
