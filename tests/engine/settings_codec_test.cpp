// The settings text codec fed malformed, hostile and generated input: nothing crashes, nothing
// reaches undefined behaviour (the sanitizer run checks), and whatever is saved reads back.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/rng.h"
#include "engine/io/file_io.h"
#include "engine/io/settings.h"
#include "engine/io/toml_codec.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using eng::Json;
using eng::Settings;

namespace {

// Zero or fewer repeats give an empty text, so nested_list(0) is a plain 1 and dotted_key(0) a
// plain k.
std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

/** A list nested n deep around 1, as TOML text. */
std::string nested_list(int n) { return repeat("[", n) + "1" + repeat("]", n); }

/** A key of n + 1 parts joined by dots. */
std::string dotted_key(int dots) { return "k" + repeat(".k", dots); }

// A JSON string where the other rows hold an object, so is_object() alone tells the two kinds of
// row apart.
const Json REFUSED = "refused";

}  // namespace

// Each text is a whole config.cfg. It either loads as exactly the stated sections or is refused
// with the damaged-file warning; whatever loads is saved and must read back the same.
TEST(SettingsCodec, HostileFilesLoadAsTheirContentOrAreRefused) {
    struct Case {
        const char* what;
        std::string text;
        Json want;  /**< the sections, or REFUSED */
    };
    // The rows that use nested_list(40) put the brackets behind a text whose end is easy to
    // misjudge. If the scan took the text as still open, it would count none of them and hand the
    // parser nesting it is meant never to see. The rows with 100 brackets in a comment or a text
    // check the opposite mistake, refusing brackets that do not nest.
    const Case cases[] = {
        {"a bare Vietnamese key", "tên = 1", REFUSED},
        {"the two bytes of one accented letter", "\xC6\xA0", REFUSED},
        {"an accented letter after a section", "[s]\nƠ", REFUSED},
        {"a table header cut short", "[=", REFUSED},
        {"a key cut short", "[s]\n\"a", REFUSED},
        {"a date-time cut short", "[s]\nt = 1979-05-27T07:", REFUSED},
        {"a time cut short", "[s]\nt = 07:32:", REFUSED},
        {"an exponent cut short", "[s]\nx = 1e", REFUSED},
        {"a hex number cut short", "[s]\nx = 0x", REFUSED},
        {"a sign alone", "[s]\nx = +", REFUSED},
        {"an open list", "[s]\nx = [", REFUSED},
        {"an open record", "[s]\nx = {", REFUSED},
        {"an open multi-line text", "[s]\nx = \"\"\"\n", REFUSED},
        {"bytes that are not UTF-8 inside a literal key", "'VVV\xBDV' = 1", REFUSED},
        {"a key holding a tab", "[video]\n\"a\\tb\" = 1", Json{{"video", {{"a\tb", 1}}}}},
        {"a key holding a single quote", "[s]\n\"it's\" = 1", Json{{"s", {{"it's", 1}}}}},
        {"a text starting with a line break", "[s]\nnote = \"\\nx\"", Json{{"s", {{"note", "\nx"}}}}},
        {"a multi-line text ending in quotes", "[s]\nq = \"\"\"x\"\"\"\"\"", Json{{"s", {{"q", "x\"\""}}}}},
        {"a date is no setting", "[s]\nd = 1979-05-27\nn = 1", Json{{"s", {{"n", 1}}}}},
        {"lists nested one deeper than allowed", "[s]\nx = " + nested_list(eng::MAX_TOML_DEPTH + 1), REFUSED},
        {"a key with one dot too many", "[s]\n" + dotted_key(eng::MAX_TOML_KEY_DOTS + 1) + " = 1", REFUSED},
        // The scan must end the text where the parser does (after all four quotes), or the
        // last quote would open a text in its eyes that hides the brackets after it.
        {"brackets after a text ending in a quote", "[s]\nx = [\"\"\"a\"\"\"\", " + nested_list(40) + "]", REFUSED},
        {"brackets after a text holding an escaped quote", "[s]\nx = [\"a\\\"b\", " + nested_list(40) + "]", REFUSED},
        {"brackets after a literal text ending in a backslash", "[s]\nx = ['a\\', " + nested_list(40) + "]", REFUSED},
        {"brackets in a comment do not count", "[s]\n# " + repeat("[", 100) + "\nx = 1", Json{{"s", {{"x", 1}}}}},
        {"brackets inside a text do not count", "[s]\nx = \"" + repeat("[", 100) + "\"",
         Json{{"s", {{"x", repeat("[", 100)}}}}},
        {"one byte past the size limit", "[s]\nx = \"" + std::string(eng::MAX_TOML_BYTES, 'a') + "\"", REFUSED},
    };
    for (const Case& c : cases) {
        if (c.want.is_object()) {
            Settings s;
            ASSERT_TRUE(s.parse(c.text)) << c.what;
            EXPECT_EQ(s.sections(), c.want) << c.what;
            // The second pass starts from the text that would go to disk, so a value that loads
            // correctly but is written wrongly shows up here and not at the player's next start.
            auto saved = s.storable_text("config.cfg");
            ASSERT_TRUE(saved) << c.what;
            Settings back;
            ASSERT_TRUE(back.parse(*saved)) << c.what << "\n" << *saved;
            EXPECT_EQ(back.sections(), c.want) << c.what << "\n" << *saved;
        } else {
            // Refused rows go through a real file because the warning under test comes from load
            // and carries the file name.
            test::TempDir dir;
            ASSERT_TRUE(eng::write_file_atomic(dir / "config.cfg", c.text));
            test::LogCapture log;
            Settings s;
            EXPECT_FALSE(s.load(dir / "config.cfg")) << c.what;
            EXPECT_TRUE(s.sections().empty()) << c.what;
            // The count must hold before log.lines[0] is read: an ASSERT leaves the test, where an
            // EXPECT would go on to index an empty list.
            ASSERT_EQ(log.lines.size(), 1u) << c.what;
            // rfind with position 0 matches at the very start or not at all, which makes it a
            // prefix test; the warning may go on after the file name.
            EXPECT_EQ(log.lines[0].rfind("[settings] damaged file ignored: config.cfg", 0), 0u) << log.lines[0];
        }
    }
}

