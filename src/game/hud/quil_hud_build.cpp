// Builds the HUD's widgets once, in drawing order (a later widget draws over an earlier one).
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cultivation_bar.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_hud_kit.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/hud/quil_objective_strip.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud/quil_status_hub.h"
#include "game/hud/quil_toast_line.h"
#include "game/ui/quil_style.h"

namespace {

// Both fills feed bars from QuilHudKit::_slim_bar, whose range is 0 to 1, so the colour is the one
// visual difference between the boss bar and the trial bar apart from their rectangles.
constexpr eng::Color BOSS_ORANGE{1.0f, 0.55f, 0.15f};
constexpr eng::Color GUARDIAN_RED{0.9f, 0.3f, 0.25f};
constexpr eng::Vec2 BOSS_SIZE{324.0f, 36.0f};
constexpr eng::Vec2 TRIAL_SIZE{460.0f, 62.0f};
constexpr eng::Vec2 DEAD_SIZE{480.0f, 128.0f};
constexpr eng::Vec2 INTERACT_SIZE{220.0f, 44.0f};

/** A box that lets the pointer through to the world, except over the children that take it. */
eng::Control* open_box(eng::Node& parent, const char* name, eng::Vec2 size) {
    auto* c = parent.make_child<eng::Control>(name);
    // Only the box itself ignores the pointer. A child that has to take it needs its own Stop
    // filter, as both banner bars set after they are made.
    c->set_pointer_filter(eng::PointerFilter::Ignore);
    c->set_size(size);
    return c;
}

}  // namespace

// Call order is drawing order, so the trial banner and the death panel, made last, cover the rest.
// The steps also depend on one another: the quest input below needs _objective from
// _build_status() and the panel held by the tracker after its build(). The callbacks passed along
// the way capture this, so the HUD has to outlive the widgets that call them.
void QuilHud::_build() {
    _build_status();
    _build_menu();
    _build_boss_bar();
    _build_chat();
    _build_joystick();
    _build_cluster();
    _build_hotbar();
    _build_bottom();
    _build_notices();
    _tracker->build(*this, {[this] { quest_claim_pressed.emit(); }, [this](bool c) { _set_quest_collapsed(c); }});
    // The HUD owns both controls, so the connections live as long as they do.
    for (eng::Control* c : {static_cast<eng::Control*>(_tracker->_quest_panel), static_cast<eng::Control*>(_objective)}) {
        // Both controls feed one handler, so input on the tracker's panel and on the objective
        // strip is treated alike.
        c->gui_event.connect([this](const eng::GuiEvent& e) { _on_quest_panel_input(e.event); }).release();
    }
    _build_trial_banner();
    _build_death_panel();
}

void QuilHud::_build_status() {
    _status_hub = make_child<QuilStatusHub>();
    _status_hub->build();
    _objective = make_child<QuilObjectiveStrip>();
    _objective->build();
    _minimap_panel = make_child<QuilMinimapPanel>();
    _minimap_panel->build();
    // Copied once build() has run, so the HUD can reach the label without going through the panel.
    // The copy would not follow if the panel replaced its label later.
    _map_l = _minimap_panel->_map_l;
}

void QuilHud::_build_menu() {
    // The first callback flips the menu from its current state, the second passes on the key of
    // the icon that was pressed.
    _menu->build(*this, [this] { _set_menu_open(!_menu_open); }, [this](std::string_view key) { _on_menu_icon(key); });
    _menu_panel = _menu->grid();
    // The state labels are looked up after build() and stored under an owned copy of each key,
    // giving one lookup per entry in the MENU table.
    for (const QuilMenuEntry& e : QuilHudMenu::MENU) _menu_state_l.emplace(std::string(e.key), _menu->state_label(e.key));
}

void QuilHud::_build_boss_bar() {
    // The box is 36 px high and the bar spans y 20 to 34, which leaves the top 20 px for the text.
    // It is built empty and hidden, so it takes no part until something shows it.
    _boss_panel = open_box(*this, "boss_bar", BOSS_SIZE);
    _boss_l = QuilStyle::label(*_boss_panel, {}, 14.0f, QuilStyle::INK, {}, QuilStyle::Bold::Yes);
    _boss_bar = QuilHudKit::_slim_bar(*_boss_panel, {0, 20, BOSS_SIZE.x, 14}, BOSS_ORANGE);
    _boss_bar->set_pointer_filter(eng::PointerFilter::Stop);  // the banner lets taps through, not its bar
    _boss_panel->hide();
}

void QuilHud::_build_chat() {
    // The three callbacks differ in kind: the first always closes the chat, the second toggles it,
    // and the third forwards a written line through chat_send.
    _chat->build(*this, {[this] { _set_chat_open(false); }, [this] { _set_chat_open(!_chat_open); },
                         [this](std::string_view line) { chat_send.emit(line); }});
    _chat_panel = _chat->window();
    _chat_input = _chat->input();
}

