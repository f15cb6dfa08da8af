// Groups 22–28 of the full run: the flying sword's pictures, the sword mount with the sect
// outfit and the rules that leave it the only mount, the top flying sword's trail and speed, an
// old beast mount that becomes the sword, AUTO travel while mounted, the dismount on attack and
// the wardrobe pages. The picture groups wait real frames so the actors' own updates run; 26
// and 27 step the frame directly.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/scene/scene_tree.h"
#include "engine/ui/scroll_container.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"

using eng::Json;
using eng::Vec2;

namespace {

constexpr Vec2 TOWN_SQUARE{1920, 1440};
constexpr Vec2 FOREST_START{640, 1240};
constexpr int64_t MOUNTED_DOG = 701;

/** The outfits a player may wear: the own sect's and the VIP ones, nothing unknown. */
bool skin_gating_ok() {
    struct Case {
        std::string_view gender, skin;
        int sect;
        bool want;
    };
    constexpr std::array<Case, 5> CASES{{{"m", "tc", 1, true},
                                         {"m", "pv", 1, false},
                                         {"m", "glam_nghe_thuong", 1, false},
                                         {"m", "vip_kim_o", 0, true},
                                         {"f", "vip_dao_hoa", 0, true}}};
    return QuilDefs::VIP_SKINS.size() == 4 && std::all_of(CASES.begin(), CASES.end(), [](const Case& c) {
               return QuilDefs::can_equip_skin(c.gender, c.skin, c.sect) == c.want;
           });
}

bool sword_only() {
    return QuilDefs::MOUNTS.size() == 1 && QuilDefs::MOUNT_CYCLE == std::array<std::string_view, 2>{"sword", ""};
}

bool near(double v, double want) { return std::fabs(v - want) <= 0.01; }

/** The own state's key and the same key of its look. */
void set_state_and_look(QuilSelftest& s, std::string_view key, const Json& v) {
    Json& state = *s.rig.main.self_state;
    state[key] = v;
    if (state.contains("visual") && state["visual"].is_object()) state["visual"][key] = v;
}

void set_phi_kiem(QuilSelftest& s, std::string_view id) {
    set_state_and_look(s, "phiKiem", id);
    s.rig.world.refresh_self_look(*s.rig.main.self_state);
}

}  // namespace

eng::Task QuilSelftestMounts::run(QuilSelftest& s) {
    co_await flying_sword_picture(s);
    co_await sword_mount(s);
    co_await top_flying_sword(s);
    co_await legacy_beast(s);
    auto_mounted(s);
    attack_dismounts(s);
    co_await wardrobe(s);
}

eng::Task QuilSelftestMounts::flying_sword_picture(QuilSelftest& s) {
    s.fixtures._mock_enter(25, 3, "town", TOWN_SQUARE, eng::empty_array(), QuilSelftestFixtures::_mock_look('A'));
    (*s.rig.main.self_state)["flying"] = true;
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("phi_kiem.png");
}

eng::Task QuilSelftestMounts::sword_mount(QuilSelftest& s) {
    s.fixtures._mock_enter(35, 1, "town", TOWN_SQUARE, eng::empty_array(), QuilSelftestFixtures::_mock_look('B'));
    s._clear_banner();
    s.rig.main._set_facing("right");
    QuilActor* me = s.rig.world.self_actor();
    if (me) me->act = "fly";
    const std::string mount = s.rig.main.actions._mount();
    const std::string skin = me ? me->skin : std::string{};
    const double speed = QuilDefs::mount_speed(mount);
    s.out.line("mount sword=", mount, " skin=", skin, " speed x", QuilSelftestOut::snapped(speed, 0.01), " lift=",
               QuilSelftestOut::snapped(me ? me->mount_lift() : 0.0, 0.1), " strip=", me && !me->_strip_for().empty());
    s.out.check(mount == "sword" && skin == "tc", "sword mount / sect outfit not applied");
    s.out.check(near(QuilDefs::mount_speed("sword"), 1.6), "mount speed multipliers wrong");
    s.out.check(sword_only(), "beast mounts must be removed, sword only");
    s.out.check(skin_gating_ok(), "sect/VIP equip gating wrong");
    co_await s.rig.tree.seconds(0.6);
    co_await s.capture._capture("mount_sword_sect.png");
}

