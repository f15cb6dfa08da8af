// Groups 1–7 of the full run: the sign-in screens and touch focus, the first village entry, the
// village's ambient life, the chat hub, the first combat picture, the sect choice screen and the
// phone-shaped village.
#include <cstdio>
#include <string>

#include "engine/platform/window.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/fx/quil_fx_layer.h"
#include "game/hud/quil_hud.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/selftest/quil_selftest_login_mode.h"
#include "game/ui/quil_keyboard.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_world.h"

using eng::Json;
using eng::Vec2;

namespace {

// Also the size viewport() falls back to when the HUD has no GUI.
constexpr Vec2 BASE_WINDOW{1280, 720};
// Same height as the base window but 280 px wider, so a layout difference between the two comes
// from the width alone.
constexpr Vec2 PHONE_WINDOW{1560, 720};
constexpr Vec2 VILLAGE_SQUARE{1920, 1440};
constexpr std::string_view OTHER_PLAYER = "Vuv Avoru";
// Shared by the monster and the boss bar, so the two names in the combat picture cannot drift
// apart.
constexpr const char* BOSS_NAME = "Tướng Khỉ Đuôi Cụt";

void set_window(QuilSelftest& s, Vec2 size) {
    // Without a window the call does nothing, so the checks still run and the phone-shaped
    // pictures simply keep the current size.
    if (s.rig.window) s.rig.window->set_pixel_size(int(size.x), int(size.y));
}

/** The visible viewport, HUD px. */
Vec2 viewport(const QuilSelftest& s) {
    const eng::Gui* g = s.rig.hud.gui();
    return g ? g->viewport_size() : BASE_WINDOW;
}

/** " joystick centre=(x, y) = x% w / y% h" of the viewport, to 0.1 %. */
std::string joystick_share(const QuilSelftest& s) {
    // A zero-sized viewport gives 0 % instead of a division by zero. For example, a centre at
    // (128, 576) in 1280 × 720 prints as 10 % of the width and 80 % of the height.
    const Vec2 c = s.rig.hud._joy_centre(), v = viewport(s);
    const double px = v.x > 0 ? QuilSelftestOut::snapped(100.0 * c.x / v.x, 0.1) : 0.0;
    const double py = v.y > 0 ? QuilSelftestOut::snapped(100.0 * c.y / v.y, 0.1) : 0.0;
    return QuilSelftestOut::text(" joystick centre=", c, " = ", px, "% w / ", py, "% h");
}

// A missing panel counts as hidden. Visibility is asked for in the tree, so a panel inside a
// hidden parent is not reported as shown.
bool chat_shown(const QuilSelftest& s) { return s.rig.hud._chat_panel && s.rig.hud._chat_panel->is_visible_in_tree(); }

/** A touch on the field, two frames, the release, a frame; then whether it took the focus. */
eng::Task tap_focus(QuilSelftest& s, eng::LineEdit* edit) {
    // A missing field is recorded as a failed check and ends only this task, so the run goes on
    // with the next step.
    if (!edit) {
        s.out.check(false, "touch tap did not focus LineEdit: (no field)");
        co_return;
    }
    // The touch is only queued here; the frames awaited next are what deliver it. Reading the
    // focus without them would test the state before the tap.
    s.steps.touch(*edit, true);
    co_await s.rig.tree.next_frame();
    co_await s.rig.tree.next_frame();
    s.steps.touch(*edit, false);
    co_await s.rig.tree.next_frame();
    // Read after the release has been routed, so the field must keep the focus once the finger is
    // lifted, not just while it is down.
    const bool focused = edit->has_focus();
    s.out.line("tap focus ", edit->placeholder(), " focused=", focused);
    s.out.check(focused, QuilSelftestOut::text("touch tap did not focus LineEdit: ", edit->placeholder()));
}

/** Group 1, steps 5–8: the filled form in both window shapes, then the creation screen. */
eng::Task login_pictures(QuilSelftest& s) {
    QuilMain& main = s.rig.main;
    if (main._user_edit) main._user_edit->set_text("demo");
    // The focus is given a frame before the text is set, so a keyboard that opens on password
    // focus has had the chance to do so by the check further down.
    if (main._pass_edit) main._pass_edit->grab_focus();
    co_await s.rig.tree.next_frame();
    if (main._pass_edit) main._pass_edit->set_text(QuilSelftestLoginMode::DEMO_PASSWORD);
    co_await s.capture._capture("login.png");
    set_window(s, PHONE_WINDOW);
    // Time for the layout to follow the new window size before the picture is taken.
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("login_phone.png");
    set_window(s, BASE_WINDOW);
    co_await s.rig.tree.seconds(0.4);
    // Comes after both window changes and before the focus is released, so it also covers a
    // keyboard opened by the resizing.
    s.out.check(!QuilKeyboard::is_open(), "in-game keyboard opened on login password focus");

    if (main._user_edit) main._user_edit->set_text("");
    if (main._pass_edit) {
        // The demo login is wiped and the focus dropped before the screen is hidden, so neither
        // stays behind in the form for the later groups.
        main._pass_edit->set_text("");
        main._pass_edit->release_focus();
    }
    // The login screen goes first so that the creation screen is pictured alone. Both are hidden
    // when this task ends.
    if (main._login_screen) main._login_screen->hide();
    if (main._create_screen) main._create_screen->show();
    co_await s.rig.tree.next_frame();
    co_await s.capture._capture("create.png");
    if (main._create_screen) main._create_screen->hide();
}

/** The first combat picture's four monsters, the last a boss. */
Json first_combat_monsters() {
    // Position is split into x and y, and current and maximum health are separate. That lets the
    // dog start wounded at 24 of 34 while the others are at full health.
    const auto monster = [](int id, const char* species, const char* name, int level, Vec2 at, const char* dir,
                            const char* act, int hp, int hp_max, int element) {
        return Json{{"id", id},       {"species", species}, {"name", name},     {"level", level},
                    {"x", at.x},      {"y", at.y},          {"dir", dir},       {"act", act},
                    {"hp", hp},       {"hpMax", hp_max},    {"element", element}};
    };
    Json list = Json::array();
    list.push_back(monster(101, "cho_hoang", "Chó Hoang", 2, {920, 900}, "left", "run", 24, 34, 2));
    list.push_back(monster(102, "khi_rung", "Khỉ Rừng", 5, {1080, 1080}, "down", "idle", 110, 110, 2));
    list.push_back(monster(103, "heo_rung", "Heo Rừng", 8, {620, 1120}, "right", "idle", 180, 180, 5));
    list.push_back(monster(104, "tuong_khi_duoi_cut", BOSS_NAME, 6, {1180, 820}, "left", "idle", 900, 900, 2));
    // Marks whichever monster was added last, so a new entry has to go before the boss.
    list.back()["boss"] = true;
    return list;
}

/** The own player's critical hit of 86 on the dog, against its element. */
Json first_combat_hit() {
    // first_combat expects one text for each of three fields here: the damage as "-86", the
    // critical flag as "Bạo kích!" and the relation as "Khắc!".
    return Json{{"t", "combat"},       {"src", 1},          {"srcKind", "player"}, {"target", 101},
                {"targetKind", "monster"}, {"skill", 1},    {"dmg", 86},           {"crit", true},
                {"targetHp", 10},      {"targetHpMax", 34}, {"relation", "khac"},  {"elemMod", 1.15}};
}

}  // namespace

