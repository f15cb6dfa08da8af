// The skill modes of the effects: the wolves of the row's formation, the fabricated cast handed
// to the combat presentation, the kind check in the cast's own frame, the timeline of hits and
// captures, the definition checks and the HUD's cooldown label; "--trib-cloud-only" plays the
// own tribulation's gather and a strike through the dispatcher.
#include "game/selftest/quil_selftest_fx_modes.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "game/defs/quil_defs.h"
#include "game/fx/quil_fx_layer.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_formations.h"
#include "game/world/quil_world.h"

using eng::Json;
using Row = QuilFxModeRow;

namespace {

// Also goes into the opening as its map_id; the formations' points are world px on this map.
constexpr std::string_view MAP = "village_edge";
// The verdict compares the whole list with hotbar_order(), so a shorter or longer hotbar fails as
// well. Skill 7 sits at index 5, the sixth key.
constexpr std::array<int, 7> SWORD_ORDER{1, 2, 3, 4, 5, 7, 6};  /**< skill 7 unlocks before skill 6 */

// The player's look for the opening, from the row's gear. Sect 2 gets the skin "pv", any other
// sect "tl".
Json look(const Row& m) {
    return Json{{"robeTier", m.robe_tier},
                {"weapon", {{"type", m.weapon_type}, {"tier", m.tier}, {"grade", m.grade}, {"enhance", m.enhance}}},
                {"backart", nullptr},
                {"wheel", nullptr},
                {"flying", false},
                {"pk", false},
                {"palmMark", true},
                {"skin", m.sect == 2 ? "pv" : "tl"}};
}

// Full health at the start: hp and hpMax are both the row's hp. The id must be the one that cast()
// and the timeline's hits use for the same wolf.
Json wolf(const Row& m, int id, eng::Vec2 p) {
    return Json{{"id", id},          {"species", "soi"}, {"name", "Sói Gió Đen"}, {"level", m.wolf_level},
                {"hp", m.hp},        {"hpMax", m.hp},    {"x", p.x},              {"y", p.y},
                {"dir", "left"},     {"act", "idle"},    {"element", 2}};
}

// Builds the cast message with no damage and the target at full hp; damage arrives later through
// hit(). Target i gets id first_id + i, the numbering skill() uses when it places the wolves, so
// the two must change together. For tien_tran, first_id 750 and target 754 mean the fifth point,
// {1080, 940}.
Json cast(const Row& m, const Json& def, const quil_formations::Formation& f) {
    Json targets = Json::array();
    for (size_t i = 0; i < f.targets.size(); ++i) {
        targets.push_back({{"id", m.first_id + int(i)}, {"x", f.targets[i].x}, {"y", f.targets[i].y}});
    }
    return Json{{"t", "combat"},       {"castOnly", true},   {"src", 1},
                {"srcKind", "player"}, {"target", m.target}, {"targetKind", "monster"},
                {"skill", m.skill},    {"skillName", eng::read_str(def, "name")},
                {"shout", m.shout},    {"sect", m.sect},     {"branch", 1},
                {"element", 1},        {"fxTargets", std::move(targets)},
                {"dmg", 0},            {"crit", false},      {"targetHp", m.hp},
                {"targetHpMax", m.hp}};
}

// Builds the message that lands damage for an earlier cast. The remaining hp is taken from the
// step as written and is not worked out from dmg, so a changed dmg needs its hp_left changed by
// hand.
Json hit(const Row& m, const Json& def, const Row::Step& st) {
    Json msg{{"t", "combat"},       {"hitOnly", true},        {"src", 1},
             {"srcKind", "player"}, {"target", st.hit_target}, {"targetKind", "monster"},
             {"skill", m.skill},    {"skillName", eng::read_str(def, "name")},
             {"sect", m.sect},      {"branch", 1},            {"element", 1},
             {"dmg", st.dmg},       {"crit", st.crit}};
    // The key is left out of an ordinary hit instead of being sent as false.
    if (st.explode) msg["markExplode"] = true;
    msg["targetHp"] = st.hp_left;
    msg["targetHpMax"] = m.hp;
    return msg;
}

/** The definition's values as the checks read them: whole numbers, a missing count -1. */
struct DefReads {
    std::string name;
    int64_t unlock, max_targets, range, aoe;
    double cd;  /**< s */

    // A missing number reads -1, which differs from UNCHECKED (INT_MIN), so a row that checks a
    // number fails when the definition lacks it.
    explicit DefReads(const Json& def)
        : name(eng::read_str(def, "name")),
          unlock(eng::read_int64(def, "unlock", -1)),
          max_targets(eng::read_int64(def, "maxTargets", -1)),
          range(eng::read_int64(def, "range", -1)),
          aoe(eng::read_int64(def, "aoe", -1)),
          cd(eng::read_num(def, "cd")) {}

