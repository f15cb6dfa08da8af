// The touch layout's own routing through the real input router: the joystick, taps and long
// presses on the combat cluster, potions, AUTO, the page toggle and the dodge button, and what
// the routing leaves to the controls and the world view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/defs_test_docs.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_combat_taps.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_joystick.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud/quil_skill_picker.h"
#include "game/hud_rig.h"
#include "game/ui/quil_keyboard.h"

namespace {

using eng::Vec2;

/** A node behind everything that counts the touches and real clicks that reach the world view
 *  (a touch's emulated mouse press is the same press again). */
class WorldProbe : public eng::Node {
public:
    int presses = 0;

protected:
    // A touch and the mouse press emulated from it would count twice, so a mouse press counts only
    // when its origin is the real mouse. Returning false leaves the event unhandled, so counting
    // does not change the routing result the tests check.
    bool unhandled_input(const eng::InputEvent& e) override {
        const auto* t = e.as<eng::TouchEvent>();
        const auto* b = e.as<eng::MouseButtonEvent>();
        if ((t && t->pressed) || (b && b->pressed && b->origin == eng::PointerOrigin::Mouse)) ++presses;
        return false;
    }
};

/** The touch layout at 1280x720 over the packaged document, with every signal logged. */
class HudTouch : public test_defs::DocTest {
protected:
    void SetUp() override {
        test_defs::use_docs(QUIL_RESOURCE_DIR "/data/defs.json", "");
        rig = std::make_unique<HudRig>(HudRigOptions().on("Android"));
        world = rig->tree.root().make_child<WorldProbe>();
        // Index 0 puts the probe behind its siblings, so it sees only what the HUD has left
        // unhandled.
        rig->tree.root().move_child(world, 0);
        QuilHud& h = *rig->hud;
        // The handlers write to log in the order the signals fire, which lets a test check order
        // and count with one comparison. They capture this, so the fixture has to outlive the
        // connections.
        bag += h.attack_pressed.connect([this] { log.push_back("attack"); });
        bag += h.skill_pressed.connect([this](int i) { log.push_back("skill " + std::to_string(i)); });
        bag += h.potion_pressed.connect([this](std::string_view k) { log.push_back("potion " + std::string(k)); });
        bag += h.dodge_pressed.connect([this] { log.push_back("dodge"); });
        bag += h.menu_pressed.connect([this](std::string_view w) { log.push_back("menu " + std::string(w)); });
    }
    QuilHud& hud() { return *rig->hud; }
    bool route(const eng::InputEvent& e) { return rig->tree.input().route(e); }
    bool down(int i, Vec2 at) { return route(eng::synthetic_touch(i, true, at)); }
    bool up(int i, Vec2 at) { return route(eng::synthetic_touch(i, false, at)); }
    // The relative motion is zero on purpose of these checks: whatever the joystick does after a
    // drag comes from the absolute position.
    bool drag(int i, Vec2 at) { return route(eng::synthetic_drag(i, at, {})); }
    Vec2 centre() { return hud()._joy_centre(); }
    // Screen y grows downward, so positive degrees turn clockwise as seen: 90 is below the centre
    // and -90 above it.
    Vec2 at_angle(float degrees, float r) { return centre() + Vec2::from_angle(degrees * eng::PI / 180.0f) * r; }
    float angle_of(Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / eng::PI; }

    std::unique_ptr<HudRig> rig;
    WorldProbe* world = nullptr;
    std::vector<std::string> log;
    // Declared last and so destroyed first, while log and the HUD it is connected to still exist.
    eng::ConnectionBag bag;
};

// Fixed points of the 1280x720 touch layout. A change to the layout or to the rig's default size
// means updating them, since the tests press at these positions without looking the buttons up.
constexpr Vec2 MAIN{1188, 616}, SLOT1{1060, 610}, SLOT3{1182, 488}, HP{896, 586}, MP{896, 504};
constexpr Vec2 AUTO_AT{974, 458}, PAGE{1010, 522}, DODGE{966, 664};

}  // namespace

