// The HUD frame: which layout a system gets, the menu by clicks through the real router, the
// minimap switch on a real config.cfg, and the toast's timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/hud/quil_toast_line.h"
#include "game/hud_rig.h"

namespace {

/** Everything the HUD reports, in order, as "signal:argument". */
struct SignalLog {
    // The handlers capture this, so a log has to stay where it was built: a copy would not receive
    // the events.
    explicit SignalLog(QuilHud& hud) {
        // The grid's visibility is read at the moment the signal arrives. That records the order
        // of closing and reporting: an entry that closes the grid first is logged without the
        // "(grid shown)" suffix.
        bag += hud.menu_pressed.connect([this, &hud](std::string_view w) {
            events.push_back("menu:" + std::string(w) + (hud._menu_panel->visible() ? " (grid shown)" : ""));
        });
        bag += hud.mount_pressed.connect([this] { events.push_back("mount"); });
        bag += hud.pk_pressed.connect([this] { events.push_back("pk"); });
        // The view is copied into a string the log owns, so the entry does not depend on the
        // sender's buffer after the call.
        bag += hud.chat_send.connect([this](std::string_view t) { events.push_back("chat:" + std::string(t)); });
    }
    std::vector<std::string> events;
    eng::ConnectionBag bag;
};

// The lookup's result is dereferenced at once, so the key must be one the menu has.
eng::Button& entry(QuilHud& hud, std::string_view key) { return *hud.menu().entry(key); }

}  // namespace

TEST(HudFrame, DesktopSystemsGetTheDesktopLayoutEveryOtherTheTouchLayout) {
    struct Case {
        const char* os;
        bool desktop;
    };
    // The touch layout is the fallback: names outside the three desktop ones get it, "Emscripten"
    // and the empty name among them.
    for (Case c : {Case{"Windows", true}, {"macOS", true}, {"Linux", true}, {"Android", false}, {"iOS", false},
                   {"Emscripten", false}, {"", false}}) {
        // Each system gets a HUD of its own, since the layout is chosen from the system the rig is
        // built with.
        HudRig rig(HudRigOptions().on(c.os));
        QuilHud& hud = *rig.hud;
        EXPECT_EQ(hud.is_pc, c.desktop) << c.os;
        EXPECT_EQ(hud._hotbar->visible(), c.desktop) << c.os;
        EXPECT_EQ(hud._pc_hint->visible(), c.desktop) << c.os;
        EXPECT_EQ(hud._joy->visible(), !c.desktop) << c.os;
        EXPECT_EQ(hud.cluster()._slot_btns[0]->visible(), !c.desktop) << c.os;
        EXPECT_EQ(hud._mount_btn->visible(), !c.desktop) << c.os;
        // Both layouts start with the chat closed and its icon showing.
        EXPECT_FALSE(hud._chat_open) << c.os;
        EXPECT_FALSE(hud._chat_panel->visible()) << c.os;
        EXPECT_TRUE(hud.chat().icon()->visible()) << c.os;
        EXPECT_FALSE(hud._menu_panel->visible()) << c.os;
    }
}

TEST(HudFrame, SettingTheLayoutFlagAndLayingOutSwitchesLayouts) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    // Setting the flag alone moves nothing; _layout() applies it. The test goes to touch and back,
    // so the second call must also undo what the first one showed, hid and resized.
    hud.is_pc = false;
    hud._layout();
    EXPECT_FALSE(hud._hotbar->visible());
    EXPECT_TRUE(hud._joy->visible());
    EXPECT_TRUE(hud._page_btn->visible());
    EXPECT_EQ(hud._chat_panel->size(), (eng::Vec2{430, 320}));
    hud.is_pc = true;
    hud._layout();
    EXPECT_TRUE(hud._hotbar->visible());
    EXPECT_FALSE(hud._joy->visible());
    EXPECT_FALSE(hud._page_btn->visible());
    EXPECT_EQ(hud._chat_panel->size(), (eng::Vec2{372, 208}));
}

TEST(HudFrame, HiddenHudBuildsEverythingAndStaysHidden) {
    HudRig rig(HudRigOptions().hidden());
    EXPECT_FALSE(rig.hud->visible());
    // Ignoring the pointer lets input pass a HUD that is not seen.
    EXPECT_EQ(rig.hud->pointer_filter(), eng::PointerFilter::Ignore);
    // The parts are looked up by name through the whole tree, so a renamed or unbuilt child is
    // reported with its name.
    for (const char* name : {"minimap_panel", "menu_toggle", "menu_panel", "menu_inventory", "menu_minimap",
                             "chat_panel", "chat_icon", "joystick", "main_btn", "skill_slot_1", "skill_slot_3",
                             "dodge_btn", "auto_btn", "mount_btn", "skill_page_btn", "pc_hotbar", "hotbar_1",
                             "hotbar_7", "hotbar_atk", "hotbar_hp", "quest_collapse", "quest_expand"})
        EXPECT_NE(rig.hud->find_child(name, eng::FindMode::Recursive), nullptr) << name;
    rig.hud->toast("Chào");
    rig.hud->add_chat("A", "b");
    EXPECT_EQ(rig.hud->_chat_unread, 1) << "the HUD keeps its state while hidden";
}

