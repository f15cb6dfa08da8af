// Groups 29–32 of the full run: the dialogue box under a banner, four scene pictures, the skill
// slots with the cooldowns their casts start and the skill picker, and the village's portal
// signposts with its arrival line.
#include <string>
#include <string_view>

#include "engine/platform/window.h"
#include "engine/scene/scene_tree.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_skill_picker.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_world.h"

using eng::Json;
using eng::Vec2;

namespace {

constexpr Vec2 BASE_WINDOW{1280, 720};
constexpr Vec2 PHONE_WINDOW{1560, 720};
constexpr std::string_view BOSS = "Hắc Phong Lang Vương";
// Must outlast the four frames the casting loop waits, or the first cooldown could have ended
// before it is checked.
constexpr int SLOT_CD_MS = 3000;

// Without a window, as in a headless run, this does nothing and the group goes on.
void set_window(QuilSelftest& s, Vec2 size) {
    if (s.rig.window) s.rig.window->set_pixel_size(int(size.x), int(size.y));
}

Json monsters(std::initializer_list<int64_t> ids) {
    Json list = Json::array();
    for (int64_t id : ids) list.push_back(QuilSelftestFixtures::_scene_monster(id));
    return list;
}

struct Scene {
    std::string_view map;
    int level, sect;
    Vec2 pos;
    // The list does not own its ids. The array behind it lives as long as the Scene it was written
    // in, here the static table; a copy of a Scene still points at the original's array.
    std::initializer_list<int64_t> monsters;
    bool boss;
    std::string_view picture;
};

void assign_slots(QuilHud& hud, const QuilSkillPage& skills) {
    // The position is the slot and the value the skill: {2, 1, 3, 0} puts skill 2 in slot 0 and
    // skill 0 in slot 3.
    for (int slot = 0; slot < 4; ++slot) hud.assign_skill(slot, skills[size_t(slot)]);
}

/** The cooldown table as a list: the clock ms of each skill's end, null where none runs. */
Json cd_table(const QuilHud& hud) {
    Json list = Json::array();
    for (const auto& until : hud.cooldowns()._cd_until) list.push_back(until ? Json(*until) : Json(nullptr));
    return list;
}

Json sign_record(const QuilPortalSign& sign) {
    return Json{{"title", sign.title}, {"sub", sign.sub}, {"tone", sign.tone}, {"to", sign.to}};
}

}  // namespace

// Each group makes its own entry first, so none needs the player or map of the one before. They
// share one HUD and one window, which is why each clears what it opened there.
eng::Task QuilSelftestScenes::run(QuilSelftest& s) {
    co_await dialogue_picture(s);
    co_await scene_pictures(s);
    co_await skill_slots(s);
    co_await signposts(s);
}

eng::Task QuilSelftestScenes::dialogue_picture(QuilSelftest& s) {
    QuilMain& main = s.rig.main;
    s.fixtures._mock_enter(10, 1, "assembly", {1152, 1024});
    main.story_step = 9;
    Json& state = *main.self_state;
    state["story"] = 9;
    state["storyProg"] = 0;
    state["storyPhase"] = 0;
    s.steps.story_refresh();
    // The banner goes up before the dialogue, so the picture has both on screen.
    main.show_banner("Đột Phá!", "Thiên Cương Môn · Trúc Cơ tầng 1");
    main.dialogue._show_dialogue({{"Cổ Trấn Nhạc", "Đặt tay lên linh đài, để linh khí của đài nhận ra căn cơ của ngươi. "
                                                   "Dấu chưởng trong lòng bàn tay, chớ để người ngoài nhìn thấy."}});
    co_await s.rig.tree.seconds(0.8);
    // Completes the typed text at once, so the picture does not depend on how far the typing got
    // in 0.8 seconds.
    s.rig.hud.dialogue_finish_typing();
    co_await s.capture._capture("font_dialogue_hud.png");
    main.dialogue._dialogue_close();
}

