/*
 * Reads item records through tolerant lookups, so a missing field leads to a fallback or an empty
 * text. The small readers (name, quantity, enhance, tier, grade) feed the composed texts, and
 * is_gear() decides whether subtitle() and req_text() say anything at all. Pictures go from
 * icon_path() to icon(), which loads through the style kit.
 */
#include "game/panels/quil_item_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"

namespace {

// substr stops at the end of s, so a text shorter than the prefix simply compares unequal.
bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }

std::string text_of(const eng::Json& it, std::string_view key) { return eng::read_str(it, key); }

// snprintf cuts whatever exceeds the buffer. The longest format here, the level requirement, has
// 15 bytes of UTF-8 besides the number, and an int adds at most 11, so it fits.
std::string printed(const char* fmt, long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

std::string QuilItemText::name(const eng::Json& it) {
    if (std::string n = text_of(it, "name"); !n.empty()) return n;
    if (std::string d = text_of(it, "def"); !d.empty()) return d;
    return "Vật phẩm";
}

int QuilItemText::quantity(const eng::Json& it) {
    for (const char* key : {"qty", "count"}) {
        // A qty that is not a number is passed over in favour of count. A numeric 0 is returned as
        // 0, not as 1.
        if (const eng::Json* v = eng::find_key(it, key); v && v->is_number()) return eng::as_int(*v);
    }
    return 1;
}

int QuilItemText::enhance(const eng::Json& it) { return eng::read_int(it, "enhance", 0); }

bool QuilItemText::is_gear(const eng::Json& it) { return QuilDefs::is_gear_slot(text_of(it, "slot")); }

int QuilItemText::tier(const eng::Json& it) { return QuilDefs::item_tier(it); }

int QuilItemText::grade(const eng::Json& it) { return QuilDefs::item_grade(it); }

std::string QuilItemText::label(const eng::Json& it) {
    std::string out = name(it);
    if (const int e = enhance(it); e > 0) out += printed(" +%lld", e);
    if (const int q = quantity(it); q > 1) out += printed(" x%lld", q);
    return out;
}

// An atk of 60 at +4 is scaled by 1.2 and shown as 72.
std::string QuilItemText::stats_text(const eng::Json& it) {
    const eng::Json& stats = eng::read_obj(it, "stats");
    const double factor = 1.0 + 0.05 * double(enhance(it));
    std::string out;
    for (const char* key : {"atk", "def", "hp", "mp"}) {
        const double v = eng::read_num(stats, key);
        // Tested before scaling: a stat between -1 and 1 is left out even if enhancement would
        // lift it to 1.
        if (std::trunc(v) == 0.0) continue;
        // Saturated whole number: a huge stat shows the largest number, never infinity.
        const double shown = double(eng::saturate_int64(std::round(v * factor)));
        if (!out.empty()) out += " · ";
        out += QuilDefs::attr_text(key, shown);
    }
    return out;
}

std::string QuilItemText::subtitle(const eng::Json& it) {
    if (!is_gear(it)) return "";
    const int t = tier(it);
    const eng::Json& def = QuilDefs::tier_def(t);
    // Only the index into the fallback tables is clamped; they are used when the tier's data has
    // no text of its own.
    const auto idx = size_t(std::clamp(t, 0, int(QuilDefs::TIERS) - 1));
    return eng::read_str(def, "khiPham", QuilDefs::KHI_PHAM[idx]) + " · " + std::string(QuilDefs::grade_name(grade(it))) +
           " · Bộ " + eng::read_str(def, "setName", QuilDefs::SET_NAMES[idx]);
}

std::string QuilItemText::req_text(const eng::Json& it, int player_level) {
    if (!is_gear(it)) return "";
    const int t = tier(it);
    // The stricter of the item's own level and its tier's minimum: 10 against 20 asks for 20.
    const int need = std::max(eng::read_int(it, "level", 1), QuilDefs::tier_min_level(t));
    const auto idx = size_t(std::clamp(t, 0, int(QuilDefs::TIERS) - 1));
    std::string out = printed("Yêu cầu Lv%lld (", need) + eng::read_str(QuilDefs::tier_def(t), "realm", QuilDefs::REALMS[idx]) + ")";
    if (player_level < need) out += " — cảnh giới chưa đủ";
    return out;
}

bool QuilItemText::is_consumable(const eng::Json& it) {
    const std::string def = text_of(it, "def");
    // "dan" matches anywhere in the def, so a new def that merely contains those letters counts as
    // a consumable.
    return contains(def, "potion") || starts_with(def, "pill") || contains(def, "dan") || text_of(it, "slot") == "consumable";
}

std::string_view QuilItemText::category(const eng::Json& it) {
    // Gear is tested first, so a piece whose def contains "dan" or "potion" stays gear.
    if (is_gear(it)) return "gear";
    return is_consumable(it) ? "pill" : "item";
}

// The first match wins: a def containing both "enhance" and "dan" gets the stone. The potion tests
// look at the start of the def, so is_consumable() can be true where this returns "". The views
// point to literals and outlive the local def.
std::string_view QuilItemText::consumable_icon(const eng::Json& it) {
    const std::string def = text_of(it, "def");
    if (starts_with(def, "hp_potion") || def == "potion_hp") return "assets/items/potion_hp.png";
    if (starts_with(def, "mp_potion") || def == "potion_mp") return "assets/items/potion_mp.png";
    if (contains(def, "enhance") || def == "stone_enhance" || def == "thien_tinh_sa") return "assets/items/stone_enhance.png";
    if (starts_with(def, "ho_van_phu") || starts_with(def, "pill") || contains(def, "dan")) return "assets/items/pill.png";
    return "";
}

std::string QuilItemText::icon_path(const eng::Json& it) {
    if (std::optional<std::string> own = QuilDefs::item_icon(it)) return *own;
    return std::string(consumable_icon(it));
}

eng::Texture QuilItemText::icon(const eng::Json& it) {
    const std::string path = icon_path(it);
    return path.empty() ? eng::Texture{} : QuilStyle::tex(path);
}

// Entries follow the record's own order. Unlike stats_text(), nothing is scaled and zero values
// are not skipped.
std::string QuilItemText::bonus_text(const eng::Json& bonus) {
    std::string out;
    if (!bonus.is_object()) return out;
    for (const auto& [key, value] : bonus.items()) {
        if (!out.empty()) out += " · ";
        out += QuilDefs::attr_text(key, eng::as_num(value));
    }
    return out;
}