TEST(SettingsCodec, NestingUpToTheLimitsLoads) {
    // The deepest text the parser is ever handed: records nested as deep as allowed, every key
    // with the most dots. It must load without exhausting the stack.
    std::string value = "1";
    // Built from the inside out, each pass wrapping the last value in one more record. With a
    // depth of 2 and 1 dot it would give { k.k = { k.k = 1 } }.
    for (int i = 0; i < eng::MAX_TOML_DEPTH; ++i) value = "{ " + dotted_key(eng::MAX_TOML_KEY_DOTS) + " = " + value + " }";
    Settings s;
    // The key in front of the value is one more dotted key on top of those inside the records,
    // hence the + 1 on the depth in the count below.
    ASSERT_TRUE(s.parse("[s]\n" + dotted_key(eng::MAX_TOML_KEY_DOTS) + " = " + value + "\n"));
    const Json* v = &s.get("s", "k");
    // Starts at 1 because the get above has already taken the first k. Each dot opens a record of
    // its own, so a depth of 2 with 1 dot would make (2 + 1) * (1 + 1) = 6 parts.
    int parts = 1;
    // Ends at the innermost 1, which is no object. A level lost in parsing would end the walk
    // early and give a smaller count.
    while (v->is_object() && v->contains("k")) {
        v = &(*v)["k"];
        ++parts;
    }
    EXPECT_EQ(parts, (eng::MAX_TOML_DEPTH + 1) * (eng::MAX_TOML_KEY_DOTS + 1));
    EXPECT_EQ(*v, 1);

    Settings lists;
    ASSERT_TRUE(lists.parse("[s]\nx = " + nested_list(eng::MAX_TOML_DEPTH)));
    // The writer must manage the full depth too, or a file that loads could not be saved again.
    EXPECT_EQ(lists.to_text(), "[s]\nx = " + nested_list(eng::MAX_TOML_DEPTH) + "\n");
}

namespace {

/** Records of every kind of key, text and number, from a fixed seed. */
class RecordMaker {
public:
    // The seed fixes the whole sequence of draws. Adding, removing or reordering a draw in any
    // method below changes the records that follow it.
    explicit RecordMaker(uint64_t seed) : _rng(seed) {}

