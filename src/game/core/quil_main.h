#pragma once
// The main controller: the root of the game. It owns the player's own state, dispatches every
// server message and drives the world view, the HUD, the panels and the effects layer.
//
// Each concern of the frame and of the player's actions is a component of its own (a public
// member made with *this, reaching the collaborators through this owner):
//   feedback (quil_feedback.*)      hit-stop, hurt flash, vignette, tribulation washes, shake
//   motion (quil_motion.*)          movement, collision, portals walked into, position reports
//   hud_feed (quil_hud_feed.*)      minimap, guardian line and boss bar every frame
//   casting (quil_casting*.*)       skill casts, targets, the one-press buffer, potions
//   autohunt (quil_auto.*)          AUTO hunting
//   actions (quil_own_actions*.*)   mount and flying sword, dodge, PK, taps, teleport; cries,
//                                   heals and the recruitment trial
//   sounds (quil_sounds.*)          the thunder and skill-sound player pools
//   combat_view (quil_combat_*.*)   what a "combat" message shows and sounds
//   story (quil_story.*)            quest points, objective strip and tracker, narration
//   dialogue (quil_dialogue.*,      the conversation queue, the interact prompt and action,
//     quil_interact.cpp)            the first-level ceremony
//   trib (quil_tribulation*.*)      the breakthrough offer, every tribulation in view, the own
//                                   lock, the heartbeat and stingers
//   route (quil_route*.*)           route guidance to the quest's goal
//   talk (quil_talk*.*)             talks with characters: story steps, daily and side quests,
//                                   remarks; the taps on characters, quest spots and monsters
//
// The rest of the class is split by concern over the quil_main_*.cpp files, each opening
// with what it holds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/input/key.h"
#include "engine/io/data_folder.h"
#include "engine/io/json.h"
#include "engine/scene/node.h"
#include "engine/scene/viewport.h"
#include "game/core/ports.h"
#include "game/core/quil_auto.h"
#include "game/core/quil_casting.h"
#include "game/core/quil_combat_view.h"
#include "game/core/quil_command_line.h"
#include "game/core/quil_dialogue.h"
#include "game/core/quil_feedback.h"
#include "game/core/quil_hud_feed.h"
#include "game/core/quil_motion.h"
#include "game/core/quil_own_actions.h"
#include "game/core/quil_route.h"
#include "game/core/quil_sounds.h"
#include "game/core/quil_story.h"
#include "game/core/quil_tribulation.h"
#include "game/core/quil_talk.h"

namespace eng {
class AudioDevice;
class FrameRenderer;
class System;
class Window;
class Button;
class CheckBox;
class ColorRect;
class Control;
class Label;
class LineEdit;
class TextureRect;
}  // namespace eng

class QuilHud;
class QuilNet;
class QuilPanels;
class QuilSectChoice;
class QuilSelftest;
class QuilTribConfirm;
class QuilWorld;

/** The collaborators the main controller talks to; all must outlive it. */
struct QuilMainPorts {
    QuilNetPort* net = nullptr;
    QuilWorldPort* world = nullptr;
    QuilHudPort* hud = nullptr;
    QuilPanelsPort* panels = nullptr;
    QuilScreensPort* screens = nullptr;
    const QuilDefsPort* defs = nullptr;
    const QuilClockPort* clock = nullptr;
    QuilSectChoicePort* sect_choice = nullptr;
    eng::AudioDevice* audio = nullptr;  /**< null: silence */
};

/** What start-up takes from the process: its arguments, its folders and its devices. */
struct QuilStartupEnv {
    QuilCommandLine args;
    std::filesystem::path user_dir;       /**< per-user data folder: config.cfg, credentials.cfg */
    eng::System* system = nullptr;        /**< device facts for the pass phrase; required */
    eng::Window* window = nullptr;        /**< null when headless: the window is not sized */
    eng::FrameRenderer* renderer = nullptr;  /**< what draws the frames; null: no picture is written */
    eng::AudioDevice* audio = nullptr;    /**< outlives the controller; null: silence */
    /** The window in logical units as the event pump maps pointers; unset: 1:1 with the canvas. */
    std::function<eng::Viewport()> logical_viewport;
};

