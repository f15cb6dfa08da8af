// Where the current quest leads, by its rules in order, and the chain of portals to get there.
#include <algorithm>
#include <deque>
#include <map>

#include "game/core/quil_main.h"
#include "game/core/quil_route.h"

using eng::Json;
using eng::Vec2;

namespace {

/** The text under key, or def when it is missing or empty. */
std::string text_or(const Json& rec, std::string_view key, std::string_view def) {
    std::string s = eng::read_str(rec, key);
    return s.empty() ? std::string(def) : s;
}

// Tells a coordinate that is absent or not a number from a genuine 0, so a record without a point
// is not taken as leading to the map's corner.
bool has_number(const Json& rec, std::string_view key) {
    const Json* v = eng::find_key(rec, key);
    return v && v->is_number();
}

Vec2 point_of(const Json& rec) { return {eng::read_float(rec, "x"), eng::read_float(rec, "y")}; }

// The search in _npc_quest_dest relies on this limit: NO_POS must have an x at or below -90000,
// and no real position may.
bool known(Vec2 p) { return p.x > -90000.0f; }

}  // namespace

// ---- the destination ---------------------------------------------------------------------------

std::optional<QuilRouteDest> QuilRoute::_quest_destination() const {
    // An opening quest always takes precedence. The tracker is used only without one, and only
    // when both x and y are numbers; otherwise there is no destination.
    const Json& q = _main._current_opening_quest();
    if (q.is_object() && !q.empty()) return _opening_dest(q);
    const Json& tracker = _main.quest;
    if (!has_number(tracker, "x") || !has_number(tracker, "y")) return std::nullopt;
    return QuilRouteDest{text_or(tracker, "map", _main.world->map_id()),
                         text_or(tracker, "title", DEFAULT_LABEL), point_of(tracker)};
}

// The order of the rules matters. A return trip comes before the objective's type, and whatever no
// rule claims ends at _giver_dest, so a current opening quest always yields some destination.
QuilRouteDest QuilRoute::_opening_dest(const Json& q) const {
    const Json& obj = eng::read_obj(q, "objective");
    const std::string type = eng::read_str(obj, "type");
    const std::string omap = text_or(obj, "map", text_or(q, "map", _main.world->map_id()));
    const std::string label = _main.story._resolve_text(text_or(q, "title", DEFAULT_LABEL));
    const int prog = eng::read_int(_main._state(), "storyProg", 0);

    // Empty also when the return character stands on no map; the objective's own rules then
    // decide.
    if (auto back = _return_dest(q, omap)) return *back;
    if (type == "trial_join") {
        if (auto elder = _npc_quest_dest("assembly", "elder", "Đăng Tiên Đài — Đại hội chiêu đệ tử")) return *elder;
        return {"assembly", "Đăng Tiên Đài", _map_spawn_dest("assembly")};
    }
    // Without a numeric x a "reach" quest matches none of the rules below and goes to the giver.
    if (type == "reach" && has_number(obj, "x")) return {omap, label, point_of(obj)};
    if (type == "kill_reach") {
        // The kills come first. With target 3, progress 2 leads to the species and progress 3 to
        // the point; without a numeric x it stays with the species.
        if (prog >= eng::read_int(obj, "target", 1) && has_number(obj, "x")) return {omap, label, point_of(obj)};
        return _species_quest_dest(omap, obj, label);
    }
    const Json& spots = eng::read_arr(obj, "spots");
    // The progress is the index of the next spot. With three spots, 1 leads to the second; at 3
    // the list is used up, so "collect" falls through to the giver and "boss" to its species.
    if ((type == "collect" || type == "boss") && prog >= 0 && size_t(prog) < spots.size()) {
        const Json& spot = spots[size_t(prog)];
        return {text_or(spot, "map", omap), label, point_of(spot)};
    }
    if (type == "kill" || type == "boss" || type == "action") return _species_quest_dest(omap, obj, label);
    return _giver_dest(q, omap, label);
}

std::optional<QuilRouteDest> QuilRoute::_return_dest(const Json& q, std::string_view omap) const {
    const std::string ret = eng::read_str(q, "returnNpc");
    if (eng::read_int(_main._state(), "storyPhase", 0) != 1 || ret.empty()) return std::nullopt;
    return _npc_quest_dest(text_or(q, "returnMap", omap), ret, _main.story._quest_npc_name(q, true));
}

// A "talk" quest with a returnNpc leads to that character even before phase 1; any other quest
// leads to its giver. On success the destination is labelled with the character's name, and the
// label passed in serves only the fallback to the map's spawn.
QuilRouteDest QuilRoute::_giver_dest(const Json& q, std::string_view omap, std::string_view label) const {
    const std::string ret = eng::read_str(q, "returnNpc");
    const bool to_return = eng::read_str(eng::read_obj(q, "objective"), "type") == "talk" && !ret.empty();
    const std::string npc = to_return ? ret : eng::read_str(q, "npc");
    const std::string map = to_return ? text_or(q, "returnMap", omap) : text_or(q, "giverMap", text_or(q, "map", omap));
    if (auto giver = _npc_quest_dest(map, npc, _main.story._quest_npc_name(q, to_return))) return *giver;
    return {std::string(omap), std::string(label), _map_spawn_dest(omap)};
}

// ---- helpers -------------------------------------------------------------------------------------

