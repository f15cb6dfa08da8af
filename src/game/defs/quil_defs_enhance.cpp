// Enhancement rules (+0 to +15), enhancement auras, foot rings, milestone lines and set bonuses.
// The server rolls every attempt; these only preview what the player may expect.
//
// [SECTION] index: tables, attempts, auras, foot ring, milestone lines, set bonus.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/defs/quil_defs.h"
#include "game/defs/quil_defs_lookup.h"

using eng::Color;
using eng::Json;

// ---- [SECTION] tables ---------------------------------------------------------------------
const std::array<int, 15> QuilDefs::ENHANCE_RATES = {100, 95, 90, 85, 75, 65, 55, 45, 35, 25, 20, 15, 12, 10, 8};
// These are the levels at which enhance_aura_tier steps up. They must stay in rising order,
// because foot_ring_set_tier keeps the last one that passes.
const std::array<int, 4> QuilDefs::FOOT_RING_MILESTONES = {4, 7, 10, 13};

namespace {

// Alpha 0 stands for no aura or ring, so callers get a colour in that case too.
constexpr Color kTransparent{1, 1, 1, 0};
// Indexed by tier minus 1 and shared by item auras and the foot ring, so a change here recolours
// both.
constexpr Color kAuraColors[4] = {Color(0.25f, 0.95f, 0.8f), Color(0.3f, 0.65f, 1.0f), Color(0.75f, 0.4f, 1.0f),
                                  Color(1.0f, 0.78f, 0.22f)};
constexpr std::string_view kAuraNames[4] = {"Rirez quang linh văn", "Lam quang linh văn", "Tử quang linh văn",
                                            "Kim quang linh văn"};
/** Worn items that must reach a milestone to light the foot ring. */
constexpr int FOOT_RING_ITEMS = 9;

/** Current enhancement levels outside +0..+14 count as the nearest end of that range. */
int attempt_level(int e) { return eng::clamp(e, 0, QuilDefs::ENHANCE_MAX - 1); }

}  // namespace

// ---- [SECTION] attempts -------------------------------------------------------------------
int QuilDefs::enhance_rate(int e) { return ENHANCE_RATES[static_cast<std::size_t>(attempt_level(e))]; }

// One stone per three target levels, rounded up, plus one per three tiers. From +6 on tier 5 the
// target is 7, so (7 + 2) / 3 = 3 and 5 / 3 = 1 make 4 stones.
int QuilDefs::enhance_stone_cost(int tier, int e) {
    const int target = attempt_level(e) + 1;
    return (target + 2) / 3 + eng::clamp(tier, 0, 9) / 3;
}

// The cost starts with the attempt for +11, which is made from +10.
int QuilDefs::enhance_rare_cost(int e) { return attempt_level(e) + 1 >= 11 ? 1 : 0; }

long long QuilDefs::enhance_fee(int tier, int e) {
    // The fee's own default base price is 120, not the tier's built-in price.
    const double base = eng::read_num(tier_def(tier), "basePrice", 120.0);
    // Grows with the target level to the power 1.6. With a base price of 120 the first factor is
    // 22.4, so the attempt for +1 costs 22 and the one for +4 costs 206.
    const double fee = (20.0 + base * 0.02) * std::pow(attempt_level(e) + 1.0, 1.6);
    return eng::saturate_int64(std::round(fee));
}

// Takes the target level, not the current one as the cost functions above do. Targets 6 to 10 give
// 5 and higher ones give 10.
int QuilDefs::enhance_floor(int target) {
    if (target <= 5) return 0;
    return target <= 10 ? 5 : 10;
}

// The bands match those of enhance_floor where the floor is above 0. Targets below 6 or above 15
// return an empty charm.
QuilCharm QuilDefs::charm_for_target(int target) {
    if (target >= 6 && target <= 10) return {"ho_van_phu_5_10", "Hộ Văn Phù (Khắc +6→+10)"};
    if (target >= 11 && target <= 15) return {"ho_van_phu_10_15", "Hộ Văn Phù (Khắc +11→+15)"};
    return {};
}

// ---- [SECTION] auras ----------------------------------------------------------------------
int QuilDefs::enhance_aura_tier(int e) { return e < 4 ? 0 : std::min(4, (e - 4) / 3 + 1); }

// Tier 4 shows three rings like tier 3, so the two differ by colour and name.
int QuilDefs::enhance_aura_rings(int e) { return std::min(3, enhance_aura_tier(e)); }

// Counts 1 to 3 within a tier and starts again at the next: +6 gives 3 and +7 gives 1.
int QuilDefs::enhance_aura_points(int e) { return e < 4 ? 0 : (e - 4) % 3 + 1; }