void QuilHud::_build_joystick() {
    _joy = make_child<QuilJoystickView>();
    _joystick.attach(_joy);
    // The hint starts 20 px left of the view and is 40 px wider than SIZE, so its centre stays at
    // SIZE / 2 while the text gets 20 px of extra room on each side.
    _joy_hint = QuilHudKit::_small_label(*_joy, "Đẩy nhẹ: đi · đẩy hết: chạy",
                                         {-20, QuilJoystickView::SIZE + 2, QuilJoystickView::SIZE + 40, 18}, 12.0f,
                                         QuilStyle::MUTED);
}

void QuilHud::_build_cluster() {
    // Mount is the one cluster action wired as a callback here. Slots, potions, AUTO and the page
    // switch go through QuilHudInput, which ends in _cast_slot(), _act() or the picker.
    _cluster->build(*this, [this] { mount_pressed.emit(); });
    _mount_btn = _cluster->_mount_btn;
    _auto_btn = _cluster->_auto_btn;
    _page_btn = _cluster->_page_btn;
    _page_label = _cluster->_page_label;
}

void QuilHud::_build_hotbar() {
    _hotbar = make_child<QuilHotbar>();
    _hotbar->build({[this](int key) {
                        // The key is a position in the bar, not a skill. It is checked against
                        // _hot_count and then translated, so key 0 emits whatever _hot_order[0]
                        // holds, and a key outside the filled range does nothing.
                        if (key >= 0 && key < _hotbar->_hot_count) skill_pressed.emit(_hotbar->_hot_order[size_t(key)]);
                    },
                    [this] { attack_pressed.emit(); }, [this] { potion_pressed.emit("hp"); }});
    _pc_hint = QuilStyle::label(*this, "WASD di chuyển · 1-7 kỹ năng · J đánh · Space né · F phi kiếm · E tương tác",
                                13.0f, QuilStyle::GOLD, {}, QuilStyle::Bold::Yes, eng::HAlign::Center);
    _pc_hint->set_name("pc_hint");
}

void QuilHud::_build_bottom() {
    _cultivation->build(*this, [this] { breakthrough_pressed.emit(); });
    // Made with no text at the origin and hidden, so text and place must be set before it is
    // shown.
    _interact_btn = QuilStyle::button(*this, {}, {{0, 0}, INTERACT_SIZE}, [this] { interact_pressed.emit(); }, 18.0f,
                                      QuilStyle::Accent::Yes);
    _interact_btn->set_name("interact_btn");
    _interact_btn->hide();
}

void QuilHud::_build_notices() {
    _toast_l = make_child<QuilToastLine>();
    _dialogue = make_child<QuilDialogueBox>();
    _dialogue->build([this] { dialogue_next.emit(); });
    // The portrait pointer is taken after build(), like the other shortcuts into child widgets.
    _dialogue_portrait = _dialogue->_dialogue_portrait;
}

void QuilHud::_build_trial_banner() {
    _trial_panel = open_box(*this, "trial_banner", TRIAL_SIZE);
    _trial_l = QuilStyle::label(*_trial_panel, {}, 18.0f, QuilStyle::GOLD, {}, QuilStyle::Bold::Yes,
                                eng::HAlign::Center);
    _trial_l->set_size({TRIAL_SIZE.x, 26});
    // The bar is inset 40 px on both sides: 460 - 80 gives a width of 380, from x 40 to 420. It
    // starts at y 32, below the 26 px title line.
    _trial_bar = QuilHudKit::_slim_bar(*_trial_panel, {40, 32, TRIAL_SIZE.x - 80, 16}, GUARDIAN_RED);
    _trial_bar->set_pointer_filter(eng::PointerFilter::Stop);
    // Uses the bar's own rectangle and is made after it, so the text is drawn centred over the
    // fill.
    _trial_bar_l = QuilHudKit::_small_label(*_trial_panel, {}, {40, 32, TRIAL_SIZE.x - 80, 16}, 11.0f);
    _trial_panel->hide();
}

void QuilHud::_build_death_panel() {
    // Unlike the two banners this is a real panel, not an open_box(), so its pointer filter is
    // left as make_panel() sets it.
    _dead_panel = QuilStyle::make_panel(*this, {{0, 0}, DEAD_SIZE}, {0.08f, 0.02f, 0.02f, 0.86f});
    _dead_panel->set_name("death_panel");
    QuilStyle::title(*_dead_panel, "ĐẠO HỮU ĐÃ NGÃ XUỐNG", 26.0f, {0, 16}, DEAD_SIZE.x);
    _dead_l = QuilStyle::label(*_dead_panel, {}, 16.0f, QuilStyle::INK, {0, 74}, QuilStyle::Bold::No,
                               eng::HAlign::Center);
    // Without an explicit width the centred text would have no full-width line to centre in. At y
    // 74 and 24 px high it ends at 98, inside the 128 px panel.
    _dead_l->set_size({DEAD_SIZE.x, 24});
    _dead_panel->hide();
}
