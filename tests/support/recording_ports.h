#pragma once
// Recording stand-ins for the main controller's collaborators. Each call lands in one shared
// CallLog as {name, args}; the world keeps small real registries so that handlers that look
// actors up see the effect of earlier messages.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/core/ports.h"
#include "game/core/quil_defs_bridge.h"

class CallLog {
public:
    struct Call {
        std::string name;
        eng::Json args;
    };
    /** False: count calls only (benchmarks), true: keep every call with its arguments. */
    bool keep_args = true;
    std::vector<Call> calls;
    size_t total = 0;

    template <typename F>
    void add(const char* name, F&& args) {
        ++total;
        if (keep_args) calls.push_back({name, args()});
    }
    void add(const char* name) {
        add(name, [] { return eng::Json::object(); });
    }
    size_t count(std::string_view name) const;
    /** The last call of that name; null args when there is none. */
    const eng::Json& last(std::string_view name) const;
    std::vector<const Call*> all(std::string_view name) const;
    void clear() { calls.clear(); total = 0; }
};

class FakeActor : public QuilActorPort {
public:
    double hp_v = 100, hp_max_v = 100;
    std::string name, sub;
    eng::Vec2 pos;
    eng::Json facing;
    bool dead_v = false, boss_v = false;
    int spawn_fades = 0;
    std::string act;
    int attacks = 0;      /**< play_attack calls */
    std::vector<eng::Vec2> faced;  /**< face_toward points, in order */
    struct Hurt {
        std::optional<eng::Vec2> from;
        double strength;
    };
    std::vector<Hurt> hurts;       /**< play_hurt calls, in order */
    eng::Json frame = eng::Json::object();  /**< what body_frame answers */
    int dir = 1;
    std::string mount;
    bool flying = false;
    eng::Json id;         /**< the registry key as received (monsters) */
    std::string species;  /**< monsters */
    /** The last set_tribulation_strain: level, impact, hold. */
    double strain = 0.0, strain_hold = 0.0;
    QuilImpact strain_impact = QuilImpact::No;
    int strain_calls = 0;

    double hp() const override { return hp_v; }
    void set_hp(double v) override { hp_v = v; }
    double hp_max() const override { return hp_max_v; }
    void set_hp_max(double v) override { hp_max_v = v; }
    std::string display_name() const override { return name; }
    void set_display_name(std::string_view n) override { name = n; }
    void set_sub_text(std::string_view t) override { sub = t; }
    eng::Vec2 position() const override { return pos; }
    void set_position(eng::Vec2 p) override { pos = p; }
    void set_facing(const eng::Json& f) override { facing = f; }
    bool dead() const override { return dead_v; }
    void set_dead(bool v) override { dead_v = v; }
    bool boss() const override { return boss_v; }
    void begin_spawn_fade() override { ++spawn_fades; }
    void set_act(std::string_view a) override { act = a; }
    void play_attack() override {
        ++attacks;
        act = "atk";
    }
    void face_toward(eng::Vec2 target) override { faced.push_back(target); }
    void play_hurt(std::optional<eng::Vec2> from, double strength) override { hurts.push_back({from, strength}); }
    eng::Json body_frame() const override { return frame; }
    int facing_dir() const override { return dir; }
    void set_mount(std::string_view m) override { mount = m; }
    void set_flying(bool f) override { flying = f; }
    void set_tribulation_strain(double level, QuilImpact impact, double hold) override {
        strain = level;
        strain_impact = impact;
        strain_hold = hold;
        ++strain_calls;
    }
};

/** Records every call; remembers how long each kind lives, as the real layer's lifetimes say,
 *  so has_fx_kind answers as the layer would after the same spawns and advance() steps. */
class RecordingFx : public QuilFxPort {
public:
    explicit RecordingFx(CallLog& log) : _log(log) {}
    /** Ages what was spawned by dt seconds. */
    void advance(double dt) { _age += dt; }
    void clear_all() override;
    void spawn_fx(eng::Vec2 pos, std::string_view kind, int dir, std::string_view tex, eng::Color color) override;
    void spawn_strip(eng::Vec2 pos, std::string_view name, int dir, float scale) override;
    void spawn_projectile_strip(eng::Vec2 from, eng::Vec2 to, std::string_view name, float scale) override;
    void spawn_number(eng::Vec2 pos, std::string_view text, eng::Color color, float size, float pop) override;
    void spawn_burst(eng::Vec2 pos, eng::Color color, bool big, bool ring) override;
    void spawn_ring(eng::Vec2 pos, eng::Color color, float radius) override;
    void spawn_glow(std::string_view kind, eng::Vec2 pos, int dir, eng::Color color, float scale, eng::Vec2 to_pos,
                    const std::vector<eng::Vec2>& targets, const eng::Json& clone, int weapon_type) override;
    bool has_fx_kind(std::string_view kind) const override;
    void tribulation_gather(const eng::Json& id, eng::Vec2 pos, bool phu) override;
    void tribulation_strike(const eng::Json& id, eng::Vec2 pos, bool blocked, int bolt, int bolts, bool phu) override;
    void tribulation_end(const eng::Json& id, eng::Vec2 pos, bool success) override;
    void tribulation_remove(const eng::Json& id) override;
    void tribulation_clear() override;

private:
    void _live(std::string_view kind, double dur);

