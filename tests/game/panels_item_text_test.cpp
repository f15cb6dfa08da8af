// How the panels write an item: label, stats, subtitle, requirement, category and icon, with the
// packaged game data and the packaged pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/resources.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_item_text.h"
#include "game/ui/quil_style.h"

using eng::Json;

namespace {

// Item text and icons come from static tables and a static texture source, so each test points
// these at the packaged files first and lets go of them afterwards.
class ItemText : public ::testing::Test {
protected:
    void SetUp() override {
        QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
        // Has to follow set_paths, so that the definitions are read from the path just given.
        QuilDefs::reload_for_tests();
        QuilStyle::use_textures(&cache, eng::Resources::packaged());
    }
    void TearDown() override {
        // The cache is a member and dies with the test, while QuilStyle is static and would
        // otherwise hold on to a dead pointer.
        QuilStyle::use_textures(nullptr, eng::Resources(""));
        QuilDefs::reload_for_tests();
    }
    // Declared before the cache, which is built on it and must be destroyed first.
    eng::NullRenderer store;
    eng::TextureCache cache{store};
};

TEST_F(ItemText, LabelsNamesAndQuantities) {
    struct Case {
        Json item;
        const char* label;
    };
    // A name wins over def, and qty over count unless qty is no number. An enhancement above 0
    // adds "+7"; a negative one and a quantity of 1 add nothing. With no usable name or def, or no
    // record at all, the general word for an item is used.
    const Case cases[] = {
        {{{"def", "enhance_stone"}, {"qty", 42}}, "enhance_stone x42"},
        {{{"name", "Hồi Huyết Đan"}, {"def", "hp_potion_s"}, {"qty", 25}}, "Hồi Huyết Đan x25"},
        {{{"name", "Đan"}, {"count", 3}}, "Đan x3"},
        {{{"name", "Đan"}, {"qty", "many"}, {"count", 2}}, "Đan x2"},
        {{{"name", "Kiếm"}, {"slot", "weapon"}, {"enhance", 7}}, "Kiếm +7"},
        {{{"name", "Kiếm"}, {"enhance", -2}, {"qty", 1}}, "Kiếm"},
        {Json::object(), "Vật phẩm"},
        {{{"name", ""}, {"def", ""}}, "Vật phẩm"},
        {Json(nullptr), "Vật phẩm"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuilItemText::label(c.item), c.label) << c.item.dump();
}

TEST_F(ItemText, StatsScaleByEnhancementAndRoundHalvesAway) {
    struct Case {
        Json item;
        const char* text;
    };
    // Each enhancement level adds 5 %: 40 at level 10 becomes 40 * 1.5 = 60, and -10 at level 1
    // becomes -10.5, written as -11. Stats appear in the fixed order atk, def, hp, mp whatever the
    // record's order, and a zero is left out.
    const Case cases[] = {
        {{{"enhance", 10}, {"stats", {{"atk", 40}, {"hp", 0}}}}, "Công kích +60"},
        {{{"enhance", 0}, {"stats", {{"atk", 40}, {"def", 7}}}}, "Công kích +40 · Phòng ngự +7"},
        {{{"stats", {{"mp", 5}, {"hp", 9}, {"def", 1}, {"atk", 2}}}}, "Công kích +2 · Phòng ngự +1 · Khí huyết +9 · Linh lực +5"},
        {{{"enhance", 1}, {"stats", {{"atk", 10}}}}, "Công kích +11"},   // 10.5 rounds away from zero
        {{{"enhance", 1}, {"stats", {{"atk", -10}}}}, "Công kích -11"},
        {{{"stats", {{"atk", 0.9}, {"def", "7"}}}}, ""},                 // whole part 0; text is no number
        {{{"stats", "strong"}}, ""},
        {Json::object(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuilItemText::stats_text(c.item), c.text) << c.item.dump();
}

TEST_F(ItemText, HugeStatsSaturateInsteadOfBreaking) {
    // At 5 % a level this enhancement multiplies by about 107 million, which takes 1e308 past the
    // largest double. The text must still show a finite number with the right sign.
    const Json item{{"enhance", 2147483647}, {"stats", {{"atk", 1e308}, {"def", -1e308}}}};
    const std::string text = QuilItemText::stats_text(item);
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_NE(text.find("Công kích +"), std::string::npos) << text;
    EXPECT_NE(text.find("Phòng ngự -"), std::string::npos) << text;
    // Catches an overflow that ends up as zero.
    EXPECT_EQ(text.find("+0"), std::string::npos) << text;
}

TEST_F(ItemText, GearSubtitleAndRequirement) {
    const Json gear{{"name", "Kiếm"}, {"slot", "weapon"}, {"tier", 3}, {"grade", 2}, {"level", 1}};
    // The level needed is the higher of the tier's 30 and the item's own 1, so a player at 25 gets
    // the warning and one at 30 does not. With the item's level at 38 the need rises to 38, while
    // the realm still comes from the tier.
    const std::string need = QuilItemText::req_text(gear, 25);
    EXPECT_EQ(need, "Yêu cầu Lv30 (" + eng::read_str(QuilDefs::tier_def(3), "realm") + ") — cảnh giới chưa đủ");
    // The check above follows the data file; this one fixes the wording, so a changed realm name
    // shows up here.
    EXPECT_EQ(need, "Yêu cầu Lv30 (Nguyên Anh) — cảnh giới chưa đủ");
    EXPECT_EQ(QuilItemText::req_text(gear, 30), "Yêu cầu Lv30 (Nguyên Anh)");
    Json high = gear;
    high["level"] = 38;
    EXPECT_EQ(QuilItemText::req_text(high, 30), "Yêu cầu Lv38 (Nguyên Anh) — cảnh giới chưa đủ");
    const eng::Json& tier = QuilDefs::tier_def(3);
    EXPECT_EQ(QuilItemText::subtitle(gear), eng::read_str(tier, "khiPham") + " · " +
                                                std::string(QuilDefs::grade_name(2)) + " · Bộ " +
                                                eng::read_str(tier, "setName"));
    // A pill has no gear slot, so even a level of 90 gives neither subtitle nor requirement.
    const Json pill{{"def", "hp_potion_s"}, {"level", 90}};
    EXPECT_EQ(QuilItemText::subtitle(pill), "");
    EXPECT_EQ(QuilItemText::req_text(pill, 1), "");
}

TEST_F(ItemText, CategoriesAndIcons) {
    struct Case {
        Json item;
        const char* category;
        const char* icon;
    };
    // Category and icon are decided separately: "ho_van_phu_5_10" is an item yet shows the pill
    // picture, and the feather in the consumable slot is a pill without a picture. A weapon slot
    // makes gear whatever its def, and tier 0 still gets the weapon picture.
    const Case cases[] = {
        {{{"def", "enhance_stone"}, {"qty", 42}}, "item", "assets/items/stone_enhance.png"},
        {{{"def", "thien_tinh_sa"}}, "item", "assets/items/stone_enhance.png"},
        {{{"def", "hp_potion_s"}}, "pill", "assets/items/potion_hp.png"},
        {{{"def", "potion_mp"}}, "pill", "assets/items/potion_mp.png"},
        {{{"def", "pill_trib"}}, "pill", "assets/items/pill.png"},
        {{{"def", "nghich_ngu_hanh_dan"}}, "pill", "assets/items/pill.png"},
        {{{"def", "ho_van_phu_5_10"}}, "item", "assets/items/pill.png"},
        {{{"def", "feather"}, {"slot", "consumable"}}, "pill", ""},
        {{{"def", "../x"}}, "item", ""},
        {{{"def", "feather"}}, "item", ""},
        {{{"def", "x"}, {"slot", "weapon"}, {"tier", 0}}, "gear", "assets/items/equip_weapon.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuilItemText::category(c.item), c.category) << c.item.dump();
        EXPECT_EQ(QuilItemText::icon_path(c.item), c.icon) << c.item.dump();
        // The icon must be valid exactly when a path is expected, so a path whose picture cannot
        // be loaded fails here even though the string matched.
        EXPECT_EQ(QuilItemText::icon(c.item).valid(), *c.icon != '\0') << c.item.dump();
    }
}

}  // namespace
