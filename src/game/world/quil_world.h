#pragma once
// QuilWorld: the map view. A y-sorted node that is its own camera (its scale is the zoom, its
// position puts the camera point at the centre of the view), holding every character of the map
// as a QuilActor child, the effects layer `fx`, the ground and leaf layers, props and critters.
// It is made once, hidden, at start-up and lives for the whole run.
//
// Members are defined by concern:
//   quil_world.cpp           children, the frame step, the port's small operations
//   quil_world_camera.cpp    camera and zoom
//   quil_world_entries.cpp   other players and monsters (entries, removal, lookups, selection)
//   quil_world_npcs.cpp      non-player characters and the own actor
//   quil_world_picking.cpp   tap picking and its signals
//   quil_world_map.cpp       map set-up and props
//   quil_world_facts.cpp     questions about maps, ground and the own flying sword
//   quil_world_hash.cpp      the position hash behind props' phases and the ground's variety
// The registries are QuilWorldRegistry; map facts QuilMapFacts; prop placement QuilPropPlacer;
// collision QuilCollision; the look helpers QuilWorldLooks; the ground QuilGroundPainter; prop
// drawing QuilPropPainter; critters, leaves and motes QuilAmbient and QuilAmbientPainter.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/io/json.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "game/core/ports.h"
#include "game/defs/quil_defs_types.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_collision.h"
#include "game/world/quil_ground_painter.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_prop_painter.h"
#include "game/world/quil_prop_placer.h"
#include "game/world/quil_world_registry.h"

class QuilAmbient;
class QuilFxLayer;

class QuilWorld : public eng::Node, public QuilWorldPort {
public:
    using Json = eng::Json;
    class GroundLayer;
    class PropNode;
    class CritterNode;
    class LeafLayer;

    // ---- constants --------------------------------------------------------------------------
    static constexpr double CHAR_H = 128.0;     /**< px: every player, and NPCs without a height */
    /** MONSTER_H: a species' drawn height, px (190 for an unlisted boss, else 104). */
    static double monster_h(std::string_view species, bool boss);
    /** MONSTER_COL: a species' body colour. */
    static eng::Color monster_col(std::string_view species);
    static constexpr eng::Vec2 NO_POS{-99999.0f, -99999.0f};

    QuilWorld();
    ~QuilWorld() override;

    // ---- the current map (set by set_map) ---------------------------------------------------
    double map_w = 2560.0;                 /**< px */
    double map_h = 1792.0;                 /**< px */
    bool safe = true;
    Json portals = Json::array();          /**< portal records */
    // ---- written by the main controller -----------------------------------------------------
    Json quest_spots = Json::array();      /**< quest_spot records: drawn on the ground, picked first */
    eng::Vec2 path_marker = NO_POS;        /**< the route marker; none while x <= -90000 */
    std::string path_marker_label;
    int player_level = 0;                  /**< the own level, for portal signs */
    // ---- camera -----------------------------------------------------------------------------
    eng::Vec2 cam{1280.0f, 896.0f};        /**< camera centre, world px */
    double zoom = BASE_ZOOM;
    double zoom_target = BASE_ZOOM;
    // ---- clocks -----------------------------------------------------------------------------
    double _t = 0.0;                       /**< s since creation; the world's own animations */
    eng::Vec2 _last_tap_pos{-9999.0f, -9999.0f};  /**< canvas px of the last accepted tap */
    int64_t _last_tap_msec = 0;            /**< monotonic clock ms of the last accepted tap */

    // ---- signals of tap picking -------------------------------------------------------------
    eng::Signal<const Json&> spot_tapped;     /**< the quest_spot record */
    eng::Signal<std::string_view> npc_tapped; /**< the NPC id */
    eng::Signal<const Json&> portal_tapped;   /**< the portal record */
    eng::Signal<const Json&> player_tapped;   /**< the registry key as received */
    eng::Signal<const Json&> monster_tapped;  /**< the registry key as received */
    eng::Signal<eng::Vec2> ground_tapped;     /**< the world point */

