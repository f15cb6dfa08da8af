#pragma once
// Plain records of the built-in catalogues of QuilDefs (the client's own fixed content).
// Texts are string views into static tables: they stay valid for the whole run.
#include <string_view>
#include <utility>

#include "engine/core/math.h"

/** One entry of a built-in id -> text table (slot names, map names, art names...). */
using QuilNamePair = std::pair<std::string_view, std::string_view>;

/** Attribute key with its display name and whether it is shown as a percentage. */
struct QuilAttrDef {
    std::string_view key;
    std::string_view name;
    bool pct = false;
};
