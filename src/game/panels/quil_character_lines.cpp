/*
 * Turns the player's state and the worn items into display text, computed afresh on each call.
 * rows gathers most of the lines into key and value pairs, while sect_line and noicong_button
 * serve the page's heading and button directly. Empty slots, missing attributes and incomplete
 * sets become placeholder phrases, so callers need no checks of their own before showing a line.
 */
#include "game/panels/quil_character_lines.h"

#include <algorithm>

#include "game/defs/quil_defs.h"
#include "game/panels/quil_item_text.h"
#include "game/panels/quil_panel_format.h"
#include "game/ui/quil_style.h"

using eng::Json;

namespace {

// For amounts shown through the shared number formatter; whole serves the values printed as plain
// digits.
std::string num(const Json& state, std::string_view key) { return QuilStyle::fmt_num(eng::read_num(state, key)); }

// The type must stay long long to match the %lld conversions in rows, as a mismatched argument
// type is undefined behaviour.
long long whole(const Json& state, std::string_view key) { return eng::read_int64(state, key); }

/** The worn item of a slot; null for an empty slot. */
const Json* worn(const Json& equipped, std::string_view slot) {
    // An empty record or a value that is not an object also counts as an empty slot, so callers
    // need just the null test.
    const Json* item = eng::find_key(equipped, slot);
    return item && item->is_object() && !item->empty() ? item : nullptr;
}

}  // namespace

std::string QuilCharacterLines::equipped_line(const Json& equipped, std::string_view slot) {
    const Json* item = worn(equipped, slot);
    if (!item) return "— chưa mặc —";
    const int grade = QuilItemText::grade(*item);
    std::string out = QuilItemText::label(*item) + " · " +
                      eng::read_str(QuilDefs::tier_def(QuilItemText::tier(*item)), "khiPham") + " · " +
                      std::string(QuilDefs::grade_name(grade));
    // Either condition is enough, so a low-grade weapon glows once it reaches ENHANCE_MAX. Other
    // slots never get the suffix, whatever their grade.
    if (slot == "weapon" && (grade == 4 || QuilItemText::enhance(*item) >= QuilDefs::ENHANCE_MAX)) {
        out += " ✦ phát sáng";
    }
    return out;
}

std::string QuilCharacterLines::attrs_line(const Json& state) {
    const Json& attrs = eng::read_obj(state, "attrs");
    if (attrs.empty()) return "—";
    // Critical chance keeps its fraction ("5.5"); the others show their whole part.
    const std::string crit = eng::id_text(Json(eng::read_num(attrs, "crit")));
    // The critical chance is already text and is joined in front, so the format opens with %% to
    // print the percent sign that belongs to it.
    return "Bạo kích " + crit +
           panel_printf("%% · Phá giáp %d%% · Hấp huyết %d%% · Né %d%% · Hộ thể %d%%", eng::read_int(attrs, "pen"),
                        eng::read_int(attrs, "lifesteal"), eng::read_int(attrs, "evade"),
                        eng::read_int(attrs, "dmgReduce"));
}

// There are two thresholds: below two matching pieces only the placeholder shows, and the
// milestone part is added only when set.active is above zero. The bonus text is joined outside
// panel_printf, so percent signs in it are not read as conversions.
std::string QuilCharacterLines::resonance_line(const Json& equipped) {
    const QuilSetResonance set = QuilDefs::set_resonance(equipped);
    if (set.count < 2) return "chưa đủ món cùng bậc";
    std::string out = eng::read_str(QuilDefs::tier_def(set.tier), "setName") + panel_printf(" · %d món", set.count);
    if (set.active > 0) out += panel_printf(" · mốc %d: ", set.active) + QuilItemText::bonus_text(set.bonus);
    return out;
}