class QuilMain : public eng::Node {
public:
    using Json = eng::Json;

    /** The default game server; packagers set the real host at build time. */
    static constexpr std::string_view DEFAULT_SERVER = QUIL_DEFAULT_SERVER;

    explicit QuilMain(const QuilMainPorts& ports);
    /** A controller that builds its own collaborators once it enters the scene tree. */
    explicit QuilMain(QuilStartupEnv env);
    ~QuilMain() override;
    /** Points the controller at its collaborators (start-up does this once it has built them). */
    void _wire(const QuilMainPorts& ports);

    // ---- dispatcher (quil_main_dispatch.cpp) ------------------------------------------------
    /** Applies one server message at once; unknown or missing "t" is ignored. */
    void _on_message(const Json& msg);
    void _on_enter(const Json& msg);
    void _on_map_change(const Json& msg);
    void _on_self(const Json& msg);
    void _on_loot(const Json& msg);
    void _on_monster_die(const Json& msg);

    // ---- collaborators ----------------------------------------------------------------------
    QuilNetPort* net = nullptr;
    QuilWorldPort* world = nullptr;
    QuilHudPort* hud = nullptr;
    QuilPanelsPort* panels = nullptr;
    QuilSectChoicePort* sect_choice = nullptr;
    eng::AudioDevice* audio = nullptr;  /**< every sound of the game; null: silence */
    const QuilDefsPort& defs() const { return *_defs; }
    /** The monotonic clock, ms. */
    int64_t _now() const { return _clock->now_msec(); }
    const Json& _state() const { return *self_state; }

    // ---- components (see the top of this file) ---------------------------------------------
    QuilFeedback feedback{*this};
    QuilMotion motion{*this};
    QuilHudFeed hud_feed{*this};
    QuilOwnActions actions{*this};
    QuilCasting casting{*this};
    QuilAuto autohunt{*this};  // "auto" is a keyword
    QuilSounds sounds{*this};
    QuilCombatView combat_view{*this};
    QuilStory story{*this};
    QuilDialogue dialogue{*this};
    QuilTribulation trib{*this};
    QuilRoute route{*this};
    QuilTalk talk{*this};

    // ---- the frame (quil_main.cpp) and the game view's keys (quil_main_keys.cpp) ------------
    /** One frame step; tests and the self-test call it directly, many times in a row. */
    void _frame_step(double dt);
    /** A key of the game view; false when the key means nothing there. */
    bool _on_game_key(eng::Key key);

    // ---- start-up and settings (quil_main_settings.cpp) -------------------------------------
    std::string server_url{DEFAULT_SERVER};  /**< game-server URL of the next sign-in */
    bool _selftest = false;           /**< the self-test run starts at the end of start-up */
    std::string _screenshot_dir;      /**< where the self-test writes pictures; empty: none */
    std::string _autologin;           /**< "user:pass" to sign in with at once; empty: none */
    /** Reads the options, the user arguments first, so a later occurrence wins. */
    void _parse_args();
    /** config.cfg, then, when remembering, credentials.cfg. */
    void _load_config();
    /** Writes this controller's keys of config.cfg, keeping every other key; forgets the
     *  credentials file when not remembering. Failures are ignored. */
    void _save_config();
    /** Writes credentials.cfg (owner-only, encrypted) when remembering a complete login. */
    void _persist_remembered_credentials();
    /** The pass phrase of credentials.cfg, made anew from the device each time; never shown. */
    std::string _credential_key() const;

