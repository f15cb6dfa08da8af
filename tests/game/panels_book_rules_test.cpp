// The passive books' rules as tables: the copy's scaling and its information line, the layers'
// experience, the effect texts (the cut of a value whole on paper, the rounded crit, the sign),
// and records of the wrong shape read as their defaults.
#include <gtest/gtest.h>

#include <string>

#include "game/panels/quil_book_rules.h"

using eng::Json;
using R = QuilBookRules;

namespace {

// Has neither "grades" nor "gradeMult", so tests that use it take grade names and multipliers from
// the built-in defaults. The first book mixes a gain, a loss and a fractional crit to bring out
// the different roundings.
const Json BOOKS = Json::parse(R"({
  "slotLevels": [30, 50, 90],
  "books": [
    {"id": "cp_huyet_sat", "name": "Huyết Sát Công", "fx": {"atkPct": 10, "defPct": -8, "crit": 0.05}},
    {"id": "cp_kim_cang", "name": "Kim Cang Bất Hoại Quyết", "fx": {"atkPct": 25}}
  ]
})");

TEST(BookRules, LayerExperience) {
    struct Case {
        int tang;
        int need;
    };
    const Case cases[] = {{1, 100}, {2, 303}, {4, 919}, {5, 1313}, {9, 3363}, {10, 0}, {15, 0}, {0, 100}, {-4, 100}};
    for (const Case& c : cases) EXPECT_EQ(R::exp_need(c.tang), c.need) << "layer " << c.tang;
}

TEST(BookRules, CopiesAreClampedAndScaled) {
    struct Case {
        const char* owned;   // congphapOwned
        const char* book;
        int grade, tang;
        double scale;
        const char* text;
    };
    // Grade is held to 0..4 and layer to 1..10 before anything is computed. The expected scale is
    // the grade's multiplier times 0.75 + 0.05 x layer: grade 2 at layer 4 is 1.35 x 0.95 =
    // 1.2825, so 10 becomes 12.825 and is written as 12, and -8 becomes -10.26 and is written as
    // -10. In the last row a grade given as a string reads as 0, layer 2.9 is cut to 2, and an
    // experience of 1e300 stops at the largest 64-bit integer.
    const Case cases[] = {
        {R"({"cp_huyet_sat": {"grade": 2, "tang": 4}})", "cp_huyet_sat", 2, 4, 1.2825,
         "Bảo phẩm · tầng 4/10 · EXP 0/919\nCông +12% · Thủ -10% · Chí mạng +6%"},
        {R"({"cp_huyet_sat": {"grade": 7, "tang": 15, "exp": 50}})", "cp_huyet_sat", 4, 10, 3.0,
         "Thiên phẩm · tầng 10/10 · EXP 50/0\nCông +30% · Thủ -24% · Chí mạng +15%"},
        {R"({"cp_huyet_sat": {"grade": -3, "tang": 0}})", "cp_huyet_sat", 0, 1, 0.56,
         "Phàm phẩm · tầng 1/10 · EXP 0/100\nCông +5% · Thủ -4% · Chí mạng +3%"},
        // 25 x 0.7 x 0.8 is 13.999999999999998 in binary: the cut still gives 14.
        {R"({"cp_kim_cang": {}})", "cp_kim_cang", 0, 1, 0.56, "Phàm phẩm · tầng 1/10 · EXP 0/100\nCông +14%"},
        {R"({"cp_kim_cang": {"grade": "2", "tang": 2.9, "exp": 1e300}})", "cp_kim_cang", 0, 2, 0.595,
         "Phàm phẩm · tầng 2/10 · EXP 9223372036854775807/303\nCông +14%"},
    };
    for (const Case& c : cases) {
        const Json state{{"congphapOwned", Json::parse(c.owned)}};
        const auto copy = R::copy_of(state, c.book);
        // Stops the test before the dereferences below when no copy was read.
        ASSERT_TRUE(copy) << c.owned;
        EXPECT_EQ(copy->grade, c.grade) << c.owned;
        EXPECT_EQ(copy->tang, c.tang) << c.owned;
        // The scale is a product of binary fractions, so it is compared with a tolerance; the text
        // below must match exactly.
        EXPECT_NEAR(R::copy_scale(BOOKS, *copy), c.scale, 1e-12) << c.owned;
        // find_book's result is dereferenced unchecked, so each case must name a book that BOOKS
        // holds.
        EXPECT_EQ(R::copy_text(BOOKS, *R::find_book(BOOKS, c.book), *copy), c.text) << c.owned;
    }
}

