// The self-test's output: the plain-text form of values, secrets kept out of every line, and
// the rule that a failure never ends as success.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "game/selftest/quil_selftest_out.h"
#include "support/log_capture.h"

using Out = QuilSelftestOut;
using eng::Json;
using eng::LogLevel;

// Each call joins its arguments without adding a separator, so the spaces in the expected texts
// come from the " " arguments. Numbers, vectors, lists and records all pass through this one form,
// and the log lines that other tests compare depend on it exactly.
TEST(SelftestOut, ValuesTakeOnePlainTextForm) {
    EXPECT_EQ(Out::text(true, " ", false), "true false");
    EXPECT_EQ(Out::text(42, " ", -7, " ", int64_t{9000000000}), "42 -7 9000000000");
    struct Case {
        double v, step;
        const char* want;
    };
    // Rounded as the caller says, then the shortest decimal form: never 0.23000000000000001.
    for (const Case& c : {Case{1.0, 0, "1"}, Case{0.230, 0, "0.23"}, Case{0.2300001, 0.01, "0.23"},
                          Case{0.23456, 0.001, "0.235"}, Case{12.96, 0.1, "13"}, Case{-0.004, 0.01, "0"},
                          Case{-1.25, 0, "-1.25"}, Case{1234.5678, 1, "1235"}, Case{0.7, 0.25, "0.75"}}) {
        // Snapping goes to the nearest multiple of the step, and a step of 0 leaves the value
        // alone. So 0.7 at step 0.25 becomes 0.75, 12.96 at 0.1 becomes 13 with no trailing ".0",
        // and -0.004 at 0.01 becomes "0", never "-0".
        EXPECT_EQ(Out::number(Out::snapped(c.v, c.step)), c.want) << c.v << " step " << c.step;
    }
    EXPECT_EQ(Out::text(eng::Vec2{1140.0f, 1360.5f}), "(1140, 1360.5)");
    EXPECT_EQ(Out::text(std::vector<int>{2, 1, 3, 0}), "[2, 1, 3, 0]");
    EXPECT_EQ(Out::text(std::array<eng::Vec2, 2>{{{1, 2}, {3, 4}}}), "[(1, 2), (3, 4)]");
    EXPECT_EQ(Out::text(std::vector<std::string>{"a", "b c"}), "[\"a\", \"b c\"]");
    // Texts stand as they are on their own, and quoted inside a list or record.
    EXPECT_EQ(Out::text("name=", std::string("Kiếm Hà"), " map=", Json("village")), "name=Kiếm Hà map=village");
    EXPECT_EQ(Out::text(Json{{"a", 1}, {"b", {1.5, true, nullptr}}, {"c", "x"}, {"d", Json::object()}}),
              "{\"a\": 1, \"b\": [1.5, true, null], \"c\": \"x\", \"d\": {}}");
    // 18446744073709551615 is the largest unsigned 64-bit value. It would come out changed if it
    // were printed as a signed integer or passed through a double.
    EXPECT_EQ(Out::text(Json(3.0), " ", Json(-2), " ", Json(18446744073709551615u)), "3 -2 18446744073709551615");
}

TEST(SelftestOut, LinesGoOutOnePerCallAndFailuresToTheErrorStream) {
    test::LogCapture log;
    Out out;
    out.line("cooldown labels=", std::vector<std::string>{"", "1.2"}, " frac4=", Out::snapped(0.41666, 0.01));
    out.screenshot("out/x.png", {1280, 720});
    // A passing check returns true and logs nothing, which is why the five calls here leave four
    // lines.
    EXPECT_TRUE(out.check(true, "never printed"));
    EXPECT_FALSE(out.check(false, "attack did not dismount"));
    out.picture_not_written("missing/x.png");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[selftest] cooldown labels=[\"\", \"1.2\"] frac4=0.42",
                                                   "[screenshot] out/x.png (1280, 720)",
                                                   "[selftest] check failed: attack did not dismount",
                                                   "picture not written: missing/x.png"}));
    EXPECT_EQ(log.levels, (std::vector<LogLevel>{LogLevel::Info, LogLevel::Info, LogLevel::Error, LogLevel::Error}));
    // The picture that could not be written counts as a failed check, just like the false
    // condition before it: 1 + 1 = 2.
    EXPECT_EQ(out.failed_checks(), 2);
}

TEST(SelftestOut, AFailureIsNeverSuccess) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each acts only
        // on the Out it is handed.
        void (*act)(Out&);
        int code;
        const char* last;  /**< the full run's last line */
    };
    const Case cases[] = {
        {"nothing failed", [](Out& o) { o.verdict("HUB", true); }, 0, "SELFTEST OK"},
        {"a FAIL verdict", [](Out& o) { o.verdict("COOLDOWN", false); }, 1, "SELFTEST FAIL"},
        {"a failed check", [](Out& o) { o.check(false, "skill assignment failed"); }, 1, "SELFTEST FAIL"},
        {"a picture not written", [](Out& o) { o.picture_not_written("x.png"); }, 1, "SELFTEST FAIL"},
        {"a mode refused", [](Out& o) { o.refuse("--bag-only: not built"); }, 1, "SELFTEST FAIL"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        // Every case needs its own Out, since a failure stays recorded in the object and would
        // turn later cases into failures.
        Out out;
        c.act(out);
        // The code is read before the closing verdict is printed, so the failure itself must set
        // it, not the final line.
        EXPECT_EQ(out.exit_code(), c.code) << c.what;
        out.full_run_verdict();
        // This has to stop the test on a short log, because size() - 2 below is unsigned and would
        // wrap round to a huge index.
        ASSERT_GE(log.lines.size(), 2u);
        EXPECT_EQ(log.lines.back(), c.last) << c.what;
        EXPECT_EQ(log.lines[log.lines.size() - 2], "[selftest] failed checks=" + std::to_string(out.failed_checks()));
    }
    test::LogCapture log;
    Out out;
    EXPECT_FALSE(out.verdict("BAG POPUP", false));
    EXPECT_EQ(log.lines, std::vector<std::string>{"BAG POPUP FAIL"});
}

TEST(SelftestOut, SecretsNeverReachALine) {
    test::LogCapture log;
    Out out;
    out.keep_out("");  // an empty secret masks nothing
    out.keep_out("hunter2");
    out.keep_out("device-42quil-credentials-v1-k7");
    // Each occurrence is replaced separately by three stars, so "hunter2hunter2" becomes six.
    out.line("login user=demo pass=hunter2 again=hunter2hunter2");
    // Masking must hold for the error path of check() too, not just for line().
    out.check(false, "key device-42quil-credentials-v1-k7 wrong");
    out.plain("BAG OK items=4 filter=all");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"[selftest] login user=demo pass=*** again=******",
                                                   "[selftest] check failed: key *** wrong",
                                                   "BAG OK items=4 filter=all"}));
}
