// The smaller tables of the packaged document: pills, shop, check-in, gear and passive books.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/content_doc.h"

using content::doc;
using eng::read_arr;
using eng::read_int;
using eng::read_num;
using eng::read_obj;
using eng::read_str;

TEST(ContentTables, RealmPillsStartWithTheFoundationPill) {
    // Stopping here on a wrong count protects the realms[0] reads below, which would be undefined
    // on an empty array.
    const auto& realms = read_arr(doc(), "realms");
    ASSERT_EQ(realms.size(), 10u);
    // The self-test's bag holds this pill; any other makes the breakthrough button disabled.
    EXPECT_EQ(read_str(realms[0], "pill"), "pill_truc_co");
    EXPECT_EQ(read_str(realms[0], "pillName"), "Trúc Cơ Đan");
    for (const auto& r : realms) EXPECT_FALSE(read_str(r, "pillName").empty());
}

TEST(ContentTables, ShopEntriesAreNamedByDefWithAPrice) {
    const auto& shop = read_arr(doc(), "shop");
    ASSERT_FALSE(shop.empty());
    // The def is repeated in the price failure, so a bad entry can be found by its key rather than
    // by its position.
    for (const auto& e : shop) {
        EXPECT_FALSE(read_str(e, "def").empty());
        EXPECT_FALSE(read_str(e, "name").empty());
        EXPECT_GT(read_int(e, "price"), 0) << read_str(e, "def");
    }
    // Extra items need only a name here; unlike shop entries, they are not required to carry a
    // price or a def.
    for (const auto& e : read_arr(doc(), "extraItems")) EXPECT_FALSE(read_str(e, "name").empty());
}

TEST(ContentTables, CheckInHasAWeekOfRewards) {
    const auto& days = read_arr(doc(), "checkin");
    ASSERT_GE(days.size(), 7u);
    for (const auto& d : days) {
        // A day passes with a positive stone count, with a name, or by being written as bare text
        // instead of a record. A record with zero stones and no name fails, even if it lists
        // items.
        const bool stones = read_int(d, "stones") > 0, named = !read_str(d, "name").empty();
        EXPECT_TRUE(stones || named || d.is_string());
        for (const auto& it : read_arr(d, "items")) EXPECT_GT(read_int(it, "qty"), 0);
    }
}

TEST(ContentTables, EquipmentTiersCarryEveryFieldAndAllThirteenSlots) {
    const char* slots[] = {"weapon", "head", "robe", "belt", "boots", "talisman", "necklace",
                           "ring", "jade", "artifact", "backart", "seal", "wheel"};
    const auto& eq = read_obj(doc(), "equipment");
    const auto& tiers = read_arr(eq, "tiers");
    ASSERT_EQ(tiers.size(), 10u);
    for (size_t t = 0; t < tiers.size(); ++t) {
        SCOPED_TRACE("tier " + std::to_string(t));
        // Tiers are addressed by position, so the stored number must equal the index. The -1
        // default keeps a record without the field from passing as tier 0.
        EXPECT_EQ(read_int(tiers[t], "tier", -1), static_cast<int>(t));
        for (const char* k : {"realm", "khiPham", "setName"}) EXPECT_FALSE(read_str(tiers[t], k).empty()) << k;
        // Tier 0 opens at level 1 rather than 0, and later tiers at ten times their index: tier 3
        // at 30, tier 9 at 90.
        EXPECT_EQ(read_int(tiers[t], "minLevel"), t == 0 ? 1 : 10 * static_cast<int>(t));
        EXPECT_GT(read_int(tiers[t], "basePrice"), 0);
        // Items are keyed by slot name, so a slot missing from one tier is reported with both that
        // tier and the slot.
        for (const char* s : slots) EXPECT_FALSE(read_str(read_obj(tiers[t], "items"), s).empty()) << s;
    }
    EXPECT_EQ(read_arr(read_obj(eq, "gearShop"), "gradePriceMult").size(), 5u);
    for (const char* s : slots) {
        EXPECT_GT(read_num(read_obj(read_obj(eq, "gearShop"), "slotPriceMult"), s), 0.0) << s;
        // A slot with no rows runs no checks. Where rows exist, each needs four or more cells, and
        // the size test must come before row[0] is read.
        for (const auto& row : read_arr(read_obj(read_obj(eq, "enhance"), "milestones"), s)) {
            ASSERT_TRUE(row.is_array() && row.size() >= 4) << s;
            const int moc = eng::as_int(row[0]);
            EXPECT_TRUE(moc == 5 || moc == 10 || moc == 15) << s;
        }
    }
}

