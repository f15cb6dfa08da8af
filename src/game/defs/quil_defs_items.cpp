// Realms and breakthrough, item names, equipment tiers, gear prices and item icons.
//
// [SECTION] index: built-in tables, realms, items, tiers and prices, icons.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/io/resources.h"
#include "game/defs/quil_defs.h"
#include "game/defs/quil_defs_lookup.h"

using eng::Color;
using eng::Json;
using quil_defs::clamped_index;

// ---- [SECTION] built-in tables ------------------------------------------------------------
const std::array<std::string_view, 10> QuilDefs::TRIB_PILLS = {
    "pill_truc_co", "pill_ket_dan",  "pill_nguyen_anh", "pill_hoa_than",   "pill_luyen_hu",
    "pill_hop_the", "pill_dai_thua", "pill_do_kiep",    "pill_chan_tien", "pill_phi_thang",
};
// Runs parallel to TRIB_PILLS, with the same realm index in both, so the two must be changed
// together.
const std::array<std::string_view, 10> QuilDefs::TRIB_PILL_NAMES = {
    "Trúc Cơ Đan",  "Kết Đan Đan",  "Nguyên Anh Đan", "Hóa Thần Đan",  "Luyện Hư Đan",
    "Hợp Thể Đan", "Đại Thừa Đan", "Độ Kiếp Đan",    "Chân Tiên Đan", "Phi Thăng Đan",
};
const std::array<long long, QuilDefs::TIERS> QuilDefs::TIER_BASE_PRICE = {120,   350,   900,   2200,   5500,
                                                             14000, 35000, 90000, 240000, 650000};
// Indexed by grade and used when the document has no gradePriceMult list; see grade_mult.
const std::array<double, QuilDefs::GRADES> QuilDefs::GRADE_PRICE_MULT = {1.0, 2.0, 4.5, 10.0, 22.0};
const std::array<std::pair<std::string_view, double>, 13> QuilDefs::SLOT_PRICE_MULT = {{
    {"weapon", 1.6},
    {"head", 0.8},
    {"robe", 1.3},
    {"belt", 0.8},
    {"boots", 0.8},
    {"talisman", 0.9},
    {"necklace", 1.1},
    {"ring", 1.1},
    {"jade", 1.0},
    {"artifact", 1.8},
    {"backart", 1.5},
    {"seal", 1.2},
    {"wheel", 1.7},
}};
// One colour per realm index, 0 to 9. Levels from 100 up have their own colour in realm_radiance.
const std::array<Color, 10> QuilDefs::REALM_RADIANCE_COLORS = {
    Color(0.62f, 0.92f, 0.85f), Color(0.4f, 0.92f, 0.55f), Color(1.0f, 0.8f, 0.3f),  Color(0.72f, 0.48f, 1.0f),
    Color(0.35f, 0.75f, 1.0f),  Color(0.38f, 0.46f, 1.0f), Color(0.95f, 0.45f, 0.85f), Color(1.0f, 0.88f, 0.55f),
    Color(1.0f, 0.42f, 0.38f),  Color(1.0f, 0.9f, 0.6f),
};

// ---- [SECTION] realms ---------------------------------------------------------------------
std::string QuilDefs::realm_text(std::string_view realm, int level) {
    // The two ends are decided before the realm text is looked at, so a given realm name counts
    // just for levels 1 to 99.
    if (level <= 0) return "Phàm Nhân";
    if (level >= 100) return "Phi Thăng";
    if (!realm.empty()) return std::string(realm);
    if (level < 10) return "Luyện Khí tầng " + std::to_string(level);
    // Realm 0 has layers 1..9; every later realm has layers 1..10 (levels 10..19 are Trúc Cơ).
    const int idx = std::min((level - 10) / 10 + 1, 9);
    // Level 27 gives realm index (27 - 10) / 10 + 1 = 2 and layer 17 % 10 + 1 = 8. Level 19 is
    // layer 10 of realm 1.
    return std::string(REALMS[static_cast<std::size_t>(idx)]) + " tầng " + std::to_string((level - 10) % 10 + 1);
}

