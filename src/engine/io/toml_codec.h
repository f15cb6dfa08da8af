#pragma once
// TOML text <-> a JSON record of sections. Each section is a TOML table; values are text,
// integers, reals, booleans, lists and records. JSON nulls have no TOML form and are left out;
// TOML dates and times have no use here and read as absent.
//
// Reading is the parser library's, behind a guard that refuses what it must never see: text
// that is not UTF-8 (its error paths there misuse iterators), nesting or dotted keys deep
// enough to exhaust the stack (it recurses once per level), and files past MAX_TOML_BYTES
// (some of its steps, and ordered JSON records, take time quadratic in a file's size). A
// settings file is a few hundred bytes.
// Writing is ours: every key that is not bare is quoted and every text is escaped, so a saved
// record reads back as it was; stored_equal tells whether it did.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace eng {

/** Largest settings text read (bytes); a hostile file that size still loads in about 0.1 s. */
inline constexpr std::size_t MAX_TOML_BYTES = 16u << 10;
/** Deepest nesting of lists and records (a table header counts one while it is open). */
inline constexpr int MAX_TOML_DEPTH = 32;
/** Most dots in one key ("a.b.c" has two). */
inline constexpr int MAX_TOML_KEY_DOTS = 16;

/** The document's tables as a JSON object of sections; nullopt for text that is not TOML or breaks a limit. */
std::optional<Json> toml_to_json(std::string_view text);
/** Writes every object member of sections as one table; non-object members are skipped. */
std::string json_to_toml(const Json& sections);

/**
 * True when `read` holds exactly what writing `written` stores: the same keys in the same order,
 * integers as integers and reals as reals with the same bits (-0.0 is not 0.0; any NaN equals
 * any NaN), nulls of `written` skipped.
 */
bool stored_equal(const Json& read, const Json& written);

}  // namespace eng
