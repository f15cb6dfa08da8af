// The built-in roster of non-player characters and the sprite art name tables.
//
// [SECTION] index: roster, character art, monster art, skin art, then the lookups.
#include "game/defs/quil_defs.h"
#include "game/defs/quil_defs_lookup.h"

// ---- [SECTION] roster (positions in design units) -----------------------------------------
const std::array<QuilNpcEntry, 27> QuilDefs::TD_NPCS = {{
    {"village", {"child_f", "Hứa Linh Nhi", "", "Phàm Nhân", 1024, 1024, 92}},
    {"village", {"farmer_f", "Hứa Ngọc Lựu", "Bán linh quả", "Luyện Khí tầng 2", 1600, 864}},
    {"village", {"hua_lao", "Hứa Thủ Nguyên", "Trưởng thôn", "Trúc Cơ viên mãn", 1280, 832}},
    {"village", {"ong_ngam", "Hứa Giang Tẩu", "Ngư phu", "Phàm Nhân", 2304, 704}},
    {"village", {"old_woman", "Hứa Tú Anh", "", "Phàm Nhân", 896, 864}},
    {"village", {"herbalist", "Tôn Linh Thảo", "Dược sư", "Luyện Khí tầng 6", 704, 864}},
    {"village", {"woodcutter", "Hứa Rirez Sơn", "Tiều phu", "Luyện Khí tầng 3", 384, 896}},
    {"village", {"blacksmith", "Âu Dã Thiết", "Thiết tượng", "Luyện Khí tầng 7", 704, 576}},
    {"village", {"farmer_m", "Hứa Điền Sinh", "Nông phu", "Phàm Nhân", 1920, 1152}},
    {"village", {"peddler", "Cổ Thiên Hành", "Thương nhân", "Trúc Cơ tầng 2", 1152, 768}},
    {"village", {"hunter", "Hứa Liệp Phong", "Liệp hộ", "Luyện Khí tầng 5", 2240, 896}},
    {"village", {"child_m", "Hứa Mục Đồng", "Mục đồng", "Phàm Nhân", 1536, 1024, 92}},
    {"town", {"lao_uc", "Úc Văn Uyên", "Quản thư", "Trúc Cơ tầng 4", 704, 576}},
    {"town", {"shopkeeper", "Tiền Kim Bảo", "Chủ Vạn Bảo Các", "Kim Đan tầng 1", 1664, 576}},
    {"town", {"elder", "Hà Rirez Tùng", "Trưởng lão chiêu mộ", "Nguyên Anh tầng 6", 1408, 768}},
    {"town", {"innkeeper", "Hồ Nhất Đao", "Chủ khách điếm", "Kim Đan tầng 4", 1600, 1248}},
    {"assembly", {"sect_rep_1", "Cổ Trấn Nhạc", "Trưởng lão Thiên Cương", "Hóa Thần tầng 8", 640, 640}},
    {"assembly", {"sect_rep_2", "Vân Tước", "Sứ giả Phi Vũ Các", "Hóa Thần tầng 3", 1152, 512}},
    {"assembly", {"elder", "Hà Rirez Tùng", "Trưởng lão chiêu mộ", "Nguyên Anh tầng 6", 1152, 832}},
    {"assembly", {"sect_rep_3", "Liễu Mặc Hà", "Sư tỷ Rirez Liên", "Nguyên Anh tầng 9", 1664, 640}},
    {"assembly", {"luc_dang", "Lục Đăng", "Đồng môn", "Trúc Cơ tầng 3", 896, 1024}},
    {"assembly", {"thach_cam", "Thạch Cẩm", "Giám sự Thiên Cương", "Kim Đan tầng 7", 640, 1024}},
    {"assembly", {"yen_tieu", "Yến Tiêu", "Giám sự Phi Vũ", "Kim Đan tầng 5", 1152, 1088}},
    {"assembly", {"bach_chi", "Bạch Chi", "Giám sự Rirez Liên", "Kim Đan tầng 6", 1664, 1024}},
    {"map3", {"luc_dang", "Lục Đăng", "Trạm tiền tiêu Đầm U Sáo", "Trúc Cơ tầng 3", 512, 832}},
    {"map3", {"to_hoang", "Tô Hoàng", "Chủ phường đan", "Kim Đan tầng 3", 2176, 832}},
    {"intro", {"skeleton", "Hài Cốt Tịch Tán Nhân", "", "Hóa Thần viên mãn", 1280, 704, 104}},
}};

