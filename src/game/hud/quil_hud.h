#pragma once
// The heads-up display of the game view: one full-screen control on the interface layer that
// shows what the main controller pushes into it and reports every press as a signal. It never
// talks to the server.
//
// The HUD is a small owner of components, each a contiguous run of the widgets in drawing order
// (back to front): the status hub, the objective strip, the minimap panel, the menu, the boss
// bar, the chat, the joystick, the combat cluster, the hotbar and its key hint, the cultivation
// bar, the interact button, the toast line, the dialogue box, the quest tracker, the trial
// banner and the death panel. A component that is one box is a control (QuilStatusHub); one
// whose widgets are placed apart is a plain class that builds them into the HUD (QuilHudMenu).
// The HUD wires and forwards; the pieces keep their own state. Files:
//   quil_hud.cpp          construction, start-up, the frame step, the port, menu and chat rules,
//                         the minimap and map-name hand-over and the dialogue box
//   quil_hud_build.cpp    builds the widgets in drawing order
//   quil_hud_layout.cpp   _layout, one step per function, and the placement rules
//   quil_hud_skills.cpp   the skill buttons, pages and the cooldown display
//   quil_hud_combat.cpp   potions, AUTO, the cluster's taps, the long press and the skill picker
//   quil_hud_status.cpp   the player's state, the objective strip and the quest tracker
//   quil_hud_notices.cpp  interact button, death panel, boss bar, trial banner, tribulation status
// The HUD's own input routing (QuilHudInput) sees every event before the controls.
//
// The control itself lets the pointer through; only widgets that take it stop it, so a tap on
// an empty part of the HUD reaches the world view. Widgets are nodes owned by their parents;
// the HUD keeps plain pointers to descendants it never frees.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "game/core/ports.h"
#include "engine/scene/handle.h"
#include "game/hud/quil_combat_taps.h"
#include "game/hud/quil_cooldown_store.h"
#include "game/hud/quil_hud_input.h"
#include "game/hud/quil_hud_settings.h"
#include "game/hud/quil_joystick.h"

namespace eng {
class Button;
class Label;
class LineEdit;
class Panel;
class ProgressBar;
}  // namespace eng
class QuilChatWindow;
class QuilCombatCluster;
class QuilCultivationBar;
class QuilDialogueBox;
class QuilDialoguePortrait;
class QuilMapNameMarquee;
class QuilHotbar;
class QuilHudMenu;
class QuilJoystickView;
class QuilMinimapPanel;
class QuilObjectiveStrip;
class QuilQuestTracker;
class QuilSkillPicker;
class QuilStatusHub;
class QuilToastLine;

/** What the HUD takes from the process. */
struct QuilHudEnv {
    std::string os_name;             /**< the operating system's name: decides the layout */
    std::filesystem::path user_dir;  /**< holds config.cfg; empty: nothing is read or written */
};

class QuilHud : public eng::Control, public QuilHudPort {
public:
    /** The desktop layout's systems; any other system (mobile, the web) gets the touch layout. */
    static bool desktop_os(std::string_view os_name);

    /** A HUD made with no environment has the touch layout and no settings file (audit tools). */
    explicit QuilHud(QuilHudEnv env = {});
    ~QuilHud() override;

    // ---- signals: every press of the player ------------------------------------------------
    /** A menu entry's key, or "auto_toggle" for the menu's and the touch layout's AUTO. */
    eng::Signal<std::string_view> menu_pressed;
    eng::Signal<> attack_pressed;
    /** A skill index 1..7. */
    eng::Signal<int> skill_pressed;
    /** "hp" or "mp". */
    eng::Signal<std::string_view> potion_pressed;
    eng::Signal<> dodge_pressed;
    /** A chat line, trimmed and cut to 120 code points, never empty. */
    eng::Signal<std::string_view> chat_send;
    eng::Signal<> breakthrough_pressed;
    eng::Signal<> interact_pressed;
    eng::Signal<> dialogue_next;
    eng::Signal<> quest_claim_pressed;
    eng::Signal<> quest_tapped;
    /** The mount button and the menu's "fly" entry. */
    eng::Signal<> mount_pressed;
    eng::Signal<> pk_pressed;

