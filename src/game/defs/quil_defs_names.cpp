// Names, colours and value tables shared by the whole client.
//
// [SECTION] index: realms, elements, sects, grades, slots, tiers, maps, monsters, attributes,
// then the lookups.
#include <cmath>
#include <cstdio>

#include "game/defs/quil_defs.h"
#include "game/defs/quil_defs_lookup.h"

using eng::Color;

// ---- [SECTION] realms ---------------------------------------------------------------------
const std::array<std::string_view, 10> QuilDefs::REALMS = {
    "Luyện Khí", "Trúc Cơ",  "Kim Đan",  "Nguyên Anh", "Hóa Thần",
    "Luyện Hư",  "Hợp Thể", "Đại Thừa", "Độ Kiếp",   "Chân Tiên",
};

// ---- [SECTION] elements -------------------------------------------------------------------
const std::array<std::string_view, 6> QuilDefs::ELEMENT_NAMES = {"", "Kim", "Mộc", "Thủy", "Hỏa", "Thổ"};
// Indexed like ELEMENT_NAMES. Entry 0 is the neutral grey that element_color returns for numbers
// outside 1 to 5.
const std::array<Color, 6> QuilDefs::ELEMENT_COLORS = {
    Color(0.8f, 0.8f, 0.8f),   Color(0.95f, 0.85f, 0.45f), Color(0.4f, 0.9f, 0.45f),
    Color(0.35f, 0.65f, 1.0f), Color(1.0f, 0.42f, 0.25f),  Color(0.85f, 0.62f, 0.35f),
};
// Kim -> Thủy -> Mộc -> Hỏa -> Thổ -> Kim.
const std::array<int, 6> QuilDefs::SINH = {0, 3, 4, 2, 5, 1};
// Kim -> Mộc -> Thổ -> Thủy -> Hỏa -> Kim.
const std::array<int, 6> QuilDefs::KHAC = {0, 2, 5, 4, 1, 3};

// ---- [SECTION] sects ----------------------------------------------------------------------
const std::array<Color, 4> QuilDefs::SECT_COLORS = {
    Color(0.85f, 0.8f, 0.7f), Color(0.95f, 0.62f, 0.3f), Color(0.45f, 0.8f, 1.0f), Color(0.55f, 0.95f, 0.7f),
};

// ---- [SECTION] grades ---------------------------------------------------------------------
const std::array<std::string_view, QuilDefs::GRADES> QuilDefs::GRADE_NAMES = {"Phàm", "Linh", "Bảo", "Huyền", "Thiên"};
// Runs parallel to GRADE_NAMES: the same index gives a grade's name and its colour, so both tables
// must change together.
const std::array<Color, QuilDefs::GRADES> QuilDefs::RARITY_COLORS = {
    Color(0.85f, 0.85f, 0.85f), Color(0.35f, 0.95f, 0.45f), Color(0.35f, 0.65f, 1.0f),
    Color(0.75f, 0.45f, 1.0f),  Color(1.0f, 0.62f, 0.2f),
};

// ---- [SECTION] slots ----------------------------------------------------------------------
const std::array<std::string_view, 13> QuilDefs::SLOT_ORDER = {
    "weapon", "head", "robe", "belt", "boots", "talisman", "necklace",
    "ring",   "jade", "artifact", "backart", "seal", "wheel",
};
// Holds the same thirteen keys as SLOT_ORDER. is_gear_slot looks only at this table, so a slot
// added to SLOT_ORDER without a name here would not count as gear.
const std::array<QuilNamePair, 13> QuilDefs::SLOT_NAMES = {{
    {"weapon", "Vũ khí"},
    {"head", "Mũ"},
    {"robe", "Áo bào"},
    {"belt", "Đai lưng"},
    {"boots", "Giày"},
    {"talisman", "Hộ phù"},
    {"necklace", "Dây chuyền"},
    {"ring", "Nhẫn"},
    {"jade", "Ngọc bội"},
    {"artifact", "Pháp bảo"},
    {"backart", "Pháp bảo sau lưng"},
    {"seal", "Ấn ký"},
    {"wheel", "Pháp luân"},
}};