    // ---- nodes built at start-up (quil_main_startup.cpp), back to front ---------------------
    class Vignette;
    QuilNet* net_client = nullptr;    /**< the network client behind `net`; first child */
    eng::Node* ui_layer = nullptr;    /**< the overlay layer of every screen */
    QuilSectChoice* _sect_choice_screen = nullptr;  /**< the screen behind `sect_choice` */
    QuilHud* hud_view = nullptr;      /**< the HUD behind `hud`, for its signals */
    QuilWorld* world_view = nullptr;  /**< the world view behind `world` */
    QuilPanels* panels_view = nullptr;  /**< the panel host behind `panels` */
    Vignette* _vignette = nullptr;
    eng::ColorRect* _trib_dark = nullptr;   /**< tribulation darkening, at the very back of ui_layer */
    eng::ColorRect* _trib_flash = nullptr;  /**< the bolt flash and dawn wash, right in front of it */
    QuilTribConfirm* _trib_confirm = nullptr;  /**< the breakthrough's confirm dialog */
    /** Builds the confirm dialog in parent, hidden, its go button wired to `trib`. */
    void _build_trib_confirm(eng::Node& parent);
    /** The self-test run (src/game/selftest/), made only in self-test runs. */
    std::unique_ptr<QuilSelftest> _selftest_run;
    /** The task start-up starts for the self-test: the run, to the end of the process. */
    eng::Task _run_selftest();

    // ---- sign-in and connection events (quil_main_login_flow.cpp) ---------------------------
    std::string _pending_auth;        /**< "login" or "register" waiting to be sent; empty: none */
    bool _signed_in_once = false;     /**< an "auth_ok" came in this run: every new connection signs in */
    bool _auto_relogin = false;       /**< the last "login" sent was the automatic one, unanswered */
    /** Validates the login form and signs in with kind "login" or "register". */
    void _submit_auth(std::string_view kind);
    void _send_auth();
    void _on_net_opened();
    void _on_net_closed(bool will_retry);
    /** The status line before the game view, a toast in it. */
    void _on_net_status(std::string_view text);
    /** An "auth_ok" arrived. */
    void _note_signed_in();
    /** An "error" that answers the automatic re-login sends the player back to the login
     *  screen with its text; false (nothing done) for any other error. */
    bool _relogin_refused(std::string_view text);

    // ---- account screens (quil_main_login*.cpp) ---------------------------------------------
    class AccountScreens;
    static constexpr std::string_view WELCOME = "Chào mừng đạo hữu đến với Quillmere.";
    eng::Control* _login_screen = nullptr;
    eng::LineEdit* _user_edit = nullptr;
    eng::LineEdit* _pass_edit = nullptr;
    eng::Button* _pass_reveal = nullptr;   /**< "Hiện" / "Ẩn" inside the password field */
    eng::CheckBox* _remember_check = nullptr;
    eng::Button* _server_btn = nullptr;    /**< "Máy chủ": swaps the status line and the server field */
    eng::Button* _login_btn = nullptr;
    eng::Button* _register_btn = nullptr;
    eng::LineEdit* _server_edit = nullptr;
    eng::Label* _login_status = nullptr;
    eng::Control* _create_screen = nullptr;
    eng::LineEdit* _name_edit = nullptr;
    eng::TextureRect* _create_preview = nullptr;
    eng::Button* _gender_btns[2] = {nullptr, nullptr};  /**< "Nam" ("m"), "Nữ" ("f") */
    eng::Button* _create_btn = nullptr;
    eng::Label* _create_status = nullptr;  /**< the creation screen's own line for refusals */
    std::string _create_gender = "m";      /**< "m" or "f" */
    eng::Label* _banner_l = nullptr;       /**< centre banner title */
    eng::Label* _banner_sub = nullptr;     /**< centre banner subtitle */
    double _banner_t = 0.0;                /**< seconds the banner stays; it fades over the last one */
    /** Adds the account screens' background to a full-screen control: the packaged picture
     *  covering it, else a solid colour under the drawn art, and a dimming veil over either;
     *  none takes the pointer. */
    void _screen_bg(eng::Node& parent);
    void _build_login();
    void _build_create();
    void _build_banner();
    void _set_create_gender(std::string_view g);
    /** The creation screen's button: validates the name and asks the server for the character. */
    void _submit_create();
    /** Puts the banner up now (the screens port calls this). */
    void _put_banner(std::string_view text, std::string_view sub, double dur);
    /** Counts the banner down with the game's frame time, fading it over its last second. */
    void _step_banner(double dt);

