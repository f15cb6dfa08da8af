// The packaged document read through the game's own catalogue: what the lookups answer once
// the loader has scaled it and chosen among its lists.
#include <gtest/gtest.h>

#include <string>

#include "game/defs/quil_defs.h"

using eng::read_int;
using eng::read_num;
using eng::read_str;

namespace {

class ContentCatalogue : public ::testing::Test {
protected:
    // The path is set before the reload, so the reload works from the packaged document. This
    // happens before each test, so none depends on what another test left loaded.
    void SetUp() override {
        QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
        QuilDefs::reload_for_tests();
    }
    void TearDown() override { QuilDefs::reload_for_tests(); }
};

}  // namespace

TEST_F(ContentCatalogue, DocumentLoadsInsteadOfTheFallback) {
    // The "_fallback" key marks the built-in substitute data; its absence, together with a known
    // sect name, shows which source answered.
    EXPECT_FALSE(eng::has_key(QuilDefs::data(), "_fallback"));
    EXPECT_EQ(QuilDefs::sect_name(3), "Rirez Liên Tông");
}

TEST_F(ContentCatalogue, BranchListsAreTakenWholeAndNormalised) {
    const auto sword = QuilDefs::skills(3, 1);
    // Asserted before the indexing below, since element 6 exists only in a long enough list.
    ASSERT_EQ(sword.size(), 8u);
    EXPECT_EQ(read_str(sword[6], "name"), "Tru Tiên Kiếm Trận");
    EXPECT_TRUE(eng::read_bool(QuilDefs::skill(3, 2, 2), "heal"));  // the fan's healing wind
    // Without a sect the fifth skill stays locked until the character joins one.
    const auto none = QuilDefs::skills(0);
    ASSERT_GE(none.size(), 5u);
    EXPECT_EQ(read_str(none[4], "name"), "Lv9 · Đại hội chiêu mộ");
    EXPECT_EQ(read_int(none[4], "unlock"), 999);
    // A document row may carry either cd or cooldownMs; the catalogue has to answer through cd.
    EXPECT_DOUBLE_EQ(read_num(none[0], "cd"), 0.6);
}

TEST_F(ContentCatalogue, StoryPointsAndPortalsArriveInWorldPixels) {
    const auto& scripted = eng::read_obj(eng::read_obj(QuilDefs::opening_quest(14), "objective"), "scripted");
    // The loader multiplies design units by 1.5, so these stand for 1500 and 960 in the document.
    EXPECT_DOUBLE_EQ(read_num(scripted, "x"), 2250);
    EXPECT_DOUBLE_EQ(read_num(scripted, "y"), 1440);
    for (const auto& m : eng::read_arr(QuilDefs::data(), "maps")) {
        if (read_str(m, "id") != "village") continue;
        const auto& portals = eng::read_arr(m, "portals");
        ASSERT_FALSE(portals.empty());
        // Position matters: the forest portal has to stay first in the village's list.
        const auto& forest = portals[0];
        EXPECT_DOUBLE_EQ(read_num(forest, "x"), 3648);
        // The arrival point is scaled like the portal's own position: 960 × 1.5 = 1440.
        EXPECT_DOUBLE_EQ(read_num(forest, "toY"), 1440);
    }
}

TEST_F(ContentCatalogue, ItemsPillsAndGearAreNamedFromTheDocument) {
    EXPECT_EQ(QuilDefs::tribulation_info(9).pill, "pill_truc_co");
    EXPECT_EQ(QuilDefs::tribulation_info(9).pill_name, "Trúc Cơ Đan");
    EXPECT_EQ(QuilDefs::item_name("hp_potion_s"), "Hồi Huyết Đan (Nhỏ)");
    EXPECT_EQ(QuilDefs::item_name("thien_tinh_sa"), "Thiên Tinh Sa");
    EXPECT_EQ(QuilDefs::gear_item_name(0, "weapon"), "Binh Khí Rirez Khê");
    // Exact counts, so adding or removing a shop item or a check-in reward means updating these
    // lines.
    EXPECT_EQ(QuilDefs::shop_items().size(), 7u);
    EXPECT_EQ(QuilDefs::checkin_rewards().size(), 7u);
}