    // The counts are upper bounds: text() may return the same name twice, and the later value then
    // replaces the earlier one. A section may also stay empty, which set_all has to deal with.
    Json record() {
        Json sections = Json::object();
        for (int64_t s = _rng.range(1, 3); s > 0; --s) {
            Json section = Json::object();
            // A depth of 2 allows a list or record inside another, whose own members are then
            // plain values.
            for (int64_t k = _rng.range(0, 4); k > 0; --k) section[text()] = value(2);
            sections[text()] = section;
        }
        return sections;
    }

private:
    // Joins up to five pieces, with a one in five chance each of a line break in front and behind.
    // The result can be empty, and it serves as section name and key as well as value, so quoting
    // is tested in all three places.
    std::string text() {
        static const std::vector<std::string> pieces = [] {
            std::vector<std::string> p;
            // The count and character form of the constructor is needed for 0: a C string would
            // end at that byte and give an empty piece.
            for (int c = 0; c < 0x20; ++c) p.emplace_back(1, char(c));
            for (const char* s : {"\x7f", "\"", "'", "\\", "\"\"\"", "'''", "\\u0041", "ệ", "Đạo hữu", "ữ", "😀",
                                  "🐉", "\r\n", "#", "[", "]", "{", "}", "=", ".", ",", " ", "a", "Z", "0", "-", "_",
                                  "true", "1e5", "nan"}) {
                p.emplace_back(s);
            }
            return p;
        }();
        std::string out;
        if (_rng.range(0, 4) == 0) out += "\n";
        for (int64_t n = _rng.range(0, 5); n > 0; --n) out += pieces[size_t(_rng.range(0, int64_t(pieces.size()) - 1))];
        if (_rng.range(0, 4) == 0) out += "\n";
        return out;
    }

    // Half the draws come from the edge values, the rest from 64 random bits read as a double.
    // Those can be any pattern, including subnormals and NaNs with odd payloads, which uniform
    // real numbers would hardly reach.
    double real() {
        static const double special[] = {-0.0, 0.0, 1e308, -1e308, 5e-324, DBL_MIN, DBL_MAX, 0.1, -2.5,
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()};
        if (_rng.range(0, 1) == 0) return special[_rng.range(0, std::size(special) - 1)];
        return std::bit_cast<double>(_rng.next_u64());
    }

    // 9007199254740993 is 2^53 + 1, the first positive whole number a double cannot hold, so a
    // detour through a double would turn it into 9007199254740992 and fail the comparison.
    int64_t integer() {
        static const int64_t special[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 0,
                                          -1, 9007199254740993};
        if (_rng.range(0, 1) == 0) return special[_rng.range(0, std::size(special) - 1)];
        return static_cast<int64_t>(_rng.next_u64());
    }

    // Lists and records are drawn only while depth is above 0, and each passes depth - 1 on, so
    // the recursion ends: at 0 the range stops at 3, which leaves text, whole number, real and
    // bool.
    Json value(int depth) {
        switch (_rng.range(0, depth > 0 ? 5 : 3)) {
            case 0: return text();
            case 1: return integer();
            case 2: return real();
            case 3: return _rng.range(0, 1) == 1;
            case 4: {
                Json list = Json::array();
                for (int64_t n = _rng.range(0, 3); n > 0; --n) list.push_back(value(depth - 1));
                return list;
            }
            default: {
                Json rec = Json::object();
                for (int64_t n = _rng.range(0, 3); n > 0; --n) rec[text()] = value(depth - 1);
                return rec;
            }
        }
    }

    eng::Rng _rng;
};

// An empty section gains an empty key with value 0 here, so the settings can hold more than the
// record did. Comparisons must therefore use the sections of the filled Settings, not the record.
void set_all(Settings& s, const Json& sections) {
    for (const auto& [name, section] : sections.items()) {
        if (section.empty()) s.set(name, "", 0);  // a section needs a key to exist
        for (const auto& [key, value] : section.items()) s.set(name, key, value);
    }
}

}  // namespace

// The parser is slow without optimisation: the sanitizer build checks a tenth of the records.
#if defined(__SANITIZE_ADDRESS__)
constexpr int GENERATED_RECORDS = 1000;
#else
constexpr int GENERATED_RECORDS = 10000;
#endif