// ---- [SECTION] equipment tiers ------------------------------------------------------------
const std::array<std::string_view, QuilDefs::TIERS> QuilDefs::KHI_PHAM = {
    "Phàm Khí", "Pháp Khí", "Linh Khí", "Bảo Khí",   "Huyền Khí",
    "Đạo Khí",  "Tiên Khí", "Thần Khí", "Thánh Khí", "Đế Binh",
};
// Has one entry per tier, as KHI_PHAM does, so an index means the same tier in both.
const std::array<std::string_view, QuilDefs::TIERS> QuilDefs::SET_NAMES = {
    "Rirez Khê", "Trúc Ảnh",  "Xích Kim", "Tử Phủ",  "Hóa Vũ",
    "Hư Không",  "Hợp Thiên", "Đại Diễn", "Lôi Kiếp", "Quillmere",
};

// ---- [SECTION] maps -----------------------------------------------------------------------
const std::array<QuilNamePair, 17> QuilDefs::MAP_NAMES = {{
    {"village", "Hứa Gia Thôn"},
    {"village_edge", "Rừng Sau Thôn"},
    {"intro", "Động Phủ Tán Tu"},
    {"town", "Rirez Hà Trấn"},
    {"map1", "Linh Khê Cốc"},
    {"map2", "Khe Gió Đen"},
    {"assembly", "Đăng Tiên Đài"},
    {"map3", "Đầm U Sáo"},
    {"map4", "Thạch Vod Đồng Cổ"},
    {"map5", "Cổ Chiến Trường Rỉ Sắt"},
    {"map6", "Phong Vân Hải"},
    {"map7", "Hỏa Mạch Cốc"},
    {"map8", "Tuyết Nguyên Vĩnh Tịch"},
    {"map9", "Kiếp Vân Sơn"},
    {"map10", "Thiên Lộ Tàn Bậc"},
    {"map11", "Thăng Thiên Đài"},
    {"bicanh", "Bí Cảnh Cửu Nhãn"},
}};

// ---- [SECTION] monsters -------------------------------------------------------------------
const std::array<QuilNamePair, 15> QuilDefs::MONSTER_NAMES = {{
    {"linh_ho", "Linh Hồ"},
    {"cho_hoang", "Chó Hoang"},
    {"khi_rung", "Khỉ Rừng"},
    {"heo_rung", "Heo Rừng"},
    {"ong_doc", "Ong Độc"},
    {"ran_doc", "Rắn Độc"},
    {"soi", "Sói"},
    {"gau_rung", "Gấu Rừng"},
    {"linh_tho", "Linh Thố"},
    {"da_lang", "Dã Lang"},
    {"xich_ho", "Xích Hồ"},
    {"hac_lang", "Hắc Lang"},
    {"phong_yeu", "Phong Yêu"},
    {"son_quy", "Sơn Quỷ"},
    {"boss_hac_phong_vuong", "Hắc Phong Vương"},
}};

// ---- [SECTION] attributes -----------------------------------------------------------------
const std::array<QuilNamePair, 16> QuilDefs::ATTR_NAMES = {{
    {"atk", "Công kích"},
    {"def", "Phòng ngự"},
    {"hp", "Khí huyết"},
    {"mp", "Linh lực"},
    {"crit", "Bạo kích"},
    {"critDmg", "Bạo thương"},
    {"pen", "Phá giáp"},
    {"lifesteal", "Hấp huyết"},
    {"evade", "Thân pháp né tránh"},
    {"dmgReduce", "Hộ thể giảm thương"},
    {"speedPct", "Ngự phong"},
    {"mpRegen", "Hồi linh"},
    {"atkPct", "Công kích"},
    {"defPct", "Phòng ngự"},
    {"hpPct", "Khí huyết"},
    {"mpPct", "Linh lực"},
}};
// Keys whose value attr_text ends with a percent sign. For pairs such as atk and atkPct, which
// share one display name, that sign is all the player has to tell them apart. Each key may stand
// here once only, as each match adds a sign.
const std::array<std::string_view, 12> QuilDefs::ATTR_PCT = {
    "crit",     "critDmg", "pen",    "lifesteal", "evade", "dmgReduce",
    "speedPct", "mpRegen", "atkPct", "defPct",    "hpPct", "mpPct",
};

