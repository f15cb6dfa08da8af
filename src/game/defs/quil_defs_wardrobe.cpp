// The wardrobe's fixed content: skins, the mount and the flying swords, with their rules.
//
// [SECTION] index: skins, mounts, flying swords, then the lookups.
#include "game/defs/quil_defs.h"

using eng::Color;

// ---- [SECTION] skins ----------------------------------------------------------------------
const std::string_view QuilDefs::SKIN_DEFAULT_NAME = "Rirez Y Khởi Đầu";
// The default look is the empty skin id and has no row in a skin table, so its texts stand on
// their own; skin_name returns the default name for that id.
const std::string_view QuilDefs::SKIN_DEFAULT_DESC =
    "Rirez y Hứa Thủ Nguyên cho thay khi ngươi tỉnh dậy ở bìa rừng — bộ đồ đầu tiên ở Lạc Nguyên Giới.";

// With no rows here, find_skin returns nullptr for this table and skin_def goes on to the next
// one.
const std::array<QuilSkinDef, 0> QuilDefs::SKINS = {};
const std::array<QuilSkinDef, 0> QuilDefs::GLAM_SKINS = {};

namespace {

// Fills a row by field name over the defaults, so sect stays 0, locked stays false and gender
// stays empty. The texts are kept as views, so the arguments must be literals or other storage
// that lasts for the whole run.
constexpr QuilSkinDef vip(std::string_view id, std::string_view name, std::string_view motif, Color col, Color col2,
                std::string_view desc) {
    QuilSkinDef s;
    s.id = id;
    s.name = name;
    s.desc = desc;
    s.vip = true;
    s.motif = motif;
    s.col = col;
    s.col2 = col2;
    return s;
}

// The sect counterpart of vip(): vip stays false, the motif empty and both colours fully
// transparent.
constexpr QuilSkinDef sect_skin(std::string_view id, int sect, std::string_view name, std::string_view desc) {
    QuilSkinDef s;
    s.id = id;
    s.name = name;
    s.desc = desc;
    // Must be 1 to 3. With 0 the row would count as an ordinary skin, and its empty gender would
    // then match neither "m" nor "f", so nobody could wear it.
    s.sect = sect;
    return s;
}

}  // namespace

const std::array<QuilSkinDef, 4> QuilDefs::VIP_SKINS = {
    vip("vip_kim_o", "Kim Ô Diệu Nhật", "sun", Color(1.0f, 0.72f, 0.16f), Color(1.0f, 0.38f, 0.1f),
        "VIP · Hoàng bào trắng kim, cánh phượng vàng và vương miện mặt trời — hào quang kim ô xoay quanh thân."),
    vip("vip_huyen_bang", "Huyền Băng Tuyết Liên", "snow", Color(0.42f, 0.88f, 1.0f), Color(0.78f, 0.96f, 1.0f),
        "VIP · Tuyết y trắng ngọc, vai băng liên và dải sương lạnh — hoa tuyết cùng vòng băng quang quanh thân."),
    vip("vip_tu_dien", "Tử Điện Lôi Quân", "bolt", Color(0.72f, 0.34f, 1.0f), Color(0.38f, 0.16f, 0.86f),
        "VIP · Hắc bào tử điện, phù văn lôi bạc tím — tia sét nhỏ và vòng tử quang chạy quanh thân."),
    vip("vip_dao_hoa", "Đào Hoa Nguyệt Ảnh", "petal", Color(1.0f, 0.42f, 0.66f), Color(1.0f, 0.76f, 0.82f),
        "VIP · Đào y hồng phấn, trâm trăng và dải lụa cánh hoa — cánh đào cùng nguyệt quang quanh thân."),
};

// These three ids are also spelled out in is_sect_skin and in TD_SECT_SKIN_ART; a new sect skin
// has to be added in all three places.
const std::array<QuilSkinDef, 3> QuilDefs::SECT_SKINS = {
    sect_skin("tc", 1, "Thiên Cương Chiến Y",
              "Chiến y Thiên Cương Môn — vai giáp trầm ổn, khí thế như núi chắn cửa ải."),
    sect_skin("pv", 2, "Phi Vũ Linh Y", "Linh y Phi Vũ Các — nhẹ như lông vũ, tay áo phất theo gió trên mái ngói."),
    sect_skin("tl", 3, "Rirez Liên Đạo Bào",
              "Đạo bào Rirez Liên Tông — xanh sen thanh tịnh, gợn sóng như mặt hồ sớm."),
};