// ---- [SECTION] character art --------------------------------------------------------------
const std::array<QuilNamePair, 25> QuilDefs::TD_NPC_ART = {{
    {"hua_lao", "hualao"},         {"blacksmith", "chuybac"},      {"herbalist", "batuthao"},
    {"ong_ngam", "ongngam"},       {"child_m", "tieunghe"},        {"farmer_f", "coluu"},
    {"farmer_m", "baccay"},        {"hunter", "contrannhac"},      {"sect_rep_1", "contrannhac"},
    {"sect_rep_2", "vantuoc"},     {"sect_rep_3", "lieumacha"},    {"peddler", "shopkeeper"},
    {"shopkeeper", "shopkeeper"},  {"innkeeper", "innkeeper"},     {"child_f", "child_f"},
    {"old_woman", "old_woman"},    {"woodcutter", "woodcutter"},   {"elder", "elder"},
    {"skeleton", "skeleton"},      {"luc_dang", "luc_dang"},       {"lao_uc", "lao_uc"},
    {"to_hoang", "to_hoang"},      {"thach_cam", "thach_cam"},     {"yen_tieu", "yen_tieu"},
    {"bach_chi", "bach_chi"},
}};

// ---- [SECTION] monster art ----------------------------------------------------------------
const std::array<QuilNamePair, 61> QuilDefs::TD_MON_ART = {{
    {"cho_hoang", "dog"},
    {"khi_rung", "monkey"},
    {"heo_rung", "boar"},
    {"tuong_khi_duoi_cut", "monkey_boss"},
    {"boss_hac_phong_vuong", "hacphong"},
    {"linh_tho", "linh_tho"},
    {"da_lang", "da_lang"},
    {"xich_ho", "xich_ho"},
    {"soi_gio_den", "soi_gio_den"},
    {"soi_nhiem", "soi_nhiem"},
    {"tran_la_doc", "tran_la_doc"},
    {"dia_bun", "dia_bun"},
    {"ma_troi_dam", "ma_troi_dam"},
    {"cua_da", "cua_da"},
    {"sao_mau", "sao_mau"},
    {"thach_khoi", "thach_khoi"},
    {"nhen_da_mat_ngoc", "nhen_da_mat_ngoc"},
    {"khoi_loi_quang_cu", "khoi_loi_quang_cu"},
    {"hac_phong_lang_vuong", "hac_phong_lang_vuong"},
    {"linh_ho", "linh_ho"},
    {"thi_luyen_thu", "thi_luyen_thu"},
    {"thi_luyen_lang", "thi_luyen_lang"},
    {"thi_luyen_ho", "thi_luyen_ho"},
    {"thi_luyen_thu_ho", "thi_luyen_thu_ho"},
    {"ong_doc", "ong_doc"},
    {"ran_doc", "ran_doc"},
    {"soi", "soi"},
    {"gau_rung", "gau_rung"},
    {"soi_nanh_suong", "soi_nanh_suong"},
    {"nhen_khe", "nhen_khe"},
    {"qua_da", "qua_da"},
    {"doi_den", "doi_den"},
    {"ran_nuoc", "ran_nuoc"},
    {"coc_mom_doc", "coc_mom_doc"},
    {"ran_bun_hai_dau", "ran_bun_hai_dau"},
    {"sau_reu_co_dai", "sau_reu_co_dai"},
    {"doi_hang_nanh_dong", "doi_hang_nanh_dong"},
    {"nhiem_thu", "nhiem_thu"},
    {"cu_cua_bia", "cu_cua_bia"},
    {"luc_dang_hoa_thu", "luc_dang_hoa_thu"},
    {"binh_hai_ri_giap", "binh_hai_ri_giap"},
    {"qua_mat_do_nuot_hon", "qua_mat_do_nuot_hon"},
    {"tuong_hon_cut_kich", "tuong_hon_cut_kich"},
    {"hac_gio_canh_bac", "hac_gio_canh_bac"},
    {"ca_may_rang_chop", "ca_may_rang_chop"},
    {"cu_dieu_nuot_may", "cu_dieu_nuot_may"},
    {"than_lan_dung_nham", "than_lan_dung_nham"},
    {"nghe_than_hong", "nghe_than_hong"},
    {"phuong_tro_tan", "phuong_tro_tan"},
    {"cu_tuong_bang_nanh", "cu_tuong_bang_nanh"},
    {"ho_tuyet_tam_vi", "ho_tuyet_tam_vi"},
    {"bang_giao_ngu_dong", "bang_giao_ngu_dong"},
    {"loi_dieu_sau_canh", "loi_dieu_sau_canh"},
    {"rirez_dien_ky_thu", "rirez_dien_ky_thu"},
    {"kiep_hon_tuong", "kiep_hon_tuong"},
    {"thu_mon_thach_tuong", "thu_mon_thach_tuong"},
    {"tien_hai", "tien_hai"},
    {"mong_hinh_thuy_to", "mong_hinh_thuy_to"},
    {"bong_dinh_chin_muoi_chin", "bong_dinh_chin_muoi_chin"},
    {"hoi_tho_thuy_to", "hoi_tho_thuy_to"},
    {"khue_vo_tuong", "khue_vo_tuong"},
}};

