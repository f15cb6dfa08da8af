/*
 * Checks the JSON helpers from parsing to typed reading. parse_json returns an empty result for
 * text it refuses, and the read functions take a record, a key and usually a default, so a missing
 * or wrongly typed field never has to be handled by the caller. Numbers outside the target type
 * are clamped to its limits. The last test covers records shared through a JsonRef.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/io/json.h"

using eng::Json;

namespace {
// The result is dereferenced unchecked, so this helper is for well-formed text only; refusals are
// tested on parse_json directly.
Json parse(const char* text) { return *eng::parse_json(text); }
}  // namespace

TEST(JsonRead, IntegersTruncateTowardZeroAndSaturate) {
    struct Case { const char* doc; int want; };
    const Case cases[] = {
        {R"({"v": 7})", 7},
        {R"({"v": -2.7})", -2},
        {R"({"v": 2.9})", 2},
        {R"({"v": 1e300})", std::numeric_limits<int>::max()},
        {R"({"v": -1e300})", std::numeric_limits<int>::min()},
        {R"({"v": "7"})", 42},
        {R"({"v": null})", 42},
        {R"({})", 42},
        {R"([1, 2])", 42},
    };
    // The default 42 differs from every number in the table, so a fallback cannot be mistaken for
    // a value that was read. Text "7" is not converted and gives 42.
    for (const auto& c : cases) EXPECT_EQ(eng::read_int(parse(c.doc), "v", 42), c.want) << c.doc;
}

TEST(JsonRead, NonFiniteNumbersGiveTheDefault) {
    Json obj = Json::object();
    // JSON text has no spelling for NaN or infinity, so the value is put into the object directly.
    obj["v"] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(eng::read_num(obj, "v", 1.5), 1.5);
    EXPECT_EQ(eng::read_int(obj, "v", 3), 3);
    obj["v"] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(eng::read_num(obj, "v", 1.5), 1.5);
}

TEST(JsonRead, WrongTypesGiveDefaults) {
    Json obj = parse(R"({"s": 5, "b": "yes", "o": [1], "a": {}})");
    EXPECT_EQ(eng::read_str(obj, "s", "d"), "d");
    EXPECT_EQ(eng::read_view(obj, "s", "d"), "d");
    EXPECT_EQ(eng::read_view(Json::array(), "s", "d"), "d");
    EXPECT_TRUE(eng::read_bool(obj, "b", true));
    // The field holds an array, yet the caller still gets an object it can read from.
    EXPECT_TRUE(eng::read_obj(obj, "o").is_object());
    EXPECT_TRUE(eng::read_arr(obj, "a").is_array());
    EXPECT_TRUE(eng::read_truthy(parse(R"({"h": 30})"), "h"));
    EXPECT_FALSE(eng::read_truthy(parse(R"({"h": 0})"), "h"));
}

TEST(JsonRead, AViewPointsIntoTheRecord) {
    Json obj = parse(R"({"s": "Hứa Gia Thôn"})");
    std::string_view v = eng::read_view(obj, "s");
    EXPECT_EQ(v, "Hứa Gia Thôn");
    // Equal addresses prove that nothing was copied, so the view is good only while that string in
    // the record lives unchanged.
    EXPECT_EQ(v.data(), obj["s"].get_ref<const std::string&>().data());
}

TEST(JsonRead, IdsHaveOneTextForm) {
    EXPECT_EQ(eng::id_text(parse("1")), "1");
    // A whole number written as a fraction loses its ".0", so both spellings name the same id,
    // while 1.5 keeps its digits.
    EXPECT_EQ(eng::id_text(parse("1.0")), "1");
    EXPECT_EQ(eng::id_text(parse("\"m7\"")), "m7");
    EXPECT_EQ(eng::id_text(parse("1.5")), "1.5");
    EXPECT_TRUE(eng::same_id(parse("12"), parse("12.0")));
}

TEST(JsonParse, MalformedTextIsRefusedWithoutThrowing) {
    EXPECT_FALSE(eng::parse_json("not json").has_value());
    EXPECT_FALSE(eng::parse_json("{\"a\":").has_value());
    EXPECT_TRUE(eng::parse_json("[1,2]").has_value());
}

TEST(JsonParse, DeepNestingIsRefusedInsteadOfOverflowingTheStack) {
    auto nested = [](std::size_t depth) {
        // The outer object counts as one level, so a depth of 3 gives {"a":[[]]}: one brace and
        // two brackets.
        return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(eng::parse_json(nested(eng::MAX_JSON_DEPTH)).has_value());
    // One level past the limit is refused, which fixes the limit as inclusive.
    EXPECT_FALSE(eng::parse_json(nested(eng::MAX_JSON_DEPTH + 1)).has_value());
    EXPECT_FALSE(eng::parse_json(nested(2'000'000)).has_value()) << "a 4 MB frame of brackets";
    // Brackets inside texts, escaped quotes included, are not nesting.
    const std::string quoted = "{\"a\":\"\\\"" + std::string(5000, '[') + "\"}";
    EXPECT_TRUE(eng::parse_json(quoted).has_value());
}

TEST(JsonRead, WideReadersSaturateInsteadOfOverflowing) {
    struct Case { const char* doc; int64_t want; };
    const Case cases[] = {
        {R"({"v": 1e300})", std::numeric_limits<int64_t>::max()},
        {R"({"v": -1e300})", std::numeric_limits<int64_t>::min()},
        {R"({"v": 18446744073709551615})", std::numeric_limits<int64_t>::max()},
        {R"({"v": -2.7})", -2},
        {R"({"v": true})", 1},
        {R"({"v": [3]})", 9},
    };
    // The third case is 2^64 - 1, too large for int64_t, and must clamp instead of wrapping to -1.
    // A boolean reads as 1, but an array gives the default 9.
    for (const auto& c : cases) EXPECT_EQ(eng::read_int64(parse(c.doc), "v", 9), c.want) << c.doc;
    EXPECT_EQ(eng::read_float(parse(R"({"v": 1e300})"), "v"), std::numeric_limits<float>::max());
    Json nan_obj = Json::object();
    nan_obj["v"] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(eng::read_truthy(nan_obj, "v"));
    EXPECT_EQ(eng::read_int64(nan_obj, "v", 5), 5);
}

TEST(JsonRef, SharedRecordsSeeEachOthersChanges) {
    eng::JsonRef state = eng::make_json_ref();
    // Copying the reference shares the record, so the write through state is visible through
    // panel_view.
    eng::JsonRef panel_view = state;
    (*state)["hp"] = 90;
    EXPECT_EQ(eng::read_int(*panel_view, "hp"), 90);
}
