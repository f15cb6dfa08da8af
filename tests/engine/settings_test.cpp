/*
 * Follows Settings through its file: values are set, saved, loaded into a second object and
 * compared, so what is checked has really been through the text form. The other tests cover what
 * happens when things are not as expected: absent keys, wrong types, nulls, missing files and
 * damaged ones. A failed load leaves the object empty, and after a damaged file the next save
 * first puts the old bytes aside as a .bad copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/io/settings.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using eng::Json;
using eng::Settings;


TEST(Settings, EveryValueTypeSurvivesASaveAndLoad) {
    test::TempDir dir;
    Settings out;
    out.set("net", "server", "wss://example.test/ws-quil");
    out.set("account", "username", "đạo_hữu");
    out.set("account", "remember", true);
    out.set("auto", "hp_pct", 40);
    // 2^53 + 1 does not fit a double, so it comes back changed if whole numbers ever pass through
    // one.
    out.set("auto", "big", int64_t{9007199254740993});
    out.set("hud", "scale", 0.875);
    out.set("hud", "whole_real", 2.0);
    out.set("hud", "hotbar", Json::array({1, "pot", 2.5, false}));
    out.set("hud", "window", Json{{"x", 10}, {"name", "Túi đồ"}, {"nested", Json::array({Json{{"k", 1}}})}});
    ASSERT_TRUE(out.save(dir / "config.cfg"));

    Settings in;
    ASSERT_TRUE(in.load(dir / "config.cfg"));
    EXPECT_EQ(in.get_str("net", "server"), "wss://example.test/ws-quil");
    EXPECT_EQ(in.get_str("account", "username"), "đạo_hữu");
    EXPECT_TRUE(in.get_bool("account", "remember"));
    // The default differs from the stored 40, so a lookup that quietly fell back would give 7 and
    // fail.
    EXPECT_EQ(in.get_int("auto", "hp_pct", 7), 40);
    EXPECT_EQ(in.get_int("auto", "big"), 9007199254740993);
    EXPECT_DOUBLE_EQ(in.get_real("hud", "scale"), 0.875);
    EXPECT_TRUE(in.get("hud", "whole_real").is_number_float()) << "a real must stay a real";
    EXPECT_EQ(in.get("hud", "hotbar"), Json::array({1, "pot", 2.5, false}));
    EXPECT_EQ(in.get("hud", "window"), out.get("hud", "window"));
    EXPECT_EQ(in.sections(), out.sections()) << "sections and keys keep their order";
}

TEST(Settings, MissingKeysAndWrongTypesGiveDefaults) {
    Settings s;
    ASSERT_TRUE(s.parse("[auto]\nhp_pct = \"forty\"\nmp_pct = 30.9\n"));
    // A text is not turned into a number, so the default applies. A real is accepted and cut
    // towards zero: 30.9 gives 30, not 31.
    EXPECT_EQ(s.get_int("auto", "hp_pct", 40), 40);
    EXPECT_EQ(s.get_int("auto", "mp_pct", 1), 30);
    EXPECT_EQ(s.get_str("net", "server", "dflt"), "dflt");
    EXPECT_FALSE(s.get_bool("account", "remember"));
    EXPECT_TRUE(s.get("nope", "nope").is_null());
}

TEST(Settings, MissingOrDamagedFileLoadsEmpty) {
    test::TempDir dir;
    test::LogCapture log;
    Settings s;
    // Something must be in the object before the load, or finding it empty afterwards would prove
    // nothing.
    s.set("stale", "key", 1);
    EXPECT_FALSE(s.load(dir / "absent.cfg"));
    EXPECT_TRUE(s.sections().empty());
    EXPECT_TRUE(log.lines.empty()) << "a missing file is normal, not worth a warning";

    // An unclosed header, a line without a key, bytes that are not UTF-8, and a key given twice.
    // The third needs its length of 4 spelled out, as its zero byte would otherwise end the text
    // after two.
    const std::vector<std::string> damaged = {"[net\nserver = 1", "= = =", std::string("\xff\xfe\x00\x01", 4),
                                              "[a]\nk = 1\nk = 2\n"};
    for (const auto& bytes : damaged) {
        ASSERT_TRUE(eng::write_file_atomic(dir / "bad.cfg", bytes));
        // Set again for each text, because the failed load before has emptied the object.
        s.set("stale", "key", 1);
        EXPECT_FALSE(s.load(dir / "bad.cfg"));
        EXPECT_TRUE(s.sections().empty());
    }
    // One warning per damaged text; the absent file above added none.
    ASSERT_EQ(log.lines.size(), damaged.size());
    EXPECT_EQ(log.lines[0].rfind("[settings] ", 0), 0u) << log.lines[0];
}

TEST(Settings, LoadModifySaveKeepsOtherSections) {
    test::TempDir dir;
    const auto path = dir / "config.cfg";
    Settings hud;
    hud.set("hud", "chat_open", true);
    hud.set("hud", "layout", Json{{"x", 3}});
    ASSERT_TRUE(hud.save(path));

    Settings main;
    // Loading first is what keeps the hud section: save writes the object's whole content, so a
    // save without it would drop whatever other code had stored.
    main.load(path);
    main.set("auto", "hp_pct", 55);
    main.set("net", "server", "ws://127.0.0.1:1/ws-quil");
    ASSERT_TRUE(main.save(path));

    Settings check;
    ASSERT_TRUE(check.load(path));
    EXPECT_TRUE(check.get_bool("hud", "chat_open"));
    EXPECT_EQ(check.get("hud", "layout"), Json({{"x", 3}}));
    EXPECT_EQ(check.get_int("auto", "hp_pct"), 55);
}

TEST(Settings, SettingNullRemovesTheKey) {
    Settings s;
    s.set("a", "k", 1);
    s.set("a", "k", nullptr);
    EXPECT_FALSE(s.has("a", "k"));
    // A null inside a list cannot remove a key; it is left out when the text is written, so the
    // list comes back as 1, 2.
    s.set("a", "list", Json::array({1, nullptr, 2}));
    Settings back;
    ASSERT_TRUE(back.parse(s.to_text()));
    EXPECT_EQ(back.get("a", "list"), Json::array({1, 2}));
}

TEST(Settings, ADamagedFileIsKeptOnceBesideTheFirstSave) {
    test::TempDir dir;
    const auto path = dir / "config.cfg";
    const auto bad = dir / "config.cfg.bad";
    const std::string damaged = "[net]\nserver = \"wss://hand.written/ws\"\n[auto\nhp_pct = 12\n";
    ASSERT_TRUE(eng::write_file_atomic(path, damaged));
    // An older copy is already there, which shows that the new one replaces it and is not blocked
    // by it.
    ASSERT_TRUE(eng::write_file_atomic(bad, "an older damaged file"));

    test::LogCapture log;
    Settings s;
    EXPECT_FALSE(s.load(path));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "[settings] damaged file ignored: config.cfg (kept as config.cfg.bad at the next save)");

    s.set("auto", "hp_pct", 40);
    // The copy is made by this save, not by the load, so a damaged file that is only read stays
    // where it is.
    ASSERT_TRUE(s.save(path));
    EXPECT_EQ(eng::read_file(bad), damaged) << "the newest damaged file replaces an older copy";
    Settings back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.get_int("auto", "hp_pct"), 40);

    // The file reads now: later saves leave the copy alone.
    s.set("auto", "hp_pct", 41);
    // Were the copy made at every save, this one would put the good file from the save before over
    // the hand-written text and lose it.
    ASSERT_TRUE(s.save(path));
    EXPECT_EQ(eng::read_file(bad), damaged);
}
