/*
 * Starts the HUD, runs its frame step and forwards calls to its components. The constructor only
 * prepares state; the widgets are made on the first entry into the tree, and _built guards the
 * calls from outside that would touch them earlier. Menu and chat rules change a flag first, then
 * the widgets, then run _layout, which places everything for the new flags. Player presses leave
 * as signals, so the HUD does not carry out game actions itself.
 */
#include "game/hud/quil_hud.h"

#include <climits>

#include "engine/scene/scene_tree.h"

#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/hud/quil_chat_window.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cultivation_bar.h"
#include "game/hud/quil_dialogue_box.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_map_name_marquee.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/hud/quil_minimap_view.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud/quil_toast_line.h"

namespace {

constexpr std::string_view ON = QuilHudMenu::ON;
constexpr std::string_view OFF = QuilHudMenu::OFF;

}  // namespace

bool QuilHud::desktop_os(std::string_view os_name) {
    // The match is exact and case-sensitive; an empty name, as in a default environment, gives the
    // touch layout.
    return os_name == "Windows" || os_name == "macOS" || os_name == "Linux";
}

QuilHud::QuilHud(QuilHudEnv env)
    : eng::Control("hud"),
      is_pc(desktop_os(env.os_name)),
      _settings(env.user_dir),
      _menu(std::make_unique<QuilHudMenu>()),
      _chat(std::make_unique<QuilChatWindow>()),
      _cluster(std::make_unique<QuilCombatCluster>()),
      _cultivation(std::make_unique<QuilCultivationBar>()),
      _tracker(std::make_unique<QuilQuestTracker>()) {
    set_pointer_filter(eng::PointerFilter::Ignore);
    assign_pages = QuilHudSaved{}.pages;
    // The HUD starts hidden and stays so until set_visible or show is called.
    Control::hide();
}

QuilHud::~QuilHud() = default;

void QuilHud::enter_tree() {
    eng::Control::enter_tree();
    // A node can enter a tree more than once; without this check a second entry would build every
    // widget again.
    if (_built) return;
    _built = true;
    set_anchors_preset(eng::LayoutPreset::TopLeft);
    // The saved pages, tracker and minimap are known before anything is built.
    const QuilHudSaved saved = _settings.load();
    _apply_saved(saved);
    _build();
    // These lines pass saved values on to widgets, so they have to follow _build.
    _tracker->_quest_collapsed = saved.quest_collapsed;
    _minimap_panel->set_visible(_minimap_on);
    _menu->set_state("minimap", _minimap_on ? ON : OFF);
    // From here on a change of viewport size places the widgets again; the direct _layout call
    // below covers the size at start.
    if (eng::Gui* g = gui()) _viewport_conn = g->viewport_changed.connect([this](eng::Vec2) { _layout(); });
    _layout();
    _show_self();
    refresh_skills();
}

void QuilHud::_apply_saved(const QuilHudSaved& saved) {
    assign_pages = saved.pages;
    skill_page = saved.skill_page;
    // Pages not saved as final leave page 2 waiting for its default.
    _page2_pending = !saved.pages_final;
    _minimap_on = saved.minimap_on;
}

void QuilHud::process(double dt) {
    if (!_built) return;
    _t += dt;
    _toast_l->step(dt);
    _dialogue->step(dt);
    _step_long_press();
    // The store is stepped before the display reads it, so the buttons show this frame's remaining
    // times rather than the last one's.
    _cooldowns.step(dt, _now());
    _show_cooldowns();
    _step_flashes(dt);
    _pulse_attack();
    _pulse_claim();
}

// Without a player state, readers get an empty object and so fall back to their own defaults, with
// no null check needed.
const eng::Json& QuilHud::_state() const { return _self ? *_self : eng::empty_object(); }

// Outside a tree there is no clock, and the time reads 0.
int64_t QuilHud::_now() const { return tree() ? tree()->clock().msec() : 0; }

// ---- menu -----------------------------------------------------------------------------------

void QuilHud::close_menu() {
    // Either condition is enough, so a grid still on screen after the flag was cleared is closed
    // too. When neither holds, the call costs no layout, which matters as it may come every frame.
    if (_menu_open || _menu_panel->visible()) _set_menu_open(false);
}