eng::Color QuilDefs::enhance_aura_color(int e) {
    const int tier = enhance_aura_tier(e);
    // Tier 0 must be caught first, because tier - 1 would index before the table.
    return tier == 0 ? kTransparent : kAuraColors[tier - 1];
}

std::string_view QuilDefs::enhance_aura_name(int e) {
    const int tier = enhance_aura_tier(e);
    return tier == 0 ? std::string_view() : kAuraNames[tier - 1];
}

// ---- [SECTION] foot ring ------------------------------------------------------------------
int QuilDefs::foot_ring_set_tier(const Json& equipped) {
    if (!equipped.is_object()) return 0;
    int tier = 0;
    for (std::size_t i = 0; i < FOOT_RING_MILESTONES.size(); ++i) {
        int reached = 0;
        for (const Json& item : equipped) {
            if (item.is_object() && eng::read_int(item, "enhance", 0) >= FOOT_RING_MILESTONES[i]) ++reached;
        }
        // A higher milestone can't be met by more items than a lower one, so overwriting tier
        // leaves the highest that passed.
        if (reached >= FOOT_RING_ITEMS) tier = static_cast<int>(i) + 1;
    }
    return tier;
}

eng::Color QuilDefs::foot_ring_color(int tier) {
    if (tier <= 0) return kTransparent;
    // Tiers above 4 use the last colour instead of reading past the table.
    return kAuraColors[eng::clamp(tier, 1, 4) - 1];
}

// ---- [SECTION] milestone lines ------------------------------------------------------------
std::vector<QuilMilestoneLine> QuilDefs::linh_van_lines(const Json& item) {
    const Json& milestones = eng::read_obj(eng::read_obj(equipment(), "enhance"), "milestones");
    const Json& rows = eng::read_arr(milestones, eng::read_str(item, "slot"));
    const int tier = item_tier(item);
    const int enhance = eng::read_int(item, "enhance", 0);
    std::vector<QuilMilestoneLine> lines;
    for (int moc : {5, 10, 15}) {
        QuilMilestoneLine line{moc, {}, enhance >= moc};
        for (const Json& row : rows) {
            // A row holds the milestone, the attribute, a base value and a gain per tier. Rows
            // that are shorter or belong to another milestone are skipped.
            if (!row.is_array() || row.size() < 4 || eng::as_int(row[0]) != moc) continue;
            // With base 10 and gain 2, a tier 3 item shows 10 + 2 * 3 = 16.
            const double value = eng::as_num(row[2]) + eng::as_num(row[3]) * tier;
            if (!line.text.empty()) line.text += " · ";
            line.text += attr_text(eng::as_str(row[1]), value);
        }
        // A milestone without matching rows adds no line, so the result may be empty.
        if (!line.text.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// ---- [SECTION] set bonus ------------------------------------------------------------------
namespace {

/** The tier worn most often; on a tie the one counted first. */
QuilSetResonance best_tier(const Json& equipped) {
    std::vector<std::pair<int, int>> counts;  // tier, count, in the order first met
    if (equipped.is_object()) {
        for (const Json& item : equipped) {
            // An empty object counts as an empty slot; otherwise it would be read as a low-tier
            // item and distort the count.
            if (!item.is_object() || item.empty()) continue;
            const int tier = QuilDefs::item_tier(item);
            auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == tier; });
            if (it == counts.end()) counts.emplace_back(tier, 1);
            else ++it->second;
        }
    }
    QuilSetResonance r;
    for (const auto& [tier, count] : counts) {
        // The strict comparison settles ties: with two items of tier 2 met first and two of tier
        // 3, tier 2 stays.
        if (count > r.count) {
            r.tier = tier;
            r.count = count;
        }
    }
    return r;
}

void add_bonuses(Json& sum, const Json& bonuses) {
    for (const auto& [key, value] : bonuses.items()) {
        // Adds to what earlier milestones gave for the same key, and skips values that are not
        // numbers.
        if (value.is_number()) sum[key] = eng::read_num(sum, key) + eng::as_num(value);
    }
}

}  // namespace

// Milestones add up: with four items of one tier and rows for 2, 4 and 6, the bonuses of 2 and 4
// are summed and active is 4.
QuilSetResonance QuilDefs::set_resonance(const Json& equipped) {
    QuilSetResonance r = best_tier(equipped);
    if (r.count == 0) return r;
    const Json& rows = eng::read_arr(eng::read_obj(equipment(), "setBonus"), "milestones");
    for (const Json& row : rows) {
        if (!row.is_array() || row.size() < 2 || !row[1].is_object()) continue;
        const int need = eng::as_int(row[0]);
        if (r.count < need) continue;
        add_bonuses(r.bonus, row[1]);
        // Holds the last row that passed in document order, so the rows need to be listed by
        // rising count for this to be the highest.
        r.active = need;
    }
    return r;
}
