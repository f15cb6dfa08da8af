/*
 * Pins down the numbers QuilDefs gives for item enhancement: the chance, cost, floor and charm of
 * an attempt, the look a level earns, and the bonuses that follow from worn gear. Where a test
 * depends on the definitions document, it first chooses a fixture or no document at all, and the
 * calls after it work from that choice until the next one. Worn gear is a Json object from slot
 * name to item record, the shape that worn() builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/defs/quil_defs.h"
#include "game/defs_test_docs.h"

using eng::Color;
using eng::Json;

class DefsEnhance : public test_defs::DocTest {};

namespace {

/** An equipped record of n items at enhancement e, plus m at enhancement f. */
Json worn(int n, int e, int m = 0, int f = 0) {
    Json eq = Json::object();
    for (int i = 0; i < n + m; ++i) {
        // The first n slots get level e and the next m get level f, so worn(7, 7, 2, 11) fills
        // slots 0 to 6 at +7 and slots 7 and 8 at +11. n + m must stay within SLOT_ORDER.
        eq[std::string(QuilDefs::SLOT_ORDER[static_cast<std::size_t>(i)])] = Json{{"enhance", i < n ? e : f}};
    }
    return eq;
}

}  // namespace

TEST_F(DefsEnhance, AttemptRowsByCurrentLevel) {
    test_defs::use_no_doc();
    struct Case {
        int e;
        int rate, rare, floor;
        std::string_view charm;
    };
    const Case cases[] = {
        {10, 20, 1, 10, "ho_van_phu_10_15"}, {5, 65, 0, 5, "ho_van_phu_5_10"}, {4, 75, 0, 0, ""},
        {0, 100, 0, 0, ""},                  {9, 25, 0, 5, "ho_van_phu_5_10"}, {14, 8, 1, 10, "ho_van_phu_10_15"},
    };
    // Rate and rare cost are asked by the current level, but floor and charm by the level being
    // tried for. With c.e = 9 the target is 10, which still has floor 5 and the lower charm; c.e =
    // 10 aims at 11 and moves on to floor 10.
    for (const auto& c : cases) {
        EXPECT_EQ(QuilDefs::enhance_rate(c.e), c.rate) << c.e;
        EXPECT_EQ(QuilDefs::enhance_rare_cost(c.e), c.rare) << c.e;
        EXPECT_EQ(QuilDefs::enhance_floor(c.e + 1), c.floor) << c.e;
        EXPECT_EQ(QuilDefs::charm_for_target(c.e + 1).def, c.charm) << c.e;
    }
    EXPECT_EQ(QuilDefs::charm_for_target(11).name, "Hộ Văn Phù (Khắc +11→+15)");
    // Levels outside the table take the nearest end: -4 gives the rate of level 0, and 40 that of
    // level 14.
    EXPECT_EQ(QuilDefs::enhance_rate(-4), 100);
    EXPECT_EQ(QuilDefs::enhance_rate(40), 8);
}

TEST_F(DefsEnhance, StoneCostsAndFees) {
    test_defs::use_no_doc();
    // The count rises by one every three levels, as 1 + e / 3 in whole numbers, so e = 14 needs 1
    // + 4 = 5. The additions checked below match tier / 3: tier 4 adds 1, tier 7 adds 2 and tier 9
    // adds 3.
    const std::vector<int> tier0 = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
    for (int e = 0; e < 15; ++e) {
        EXPECT_EQ(QuilDefs::enhance_stone_cost(0, e), tier0[static_cast<std::size_t>(e)]) << e;
        EXPECT_EQ(QuilDefs::enhance_stone_cost(4, e), tier0[static_cast<std::size_t>(e)] + 1) << e;
        EXPECT_EQ(QuilDefs::enhance_stone_cost(7, e), tier0[static_cast<std::size_t>(e)] + 2) << e;
        EXPECT_EQ(QuilDefs::enhance_stone_cost(9, e), tier0[static_cast<std::size_t>(e)] + 3) << e;
    }
    // The level 0 fees fit 20 plus 2% of the tier's base price, rounded: 120 gives 22.4 and so 22,
    // and the fixture's 1000 for tier 1 gives 40 further down.
    EXPECT_EQ(QuilDefs::enhance_fee(0, 0), 22);
    EXPECT_EQ(QuilDefs::enhance_fee(0, 14), 1706);
    EXPECT_EQ(QuilDefs::enhance_fee(9, 0), 13020);
    EXPECT_EQ(QuilDefs::enhance_fee(9, 14), 991647);
    EXPECT_EQ(QuilDefs::enhance_fee(0, -7), 22) << "no NaN from a negative level";

    test_defs::use_docs(test_defs::fixture("items.json"));
    // gear_price differs here: for a tier record without a base price it takes that tier's
    // built-in price instead of 120.
    EXPECT_EQ(QuilDefs::enhance_fee(2, 0), 22) << "a document tier without a base price pays as 120";
    EXPECT_EQ(QuilDefs::enhance_fee(1, 0), 40);
}