// True for 9, 19 and so on up to 99, the last level before the realm index changes or the levels
// end.
bool QuilDefs::is_realm_cap(int level) { return level >= 9 && level <= 99 && level % 10 == 9; }

// Levels 1 to 9 give 0 and 10 to 19 give 1. The clamp keeps the result a valid index into the
// ten-entry realm tables, also for levels below 0 or from 100 up.
int QuilDefs::realm_idx_of_level(int level) { return eng::clamp(level / 10, 0, 9); }

// Collects what the breakthrough out of this level's realm needs. The document's realms are
// matched by position, and the pill's id and name fall back to the built-in tables separately.
QuilTribulationInfo QuilDefs::tribulation_info(int level) {
    QuilTribulationInfo t;
    t.idx = realm_idx_of_level(level);
    t.realm = realm_name(t.idx);
    t.next_realm = realm_name(t.idx + 1);
    const Json& pills = eng::read_arr(data(), "realms");
    const Json& doc = static_cast<std::size_t>(t.idx) < pills.size() ? pills[static_cast<std::size_t>(t.idx)]
                                                                      : eng::empty_object();
    t.pill = eng::read_str(doc, "pill");
    // An empty pill id counts as missing, so a document entry can't leave the pill blank.
    if (t.pill.empty()) t.pill = TRIB_PILLS[static_cast<std::size_t>(t.idx)];
    t.pill_name = eng::read_str(doc, "pillName");
    if (t.pill_name.empty()) t.pill_name = TRIB_PILL_NAMES[static_cast<std::size_t>(t.idx)];
    // The number is the current realm while the name shows the next one. item_name adds 1 to the
    // same number, so both give the same text for one item.
    t.dan = "ho_kiep_dan_" + std::to_string(t.idx);
    t.dan_name = "Hộ Kiếp Đan (" + t.next_realm + ")";
    return t;
}

QuilRadiance QuilDefs::realm_radiance(int level) {
    if (level <= 0) return {};
    if (level >= 100) return {Color(1.0f, 0.92f, 0.62f), 1.0};
    const int idx = realm_idx_of_level(level);
    // Strength rises in even steps per realm: 0.22 for realm 0, 0.56 for realm 4 and 0.985 for
    // realm 9, just under the 1.0 used from level 100.
    return {REALM_RADIANCE_COLORS[static_cast<std::size_t>(idx)], 0.22 + idx * 0.085};
}

// ---- [SECTION] items ----------------------------------------------------------------------
namespace {

/** The realm index after "ho_kiep_dan_" when the rest is all digits (saturated), else -1. */
long long insurance_index(std::string_view def_id) {
    constexpr std::string_view prefix = "ho_kiep_dan_";
    // A bare prefix is refused as well, since without digits there is no index to read.
    if (def_id.substr(0, prefix.size()) != prefix || def_id.size() == prefix.size()) return -1;
    long long n = 0;
    for (char c : def_id.substr(prefix.size())) {
        if (c < '0' || c > '9') return -1;
        // Capping after each digit keeps a long run of digits from overflowing, and leaves room
        // for item_name to convert to int and add 1.
        n = std::min(n * 10 + (c - '0'), 1000000000LL);
    }
    return n;
}

/** The name of the first entry of list whose "def" is def_id; nullopt when none. */
std::optional<std::string> named_in(const Json& list, std::string_view def_id) {
    for (const Json& e : list) {
        // An entry that matches but has no name yields its id, and the search still ends there.
        if (e.is_object() && eng::read_str(e, "def") == def_id) return eng::read_str(e, "name", def_id);
    }
    return std::nullopt;
}

}  // namespace

