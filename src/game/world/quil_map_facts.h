#pragma once
// What the client knows about maps beyond the current one's record: the game data document's
// map and monster records.
#include <string_view>

#include "engine/io/json.h"

class QuilMapFacts {
public:
    QuilMapFacts() = delete;

    /** The document's map whose "id" (as text) is mid; an empty record when none. */
    static const eng::Json& _map_def(std::string_view mid);
    /** Whether a map without a document record counts as safe. */
    static bool default_safe(std::string_view mid);
};