// ---- [SECTION] lookups --------------------------------------------------------------------
namespace {

using quil_defs::find_name;

/** Whole numbers print without a fraction, others with one decimal; the sign comes from v. */
std::string signed_value(double v) {
    // Infinity and NaN print as +0. This comes before the clamp, since NaN compares false with
    // both bounds.
    if (!std::isfinite(v)) v = 0.0;
    // Keeps the cast to long long below within range and the text well inside the buffer. Whole
    // numbers up to 1e15 are also exact in a double.
    v = eng::clamp(v, -1e15, 1e15);
    char buf[48];
    // 12.0 prints as +12 and 2.5 as +2.5. The choice is made before rounding, so 3.96 takes the
    // second branch and prints as +4.0, not +4.
    if (v == std::trunc(v)) {
        std::snprintf(buf, sizeof buf, "%+lld", static_cast<long long>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%+.1f", v);
    }
    return buf;
}

}  // namespace

// The upper end is tested first because clamped_index would turn 10 into 9 and name the last
// realm. So 10 gives "Phi Thăng", 9 gives "Chân Tiên", and a negative index gives the first realm.
std::string_view QuilDefs::realm_name(int idx) {
    if (idx >= static_cast<int>(REALMS.size())) return "Phi Thăng";
    return REALMS[quil_defs::clamped_index(idx, REALMS.size())];
}

// Numbers outside 1 to 5 give an empty name, where grade_name and realm_name always give some
// text.
std::string_view QuilDefs::element_name(int element) {
    return element >= 1 && element <= 5 ? ELEMENT_NAMES[static_cast<std::size_t>(element)] : std::string_view();
}

eng::Color QuilDefs::element_color(int element) {
    return ELEMENT_COLORS[element >= 1 && element <= 5 ? static_cast<std::size_t>(element) : 0];
}

// Out-of-range sects take the nearest end: -2 uses entry 0 and 7 uses entry 3.
eng::Color QuilDefs::sect_color(int sect) {
    return SECT_COLORS[quil_defs::clamped_index(sect, SECT_COLORS.size())];
}

// Clamps as sect_color does, so a grade beyond the table gets the last name. grade_color clamps
// the same way, which keeps name and colour in step for bad input too.
std::string_view QuilDefs::grade_name(int grade) {
    return GRADE_NAMES[quil_defs::clamped_index(grade, GRADES)];
}

eng::Color QuilDefs::grade_color(int grade) {
    return RARITY_COLORS[quil_defs::clamped_index(grade, GRADES)];
}

// Joins name, space, signed value and, for keys in ATTR_PCT, a percent sign: "crit" with 2.5 gives
// "Bạo kích +2.5%". The value is not multiplied by 100, so it must already be in percent. An
// unknown key is shown as it is, without the sign.
std::string QuilDefs::attr_text(std::string_view key, double v) {
    std::string_view name = find_name(ATTR_NAMES, key);
    std::string out(name.empty() ? key : name);
    out += ' ';
    out += signed_value(v);
    for (std::string_view pct : ATTR_PCT) {
        if (pct == key) out += '%';
    }
    return out;
}

// An unknown slot gives an empty view, which is_gear_slot reads as "not gear"; a slot with an
// empty name would therefore be refused as well.
std::string_view QuilDefs::slot_name(std::string_view slot) { return find_name(SLOT_NAMES, slot); }

bool QuilDefs::is_gear_slot(std::string_view slot) { return !slot_name(slot).empty(); }

// An unknown id comes back as its own text. The result is a string of its own because that text
// belongs to the caller and may not outlive the call.
std::string QuilDefs::map_name(std::string_view map_id) {
    std::string_view name = find_name(MAP_NAMES, map_id);
    return std::string(name.empty() ? map_id : name);
}

// Uses the same fallback, so a species missing from the table still has a label: its id.
std::string QuilDefs::monster_name(std::string_view species) {
    std::string_view name = find_name(MONSTER_NAMES, species);
    return std::string(name.empty() ? species : name);
}