// The maker lives across the loop, so each pass continues the same sequence. To see a reported
// record again, run all the passes before it as well.
TEST(SettingsCodec, GeneratedRecordsReadBackExactly) {
    RecordMaker maker(20240611);
    for (int i = 0; i < GENERATED_RECORDS; ++i) {
        Settings out;
        set_all(out, maker.record());
        const std::string text = out.to_text();
        Settings in;
        ASSERT_TRUE(in.parse(text)) << "record " << i << ":\n" << text;
        // Plain == will not do here: it finds NaN unequal to itself and -0.0 equal to 0.0, so it
        // would fail good records and miss a lost sign.
        ASSERT_TRUE(eng::stored_equal(in.sections(), out.sections())) << "record " << i << ":\n" << text;
        // Independently of the comparison: what was read writes the same text again.
        ASSERT_EQ(in.to_text(), text) << "record " << i;
    }
}

// Pins down what stored_equal counts as the same, since the generated records lean on it. Whole
// and real numbers differ, as do 0.0 and -0.0 and a changed key order. The sign of a NaN does not
// matter, nor whether a whole number is held signed or unsigned, as long as the value matches.
TEST(SettingsCodec, ReadBackComparisonTellsKindsAndBitsApart) {
    struct Case {
        // The sides are not interchangeable: nulls stand only in written, because a null is
        // dropped on saving. [1, null, 2] therefore matches a read [1, 2], while a real element
        // that went missing does not.
        Json read, written;
        bool same;
    };
    const Case cases[] = {
        {Json{{"a", 1}}, Json{{"a", 1.0}}, false},
        {Json{{"a", 0.0}}, Json{{"a", -0.0}}, false},
        {Json{{"a", std::nan("")}}, Json{{"a", -std::nan("")}}, true},
        {Json{{"a", 1}, {"b", 2}}, Json{{"b", 2}, {"a", 1}}, false},
        {Json{{"a", 5}}, Json{{"a", uint64_t{5}}}, true},
        {Json{{"a", -1}}, Json{{"a", std::numeric_limits<uint64_t>::max()}}, false},
        {Json{{"a", Json::array({1, 2})}}, Json{{"a", Json::array({1, nullptr, 2})}}, true},
        {Json{{"a", 1}}, Json{{"a", 1}, {"b", nullptr}}, true},
        {Json{{"a", Json::array({1})}}, Json{{"a", Json::array({1, 2})}}, false},
        {Json{{"a", "x"}}, Json{{"a", "x "}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::stored_equal(c.read, c.written), c.same) << c.read.dump() << " vs " << c.written.dump();
    }
}

TEST(SettingsCodec, ARecordWithoutATomlFormIsRefusedAndTheOldFileKept) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not convert.
        void (*spoil)(Settings&);
    };
    // The broken texts are a lead byte without its continuation, a byte UTF-8 never uses, and two
    // bytes of a three-byte character. 1 << 63 is one more than a signed 64-bit number can hold.
    // The nesting loop runs with <=, so it wraps the 1 in MAX_TOML_DEPTH + 1 lists, one past the
    // limit.
    const Case cases[] = {
        {"a text that is not UTF-8", [](Settings& s) { s.set("net", "server", "ws://\xC3(/x"); }},
        {"a key that is not UTF-8", [](Settings& s) { s.set("net", "\xFF", 1); }},
        {"a section name that is not UTF-8", [](Settings& s) { s.set("\xE2\x82", "k", 1); }},
        {"a whole number past 2^63 - 1", [](Settings& s) { s.set("auto", "big", uint64_t{1} << 63); }},
        {"a list nested too deep", [](Settings& s) {
             Json v = 1;
             for (int i = 0; i <= eng::MAX_TOML_DEPTH; ++i) v = Json::array({v});
             s.set("hud", "deep", v);
         }},
        {"a text too long for a settings file", [](Settings& s) { s.set("hud", "note", std::string(70000, 'x')); }},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto path = dir / "config.cfg";
        Settings s;
        // A good file has to be on disk first, or there would be nothing for the refused save to
        // spoil.
        s.set("net", "server", "wss://example.test/ws-quil");
        s.set("auto", "hp_pct", 40);
        ASSERT_TRUE(s.save(path));
        const auto before = eng::read_file(path);

        c.spoil(s);
        // Capturing starts after the good save, so the single line expected below belongs to the
        // refused one.
        test::LogCapture log;
        EXPECT_FALSE(s.save(path)) << c.what;
        // Compares every byte, so a truncated or half-written file fails as surely as a replaced
        // one.
        EXPECT_EQ(eng::read_file(path), before) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_EQ(log.lines[0], "[settings] save refused, the text would not read back the same: config.cfg");
    }
}
