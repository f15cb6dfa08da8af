#pragma once
// What the main controller calls on its collaborators, one abstract class each, with exactly
// the operations it uses. The world view, the actors, the HUD, the panels, the effects layer,
// the network client and the account screens implement these; tests record them.
// Positions are world px; colours are 0..1 channels; durations are seconds.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "engine/render/texture.h"
#include "engine/ui/texture_region.h"
#include "game/defs/quil_defs_types.h"

/** The bag: list of item records, each shared with the panels (and with `equipped`). */
using QuilInventory = std::vector<eng::JsonRef>;
/** Worn equipment: slot -> item record (null handle for an empty slot). */
using QuilEquipped = std::map<std::string, eng::JsonRef, std::less<>>;

/** How a character crosses the map: flying rides over what stops a walker. */
enum class QuilFlight { Walking, Flying };

/** One monster as the world hands it on (target choice, AUTO, the minimap). */
struct QuilMonsterSnapshot {
    eng::Json id;         /**< the registry key as received */
    eng::Vec2 pos;        /**< x, y: the last server position, not the drawn one */
    double hp = 0.0;
    double hp_max = 0.0;
    bool dead = false;
    std::string species;
    bool boss = false;
    std::string name;     /**< the actor's display name */
};

/** The nearest character the world view found; the texts point into the view's own records and
 *  stay valid until its map changes. */
struct QuilNpcNear {
    bool found = false;
    std::string_view id;
    double dist = 0.0;       /**< px */
    std::string_view name;   /**< its display name; may be empty */
};

/** What the minimap draws of the current map. */
struct QuilMinimapTerrain {
    std::vector<eng::Rect2> paths;
    eng::Rect2 plaza;                    /**< zero size: none */
    std::vector<eng::Rect2> water;
    std::vector<eng::Rect2> buildings;   /**< one per house-like prop of the layout itself */
    eng::Color base_col{0.36f, 0.55f, 0.28f};
    eng::Color path_col{0.62f, 0.5f, 0.34f};
};

/** What the HUD's minimap draws, lent for the call: the spans point into the caller's buffers. */
struct QuilMinimap {
    float map_w = 2560.0f, map_h = 1792.0f;  /**< world px */
    eng::Vec2 self;
    std::span<const QuilMonsterSnapshot> monsters;
    const eng::Json& portals;                /**< list of portal records */
    std::span<const eng::Vec2> npcs;         /**< the map's roster characters */
    const QuilMinimapTerrain& terrain;
    float facing_ang = 1.5707964f;           /**< radians, y down: 0 right, pi/2 down */
};

/** Whether a change of a character's strain comes with a jolt. */
enum class QuilImpact { No, Yes };

/** One drawn character (own player, other player or monster). */
class QuilActorPort {
public:
    virtual ~QuilActorPort() = default;
    virtual double hp() const = 0;
    virtual void set_hp(double v) = 0;
    virtual double hp_max() const = 0;
    virtual void set_hp_max(double v) = 0;
    virtual std::string display_name() const = 0;
    virtual void set_display_name(std::string_view name) = 0;
    virtual void set_sub_text(std::string_view text) = 0;
    virtual eng::Vec2 position() const = 0;
    virtual void set_position(eng::Vec2 p) = 0;
    /** Accepts a facing name or a number, as the actor's own rule says. */
    virtual void set_facing(const eng::Json& f) = 0;
    virtual bool dead() const = 0;
    virtual void set_dead(bool v) = 0;
    virtual bool boss() const = 0;
    virtual void begin_spawn_fade() = 0;
    /** "idle", "walk", "run", "dodge", "fly" or "atk". */
    virtual void set_act(std::string_view act) = 0;
    /** One swing of the attack pose. */
    virtual void play_attack() = 0;
    /** Turns toward a world point. */
    virtual void face_toward(eng::Vec2 target) = 0;
    /** The hurt flash; from_pos, the hit's source, adds a knockback of that strength. */
    virtual void play_hurt(std::optional<eng::Vec2> from_pos = std::nullopt, double strength = 1.0) = 0;
    /** {"tex", "region"} of the character's first "down" idle frame, the effects layer's ghost
     *  of a caster; an empty record when there is none. */
    virtual eng::Json body_frame() const = 0;
    /** -1 facing left, else 1: the mirror of the character's effects. */
    virtual int facing_dir() const = 0;
    /** "" on foot, else a mount id; the look follows at the next draw. */
    virtual void set_mount(std::string_view mount) = 0;
    virtual void set_flying(bool flying) = 0;
    /** The tribulation's strain 0..1; hold: seconds before it eases back to 0 (0: it stays). */
    virtual void set_tribulation_strain(double level, QuilImpact impact = QuilImpact::No, double hold = 0.0) = 0;
};