// ---- [SECTION] mounts ---------------------------------------------------------------------
const std::array<QuilMountDef, 1> QuilDefs::MOUNTS = {{
    {"sword", "Ngự Kiếm Phi Hành", "Ngự kiếm", 1.6, 20,
     "Đứng trên phi kiếm lướt gió, bỏ qua va chạm mặt đất. +60% tốc độ."},
}};
// The empty string is the state without a mount, which mount_name and mount_unlocked handle as a
// case of its own.
const std::array<std::string_view, 2> QuilDefs::MOUNT_CYCLE = {"sword", ""};

// ---- [SECTION] flying swords --------------------------------------------------------------
const std::array<QuilPhiKiemDef, 10> QuilDefs::PHI_KIEM = {{
    {"tanquang", "Tàn Quang Phi Kiếm", 0, 20, 0, 1.6, Color(0.62f, 0.92f, 1.0f), "spark",
     "Kiếm tặng nhiệm vụ 7. Vệt linh khí xanh nhạt, đốm sáng thưa."},
    {"thanhphong", "Rirez Phong Kiếm", 0, 20, 1500, 1.63, Color(0.45f, 0.95f, 0.65f), "wisp",
     "Gió xanh ngọc quấn lưỡi, vệt gió mảnh sau lưng."},
    {"bichthuy", "Bích Thủy Kiếm", 1, 30, 6000, 1.66, Color(0.25f, 0.7f, 1.0f), "drop",
     "Giọt nước bích lam rơi dọc đường bay."},
    {"tuha", "Tử Hà Kiếm", 1, 40, 18000, 1.69, Color(0.82f, 0.45f, 1.0f), "petal",
     "Sương tím ráng chiều, cánh hoa bay theo kiếm."},
    {"kimlien", "Kim Liên Kiếm", 2, 45, 45000, 1.72, Color(1.0f, 0.8f, 0.3f), "lotus",
     "Cánh sen vàng nở dọc vệt bay, hào quang ấm."},
    {"huyetdiem", "Huyết Diệm Kiếm", 2, 55, 90000, 1.75, Color(1.0f, 0.38f, 0.18f), "flame",
     "Lửa đỏ cam cháy dọc đường bay."},
    {"huyenbang", "Huyền Băng Kiếm", 3, 60, 180000, 1.78, Color(0.55f, 0.88f, 1.0f), "shard",
     "Mảnh băng huyền sắc + phù văn băng giá."},
    {"tudien", "Tử Điện Kiếm", 3, 70, 360000, 1.81, Color(0.68f, 0.38f, 1.0f), "bolt",
     "Tia sét tím nổ dọc vệt bay, phù văn lôi."},
    {"kim_o", "Kim Ô Diệu Nhật Kiếm", 4, 80, 800000, 1.84, Color(1.0f, 0.72f, 0.18f), "orb",
     "Mặt trời nhỏ quay quanh kiếm, vệt lửa vàng rực."},
    {"thienmenh", "Thiên Mệnh Kiếm", 4, 85, 1500000, 1.87, Color(1.0f, 0.9f, 0.6f), "rune",
     "Phù văn thiên mệnh + sen vàng, hào quang rực nhất."},
}};

// ---- [SECTION] lookups --------------------------------------------------------------------
namespace {

// Returned by reference when a lookup misses, so it must outlive the call. Its empty id is how
// callers recognise the miss.
const QuilSkinDef kNoSkin{};
// The defaults make a miss harmless for movement: speed 1.0 is plain walking.
const QuilMountDef kNoMount{};

// A template because tables of different length are different types. The result points into the
// table itself, or is nullptr on a miss.
template <typename Table>
const QuilSkinDef* find_skin(const Table& table, std::string_view id) {
    for (const QuilSkinDef& s : table) {
        if (s.id == id) return &s;
    }
    return nullptr;
}

/** The gender rule of ordinary skins: "f" is female, anything else male. */
bool fits_gender(const QuilSkinDef& s, std::string_view gender) {
    // Any gender text other than "f", even an empty one, is compared as "m".
    return s.gender == (gender == "f" ? "f" : "m");
}

}  // namespace

// An unknown or empty id falls back to the first sword, "tanquang", so the result always has a
// usable speed, grade and trail. Callers cannot tell a fallback from a real match except by
// comparing ids.
const QuilPhiKiemDef& QuilDefs::phi_kiem_def(std::string_view id) {
    for (const QuilPhiKiemDef& s : PHI_KIEM) {
        if (s.id == id) return s;
    }
    return PHI_KIEM[0];
}