// ---- [SECTION] skin art -------------------------------------------------------------------
const std::array<std::pair<std::string_view, int>, 3> QuilDefs::TD_SECT_SKIN_ART = {{{"tc", 1}, {"pv", 2}, {"tl", 3}}};
// A zero-length array: a loop over it runs no step, so a search finds nothing, and there is no
// element 0 to read. The row count is part of the type, so adding a row means changing the number
// here and in the class declaration together.
const std::array<QuilNamePair, 0> QuilDefs::TD_SKIN_ART = {};
const std::array<std::pair<std::string_view, eng::Color>, 0> QuilDefs::TD_SKIN_TINT = {};

// ---- [SECTION] lookups --------------------------------------------------------------------
std::vector<QuilNpcSpot> QuilDefs::td_npcs(std::string_view map_id) {
    // Stays empty when no roster row has this map id, so an unknown map yields an empty list and
    // no error.
    std::vector<QuilNpcSpot> out;
    for (const QuilNpcEntry& e : TD_NPCS) {
        // The id must match exactly, including case. One character can have rows on several maps
        // with different positions: "elder" stands at (1408, 768) in "town" and at (1152, 832) in
        // "assembly", and only the asked map's row passes here.
        if (e.map != map_id) continue;
        // Works on a copy because the table is constant and must keep its design units; scaling a
        // shared row would grow the position with each call. The string views in the copy still
        // point at the literals, so they stay valid after the call.
        QuilNpcSpot s = e.spot;
        // Only the foot point is scaled. The height h is already in px and passes through as it
        // is: 92 for "child_f", 0 where the standard height applies. The cast gives a float
        // whatever type MAP_SCALE makes the product.
        s.x = static_cast<float>(s.x * MAP_SCALE);
        s.y = static_cast<float>(s.y * MAP_SCALE);
        // Rows are appended in table order, so the order of the roster is the order callers see.
        out.push_back(s);
    }
    return out;
}

// Looks a realm up by display name, not by id: first the spellings used in the intro, then the
// roster. The returned view points at a literal, so it may be kept after the call.
std::string_view QuilDefs::npc_realm_by_name(std::string_view name) {
    // The skeleton's other names in the intro's texts.
    for (std::string_view alias : {"Tịch Tán Nhân", "Tịch Tán Nhân (dòng khắc trên đá)", "Hài cốt Tịch Tán Nhân"}) {
        // This repeats the realm of the "skeleton" row, and the two texts must change together.
        // The roster writes that name with a capital "Cốt" and the alias has a small "cốt"; the
        // comparison is exact, so both spellings need their own entry.
        if (name == alias) return "Hóa Thần viên mãn";
    }
    for (const QuilNpcEntry& e : TD_NPCS) {
        // The first row with the name wins. Names that occur twice, such as "Lục Đăng" in
        // "assembly" and "map3", carry the same realm in both rows. If one were changed alone, the
        // later row's realm would not be found by this lookup.
        if (e.spot.name == name) return e.spot.realm;
    }
    // The empty view stands for an unknown name; npc_title tests for it.
    return {};
}

// Joins name and realm with a middle dot: "Thạch Cẩm" becomes "Thạch Cẩm · Kim Đan tầng 7". A name
// without a known realm comes back unchanged.
std::string QuilDefs::npc_title(std::string_view name) {
    const std::string_view realm = npc_realm_by_name(name);
    // An owned copy, because the name is only a view and the result has to outlive it.
    std::string out(name);
    // The separator is added together with the realm, so a speaker outside the roster does not get
    // a dangling dot.
    if (!realm.empty()) out.append(" · ").append(realm);
    return out;
}

// Keyed by character id, not by display name. Ids may share art: "peddler" and "shopkeeper" both
// lead to "shopkeeper", "hunter" and "sect_rep_1" both to "contrannhac". Each id in TD_NPCS has a
// row in the art table, so a new character should bring one too.
std::string_view QuilDefs::npc_art(std::string_view npc_id) { return quil_defs::find_name(TD_NPC_ART, npc_id); }

// The first five rows translate a species to a different art name, for example "cho_hoang" to
// "dog"; the remaining rows map a species to itself.
std::string_view QuilDefs::monster_art(std::string_view species) { return quil_defs::find_name(TD_MON_ART, species); }

// Gives 1, 2 or 3 for "tc", "pv" and "tl". These numbers equal the sect field of the same ids in
// SECT_SKINS, so both tables must agree when one is edited.
int QuilDefs::sect_skin_art(std::string_view skin) {
    for (const auto& [id, number] : TD_SECT_SKIN_ART) {
        if (id == skin) return number;
    }
    // Zero can mean "not a sect skin" because the table's numbers start at 1.
    return 0;
}