/** The effects layer of the world view: transient effects that it owns and ages. */
class QuilFxPort {
public:
    virtual ~QuilFxPort() = default;
    virtual void clear_all() = 0;
    /** tex: a picture path, empty for a drawn shape. */
    virtual void spawn_fx(eng::Vec2 pos, std::string_view kind, int dir = 1, std::string_view tex = {},
                          eng::Color color = {1.0f, 0.85f, 0.4f}) = 0;
    virtual void spawn_strip(eng::Vec2 pos, std::string_view name, int dir = 1, float scale = 1.0f) = 0;
    virtual void spawn_projectile_strip(eng::Vec2 from, eng::Vec2 to, std::string_view name,
                                        float scale = 1.0f) = 0;
    /** size in px; pop above 1 enlarges the pop-in. */
    virtual void spawn_number(eng::Vec2 pos, std::string_view text, eng::Color color, float size = 24.0f,
                              float pop = 1.0f) = 0;
    virtual void spawn_burst(eng::Vec2 pos, eng::Color color = {1.0f, 0.78f, 0.35f}, bool big = false,
                             bool ring = true) = 0;
    virtual void spawn_ring(eng::Vec2 pos, eng::Color color = {1.0f, 0.85f, 0.45f}, float radius = 64.0f) = 0;
    /** to_pos (0, 0) means pos itself; empty targets mean to_pos alone; clone is a body_frame record. */
    virtual void spawn_glow(std::string_view kind, eng::Vec2 pos, int dir, eng::Color color, float scale = 1.0f,
                            eng::Vec2 to_pos = {}, const std::vector<eng::Vec2>& targets = {},
                            const eng::Json& clone = eng::empty_object(), int weapon_type = 5) = 0;
    virtual bool has_fx_kind(std::string_view kind) const = 0;
    virtual void tribulation_gather(const eng::Json& id, eng::Vec2 pos, bool phu = false) = 0;
    virtual void tribulation_strike(const eng::Json& id, eng::Vec2 pos, bool blocked, int bolt = 1,
                                    int bolts = 10, bool phu = false) = 0;
    virtual void tribulation_end(const eng::Json& id, eng::Vec2 pos, bool success) = 0;
    virtual void tribulation_remove(const eng::Json& id) = 0;
    virtual void tribulation_clear() = 0;
};

/** The world view: map, registries of characters, camera. */
class QuilWorldPort {
public:
    static constexpr double BASE_ZOOM = 0.5;   /**< the world drawn at half size */
    static constexpr double TRIB_ZOOM = 0.42;  /**< while the own character undergoes a tribulation */