eng::Task QuilSelftestScenes::scene_pictures(QuilSelftest& s) {
    static const Scene SCENES[] = {{"bicanh", 20, 1, {900, 1100}, {201, 202, 203}, true, "bicanh.png"},
                                   {"assembly", 10, 1, {1280, 900}, {}, false, "sect_grounds.png"},
                                   {"town", 10, 1, {1920, 1440}, {}, false, "town.png"},
                                   {"village_edge", 5, 1, {1920, 1440}, {301}, false, "forest.png"}};
    for (const Scene& sc : SCENES) {
        s.fixtures._mock_enter(sc.level, sc.sect, sc.map, sc.pos, monsters(sc.monsters));
        if (sc.boss) s.rig.hud.set_boss(BOSS, 3000, 3000);
        co_await s.rig.tree.seconds(0.5);
        co_await s.capture._capture(std::string(sc.picture));
        // Taken away after the picture, or the boss bar would still be set in the scenes that
        // follow.
        if (sc.boss) s.rig.hud.set_boss("", 0, 0);
    }
}

eng::Task QuilSelftestScenes::skill_slots(QuilSelftest& s) {
    QuilHud& hud = s.rig.hud;
    s.fixtures._mock_enter(30, 1, "village_edge", {900, 960}, monsters({401}));
    assign_slots(hud, {2, 1, 3, 0});
    s.out.line("assign=", hud.assign());
    s.out.check(hud.assign() == QuilSkillPage{2, 1, 3, 0}, "skill assignment failed");

    // Clears cooldowns left by earlier groups, so the ones found below can come only from these
    // casts.
    hud.cooldowns()._cd_until.fill(std::nullopt);
    for (int slot = 0; slot < 4; ++slot) {
        hud._cast_slot(slot);
        // The server's answer is made up here, for the skill in that slot: casting slot 0 is
        // answered for skill 2, with a cooldown of 3000 ms.
        s.rig.main.casting._on_cast_ok(QuilSelftestFixtures::_msg_cast_ok(hud.assign()[size_t(slot)], SLOT_CD_MS));
        co_await s.rig.tree.next_frame();
    }
    s.out.line("cast slots cd_until=", cd_table(hud));
    for (int skill = 1; skill <= 3; ++skill) {
        s.out.check(!hud.cooldown_ready(skill),
                    QuilSelftestOut::text("cast from slot did not start cooldown skill ", skill));
    }

    hud._open_picker(0);
    co_await s.rig.tree.next_frame();
    const bool shown = hud._picker && hud._picker->is_visible_in_tree();
    s.out.line("picker visible=", shown);
    s.out.check(shown, "skill picker did not open");
    // Closed again so that it does not cover the phone picture.
    if (hud._picker) hud._picker->hide();

    assign_slots(hud, {0, 1, 2, 3});
    hud.cooldowns()._cd_until.fill(std::nullopt);
    // The phone size is set for one picture only. The waits give the HUD time to follow each
    // change, and the base size is back before the next group starts.
    set_window(s, PHONE_WINDOW);
    co_await s.rig.tree.seconds(0.5);
    co_await s.capture._capture("hud_cluster_phone.png");
    set_window(s, BASE_WINDOW);
    co_await s.rig.tree.seconds(0.3);
}

eng::Task QuilSelftestScenes::signposts(QuilSelftest& s) {
    // Entered at level 0, which is what should make the signpost to town read locked.
    s.fixtures._mock_enter(0, 0, "village", {2220, 1010});
    s.rig.main.story_step = 5;
    QuilPortalSign forest, town;
    for (const Json& p : s.rig.world.portals) {
        const std::string to = eng::read_str(p, "to");
        // Signs are found by destination, not by order in the list. If no portal matches, the sign
        // stays as default-built and the checks below judge that.
        if (to == "village_edge") forest = s.rig.world.portal_sign(p);
        if (to == "town") town = s.rig.world.portal_sign(p);
    }
    const std::string& arrival = s.rig.main._arrival_text;
    s.out.line("signpost forest=", sign_record(forest), " town=", sign_record(town), " arrival=", arrival);
    s.out.check(forest.sub.find("Lv1") != std::string::npos, "portal signpost missing level range");
    s.out.check(town.tone == "locked", "Lv0 signpost to town should read locked");
    s.out.check(arrival.find("Khu an toàn") != std::string::npos, "arrival identity missing safety line");
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("village_signpost.png");
}
