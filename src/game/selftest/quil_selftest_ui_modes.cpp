/*
 * Drives the game through a handful of staged scenes and photographs them. Each method builds an
 * opening, awaits it, edits the shared rig directly (player state, HUD or panels), waits for the
 * change to show and then captures. The skin and skill-page scenes also compare what they read
 * back with fixed expected values, while the rest end with a plain line. Nothing here puts back
 * what it changed, such as the touch layout or the worn skin, so a step added later in a method
 * starts from those edits.
 */
#include "game/selftest/quil_selftest_ui_modes.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_dialogue_portrait.h"
#include "game/hud/quil_hud.h"
#include "game/panels/quil_panels.h"
#include "game/selftest/quil_selftest.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"

using eng::Json;

namespace {

// The words used in strip file names; the player state and the equip rule use "m" and "f" instead.
constexpr std::array<std::string_view, 2> GENDER_WORDS{"male", "female"};
constexpr std::array<std::string_view, 2> STRIP_ACTIONS{"idle", "walk"};

/** Every VIP skin's idle and walk strip in every facing, for both genders, loads. */
bool vip_strips_ok() {
    bool ok = true;
    for (std::string_view gender : GENDER_WORDS) {
        for (const QuilSkinDef& skin : QuilDefs::VIP_SKINS) {
            for (std::string_view facing : QuilActor::FACINGS4) {
                for (std::string_view action : STRIP_ACTIONS) {
                    // Gender and skin id are joined without a separator: male, vip_kim_o and idle
                    // give a path that starts with chars/malevip_kim_o_ and ends with _idle.png.
                    const std::string rel = "chars/" + std::string(gender) + std::string(skin.id) + "_" +
                                            std::string(facing) + "_" + std::string(action) + ".png";
                    // The strip is asked for before ok is tested, so one failure does not stop the
                    // remaining strips from being tried.
                    ok = !QuilActor::strip(rel).empty() && ok;
                }
            }
        }
    }
    return ok;
}

/** Puts the skin on the own state and its look, and shows it on the own actor. */
void wear_skin(QuilSelftest& s, std::string_view id) {
    // The state is dereferenced unchecked, so this may only run after the opening has given the
    // player one.
    Json& state = *s.rig.main.self_state;
    state["skin"] = id;
    // The look may be absent or not an object; it is replaced by an empty one first, because the
    // next line writes a key into it.
    if (!state["visual"].is_object()) state["visual"] = Json::object();
    state["visual"]["skin"] = id;
    s.rig.world.refresh_self_look(state);
}

}  // namespace

// This skin is only the starting one: vip_skins puts on each VIP skin in turn after the opening.
Json QuilSelftestUiModes::vip_look() {
    return Json{{"robeTier", 2},
                {"weapon", {{"type", 5}, {"tier", 2}, {"grade", 3}, {"enhance", 10}}},
                {"backart", nullptr},
                {"wheel", nullptr},
                {"flying", false},
                {"pk", false},
                {"skin", "vip_kim_o"},
                {"mount", ""},
                {"palmMark", true}};
}