    // ---- sign-in ----------------------------------------------------------------------------
    bool _in_game = false;            /**< true from the first entry on, for the whole run */
    Json _char_summary = Json::object();  /**< the server's character record of the sign-in */
    std::string _username;
    std::string _password;            /**< kept in memory only, for the automatic re-login */
    bool _remember_password = false;

    // ---- player state -----------------------------------------------------------------------
    eng::JsonRef self_state = eng::make_json_ref();  /**< shared with the panels; replaced in place */
    QuilInventory inventory;          /**< the bag, replaced whole by every "inv" */
    QuilEquipped equipped;            /**< slot -> item, the bag's own record where the uid matches */
    eng::Vec2 self_pos{960.0f, 1728.0f};  /**< own position, world px */
    std::string self_facing = "down"; /**< "down", "right", "up" or "left" */
    int self_dir = 1;                 /**< -1 when facing left, else 1: the direction of effects */
    bool _dead = false;
    bool _just_respawned = false;     /**< the respawn banner waits for the next map change */
    std::string _last_map_id;         /**< map id of the last entry or map change */
    eng::Vec2 _last_kill_pos{};       /**< where the last monster died, world px */
    int64_t _last_kill_msec = -100000;  /**< when, on the monotonic clock */

    // ---- own state helpers (quil_main_self.cpp) ---------------------------------------------
    /** "hp" / "hpMax" clamped to 0..1; 1 without a positive maximum. */
    double _hp_frac() const;
    /** Realm text, and " · " with the sect's name once in a sect. */
    std::string _nameplate_sub() const;
    /** A facing name or a number; anything else keeps the facing. */
    void _set_facing(const Json& f);
    /** Faces the point; near a diagonal the current facing stays. */
    void _face_toward(eng::Vec2 point);
    /** self_facing as a value for the actor, without making one each frame. */
    const Json& _facing_value() const;
    /** The actor's position raised by 84 px, else the fallback. */
    static eng::Vec2 _actor_world_pos(const QuilActorPort* actor, eng::Vec2 fallback);

    // ---- story and talk ---------------------------------------------------------------------
    int story_step = 0;               /**< opening-story step 0..28 */
    Json quest = Json::object();      /**< the quest tracker's record; empty for none */
    bool quest_claimable = false;
    double _ceremony_t = 0.0;         /**< seconds of repeated level-up effects left */
    /** The opening quest numbered story_step + 1; an empty record from 28 on or when the
     *  document has none. */
    const Json& _current_opening_quest() const;
    std::string _arrival_text;        /**< the last arrival line, "title — sub" */

    // ---- presentation (quil_main_feedback.cpp) ----------------------------------------------
    void show_banner(std::string_view text, std::string_view sub = {}, double dur = 3.4);
    std::string _arrival_line() const;
    void _show_arrival(bool respawn = false);
    Json _normalize_quest(const Json& msg) const;
    void _sync_panels();
    void _enter_game();
    /** The HUD's menu entries (quil_main_menu.cpp). */
    void _on_menu(std::string_view which);
    /** A panel's request, by its "kind" (quil_main_panel_actions.cpp); other kinds do nothing. */
    void _on_panel_action(const Json& act);
    /** The sect choice screen's answer: ask to join, close the screen, say so. */
    void _on_sect_chosen(int sect, int branch, int element);

    // ---- tribulation ------------------------------------------------------------------------
    bool _self_tribulating = false;   /**< the own tribulation locks the controls */