    // The name must match in every row, while a number counts only when the row sets it. cd is not
    // compared here; it is only printed. The thanh-long row sets no numbers, so its definition
    // passes on the name alone.
    bool meets(const Row::Expect& e) const {
        const auto same = [](int want, int64_t got) { return want == Row::UNCHECKED || got == want; };
        return name == e.name && same(e.unlock, unlock) && same(e.max_targets, max_targets) &&
               same(e.range, range) && same(e.aoe, aoe);
    }
};

/** The line of the modes without a finish: the checked values, then the kind check. */
std::string checked_line(const Row& m, const DefReads& d, bool fx_ok, bool no_lotus) {
    using O = QuilSelftestOut;
    // Prints a number only when the row checks it: truy_phong shows unlock and maxTargets but
    // neither range nor aoe.
    std::string s = O::text(m.tag, " name=", d.name);
    if (m.expect.unlock != Row::UNCHECKED) s += O::text(" unlock=", d.unlock);
    if (m.expect.max_targets != Row::UNCHECKED) s += O::text(" maxTargets=", d.max_targets);
    if (m.expect.range != Row::UNCHECKED) s += O::text(" range=", d.range);
    if (m.expect.aoe != Row::UNCHECKED) s += O::text(" aoe=", d.aoe);
    s += O::text(" fx=", fx_ok);
    if (m.no_lotus) s += O::text(" no_lotus=", no_lotus);
    return s;
}

// A missing label reads as empty text, which the verdict of a finishing mode counts as a failure.
std::string label_text(const eng::Label* l) { return l ? l->text() : std::string(); }

// The number is passed to spawn_glow as its last argument; the name only goes into the capture
// files, as in "beast45_ky_lan_dart.png".
constexpr std::array<std::pair<int, std::string_view>, 4> BEASTS{
    {{1, "bach_ho"}, {2, "ky_lan"}, {4, "tu_duc"}, {6, "rirez_loan"}}};

/** The four beasts of the bow's fifth skill, one after another, each spawned directly. */
eng::Task beast_pass(QuilSelftest& s, const quil_formations::Formation& f, bool& ok) {
    // Needs at least one target because of front() below; skill() has already refused an empty
    // formation.
    const std::vector<eng::Vec2> targets(f.targets.begin(), f.targets.end());
    ok = true;
    for (const auto& [weapon, name] : BEASTS) {
        s.rig.fx.spawn_glow("beast45", f.player, 0, {1, 1, 1, 1}, 1.15f, f.targets.front(), targets,
                            eng::empty_object(), weapon);
        // Checked before the first wait, in the frame of the spawn. One beast that fails to appear
        // keeps ok false for the rest of the pass, yet the remaining beasts are still played and
        // captured.
        ok = s.rig.fx.has_fx_kind("beast45") && ok;
        // The three waits add up to 4.8 s for each beast, captures not counted.
        co_await s.rig.tree.seconds(1.55);
        co_await s.capture._capture("beast45_" + std::string(name) + "_dart.png");
        co_await s.rig.tree.seconds(2.4);
        co_await s.capture._capture("beast45_" + std::string(name) + "_boom.png");
        co_await s.rig.tree.seconds(0.85);
    }
}

eng::Task timeline(QuilSelftest& s, const Row& m, const Json& def) {
    for (const Row::Step& st : m.timeline) {
        co_await s.rig.tree.seconds(st.wait);
        // The hit goes in after the wait and before the capture, so the step's picture can show
        // it. Hits pass through the main message dispatcher, unlike the cast, which skill() hands
        // straight to the combat view.
        if (st.hit_target) s.rig.main._on_message(hit(m, def, st));
        if (!st.capture.empty()) co_await s.capture._capture(std::string(st.capture));
    }
}

}  // namespace

