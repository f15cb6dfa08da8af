#pragma once
// Reads of records that the frame step makes every frame, without copying: texts as views into
// the record, ids compared without printing them. Every other read goes through eng's readers.
#include <string_view>

#include "engine/io/json.h"

/** The text under key, else def; the view lives as long as the record's value does. */
inline std::string_view quil_text_of(const eng::Json& obj, std::string_view key, std::string_view def = {}) {
    const eng::Json* v = eng::find_key(obj, key);
    return v && v->is_string() ? std::string_view(v->get_ref<const std::string&>()) : def;
}

/** Ids compared as eng::same_id does (by canonical text), with the common cases (two whole
 *  numbers, two texts) answered directly. */
bool quil_same_id(const eng::Json& a, const eng::Json& b);