TEST_F(HudTouch, JoystickTakesNearPointersAndSnapsToEightDirections) {
    EXPECT_EQ(centre(), (Vec2{195, 525}));
    EXPECT_FALSE(down(0, centre() + Vec2{130, 0})) << "130 px out does not take it";
    EXPECT_EQ(hud().joystick()._joy_touch, QuilJoystick::NONE);
    // The release is sent even though the press was refused, so pointer 0 starts the next press
    // from a clean state.
    up(0, centre() + Vec2{130, 0});
    ASSERT_TRUE(down(0, centre() + Vec2{10, 0}));
    EXPECT_EQ(hud().joystick()._joy_touch, 0);
    EXPECT_EQ(hud().move_vec(), (Vec2{0, 0})) << "inside the dead zone";
    EXPECT_FALSE(down(1, centre() + Vec2{0, 40})) << "a second pointer does not take it over";
    EXPECT_EQ(hud().joystick()._joy_touch, 0);

    // 39 px is half of the 78 px travel, yet the expected strength is 0.506, so the vector is not
    // simply the offset divided by the travel.
    EXPECT_TRUE(drag(0, centre() + Vec2{39, 0}));
    EXPECT_NEAR(hud().move_vec().x, 0.506f, 1e-3);
    EXPECT_NEAR(hud().move_vec().y, 0.0f, 1e-6);
    // The pointer is far past the travel, so the knob is clamped to 78 px and the strength to 1.
    // The angle of 30 degrees is past the 22.5 boundary between two directions and snaps to 45.
    drag(0, at_angle(30, 200));
    EXPECT_NEAR(hud()._joy->knob().length(), 78.0f, 1e-3) << "the knob stops at its travel";
    EXPECT_NEAR(hud().move_vec().length(), 1.0f, 1e-5);
    EXPECT_NEAR(angle_of(hud().move_vec()), 45.0f, 1e-3);
    EXPECT_TRUE(hud()._joy->active());
    struct Snap {
        float from, to;
    };
    // Directions are 45 degrees apart and an angle goes to the nearest one, with an exact half
    // going away from zero: 22.5 / 45 is 0.5 and gives 45, 157.5 / 45 is 3.5 and gives 180, while
    // 67.4 stays just under 67.5 and gives 45.
    for (Snap s : {Snap{20, 0}, {22.5f, 45}, {-22.5f, -45}, {157.5f, 180}, {-100, -90}, {67.4f, 45}}) {
        drag(0, at_angle(s.from, 70));
        // The remainder folds the difference into -180 to 180, so a result of -180 matches an
        // expected 180.
        EXPECT_NEAR(std::remainder(angle_of(hud().move_vec()) - s.to, 360.0f), 0.0f, 1e-3) << s.from;
    }
    EXPECT_TRUE(up(0, centre()));
    EXPECT_EQ(hud().joystick()._joy_touch, QuilJoystick::NONE);
    EXPECT_EQ(hud().move_vec(), (Vec2{0, 0}));
    EXPECT_EQ(hud()._joy->knob(), (Vec2{0, 0}));
    EXPECT_FALSE(hud()._joy->active());
    EXPECT_EQ(world->presses, 2) << "only the two presses the joystick did not take reach the world";
}

TEST_F(HudTouch, JoystickIsNotTakenInTheDesktopLayoutOrBehindChatPanelsAndDialogue) {
    struct Case {
        const char* what;
        std::function<void(QuilHud&)> set, reset;
    };
    // Each entry pairs a state with its undo, because all cases run on the same HUD and a state
    // left behind would make the following cases pass for the wrong reason. The layout case has to
    // call _layout after changing is_pc.
    const Case cases[] = {
        {"desktop", [](QuilHud& h) { h.is_pc = true; h._layout(); }, [](QuilHud& h) { h.is_pc = false; h._layout(); }},
        {"chat open", [](QuilHud& h) { h._set_chat_open(true); }, [](QuilHud& h) { h._set_chat_open(false); }},
        {"panel open", [](QuilHud& h) { h.panels_open = true; }, [](QuilHud& h) { h.panels_open = false; }},
        {"dialogue", [](QuilHud& h) { h._dialogue->show(); }, [](QuilHud& h) { h._dialogue->hide(); }},
        {"hidden", [](QuilHud& h) { h.hide(); }, [](QuilHud& h) { h.show(); }},
    };
    for (const Case& c : cases) {
        c.set(hud());
        EXPECT_FALSE(down(0, centre())) << c.what;
        up(0, centre());
        EXPECT_FALSE(hud().joystick().driven()) << c.what;
        c.reset(hud());
    }
    // Once driven it stays driven when a panel opens; only its pointer's release frees it.
    ASSERT_TRUE(down(0, centre()));
    hud().panels_open = true;
    EXPECT_TRUE(drag(0, centre() + Vec2{0, 60}));
    EXPECT_GT(hud().move_vec().y, 0.3f);
    EXPECT_TRUE(up(0, centre()));
    EXPECT_FALSE(hud().joystick().driven());
}

