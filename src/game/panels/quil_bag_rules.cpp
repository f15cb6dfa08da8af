/*
 * Answers the bag's questions without touching any control: which item a uid means, what the grid
 * shows and in what order, what the next enhancement costs and risks, and how a piece compares
 * with the worn one. Items are passed as shared references or raw pointers into the caller's
 * containers, so returned pointers last only as long as those containers keep the items. The
 * advance functions at the end turn text length into line height for the popup's layout.
 */
#include "game/panels/quil_bag_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/utf8_text.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_item_text.h"
#include "game/ui/quil_style.h"

namespace {

// Rejects a null reference, a value that is not an object, and an empty object, so callers can
// dereference the item afterwards.
bool is_record(const eng::JsonRef& r) { return r && r->is_object() && !r->empty(); }

std::string format(const char* fmt, long long a, long long b = 0, long long c = 0) {
    char buf[96];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

}  // namespace

// The bag is searched before the worn slots, and the first match wins. A null uid, meaning no
// selection, gives null at once.
const eng::Json* QuilBagRules::find_item(const QuilInventory& items, const QuilEquipped& equipped,
                                         const eng::Json& uid) {
    if (uid.is_null()) return nullptr;
    for (const eng::JsonRef& it : items) {
        if (is_record(it) && eng::same_id(eng::read_any(*it, "uid"), uid)) return it.get();
    }
    for (const auto& [slot, it] : equipped) {
        if (is_record(it) && eng::same_id(eng::read_any(*it, "uid"), uid)) return it.get();
    }
    return nullptr;
}

bool QuilBagRules::is_worn(const QuilEquipped& equipped, const eng::Json& uid) {
    for (const auto& [slot, it] : equipped) {
        if (is_record(it) && eng::same_id(eng::read_any(*it, "uid"), uid)) return true;
    }
    return false;
}

std::vector<const eng::Json*> QuilBagRules::shown_items(const QuilInventory& items, std::string_view filter,
                                                        bool sorted) {
    std::vector<const eng::Json*> out;
    for (const eng::JsonRef& it : items) {
        if (!it || !it->is_object()) continue;
        if (filter == "all" || QuilItemText::category(*it) == filter) out.push_back(it.get());
    }
    if (!sorted) return out;
    struct Key {
        std::string_view category;
        int grade;
        std::string label;
        const eng::Json* item;
    };
    // The sort keys are computed once per item, so the comparisons do not build label strings over
    // and over.
    std::vector<Key> keys;
    keys.reserve(out.size());
    for (const eng::Json* it : out) keys.push_back({QuilItemText::category(*it), QuilItemText::grade(*it), QuilItemText::label(*it), it});
    // UTF-8 compared byte by byte orders by code point.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // Category ascending, then grade descending, then label: within one category grade 4 comes
        // before grade 2. The sort is stable, so items equal in all three keep their bag order.
        if (a.category != b.category) return a.category < b.category;
        if (a.grade != b.grade) return a.grade > b.grade;
        return a.label < b.label;
    });
    for (size_t i = 0; i < keys.size(); ++i) out[i] = keys[i].item;
    return out;
}

int QuilBagRules::charm_count(const QuilInventory& items, std::string_view charm_def) {
    // Without this, an empty name would match items whose own def reads as empty.
    if (charm_def.empty()) return 0;
    long long n = 0;
    for (const eng::JsonRef& it : items) {
        // A negative quantity counts as zero instead of lowering the total.
        if (is_record(it) && eng::read_str(*it, "def") == charm_def) n += std::max(0, QuilItemText::quantity(*it));
    }
    // Summed in 64 bits and capped at a billion, so the result fits an int.
    return int(std::min<long long>(n, 1'000'000'000));
}

QuilBagRules::EnhanceLines QuilBagRules::enhance_lines(const eng::Json& item, const QuilInventory& items) {
    // Keeps the target level between 1 and ENHANCE_MAX. An item at +4 previews +4 → +5, and one
    // already at the maximum previews its last step.
    const int e = std::clamp(QuilItemText::enhance(item), 0, QuilDefs::ENHANCE_MAX - 1);
    const int target = e + 1;
    const int tier = QuilItemText::tier(item);
    EnhanceLines l;
    l.chance = format("Luyện khí +%lld → +%lld · %lld%%", e, target, QuilDefs::enhance_rate(e));
    l.cost = format("%lld Linh Văn Thạch", QuilDefs::enhance_stone_cost(tier, e));
    if (QuilDefs::enhance_rare_cost(e) > 0) l.cost += " + 1 Thiên Tinh Sa";
    l.cost += " · " + QuilStyle::fmt_num(double(QuilDefs::enhance_fee(tier, e))) + " LT";
    // A floor of 0 stands for a target whose failure costs no level, so charms are looked up only
    // in the other case.
    const int floor = QuilDefs::enhance_floor(target);
    if (floor == 0) {
        l.risk = "thất bại không rớt cấp";
    } else {
        l.risk = format("thất bại rớt 1 cấp (sàn +%lld)", floor);
        const int held = charm_count(items, QuilDefs::charm_for_target(target).def);
        l.risk += held > 0 ? format(" · Hộ Văn Phù x%lld cứu rớt", held) : std::string(" · chưa có Hộ Văn Phù");
    }
    return l;
}

std::string QuilBagRules::compare_text(const eng::Json& item, const QuilEquipped& equipped) {
    const auto worn = equipped.find(eng::read_str(item, "slot"));
    if (worn == equipped.end() || !is_record(worn->second)) return "";
    const eng::Json& other = *worn->second;
    // A worn piece is not compared with itself.
    if (eng::same_id(eng::read_any(other, "uid"), eng::read_any(item, "uid"))) return "";
    const eng::Json& mine = eng::read_obj(item, "stats");
    const eng::Json& theirs = eng::read_obj(other, "stats");
    std::string diffs;
    for (const char* key : {"atk", "def", "hp", "mp"}) {
        // The difference is rounded, not its two sides: 10.4 against 9.6 gives 0.8 and shows as 1,
        // though both would round to 10. Differences under one half become 0 and are skipped.
        const double d = std::round(eng::read_num(mine, key) - eng::read_num(theirs, key));
        const long long v = eng::saturate_int64(d);
        if (v == 0) continue;
        if (!diffs.empty()) diffs += " · ";
        diffs += QuilDefs::attr_text(key, double(v));
    }
    return diffs.empty() ? "" : "So với đang mặc: " + diffs;
}

float QuilBagRules::detail_advance(std::string_view text) {
    const size_t n = eng::utf8::length(text);
    // Length is in code points, not bytes, so accented text is not overestimated. 30 characters
    // advance 19 px, 31 advance 34, and 61 advance 46.
    return n > 60 ? 46.0f : n > 30 ? 34.0f : 19.0f;
}

// 36 characters still count as one line of 15 px; 37 take 28.
float QuilBagRules::milestone_advance(std::string_view text) { return eng::utf8::length(text) > 36 ? 28.0f : 15.0f; }
