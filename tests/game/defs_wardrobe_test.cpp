/*
 * Checks the rules for mounts, swords and skins: how fast a mount goes, when it opens, who may
 * wear what, and what an unknown id yields. The fallbacks differ by lookup: an unknown sword gets
 * the record of "tanquang" but grade 0, while an unknown mount or skin is named by its own id. The
 * cases call static lookups with plain arguments, so they need no player and no set-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/defs/quil_defs.h"

using Preview = QuilMountPreview;

// The sword counts only while the mount is "sword": with no mount, even "thienmenh" leaves the
// speed at 1.0. An unknown sword rides at the speed of the default one.
TEST(DefsWardrobe, MountSpeedRidesTheChosenSword) {
    struct Case {
        std::string_view mount, sword;
        double want;
    };
    const Case cases[] = {
        {"sword", "tanquang", 1.6}, {"sword", "thienmenh", 1.87}, {"sword", "no_such_sword", 1.6},
        {"", "thienmenh", 1.0},     {"horse", "tanquang", 1.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(QuilDefs::mount_speed(c.mount, c.sword), c.want) << c.mount << c.sword;
    EXPECT_DOUBLE_EQ(QuilDefs::mount_speed("sword"), 1.6) << "the default sword";
}

TEST(DefsWardrobe, SwordSpeedsRiseByThreeHundredthsInShopOrder) {
    for (std::size_t i = 1; i < QuilDefs::PHI_KIEM.size(); ++i) {
        // A tolerance is needed because 0.03 has no exact binary form and the subtraction adds
        // rounding. By this step, a speed of 1.87 lies nine places above 1.6, as 1.6 + 9 * 0.03 =
        // 1.87. Grades may repeat between neighbours but must not fall.
        EXPECT_NEAR(QuilDefs::PHI_KIEM[i].speed - QuilDefs::PHI_KIEM[i - 1].speed, 0.03, 1e-9) << i;
        EXPECT_GE(QuilDefs::PHI_KIEM[i].grade, QuilDefs::PHI_KIEM[i - 1].grade) << i;
    }
    EXPECT_EQ(QuilDefs::PHI_KIEM[0].price, 0) << "the first sword is free";
}

// Either condition is enough by itself: story 7 opens the sword at level 5, and level 20 opens it
// at story 0. Level 19 with story 6 misses both by one. Preview opens the sword early but does not
// open an unknown mount, and going without a mount is allowed even at level 0.
TEST(DefsWardrobe, FlyingSwordOpensAtStorySevenOrLevelTwenty) {
    struct Case {
        std::string_view mount;
        int level, story;
        Preview preview;
        bool want;
    };
    const Case cases[] = {
        {"sword", 5, 7, Preview::Off, true},  {"sword", 19, 6, Preview::Off, false},
        {"sword", 20, 0, Preview::Off, true}, {"sword", 1, 0, Preview::On, true},
        {"", 0, 0, Preview::Off, true},       {"horse", 99, 28, Preview::On, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuilDefs::mount_unlocked(c.mount, c.level, c.story, c.preview), c.want)
            << c.mount << " level " << c.level << " story " << c.story;
    }
}

TEST(DefsWardrobe, MountAndSwordNames) {
    EXPECT_EQ(QuilDefs::mount_name(""), "Không tọa kỵ");
    EXPECT_EQ(QuilDefs::mount_name("sword"), "Ngự Kiếm Phi Hành");
    EXPECT_EQ(QuilDefs::mount_name("horse"), "horse");
    EXPECT_TRUE(QuilDefs::mount_def("").id.empty());
    EXPECT_EQ(QuilDefs::mount_def("sword").short_label, "Ngự kiếm");
    EXPECT_EQ(QuilDefs::phi_kiem_grade("kim_o"), 4);
    EXPECT_EQ(QuilDefs::phi_kiem_grade("thienmenh"), 4);
    EXPECT_EQ(QuilDefs::phi_kiem_grade("nope"), 0);
    EXPECT_EQ(QuilDefs::phi_kiem_def("nope").id, "tanquang");
    EXPECT_EQ(QuilDefs::MOUNT_CYCLE[0], "sword");
    EXPECT_EQ(QuilDefs::MOUNT_CYCLE[1], "");
}

// A sect skin asks for the matching sect and ignores gender: even the unknown gender "x" may wear
// "pv" in sect 2. VIP skins and the empty skin pass in sect 0, which is refused the sect skin
// "tl".
TEST(DefsWardrobe, WhoMayWearWhichSkin) {
    struct Case {
        std::string_view gender, skin;
        int sect;
        bool want;
    };
    const Case cases[] = {
        {"m", "tc", 1, true},         {"m", "pv", 1, false},        {"f", "tl", 0, false},
        {"m", "vip_kim_o", 0, true},  {"f", "vip_dao_hoa", 2, true}, {"m", "", 0, true},
        {"f", "glam_rose", 3, false}, {"x", "pv", 2, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuilDefs::can_equip_skin(c.gender, c.skin, c.sect), c.want) << c.gender << " " << c.skin << " " << c.sect;
    }
}

TEST(DefsWardrobe, SkinRecordsAndNames) {
    // Validity is a weaker question than wearing. "pv" is valid for both genders with no sect
    // given, although can_equip_skin refuses it in sect 1.
    EXPECT_TRUE(QuilDefs::is_valid_skin("f", "pv"));
    EXPECT_TRUE(QuilDefs::is_valid_skin("m", "pv"));
    EXPECT_TRUE(QuilDefs::is_valid_skin("m", ""));
    EXPECT_FALSE(QuilDefs::is_valid_skin("m", "unknown"));
    EXPECT_EQ(QuilDefs::skin_name("vip_tu_dien"), "Tử Điện Lôi Quân");
    EXPECT_EQ(QuilDefs::skin_name(""), "Rirez Y Khởi Đầu");
    EXPECT_EQ(QuilDefs::skin_name("f7"), "f7");
    EXPECT_TRUE(QuilDefs::is_vip_skin("vip_huyen_bang"));
    EXPECT_FALSE(QuilDefs::is_vip_skin("tc"));
    EXPECT_TRUE(QuilDefs::is_sect_skin("tl"));
    EXPECT_FALSE(QuilDefs::is_sect_skin("vip_kim_o"));
    EXPECT_FALSE(QuilDefs::is_glam_skin("vip_kim_o"));
    EXPECT_EQ(QuilDefs::skin_def("pv").sect, 2);
    EXPECT_EQ(QuilDefs::skin_def("vip_kim_o").motif, "sun");
    // Fixes a position in the list, so reordering VIP_SKINS fails here even if every record stays
    // the same.
    EXPECT_EQ(QuilDefs::VIP_SKINS[3].id, "vip_dao_hoa");
}