    virtual ~QuilWorldPort() = default;
    virtual void set_visible(bool v) = 0;
    /** keep_self false also frees the own actor. */
    virtual void set_map(const eng::Json& info, bool keep_self) = 0;
    virtual std::string map_id() const = 0;
    virtual std::string map_name() const = 0;
    /** {title, sub, safe, min, max} of a map; an empty id means the current map. */
    virtual eng::Json map_identity(std::string_view mid = {}) const = 0;
    /** Makes the own actor anew from the state and returns it. */
    virtual QuilActorPort* make_self(const eng::Json& state) = 0;
    virtual QuilActorPort* self_actor() = 0;
    virtual void refresh_self_look(const eng::Json& state) = 0;
    virtual void set_cam_target(eng::Vec2 p, bool snap) = 0;
    virtual void upsert_player(const eng::Json& entry) = 0;
    /** The own actor for the own id, else the other player's, else null. */
    virtual QuilActorPort* player_actor(const eng::Json& id) = 0;
    /** {id, name, x, y, pk, flying} of another player in view (x, y: the last server
     *  position), or an empty record. */
    virtual eng::Json player_info(const eng::Json& id) const = 0;
    virtual void apply_player_visual(const eng::Json& id, const eng::Json& visual) = 0;
    virtual void remove_player(const eng::Json& id) = 0;
    virtual void upsert_monster(const eng::Json& entry) = 0;
    virtual void remove_monster(const eng::Json& id) = 0;
    virtual QuilActorPort* monster_actor(const eng::Json& id) = 0;
    /** Last server position, (-99999, -99999) when the id is not registered. */
    virtual eng::Vec2 monster_world_pos(const eng::Json& id) const = 0;
    /** A null id deselects every monster. */
    virtual void set_selected_monster(const eng::Json& id) = 0;
    virtual void refresh_story_npcs(int story) = 0;
    /** The first character of the map with that id; (-99999, -99999) when none. */
    virtual eng::Vec2 npc_pos(std::string_view npc_id) const = 0;
    /** The nearest visible character strictly within max_dist px; not found when none. */
    virtual QuilNpcNear nearest_npc(eng::Vec2 pos, double max_dist) const = 0;
    /** The quest_spot records to draw and pick, in place of the last list. */
    virtual void set_quest_spots(const eng::Json& spots) = 0;
    /** The route marker on the ground; (-99999, -99999) and "" take it away. */
    virtual void set_path_marker(eng::Vec2 at, std::string_view label) = 0;
    /** The own level, for the level tone of portal signs. */
    virtual void set_player_level(int level) = 0;
    virtual QuilFxPort& fx() = 0;

    // ---- the current map and its collision ---------------------------------------------
    /** The current map's width and height, world px. */
    virtual eng::Vec2 map_size() const = 0;
    /** The current map's portal records, kept by the view until the next set_map. */
    virtual const eng::Json& map_portals() const = 0;
    /** What a portal's signboard says, for the "come closer" hint. */
    virtual std::string portal_sign_text(const eng::Json& portal) const = 0;
    /** The minimap's terrain of the current map, kept like the portals. */
    virtual const QuilMinimapTerrain& minimap_terrain() const = 0;
    /** The nearest allowed point for a character of that radius (px). */
    virtual eng::Vec2 collide(eng::Vec2 pos, float radius, QuilFlight flight) const = 0;
    virtual bool is_blocked(eng::Vec2 pos, float radius, QuilFlight flight) const = 0;
    /** Clamped by the view to its zoom range; the zoom eases toward it. */
    virtual void set_zoom_target(double z) = 0;
    /** Moves the placed view by a screen offset until the camera is next applied (the shake). */
    virtual void offset_view(eng::Vec2 offset) = 0;
    /** Every monster in registry order; the list is the view's own, refilled by each call in
     *  place, so a frame allocates nothing once it has grown. */
    virtual const std::vector<QuilMonsterSnapshot>& monsters_snapshot() = 0;

    /** The picture of a character of a sect (0: none) and gender ("m" or "f"): a strip's first
     *  frame or a whole picture; invalid for none. */
    virtual eng::TextureRegion char_tex(int sect, std::string_view gender) const {
        (void)sect;
        (void)gender;
        return {};
    }
};

