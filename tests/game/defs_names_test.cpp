/*
 * Pins down the names, colours and text lines that QuilDefs gives for indices, ids and attribute
 * keys, above all at and beyond the ends of its tables. Bad numbers are handled in two ways:
 * realm, sect and grade lookups clamp to the nearest end, while elements answer with an empty name
 * and a grey. Map, monster and attribute lookups show an unknown id or key as it was given. The
 * tests only read static members and keep nothing between them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/defs/quil_defs.h"

using eng::Color;

// An index of 10 or more stays at the last name and a negative one at the first. The smallest int
// is tried because negating it or subtracting from it overflows, so a lookup has to compare before
// it does arithmetic.
TEST(DefsNames, RealmNamesClampBelowAndAscendAbove) {
    struct Case {
        int idx;
        std::string_view want;
    };
    const Case cases[] = {
        {9, "Chân Tiên"}, {10, "Phi Thăng"}, {25, "Phi Thăng"}, {-3, "Luyện Khí"},
        {0, "Luyện Khí"}, {5, "Luyện Hư"},   {std::numeric_limits<int>::min(), "Luyện Khí"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilDefs::realm_name(c.idx), c.want) << c.idx;
}

// Elements count from 1, and a bad number is not clamped: 6 gives no name, not that of element 5.
// Callers can therefore use 0 for "no element".
TEST(DefsNames, ElementsOutsideOneToFiveAreNamelessAndGrey) {
    EXPECT_EQ(QuilDefs::element_name(0), "");
    EXPECT_EQ(QuilDefs::element_name(6), "");
    EXPECT_EQ(QuilDefs::element_name(-1), "");
    EXPECT_EQ(QuilDefs::element_name(3), "Thủy");
    EXPECT_EQ(QuilDefs::element_color(0), Color(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(QuilDefs::element_color(99), Color(0.8f, 0.8f, 0.8f));
    EXPECT_EQ(QuilDefs::element_color(4), Color(1.0f, 0.42f, 0.25f));
}

TEST(DefsNames, ElementCyclesVisitEveryElementOnce) {
    // Generating: Kim -> Thủy -> Mộc -> Hỏa -> Thổ -> Kim; overcoming: Kim -> Mộc -> Thổ -> Thủy -> Hỏa -> Kim.
    const int sinh_walk[] = {1, 3, 2, 4, 5, 1};
    const int khac_walk[] = {1, 2, 5, 3, 4, 1};
    // Each walk repeats its first element at the end, so five steps also check the link that
    // closes the circle. At i = 1, for example, SINH[3] must be 2 and KHAC[2] must be 5.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(QuilDefs::SINH[sinh_walk[i]], sinh_walk[i + 1]) << "sinh of " << sinh_walk[i];
        EXPECT_EQ(QuilDefs::KHAC[khac_walk[i]], khac_walk[i + 1]) << "khac of " << khac_walk[i];
    }
}

TEST(DefsNames, SectAndGradeLookupsClampTheirIndex) {
    EXPECT_EQ(QuilDefs::sect_color(9), QuilDefs::SECT_COLORS[3]);
    EXPECT_EQ(QuilDefs::sect_color(-2), Color(0.85f, 0.8f, 0.7f));
    EXPECT_EQ(QuilDefs::sect_color(2), Color(0.45f, 0.8f, 1.0f));
    struct Case {
        int grade;
        std::string_view name;
        Color color;
    };
    const Case cases[] = {
        {-1, "Phàm", Color(0.85f, 0.85f, 0.85f)},
        {1, "Linh", Color(0.35f, 0.95f, 0.45f)},
        {3, "Huyền", Color(0.75f, 0.45f, 1.0f)},
        {7, "Thiên", Color(1.0f, 0.62f, 0.2f)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuilDefs::grade_name(c.grade), c.name) << c.grade;
        EXPECT_EQ(QuilDefs::grade_color(c.grade), c.color) << c.grade;
    }
}

// A negative value brings its own minus sign; zero and positive values get a plus. The percent
// sign depends on the key, so "atk" has none and "atkPct" has one. NaN prints as 0 and 1e300 is
// capped. The value -0.25 is exact in binary and lies midway between two one-decimal results; the
// expected text is -0.2, not -0.3.
TEST(DefsNames, AttributeLinesTakeTheSignFromTheValue) {
    struct Case {
        std::string_view key;
        double v;
        std::string want;
    };
    const Case cases[] = {
        {"crit", 5.0, "Bạo kích +5%"},
        {"atk", 12.5, "Công kích +12.5"},
        {"def", -3, "Phòng ngự -3"},
        {"atkPct", 0, "Công kích +0%"},
        {"mystery", 2, "mystery +2"},
        {"hp", std::numeric_limits<double>::quiet_NaN(), "Khí huyết +0"},
        {"hp", 1e300, "Khí huyết +1000000000000000"},
        {"evade", -0.25, "Thân pháp né tránh -0.2%"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilDefs::attr_text(c.key, c.v), c.want) << c.key << " " << c.v;
}

TEST(DefsNames, SlotOrderAndGearSlots) {
    const std::string_view want[] = {"weapon", "head", "robe", "belt", "boots", "talisman", "necklace",
                                     "ring", "jade", "artifact", "backart", "seal", "wheel"};
    // Ends the test on a length mismatch, because the loop indexes SLOT_ORDER by the positions of
    // this list. A new slot has to be entered here at its display position too.
    ASSERT_EQ(QuilDefs::SLOT_ORDER.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(QuilDefs::SLOT_ORDER[i], want[i]);
        EXPECT_EQ(QuilDefs::SLOT_NAMES[i].first, want[i]) << "names follow the display order";
        EXPECT_TRUE(QuilDefs::is_gear_slot(want[i]));
    }
    EXPECT_EQ(QuilDefs::slot_name("backart"), "Pháp bảo sau lưng");
    EXPECT_FALSE(QuilDefs::is_gear_slot("potion"));
    EXPECT_FALSE(QuilDefs::is_gear_slot(""));
}

TEST(DefsNames, MapAndMonsterNamesFallBackToTheId) {
    struct Case {
        std::string_view id, want;
    };
    const Case maps[] = {
        {"village", "Hứa Gia Thôn"}, {"town", "Rirez Hà Trấn"}, {"map4", "Thạch Vod Đồng Cổ"},
        {"bicanh", "Bí Cảnh Cửu Nhãn"}, {"map12", "map12"},     {"", ""},
    };
    for (const auto& c : maps) EXPECT_EQ(QuilDefs::map_name(c.id), c.want) << c.id;
    EXPECT_EQ(QuilDefs::monster_name("boss_hac_phong_vuong"), "Hắc Phong Vương");
    EXPECT_EQ(QuilDefs::monster_name("soi_gio_den"), "soi_gio_den");
}