    // ---- camera (quil_world_camera.cpp) -----------------------------------------------------
    /** The visible viewport in canvas px: the interface's area, else the base canvas. */
    eng::Vec2 view_size() const;
    eng::Vec2 visible_world_size() const;
    void set_zoom_target(double z) override;
    eng::Vec2 screen_to_world(eng::Vec2 pos) const;
    /** The camera centre nearest to p that keeps the map filling the view (small maps centred). */
    eng::Vec2 clamp_cam(eng::Vec2 p) const;
    void set_cam_target(eng::Vec2 p, bool snap = false) override;
    void _apply_cam();
    /** The camera's visible world rectangle (cam ± half the visible world size). */
    eng::Rect2 visible_rect() const;
    /** What the ground draws: the visible rectangle grown by 80 px. */
    eng::Rect2 ground_view_rect() const { return visible_rect().grown(QuilGroundPainter::VIEW_MARGIN); }
    /** What ambient life and the grass tufts cover: the visible rectangle grown by 120 px. */
    eng::Rect2 _view_rect() const { return visible_rect().grown(120.0f); }

    // ---- other players and monsters (quil_world_entries.cpp) -------------------------------
    void upsert_player(const Json& entry) override;
    void apply_player_visual(const Json& id, const Json& visual) override;
    void remove_player(const Json& id) override;
    /** The own actor for the own id, else the registered one, else null. */
    QuilActor* player_actor(const Json& id) override;
    /** {id, name, x, y, pk, flying}, or {} when not registered. */
    Json player_info(const Json& id) const override;
    void upsert_monster(const Json& entry) override;
    void remove_monster(const Json& id) override;
    QuilActor* monster_actor(const Json& id) override;
    eng::Vec2 monster_world_pos(const Json& id) const override;
    /** Every monster in registry order; the list is the world's own, refilled by each call. */
    const std::vector<QuilMonsterSnapshot>& monsters_snapshot() override;
    void set_selected_monster(const Json& id) override;

    // ---- NPCs and the own actor (quil_world_npcs.cpp) ---------------------------------------
    struct NpcRecord {
        eng::Handle<QuilActor> actor;
        std::string id;
        eng::Vec2 pos;   /**< fixed position, world px */
    };
    void _spawn_npcs();
    /** The first NPC of the map with that id, hidden or not; NO_POS when none. */
    eng::Vec2 npc_pos(std::string_view npc_id) const override;
    QuilNpcNear nearest_npc(eng::Vec2 pos, double max_dist) const override;
    void set_quest_spots(const Json& spots) override { quest_spots = spots; }
    void refresh_story_npcs(int story) override;
    QuilActor* make_self(const Json& state) override;
    void refresh_self_look(const Json& state) override;
    QuilActor* self_actor() override { return _self.get(); }
    QuilActor* own_actor() const { return _self.get(); }
    /** Makes another actor the own one (capture tools); null clears it. */
    void set_self_actor(QuilActor* actor);
    const std::vector<NpcRecord>& npcs() const { return _npcs; }

    // ---- tap picking (quil_world_picking.cpp) -----------------------------------------------
    /** A press that no control took; the self-test hands touches straight here. */
    bool _handle_tap(const eng::InputEvent& event);

    // ---- map set-up (quil_world_map.cpp) ----------------------------------------------------
    /** Switches to a map: its record, layout, props, footprints and NPCs; keep_self false also
     *  frees the own actor. The quest spots, the route marker and the camera are the caller's. */
    void set_map(const Json& info, bool keep_self = true) override;
    std::string map_id() const override { return _map_id; }
    /** The current map's id without a copy (drawing code asks every frame). */
    std::string_view map_id_view() const { return _map_id; }
    /** Counts set_map calls: what was made for one map is stale when it changes. */
    uint64_t map_generation() const { return _map_generation; }
    std::string map_name() const override { return _map_name; }
    /** Places the props and makes their nodes and footprints. */
    void _build_props(const Json& info);
    /** Two whole numbers (cut toward zero) -> 0..0.999 in steps of 0.001 (quil_world_hash.cpp). */
    static double _hash2(double x, double y);

    QuilMapLayout _layout;                       /**< the current map's ground layout, world px */
    std::vector<QuilPlacedProp> _props;          /**< in placing order */
    QuilCollision _collision;                    /**< _colliders and _tall_colliders of the props */
    std::vector<eng::Handle<PropNode>> _sway_nodes;

    // ---- map facts (quil_world_facts.cpp) ---------------------------------------------------
    /** An empty id means the current map. */
    Json map_identity(std::string_view mid = {}) const override;
    std::pair<int, int> map_level_range(std::string_view mid) const { return QuilMapFacts::map_level_range(mid); }
    std::vector<std::string> map_species_names(std::string_view mid, size_t limit = 3) const {
        return QuilMapFacts::map_species_names(mid, limit);
    }
    QuilPortalSign portal_sign(const Json& portal) const;
    std::string portal_sign_text(const Json& portal) const override;
    std::string_view ground_kind_at(eng::Vec2 pos) const;
    /** "kind@x,y on ground" for every bare vegetation prop on stone or water; empty when none. */
    std::vector<std::string> vegetation_violations() const;
    /** Built with the map; the minimap reads it every frame. */
    const QuilMinimapTerrain& minimap_terrain() const override { return _terrain; }
    /** The own flying sword's grade while the own character rides it, else 0. */
    int self_fly_grade() const;

