/*
 * Checks how QuilDefs turns levels, ids and item records into what the player sees: realm names,
 * breakthrough needs, item names, prices and icons. The built-in tables and the definitions
 * document both supply values, so many tests run the same call under no document and under a
 * fixture to show which source wins and what fills a gap. Out-of-range tiers, grades and levels
 * are part of the tables, since clamping them is part of the behaviour. The icon test works on
 * real files in a temporary folder instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/resources.h"
#include "game/defs/quil_defs.h"
#include "game/defs_test_docs.h"

using eng::Color;
using eng::Json;
namespace fs = std::filesystem;

// Two empty classes over the same base let item tests and realm tests report as separate suites
// with the same set-up.
class DefsItems : public test_defs::DocTest {};
class DefsRealms : public test_defs::DocTest {};

TEST_F(DefsRealms, RealmTextByLevel) {
    struct Case {
        std::string_view server;
        int level;
        std::string want;
    };
    // The server's text counts only from level 1 to 99; at 0 and below or at 100 and above the
    // fixed names win, even over a non-empty text. Without it the realm is level / 10 and the
    // layer level % 10 + 1, so 19 is realm 1, layer 10. The first realm has no level 0, so there
    // the layer is the level itself: 9 is layer 9.
    const Case cases[] = {
        {"", 0, "Phàm Nhân"},          {"Kim Đan tầng 6", 0, "Phàm Nhân"},  {"", -5, "Phàm Nhân"},
        {"", 1, "Luyện Khí tầng 1"},   {"", 9, "Luyện Khí tầng 9"},         {"", 10, "Trúc Cơ tầng 1"},
        {"", 19, "Trúc Cơ tầng 10"},   {"", 50, "Luyện Hư tầng 1"},         {"", 99, "Chân Tiên tầng 10"},
        {"", 100, "Phi Thăng"},        {"Kim Đan tầng 6", 25, "Kim Đan tầng 6"}, {"x", 150, "Phi Thăng"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilDefs::realm_text(c.server, c.level), c.want) << c.level;
}

TEST_F(DefsRealms, CapsAreTheLastLayerOfARealm) {
    for (int level : {9, 19, 29, 99}) EXPECT_TRUE(QuilDefs::is_realm_cap(level)) << level;
    // Ending in 9 is not enough: 109 lies past the last realm and is no cap.
    for (int level : {8, 10, 100, 109, -1, 0}) EXPECT_FALSE(QuilDefs::is_realm_cap(level)) << level;
}

TEST_F(DefsRealms, BreakthroughNeedsWithoutADocument) {
    test_defs::use_no_doc();
    struct Case {
        int level, idx;
        std::string realm, next, pill, pill_name, dan, dan_name;
    };
    // The index is level / 10 held between 0 and 9, so 150 gives the same answer as 99, and -4 the
    // same as 9. The realm name in brackets in dan_name is the realm being entered, not the one
    // being left.
    const Case cases[] = {
        {9, 0, "Luyện Khí", "Trúc Cơ", "pill_truc_co", "Trúc Cơ Đan", "ho_kiep_dan_0", "Hộ Kiếp Đan (Trúc Cơ)"},
        {99, 9, "Chân Tiên", "Phi Thăng", "pill_phi_thang", "Phi Thăng Đan", "ho_kiep_dan_9", "Hộ Kiếp Đan (Phi Thăng)"},
        {150, 9, "Chân Tiên", "Phi Thăng", "pill_phi_thang", "Phi Thăng Đan", "ho_kiep_dan_9", "Hộ Kiếp Đan (Phi Thăng)"},
        {-4, 0, "Luyện Khí", "Trúc Cơ", "pill_truc_co", "Trúc Cơ Đan", "ho_kiep_dan_0", "Hộ Kiếp Đan (Trúc Cơ)"},
    };
    for (const auto& c : cases) {
        const QuilTribulationInfo t = QuilDefs::tribulation_info(c.level);
        EXPECT_EQ(t.idx, c.idx) << c.level;
        EXPECT_EQ(t.realm, c.realm) << c.level;
        EXPECT_EQ(t.next_realm, c.next) << c.level;
        EXPECT_EQ(t.pill, c.pill) << c.level;
        EXPECT_EQ(t.pill_name, c.pill_name) << c.level;
        EXPECT_EQ(t.dan, c.dan) << c.level;
        EXPECT_EQ(t.dan_name, c.dan_name) << c.level;
    }
}

TEST_F(DefsRealms, DocumentPillsWinEachOnItsOwn) {
    test_defs::use_docs(test_defs::fixture("items.json"));
    // Level 5 belongs to index 0, whose built-in id is pill_truc_co. The document replaces the id,
    // while its empty name leaves the built-in name in place, so the two fields are settled
    // separately.
    const QuilTribulationInfo a = QuilDefs::tribulation_info(5);
    EXPECT_EQ(a.pill, "pill_custom");
    EXPECT_EQ(a.pill_name, "Trúc Cơ Đan") << "an empty name falls back";
    const QuilTribulationInfo b = QuilDefs::tribulation_info(12);
    EXPECT_EQ(b.pill, "pill_ket_dan");
    EXPECT_EQ(b.pill_name, "Tên Riêng");
}

TEST_F(DefsRealms, RadianceGrowsWithTheRealm) {
    EXPECT_EQ(QuilDefs::realm_radiance(0).strength, 0.0);
    EXPECT_EQ(QuilDefs::realm_radiance(0).color.a, 0.0f);
    EXPECT_GT(QuilDefs::realm_radiance(50).strength, QuilDefs::realm_radiance(10).strength);
    // The two figures fit 0.22 + 0.085 times the realm index: level 5 has index 0, and level 99
    // has index 9, giving 0.22 + 0.765 = 0.985. They are computed values, hence the comparison
    // that allows for rounding. From level 120 the test wants exactly 1.0.
    EXPECT_DOUBLE_EQ(QuilDefs::realm_radiance(5).strength, 0.22);
    EXPECT_DOUBLE_EQ(QuilDefs::realm_radiance(99).strength, 0.985);
    EXPECT_EQ(QuilDefs::realm_radiance(120).color, Color(1.0f, 0.92f, 0.62f));
    EXPECT_EQ(QuilDefs::realm_radiance(120).strength, 1.0);
}

TEST_F(DefsItems, ItemNames) {
    struct Case {
        bool with_doc;
        std::string_view id;
        std::string want;
    };
    // A numbered pill id needs a suffix made of digits alone. A number too large for any integer
    // type is held at the last index, 9, while "3x", "-1" and an empty suffix are treated as
    // ordinary ids. An id without a known name is shown with its underscores turned into spaces.
    const Case cases[] = {
        {false, "do_kiep_phu", "Độ Kiếp Phù"},
        {false, "ho_kiep_dan_3", "Hộ Kiếp Đan (Hóa Thần)"},
        {false, "ho_kiep_dan_9", "Hộ Kiếp Đan (Phi Thăng)"},
        {false, "ho_kiep_dan_99999999999999999999", "Hộ Kiếp Đan (Phi Thăng)"},
        {false, "ho_kiep_dan_3x", "ho kiep dan 3x"},
        {false, "ho_kiep_dan_-1", "ho kiep dan -1"},
        {false, "ho_kiep_dan_", "ho kiep dan "},
        {false, "potion_hp", "potion hp"},
        {true, "potion_mp", "Linh Đan"},
        {true, "potion_hp", "potion hp"},
        {true, "nameless", "nameless"},
        {true, "enhance_stone", "enhance stone"},
        {true, "ho_van_phu_5_10", "Hộ Văn Phù"},
    };
    for (const auto& c : cases) {
        // The document is chosen anew for every row, so the rows do not depend on their order.
        if (c.with_doc) test_defs::use_docs(test_defs::fixture("items.json"));
        else test_defs::use_no_doc();
        EXPECT_EQ(QuilDefs::item_name(c.id), c.want) << c.id;
    }
}

TEST_F(DefsItems, TierAndGradeOfAnItem) {
    struct Case {
        const char* item;
        int tier, grade;
    };
    // A numeric tier wins; null, text or a missing tier falls back to level / 10, so level 35
    // gives 3. The result is held between 0 and 9, and the grade between 0 and 4. Rarity stands in
    // only when grade is absent: a grade of -1 becomes 0 even though rarity says 3.
    const Case cases[] = {
        {R"({"tier": null, "level": 35})", 3, 0}, {R"({})", 0, 0},
        {R"({"tier": 14, "grade": 9})", 9, 4},    {R"({"tier": -2, "rarity": 2})", 0, 2},
        {R"({"level": 250, "grade": -1, "rarity": 3})", 9, 0}, {R"({"tier": "x", "level": 47})", 4, 0},
    };
    for (const auto& c : cases) {
        const Json item = *eng::parse_json(c.item);
        EXPECT_EQ(QuilDefs::item_tier(item), c.tier) << c.item;
        EXPECT_EQ(QuilDefs::item_grade(item), c.grade) << c.item;
    }
}

TEST_F(DefsItems, GearPricesAndTierRecords) {
    test_defs::use_no_doc();
    struct Case {
        int tier, grade;
        std::string_view slot;
        long long want;
    };
    // A price is the tier's base price times a grade factor and a slot factor. At tier 0 and grade
    // 0 the base is 120, so a weapon at 1.6 costs 192 and a head piece at 0.8 costs 96. An unknown
    // slot such as "potion" counts as 1.0, and tiers or grades out of range are clamped first.
    const Case built_in[] = {
        {0, 0, "weapon", 192},        {0, 0, "head", 96},   {0, 0, "jade", 120}, {2, 2, "ring", 4455},
        {9, 4, "artifact", 25740000}, {0, 0, "potion", 120}, {-3, 9, "wheel", 4488}, {40, 0, "seal", 780000},
    };
    for (const auto& c : built_in) EXPECT_EQ(QuilDefs::gear_price(c.tier, c.grade, c.slot), c.want) << c.tier << c.slot;
    // Tier 0 starts at level 1 instead of 0; tier 7 starts at 7 * 10.
    EXPECT_EQ(QuilDefs::tier_min_level(0), 1);
    EXPECT_EQ(QuilDefs::tier_min_level(7), 70);
    EXPECT_EQ(QuilDefs::tier_def(3)["khiPham"], "Bảo Khí");
    EXPECT_EQ(QuilDefs::gear_item_name(4, "boots"), "Hóa Vũ Giày");
    EXPECT_EQ(QuilDefs::gear_item_name(12, "cape"), "Quillmere cape");

    // From here on the fixture is in force, so the numbers above no longer apply to the same
    // calls.
    test_defs::use_docs(test_defs::fixture("items.json"));
    const Case document[] = {
        {1, 0, "weapon", 1000},  // base price and grade factors from the document, slots unlisted: 1.0
        {1, 1, "ring", 6000},
        {1, 4, "head", 3000},    // grade clamped to the document's list
        {2, 0, "ring", 1800},    // a tier record without a base price takes the built-in one
        {0, 0, "jade", 120},     // a null tier entry gives the built-in record
    };
    for (const auto& c : document) EXPECT_EQ(QuilDefs::gear_price(c.tier, c.grade, c.slot), c.want) << c.tier << c.slot;
    EXPECT_EQ(QuilDefs::tier_min_level(1), 12);
    // This matches the built-in rule of ten levels per tier, whereas tier 1 above has its own
    // value, 12.
    EXPECT_EQ(QuilDefs::tier_min_level(2), 20);
    EXPECT_EQ(QuilDefs::gear_item_name(1, "weapon"), "Kiếm Trúc");
    EXPECT_EQ(QuilDefs::gear_item_name(1, "ring"), "Trúc Ảnh Nhẫn");
}

TEST_F(DefsItems, IconsExistAndNeverLeaveTheirFolder) {
    const fs::path root = fs::temp_directory_path() / "quil_defs_icons";
    // The folder name is fixed, so leftovers of an interrupted run have to go first.
    fs::remove_all(root);
    fs::create_directories(root / "assets/items");
    // The last file lies outside assets/items on purpose. "../x" would lead to an existing
    // picture, so the refusal below can only come from the check on the name and not from a
    // missing file.
    for (const char* f : {"assets/items/eq_weapon_t1.png", "assets/items/equip_head.png", "assets/items/potion_hp.png",
                          "assets/x.png"}) {
        std::ofstream(root / f) << "png";
    }
    eng::Resources::set_packaged_root(root);
    struct Case {
        const char* item;
        std::optional<std::string> want;
    };
    // Only the t1 weapon picture exists: tier 3 makes do with it, but tier 0 gets nothing. A head
    // piece falls back to the picture shared by its slot. When the slot yields no icon, as with
    // "../../x", the def is still tried.
    const Case cases[] = {
        {R"({"slot": "weapon", "tier": 3})", "assets/items/eq_weapon_t1.png"},
        {R"({"slot": "weapon", "tier": 0})", std::nullopt},
        {R"({"slot": "head", "tier": 9})", "assets/items/equip_head.png"},
        {R"({"def": "potion_hp"})", "assets/items/potion_hp.png"},
        {R"({"def": "../x"})", std::nullopt},
        {R"({"def": "potion_mp"})", std::nullopt},
        {R"({"def": ""})", std::nullopt},
        {R"({"slot": "../../x", "def": "potion_hp"})", "assets/items/potion_hp.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilDefs::item_icon(*eng::parse_json(c.item)), c.want) << c.item;
    EXPECT_EQ(QuilDefs::equip_icon("weapon", 2), "assets/items/eq_weapon_t1.png");
    EXPECT_EQ(QuilDefs::equip_icon("../x", 0), std::nullopt);
    // The root is shared by the whole program, so it is reset before the folder goes; otherwise
    // later tests would look for assets in a deleted place. The checks above are EXPECTs, so a
    // failed one still reaches this line.
    eng::Resources::set_packaged_root({});
    fs::remove_all(root);
}

TEST_F(DefsItems, TierIsClampedBeforeTheDocumentsListIsIndexed) {
    test_defs::use_docs(test_defs::fixture("many_tiers.json"));  // twelve tier records, 0..11
    struct Case {
        int tier, min_level;
    };
    // Tiers stop at 9 even though the document lists more, so 10, 11 and 1000 all read the record
    // at index 9, with minLevel 109.
    const Case cases[] = {{-4, 100}, {0, 100}, {9, 109}, {10, 109}, {11, 109}, {1000, 109}};
    for (const auto& c : cases) EXPECT_EQ(eng::read_int(QuilDefs::tier_def(c.tier), "minLevel"), c.min_level) << c.tier;
    EXPECT_EQ(QuilDefs::gear_price(11, 0, "jade"), 1000) << "the price of the tenth record";
}