// Tries the fixed names first, then the document's shop, then its extraItems, so a document entry
// can't rename the first two kinds. An unknown id is made readable: "iron_ore" becomes "iron ore".
std::string QuilDefs::item_name(std::string_view def_id) {
    if (def_id == "do_kiep_phu") return "Độ Kiếp Phù";
    if (long long idx = insurance_index(def_id); idx >= 0) {
        return "Hộ Kiếp Đan (" + std::string(realm_name(static_cast<int>(idx) + 1)) + ")";
    }
    for (const char* key : {"shop", "extraItems"}) {
        if (auto name = named_in(eng::read_arr(data(), key), def_id)) return *name;
    }
    std::string out(def_id);
    std::replace(out.begin(), out.end(), '_', ' ');
    return out;
}

// A numeric tier on the item wins and is clamped to 0 to 9. Without one the level decides, so
// level 37 gives tier 3, and an item with neither counts as level 1 and tier 0.
int QuilDefs::item_tier(const Json& item) {
    const Json& tier = eng::read_any(item, "tier");
    if (tier.is_number()) return eng::clamp(eng::as_int(tier), 0, 9);
    return tier_of_level(eng::read_int(item, "level", 1));
}

int QuilDefs::item_grade(const Json& item) {
    // The rarity key is read just when grade is absent; with neither the grade is 0.
    const char* key = eng::has_key(item, "grade") ? "grade" : "rarity";
    return eng::clamp(eng::read_int(item, key, 0), 0, 4);
}

int QuilDefs::tier_of_level(int level) { return eng::clamp(level / 10, 0, 9); }

// ---- [SECTION] tiers and prices -----------------------------------------------------------
namespace {

// The tier must already be in range, because it indexes the tables unchecked. The empty items
// object makes gear_item_name compose names from the set name.
Json built_in_tier(int tier) {
    const auto t = static_cast<std::size_t>(tier);
    return Json{{"tier", tier},
                {"realm", QuilDefs::REALMS[t]},
                {"minLevel", tier == 0 ? 1 : 10 * tier},
                {"khiPham", QuilDefs::KHI_PHAM[t]},
                {"setName", QuilDefs::SET_NAMES[t]},
                {"basePrice", QuilDefs::TIER_BASE_PRICE[t]},
                {"items", Json::object()}};
}

// Built once on first use and then shared, which lets tier_def return a reference into it.
const Json& built_in_tiers() {
    static const Json tiers = [] {
        Json out = Json::array();
        for (std::size_t t = 0; t < QuilDefs::TIERS; ++t) out.push_back(built_in_tier(int(t)));
        return out;
    }();
    return tiers;
}

const Json& gear_shop() { return eng::read_obj(QuilDefs::equipment(), "gearShop"); }

// A list in the document replaces the built-in one completely. Grades past its end use its last
// entry, so a three-entry list prices grade 4 like grade 2.
double grade_mult(int grade) {
    const Json* list = eng::find_key(gear_shop(), "gradePriceMult");
    if (list == nullptr || !list->is_array()) return QuilDefs::GRADE_PRICE_MULT[clamped_index(grade, QuilDefs::GRADES)];
    // Has to come before the indexing below, as an empty list has no valid index.
    if (list->empty()) return 1.0;
    return eng::as_num((*list)[clamped_index(grade, list->size())], 1.0);
}

double slot_mult(std::string_view slot) {
    const Json* table = eng::find_key(gear_shop(), "slotPriceMult");
    // Once the document has a table, a slot missing from it costs the plain price; the built-in
    // multiplier is not consulted.
    if (table != nullptr && table->is_object()) return eng::read_num(*table, slot, 1.0);
    for (const auto& [id, mult] : QuilDefs::SLOT_PRICE_MULT) {
        if (id == slot) return mult;
    }
    return 1.0;
}

}  // namespace

const Json& QuilDefs::equipment() { return eng::read_obj(data(), "equipment"); }

// Document tiers are matched by position, not by their tier field. One that is missing or not an
// object is replaced by the built-in tier, while one that is merely incomplete is returned as it
// is, so readers pass their own defaults.
const Json& QuilDefs::tier_def(int tier) {
    const std::size_t t = clamped_index(tier, TIERS);
    const Json& doc = eng::read_arr(equipment(), "tiers");
    if (t < doc.size() && doc[t].is_object()) return doc[t];
    return built_in_tiers()[t];
}