    // ---- delayed monster removal (quil_main_kills.cpp) --------------------------------------
    /** Removes the corpses whose 1.4 s are over; called every frame. */
    void _run_due_removals();

protected:
    /** Corpses due, then the frame step (quil_main.cpp). */
    void process(double dt) override;
    /** Key presses that no control took (quil_main_keys.cpp). */
    bool unhandled_input(const eng::InputEvent& event) override;
    /** Start-up, once, for a controller made with a start-up environment. */
    void enter_tree() override;

private:
    friend class QuilSelftestAccess;
    struct PendingRemoval {
        Json id;                      /**< monster id as received */
        const QuilActorPort* actor;   /**< the dead actor; compared, never dereferenced */
        int64_t due_msec;
    };

    QuilScreensPort* _screens = nullptr;
    const QuilDefsPort* _defs = nullptr;
    const QuilClockPort* _clock = nullptr;
    std::vector<PendingRemoval> _removals;

    // quil_main.cpp
    /** Repeats the own level-up effect every eighth of a second of the ceremony. */
    void _step_ceremony(double dt);
    /** The panels' state to the HUD and the zoom target. */
    void _step_hud_and_zoom();
    /** The feedback's results into the vignette and the two washes, when they were built. */
    void _show_screen_effects();

    // quil_main_dispatch.cpp
    void _on_auth_ok(const Json& msg);
    void _on_char_created(const Json& msg);
    void _on_monsters(const Json& msg);
    void _on_monster_hp(const Json& msg);
    void _on_inv(const Json& msg);
    void _on_chat_msg(const Json& msg);
    void _on_system(const Json& msg);
    void _on_rank_data(const Json& msg);
    void _on_checkin_data(const Json& msg);
    void _on_quest_data(const Json& msg);
    void _on_error(const Json& msg);

    // quil_main_entry.cpp
    void _set_map(const Json& info, bool keep_self);
    void _place_self_and_snap();
    void _upsert_all(const Json& players, const Json& monsters);
    void _apply_inv(const Json& items, const Json& equipped_rec);

    // quil_main_self.cpp
    void _merge_self(const Json& msg);
    void _refresh_self_actor();
    void _on_level_rise(const Json& msg, int old_level);
    void _on_sect_joined();

    // quil_main_kills.cpp
    void _on_monster_spawn(const Json& msg);
    void _drop_corpse(const PendingRemoval& r);
    void _on_dead(const Json& msg);
    void _on_respawned(const Json& msg);

    // quil_main_settings.cpp
    /** The per-user folder; none for a controller made without a start-up environment. */
    std::optional<eng::DataFolder> _user_folder() const;
    void _load_credentials(const eng::DataFolder& folder);

    // quil_main_login.cpp: the login form
    std::string _form_user() const;
    std::string _form_pass() const;
    bool _form_remember() const;
    std::string _form_server() const;
    /** The server field hides and the status line shows in its place. */
    void _show_status_line();
    /** "Máy chủ": the server field (focused) or the status line, whichever is hidden. */
    void _toggle_server_field();
    /** "Hiện" / "Ẩn": shows or hides the password's characters. */
    void _toggle_password_shown();
    void _build_login_form(eng::Control& panel);
    void _build_login_actions(eng::Control& panel);

    // quil_main_startup.cpp
    void _ready();
    void _size_window();
    void _point_defs();
    void _build_net();
    void _build_world();
    void _build_ui_layer();
    void _connect_hud();
    void _build_screens();
    /** The darkening and flash washes, full screen at the back of the overlay layer. */
    void _build_trib_overlays();
    void _start_autologin();
    /** The packaged start-up picture over everything, for the first drawn frame only. */
    void _show_boot_splash();
    eng::Task _drop_boot_splash(eng::Handle<eng::Node> splash);

    std::unique_ptr<QuilStartupEnv> _env;  /**< set only for a controller that starts itself */
    bool _started = false;                 /**< start-up has run */
    /** Collaborators start-up makes that are not nodes. */
    std::unique_ptr<QuilScreensPort> _own_screens;
    std::unique_ptr<QuilDefsPort> _own_defs;
    std::unique_ptr<QuilClockPort> _own_clock;
};