TEST(ContentTables, SetBonusRowsAscendByCount) {
    // Starting at 0 makes the first count at least 1, and the strict comparison rejects
    // duplicates: 2, 4, 6 passes while 2, 2 fails. An empty list leaves 0 here and fails the last
    // check.
    int last = 0;
    const auto& set_bonus = read_obj(read_obj(doc(), "equipment"), "setBonus");
    for (const auto& row : read_arr(set_bonus, "milestones")) {
        ASSERT_TRUE(row.is_array() && row.size() == 2 && row[1].is_object());
        EXPECT_GT(eng::as_int(row[0]), last);
        last = eng::as_int(row[0]);
    }
    EXPECT_GT(last, 0);
}

TEST(ContentTables, PassiveBooksAndTheirGrades) {
    const auto& cp = read_obj(doc(), "congphap");
    EXPECT_EQ(read_arr(cp, "slotLevels").size(), 3u);
    EXPECT_EQ(read_arr(cp, "grades").size(), 5u);
    EXPECT_EQ(read_arr(cp, "gradeMult").size(), 5u);
    ASSERT_FALSE(read_arr(cp, "books").empty());
    // Effects the passive-books page names; "crit" is a fraction, every other one a whole percent.
    const std::set<std::string> named{"atkPct", "defPct", "hpPct", "mpPct", "speedPct", "regenPct", "lifestealPct",
                                      "expPct", "dropPct", "khacPct", "elemResistPct", "critDmgPct", "mpCostPct"};
    for (const auto& b : read_arr(cp, "books")) {
        EXPECT_FALSE(read_str(b, "id").empty());
        EXPECT_FALSE(read_str(b, "name").empty());
        EXPECT_FALSE(read_obj(b, "fx").empty()) << read_str(b, "id");
        for (const auto& [key, value] : read_obj(b, "fx").items()) {
            const double v = eng::as_num(value);
            // Both bounds are exclusive, so 0.05 passes but a crit written as 5 fails. Any other
            // key must be in the set above, which means a new effect has to be added there too.
            if (key == "crit") {
                EXPECT_TRUE(v > 0 && v < 1) << read_str(b, "id");
            } else {
                EXPECT_TRUE(named.count(key)) << read_str(b, "id") << " " << key;
                // Truncation leaves a whole number unchanged: 12 passes, 12.5 fails. Sign and size
                // are not limited here.
                EXPECT_EQ(v, std::trunc(v)) << read_str(b, "id") << " " << key;
            }
        }
    }
}

TEST(ContentTables, TalkTextsArePresentForEverySectAndStage) {
    // The sect numbers are text because they are used as keys of a JSON object.
    for (const char* sect : {"1", "2", "3"})
        EXPECT_FALSE(read_arr(read_obj(doc(), "sectChoiceDialogue"), sect).empty()) << sect;
    // Each record must have lines for all three stages; one empty stage fails and is reported with
    // the npc and the stage.
    for (const auto& d : read_arr(doc(), "npcDailyDialogue"))
        for (const char* stage : {"pre9", "mid", "post30"})
            EXPECT_FALSE(read_arr(read_obj(d, "stages"), stage).empty()) << read_str(d, "npc") << " " << stage;
    for (const auto& law : read_arr(doc(), "lawTexts")) {
        EXPECT_FALSE(read_str(law, "title").empty());
        EXPECT_FALSE(read_arr(law, "lines").empty());
    }
}