std::string QuilCharacterLines::foot_ring_line(const Json& equipped) {
    const Json* weapon = worn(equipped, "weapon");
    const int weapon_tier = weapon ? QuilDefs::enhance_aura_tier(QuilItemText::enhance(*weapon)) : 0;
    // The two sources do not add up: a set tier of 1 and a weapon tier of 3 give 3. An empty
    // weapon slot counts as 0.
    const int tier = std::max(QuilDefs::foot_ring_set_tier(equipped), weapon_tier);
    if (tier <= 0) return "chưa có — khắc vũ khí +4 hoặc 9 món +4";
    // Tiers count from 1 and the table from 0, so tier 3 reads index 2, and anything above 4 reads
    // index 3. The early return above matters here, because tier 0 would wrap to a huge index.
    const int milestone = QuilDefs::FOOT_RING_MILESTONES[size_t(std::min(tier, 4) - 1)];
    return std::string(QuilDefs::enhance_aura_name(milestone)) + panel_printf(" (mốc +%d)", milestone);
}

// Each layer counts for 0.4%, kept to one decimal: layer 25 reads "+10.0%".
std::string QuilCharacterLines::noicong_line(int noicong) {
    return panel_printf("Tầng %d (+%.1f%% chỉ số)", noicong, 0.4 * double(noicong));
}

// Sect 0 shows no branch even if the state holds one, and an element without a name drops the
// whole "Hệ" part.
std::string QuilCharacterLines::sect_line(const Json& state) {
    const int sect = eng::read_int(state, "sect", 0);
    std::string out = QuilDefs::sect_name(sect);
    if (sect >= 1) out += " · " + QuilDefs::branch_name(sect, eng::read_int(state, "branch", 1));
    const int element = eng::read_int(state, "element", sect);
    if (const std::string_view name = QuilDefs::element_name(element); !name.empty()) {
        out += "  ·  Hệ " + std::string(name);
    }
    return out;
}

std::string QuilCharacterLines::noicong_button(const Json& state) {
    const Json& cost = eng::read_obj(state, "noicongCost");
    return "Nâng nội công (" + num(cost, "stones") + " LT + " + num(cost, "tuvi") + " tu vi)";
}

// The page stacks the rows in exactly this order and finds the highlighted one by comparing its
// key with POWER_KEY, so that row must keep using the constant.
std::vector<QuilCharacterLines::Row> QuilCharacterLines::rows(const Json& s, const Json& equipped) {
    const int level = eng::read_int(s, "level", 0);
    const bool palm = eng::read_bool(eng::read_obj(s, "visual"), "palmMark");
    return {
        {"Cảnh giới", QuilDefs::realm_text(eng::read_str(s, "realm"), level)},
        {std::string(POWER_KEY), num(s, "power")},
        {"Cấp độ", panel_printf("Lv %d", level)},
        {"Tu vi", num(s, "tuvi") + " / " + num(s, "tuviNeed")},
        {"HP", panel_printf("%lld / %lld", whole(s, "hp"), whole(s, "hpMax"))},
        {"MP", panel_printf("%lld / %lld", whole(s, "mp"), whole(s, "mpMax"))},
        {"Công kích", panel_printf("%lld", whole(s, "atk"))},
        {"Phòng ngự", panel_printf("%lld", whole(s, "def"))},
        {"Thuộc tính linh văn", attrs_line(s)},
        {"Cộng hưởng bộ", resonance_line(equipped)},
        {"Vòng sáng dưới chân", foot_ring_line(equipped)},
        {"Linh Thạch", num(s, "stones")},
        {"Vũ khí", equipped_line(equipped, "weapon")},
        {"Áo bào", equipped_line(equipped, "robe")},
        {"Pháp bảo sau lưng", equipped_line(equipped, "backart")},
        {"Pháp luân", equipped_line(equipped, "wheel")},
        {"Nội công", noicong_line(eng::read_int(s, "noicong", 0))},
        {"Ấn lòng bàn tay", palm ? "Ấn Cửu Nhãn — Thủ Nhãn" : "— chưa hiện —"},
    };
}