int QuilDefs::tier_min_level(int tier) {
    const int t = static_cast<int>(clamped_index(tier, TIERS));
    // The default repeats the rule of built_in_tier, for document tiers that leave minLevel out.
    return eng::read_int(tier_def(t), "minLevel", t == 0 ? 1 : 10 * t);
}

// A name written in the document for this tier and slot wins. Otherwise the set name is joined
// with the slot's name, or with the raw slot id when it has none.
std::string QuilDefs::gear_item_name(int tier, std::string_view slot) {
    const Json& items = eng::read_obj(tier_def(tier), "items");
    if (const Json* name = eng::find_key(items, slot); name && name->is_string()) return name->get<std::string>();
    const std::string_view slot_text = slot_name(slot).empty() ? slot : slot_name(slot);
    return std::string(SET_NAMES[clamped_index(tier, TIERS)]) + " " + std::string(slot_text);
}

// Base price times grade and slot multipliers, rounded. With the built-in tables, a grade 2 weapon
// of tier 1 costs 350 * 4.5 * 1.6 = 2520. A base price missing from the document falls back to the
// tier's own, unlike in enhance_fee.
long long QuilDefs::gear_price(int tier, int grade, std::string_view slot) {
    const double base =
        eng::read_num(tier_def(tier), "basePrice", static_cast<double>(TIER_BASE_PRICE[clamped_index(tier, TIERS)]));
    const double price = std::round(base * grade_mult(grade) * slot_mult(slot));
    // A multiplier of 0 or below in the document still gives a price of 1.
    return std::max<long long>(1, eng::saturate_int64(price, 1));
}

// ---- [SECTION] icons ----------------------------------------------------------------------
namespace {

/** Entries beyond this are looked up every time rather than remembered (ids come from the server). */
constexpr std::size_t MAX_REMEMBERED = 4096;

/**
 * prefix + id + suffix when id is plain and the packaged picture exists. Remembered for the
 * run, misses included, per resource folder.
 */
std::optional<std::string> packaged_picture(std::string_view prefix, std::string_view id, std::string_view suffix) {
    static std::unordered_map<std::string, std::optional<std::string>> known;
    const eng::Resources res = eng::Resources::packaged();
    // The resource folder is part of the key, so an answer found under one folder is not reused
    // for another.
    std::string key = res.root().string();
    key.append("|").append(prefix).append(id).append(suffix);
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::optional<std::string> path = res.guarded_path(prefix, id, suffix);
    // A missing file becomes nullopt before it is stored, so the disk is not asked again. A
    // picture added during the run stays unseen once its miss is remembered.
    if (path && !res.exists(*path)) path.reset();
    if (known.size() < MAX_REMEMBERED) known.emplace(std::move(key), path);
    return path;
}

}  // namespace

// Two tiers share one staged picture: tiers 0 and 1 use _t0, and 8 and 9 use _t4. A slot without a
// picture for its stage falls back to its plain one.
std::optional<std::string> QuilDefs::equip_icon(std::string_view slot, int tier) {
    const std::string stage = "_t" + std::to_string(clamped_index(tier, TIERS) / 2) + ".png";
    if (auto staged = packaged_picture("assets/items/eq_", slot, stage)) return staged;
    return packaged_picture("assets/items/equip_", slot, ".png");
}

// Gear is pictured by slot and tier, other items by their def id. Gear without a picture gives
// nullopt and does not try its def.
std::optional<std::string> QuilDefs::item_icon(const Json& item) {
    const std::string slot = eng::read_str(item, "slot");
    if (is_gear_slot(slot)) return equip_icon(slot, item_tier(item));
    const std::string def = eng::read_str(item, "def");
    // Without an id there is no file name to look for, so the lookup and its cache entry are
    // skipped.
    if (def.empty()) return std::nullopt;
    return packaged_picture("assets/items/", def, ".png");
}
