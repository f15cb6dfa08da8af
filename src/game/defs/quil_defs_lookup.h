#pragma once
// Small helpers shared by the QuilDefs sources: searching built-in tables, reading document ids.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "game/defs/quil_defs_types.h"

namespace quil_defs {

/** The text paired with key, else empty. */
inline std::string_view find_name(std::span<const QuilNamePair> table, std::string_view key) {
    for (const auto& [k, name] : table) {
        if (k == key) return name;
    }
    return {};
}

/** Whether the record's numeric field (truncated) equals want; a missing or non-numeric field never does. */
inline bool field_is(const eng::Json& rec, std::string_view key, long long want) {
    const eng::Json* v = eng::find_key(rec, key);
    return v != nullptr && v->is_number() && eng::as_int64(*v) == want;
}

/** Index into a table of n entries, clamped to its ends. */
inline std::size_t clamped_index(long long i, std::size_t n) {
    if (i < 0) return 0;
    return static_cast<std::size_t>(i) >= n ? n - 1 : static_cast<std::size_t>(i);
}

}  // namespace quil_defs
