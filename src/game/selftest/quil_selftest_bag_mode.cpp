// "--bag-only": the bag with its item popup opened, switched and dismissed by real clicks, the
// bag's filter and the character page, then the enhancement glows of a +10 grade-3 sword on the
// own actor against the data rules of the auras and foot rings.
#include "game/selftest/quil_selftest_hud_modes.h"

#include <array>
#include <string>

#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_hud.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_input.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"

using eng::Json;

namespace {

constexpr eng::Vec2 CAM{1920.0f, 1320.0f};
// Window points in the 1280 x 720 window: the first cell of the grid's second row (the weapon,
// uid 21), the first cell of the first row (uid 11) and an empty spot of the bag card, all
// outside the popup's card.
constexpr eng::Vec2 WEAPON_CELL{566.0f, 345.0f};
constexpr eng::Vec2 POTION_CELL{566.0f, 257.0f};
constexpr eng::Vec2 EMPTY_SPOT{658.0f, 622.0f};
constexpr double CLICK_WAIT = 0.35;

Json stack(int uid, const char* def, const char* name, int qty, int rarity) {
    return Json{{"uid", uid}, {"def", def}, {"name", name}, {"qty", qty}, {"rarity", rarity}};
}

/** Six stacks, then eight pieces of gear; the weapon worn is not in the bag, robe, head and ring
 *  are the bag's own records. The potion counts the HUD shows stay the fixture's. */
void fill_bag(QuilMain& main) {
    using F = QuilSelftestFixtures;
    const std::array<Json, 14> bag{
        stack(11, "hp_potion_s", "Hồi Huyết Đan", 25, 0),
        stack(12, "mp_potion_s", "Hồi Linh Đan", 18, 0),
        stack(13, "pill_trib", "Độ Kiếp Đan", 3, 2),
        stack(14, "enhance_stone", "Linh Văn Thạch", 42, 1),
        stack(15, "thien_tinh_sa", "Thiên Tinh Sa", 6, 3),
        stack(16, "ho_van_phu_10_15", "Hộ Văn Phù (Khắc +11→+15)", 2, 2),
        F::_mock_gear(21, "weapon", 5, 4, 15),
        F::_mock_gear(22, "robe", 5, 3, 12),
        F::_mock_gear(23, "head", 4, 2, 5),
        F::_mock_gear(24, "ring", 5, 4, 10),
        F::_mock_gear(25, "boots", 4, 1, 6),
        F::_mock_gear(26, "necklace", 5, 3, 7),
        F::_mock_gear(27, "jade", 3, 2, 0),
        F::_mock_gear(28, "belt", 4, 2, 10),
    };
    main.inventory.clear();
    for (const Json& item : bag) main.inventory.push_back(eng::make_json_ref(item));
    main.equipped = {{"weapon", eng::make_json_ref(F::_mock_gear(31, "weapon", 5, 3, 15))},
                     {"robe", main.inventory[7]},
                     {"head", main.inventory[8]},
                     {"ring", main.inventory[9]}};
}

bool no_selection(const QuilPanels& panels) { return panels._selected_uid.is_null(); }

/** Opens the bag, then clicks the weapon, another item, and presses beside the popup. */
eng::Task popup(QuilSelftest& run) {
    QuilSelftestRig& rig = run.rig;
    rig.main._sync_panels();
    rig.panels.open_panel("inventory");
    co_await rig.tree.seconds(0.6);
    co_await run.capture._capture("bag_pc.png");
    const eng::Rect2 shown = rig.panels._item_popup_rect;
    const bool no_popup = no_selection(rig.panels) && !(shown.w > 0.0f && shown.h > 0.0f);

    run.input.click(WEAPON_CELL);
    co_await rig.tree.seconds(CLICK_WAIT);
    co_await run.capture._capture("bag_item_popup.png");
    // Its press lies outside the weapon's popup and closes it; the same click selects uid 11.
    run.input.click(POTION_CELL);
    co_await rig.tree.seconds(CLICK_WAIT);
    const bool switched = eng::id_text(rig.panels._selected_uid) == "11";
    // A press with no release: the popup closes at once all the same.
    run.input.press(EMPTY_SPOT);
    co_await rig.tree.seconds(CLICK_WAIT);
    const bool dismissed = no_selection(rig.panels);

    run.out.line("bag popup no_popup=", no_popup, " switched=", switched, " dismissed=", dismissed);
    run.out.verdict("BAG POPUP", no_popup && switched && dismissed);
}

/** The filter takes effect through the page's refresh; then the character page. */
eng::Task filter_and_page(QuilSelftest& run) {
    QuilPanels& panels = run.rig.panels;
    panels._bag_filter = "pill";
    panels.refresh();
    co_await run.rig.tree.seconds(0.4);
    co_await run.capture._capture("bag_filter_pill.png");
    panels._bag_filter = "all";
    panels.open_panel("character");
    co_await run.rig.tree.seconds(0.4);
    co_await run.capture._capture("status_pc.png");
    panels.close();
}

/** The rules of the enhancement auras and the foot rings, from the data alone. */
bool aura_rules_hold() {
    using D = QuilDefs;
    using F = QuilSelftestFixtures;
    return D::enhance_aura_tier(3) == 0 && D::enhance_aura_rings(4) == 1 && D::enhance_aura_points(4) == 1 &&
           D::enhance_aura_points(5) == 2 && D::enhance_aura_points(6) == 3 && D::enhance_aura_rings(7) == 2 &&
           D::enhance_aura_points(7) == 1 && D::enhance_aura_rings(10) == 3 && D::enhance_aura_points(12) == 3 &&
           D::enhance_aura_rings(13) == 3 && D::enhance_aura_points(13) == 1 && D::enhance_aura_points(15) == 3 &&
           D::foot_ring_set_tier(F::_mock_foot_set(9, 7)) == 2 && D::foot_ring_set_tier(F::_mock_foot_set(8, 13)) == 0 &&
           D::foot_ring_set_tier(F::_mock_foot_set(9, 13)) == 4 && D::realm_radiance(0).strength == 0.0 &&
           D::realm_radiance(50).strength > D::realm_radiance(10).strength;
}

/** The own actor wearing what the look says, its idle loop posed. */
bool actor_glows(const QuilActor& a, std::string_view loop_state) {
    return a.weapon_grade == 3 && a.weapon_enhance == 10 && a.weapon_grade_glow_strength() > 1.1 &&
           loop_state == "loop" && a.enhance_aura_tier() == 3 && a.foot_ring_tier() == 3 && a.foot_ring_points() == 1;
}

/** A +10 grade-3 sword and the third foot ring on the own actor. */
eng::Task aura(QuilSelftest& run) {
    QuilSelftestRig& rig = run.rig;
    Json& look = (*rig.main.self_state)["visual"];
    if (!look.is_object()) look = Json::object();
    if (!look["weapon"].is_object()) look["weapon"] = Json::object();
    look["weapon"]["type"] = 5;
    look["weapon"]["enhance"] = 10;
    look["weapon"]["grade"] = 3;
    look["footRingTier"] = 3;
    rig.world.refresh_self_look(*rig.main.self_state);
    rig.world.set_cam_target(CAM, true);
    rig.hud._set_menu_open(false);
    co_await rig.tree.seconds(0.9);
    co_await run.capture._capture("enhance_aura_pc.png");

    std::string loop_state;
    if (QuilActor* self = rig.world.self_actor()) self->force_idle_loop(0.38);
    co_await rig.tree.seconds(0.28);
    co_await run.capture._capture("weapon_loop_glow_pc.png");
    const QuilActor* self = rig.world.self_actor();
    if (self) loop_state = self->weapon_state();
    run.out.verdict("ENHANCE AURA", aura_rules_hold() && self && actor_glows(*self, loop_state));
}

}  // namespace

eng::Task QuilSelftestHudModes::bag(QuilSelftest& run) {
    QuilSelftest::Opening o;
    o.level = 50;
    o.sect = 3;
    o.map_id = "town";
    o.pos = {1920.0f, 1380.0f};
    co_await run._opening(std::move(o));
    fill_bag(run.rig.main);

    co_await popup(run);
    co_await filter_and_page(run);
    co_await aura(run);
    run.out.plain(QuilSelftestOut::text("BAG OK items=", run.rig.main.inventory.size(),
                                        " filter=", run.rig.panels._bag_filter));
}