    // ---- the frame's state -------------------------------------------------------------------
    bool is_pc;                 /**< the desktop layout; writable, then _layout() */
    bool panels_open = false;   /**< a full-screen panel is open; written by the main controller */
    bool auto_on = false;       /**< the AUTO state last shown */
    bool _menu_open = false;
    bool _chat_open = false;
    int _chat_unread = 0;       /**< player lines received while the chat was closed; not capped */
    bool _minimap_on = true;
    QuilSkillPages assign_pages;  /**< the two skill pages of the combat slots */
    int skill_page = 0;         /**< 0 or 1 */
    bool _page2_pending = true; /**< page 2 still awaits its default from the first player state */
    double _t = 0.0;            /**< the HUD's clock, seconds of frame time */
    bool _highlight_attack = false;  /**< the main button pulses */
    /** The player's state of the last set_self, the owner's own record; a null handle reads as
     *  an empty record. */
    eng::JsonRef _self;
    /** Tree clock ms of the last tap on the tracker or the objective that counted. */
    int64_t _quest_tap_msec = -10000;
    /** The skills on the four slots of the current page. */
    QuilSkillPage& assign() { return assign_pages[size_t(skill_page & 1)]; }

    // ---- widgets other code reads (owned by their parents) ----------------------------------
    QuilStatusHub* _status_hub = nullptr;
    QuilObjectiveStrip* _objective = nullptr;
    QuilMinimapPanel* _minimap_panel = nullptr;
    eng::Control* _menu_panel = nullptr;
    /** Menu key -> the small state label of that entry. */
    std::map<std::string, eng::Label*, std::less<>> _menu_state_l;
    eng::Control* _boss_panel = nullptr;
    eng::Label* _boss_l = nullptr;
    eng::ProgressBar* _boss_bar = nullptr;
    eng::Panel* _chat_panel = nullptr;
    eng::LineEdit* _chat_input = nullptr;
    QuilJoystickView* _joy = nullptr;
    eng::Label* _joy_hint = nullptr;
    eng::Button* _mount_btn = nullptr;
    eng::Button* _auto_btn = nullptr;
    eng::Button* _page_btn = nullptr;
    eng::Label* _page_label = nullptr;
    QuilHotbar* _hotbar = nullptr;
    eng::Label* _pc_hint = nullptr;
    eng::Button* _interact_btn = nullptr;
    QuilToastLine* _toast_l = nullptr;
    QuilDialogueBox* _dialogue = nullptr;
    QuilDialoguePortrait* _dialogue_portrait = nullptr;  /**< the dialogue box's */
    QuilMapNameMarquee* _map_l = nullptr;                /**< the minimap panel's name strip */
    eng::Control* _trial_panel = nullptr;
    eng::Label* _trial_l = nullptr;
    eng::ProgressBar* _trial_bar = nullptr;
    eng::Label* _trial_bar_l = nullptr;
    eng::Panel* _dead_panel = nullptr;
    eng::Label* _dead_l = nullptr;

    // ---- components ---------------------------------------------------------------------------
    QuilHudMenu& menu() { return *_menu; }
    QuilChatWindow& chat() { return *_chat; }
    QuilCombatCluster& cluster() { return *_cluster; }
    QuilCultivationBar& cultivation() { return *_cultivation; }
    QuilQuestTracker& tracker() { return *_tracker; }
    QuilJoystick& joystick() { return _joystick; }
    QuilCombatTaps& taps() { return _taps; }
    const QuilHudInput& routing() const { return _routing; }
    /** The cooldown store: the client's one record of skill cooldowns. */
    QuilCooldownStore& cooldowns() { return _cooldowns; }
    const QuilCooldownStore& cooldowns() const { return _cooldowns; }

    // ---- operations ---------------------------------------------------------------------------
    /** Closes the menu grid if it is open or shown (every frame while a panel is open). */
    void close_menu() override;
    /** The chat is open and its field has the keyboard focus: keys are the field's. */
    bool chat_focused() const override;
    /** Never opens while a panel is open. */
    void _set_menu_open(bool open);
    void _set_chat_open(bool open);
    /** The action of a menu entry; a key the menu lacks is reported as it is. */
    void _on_menu_icon(std::string_view which);
    /** Shows or hides the minimap, saves the choice and says so. */
    void _set_minimap_on(bool on);
    /** Empties the chat box and its unread count, and ends every running cooldown (their full
     *  lengths stay). */
    void clear_chat();
    /** Places every widget for the viewport and the layout flag. */
    void _layout();

