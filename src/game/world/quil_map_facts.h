#pragma once
// What the client knows about any map from the game data document: its record and monsters, its
// level range and species, its identity line, and the signboard of a portal leading to it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/json.h"

/** A portal's signboard: the destination's name, a second line and a tone. */
struct QuilPortalSign {
    std::string title;
    std::string sub;
    std::string tone;  /**< "ok", "safe", "locked" or "weak" */
    std::string to;    /**< the destination id */
};

class QuilMapFacts {
public:
    QuilMapFacts() = delete;

    /** The document's map whose "id" (as text) is mid; an empty record when none. */
    static const eng::Json& _map_def(std::string_view mid);
    /** The document's monster of that species; an empty record when none. */
    static const eng::Json& _monster_def(std::string_view species);
    /** The document's portals of a map, else none. */
    static const eng::Json& _default_portals(std::string_view mid);
    /** Whether a map without a document record counts as safe. */
    static bool default_safe(std::string_view mid);

    /** (min, max) levels of the map's ordinary monsters, its minimum level taking part; 0 where none. */
    static std::pair<int, int> map_level_range(std::string_view mid);
    /** Names of the map's ordinary monsters in spawn order, without repeats, at most limit. */
    static std::vector<std::string> map_species_names(std::string_view mid, size_t limit = 3);
    /** {title, sub, safe, min, max} of a map. */
    static eng::Json map_identity(std::string_view mid);
    /** The sign of a portal; current_mid stands in for a portal without a destination. */
    static QuilPortalSign portal_sign(const eng::Json& portal, std::string_view current_mid, int player_level);
    /** "title — sub". */
    static std::string portal_sign_text(const QuilPortalSign& sign);
};