/** The HUD. */
class QuilHudPort {
public:
    virtual ~QuilHudPort() = default;
    virtual void set_visible(bool v) = 0;
    /** The owner's own state record, kept by the HUD as that same handle (null: empty). */
    virtual void set_self(const eng::JsonRef& state) = 0;
    virtual void set_map_name(std::string_view name) = 0;
    virtual void set_quest(const eng::Json& quest, bool claimable) = 0;
    virtual void add_chat(std::string_view name, std::string_view text, bool system = false) = 0;
    virtual void toast(std::string_view text) = 0;
    virtual void show_dead(double seconds) = 0;
    virtual void hide_dead() = 0;
    /** The own tribulation runs: phase "gather" or "strike". */
    virtual void set_tribulation(int bolt, int bolts, std::string_view phase) = 0;
    virtual void hide_tribulation() = 0;
    virtual void set_auto(bool on) = 0;
    virtual void set_potions(int hp_count, int mp_count) = 0;
    virtual void start_cooldown(int idx, double cd) = 0;
    virtual bool cooldown_ready(int idx) const = 0;
    /** Seconds of the skill's cooldown still to run; 0 when ready. */
    virtual double cooldown_remaining(int idx) const = 0;

    /** The joystick's movement: zero when idle, else a direction times a strength up to 1. */
    virtual eng::Vec2 move_vec() const = 0;
    virtual bool chat_focused() const = 0;
    virtual bool dialogue_open() const = 0;
    /** Opens the dialogue box on one line, typed out from nothing. */
    virtual void show_dialogue(std::string_view speaker, std::string_view text) = 0;
    virtual void hide_dialogue() = 0;
    /** The line in the box is not yet shown whole. */
    virtual bool dialogue_typing() const = 0;
    virtual void dialogue_finish_typing() = 0;
    /** The interact button's text; "" hides it. */
    virtual void set_interact(std::string_view text) = 0;
    /** The objective strip's text (the HUD adds its own prefix); "" hides it. */
    virtual void set_objective(std::string_view text) = 0;
    /** The attack button pulses while on. */
    virtual void set_highlight_attack(bool on) = 0;
    /** Whether a full-screen panel is open; written every frame. */
    virtual void set_panels_open(bool open) = 0;
    virtual void close_menu() = 0;
    virtual void set_minimap(const QuilMinimap& minimap) = 0;
    /** An empty text hides the trial line; guardian_hp below 0 hides the guardian's bar. */
    virtual void set_trial(std::string_view text, double guardian_hp = -1.0, double guardian_max = 1.0) = 0;
    /** An empty name hides the boss bar. */
    virtual void set_boss(std::string_view name, double hp, double hp_max) = 0;
    /** The skill ids on the number keys 1 to 7, in order. */
    virtual std::vector<int> hotbar_order() const = 0;
    /** Whether the breakthrough button is shown. */
    virtual bool breakthrough_shown() const = 0;
    /** Puts a skill on a slot 0..3 (0 the main button) and says so. */
    virtual void assign_skill(int slot, int skill_idx) = 0;
};

/**
 * The full-screen panels. The owner writes the state fields (self_state is the owner's own
 * record, shared) before it calls refresh.
 */
class QuilPanelsPort {
public:
    virtual ~QuilPanelsPort() = default;
    virtual void refresh() = 0;
    virtual bool is_open() const = 0;
    /** Opens the panel of that kind; the kind already open closes instead. */
    virtual void open_panel(std::string_view kind) = 0;
    /** Closes the open panel (Escape, a teleport) and forgets the bag's selection. */
    virtual void close() = 0;
    /** The ranking the ranking panel shows: "level" or "power". */
    virtual std::string rank_kind() const = 0;
    virtual void show_rank(std::string_view kind, const eng::Json& rows) = 0;
    virtual void show_checkin(int day, bool claimed, const eng::Json& rewards) = 0;

    eng::JsonRef self_state;  /**< the owner's own state record, not a copy */
    QuilInventory items;      /**< bag entries, shared with the owner */
    QuilEquipped equipped;    /**< equipped entries, shared with the bag where the uid matches */
    bool auto_on = false;
    int auto_hp_pct = 40;     /**< AUTO's hit-point potion threshold, percent */
    int auto_mp_pct = 30;     /**< AUTO's mana potion threshold, percent */
};