    // ---- status (quil_hud_status.cpp) -------------------------------------------------------
    /** "Mục tiêu: " and the text on the objective strip; "" hides it. */
    void set_objective(std::string_view text) override;
    /** Collapses or expands the tracker and saves the choice. */
    void _set_quest_collapsed(bool collapsed);
    /** A left press or a touch press on the tracker or the objective strip: quest_tapped, at most
     *  once in 350 ms of the tree's clock. */
    void _on_quest_panel_input(const eng::InputEvent& event);
    static constexpr int64_t QUEST_TAP_GAP_MS = 350;

    // ---- dialogue box (quil_hud.cpp) --------------------------------------------------------
    /** Opens the box for one line: the speaker's title and portrait, the line typed from nothing. */
    void show_dialogue(std::string_view speaker, std::string_view text) override;
    /** The line is not yet shown whole. */
    bool dialogue_typing() const override;
    /** Shows the whole line at once; the portrait stops talking. */
    void dialogue_finish_typing() override;

    // ---- notices (quil_hud_notices.cpp) -----------------------------------------------------
    /** The interact button with that text; "" hides it. Called every frame like set_boss. */
    void set_interact(std::string_view text) override;
    /** The own tribulation runs: the breakthrough button hides until the next set_self. The
     *  bolt count and phase are the overlays' to show, not the HUD's. */
    void set_tribulation(int bolt, int bolts, std::string_view phase = {}) override;
    /** "ĐANG ĐỘ KIẾP" while the own tribulation runs, else "". */
    const std::string& tribulation_text() const { return _trib_text; }

    // ---- skills (quil_hud_skills.cpp) -------------------------------------------------------
    static std::string skill_icon_path(int sect, int branch, int skill_id);
    /** The four slots and, in the desktop layout, the hotbar, from the kept player state. */
    void refresh_skills();
    /** The skills on the hotbar's keys 1 to 7 (the number keys use them too). */
    std::vector<int> hotbar_order() const override;
    QuilSkillPage _default_page2(int sect, int branch) const;
    /** Puts a skill (clamped to 0..7) on a slot 0..3 of the current page, saves and says so. */
    void assign_skill(int slot, int skill_idx) override;
    void toggle_skill_page();
    /** "assign", "assign_pages" and "skill_page" together. */
    void _save_assign();
    void set_highlight_attack(bool on) override;
    double cooldown_remaining(int idx) const override;

    // ---- touch controls (quil_hud_combat.cpp; the joystick is QuilJoystick's) ----------------
    /** The movement the joystick asks for: zero, or one of eight directions times 0.3..1. */
    eng::Vec2 move_vec() const override { return _joystick.move_vec; }
    eng::Vec2 _joy_centre() const { return _joystick._joy_centre(); }
    void _joy_update(eng::Vec2 point) { _joystick._joy_update(point); }
    void _joy_release() { _joystick._joy_release(); }
    /** Flashes a slot and reports its skill: attack_pressed for skill 0, else skill_pressed. */
    void _cast_slot(int slot);
    /** Builds the skill picker for a slot 0..3 (replacing any earlier one), at the right. */
    void _open_picker(int slot);
    /** The picker, once one was built. */
    eng::Handle<QuilSkillPicker> _picker;