TEST_F(DefsEnhance, AuraTiersRingsAndPoints) {
    struct Case {
        int e, tier, rings, points;
        std::string_view name;
    };
    // The levels fall into bands that start at 4, 7, 10 and 13. Points count the place within the
    // band from 1, so +6 has 3 points and +7 starts again at 1. Rings stop at 3 while the tier
    // goes on to 4.
    const Case cases[] = {
        {3, 0, 0, 0, ""},
        {4, 1, 1, 1, "Rirez quang linh văn"},
        {6, 1, 1, 3, "Rirez quang linh văn"},
        {7, 2, 2, 1, "Lam quang linh văn"},
        {10, 3, 3, 1, "Tử quang linh văn"},
        {13, 4, 3, 1, "Kim quang linh văn"},
        {15, 4, 3, 3, "Kim quang linh văn"},
        {-2, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuilDefs::enhance_aura_tier(c.e), c.tier) << c.e;
        EXPECT_EQ(QuilDefs::enhance_aura_rings(c.e), c.rings) << c.e;
        EXPECT_EQ(QuilDefs::enhance_aura_points(c.e), c.points) << c.e;
        EXPECT_EQ(QuilDefs::enhance_aura_name(c.e), c.name) << c.e;
    }
    EXPECT_EQ(QuilDefs::enhance_aura_color(3).a, 0.0f);
    EXPECT_EQ(QuilDefs::enhance_aura_color(8), Color(0.3f, 0.65f, 1.0f));
}

TEST_F(DefsEnhance, FootRingNeedsNineItemsAtAMilestone) {
    struct Case {
        const char* why;
        Json equipped;
        int want;
    };
    const Case cases[] = {
        {"nine at +7 and more, fewer at +10", worn(7, 7, 2, 11), 2},
        {"eight at +13", worn(8, 13), 0},
        {"nine at +13", worn(9, 13), 4},
        {"thirteen at +4", worn(13, 4), 1},
        {"nothing worn", Json::object(), 0},
        {"not a record", Json::array({1, 2}), 0},
    };
    // A tier needs nine items at or above its milestone level. In the first row all nine have
    // reached +7 but only two have reached +10, so the answer is tier 2.
    for (const auto& c : cases) EXPECT_EQ(QuilDefs::foot_ring_set_tier(c.equipped), c.want) << c.why;
    EXPECT_EQ(QuilDefs::foot_ring_color(0).a, 0.0f);
    // The argument is a tier, not a level: tier 2 has the colour of its milestone +7, and a tier
    // above 4 is held at 4, whose milestone is +13.
    EXPECT_EQ(QuilDefs::foot_ring_color(2), QuilDefs::enhance_aura_color(7));
    EXPECT_EQ(QuilDefs::foot_ring_color(9), QuilDefs::enhance_aura_color(13));
}

TEST_F(DefsEnhance, MilestoneLinesGroupRowsByMilestone) {
    test_defs::use_docs(test_defs::fixture("items.json"));
    const Json weapon = Json{{"slot", "weapon"}, {"tier", 2}, {"enhance", 10}};
    const std::vector<QuilMilestoneLine> lines = QuilDefs::linh_van_lines(weapon);
    // This has to be an ASSERT, because the lines are indexed right after it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].moc, 5);
    EXPECT_EQ(lines[0].text, "Công kích +14 · Khí huyết +100");
    EXPECT_TRUE(lines[0].unlocked);
    EXPECT_EQ(lines[1].text, "Bạo kích +2.5%");
    EXPECT_TRUE(lines[1].unlocked);
    EXPECT_EQ(lines[2].moc, 15);
    EXPECT_EQ(lines[2].text, "Phòng ngự -3");
    // A line opens once the item's own level reaches its milestone, so an item at +10 has the line
    // for 5 but not the one for 15.
    EXPECT_FALSE(lines[2].unlocked);
    EXPECT_TRUE(QuilDefs::linh_van_lines(Json{{"slot", "ring"}}).empty());
    test_defs::use_no_doc();
    EXPECT_TRUE(QuilDefs::linh_van_lines(weapon).empty());
}

TEST_F(DefsEnhance, SetResonancePicksTheMostWornTier) {
    test_defs::use_docs(test_defs::fixture("items.json"));
    const QuilSetResonance none = QuilDefs::set_resonance(Json::object());
    EXPECT_EQ(none.tier, -1);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.active, 0);
    EXPECT_TRUE(none.bonus.empty());

    Json eq = Json::object();
    const int tiers[] = {1, 3, 3, 1, 3, 1, 1, 3};  // four of each: the first counted (tier 1) wins
    for (std::size_t i = 0; i < std::size(tiers); ++i) eq[std::string(QuilDefs::SLOT_ORDER[i])] = Json{{"tier", tiers[i]}};
    // An empty record and a null entry must neither upset the count nor change the winner.
    eq["seal"] = Json::object();
    eq["wheel"] = nullptr;
    const QuilSetResonance r = QuilDefs::set_resonance(eq);
    EXPECT_EQ(r.tier, 1);
    EXPECT_EQ(r.count, 4);
    EXPECT_EQ(r.active, 4);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(r.bonus, (Json{{"atk", 15.0}, {"hp", 50.0}}));
}
