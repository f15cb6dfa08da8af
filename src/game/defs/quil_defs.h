#pragma once
// QuilDefs: the static catalogue of game data and rules, never instanced.
//
// [SECTION] index
//   document      the game data document: where it is looked for, load-time scaling (quil_defs_loader.cpp)
//   names         realms, elements, sects, grades, slots, maps, monsters, attributes (quil_defs_names.cpp)
//   wardrobe      skins, the mount, flying swords (quil_defs_wardrobe.cpp)
//   content       sects, branches, skills, quests, dialogues, laws, books, shop, check-in (quil_defs_content.cpp)
//   realms        realm texts, breakthrough, item names, tiers, prices, icons (quil_defs_items.cpp)
//   enhancement   rates, costs, floors, charms, auras, foot rings, milestones, set bonus (quil_defs_enhance.cpp)
//   roster        non-player characters and sprite art names (quil_defs_roster.cpp)
//   layouts       every map's ground layout (quil_defs_layouts.cpp, tables in quil_defs_layout_tables.cpp)
//
// Records from the document stay JSON. Lookups that pass on document content return the cached
// document's own records as const references: they stay valid for the whole run (tests excepted,
// see reload_for_tests) and no caller may change them. Positions in the document and in the
// built-in tables are design units; a design unit is MAP_SCALE world pixels.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>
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
    /** Equipment tiers run 0..TIERS-1 and item grades 0..GRADES-1. */
    static constexpr std::size_t TIERS = 10;
    static constexpr std::size_t GRADES = 5;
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
    static const std::array<std::string_view, GRADES> GRADE_NAMES;
    static const std::array<eng::Color, GRADES> RARITY_COLORS;
    /** The thirteen equipment slot ids in display order. */
    static const std::array<std::string_view, 13> SLOT_ORDER;
    /** Slot id -> slot name, in display order; a slot listed here counts as gear. */
    static const std::array<QuilNamePair, 13> SLOT_NAMES;
    /** Gear class and set name by equipment tier 0..9. */
    static const std::array<std::string_view, TIERS> KHI_PHAM;
    static const std::array<std::string_view, TIERS> SET_NAMES;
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

    // ---- [SECTION] wardrobe ------------------------------------------------------------
    /** Name and description of the starting robe, the empty skin id. */
    static const std::string_view SKIN_DEFAULT_NAME;
    static const std::string_view SKIN_DEFAULT_DESC;
    /** Ordinary skins (by gender) and glamour skins: none in this release. */
    static const std::array<QuilSkinDef, 0> SKINS;
    static const std::array<QuilSkinDef, 0> GLAM_SKINS;
    static const std::array<QuilSkinDef, 4> VIP_SKINS;
    static const std::array<QuilSkinDef, 3> SECT_SKINS;
    static const std::array<QuilMountDef, 1> MOUNTS;
    /** The order in which the mount button steps: the flying sword, then on foot. */
    static const std::array<std::string_view, 2> MOUNT_CYCLE;
    /** The flying swords in shop order; the first is free and the default. */
    static const std::array<QuilPhiKiemDef, 10> PHI_KIEM;

    /** The sword with that id, else the first. */
    static const QuilPhiKiemDef& phi_kiem_def(std::string_view id);
    static int phi_kiem_grade(std::string_view id);
    /** The mount with that id; a record with an empty id when none (also for ""). */
    static const QuilMountDef& mount_def(std::string_view mount);
    static std::string mount_name(std::string_view mount);
    /** Walking speed multiplier: the ridden sword's speed on "sword", 1.0 on foot. */
    static double mount_speed(std::string_view mount, std::string_view phi_kiem = "tanquang");
    /** On foot always; "sword" from story step 7 or its unlock level; anything with a record under preview. */
    static bool mount_unlocked(std::string_view mount, int level, int story, QuilMountPreview preview);
    /** The first skin with that id in SKINS, VIP_SKINS, SECT_SKINS, GLAM_SKINS; an empty-id record when none. */
    static const QuilSkinDef& skin_def(std::string_view skin);
    static std::string skin_name(std::string_view skin);
    static bool is_vip_skin(std::string_view skin);
    static bool is_sect_skin(std::string_view skin);
    static bool is_glam_skin(std::string_view skin);
    /** Whether the skin can be shown on a character of that gender. */
    static bool is_valid_skin(std::string_view gender, std::string_view skin);
    /** Whether a character of that gender and sect may wear it. */
    static bool can_equip_skin(std::string_view gender, std::string_view skin, int sect);

    // ---- [SECTION] content -------------------------------------------------------------
    /** Ratings for document sects that lack them. */
    static const std::array<QuilSectExtra, 3> SECT_EXTRA;
    /** The shop list without a document: records {item, name, price, desc}. */
    static const eng::Json SHOP_FALLBACK;

    /** Sect records (copies): the document's, completed from SECT_EXTRA, else the three built in. */
    static eng::Json sects();
    static std::string sect_name(int sect);
    /** The sect's branch with that id, else its first branch; an empty record for an unknown sect. */
    static eng::Json branch_def(int sect, int branch);
    static std::string branch_name(int sect, int branch);
    /** The skill list of a sect and branch (copies); see quil_defs_content.cpp for the choice. */
    static eng::Json skills(int sect, int branch = 1);
    /** Entry idx of skills(), else a placeholder "Chiêu <idx>". */
    static eng::Json skill(int sect, int idx, int branch = 1);
    static const eng::Json& opening_quests();
    /** The quest with that number; an empty record when none. */
    static const eng::Json& opening_quest(int n);
    static const eng::Json& npc_daily_dialogue();
    static const eng::Json& law_texts();
    /** Dialogue lines shown after choosing the sect; empty when none. */
    static const eng::Json& sect_choice_dialogue(int sect);
    static const eng::Json& congphap();
    /** The first non-empty of the document's shop lists, else SHOP_FALLBACK. */
    static const eng::Json& shop_items();
    static const eng::Json& checkin_rewards();

    // ---- [SECTION] realms --------------------------------------------------------------
    /** Pill ids and names needed to break out of each realm 0..9. */
    static const std::array<std::string_view, 10> TRIB_PILLS;
    static const std::array<std::string_view, 10> TRIB_PILL_NAMES;
    /** Spirit stones by tier 0..9. */
    static const std::array<long long, TIERS> TIER_BASE_PRICE;
    /** Price factors by grade 0..4 and by slot (1.0 for a slot not listed). */
    static const std::array<double, GRADES> GRADE_PRICE_MULT;
    static const std::array<std::pair<std::string_view, double>, 13> SLOT_PRICE_MULT;
    /** Radiance colours by realm index 0..9. */
    static const std::array<eng::Color, 10> REALM_RADIANCE_COLORS;

    /** The player's realm line: mortal at 0, ascended from 100, else the server's text or "<realm> tầng <n>". */
    static std::string realm_text(std::string_view realm, int level);
    /** The last layer of a realm (9, 19, ..., 99), where the next level needs a breakthrough. */
    static bool is_realm_cap(int level);
    static int realm_idx_of_level(int level);
    static QuilTribulationInfo tribulation_info(int level);
    static QuilRadiance realm_radiance(int level);
    static std::string item_name(std::string_view def_id);
    static int item_tier(const eng::Json& item);
    static int item_grade(const eng::Json& item);
    static int tier_of_level(int level);
    /** The document's equipment record, else an empty one. */
    static const eng::Json& equipment();
    /** The document's record for the tier (clamped to 0..9), else a built-in one. */
    static const eng::Json& tier_def(int tier);
    static int tier_min_level(int tier);
    static std::string gear_item_name(int tier, std::string_view slot);
    /** Spirit stones: base price x grade factor x slot factor, rounded, at least 1. */
    static long long gear_price(int tier, int grade, std::string_view slot);
    /** Resource path of the slot's picture for the tier, else its generic one; none when neither exists. */
    static std::optional<std::string> equip_icon(std::string_view slot, int tier);
    /** Resource path of the item's picture; none when it has none or its ids are not plain. */
    static std::optional<std::string> item_icon(const eng::Json& item);

    // ---- [SECTION] enhancement ---------------------------------------------------------
    /** Success chance in percent by current level +0..+14. */
    static const std::array<int, 15> ENHANCE_RATES;
    static constexpr int ENHANCE_MAX = 15;
    /** Enhancement levels where aura and foot-ring tiers 1..4 begin. */
    static const std::array<int, 4> FOOT_RING_MILESTONES;

    static int enhance_rate(int e);
    static int enhance_stone_cost(int tier, int e);
    static int enhance_rare_cost(int e);
    static long long enhance_fee(int tier, int e);
    /** The level below which a failure never drops the item aiming at target. */
    static int enhance_floor(int target);
    static QuilCharm charm_for_target(int target);
    static int enhance_aura_tier(int e);
    static int enhance_aura_rings(int e);
    static int enhance_aura_points(int e);
    static eng::Color enhance_aura_color(int e);
    static std::string_view enhance_aura_name(int e);
    /** 0..4 from the worn items (slot -> item record) that reach each milestone, nine at least. */
    static int foot_ring_set_tier(const eng::Json& equipped);
    static eng::Color foot_ring_color(int tier);
    static std::vector<QuilMilestoneLine> linh_van_lines(const eng::Json& item);
    static QuilSetResonance set_resonance(const eng::Json& equipped);

    // ---- [SECTION] roster --------------------------------------------------------------
    /** Every placed character, grouped by map in the order village, town, assembly, map3, intro. */
    static const std::array<QuilNpcEntry, 27> TD_NPCS;
    /** Character id -> base name of its sprite pictures. */
    static const std::array<QuilNamePair, 25> TD_NPC_ART;
    /** Monster species -> base name of its sprite pictures; a species not listed has none. */
    static const std::array<QuilNamePair, 61> TD_MON_ART;
    /** Sect skin id -> sect art number 1..3. */
    static const std::array<std::pair<std::string_view, int>, 3> TD_SECT_SKIN_ART;
    /** Skin colour variants of the player pictures and body tints: none in this release. */
    static const std::array<QuilNamePair, 0> TD_SKIN_ART;
    static const std::array<std::pair<std::string_view, eng::Color>, 0> TD_SKIN_TINT;

    /** Fresh copies of the map's characters with their positions in world px. */
    static std::vector<QuilNpcSpot> td_npcs(std::string_view map_id);
    /** The realm of the first character with that display name; empty when none. */
    static std::string_view npc_realm_by_name(std::string_view name);
    /** "<name> · <realm>" when the realm is known, else the name. */
    static std::string npc_title(std::string_view name);
    /** Art name of a character or a monster species; empty when it has none. */
    static std::string_view npc_art(std::string_view npc_id);
    static std::string_view monster_art(std::string_view species);
    /** Sect art number of a sect skin; 0 for any other skin. */
    static int sect_skin_art(std::string_view skin);

    // ---- [SECTION] layouts -------------------------------------------------------------
    /** The map's ground layout in world px, built afresh; any id gets one. */
    static QuilMapLayout td_layout(std::string_view map_id);

private:
    /** The map's layout as written (own or generic): design units, no terrain sets, no extra props. */
    static QuilMapLayout _td_layout_raw(std::string_view map_id);
};