// Each mode's opening is a named local moved in: GCC 12 destroys a braced temporary inside a
// co_await expression twice.
eng::Task QuilSelftestUiModes::vip_skins(QuilSelftest& s) {
    QuilSelftest::Opening opening{.level = 50, .sect = 3, .map_id = "town", .pos = {1920, 1380},
                                  .look = vip_look(), .remove_other = true, .clear_banner = true,
                                  .close_menu = true, .cam = eng::Vec2{1920, 1320}};
    co_await s._opening(std::move(opening));
    // Checked once for both genders, because the scenes below wear only one skin in the female
    // cut.
    const bool strips_ok = vip_strips_ok();
    for (const QuilSkinDef& skin : QuilDefs::VIP_SKINS) {
        wear_skin(s, skin.id);
        co_await s.rig.tree.seconds(0.55);
        co_await s.capture._capture(std::string(skin.id) + "_male.png");
    }
    (*s.rig.main.self_state)["gender"] = "f";
    // The actor keeps a gender of its own beside the one in the state. Both change before
    // wear_skin refreshes the look, so the refresh does not meet a mixture of the two.
    if (QuilActor* me = s.rig.world.self_actor()) me->gender = "f";
    wear_skin(s, "vip_dao_hoa");
    co_await s.rig.tree.seconds(0.55);
    co_await s.capture._capture("vip_dao_hoa_female.png");

    // The state was edited by hand, so the panels are synced before the wardrobe opens on it.
    s.rig.main._sync_panels();
    s.rig.panels.open_panel("skin");
    co_await s.rig.tree.seconds(0.45);
    co_await s.capture._capture("wardrobe_vip_female.png");

    // The actor is fetched again after the waits. If it is gone, the skin reads as empty and the
    // verdict fails.
    const QuilActor* me = s.rig.world.self_actor();
    const std::string skin = me ? me->skin : std::string();
    s.out.line("vip strips_ok=", strips_ok, " skin=", skin);
    // The count of 4 is fixed here, so adding or removing a VIP skin means changing it. The test
    // of me stands before the call through it, which short-circuiting then skips on null.
    s.out.verdict("VIP SKINS", strips_ok && QuilDefs::VIP_SKINS.size() == 4 &&
                                   QuilDefs::can_equip_skin("m", "vip_kim_o", 0) &&
                                   QuilDefs::can_equip_skin("f", "vip_dao_hoa", 0) && skin == "vip_dao_hoa" &&
                                   me && !me->_strip_for().empty());
}

eng::Task QuilSelftestUiModes::skill_pages(QuilSelftest& s) {
    QuilSelftest::Opening opening{.window = {1560, 720}, .level = 75, .sect = 3, .map_id = "village_edge",
                                  .pos = {1500, 1200}, .cam = std::nullopt};
    co_await s._opening(std::move(opening));
    QuilHud& hud = s.rig.hud;
    QuilCombatCluster& slots = hud.cluster();
    // The flag is changed before _layout, which has to run again for the touch arrangement to take
    // effect.
    hud.is_pc = false;
    hud._layout();
    // The first page is given outright and the second comes from the defaults for sect 3, which
    // the verdict expects to be 4, 5, 7, 6.
    hud.assign_pages = {QuilSkillPage{0, 1, 2, 3}, hud._default_page2(3, 1)};
    hud.skill_page = 0;
    hud._layout();
    hud.refresh_skills();
    co_await s.rig.tree.seconds(0.5);
    co_await s.capture._capture("skill_page1.png");

    bool labels_empty = true;
    for (const eng::Label* l : slots._slot_labels) labels_empty = labels_empty && l->text().empty();
    // A copy taken before the toggle; afterwards assign() returns the other page.
    const QuilSkillPage page1 = hud.assign();
    hud.toggle_skill_page();
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("skill_page2.png");

    bool icons_ok = true;
    for (size_t i = 0; i < slots._slot_icons.size(); ++i) {
        // Each slot must hold a valid picture and the path of the skill assigned to it on the
        // second page. Slot 2, for example, must show skill 7, so icons left over from the first
        // page fail.
        icons_ok = icons_ok && slots._slot_icons[i]->picture().valid() &&
                   slots._slot_icon_paths[i] == QuilHud::skill_icon_path(3, 1, hud.assign()[i]);
    }
    const QuilSkillPage page2 = hud.assign();
    const bool toggle_visible = hud._page_btn->visible();
    const std::string page_label = hud._page_label->text();
    s.out.line("skill pages page1=", page1, " page2=", page2, " labels_empty=", labels_empty, " icons_ok=", icons_ok,
               " toggle_visible=", toggle_visible, " page_label=", page_label);
    s.out.verdict("SKILL PAGES", page1 == QuilSkillPage{0, 1, 2, 3} && page2 == QuilSkillPage{4, 5, 7, 6} &&
                                     labels_empty && icons_ok && toggle_visible && page_label == "2/2");
}