TEST_F(HudTouch, TheSelfTestDrivesTheJoystickByHand) {
    // No press was routed for pointer 7. Setting the field directly marks the joystick as driven,
    // and _joy_update and _joy_release then do the work that the drag and release events would
    // trigger.
    hud().joystick()._joy_touch = 7;
    hud()._joy_update(hud()._joy_centre() + Vec2{39, 0});
    EXPECT_NEAR(hud().move_vec().x, 0.506f, 1e-3);
    hud()._joy_release();
    EXPECT_EQ(hud().joystick()._joy_touch, QuilJoystick::NONE);
}

TEST_F(HudTouch, TheRealMouseDrivesTheJoystickAndFollowsItsMotion) {
    EXPECT_TRUE(route(eng::synthetic_mouse_button(eng::MouseButton::Left, true, centre())));
    EXPECT_EQ(hud().joystick()._joy_touch, QuilJoystick::MOUSE);
    // The motion moves the knob although route returns false, so the return value tells only
    // whether the event was consumed, not whether the joystick used it. The 78 px upward are the
    // full travel, hence -1.
    EXPECT_FALSE(route(eng::synthetic_mouse_motion(centre() + Vec2{0, -78}, {0, -78}, 1))) << "motion is not taken";
    EXPECT_NEAR(hud().move_vec().y, -1.0f, 1e-5);
    EXPECT_TRUE(route(eng::synthetic_mouse_button(eng::MouseButton::Left, false, centre())));
    EXPECT_FALSE(hud().joystick().driven());
}

TEST_F(HudTouch, ShortPressesCastAndLongPressesOpenThePicker) {
    // With mp at 0 the casts below are still reported: the HUD emits the press and does not check
    // the mana itself.
    hud().set_self(eng::make_json_ref({{"sect", 3}, {"branch", 1}, {"level", 80}, {"mp", 0}}));
    // A tap released on its slot casts; skill 0 is the attack.
    EXPECT_TRUE(down(0, MAIN));
    // 300 ms is still a short press, since the picker needs 450 ms.
    rig->step_ms(300);
    EXPECT_TRUE(up(0, MAIN));
    EXPECT_TRUE(down(0, SLOT1));
    // The release is 20 px from the slot's centre but still on the slot, which is what counts.
    EXPECT_TRUE(up(0, SLOT1 + Vec2{20, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"attack", "skill 1"}));
    // Released on another slot or off the cluster: nothing.
    down(0, SLOT1);
    up(0, MAIN);
    down(0, MAIN);
    up(0, {640, 300});
    EXPECT_EQ(log.size(), 2u);
    // Held 500 ms: the picker opens before the release, which then casts nothing.
    down(0, SLOT3);
    // The hold is split around the 450 ms threshold: at 440 ms nothing has opened, and the step to
    // 500 ms opens the picker while the finger is still down.
    rig->step_ms(440);
    EXPECT_FALSE(hud()._picker);
    rig->step_ms(60);
    ASSERT_TRUE(hud()._picker);
    EXPECT_TRUE(hud()._picker->visible());
    EXPECT_EQ(hud()._picker->slot(), 3);
    // The release is still consumed, but the long press has used up the press record, so no skill
    // is logged.
    EXPECT_TRUE(up(0, SLOT3));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(hud().taps()._press);
}