    // ---- the main controller's port ---------------------------------------------------------
    void set_visible(bool v) override;
    /** Shows the state in the hub, the cultivation bar, the mount button and the menu, then
     *  the skill buttons; keeps the handle itself. */
    void set_self(const eng::JsonRef& state) override;
    void set_map_name(std::string_view name) override;
    void set_quest(const eng::Json& quest, bool claimable) override;
    void add_chat(std::string_view name, std::string_view text, bool system = false) override;
    void toast(std::string_view text) override;
    void show_dead(double seconds) override;
    void hide_dead() override;
    void hide_tribulation() override;
    void set_auto(bool on) override;
    void set_potions(int hp_count, int mp_count) override;
    void start_cooldown(int idx, double cd) override;
    bool cooldown_ready(int idx) const override;
    bool dialogue_open() const override;
    void hide_dialogue() override;
    void set_panels_open(bool open) override { panels_open = open; }
    void set_minimap(const QuilMinimap& minimap) override;
    /** The trial banner ("" hides it) and, for guardian_hp of 0 or more, the guardian's bar.
     *  Called every frame: only a change reaches the widgets. */
    void set_trial(std::string_view text, double guardian_hp = -1.0, double guardian_max = 1.0) override;
    /** The boss bar; "" hides it. Called every frame like set_trial. */
    void set_boss(std::string_view name, double hp, double hp_max) override;
    bool breakthrough_shown() const override;

protected:
    void enter_tree() override;
    /** The HUD's own routing, ahead of the controls and the world view. */
    bool input(const eng::InputEvent& event) override { return _built && _routing.route(event); }
    /** The frame step: the HUD's clock, the toast, the dialogue's typing, the cooldowns and
     *  their display, the buttons' flashes, the attack pulse. */
    void process(double dt) override;

private:
    friend class QuilHudInput;

    // quil_hud_build.cpp, in drawing order
    void _build();
    void _build_status();
    void _build_menu();
    void _build_boss_bar();
    void _build_chat();
    void _build_joystick();
    void _build_cluster();
    void _build_hotbar();
    void _build_bottom();
    void _build_notices();
    void _build_trial_banner();
    void _build_death_panel();

    // quil_hud_layout.cpp, one per step of _layout
    eng::Vec2 _layout_frame();
    void _layout_minimap(eng::Vec2 size);
    void _layout_menu(eng::Vec2 size);
    void _layout_tracker(eng::Vec2 size);
    void _layout_top(eng::Vec2 size);
    void _layout_centre(eng::Vec2 size);
    void _layout_cluster(eng::Vec2 size);
    void _layout_desktop(eng::Vec2 size);
    void _layout_touch(eng::Vec2 size);

    void _refresh_badge();
    const eng::Json& _state() const;
    // quil_hud_status.cpp
    void _show_self();
    void _show_mount(const std::string& mount);
    void _pulse_claim();
    int64_t _now() const;
    // quil_hud_skills.cpp, the frame's skill steps
    void _show_cooldowns();
    void _step_flashes(double dt);
    void _pulse_attack();
    void _refresh_slot(size_t slot, const eng::Json& skills, int sect, int branch, int level, int mp);
    void _refresh_hotbar(const eng::Json& skills, int sect, int branch, int level, int mp);
    // quil_hud_combat.cpp
    void _act(QuilCombatTaps::Action action);
    void _step_long_press();
    /** The release of the press record's pointer. */
    void _combat_release(eng::Vec2 at);
    bool _picker_shown() const;
    eng::Color _auto_tint() const;
    void _apply_saved(const QuilHudSaved& saved);

    QuilHudSettings _settings;
    QuilCooldownStore _cooldowns;
    QuilJoystick _joystick;
    QuilCombatTaps _taps;
    QuilHudInput _routing{*this};
    std::unique_ptr<QuilHudMenu> _menu;
    std::unique_ptr<QuilChatWindow> _chat;
    std::unique_ptr<QuilCombatCluster> _cluster;
    std::unique_ptr<QuilCultivationBar> _cultivation;
    std::unique_ptr<QuilQuestTracker> _tracker;
    eng::Connection _viewport_conn;
    bool _built = false;
    std::string _trib_text;
    /** What the boss bar and the trial banner show, so a frame that repeats it changes nothing. */
    struct ShownBar {
        std::string text;
        int hp = 0, max = 0;
        bool bar = false;  /**< the boss bar, or the trial's guardian bar, shows */
        bool same(std::string_view t, int h, int m, bool b) const { return text == t && hp == h && max == m && bar == b; }
        void set(std::string_view t, int h, int m, bool b) { text = t; hp = h; max = m; bar = b; }
    };
    ShownBar _boss_shown, _trial_shown;
};