TEST(BookRules, EffectTexts) {
    struct Case {
        const char* fx;
        double scale;
        const char* text;
    };
    // An unknown key is written under its own name, and a value that is not a number counts as 0
    // but keeps its entry. 1e308 x 10 overflows a double to infinity and is written as the largest
    // int. An fx that is not a record gives an empty text.
    const Case cases[] = {
        {R"({"hpPct": 0})", 1.0, "Khí Huyết +0%"},
        {R"({"zzPct": 3})", 1.0, "zzPct +3%"},
        {R"({"mpCostPct": -5, "speedPct": 6})", 1.0, "Linh lực tiêu hao -5% · Tốc độ +6%"},
        {R"({"defPct": -0.4})", 1.0, "Thủ +0%"},                    // cut toward zero, the sign still written
        {R"({"crit": 0.005})", 1.0, "Chí mạng +1%"},               // crit rounds to nearest
        {R"({"crit": -0.026})", 1.0, "Chí mạng -3%"},
        {R"({"atkPct": 9.99})", 1.0, "Công +9%"},                    // a real fraction is still cut
        {R"({"atkPct": "10", "defPct": null})", 1.0, "Công +0% · Thủ +0%"},
        {R"({"atkPct": 1e308})", 10.0, "Công +2147483647%"},
        {R"({"elemResistPct": 6, "lifestealPct": 3})", 2.0, "Giảm sát thương bị khắc +12% · Hút máu +6%"},
        {R"([1, 2])", 1.0, ""},
        {R"({})", 1.0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(R::fx_text(Json::parse(c.fx), c.scale), c.text) << c.fx;
}

TEST(BookRules, RecordsOfTheWrongShapeReadAsDefaults) {
    const Json odd = Json::parse(R"({"grades": ["A", "B"], "gradeMult": ["x"], "slotLevels": [30]})");
    const Json empty = Json::object();
    struct Case {
        // A reference, so the records must be named variables that outlive the table.
        const Json& rec;
        int g;
        const char* grade;
        double mult;
    };
    // Each entry falls back by itself: odd has names for grades 0 and 1 only, so grade 4 takes the
    // default name, and its "x" is not a number, so grade 0 takes 0.7. Grades outside 0..4 are
    // clamped first, so 9 reads as 4 and -1 as 0.
    const Case grades[] = {{odd, 0, "A", 0.7}, {odd, 1, "B", 1.0}, {odd, 4, "Thiên", 2.4}, {odd, 9, "Thiên", 2.4},
                           {empty, 2, "Bảo", 1.35}, {empty, -1, "Phàm", 0.7}};
    for (const Case& c : grades) {
        EXPECT_EQ(R::grade_name(c.rec, c.g), c.grade) << c.g;
        EXPECT_DOUBLE_EQ(R::grade_mult(c.rec, c.g), c.mult) << c.g;
    }
    struct Level {
        const Json& rec;
        int i;
        int level;
    };
    const Json typed = Json::parse(R"({"slotLevels": ["x", 55]})");
    const Json not_list = Json::parse(R"({"slotLevels": 12})");
    // Unlike the grade names, a list that is present decides how many slots exist: odd lists one
    // level, so slot 1 gives 999 and not the default 50. The defaults 30, 50, 90 serve when there
    // is no list, or for a single entry in it that is not a number. Any other index gives 999.
    const Level levels[] = {{odd, 0, 30},   {odd, 1, 999},      {odd, 2, 999},      {empty, 0, 30},
                            {empty, 1, 50}, {empty, 2, 90},     {empty, 3, 999},    {empty, -1, 999},
                            {typed, 0, 30}, {typed, 1, 55},     {not_list, 2, 90}};
    for (const Level& c : levels) EXPECT_EQ(R::slot_level(c.rec, c.i), c.level) << c.i;
}

TEST(BookRules, SlotsAndCopiesOfTheWrongShape) {
    struct Case {
        const char* state;
        const char* slots[3];     // slot_book_name of each slot
        bool learned_huyet_sat;
        bool owns_huyet_sat;
    };
    // An empty record still counts as an owned copy, but the number 3 does not. In the last case
    // the book's id stands in a fourth entry, past the three slots, so it does not count as
    // learned.
    const Case cases[] = {
        {R"({"congphap": 7, "congphapOwned": []})", {"Trống", "Trống", "Trống"}, false, false},
        {R"({})", {"Trống", "Trống", "Trống"}, false, false},
        {R"({"congphap": [null, "cp_missing", "cp_huyet_sat"], "congphapOwned": {"cp_huyet_sat": {}}})",
         {"Trống", "Trống", "Huyết Sát Công"}, true, true},
        {R"({"congphap": ["cp_kim_cang", {"id": "cp_huyet_sat"}, "", "cp_huyet_sat"], "congphapOwned": {"cp_huyet_sat": 3}})",
         {"Kim Cang Bất Hoại Quyết", "Trống", "Trống"}, false, false},
    };
    for (const Case& c : cases) {
        const Json state = Json::parse(c.state);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(R::slot_book_name(BOOKS, state, i), c.slots[i]) << c.state << " slot " << i;
        EXPECT_EQ(R::learned(state, "cp_huyet_sat"), c.learned_huyet_sat) << c.state;
        EXPECT_EQ(R::copy_of(state, "cp_huyet_sat").has_value(), c.owns_huyet_sat) << c.state;
        // Must hold even for the state whose third slot contains an empty string, or an empty slot
        // would pass for a learned book.
        EXPECT_FALSE(R::learned(state, "")) << c.state;
    }
    EXPECT_EQ(R::find_book(BOOKS, ""), nullptr);
    // The entry 3 is not a record and is passed over. The result is read within the same
    // expression, while the temporary list is still alive.
    EXPECT_EQ(R::find_book(Json::parse(R"({"books": [3, {"id": "b"}]})"), "b")->at("id"), "b");
}

}  // namespace