// Each opening is a named local moved in: GCC 12 destroys a braced temporary inside a co_await
// expression twice.
eng::Task QuilSelftestFxModes::skill(QuilSelftest& s, const Row& m) {
    const quil_formations::Formation* f = quil_formations::find(m.formation);
    // A refused mode ends here without a verdict. The "trib-cloud" formation has no targets and
    // would be refused too.
    if (!f || f->targets.empty()) {
        s.out.refuse(QuilSelftestOut::text(m.flag, ": no formation ", m.formation));
        co_return;
    }
    QuilSelftest::Opening opening{.level = m.level, .sect = m.sect, .map_id = std::string(MAP), .pos = f->player,
                                  .look = look(m), .remove_other = true, .clear_banner = true,
                                  .close_menu = true, .cam = f->cam};
    co_await s._opening(std::move(opening));
    QuilSelftestRig& rig = s.rig;
    for (size_t i = 0; i < f->targets.size(); ++i) rig.world.upsert_monster(wolf(m, m.first_id + int(i), f->targets[i]));
    (*rig.main.self_state)["branch"] = 1;
    (*rig.main.self_state)["element"] = 1;
    // Runs after branch and element are written to the player's state and before hotbar_order() is
    // read below.
    if (m.finish.order) rig.hud.refresh_skills();
    co_await rig.tree.seconds(0.6);

    const Json def = QuilDefs::skill(m.sect, m.skill, 1);
    const DefReads d(def);
    const std::vector<int> order = rig.hud.hotbar_order();
    // The definition line of a finishing mode is printed before the cast, so it appears even if a
    // later step goes wrong. The row that checks the order prints the order in place of cd.
    if (m.finish.skill) {
        std::string extra = m.finish.order ? QuilSelftestOut::text(" order=", order)
                                           : QuilSelftestOut::text(" cd=", d.cd);
        s.out.line(m.tag, " def name=", d.name, " unlock=", d.unlock, " maxTargets=", d.max_targets, extra);
    }
    rig.main.combat_view._on_combat(cast(m, def, *f));
    // The cooldown is started by hand with the row's length, which must outlast the timeline for
    // the label to be read at the end: kiem_ha starts 22 s and its steps wait 4.1 s.
    if (m.finish.skill) rig.hud.start_cooldown(m.finish.skill, m.finish.cd);
    // Both kinds are read before the next co_await. After a wait the cast's effect could have
    // ended, or its state changed, and the check would no longer be about the cast itself.
    const bool fx_ok = rig.fx.has_fx_kind(m.kind);
    const bool no_lotus = !rig.fx.has_fx_kind("lotus");

    co_await timeline(s, m, def);
    // Starts true so that rows without the beasts' pass are not failed by it.
    bool beast_ok = true;
    if (m.beasts) {
        co_await beast_pass(s, *f, beast_ok);
        s.out.line("beast45 fx=", beast_ok);
    }

    bool ok = fx_ok && d.meets(m.expect) && (!m.no_lotus || no_lotus) && beast_ok;
    if (m.finish.skill) {
        const QuilHotbar* bar = rig.hud._hotbar;
        // Gives null when there is no hotbar or the index is outside its keys; label_text turns
        // that into empty text.
        const auto key = [bar](int i) { return bar && i >= 0 && i < QuilHotbar::KEYS ? bar->_hot_labels[size_t(i)] : nullptr; };
        const eng::Label* cd_l = bar && m.finish.key >= 0 && m.finish.key < QuilHotbar::KEYS
                                     ? bar->_hot_cd_l[size_t(m.finish.key)]
                                     : nullptr;
        const std::string cd_label = label_text(cd_l);
        std::string extra = m.finish.order ? QuilSelftestOut::text(" key6=", label_text(key(5)),
                                                                   " key7=", label_text(key(6)))
                                           : std::string();
        s.out.line(m.tag, " fx=", fx_ok, " ", m.finish.label, "=", cd_label, extra);
        // Any text in the cooldown label is enough; its value is not compared. The order counts
        // only for the row that asks for it.
        ok = ok && !cd_label.empty() &&
             (!m.finish.order || std::equal(order.begin(), order.end(), SWORD_ORDER.begin(), SWORD_ORDER.end()));
    } else {
        s.out.line(checked_line(m, d, fx_ok, no_lotus));
    }
    s.out.verdict(m.words, ok);
}

// Plays without a table row or a formation. The id 1 in both messages is the one
// tribulation_active() is asked about at the end, so the three must agree.
eng::Task QuilSelftestFxModes::trib_cloud(QuilSelftest& s) {
    QuilSelftest::Opening opening{.level = 49, .sect = 3, .map_id = "town", .pos = {1920, 1380},
                                  .remove_other = true, .clear_banner = true, .close_menu = true, .cam = {}};
    co_await s._opening(std::move(opening));
    QuilSelftestRig& rig = s.rig;
    co_await rig.tree.seconds(0.6);
    const Json gather{{"t", "tribulation"}, {"phase", "gather"}, {"id", 1},    {"name", "KiemThu"},
                      {"x", 1280},          {"y", 920},          {"bolt", 0},  {"bolts", 10},
                      {"hp", 5977},         {"hpMax", 5977},     {"phu", true}};
    rig.main._on_message(gather);
    // Lets the gather play before the first picture; the strike is sent only after that capture.
    co_await rig.tree.seconds(3.8);
    co_await s.capture._capture("trib_cloud_band.png");
    const Json strike{{"t", "tribulation"}, {"phase", "strike"}, {"id", 1},       {"name", "KiemThu"},
                      {"x", 1280},          {"y", 920},          {"bolt", 5},     {"bolts", 10},
                      {"dmg", 812},         {"blocked", false},  {"hp", 4200},    {"hpMax", 5977},
                      {"phu", true}};
    rig.main._on_message(strike);
    co_await rig.tree.seconds(0.1);
    co_await s.capture._capture("trib_cloud_strike.png");
    // Read after the strike's capture, so the verdict judges the sky as it stands then, not at the
    // gather.
    const double dark = rig.main.feedback._trib_dark_alpha;
    const eng::Rect2 view = rig.fx._view_rect_local();
    s.out.line("trib cloud view=", eng::Vec2{view.x, view.y}, " ", eng::Vec2{view.w, view.h}, " dark=", QuilSelftestOut::snapped(dark, 0.01),
               " zoom=", QuilSelftestOut::snapped(rig.world.zoom, 0.01));
    // Compares the unrounded darkness, while the line above prints it snapped to 0.01: 0.452
    // prints as 0.45 and still passes.
    s.out.verdict("TRIB CLOUD", dark > 0.45 && rig.fx.tribulation_active(Json(1)));
}
