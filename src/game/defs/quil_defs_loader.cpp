// The game data document: looked for once, scaled from design units to world pixels once.
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "game/defs/quil_defs.h"

namespace {

using eng::Json;

// The single copy of the document and its two paths. data() fills it, set_paths changes only the
// paths, and reload_for_tests resets only the content and the flag.
struct DocStore {
    std::string packaged = QUIL_RESOURCE_DIR "/data/defs.json";
    std::string user;
    Json doc = Json::object();
    /** Separate from the content, so that an empty document also counts as loaded. */
    bool loaded = false;
};

DocStore& store() {
    static DocStore s;
    return s;
}

/** Depth beyond which the point walk stops: real documents nest a handful of levels. */
constexpr int MAX_WALK_DEPTH = 64;

// The result is stored as a double even if the document held an integer. A product too large for a
// double becomes the largest finite value with the same sign, so no infinity gets into the
// document.
void scale_number(Json& v) {
    double out = v.get<double>() * QuilDefs::MAP_SCALE;
    if (!std::isfinite(out)) out = std::copysign(std::numeric_limits<double>::max(), out);
    v = out;
}

// Missing keys and values that are not numbers are left as they are. A key listed twice would be
// scaled twice.
void scale_keys(Json& rec, std::initializer_list<const char*> keys) {
    if (!rec.is_object()) return;
    for (const char* k : keys) {
        auto it = rec.find(k);
        if (it != rec.end() && it->is_number()) scale_number(*it);
    }
}

void scale_each(Json& list, std::initializer_list<const char*> keys) {
    if (!list.is_array()) return;
    for (Json& rec : list) scale_keys(rec, keys);
}

void scale_maps(Json& doc) {
    auto it = doc.find("maps");
    if (it == doc.end() || !it->is_array()) return;
    for (Json& map : *it) {
        if (!map.is_object()) continue;
        scale_keys(map, {"w", "h", "width", "height", "spawnX", "spawnY"});
        if (auto p = map.find("portals"); p != map.end()) scale_each(*p, {"x", "y", "toX", "toY"});
        if (auto s = map.find("spawns"); s != map.end()) scale_each(*s, {"xMin", "xMax", "yMin", "yMax"});
    }
}

bool is_point(const Json& rec) {
    auto x = rec.find("x");
    auto y = rec.find("y");
    return x != rec.end() && y != rec.end() && x->is_number() && y->is_number();
}

/** Every record holding numeric "x" and "y", at any depth, gets both scaled. Iterative. */
void scale_points(Json& root) {
    // An explicit stack keeps deep nesting off the call stack. The stored pointers stay valid
    // because the walk only overwrites numbers and never adds or removes elements.
    std::vector<std::pair<Json*, int>> todo{{&root, 0}};
    while (!todo.empty()) {
        auto [v, depth] = todo.back();
        todo.pop_back();
        if (depth > MAX_WALK_DEPTH || !(v->is_object() || v->is_array())) continue;
        if (v->is_object() && is_point(*v)) {
            // is_point has proved both keys present, so operator[] inserts nothing. The numbers
            // are pushed as children below and then skipped, being neither object nor array.
            scale_number((*v)["x"]);
            scale_number((*v)["y"]);
        }
        for (Json& child : *v) todo.emplace_back(&child, depth + 1);
    }
}

// The places scaled here must not overlap, since each visit multiplies again. Points elsewhere in
// the document keep design units.
void scale_document(Json& doc) {
    scale_maps(doc);
    if (auto story = doc.find("story"); story != doc.end() && story->is_object()) {
        if (auto herbs = story->find("herbSpots"); herbs != story->end()) scale_points(*herbs);
    }
    for (const char* key : {"openingQuests", "dailySectQuests"}) {
        if (auto it = doc.find(key); it != doc.end()) scale_points(*it);
    }
}

/** The file's whole text; nullopt when it is missing, or unreadable or too large (with a warning). */
std::optional<std::string> read_capped(const std::string& path) {
    if (!eng::file_exists(path)) return std::nullopt;
    auto text = eng::read_file(path, QuilDefs::MAX_DOC_BYTES);
    if (!text) eng::log_warn("[defs] game data document unreadable or over 16 MiB, passed over: " + path);
    return text;
}

std::optional<Json> load_object(const std::string& path) {
    if (path.empty()) return std::nullopt;
    auto text = read_capped(path);
    if (!text) return std::nullopt;
    auto doc = eng::parse_json(*text);
    if (!doc || !doc->is_object()) {
        eng::log_warn("[defs] game data document is not a JSON object, passed over: " + path);
        return std::nullopt;
    }
    return doc;
}

}  // namespace

// Has no effect on a document already loaded: data() returns early until reload_for_tests clears
// the flag.
void QuilDefs::set_paths(std::string packaged_doc, std::string user_doc) {
    store().packaged = std::move(packaged_doc);
    store().user = std::move(user_doc);
}

void QuilDefs::reload_for_tests() {
    store().doc = Json::object();
    store().loaded = false;
}

const eng::Json& QuilDefs::data() {
    DocStore& s = store();
    if (s.loaded) return s.doc;
    // Set before the files are tried, so a failed search is not repeated on later calls.
    s.loaded = true;
    // The packaged document comes first; the user path is tried only if that one is missing or
    // rejected. The two are never merged.
    for (const std::string* path : {&s.packaged, &s.user}) {
        if (auto doc = load_object(*path)) {
            s.doc = std::move(*doc);
            scale_document(s.doc);
            return s.doc;
        }
    }
    // With no usable document callers still get an object, marked by this key, and nothing in it
    // is scaled.
    s.doc = Json{{"_fallback", true}};
    return s.doc;
}
