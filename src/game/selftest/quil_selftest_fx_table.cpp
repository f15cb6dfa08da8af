// The ten skill modes' rows. Timelines: each step waits, hands over its hit if it has one, then
// captures; a capture after a hit waits only its two drawn frames.
#include "game/selftest/quil_selftest_fx_table.h"

namespace {

using Row = QuilFxModeRow;
using Step = Row::Step;
// Short form for the rows. Zero is not a skip: the tien_tran and kiem_tran rows demand a
// maxTargets of exactly 0.
constexpr int NO = Row::UNCHECKED;

// Each wait counts from the end of the step before, so the pictures fall at about 1.55, 3.10 and
// 3.95 s after the cast, plus the time the captures take. The last step has no hit and no picture;
// it only holds the beasts' pass back by another second.
constexpr std::array<Step, 4> LOI_DIEU{
    {{1.55, "loi_dieu_dart.png"}, {1.55, "loi_dieu_rise.png"}, {0.85, "loi_dieu_boom.png"}, {1.0, ""}}};
constexpr std::array<Step, 5> TINH_HA{{{0.45, "liet_nhat_arrow.png"},
                                       {0.95, "liet_nhat_sun.png"},
                                       {0.55, "liet_nhat_crack.png"},
                                       {0.55, "liet_nhat_shards.png"},
                                       {0.75, "liet_nhat_boom.png"}}};
// The last picture comes about 5.67 s after the cast, the longest of these timelines.
constexpr std::array<Step, 5> TIEN_TRAN{{{0.55, "tien_tran_sky.png"},
                                         {0.25, "tien_tran_pause.png"},
                                         {0.82, "tien_tran_descend.png"},
                                         {1.45, "tien_tran_rain.png"},
                                         {2.6, "tien_tran_rain_late.png"}}};
// The second wait runs from the first capture, which puts the second picture at about 2.33 s.
constexpr std::array<Step, 2> THIEN_VU{{{0.95, "thien_la_net.png"}, {1.38, "thien_la_boom.png"}}};
constexpr std::array<Step, 2> LIEN_CHAU{{{0.62, "lien_chau_fan.png"}, {0.48, "lien_chau_rain.png"}}};
constexpr std::array<Step, 2> TRUY_PHONG{{{0.52, "truy_phong_curve.png"}, {0.34, "truy_phong_turn.png"}}};
constexpr std::array<Step, 1> KINH_HONG{{{0.36, "kinh_hong_cut.png"}}};
// After the picture name come the wolf hit, the damage, crit, explode and the hp left. The ids
// must belong to the row's wolves: with first_id 910 and twelve points they run from 910 to 921,
// so 913 is the fourth point, {1010, 1030}. The hits land at about 1.60 and 4.10 s.
constexpr std::array<Step, 4> KIEM_HA{{{0.75, "kiem_ha_gather.png"},
                                       {0.85, "kiem_ha_river.png", 913, 16400, false, false, 73600},
                                       {1.95, "kiem_ha_converge.png"},
                                       {0.55, "kiem_ha_finale.png", 914, 21900, true, true, 51700}}};
// The hp left is typed in, not calculated: the first hit takes 18240 from the row's 90000 and
// leaves 71760. The steps without a wolf id only wait and take a picture.
constexpr std::array<Step, 4> KIEM_TRAN{{{1.3, "kiem_tran_form.png"},
                                         {0.62, "kiem_tran_rain.png", 810, 18240, false, false, 71760},
                                         {1.3, "kiem_tran_rain2.png"},
                                         {1.05, "kiem_tran_finale.png", 811, 22980, true, true, 48780}}};
// The second hit sets explode but not crit; the two flags are independent. Both steps carry a hit,
// at about 1.70 and 3.85 s.
constexpr std::array<Step, 2> THANH_LONG{{{1.7, "rirez_long_dragon.png", 711, 1234, false, false, 500},
                                          {2.15, "rirez_long_stab.png", 712, 2345, false, true, 200}}};

// flag, tag, words, kind, formation; level, sect; weapon type, tier, grade, +enh, robe tier;
// wolves' first id, level, hp; skill, target, cry; expected definition; timeline; finish.
constexpr std::array<Row, quil_fx_table::COUNT> ROWS{{
    {"--loi-dieu-only", "loi_dieu", "LOI DIEU", "loi_dieu", "loi-dieu", 46, 2, 3, 4, 3, 10, 4, 740, 46, 5200, 5, 740,
     "Lôi điểu phá thiên, hiện!", {"Lôi Điểu Phá Thiên", 45, 10, 680, NO}, LOI_DIEU, {}, false, true},
    {"--tinh-ha-only", "tinh_ha", "LIET NHAT", "tinh_ha", "tinh-ha", 60, 2, 3, 1, 3, 10, 1, 760, 60, 12000, 6, 760,
     "Hậu nghệ liệt nhật, phá!", {"Hậu Nghệ Liệt Nhật", 60, 12, 660, NO}, TINH_HA},
    {"--tien-tran-only", "tien_tran", "TIEN TRAN", "tien_tran", "tien-tran", 75, 2, 3, 1, 3, 10, 1, 750, 75, 9000, 7,
     754, "Thiên tiễn giáng trận, khai!", {"Thiên Tiễn Giáng Trận", 75, 0, 680, 380}, TIEN_TRAN},
    {"--thien-vu-only", "thien_vu", "THIEN VU", "thien_vu", "thien-vu", 21, 2, 3, 1, 2, 5, 1, 730, 21, 1800, 3, 730,
     "Thiên la tiễn võng, thu!", {"Thiên La Tiễn Võng", 20, 7, 640, NO}, THIEN_VU},
    {"--lien-chau-only", "lien_chau", "LIEN CHAU", "lien_chau", "lien-chau", 16, 2, 3, 1, 2, 5, 1, 720, 16, 1200, 2,
     720, "Liên châu lạc vũ, rơi!", {"Liên Châu Lạc Vũ", 15, 6, NO, NO}, LIEN_CHAU},
    {"--truy-phong-only", "truy_phong", "TRUY PHONG", "truy_phong", "truy-phong", 12, 2, 3, 1, 2, 5, 1, 710, 12, 900,
     1, 710, "Gió đi đâu, tên theo đó!", {"Truy Phong Tiễn", 10, 3, NO, NO}, TRUY_PHONG},
    {"--kinh-hong-only", "kinh_hong", "KINH HONG", "kinh_hong", "kinh-hong", 12, 3, 5, 1, 2, 5, 1, 610, 12, 900, 1,
     610, "Nhất kiếm kinh hồng!", {"Nhất Kiếm Kinh Hồng", 10, NO, NO, NO}, KINH_HONG, {}, true},
    {"--kiem-ha-only", "kiem_ha", "KIEM HA", "kiem_ha", "kiem-ha", 75, 3, 5, 7, 3, 13, 1, 910, 62, 90000, 7, 910,
     "Trường hà kiếm khí, cuộn!", {"Kiếm Khí Trường Hà", 60, 12, NO, NO}, KIEM_HA, {7, 22.0, 5, "cd_label6", true}},
    {"--kiem-tran-only", "kiem_tran", "KIEM TRAN", "kiem_tran", "kiem-tran", 75, 3, 5, 7, 3, 13, 1, 810, 72, 90000,
     6, 810, "Tru Tiên Kiếm Trận, khai!", {"Tru Tiên Kiếm Trận", 75, 0, NO, NO}, KIEM_TRAN, {6, 30.0, 6, "cd_label6"}},
    {"--thanh-long-only", "rirez_long", "RIREZ LONG", "rirez_long", "thanh-long", 45, 3, 5, 1, 2, 5, 1, 710, 12, 900,
     5, 710, "Rirez long kiếm ý, hiện!", {"Rirez Long Kiếm Ý", NO, NO, NO, NO}, THANH_LONG, {5, 18.0, 4, "cd_label5"}},
}};

}  // namespace

namespace quil_fx_table {

// QuilSelftestFxModes::row picks its row by position, so moving a row changes which mode an index
// plays. COUNT must change with the rows: too many do not compile, but too few leave blank rows at
// the end without an error.
const std::array<QuilFxModeRow, COUNT>& rows() { return ROWS; }

// The whole flag must match, leading dashes included: "--kiem-ha-only" finds its row,
// "kiem-ha-only" gives null. If two rows shared a flag, the first would win.
const QuilFxModeRow* find(std::string_view flag) {
    for (const QuilFxModeRow& row : ROWS) {
        // Points into the static table, so the result stays valid for the whole run and the caller
        // must not free it.
        if (row.flag == flag) return &row;
    }
    return nullptr;
}

}  // namespace quil_fx_table