TEST(HudFrame, MenuByClicksThroughTheRouter) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    SignalLog log(hud);
    eng::Button& toggle = *hud.menu().toggle();

    // This flag stands for a full-screen panel being open. The click still reaches the toggle, but
    // the menu refuses to open and the text stays in its closed form.
    hud.panels_open = true;
    rig.click(toggle);
    EXPECT_FALSE(hud._menu_open) << "no menu over a full-screen panel";
    EXPECT_FALSE(hud._menu_panel->visible());
    EXPECT_EQ(toggle.text(), "☰ Mở menu");
    hud.panels_open = false;

    rig.click(toggle);
    ASSERT_TRUE(hud._menu_panel->visible());
    EXPECT_EQ(toggle.text(), "☰ Menu");
    // These three do not report alike: "auto" goes out as menu_pressed with "auto_toggle", while
    // "fly" and "pk" raise signals of their own.
    rig.click(entry(hud, "auto"));
    rig.click(entry(hud, "fly"));
    rig.click(entry(hud, "pk"));
    EXPECT_TRUE(hud._menu_panel->visible()) << "AUTO, mount and PK leave the grid open";
    rig.click(entry(hud, "inventory"));
    EXPECT_FALSE(hud._menu_open);
    EXPECT_EQ(toggle.text(), "☰ Mở menu");
    // The handler is called directly because no button carries this key. An unknown key is passed
    // on as it is.
    hud._on_menu_icon("xyz");
    EXPECT_EQ(log.events, (std::vector<std::string>{"menu:auto_toggle (grid shown)", "mount", "pk", "menu:inventory",
                                                    "menu:xyz"}))
        << "a panel entry closes the grid before it is reported";

    // The second click must close the menu again, which leaves it shut for the last case.
    rig.click(toggle);
    rig.click(toggle);
    EXPECT_FALSE(hud._menu_panel->visible()) << "the toggle closes what it opened";
    rig.click(toggle);
    // The flag stops the menu from opening but must not stop close_menu() from shutting one that
    // is already open.
    hud.panels_open = true;
    hud.close_menu();
    EXPECT_FALSE(hud._menu_panel->visible());
}

TEST(HudFrame, EveryMenuEntryHasItsIconTooltipAndPanelRule) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    // The count adds the table's closes_grid flags, each true as 1, so a changed flag alters the
    // total even where the flag and is_panel_key() still agree.
    int panel_keys = 0;
    for (const QuilMenuEntry& e : QuilHudMenu::MENU) {
        EXPECT_EQ(entry(hud, e.key).tooltip(), e.label);
        EXPECT_TRUE(QuilStyle::tex("assets/ui/" + std::string(e.icon) + ".png").valid()) << e.icon;
        EXPECT_EQ(QuilHudMenu::is_panel_key(e.key), e.closes_grid);
        // at() throws for an absent key, so an entry without a state label fails here whether the
        // label is absent or null.
        ASSERT_NE(hud._menu_state_l.at(std::string(e.key)), nullptr);
        panel_keys += e.closes_grid;
    }
    EXPECT_EQ(panel_keys, 11);
    // Rows of eight: entry 9 starts the second row under entry 1.
    const eng::Rect2 first = entry(hud, "inventory").rect(), ninth = entry(hud, "auto").rect();
    EXPECT_EQ(ninth.x, first.x);
    // The row below may start up to one pixel before the first row's bottom edge, which allows for
    // rounding.
    EXPECT_GT(ninth.y, first.y + first.h - 1);
    EXPECT_EQ(entry(hud, "map").rect().y, first.y);
}