int QuilDefs::phi_kiem_grade(std::string_view id) { return phi_kiem_def(id).grade; }

// Unlike phi_kiem_def, a miss gives an empty record; test its id before relying on the other
// fields.
const QuilMountDef& QuilDefs::mount_def(std::string_view mount) {
    for (const QuilMountDef& m : MOUNTS) {
        if (!mount.empty() && m.id == mount) return m;
    }
    return kNoMount;
}

// An unknown id is shown as the id itself, so the caption is not left blank.
std::string QuilDefs::mount_name(std::string_view mount) {
    if (mount.empty()) return "Không tọa kỵ";
    const QuilMountDef& m = mount_def(mount);
    return std::string(m.name.empty() ? mount : m.name);
}

// For "sword" the speed comes from the chosen flying sword and the mount row's own 1.6 is not
// read: "kim_o" gives 1.84, an unknown sword 1.6. No mount or an unknown one gives 1.0.
double QuilDefs::mount_speed(std::string_view mount, std::string_view phi_kiem) {
    if (mount == "sword") return phi_kiem_def(phi_kiem).speed;
    return mount_def(mount).speed;
}

bool QuilDefs::mount_unlocked(std::string_view mount, int level, int story, QuilMountPreview preview) {
    const QuilMountDef& m = mount_def(mount);
    // Going without a mount is always allowed, while an unknown id is refused. This comes before
    // the preview switch, so preview cannot unlock a mount that does not exist.
    if (m.id.empty()) return mount.empty();
    if (preview == QuilMountPreview::On) return true;
    // Quest 7 hands out the first flying sword.
    if (mount == "sword" && story >= 7) return true;
    // Reached when neither preview nor the quest applies. "sword" needs level 20: level 19 with
    // story 6 is refused, level 19 with story 7 was already accepted above.
    return level >= m.unlock;
}

const QuilSkinDef& QuilDefs::skin_def(std::string_view skin) {
    // All four searches run before the loop starts; the list order only sets which table wins if
    // an id occurs in two of them.
    for (const QuilSkinDef* s : {find_skin(SKINS, skin), find_skin(VIP_SKINS, skin), find_skin(SECT_SKINS, skin),
                                 find_skin(GLAM_SKINS, skin)}) {
        if (s != nullptr) return *s;
    }
    return kNoSkin;
}

// Empty id gives the default name, a known id its display name, and an unknown id is returned as
// text.
std::string QuilDefs::skin_name(std::string_view skin) {
    if (skin.empty()) return std::string(SKIN_DEFAULT_NAME);
    const QuilSkinDef& s = skin_def(skin);
    return std::string(s.name.empty() ? skin : s.name);
}

bool QuilDefs::is_vip_skin(std::string_view skin) { return skin_def(skin).vip; }

// Compares against fixed ids instead of reading the sect field, so it does not follow changes to
// SECT_SKINS.
bool QuilDefs::is_sect_skin(std::string_view skin) { return skin == "tc" || skin == "pv" || skin == "tl"; }

bool QuilDefs::is_glam_skin(std::string_view skin) { return skin_def(skin).locked; }

// Asks whether a skin may exist on a character of this gender, not whether it may be put on: sect
// skins pass for everyone and locked ones pass too. can_equip_skin is the stricter test.
bool QuilDefs::is_valid_skin(std::string_view gender, std::string_view skin) {
    if (skin.empty()) return true;
    const QuilSkinDef& s = skin_def(skin);
    if (s.id.empty()) return false;
    if (s.sect != 0 || s.locked || s.vip) return true;
    return fits_gender(s, gender);
}

// The order decides: unknown and locked skins are refused first, so a locked skin stays refused
// even if it were also VIP. VIP comes next and ignores both sect and gender.
bool QuilDefs::can_equip_skin(std::string_view gender, std::string_view skin, int sect) {
    if (skin.empty()) return true;
    const QuilSkinDef& s = skin_def(skin);
    if (s.id.empty() || s.locked) return false;
    if (s.vip) return true;
    // Sect skins ignore gender: "pv" needs sect 2, so a player of sect 1 or with sect 0 is
    // refused.
    if (s.sect != 0) return s.sect == sect && sect >= 1;
    return fits_gender(s, gender);
}