    CallLog& _log;
    double _age = 0.0;  /**< seconds advanced */
    /** kind -> the age at which its last live effect ends; bounded by the number of kinds. */
    std::map<std::string, double, std::less<>> _ends;
};

class FakeWorld : public QuilWorldPort {
public:
    explicit FakeWorld(CallLog& log) : _log(log), _fx(log) {}
    bool visible = false;
    std::string current_map;
    std::string current_name;
    int player_level = 0;
    std::unique_ptr<FakeActor> me;
    std::string self_id;  /**< the id text of the state the own actor was made from */
    /** Registries keyed by the id's text form, as the real view compares them. */
    std::map<std::string, std::unique_ptr<FakeActor>> monsters;
    std::map<std::string, eng::Json> players;
    /** Other players drawn in view; upsert_player keeps only the entry, tests add these. */
    std::map<std::string, std::unique_ptr<FakeActor>> player_actors;
    eng::Json selected;
    /** Monster keys in the order their actors were made, as the real registry walks them. */
    std::vector<std::string> monster_order;
    // ---- the map: its size and portals, and walls that stop walkers and flyers alike
    float width = 2560.0f, height = 1792.0f;
    eng::Json portal_list = eng::Json::array();
    QuilMinimapTerrain terrain;
    std::vector<eng::Rect2> walls;
    mutable int blocked_tests = 0;  /**< is_blocked calls, for the steering's probe count */
    double zoom_target = BASE_ZOOM;
    eng::Vec2 view_offset;  /**< the offsets asked since the camera was last placed, summed */

    FakeActor* monster(std::string_view id);
    /** Another player's actor at pos. */
    FakeActor& add_player_actor(const eng::Json& id, eng::Vec2 pos);
    RecordingFx& recording_fx() { return _fx; }

    void set_visible(bool v) override { visible = v; }
    void set_map(const eng::Json& info, bool keep_self) override;
    std::string map_id() const override { return current_map; }
    std::string map_name() const override { return current_name; }
    eng::Json map_identity(std::string_view mid) const override;
    QuilActorPort* make_self(const eng::Json& state) override;
    QuilActorPort* self_actor() override { return me.get(); }
    void refresh_self_look(const eng::Json& state) override;
    void set_cam_target(eng::Vec2 p, bool snap) override;
    void upsert_player(const eng::Json& entry) override;
    /** The own actor for the id of the state it was made from, else one of player_actors. */
    QuilActorPort* player_actor(const eng::Json& id) override;
    /** {id, name, x, y, pk, flying} of a registered player. */
    eng::Json player_info(const eng::Json& id) const override;
    /** "Sign(<to>)". */
    std::string portal_sign_text(const eng::Json& portal) const override;
    void apply_player_visual(const eng::Json& id, const eng::Json& visual) override;
    void remove_player(const eng::Json& id) override;
    void upsert_monster(const eng::Json& entry) override;
    void remove_monster(const eng::Json& id) override;
    QuilActorPort* monster_actor(const eng::Json& id) override;
    eng::Vec2 monster_world_pos(const eng::Json& id) const override;
    void set_selected_monster(const eng::Json& id) override;
    void refresh_story_npcs(int story) override;
    void set_player_level(int level) override { player_level = level; }
    std::map<std::string, eng::Vec2, std::less<>> npc_spots;  /**< the map's characters by id */
    eng::Vec2 npc_pos(std::string_view npc_id) const override {
        auto it = npc_spots.find(npc_id);
        return it == npc_spots.end() ? eng::Vec2{-99999.0f, -99999.0f} : it->second;
    }
    /** Over npc_spots; the name is the id. */
    QuilNpcNear nearest_npc(eng::Vec2 pos, double max_dist) const override;
    eng::Json quest_spots = eng::Json::array();
    void set_quest_spots(const eng::Json& spots) override;
    eng::Vec2 marker{-99999.0f, -99999.0f};  /**< the route marker, as last set */
    std::string marker_label;
    void set_path_marker(eng::Vec2 at, std::string_view label) override;
    QuilFxPort& fx() override { return _fx; }
    eng::Vec2 map_size() const override { return {width, height}; }
    const eng::Json& map_portals() const override { return portal_list; }
    const QuilMinimapTerrain& minimap_terrain() const override { return terrain; }
    /** Clamped inside the map, then pushed out of every wall grown by the radius. */
    eng::Vec2 collide(eng::Vec2 pos, float radius, QuilFlight flight) const override;
    bool is_blocked(eng::Vec2 pos, float radius, QuilFlight flight) const override;
    void set_zoom_target(double z) override { zoom_target = z; }
    void offset_view(eng::Vec2 offset) override { view_offset += offset; }
    const std::vector<QuilMonsterSnapshot>& monsters_snapshot() override;

private:
    CallLog& _log;
    RecordingFx _fx;
    std::vector<QuilMonsterSnapshot> _snapshot;
};

