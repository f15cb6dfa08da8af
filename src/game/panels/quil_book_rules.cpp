/*
 * Reads the game data's book record and the player's state, both loosely shaped JSON, into clamped
 * numbers, lookups and display text. List reads go through entry, whose null result lets each
 * caller choose its own default. For an owned book, copy_of clamps the stored grade and layer,
 * copy_scale turns them into one factor, and fx_text applies that factor to the effects. No result
 * is kept between calls.
 */
#include "game/panels/quil_book_rules.h"

#include <algorithm>
#include <cmath>

#include "game/defs/quil_defs.h"

using eng::Json;

// "crit" is absent because fx_text handles it before the name lookup. The array size must follow
// the number of entries: too large a size would leave empty pairs at the end.
const std::array<QuilNamePair, 13> QuilBookRules::CP_FX_NAMES{{
    {"atkPct", "Công"},
    {"defPct", "Thủ"},
    {"hpPct", "Khí Huyết"},
    {"mpPct", "Linh Lực"},
    {"speedPct", "Tốc độ"},
    {"regenPct", "Hồi phục"},
    {"lifestealPct", "Hút máu"},
    {"expPct", "Tu vi nhận"},
    {"dropPct", "Rơi đồ"},
    {"khacPct", "Sát thương khắc hệ"},
    {"elemResistPct", "Giảm sát thương bị khắc"},
    {"critDmgPct", "Sát thương chí mạng"},
    {"mpCostPct", "Linh lực tiêu hao"},
}};

namespace {

// Keeps g a valid index into the five-entry tables, whose subscripts are unchecked: -1 becomes 0
// and 7 becomes 4.
int clamp_grade(int g) { return std::clamp(g, 0, QuilBookRules::GRADES - 1); }

/** Entry i of the record's list under key, null when the list or the entry is missing. */
const Json* entry(const Json& rec, std::string_view key, int i) {
    const Json* list = eng::find_key(rec, key);
    if (list == nullptr || !list->is_array() || i < 0 || size_t(i) >= list->size()) return nullptr;
    return &(*list)[size_t(i)];
}

/** "+12%", "-8%", "+0%". */
std::string signed_pct(int n) { return (n >= 0 ? "+" : "") + std::to_string(n) + "%"; }

/** The whole part of v: a nudge away from zero first, so 25 x 0.7 x 0.8 (13.999999999999998 in
 *  binary) stays 14. */
int whole_part(double v) { return eng::saturate_int(v + std::copysign(1e-9, v)); }

// An unknown key comes back as itself, so its effect still shows. That view borrows the caller's
// text and must be used while the key lives.
std::string_view fx_name(std::string_view key) {
    for (const auto& [k, name] : QuilBookRules::CP_FX_NAMES) {
        if (k == key) return name;
    }
    return key;
}

}  // namespace

// Having no list differs from having a short one. With [20, "x"], slot 0 opens at 20, slot 1 takes
// the built-in 50 because its entry is not a number, and slot 2 gets 999 because the list ends
// before it.
int QuilBookRules::slot_level(const Json& rec, int i) {
    const Json* list = eng::find_key(rec, "slotLevels");
    const bool listed = list != nullptr && list->is_array();
    const bool known = i >= 0 && size_t(i) < DEFAULT_SLOT_LEVELS.size();
    const int fallback = known ? DEFAULT_SLOT_LEVELS[size_t(i)] : NO_SLOT_LEVEL;
    if (!listed) return fallback;
    const Json* e = entry(rec, "slotLevels", i);
    if (e == nullptr) return NO_SLOT_LEVEL;
    return e->is_number() ? eng::as_int(*e, fallback) : fallback;
}

std::string QuilBookRules::grade_name(const Json& rec, int g) {
    g = clamp_grade(g);
    const Json* e = entry(rec, "grades", g);
    return e && e->is_string() ? e->get<std::string>() : std::string(QuilDefs::GRADE_NAMES[size_t(g)]);
}

double QuilBookRules::grade_mult(const Json& rec, int g) {
    g = clamp_grade(g);
    const double fallback = DEFAULT_GRADE_MULT[size_t(g)];
    const Json* e = entry(rec, "gradeMult", g);
    return e ? eng::as_num(*e, fallback) : fallback;
}