Vec2 QuilRoute::_npc_dest(std::string_view map_id, std::string_view npc_id) const {
    for (const QuilNpcSpot& spot : _main.defs().td_npcs(map_id)) {
        if (spot.id == npc_id) return {spot.x, spot.y};
    }
    return NO_POS;
}

// Takes the map's spawn point, else its centre: with neither size given that is (1280, 896). A map
// without a record gets UNKNOWN_MAP_ENTRY.
Vec2 QuilRoute::_map_spawn_dest(std::string_view map_id) const {
    const Json* map = _doc_map(map_id);
    if (!map) return UNKNOWN_MAP_ENTRY;
    const Json& spawn = eng::read_obj(*map, "spawn");
    if (!spawn.empty()) return point_of(spawn);
    return {float(eng::read_float(*map, "w", 2560.0f) * 0.5f), float(eng::read_float(*map, "h", 1792.0f) * 0.5f)};
}

// Looks on the named map first, then on every map in record order, so the map in the result can
// differ from map_id. Returns nullopt when the character is on none of them.
std::optional<QuilRouteDest> QuilRoute::_npc_quest_dest(std::string_view map_id, std::string_view npc_id,
                                                        std::string_view label) const {
    const std::string id = _main.story._resolve_quest_npc(npc_id);
    std::string map(map_id);
    Vec2 at = _npc_dest(map, id);
    for (const Json& rec : _main.defs().maps()) {
        // Tested before map is overwritten, so that map still names the place where the character
        // was found.
        if (known(at)) break;
        map = eng::read_str(rec, "id");
        at = _npc_dest(map, id);
    }
    if (!known(at)) return std::nullopt;
    return QuilRouteDest{map, std::string(label), at + Vec2{0.0f, NPC_FRONT}};
}

QuilRouteDest QuilRoute::_species_quest_dest(std::string_view map_id, const Json& objective,
                                             std::string_view label) const {
    const Json& scripted = eng::read_obj(objective, "scripted");
    // A scripted point overrides the species' spawn boxes and may name a map of its own.
    if (!scripted.empty()) return {text_or(scripted, "map", map_id), std::string(label), point_of(scripted)};
    const std::string species = eng::read_str(objective, "species");
    if (const Json* map = _doc_map(map_id)) {
        for (const Json& box : eng::read_arr(*map, "spawns")) {
            if (!box.is_object() || eng::read_str(box, "species") != species) continue;
            // The first box of the species decides, even if others follow. An xMin of 400 and an
            // xMax of 800 give x 600.
            const Vec2 centre{(eng::read_float(box, "xMin") + eng::read_float(box, "xMax")) * 0.5f,
                              (eng::read_float(box, "yMin") + eng::read_float(box, "yMax")) * 0.5f};
            return {std::string(map_id), std::string(label), centre};
        }
    }
    return {std::string(map_id), std::string(label), _map_spawn_dest(map_id)};
}

// The pointer leads into the list held by defs(), so it must not outlive those records. The first
// record with the id wins.
const Json* QuilRoute::_doc_map(std::string_view map_id) const {
    for (const Json& rec : _main.defs().maps()) {
        if (rec.is_object() && eng::read_str(rec, "id") == map_id) return &rec;
    }
    return nullptr;
}

// ---- the portal route ----------------------------------------------------------------------------

std::vector<Json> QuilRoute::_portal_route(std::string_view from_map, std::string_view to_map) const {
    // A breadth-first search over the portals. The result is empty both when the maps are the same
    // and when no chain of portals exists, so a caller that must tell these apart has to compare
    // the maps itself.
    if (from_map == to_map) return {};
    // A later record of the same map replaces an earlier one.
    std::map<std::string, const Json*, std::less<>> portals_of;
    for (const Json& rec : _main.defs().maps()) {
        if (rec.is_object()) portals_of[eng::read_str(rec, "id")] = &eng::read_arr(rec, "portals");
    }
    struct Reached {
        std::string from;
        const Json* portal;
    };
    // For each map found, the portal that first led to it and the map that portal stands on. The
    // start has a null portal, which ends the walk back.
    std::map<std::string, Reached, std::less<>> reached;
    reached.emplace(std::string(from_map), Reached{"", nullptr});
    std::deque<std::string> queue{std::string(from_map)};
    while (!queue.empty()) {
        const std::string map = std::move(queue.front());
        queue.pop_front();
        auto edges = portals_of.find(map);
        // A map without a record can be reached but leads nowhere further.
        if (edges == portals_of.end()) continue;
        for (const Json& portal : *edges->second) {
            if (!portal.is_object()) continue;
            std::string to = eng::read_str(portal, "to");
            // The first arrival uses the fewest portals, so later ones are ignored; this also
            // keeps loops between maps from running forever.
            if (reached.contains(to)) continue;
            // This has to copy the name, because it is moved into the queue just below.
            reached.emplace(to, Reached{map, &portal});
            if (to != to_map) {
                queue.push_back(std::move(to));
                continue;
            }
            std::vector<Json> route;
            // Walks from the goal to the start: for A to B to C it collects B's portal, then A's,
            // and the reversal puts them in walking order.
            for (auto at = reached.find(to_map); at->second.portal; at = reached.find(at->second.from)) {
                route.push_back(*at->second.portal);
            }
            std::reverse(route.begin(), route.end());
            return route;
        }
    }
    return {};
}
