// Map set-up: the current map's record, and the characters of the previous map dropped.
#include "game/defs/quil_defs.h"
#include "game/fx/quil_fx_layer.h"
#include "game/world/quil_map_facts.h"
#include "game/world/quil_world.h"
#include "game/world/quil_world_layers.h"

namespace {

using eng::Json;

/** A size from "w" or else "width" (likewise h); the default when neither is a usable number. */
double size_of(const Json& info, std::string_view key, std::string_view long_key, double def) {
    const double v = eng::read_num(info, key, eng::read_num(info, long_key, def));
    return v > 0 ? v : def;
}

}  // namespace

void QuilWorld::set_map(const Json& info, bool keep_self) {
    const Json& id = eng::read_any(info, "id");
    _map_id = id.is_string() || id.is_number() ? eng::id_text(id) : "town";
    _map_name = eng::read_str(info, "name", QuilDefs::map_name(_map_id));
    map_w = size_of(info, "w", "width", 2560.0);
    map_h = size_of(info, "h", "height", 1792.0);
    safe = eng::read_bool(info, "safe", QuilMapFacts::default_safe(_map_id));
    const Json& own = eng::read_arr(info, "portals");
    portals = !own.empty() ? own : eng::read_arr(QuilMapFacts::_map_def(_map_id), "portals");

    _players.clear();
    _monsters.clear();
    _clear_npcs();
    _fx->clear_all();
    if (!keep_self) {
        if (QuilActor* me = _self.get()) me->queue_free();
        _self.reset();
    }
    _spawn_npcs();
    _ground->queue_redraw();
    queue_redraw();
}

Json QuilWorld::map_identity(std::string_view mid) const {
    const std::string id = mid.empty() ? _map_id : std::string(mid);
    const Json& md = QuilMapFacts::_map_def(id);
    return {{"title", eng::read_str(md, "name", QuilDefs::map_name(id))},
            {"sub", ""},
            {"safe", eng::read_bool(md, "safe", QuilMapFacts::default_safe(id))},
            {"min", 0},
            {"max", 0}};
}