eng::Task QuilSelftestMounts::top_flying_sword(QuilSelftest& s) {
    set_phi_kiem(s, "thienmenh");
    QuilActor* me = s.rig.world.self_actor();
    if (me) {
        me->act = "fly";
        me->_trail.clear();
    }
    co_await s.rig.tree.seconds(1.1);
    me = s.rig.world.self_actor();
    const std::string sword = me ? me->phi_kiem : std::string{};
    const size_t trail = me ? me->_trail.size() : 0;
    const double speed = QuilDefs::mount_speed("sword", "thienmenh");
    s.out.line("phi kiem=", sword, " grade=", QuilDefs::phi_kiem_grade(sword), " trail=", trail, " speed x",
               QuilSelftestOut::snapped(speed, 0.01));
    s.out.check(sword == "thienmenh" && trail >= 25 && near(speed, 1.87), "thien phi kiem / trail / speed wrong");
    co_await s.capture._capture("phi_kiem_thien.png");
    set_phi_kiem(s, "tanquang");
}

eng::Task QuilSelftestMounts::legacy_beast(QuilSelftest& s) {
    set_state_and_look(s, "mount", "beast_ho");
    set_state_and_look(s, "flying", false);
    s.rig.world.refresh_self_look(*s.rig.main.self_state);
    s.rig.hud.set_self(s.rig.main.self_state);
    const std::string mount = s.rig.main.actions._mount();
    const QuilActor* me = s.rig.world.self_actor();
    const std::string actor_mount = me ? me->mount : std::string{};
    s.out.line("legacy beast -> mount=", mount, " actor=", actor_mount);
    s.out.check(mount == "sword" && actor_mount == "sword", "legacy beast mount not migrated to sword");
    co_await s.rig.tree.seconds(0.7);
    me = s.rig.world.self_actor();
    s.out.check(me && !me->_trail.empty(), "mount trail particles missing");
}

void QuilSelftestMounts::auto_mounted(QuilSelftest& s) {
    s.fixtures._mock_enter(35, 1, "village_edge", FOREST_START,
                           Json::array({QuilSelftestFixtures::_mock_dog(MOUNTED_DOG, {640, 700})}),
                           QuilSelftestFixtures::_mock_look('C'));
    QuilSelftestMovement::set_auto(s, true);
    const Vec2 start = s.rig.main.self_pos;
    s.steps.steps(25);
    const Vec2 now = s.rig.main.self_pos;
    const std::string mount = s.rig.main.actions._mount();
    s.out.line("AUTO mounted ", start, " -> ", now, " mount=", mount);
    s.out.check((now - start).length() >= 120.0f && mount == "sword", "AUTO did not travel while mounted");
    QuilSelftestMovement::set_auto(s, false);
}

void QuilSelftestMounts::attack_dismounts(QuilSelftest& s) {
    s.rig.main.casting._target_id = MOUNTED_DOG;
    s.rig.hud.cooldowns()._cd_until.fill(std::nullopt);
    // An earlier group's cast still awaits an answer that never comes; with a clock that does
    // not run (a test's tree), it would hold this press in the one-press buffer instead.
    s.rig.main.casting._pending_cast_skill = -1;
    s.rig.main.casting._try_attack(0);
    const std::string mount = s.rig.main.actions._mount();
    s.out.line("attack dismount mount='", mount, "'");
    s.out.check(mount.empty(), "attack did not dismount");
}

eng::Task QuilSelftestMounts::wardrobe(QuilSelftest& s) {
    s.fixtures._mock_enter(35, 1, "town", TOWN_SQUARE, eng::empty_array(), QuilSelftestFixtures::_mock_look('D'));
    s._clear_banner();
    s.rig.main._sync_panels();
    QuilPanels& panels = s.rig.panels;
    panels.open_panel("skin");
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("wardrobe.png");
    panels._skin_preview = "vip_kim_o";
    panels._rebuild();
    co_await s.rig.tree.seconds(0.3);
    co_await s.capture._capture("wardrobe_vip.png");
    // The offset is clamped by each container to the end of its list, whatever its length.
    for (size_t i = 0; panels._body && i < panels._body->child_count(); ++i) {
        if (auto* scroll = dynamic_cast<eng::ScrollContainer*>(panels._body->child(i))) scroll->set_scroll_v(100000);
    }
    co_await s.rig.tree.seconds(0.3);
    co_await s.capture._capture("wardrobe_phi_kiem.png");
    panels.close();
}