TEST(HudFrame, MinimapSwitchToastsMovesTheToggleAndSavesOnlyItsKey) {
    // The file starts with two other sections and no [hud], so the test can tell whether saving
    // the switch keeps what was already there.
    HudRig rig(HudRigOptions().with_config("[net]\nserver = \"ws://a:1/ws-quil\"\n[account]\nusername = \"tieu_long\"\n"));
    QuilHud& hud = *rig.hud;
    // The toggle's place is kept so that switching the minimap back on can be checked to return it
    // exactly there.
    const float toggle_y = hud.menu().toggle()->position().y;
    EXPECT_GT(toggle_y, 160.0f) << "under the minimap";
    EXPECT_EQ(hud._menu_state_l.at("minimap")->text(), "BẬT");

    rig.click(*hud.menu().toggle());
    rig.click(entry(hud, "minimap"));
    EXPECT_FALSE(hud._minimap_panel->visible());
    EXPECT_EQ(hud._toast_l->text(), "Minimap: TẮT");
    EXPECT_EQ(hud._menu_state_l.at("minimap")->text(), "TẮT");
    EXPECT_EQ(hud.menu().toggle()->position().y, 12.0f) << "the toggle moves to the top";
    EXPECT_TRUE(hud._menu_panel->visible()) << "the minimap entry leaves the grid open";
    // The default passed here is the opposite of the value expected, so false can only have come
    // from the file. The later check asks with a default of false for the same reason.
    EXPECT_FALSE(rig.saved().get_bool("hud", "minimap_on", true));

    rig.click(entry(hud, "minimap"));
    EXPECT_TRUE(hud._minimap_panel->visible());
    EXPECT_EQ(hud._toast_l->text(), "Minimap: BẬT");
    EXPECT_EQ(hud.menu().toggle()->position().y, toggle_y);
    // The file is read again after two saves, and the server and user name must have survived
    // both.
    const eng::Settings saved = rig.saved();
    EXPECT_TRUE(saved.get_bool("hud", "minimap_on", false));
    EXPECT_EQ(saved.get_str("net", "server"), "ws://a:1/ws-quil");
    EXPECT_EQ(saved.get_str("account", "username"), "tieu_long");
}

// A toast lasts 3.2 s in all, and its opacity is the time left in seconds, capped at 1.
TEST(HudFrame, ToastIsWholeForTwoSecondsThenFadesOverItsLastOne) {
    HudRig rig;
    QuilToastLine& t = *rig.hud->_toast_l;
    EXPECT_FALSE(t.visible());
    rig.hud->toast("Rơi: Linh thảo");
    struct Step {
        double ms;     /**< advance before checking */
        float opacity;
    };
    // The steps add up to 1.0, 2.2 and 2.7 s. At 2.2 s exactly one second is left and the toast is
    // still whole; at 2.7 s half a second is left, hence 0.5.
    for (Step s : {Step{1000, 1.0f}, {1200, 1.0f}, {500, 0.5f}}) {
        rig.step_ms(s.ms);
        EXPECT_NEAR(t.opacity(), s.opacity, 1e-4) << s.ms;
        EXPECT_TRUE(t.visible());
    }
    // The first toast is down to about 0.2 here, so an opacity of 1 for the next one shows that
    // its time starts afresh.
    rig.step_ms(300);  // 3.0 s: a new notice is whole at once
    rig.hud->toast("Lên cấp!");
    EXPECT_EQ(t.text(), "Lên cấp!");
    EXPECT_FLOAT_EQ(t.opacity(), 1.0f);
    rig.step_ms(3200);
    EXPECT_FALSE(t.visible()) << "gone after 3.2 s";
}

// The signals are collected in one list, so the test checks their order and that no click reports
// twice.
TEST(HudFrame, TheMountButtonAndTheHotbarKeysAreOrdinaryButtons) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    std::vector<std::string> got;
    eng::ConnectionBag bag;
    bag += hud.skill_pressed.connect([&](int i) { got.push_back("skill " + std::to_string(i)); });
    bag += hud.attack_pressed.connect([&] { got.push_back("attack"); });
    bag += hud.potion_pressed.connect([&](std::string_view k) { got.push_back("potion " + std::string(k)); });
    bag += hud.mount_pressed.connect([&] { got.push_back("mount"); });
    hud.set_self(eng::make_json_ref({{"level", 20}, {"mp", 500}}));  // the keys of skills not learnt ignore clicks
    // Buttons are indexed from 0 but the signal carries the skill number, so the third key reports
    // 3.
    rig.click(*hud._hotbar->_hot_btns[2]);
    rig.click(*hud._hotbar->_atk_btn);
    rig.click(*hud._hotbar->_potion_btn);
    // The mount button is hidden in the desktop layout, so the HUD is switched to touch before the
    // tap.
    hud.is_pc = false;
    hud._layout();
    rig.tap(*hud._mount_btn);
    EXPECT_EQ(got, (std::vector<std::string>{"skill 3", "attack", "potion hp", "mount"}));
}