/** The sect choice screen: it emits the choice itself; the owner only opens and closes it. */
class QuilSectChoicePort {
public:
    virtual ~QuilSectChoicePort() = default;
    /** Opens at the first step with nothing chosen; gender "m" or "f" picks the pictures. */
    virtual void show_choice(std::string_view gender) = 0;
    virtual void hide_choice() = 0;
    virtual bool shown() const = 0;
};

/** The network client's sending side. */
class QuilNetPort {
public:
    virtual ~QuilNetPort() = default;
    /** False when nothing was sent (no open connection). */
    virtual bool send(const eng::Json& msg) = 0;
};

/** The main controller's own account screens and centre banner. */
class QuilScreensPort {
public:
    virtual ~QuilScreensPort() = default;
    virtual void show_login() = 0;
    virtual void hide_login() = 0;
    virtual void show_create() = 0;
    virtual void hide_create() = 0;
    virtual void set_login_status(std::string_view text) = 0;
    virtual void show_banner(std::string_view text, std::string_view sub, double dur) = 0;
};

/** The game data lookups the main controller needs. */
class QuilDefsPort {
public:
    virtual ~QuilDefsPort() = default;
    /** realm: the state's own realm text; empty means derived from the level. */
    virtual std::string realm_text(std::string_view realm, int level) const = 0;
    virtual std::string sect_name(int sect) const = 0;
    virtual std::string branch_name(int sect, int branch) const = 0;
    virtual std::string element_name(int element) const = 0;
    virtual std::string item_name(std::string_view def) const = 0;
    /** The sect's welcome conversation: list of {speaker, text}, placeholders unresolved. */
    virtual eng::Json sect_choice_dialogue(int sect) const = 0;
    /** Skill idx (0..7) of a sect and branch; the record stays valid while the port lives, so
     *  a frame can read it without a copy. */
    virtual const eng::Json& skill(int sect, int idx, int branch) const = 0;
    /** The opening quest numbered n; an empty record when the document has none. */
    virtual const eng::Json& opening_quest(int n) const = 0;
    /** The sect's branch with that id, else its first; an empty record for an unknown sect. The
     *  record stays valid while the port lives, as skill's does. */
    virtual const eng::Json& branch_def(int sect, int branch) const = 0;
    /** The colour of elements 1..5, else grey. */
    virtual eng::Color element_color(int element) const = 0;
    /** The movement speed factor of a mount ("" on foot) with the chosen flying sword. */
    virtual double mount_speed(std::string_view mount, std::string_view phi_kiem) const = 0;
    /** The characters that stand on a map, positions in world px. */
    virtual std::vector<QuilNpcSpot> td_npcs(std::string_view map_id) const = 0;
    /** The document's map records in document order ("spawn" as stored, unscaled); an empty list
     *  without a document. */
    virtual const eng::Json& maps() const = 0;
    /** Whether the player may ride that mount ("" always) at that level and story step. */
    virtual bool mount_unlocked(std::string_view mount, int level, int story, bool preview) const = 0;
    /** The level that unlocks a mount; 0 for none. */
    virtual int mount_unlock_level(std::string_view mount) const = 0;
    virtual std::string mount_name(std::string_view mount) const = 0;
    /** The order the mount button steps through; "" is on foot. */
    virtual std::span<const std::string_view> mount_cycle() const = 0;
    /** A map's display name; its id when the table has none. */
    virtual std::string map_name(std::string_view map_id) const = 0;
    /** What a breakthrough at that level needs and protects. */
    virtual QuilTribulationInfo tribulation_info(int level) const = 0;
    /** The resource path of an item record's picture; empty when it has none. */
    virtual std::string item_icon(const eng::Json& item) const = 0;
    /** The characters' daily remarks: records {npc, name, stages {stage: [lines]}}. */
    virtual const eng::Json& npc_daily_dialogue() const = 0;
    /** The sect records (id, name, philosophy, …), a copy. */
    virtual eng::Json sects() const = 0;
};

/** The monotonic millisecond clock. */
class QuilClockPort {
public:
    virtual ~QuilClockPort() = default;
    virtual int64_t now_msec() const = 0;
};
