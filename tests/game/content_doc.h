#pragma once
// The packaged game data document as the tests of its content read it: loaded once from the
// resource folder the build fills, plus small lookups by id.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace content {

/** Design units to world pixels, applied by the loader to every document position. */
inline constexpr double DESIGN_TO_WORLD = 1.5;

inline const eng::Json& doc() {
    static const eng::Json d = [] {
        std::ifstream in(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        auto parsed = eng::parse_json(ss.str());
        return parsed ? *parsed : eng::Json();
    }();
    return d;
}

/** First entry of a list whose key (as id text) equals want, else an empty object. */
inline const eng::Json& find_by(const eng::Json& list, std::string_view key, std::string_view want) {
    if (list.is_array())
        for (const auto& e : list)
            if (e.is_object() && eng::id_text(eng::read_any(e, key)) == want) return e;
    return eng::empty_object();
}

inline const eng::Json& map_def(std::string_view id) { return find_by(eng::read_arr(doc(), "maps"), "id", id); }
inline const eng::Json& monster(std::string_view sp) {
    return find_by(eng::read_arr(doc(), "monsters"), "species", sp);
}
inline const eng::Json& quest(int n) {
    return find_by(eng::read_arr(doc(), "openingQuests"), "n", std::to_string(n));
}
inline const eng::Json& branch(int sect, int br) {
    const auto& s = find_by(eng::read_arr(doc(), "sects"), "id", std::to_string(sect));
    return find_by(eng::read_arr(s, "branches"), "id", std::to_string(br));
}
inline const eng::Json& skill(int sect, int br, size_t idx) {
    const auto& list = eng::read_arr(branch(sect, br), "skills");
    return idx < list.size() ? list[idx] : eng::empty_object();
}

}  // namespace content