eng::Task QuilSelftestUiModes::hub(QuilSelftest& s) {
    QuilSelftest::Opening opening{.level = 50, .sect = 3, .map_id = "town", .pos = {1920, 1380},
                                  .close_menu = true, .cam = eng::Vec2{1920, 1320}};
    co_await s._opening(std::move(opening));
    co_await s.rig.tree.seconds(0.8);
    co_await s.capture._capture("hub_pc.png");
    co_await s.rig.tree.seconds(3.2);
    s.rig.main._sync_panels();
    s.rig.panels.open_panel("character");
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("hub_character_power.png");
    // The panel is closed before the switch to touch, so that it does not cover the layout in the
    // last picture.
    s.rig.panels.close();
    s.rig.hud.is_pc = false;
    s.rig.hud._layout();
    co_await s.rig.tree.seconds(0.3);
    co_await s.capture._capture("hub_mobile.png");
    s.out.plain("HUB OK");
}

eng::Task QuilSelftestUiModes::dialogue(QuilSelftest& s) {
    QuilSelftest::Opening opening{.level = 50, .sect = 3, .map_id = "assembly", .pos = {1152, 1120},
                                  .close_menu = true, .cam = eng::Vec2{1152, 1040}};
    co_await s._opening(std::move(opening));
    QuilHud& hud = s.rig.hud;
    co_await s.rig.tree.seconds(0.8);
    hud.show_dialogue("Yến Tiêu",
                      "Người không phải đệ tử tông này. Hãy gặp giám sự tông mình để nhận nhiệm vụ ngay.");
    co_await s.rig.tree.seconds(0.55);
    co_await s.capture._capture("dialogue_yen_tieu_talking.png");
    // Sampled before the typing is finished by force; read any later, it would no longer describe
    // the half-typed line.
    const bool talking_mid = hud._dialogue_portrait->talking;
    hud.dialogue_finish_typing();
    co_await s.rig.tree.seconds(0.25);
    co_await s.capture._capture("dialogue_yen_tieu_done.png");
    hud.show_dialogue("Hà Rirez Tùng", "Đại hội chiêu mộ đệ tử đã mở. Chọn tông môn là cánh cửa hướng đi của nhân "
                                       "vật về sau, hãy cân nhắc kỹ.");
    co_await s.rig.tree.seconds(0.55);
    co_await s.capture._capture("dialogue_elder_talking.png");
    // The portrait is read at the end and so belongs to the second speaker, while the talking flag
    // was taken from the first.
    s.out.plain(QuilSelftestOut::text("DIALOGUE OK talking=", talking_mid,
                                      " portrait=", hud._dialogue_portrait->tex.valid()));
}

eng::Task QuilSelftestUiModes::ambient(QuilSelftest& s) {
    QuilSelftest::Opening opening{.level = 0, .sect = 0, .map_id = "village", .pos = {2050, 920},
                                  .look = QuilSelftestFixtures::_plain_look(), .cam = eng::Vec2{2100, 790}};
    co_await s._opening(std::move(opening));
    co_await s.rig.tree.seconds(1.6);
    const QuilAmbient& life = s.rig.world.ambient();
    s.out.line("ambient critters=", life._critters.size(), " sway=", s.rig.world._sway_nodes.size(),
               " leaves=", life._leaves.size());
    // Twenty pictures with 0.16 s between them cover a little over 3 s of movement. The counts
    // above are read once, before the series.
    for (int i = 0; i < 20; ++i) {
        char name[32];
        // Two digits keep the files in order by name, as in ambient_07.png; such a name takes 15
        // bytes with its terminator and fits the buffer.
        std::snprintf(name, sizeof name, "ambient_%02d.png", i);
        co_await s.capture._capture(name);
        co_await s.rig.tree.seconds(0.16);
    }
    s.out.plain("AMBIENT OK");
}
