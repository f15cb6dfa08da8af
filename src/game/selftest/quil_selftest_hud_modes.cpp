// "--cooldown-only": demo cooldowns written straight into the HUD's store, read back from the
// hotbar's labels and veils in the desktop layout, a short cooldown ending in its ready flash,
// then the round veils of the touch layout. "--minimap-only": the minimap and its map-name
// strip, a long name scrolling, and the minimap switched off from the menu and saved.
#include "game/selftest/quil_selftest_hud_modes.h"

#include <array>
#include <string>
#include <vector>

#include "engine/io/settings.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cooldown_veil.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_map_name_marquee.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/selftest/quil_selftest.h"
#include "game/world/quil_world.h"

namespace {

constexpr eng::Vec2 TOWN_POS{1920.0f, 1380.0f};
constexpr eng::Vec2 TOWN_CAM{1920.0f, 1320.0f};

// ---- cooldowns --------------------------------------------------------------------------------

struct DemoCooldown {
    int skill;
    double left, total;  /**< seconds */
};
constexpr std::array<DemoCooldown, 5> DEMO{{{1, 4.2, 6.0}, {2, 9.8, 14.0}, {3, 11.6, 12.0}, {4, 7.3, 14.0}, {6, 0.8, 9.0}}};
constexpr double DEMO_FLASH = 0.42;  /**< s of ready flash left */
constexpr int PC_LABELS = 6;         /**< the first six hotbar keys: skills 1, 2, 3, 4, 5, 7 */

/** End ticks in whole ms on the tree's clock, as the store keeps them; full lengths; running. */
void write_demo(QuilSelftestRig& rig, bool totals) {
    QuilCooldownStore& store = rig.hud.cooldowns();
    const int64_t now = rig.tree.clock().msec();
    for (const DemoCooldown& d : DEMO) {
        const auto i = size_t(d.skill);
        store._cd_until[i] = now + int64_t(d.left * 1000.0);
        if (totals) store._cd_total[i] = d.total;
        store._cd_was_active.set(i);
    }
}

/** The hotbar key that shows the skill; -1 when none does. */
int hotbar_key(const QuilHud& hud, int skill) {
    const QuilHotbar& bar = *hud._hotbar;
    for (int i = 0; i < bar._hot_count && i < QuilHotbar::KEYS; ++i) {
        if (bar._hot_order[size_t(i)] == skill) return i;
    }
    return -1;
}

/** A 0.3 s cooldown of skill 6 has ended: its flash runs, its label is empty, it is ready. */
eng::Task cooldown_end(QuilSelftest& run, bool& ok) {
    QuilHud& hud = run.rig.hud;
    hud.start_cooldown(6, 0.3);
    co_await run.rig.tree.seconds(0.36);
    const double flash = hud.cooldowns()._ready_flash[6];
    const int key = hotbar_key(hud, 6);
    ok = flash > 0.0 && key >= 0 && hud._hotbar->_hot_cd_l[size_t(key)]->text().empty() && hud.cooldown_ready(6);
    run.out.line("cooldown ready flash6=", QuilSelftestOut::snapped(flash, 0.01));
    co_await run.capture._capture("cooldown_ready_flash.png");
}

/** The touch layout's four round slots under the same demo cooldowns, from a new tick. */
eng::Task touch_veils(QuilSelftest& run) {
    QuilHud& hud = run.rig.hud;
    hud.is_pc = false;
    hud._hotbar->hide();
    hud._pc_hint->hide();
    for (eng::Button* b : hud.cluster()._slot_btns) b->show();
    hud._layout();
    write_demo(run.rig, false);
    hud.cooldowns()._ready_flash[3] = DEMO_FLASH;
    co_await run.rig.tree.seconds(0.12);
    co_await run.capture._capture("cooldown_mobile.png");
}

// ---- minimap ----------------------------------------------------------------------------------

constexpr std::string_view LONG_NAME = "Cổ Chiến Trường Rỉ Sắt — Vùng Đất Hoang Tàn Phía Bắc";

/** The village's own name stays still; the long one has run after its pause. */
eng::Task marquee(QuilSelftest& run, bool& ok) {
    QuilHud& hud = run.rig.hud;
    const QuilMapNameMarquee& strip = *hud._map_l;
    const bool short_scrolling = strip.is_scrolling();
    hud.set_map_name(LONG_NAME);
    co_await run.rig.tree.seconds(3.4);
    co_await run.capture._capture("minimap_marquee.png");
    ok = strip.is_scrolling() && strip._offset > 20.0f && !short_scrolling;
    run.out.line("mapname short_scrolling=", short_scrolling, " long_scrolling=", strip.is_scrolling(),
                 " offset=", QuilSelftestOut::snapped(strip._offset, 0.01), " marquee_ok=", ok);
}

/** What config.cfg holds for the minimap now; true when absent, as the HUD reads it. */
bool saved_minimap_on(const QuilSelftestRig& rig, bool& loaded) {
    const QuilStartupEnv* env = QuilSelftestAccess::env(rig.main);
    eng::Settings cfg;
    loaded = env && cfg.load(env->user_dir / "config.cfg");
    return cfg.get_bool("hud", "minimap_on", true);
}

/** Off from the menu entry, which saves it; read back from the file. */
eng::Task switched_off(QuilSelftest& run, bool& persisted) {
    QuilSelftestRig& rig = run.rig;
    rig.hud.set_map_name(rig.world.map_name());
    rig.hud._on_menu_icon("minimap");
    co_await rig.tree.seconds(0.4);
    co_await run.capture._capture("minimap_off.png");
    bool loaded = false;
    persisted = !saved_minimap_on(rig, loaded) && loaded;
    const auto state = rig.hud._menu_state_l.find("minimap");
    const std::string menu_state = state != rig.hud._menu_state_l.end() ? state->second->text() : "";
    run.out.line("minimap panel visible=", rig.hud._minimap_panel->visible(), " persisted_off=", persisted,
                 " menu_state=", menu_state);
}

}  // namespace

