#pragma once
// QuilDefs: the static catalogue of game data and rules, never instanced.
//
// [SECTION] index
//   document      the game data document: where it is looked for, load-time scaling (quil_defs_loader.cpp)
//   names         realms, elements, sects, grades, slots, maps, monsters, attributes (quil_defs_names.cpp)
//
// Records from the document stay JSON. Lookups that pass on document content return the cached
// document's own records as const references: they stay valid for the whole run (tests excepted,
// see reload_for_tests) and no caller may change them. Positions in the document and in the
// built-in tables are design units; a design unit is MAP_SCALE world pixels.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/defs/quil_defs_types.h"

class QuilDefs {
public:
    QuilDefs() = delete;

    // ---- [SECTION] document ------------------------------------------------------------
    /** World pixels per design unit. */
    static constexpr double MAP_SCALE = 1.5;
    /** Larger documents are refused unread (bytes). */
    static constexpr std::size_t MAX_DOC_BYTES = 16u * 1024u * 1024u;

    /**
     * Where the document is looked for: the packaged one first, the per-user one only when the
     * packaged one is missing or unusable. An empty path is skipped. Takes effect on the next
     * load; until called, the packaged document is QUIL_RESOURCE_DIR "/data/defs.json" and there
     * is no per-user one.
     */
    static void set_paths(std::string packaged_doc, std::string user_doc);
    /** Forgets the loaded document so that the next lookup loads again. Invalidates references. */
    static void reload_for_tests();
    /** The document, loaded and scaled on first use; {"_fallback": true} when none could be loaded. */
    static const eng::Json& data();

    // ---- [SECTION] names ---------------------------------------------------------------
    /** Realm names by realm index 0..9. */
    static const std::array<std::string_view, 10> REALMS;
    /** Element names by element 0..5 (0 is no element). */
    static const std::array<std::string_view, 6> ELEMENT_NAMES;
    static const std::array<eng::Color, 6> ELEMENT_COLORS;
    /** Generating cycle: the element (1..5) that each element acts on; index 0 is unused (0). */
    static const std::array<int, 6> SINH;
    /** Overcoming cycle, as SINH. */
    static const std::array<int, 6> KHAC;
    /** Identity colours by sect 0..3. */
    static const std::array<eng::Color, 4> SECT_COLORS;
    /** Grade names and colours by grade 0..4. */
    static const std::array<std::string_view, 5> GRADE_NAMES;
    static const std::array<eng::Color, 5> RARITY_COLORS;
    /** The thirteen equipment slot ids in display order. */
    static const std::array<std::string_view, 13> SLOT_ORDER;
    /** Slot id -> slot name, in display order; a slot listed here counts as gear. */
    static const std::array<QuilNamePair, 13> SLOT_NAMES;
    /** Gear class and set name by equipment tier 0..9. */
    static const std::array<std::string_view, 10> KHI_PHAM;
    static const std::array<std::string_view, 10> SET_NAMES;
    /** Map id -> display name. */
    static const std::array<QuilNamePair, 17> MAP_NAMES;
    /** Monster species -> display name. */
    static const std::array<QuilNamePair, 15> MONSTER_NAMES;
    /** Attribute key -> display name. */
    static const std::array<QuilNamePair, 16> ATTR_NAMES;
    /** Attribute keys shown as percentages. */
    static const std::array<std::string_view, 12> ATTR_PCT;

    /** "Phi Thăng" from 10 on, else the name of the index clamped to 0..9. */
    static std::string_view realm_name(int idx);
    /** Name of elements 1..5, else empty. */
    static std::string_view element_name(int element);
    /** Colour of elements 1..5, else grey. */
    static eng::Color element_color(int element);
    static eng::Color sect_color(int sect);
    static std::string_view grade_name(int grade);
    static eng::Color grade_color(int grade);
    /** One attribute line: name, signed value (whole or one decimal), "%" for percentage keys. */
    static std::string attr_text(std::string_view key, double v);
    /** Name of a gear slot; empty for a slot that is not gear. */
    static std::string_view slot_name(std::string_view slot);
    static bool is_gear_slot(std::string_view slot);
    /** The built-in name of a map, else the id itself. */
    static std::string map_name(std::string_view map_id);
    /** The built-in name of a monster species, else the species itself. */
    static std::string monster_name(std::string_view species);
};