class RecordingHud : public QuilHudPort {
public:
    explicit RecordingHud(CallLog& log) : _log(log) {}
    bool visible = false;
    std::map<int, double> cooldowns;  /**< skill -> seconds started */
    eng::Vec2 joystick;
    bool chat = false, dialogue = false, breakthrough = false;
    bool typing = false;  /**< the dialogue line is still typing; show_dialogue sets it */
    std::vector<int> hotbar;
    /** The last minimap record, copied out of the caller's buffers. */
    struct Minimap {
        float map_w = 0, map_h = 0;
        eng::Vec2 self;
        std::vector<QuilMonsterSnapshot> monsters;
        eng::Json portals;
        std::vector<eng::Vec2> npcs;
        QuilMinimapTerrain terrain;
        float facing_ang = 0;
    } minimap;
    void set_visible(bool v) override { visible = v; }
    void set_self(const eng::JsonRef& state) override;
    void set_map_name(std::string_view name) override;
    void set_quest(const eng::Json& quest, bool claimable) override;
    void add_chat(std::string_view name, std::string_view text, bool system) override;
    void toast(std::string_view text) override;
    void show_dead(double seconds) override;
    void hide_dead() override;
    void set_tribulation(int bolt, int bolts, std::string_view phase) override;
    void hide_tribulation() override;
    void set_auto(bool on) override;
    void set_potions(int hp_count, int mp_count) override;
    void start_cooldown(int idx, double cd) override;
    bool cooldown_ready(int idx) const override { return !cooldowns.contains(idx); }
    /** The seconds a cooldown was started with, as if none of it had run. */
    double cooldown_remaining(int idx) const override {
        auto it = cooldowns.find(idx);
        return it == cooldowns.end() ? 0.0 : it->second;
    }
    eng::Vec2 move_vec() const override { return joystick; }
    bool chat_focused() const override { return chat; }
    bool dialogue_open() const override { return dialogue; }
    void show_dialogue(std::string_view speaker, std::string_view text) override;
    void hide_dialogue() override;
    bool dialogue_typing() const override { return typing; }
    void dialogue_finish_typing() override;
    void set_interact(std::string_view text) override;
    void set_objective(std::string_view text) override;
    void set_highlight_attack(bool on) override;
    void set_panels_open(bool open) override;
    void close_menu() override { _log.add("close_menu"); }
    void set_minimap(const QuilMinimap& m) override;
    void set_trial(std::string_view text, double guardian_hp, double guardian_max) override;
    void set_boss(std::string_view name, double hp, double hp_max) override;
    std::vector<int> hotbar_order() const override { return hotbar; }
    bool breakthrough_shown() const override { return breakthrough; }
    void assign_skill(int slot, int skill_idx) override;

private:
    CallLog& _log;
};

class RecordingPanels : public QuilPanelsPort {
public:
    explicit RecordingPanels(CallLog& log) : _log(log) {}
    bool open = false;
    std::string open_kind;           /**< the kind open_panel last opened */
    std::string ranking = "level";
    void refresh() override;
    bool is_open() const override { return open; }
    /** Opens a kind, or closes it when it is the one open, as the real panels do. */
    void open_panel(std::string_view kind) override;
    void close() override;
    std::string rank_kind() const override { return ranking; }
    void show_rank(std::string_view kind, const eng::Json& rows) override;
    void show_checkin(int day, bool claimed, const eng::Json& rewards) override;

private:
    CallLog& _log;
};