eng::Task QuilSelftestHudModes::cooldown(QuilSelftest& run) {
    QuilSelftest::Opening o;
    o.level = 33;
    o.sect = 3;
    o.map_id = "town";
    o.pos = TOWN_POS;
    o.close_menu = true;
    o.cam = TOWN_CAM;
    co_await run._opening(std::move(o));
    co_await run.rig.tree.seconds(0.8);
    QuilHud& hud = run.rig.hud;
    write_demo(run.rig, true);
    hud.cooldowns()._ready_flash[5] = DEMO_FLASH;
    co_await run.rig.tree.seconds(0.12);
    co_await run.capture._capture("cooldown_pc.png");

    std::vector<std::string> labels;
    for (int i = 0; i < PC_LABELS; ++i) labels.push_back(hud._hotbar->_hot_cd_l[size_t(i)]->text());
    const QuilHotbar& bar = *hud._hotbar;
    run.out.line("cooldown labels=", labels, " frac4=", QuilSelftestOut::snapped(bar._hot_veils[3]->frac(), 0.01),
                 " flash5=", QuilSelftestOut::snapped(bar._hot_veils[4]->flash(), 0.01));
    bool flash_ok = false;
    co_await cooldown_end(run, flash_ok);
    co_await touch_veils(run);
    run.out.verdict("COOLDOWN", !labels[2].empty() && !labels[3].empty() && flash_ok);
}

eng::Task QuilSelftestHudModes::minimap(QuilSelftest& run) {
    QuilSelftest::Opening o;
    o.level = 0;
    o.sect = 0;
    o.map_id = "village";
    o.pos = TOWN_POS;
    o.look = QuilSelftestFixtures::_plain_look();
    o.cam = TOWN_CAM;
    co_await run._opening(std::move(o));
    QuilSelftestRig& rig = run.rig;
    rig.hud._set_minimap_on(true);
    rig.hud._set_menu_open(true);
    co_await rig.tree.seconds(1.2);
    co_await run.capture._capture("minimap_on.png");

    rig.main.self_pos = {2050.0f, 920.0f};
    rig.world.set_cam_target({2100.0f, 790.0f}, true);
    rig.hud._set_menu_open(false);
    co_await rig.tree.seconds(0.6);
    co_await run.capture._capture("road_junction.png");

    bool marquee_ok = false, persisted = false;
    co_await marquee(run, marquee_ok);
    co_await switched_off(run, persisted);
    rig.hud._set_minimap_on(true);
    run.out.verdict("MINIMAP", rig.hud._minimap_panel->visible() && persisted && marquee_ok);
}
