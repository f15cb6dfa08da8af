#include "game/world/quil_map_facts.h"

#include "game/defs/quil_defs.h"

const eng::Json& QuilMapFacts::_map_def(std::string_view mid) {
    for (const eng::Json& m : eng::read_arr(QuilDefs::data(), "maps")) {
        if (m.is_object() && eng::id_text(eng::read_any(m, "id")) == mid) return m;
    }
    return eng::empty_object();
}

bool QuilMapFacts::default_safe(std::string_view mid) {
    return mid == "village" || mid == "town" || mid == "assembly" || mid == "intro";
}