    // ---- collision --------------------------------------------------------------------------
    using Move = QuilCollision::Move;
    bool is_blocked(eng::Vec2 pos, float radius, Move move = Move::Walk) const {
        return _collision.is_blocked(pos, radius, move, self_fly_grade());
    }
    eng::Vec2 collide(eng::Vec2 pos, float radius, Move move = Move::Walk) const {
        return _collision.collide(pos, radius, move, self_fly_grade());
    }

    // ---- props and ambient life ---------------------------------------------------------------
    /** Draws every prop node; keeps the prop pictures by kind. */
    QuilPropPainter& prop_painter() { return _prop_painter; }
    /** Critters, leaves and the swaying props' redraws. */
    QuilAmbient& ambient() const { return *_ambient; }
    /** Ambient life's frame step, last in the view's own; tools call it alone with a fixed step. */
    void _update_ambient(double dt);

    // ---- the rest of the port ---------------------------------------------------------------
    void set_visible(bool v) override { eng::Node::set_visible(v); }
    void set_player_level(int level) override { player_level = level; }
    void set_path_marker(eng::Vec2 at, std::string_view label) override {
        path_marker = at;
        path_marker_label = label;
    }
    QuilFxPort& fx() override;
    eng::TextureRegion char_tex(int sect, std::string_view gender) const override;
    eng::Vec2 map_size() const override { return {float(map_w), float(map_h)}; }
    const Json& map_portals() const override { return portals; }
    /** The shake: the camera's next application puts the view back. */
    void offset_view(eng::Vec2 offset) override { set_position(position() + offset); }
    eng::Vec2 collide(eng::Vec2 pos, float radius, QuilFlight flight) const override {
        return collide(pos, radius, flight == QuilFlight::Flying ? Move::Fly : Move::Walk);
    }
    bool is_blocked(eng::Vec2 pos, float radius, QuilFlight flight) const override {
        return is_blocked(pos, radius, flight == QuilFlight::Flying ? Move::Fly : Move::Walk);
    }

    // ---- children and randomness ------------------------------------------------------------
    GroundLayer* ground_layer() const { return _ground; }
    /** The ground's painter with its tile and signboard caches. */
    QuilGroundPainter& ground_painter() { return _ground_painter; }
    LeafLayer* leaf_layer() const { return _leaves_layer; }
    QuilFxLayer* fx_layer() const { return _fx; }
    /** Fixes the world's random source: ambient life and every actor's trail (tests and tools). */
    void reseed(uint64_t seed) { _rng.reseed(seed); }
    eng::Rng _rng;

    QuilWorldRegistry& players() { return _players; }
    QuilWorldRegistry& monsters() { return _monsters; }

protected:
    void process(double dt) override;
    bool unhandled_input(const eng::InputEvent& event) override { return _handle_tap(event); }

private:
    void _apply_player(QuilWorldRecord& r, const Json& entry);
    void _apply_monster(QuilWorldRecord& r, const Json& entry);
    bool _is_self_id(const Json& id) const;
    /** A new actor child whose trail draws from the world's random source. */
    QuilActor* _make_actor();
    void _glide(QuilWorldRegistry& reg, float k);
    void _clear_npcs();
    void _clear_props();
    void _build_terrain();
    bool _pick(eng::Vec2 wp);

    std::string _map_id = "town";
    uint64_t _map_generation = 0;
    std::string _map_name = "Rirez Hà Trấn";
    QuilWorldRegistry _players;
    QuilWorldRegistry _monsters;
    std::vector<NpcRecord> _npcs;          /**< in roster order */
    std::vector<eng::Handle<PropNode>> _prop_nodes;
    QuilMinimapTerrain _terrain;
    std::vector<QuilMonsterSnapshot> _snapshot;
    eng::Handle<QuilActor> _self;
    GroundLayer* _ground = nullptr;        /**< child, z -10 */
    QuilGroundPainter _ground_painter;
    QuilFxLayer* _fx = nullptr;            /**< child, z 60 */
    LeafLayer* _leaves_layer = nullptr;    /**< child, z 55 */
    QuilPropPainter _prop_painter;
    std::unique_ptr<QuilAmbient> _ambient;
};