TEST_F(HudTouch, AReleaseThatMissedTheFrameStillOpensThePickerAndALockedSlotStillCasts) {
    // Level 1 keeps slot 3 locked, as its label shows by naming level 22. The lock stops neither
    // the picker nor the cast signal.
    hud().set_self(eng::make_json_ref({{"sect", 3}, {"branch", 1}, {"level", 1}, {"mp", 0}}));
    ASSERT_EQ(hud().cluster()._slot_labels[3]->text(), "🔒22");
    down(0, SLOT3);
    // Moving only the clock leaves the per-frame hold check without a chance to run, so the
    // release itself has to compare the elapsed 460 ms with the threshold.
    rig->clock.advance_ms(460);  // no frame ran since the press
    up(0, SLOT3);
    ASSERT_TRUE(hud()._picker) << "a 450 ms press opens the picker at its release";
    EXPECT_TRUE(log.empty());
    // A visible picker blocks new press records, so it has to be hidden before the next tap can
    // cast.
    hud()._picker->hide();
    down(0, SLOT3);
    up(0, SLOT3);
    EXPECT_EQ(log, (std::vector<std::string>{"skill 3"})) << "the controller explains why it cannot cast";
}

TEST_F(HudTouch, OverlappingSquaresGoToTheFirstButtonInOrder) {
    // This point lies in the squares of both the main slot and slot 2. The press record keeps the
    // slot chosen at the press.
    EXPECT_TRUE(down(0, {1130, 555}));
    ASSERT_TRUE(hud().taps()._press);
    EXPECT_EQ(hud().taps()._press->slot, 0) << "the main slot comes before slot 2";
    up(0, {1130, 555});
    // Here the HP potion and the dodge overlap, and the one tap must yield a single action.
    EXPECT_TRUE(down(0, {925, 620}));
    up(0, {925, 620});
    EXPECT_EQ(log, (std::vector<std::string>{"attack", "potion hp"})) << "the HP potion before the dodge";
}

TEST_F(HudTouch, ActionsActAtThePressOncePer150Ms) {
    hud().set_potions(0, 2);
    // The presses come at 0, 100 and 200 ms. The second falls within 150 ms of the first and is
    // dropped. The third is accepted although it is only 100 ms after the second, so a dropped
    // press does not restart the wait.
    down(0, HP);
    up(0, HP);
    rig->step_ms(100);
    down(0, HP);
    up(0, HP);
    rig->step_ms(100);
    down(0, HP);
    up(0, HP);
    EXPECT_EQ(log, (std::vector<std::string>{"potion hp", "potion hp"})) << "100 ms apart: once; 200 ms: again";
    EXPECT_TRUE(hud().cluster()._hp_btn->disabled()) << "an empty potion still reports";
    // These three follow the last HP press with no time between, and all act, so the 150 ms wait
    // of one button does not hold back another. They stay held on separate pointers, which shows
    // that no release is needed.
    down(0, MP);
    down(1, AUTO_AT);
    down(2, PAGE);
    // The page toggle was pressed after AUTO but AUTO is still the last entry: changing the page
    // is handled inside the HUD and emits none of the logged signals.
    EXPECT_EQ(log.back(), "menu auto_toggle");
    EXPECT_EQ(hud().skill_page, 1) << "the page toggle switches the page";
    EXPECT_EQ(log[2], "potion mp");
    // The tapped button flashes warm and eases back over 0.18 s.
    rig->step_ms(0);
    // A step of zero leaves the flash at its starting colour. The 180 ms step then completes the
    // easing, back to the default colour.
    EXPECT_EQ(hud().cluster()._mp_btn->modulate(), (eng::Color{1.3f, 1.2f, 0.95f}));
    rig->step_ms(180);
    EXPECT_EQ(hud().cluster()._mp_btn->modulate(), eng::Color{});
}