// Later groups build on earlier ones: chat_hub counts the two lines first_village adds, and every
// picture relies on the base window that sign_in sets. Moving a group can break the checks of
// another.
eng::Task QuilSelftestSignin::run(QuilSelftest& s) {
    co_await sign_in(s);
    co_await first_village(s);
    co_await ambient_life(s);
    co_await chat_hub(s);
    co_await first_combat(s);
    co_await sect_choice(s);
    co_await phone_village(s);
}

eng::Task QuilSelftestSignin::sign_in(QuilSelftest& s) {
    // Set before any field is touched, so the checks that the keyboard stays closed test the login
    // screen and not merely a keyboard that is switched off. It is not reset in these groups.
    QuilKeyboard::force_enabled = true;
    // Start-up fits the window to the display; the run's pictures all start from the base window.
    set_window(s, BASE_WINDOW);
    // Registered with the output before this group writes its first line and before the password
    // is typed into the form.
    s.out.keep_out(std::string(QuilSelftestLoginMode::DEMO_PASSWORD));
    QuilMain& main = s.rig.main;
    s.out.line("login screen visible=", main._login_screen && main._login_screen->is_visible_in_tree());
    co_await tap_focus(s, main._user_edit);
    co_await tap_focus(s, main._pass_edit);
    // Read right after the password field was tapped, the last of the two fields, with its focus
    // still in place.
    const bool open = QuilKeyboard::is_open();
    s.out.line("login in-game keyboard open=", open);
    s.out.check(!open, "in-game keyboard must NOT open on login screen");
    co_await login_pictures(s);
}

// Enters at level 0 without a sect or monsters. The two chat lines are added while the hub is
// closed, which gives chat_hub its unread count of 2.
eng::Task QuilSelftestSignin::first_village(QuilSelftest& s) {
    s.fixtures._mock_enter(0, 0, "village", VILLAGE_SQUARE, eng::empty_array(), QuilSelftestFixtures::_plain_look());
    QuilMain& main = s.rig.main;
    // The step is held by the controller and in the own state, so both are set to the beginning
    // before story_refresh derives the objective from them.
    main.story_step = 0;
    (*main.self_state)["story"] = 0;
    (*main.self_state)["storyProg"] = 0;
    s.steps.story_refresh();
    s.rig.hud.add_chat(OTHER_PLAYER, "Ai đi Rừng Sau Thôn săn chó hoang không?");
    s.rig.hud.add_chat(OTHER_PLAYER, "Mình chờ ở đình làng nhé!");
    co_await s.rig.tree.seconds(0.5);
    co_await s.capture._capture("village_wide.png");
}

