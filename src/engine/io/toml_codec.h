#pragma once
// TOML text <-> a JSON record of sections. Each section is a TOML table; values are text,
// integers, reals, booleans, lists and records (nested tables). JSON nulls have no TOML form
// and are left out.
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace eng {

/** The document's tables as a JSON object of sections; nullopt for text that is not TOML. */
std::optional<Json> toml_to_json(std::string_view text);
/** Writes every object member of sections as one table; non-object members are skipped. */
std::string json_to_toml(const Json& sections);

}  // namespace eng