TEST_F(HudTouch, DodgeEmitsAtThePressAndIsTintedWhileHeld) {
    EXPECT_TRUE(down(0, DODGE));
    EXPECT_EQ(log, (std::vector<std::string>{"dodge"}));
    EXPECT_EQ(hud().cluster()._dodge_btn->modulate(), (eng::Color{1.25f, 1.15f, 0.9f}));
    EXPECT_TRUE(hud().routing().holds_dodge(0));
    // The pointer that pressed the dodge owns its release. Lifting it 200 px to the right, close
    // to the main slot, ends the tint and does not cast the attack.
    EXPECT_TRUE(up(0, DODGE + Vec2{200, 0})) << "its release is taken wherever it lands";
    EXPECT_EQ(hud().cluster()._dodge_btn->modulate(), eng::Color{});
    EXPECT_EQ(log.size(), 1u) << "the emulated mouse sequence of the touch never dodges again";
    EXPECT_EQ(world->presses, 0);
}

TEST_F(HudTouch, WholeTapsThroughTheRouterActOnceAndLeaveTheRestAlone) {
    rig->tap(DODGE);
    rig->tap(SLOT1);
    // A tap on the joystick is consumed but logs nothing, so it shows up only in the world's count
    // staying at 0.
    rig->tap(centre());
    EXPECT_EQ(log, (std::vector<std::string>{"dodge", "skill 1"}));
    EXPECT_EQ(world->presses, 0) << "nothing the HUD took reaches the world view";
    rig->tap(hud().chat().icon()->global_rect().center());
    EXPECT_TRUE(hud()._chat_open) << "the chat icon lies outside the joystick's circle";
    rig->click(*hud().chat().close_button());
    EXPECT_FALSE(hud()._chat_open);
    rig->click(hud().chat().icon()->global_rect().center());
    EXPECT_TRUE(hud()._chat_open) << "the same with a plain mouse";
    rig->tap({640, 300});
    // The touch and its emulated mouse press both go through the router, and the probe counts them
    // as one.
    EXPECT_EQ(world->presses, 1) << "an empty spot of the HUD reaches the world";
}

TEST_F(HudTouch, WhatLiesInFrontKeepsItsPresses) {
    // A panel's control over the dodge square (or any screen in front) gets the touch.
    auto* front = rig->tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "front");
    auto* panel = front->make_child<eng::Button>("stand-in");
    // The rectangle covers x 880 to 1080 and y 600 to 720. It contains the dodge point, but the HP
    // potion's centre at y 586 lies above it, which is why the tap below is moved down 30 px to y
    // 616.
    panel->set_rect({880, 600, 200, 120});
    int clicks = 0;
    eng::Connection c = panel->pressed.connect([&] { ++clicks; });
    // Both values matter: what lies in front must win by its place in the tree even when
    // panels_open does not say that a panel is showing. Two taps in each of two rounds give the
    // four clicks.
    for (bool panels_open : {true, false}) {
        hud().panels_open = panels_open;
        rig->tap(DODGE);
        rig->tap(HP + Vec2{0, 30});
    }
    EXPECT_EQ(clicks, 4);
    EXPECT_TRUE(log.empty());
}

TEST_F(HudTouch, TheOnScreenKeyboardOverTheClusterTypesInsteadOfCasting) {
    // This flag is static and outlives the fixture, so the test sets it back at the end to keep
    // the keyboard from affecting later tests.
    QuilKeyboard::force_enabled = true;
    hud()._set_chat_open(true);
    rig->tap(*hud()._chat_input);
    ASSERT_TRUE(QuilKeyboard::is_open());
    // Checks the premise first: without a control over these points, an empty log would say
    // nothing about the keyboard taking the taps.
    ASSERT_NE(rig->gui.control_at(DODGE), nullptr) << "a key lies over the dodge button";
    ASSERT_NE(rig->gui.control_at(MAIN), nullptr);
    rig->tap(DODGE);
    rig->tap(MAIN);
    EXPECT_TRUE(log.empty()) << "the keys took the taps";
    QuilKeyboard::hide_kb();
    QuilKeyboard::force_enabled = false;
}

TEST_F(HudTouch, DesktopClicksInTheHiddenSquaresReachTheHotbar) {
    hud().is_pc = true;
    // is_pc alone does not rearrange the controls; _layout applies the new mode.
    hud()._layout();
    rig->click({930, 619});
    EXPECT_EQ(log, (std::vector<std::string>{"potion hp"})) << "the hotbar's potion key, not the dodge";
    // The main slot is hidden in this layout and nothing else lies at its point, so the click
    // falls through to the world. The potion click before it was consumed, hence a count of 1.
    rig->click(MAIN);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(world->presses, 1);
}