eng::Task QuilSelftestSignin::ambient_life(QuilSelftest& s) {
    // The camera is aimed 100 px above the player instead of at them, which shifts the view up for
    // these pictures.
    s.steps.place_self({2050, 920}, Vec2{2050, 820});
    co_await s.rig.tree.seconds(1.4);
    const QuilAmbient& life = s.rig.world.ambient();
    const int critters = int(life._critters.size());
    s.out.line("ambient critters=", critters, " sway=", s.rig.world._sway_nodes.size(), " leaves=", life._leaves.size());
    // At least six critters are required. The sway and leaf counts are only logged, so their
    // absence does not fail the run.
    s.out.check(critters >= 6, QuilSelftestOut::text("ambient critters missing: ", critters));
    // Sixteen pictures with 0.16 s between them span at least 15 × 0.16 = 2.4 s, a series long
    // enough to show movement.
    for (int i = 0; i < 16; ++i) {
        char name[32];
        // Two digits keep the files in order when sorted by name: ambient_02.png comes before
        // ambient_10.png.
        std::snprintf(name, sizeof name, "ambient_%02d.png", i);
        co_await s.capture._capture(name);
        co_await s.rig.tree.seconds(0.16);
    }
    // Puts player and camera back on the square, since chat_hub takes its picture without entering
    // the map again.
    s.steps.place_self(VILLAGE_SQUARE, VILLAGE_SQUARE);
}

eng::Task QuilSelftestSignin::chat_hub(QuilSelftest& s) {
    QuilHud& hud = s.rig.hud;
    s.out.line("chat hub visible=", chat_shown(s), " unread=", hud._chat_unread, joystick_share(s));
    s.out.check(!chat_shown(s), "chat hub must be hidden by default");
    // Must be read before the hub opens, because opening it is expected to clear the count.
    // Another chat line added earlier would change the 2.
    s.out.check(hud._chat_unread == 2, "unread badge count != 2");
    hud._set_chat_open(true);
    co_await s.rig.tree.seconds(0.25);
    co_await s.capture._capture("chat_hub.png");
    if (hud._chat_input) {
        s.steps.touch(*hud._chat_input, true);
        co_await s.rig.tree.next_frame();
        co_await s.rig.tree.next_frame();
    }
    // Here the focus is read while the finger is still down, unlike in tap_focus. A missing input
    // field gives false and so fails the check.
    const bool focused = hud._chat_input && hud._chat_input->has_focus();
    s.out.line("chat tap focused=", focused);
    s.out.check(focused, "touch tap did not focus chat LineEdit");
    if (hud._chat_input) {
        s.steps.touch(*hud._chat_input, false);
        hud._chat_input->release_focus();
    }
    s.out.check(hud._chat_unread == 0, "unread not cleared on hub open");
    hud._set_chat_open(false);
}

eng::Task QuilSelftestSignin::first_combat(QuilSelftest& s) {
    // The player stands 160 px left of the dog, which is the target of the hit. The entry has to
    // come first so that monster 101 exists when the message names it.
    s.fixtures._mock_enter(9, 1, "village_edge", {760, 960}, first_combat_monsters());
    s.rig.hud.set_boss(BOSS_NAME, 900, 900);
    s.rig.main.combat_view._on_combat(first_combat_hit());
    for (const char* text : {"-86", "Bạo kích!", "Khắc!"})
        s.out.check(s.rig.fx.has_number_containing(text), QuilSelftestOut::text("combat number missing: ", text));
    co_await s.rig.tree.seconds(0.3);
    co_await s.capture._capture("combat.png");
    // The bar was put up by a direct call and not by the entry, so it is taken down by one too
    // before the next group.
    s.rig.hud.set_boss("", 0, 1);
}

eng::Task QuilSelftestSignin::sect_choice(QuilSelftest& s) {
    // Sect 0 stands for a player who has not joined one, the state in which the choice is offered.
    s.fixtures._mock_enter(9, 0, "assembly", {1152, 1024});
    s.rig.sect_choice.show_choice("m");
    co_await s.rig.tree.seconds(0.4);
    co_await s.capture._capture("sect_choice.png");
    s.rig.sect_choice.hide_choice();
}

eng::Task QuilSelftestSignin::phone_village(QuilSelftest& s) {
    s.fixtures._mock_enter(5, 0, "village", VILLAGE_SQUARE);
    // Added after the entry and with the hub closed, so the line printed below reports what the
    // phone layout shows for waiting messages.
    for (const char* line : {"Đang ở đình làng nè!", "Qua đây đi!", "Nhanh lên!"}) s.rig.hud.add_chat(OTHER_PLAYER, line);
    set_window(s, PHONE_WINDOW);
    co_await s.rig.tree.seconds(0.6);
    co_await s.capture._capture("village_phone.png");
    // Logged for reading only; nothing is checked here, so a shifted joystick does not fail the
    // run.
    s.out.line("phone viewport=", viewport(s), joystick_share(s), " chat visible=", chat_shown(s),
               " unread=", s.rig.hud._chat_unread);
    // The base size is restored and given time to settle, because the groups that follow take
    // their pictures without setting the window.
    set_window(s, BASE_WINDOW);
    co_await s.rig.tree.seconds(0.4);
}
