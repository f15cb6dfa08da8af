/*
 * Derives what the wardrobe shows from the player's JSON state and the built-in catalogues, and
 * keeps nothing between calls. An outfit is settled by a chain of tests where the first match
 * wins, so the order of the tests is part of the rule. The sword functions share one ownership
 * test, which is why the card's button and its price line normally agree.
 */
#include "game/panels/quil_wardrobe_rules.h"

#include <cmath>

#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_format.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world_looks.h"

using eng::Json;
using Kind = QuilWardrobeRules::SwordAction::Kind;

namespace {

// Also stands in for missing data: a state without "phiKiem" counts as riding this sword, and one
// without an owned list as owning it.
constexpr std::string_view FIRST_SWORD = "tanquang";
constexpr int FIRST_SWORD_STORY = 7;  // the quest that hands out the first sword

std::string gender_of(const Json& state) { return eng::read_str(state, "gender", "m"); }

}  // namespace

std::string QuilWardrobeRules::current_skin(const Json& state) { return QuilWorldLooks::skin_of(state); }

// An empty optional means nothing was chosen; a chosen "" is a real choice, the default outfit,
// and goes through the same validity test.
std::string QuilWardrobeRules::preview_of(const std::optional<std::string>& chosen, const Json& state) {
    if (chosen && QuilDefs::is_valid_skin(gender_of(state), *chosen)) return *chosen;
    return current_skin(state);
}

// can_equip_skin alone decides whether the outfit is wearable; the later tests only pick the
// wording. A sect below 1 means the player has joined none, so the text invites joining instead of
// naming the sect's disciples.
std::string QuilWardrobeRules::skin_lock_reason(std::string_view skin, std::string_view gender, int sect) {
    if (QuilDefs::can_equip_skin(gender, skin, sect)) return "";
    if (QuilDefs::is_glam_skin(skin)) return "Khóa: Lộng lẫy — sự kiện / bán sau, chưa mở (chỉ xem trước)";
    if (const int own = QuilDefs::skin_def(skin).sect; own > 0) {
        const std::string name = QuilDefs::sect_name(own);
        return sect < 1 ? "Khóa: Gia nhập " + name + " mới mặc được" : "Khóa: Chỉ đệ tử " + name + " mới mặc được";
    }
    return "Khóa: Không hợp giới tính nhân vật";
}

eng::Color QuilWardrobeRules::skin_color(std::string_view skin) {
    const eng::Color c = QuilDefs::skin_def(skin).col;
    // Zero alpha marks a catalogue entry without a colour of its own.
    return c.a > 0.0f ? c : QuilStyle::GOLD;
}

QuilWardrobeRules::Badge QuilWardrobeRules::outfit_badge(std::string_view skin, std::string_view worn, int sect) {
    // Tested first, so a worn VIP or sect outfit reads as worn and not as its category.
    if (skin == worn) return {"✓ Đang mặc", QuilStyle::HP_COL};
    if (QuilDefs::is_vip_skin(skin)) return {"✦ VIP · hào quang", skin_color(skin).lightened(0.25f)};
    if (QuilDefs::is_glam_skin(skin)) return {"Chưa mở · sự kiện/bán sau", LOCK_COLOR};
    if (const int own = QuilDefs::skin_def(skin).sect; own > 0) {
        if (own == sect) return {"Môn phái của ngươi", QuilStyle::HP_COL};
        return {"Chỉ " + QuilDefs::sect_name(own), QuilStyle::MUTED};
    }
    return {"", QuilStyle::MUTED};
}

bool QuilWardrobeRules::owns_sword(const Json& state, std::string_view id) {
    const Json* owned = eng::find_key(state, "phiKiemOwned");
    // Only a missing or non-array list falls back to the first sword; an empty array means no
    // sword is owned.
    if (!owned || !owned->is_array()) return id == FIRST_SWORD;
    for (const Json& v : *owned) {
        if (v.is_string() && eng::as_str(v) == id) return true;
    }
    return false;
}

QuilWardrobeRules::SwordAction QuilWardrobeRules::sword_action(const QuilPhiKiemDef& sword, const Json& state) {
    const std::string_view id = sword.id;
    // Comes before the ownership test, so the ridden sword shows as in use even when the owned
    // list lacks it.
    if (eng::read_str(state, "phiKiem", FIRST_SWORD) == id) return {Kind::InUse, "✓ Đang dùng", false, false};
    const int level = eng::read_int(state, "level", 0);
    if (owns_sword(state, id) || eng::read_bool(state, "mountPreview")) {
        // Owning a sword is not enough: the level must reach its unlock, unless previewing is on.
        // The first sword has a second way in, so a level 5 player at story 7 may choose it even
        // if its unlock is 20.
        const bool may = eng::read_bool(state, "mountPreview") || level >= sword.unlock ||
                         (id == FIRST_SWORD && eng::read_int(state, "story", 0) >= FIRST_SWORD_STORY);
        return {Kind::Choose, may ? "Chọn kiếm này" : "Chưa đủ cấp", may, false};
    }
    // Level and stones must both suffice. The price stays on the button either way; only its
    // enabled and accent flags change.
    const bool affordable = level >= sword.unlock && eng::read_num(state, "stones") >= double(sword.price);
    return {Kind::Buy, "Mua · " + fmt_grouped(sword.price) + " LT", affordable, affordable};
}

std::string QuilWardrobeRules::sword_line(const QuilPhiKiemDef& sword, const Json& state) {
    // The nearest whole percent: 1.63 gives 63, though (1.63 - 1) * 100 is 62.99… in binary.
    const long bonus = std::lround((sword.speed - 1.0) * 100.0);
    std::string out = "Phẩm " + std::string(QuilDefs::grade_name(sword.grade)) +
                      panel_printf(" · Lv%d · +%ld%% tốc", sword.unlock, bonus);
    // Looks at ownership alone, so with "mountPreview" on an unowned sword still shows its price
    // beside a choose button.
    if (!owns_sword(state, sword.id)) out += " · " + fmt_grouped(sword.price) + " LT";
    return out;
}

std::string QuilWardrobeRules::fmt_grouped(long long n) {
    const std::string digits = panel_printf("%lld", n);
    const size_t sign = n < 0 ? 1 : 0;
    std::string out = digits.substr(0, sign);
    for (size_t i = sign; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: in "1500" three remain at i
        // = 1, giving "1.500". The i > sign test stops a leading dot, as "-150" also has three
        // left at i = 1.
        if (i > sign && (digits.size() - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    return out;
}