void QuilHud::_set_menu_open(bool open) {
    // A request to open while a panel is open therefore acts as a close.
    _menu_open = open && !panels_open;
    _menu->show_open(_menu_open, _menu_open);
    _layout();
}

void QuilHud::_on_menu_icon(std::string_view which) {
    if (QuilHudMenu::is_panel_key(which)) {
        // The menu closes before the signal goes out, so a listener that opens a panel finds it
        // already shut. The entries below leave the menu open, so switches can be pressed in a
        // row.
        _set_menu_open(false);
        menu_pressed.emit(which);
    } else if (which == "auto") {
        // Sent under another key than the entry's own, "auto".
        menu_pressed.emit("auto_toggle");
    } else if (which == "fly") {
        mount_pressed.emit();
    } else if (which == "pk") {
        pk_pressed.emit();
    } else if (which == "minimap") {
        _set_minimap_on(!_minimap_on);
    } else {
        menu_pressed.emit(which);
    }
}

void QuilHud::_set_minimap_on(bool on) {
    _minimap_on = on;
    // Saved at once, so the choice survives without any save step at exit.
    _settings.save_minimap_on(on);
    _minimap_panel->set_visible(on);
    _menu->set_state("minimap", on ? ON : OFF);
    _layout();
    toast(std::string("Minimap: ") + std::string(on ? ON : OFF));
}

// ---- chat -----------------------------------------------------------------------------------

bool QuilHud::chat_focused() const { return _chat_open && _chat_input->has_focus(); }

void QuilHud::_set_chat_open(bool open) {
    _chat_open = open;
    _chat_panel->set_visible(open);
    if (open) {
        // Both go to the end of the child list, in front of the other widgets; the icon moves
        // second so the panel does not cover it.
        move_child(_chat_panel, child_count());
        move_child(_chat->icon(), child_count());
        _chat_unread = 0;
    } else {
        _chat_input->release_focus();
    }
    // Runs after the flag and the count have changed, since the badge is worked out from both.
    _refresh_badge();
    _layout();
}

void QuilHud::add_chat(std::string_view name, std::string_view text, bool system) {
    if (!_built) return;
    _chat->add_line(name, text, system);
    // System lines appear in the window but do not raise the badge.
    if (system || _chat_open) return;
    // Stops at INT_MAX, because signed overflow would be undefined.
    if (_chat_unread < INT_MAX) ++_chat_unread;
    _refresh_badge();
}

void QuilHud::clear_chat() {
    if (!_built) return;
    // Cooldowns end here along with the chat, so a caller that wants only an empty chat box must
    // not use this.
    _cooldowns.clear();
    _chat->clear();
    _chat_unread = 0;
    _refresh_badge();
}

void QuilHud::_refresh_badge() { _chat->show_badge(_chat_unread > 0 && !_chat_open, _chat_unread); }

// ---- port -----------------------------------------------------------------------------------

void QuilHud::set_visible(bool v) { eng::Control::set_visible(v); }

void QuilHud::toast(std::string_view text) {
    // Like the other guarded calls here, one made before the widgets exist is dropped, not kept
    // for later.
    if (_built) _toast_l->show_text(text);
}

bool QuilHud::breakthrough_shown() const { return _built && _cultivation->_break_btn->visible(); }

void QuilHud::set_map_name(std::string_view name) {
    // A name given before the build is lost and has to be sent again.
    if (_built) _map_l->set_text(name);
}

void QuilHud::set_minimap(const QuilMinimap& minimap) {
    if (_built) _minimap_panel->_view->set_data(minimap);
}

// ---- dialogue box ---------------------------------------------------------------------------

void QuilHud::show_dialogue(std::string_view speaker, std::string_view text) {
    if (_built) _dialogue->show_line(speaker, text);
}

void QuilHud::hide_dialogue() {
    if (_built) _dialogue->close();
}

bool QuilHud::dialogue_open() const { return _built && _dialogue->visible(); }

bool QuilHud::dialogue_typing() const { return _built && _dialogue->typing(); }

void QuilHud::dialogue_finish_typing() {
    if (_built) _dialogue->finish_typing();
}