// Both sides are compared as text, and the first of several books with the same id wins. The
// result points at the list element, so the record must outlive its use.
const Json* QuilBookRules::find_book(const Json& rec, std::string_view id) {
    if (id.empty()) return nullptr;
    for (const Json& book : eng::read_arr(rec, "books")) {
        if (book.is_object() && eng::id_text(eng::read_any(book, "id")) == id) return &book;
    }
    return nullptr;
}

std::string QuilBookRules::slot_id(const Json& state, int i) {
    if (i < 0 || i >= SLOTS) return {};
    const Json* e = entry(state, "congphap", i);
    if (e == nullptr || !(e->is_string() || e->is_number())) return {};
    return eng::id_text(*e);
}

// An empty id is refused first, since slot_id returns "" for an empty slot and would otherwise
// match it.
bool QuilBookRules::learned(const Json& state, std::string_view book_id) {
    if (book_id.empty()) return false;
    for (int i = 0; i < SLOTS; ++i) {
        if (slot_id(state, i) == book_id) return true;
    }
    return false;
}

std::string QuilBookRules::slot_book_name(const Json& rec, const Json& state, int i) {
    const Json* book = find_book(rec, slot_id(state, i));
    return book ? eng::read_str(*book, "name") : "Trống";
}

// A stored grade 9 and layer 0 come out as grade 4 and layer 1, while the experience is passed on
// unclamped. An entry that is not an object counts as not owned.
std::optional<QuilBookCopy> QuilBookRules::copy_of(const Json& state, std::string_view book_id) {
    const Json* copy = book_id.empty() ? nullptr : eng::find_key(eng::read_obj(state, "congphapOwned"), book_id);
    if (copy == nullptr || !copy->is_object()) return std::nullopt;
    return QuilBookCopy{clamp_grade(eng::read_int(*copy, "grade", 0)),
                        std::clamp(eng::read_int(*copy, "tang", 1), 1, MAX_TANG), eng::read_int64(*copy, "exp", 0)};
}

// Layer 5 is the neutral point, 0.75 + 0.25 = 1. With the built-in multipliers a grade-2 copy
// scales by 1.35 there and by 1.35 x 1.25 = 1.6875 at layer 10.
double QuilBookRules::copy_scale(const Json& rec, const QuilBookCopy& copy) {
    return grade_mult(rec, copy.grade) * (0.75 + 0.05 * std::clamp(copy.tang, 1, MAX_TANG));
}

// Layer 1 needs 100 and layer 2 needs 303 (100 x 3.031).
int QuilBookRules::exp_need(int tang) {
    tang = std::clamp(tang, 1, MAX_TANG);
    return tang == MAX_TANG ? 0 : int(std::lround(100.0 * std::pow(double(tang), 1.6)));
}

std::string QuilBookRules::fx_text(const Json& fx, double scale) {
    if (!fx.is_object()) return {};
    std::string out;
    for (const auto& [key, value] : fx.items()) {
        const double v = eng::as_num(value) * scale;
        if (!out.empty()) out += " · ";
        // A critical chance is a fraction and is rounded after scaling: 0.05 x 1.35 gives 6.75,
        // shown as +7%. The other effects are already percentages and lose their decimals instead:
        // 10 x 1.35 = 13.5 shows as +13%.
        if (key == "crit") {
            out += "Chí mạng " + signed_pct(eng::saturate_int(std::round(v * 100.0)));
        } else {
            out += std::string(fx_name(key)) + " " + signed_pct(whole_part(v));
        }
    }
    return out;
}

std::string QuilBookRules::copy_text(const Json& rec, const Json& book, const QuilBookCopy& copy) {
    return grade_name(rec, copy.grade) + " phẩm · tầng " + std::to_string(copy.tang) + "/10 · EXP " +
           std::to_string(copy.exp) + "/" + std::to_string(exp_need(copy.tang)) + "\n" +
           fx_text(eng::read_obj(book, "fx"), copy_scale(rec, copy));
}
