// Map set-up: the current map's record and layout, the props with their nodes and footprints,
// and the characters of the map; nothing of the previous map survives but the own actor.
#include "game/defs/quil_defs.h"
#include "game/fx/quil_fx_layer.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_prop_kinds.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"

namespace {

using eng::Json;

/** A size from "w" or else "width" (likewise h); the default when neither is a usable number. */
double size_of(const Json& info, std::string_view key, std::string_view long_key, double def) {
    // The long key is the fallback for a short key that gives no number, not for one that is out
    // of range: w = -5 with width = 900 gives the default, not 900.
    const double v = eng::read_num(info, key, eng::read_num(info, long_key, def));
    return v > 0 ? v : def;
}

bool house_like(std::string_view kind) {
    static constexpr std::string_view OTHERS[] = {"stall",      "pagoda",          "tea_house", "forge_shed",
                                                  "alchemy_furnace", "sect_hall",  "market_awning",
                                                  "cave_entrance", "moon_gate",    "bamboo_gate", "altar"};
    if (kind.starts_with("house")) return true;
    for (std::string_view k : OTHERS) {
        if (k == kind) return true;
    }
    return false;
}

}  // namespace

// The order matters. Id, size, portals and layout are set first because the builders below read
// them, and the old nodes are cleared before new ones are made.
void QuilWorld::set_map(const Json& info, bool keep_self) {
    const Json& id = eng::read_any(info, "id");
    _map_id = id.is_string() || id.is_number() ? eng::id_text(id) : "town";
    _map_name = eng::read_str(info, "name", QuilDefs::map_name(_map_id));
    map_w = size_of(info, "w", "width", 2560.0);
    map_h = size_of(info, "h", "height", 1792.0);
    safe = eng::read_bool(info, "safe", QuilMapFacts::default_safe(_map_id));
    const Json& own = eng::read_arr(info, "portals");
    // An empty list counts as a missing one, so both fall back to the defaults of the map.
    portals = !own.empty() ? own : QuilMapFacts::_default_portals(_map_id);
    _layout = QuilDefs::td_layout(_map_id);
    ++_map_generation;

    _players.clear();
    _monsters.clear();
    _clear_npcs();
    _clear_props();
    _ambient->clear();
    _fx->clear_all();
    if (!keep_self) {
        if (QuilActor* me = _self.get()) me->queue_free();
        // Dropped together with the node, so the rest of the set-up finds no own actor.
        _self.reset();
    }
    _build_props(info);
    _spawn_npcs();
    _ambient->_spawn_critters();
    _build_terrain();
    _ground->queue_redraw();
    queue_redraw();
}

// _sway_nodes refers to a part of the nodes in _prop_nodes, so they are freed through the one list
// and all three lists are emptied together.
void QuilWorld::_clear_props() {
    for (auto& node : _prop_nodes) {
        if (PropNode* p = node.get()) p->queue_free();
    }
    _prop_nodes.clear();
    _sway_nodes.clear();
    _props.clear();
}

void QuilWorld::_build_props(const Json& info) {
    // Collects the portals, the spawn point (the map's centre by default) and the NPC spots for
    // the placer.
    std::vector<eng::Vec2> avoid;
    for (const Json& p : portals) avoid.push_back({eng::read_float(p, "x", 0.0f), eng::read_float(p, "y", 0.0f)});
    avoid.push_back({eng::read_float(info, "spawnX", float(map_w / 2)), eng::read_float(info, "spawnY", float(map_h / 2))});
    for (const QuilNpcSpot& s : QuilDefs::td_npcs(_map_id)) avoid.push_back({s.x, s.y});
    const eng::Vec2 size{float(map_w), float(map_h)};
    _props = QuilPropPlacer::_build_props(_layout, _map_id, size, avoid);
    for (const QuilPlacedProp& p : _props) {
        auto* node = make_child<PropNode>(*this);
        node->kind = p.kind;
        node->h = p.h;
        node->planter = p.planter;
        node->set_position({p.x, p.y});
        // Hashed from the position, so a prop at the same place gets the same phase on every
        // visit; a hash of 0.25 gives about 1.57.
        node->phase = _hash2(p.x, p.y) * eng::TAU;
        _prop_nodes.emplace_back(node);
        if (QuilPropKinds::sways(p.kind)) _sway_nodes.emplace_back(node);
    }
    // Uses the placed props, the same list the nodes were made from, so footprints and pictures
    // agree.
    _collision = QuilCollision(_props, _layout.water, size);
}

void QuilWorld::_build_terrain() {
    _terrain = {_layout.paths, _layout.plaza, _layout.water, {}, _layout.gcol, _layout.pcol};
    for (const QuilProp& p : _layout.props) {
        // The rectangle stands on the foot point: h = 200 at (500, 600) gives x 400, y 444, width
        // 200 and height 156.
        if (house_like(p.kind)) _terrain.buildings.push_back({p.x - p.h / 2, p.y - 0.78f * p.h, p.h, 0.78f * p.h});
    }
}