TEST_F(HudTouch, PickerListsTheBranchAndAssignsTheChoice) {
    // Level 20 sits just below the unlock level 22 of the skill at index 3, so that entry is
    // disabled and carries its level, while index 2 can be chosen.
    hud().set_self(eng::make_json_ref({{"sect", 3}, {"branch", 1}, {"level", 20}, {"mp", 0}}));
    hud()._open_picker(0);
    ASSERT_TRUE(hud()._picker);
    QuilSkillPicker& p = *hud()._picker.get();
    EXPECT_EQ(p.position(), (Vec2{1280 - 370, 210}));
    ASSERT_EQ(p.buttons().size(), 8u);
    EXPECT_EQ(p.buttons()[0]->text(), "Kiếm Kích");
    EXPECT_EQ(p.buttons()[3]->text(), "Thiên Kiếm Giáng Thế  (Lv22)");
    EXPECT_TRUE(p.buttons()[3]->disabled());
    EXPECT_FALSE(p.buttons()[2]->disabled());
    EXPECT_EQ(p.buttons()[0]->style(eng::ButtonState::Normal).bg, QuilStyle::GOLD) << "the skill now on the slot";
    // While it shows, a press on it makes no press record.
    down(0, MAIN);
    EXPECT_FALSE(hud().taps()._press);
    up(0, MAIN);
    // Choosing an entry stores its index for the slot the picker was opened on, here slot 0, and
    // hides the picker.
    rig->click(*p.buttons()[2]);
    EXPECT_EQ(hud().assign()[0], 2);
    EXPECT_FALSE(p.visible());
    hud()._open_picker(1);
    QuilSkillPicker& second = *hud()._picker.get();
    EXPECT_NE(&second, &p) << "a new long press replaces the picker";
    rig->click(*second.close_button());
    EXPECT_FALSE(second.visible());
    // Slot 0 has its own wording as the main button, while other slots are named by number. The
    // second argument is the page shown at the end.
    EXPECT_EQ(QuilSkillPicker::title_for(0, 1), "Gán chiêu vào nút chính · bảng 1");
    EXPECT_EQ(QuilSkillPicker::title_for(2, 2), "Gán chiêu vào ô 2 · bảng 2");
    // Without a name in the data the label falls back to the skill's index, and the level suffix
    // appears because unlock 3 is above the given level 1.
    EXPECT_EQ(QuilSkillPicker::label_for({{"unlock", 3}}, 5, 1), "Chiêu 5  (Lv3)");
}

TEST_F(HudTouch, AutoAndPotionsShowWhatTheControllerSays) {
    hud().set_auto(true);
    EXPECT_TRUE(hud().auto_on);
    EXPECT_EQ(hud()._menu_state_l.at("auto")->text(), "BẬT");
    EXPECT_EQ(hud()._auto_btn->modulate(), (eng::Color{0.65f, 1.25f, 0.75f}));
    // The press flashes the button but does not switch AUTO itself; the state changes when
    // set_auto is called. The 200 ms step outlasts the 0.18 s flash, which has to end on the green
    // of the current state, not on the default colour.
    down(0, AUTO_AT);
    rig->step_ms(200);
    EXPECT_EQ(hud()._auto_btn->modulate(), (eng::Color{0.65f, 1.25f, 0.75f})) << "a flash eases back to the green";
    hud().set_auto(false);
    EXPECT_EQ(hud()._menu_state_l.at("auto")->text(), "");
    EXPECT_EQ(hud()._auto_btn->modulate(), eng::Color{});
    // A count of 0 is written out as x0 and disables the button; any stock enables it.
    hud().set_potions(3, 0);
    EXPECT_EQ(hud().cluster()._hp_count_l->text(), "x3");
    EXPECT_EQ(hud().cluster()._mp_count_l->text(), "x0");
    EXPECT_FALSE(hud().cluster()._hp_btn->disabled());
    EXPECT_TRUE(hud().cluster()._mp_btn->disabled());
}