class RecordingNet : public QuilNetPort {
public:
    explicit RecordingNet(CallLog& log) : _log(log) {}
    std::vector<eng::Json> sent;
    bool accepts = true;  /**< false: every send is refused (a socket not open) and not recorded */
    bool send(const eng::Json& msg) override;

private:
    CallLog& _log;
};

class RecordingScreens : public QuilScreensPort {
public:
    explicit RecordingScreens(CallLog& log) : _log(log) {}
    void show_login() override { _log.add("show_login"); }
    void hide_login() override { _log.add("hide_login"); }
    void show_create() override { _log.add("show_create"); }
    void hide_create() override { _log.add("hide_create"); }
    void set_login_status(std::string_view text) override;
    void show_banner(std::string_view text, std::string_view sub, double dur) override;

private:
    CallLog& _log;
};

class RecordingSectChoice : public QuilSectChoicePort {
public:
    explicit RecordingSectChoice(CallLog& log) : _log(log) {}
    bool open = false;
    std::string gender;  /**< of the last show_choice */
    void show_choice(std::string_view g) override;
    void hide_choice() override;
    bool shown() const override { return open; }

private:
    CallLog& _log;
};

/** Fixed, recognisable texts for every lookup. */
class FakeDefs : public QuilDefsPort {
public:
    eng::Json dialogue = eng::Json::array();  /**< the welcome conversation of every sect */
    eng::Json skill_list = eng::Json::array();  /**< the skills of every sect and branch, by index */
    eng::Json quests = eng::Json::array();      /**< the opening quests, each with its "n" */
    double sword_speed = 1.6;                   /**< the flying sword's speed factor */
    std::vector<QuilNpcSpot> npcs;              /**< the roster of every map */
    eng::Json daily_dialogue = eng::Json::array();  /**< the characters' daily remarks */
    eng::Json sect_list = eng::Json::array();       /**< the sect records */
    std::string realm_text(std::string_view realm, int level) const override;
    std::string sect_name(int sect) const override { return "Sect" + std::to_string(sect); }
    std::string branch_name(int sect, int branch) const override;
    std::string element_name(int element) const override { return "Elem" + std::to_string(element); }
    std::string item_name(std::string_view def) const override { return "Name(" + std::string(def) + ")"; }
    eng::Json sect_choice_dialogue(int) const override { return dialogue; }
    /** skill_list[idx], else an empty record (every key at its reader's default). */
    const eng::Json& skill(int sect, int idx, int branch) const override;
    const eng::Json& opening_quest(int n) const override {
        for (const eng::Json& q : quests) {
            if (eng::read_int(q, "n", -1) == n) return q;
        }
        return eng::empty_object();
    }
    /** The built-in sects' branches: sect s, branch b carries weapon type 2 (s - 1) + b, for s
     *  in 1..3 and b in 1..2; an empty record otherwise. */
    const eng::Json& branch_def(int sect, int branch) const override;
    eng::Color element_color(int element) const override { return _real.element_color(element); }
    double mount_speed(std::string_view mount, std::string_view) const override {
        return mount.empty() ? 1.0 : sword_speed;
    }
    /** Rosters by map; a map not listed has the roster `npcs`. */
    std::map<std::string, std::vector<QuilNpcSpot>, std::less<>> map_npcs;
    std::vector<QuilNpcSpot> td_npcs(std::string_view map_id) const override {
        auto it = map_npcs.find(map_id);
        return it == map_npcs.end() ? npcs : it->second;
    }
    eng::Json map_list = eng::Json::array();  /**< the document's maps */
    const eng::Json& maps() const override { return map_list; }
    // The mount rules are built in, so the double answers with the real ones.
    bool mount_unlocked(std::string_view mount, int level, int story, bool preview) const override {
        return _real.mount_unlocked(mount, level, story, preview);
    }
    int mount_unlock_level(std::string_view mount) const override { return _real.mount_unlock_level(mount); }
    std::string mount_name(std::string_view mount) const override { return _real.mount_name(mount); }
    std::span<const std::string_view> mount_cycle() const override { return _real.mount_cycle(); }
    std::string map_name(std::string_view map_id) const override { return "Map(" + std::string(map_id) + ")"; }
    QuilTribulationInfo tribulation_info(int level) const override { return _real.tribulation_info(level); }
    std::string item_icon(const eng::Json& item) const override { return _real.item_icon(item); }
    const eng::Json& npc_daily_dialogue() const override { return daily_dialogue; }
    eng::Json sects() const override { return sect_list; }

private:
    QuilDefsBridge _real;
};

class ManualClock : public QuilClockPort {
public:
    int64_t now = 1000000;
    int64_t now_msec() const override { return now; }
};
