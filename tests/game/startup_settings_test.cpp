/*
 * Checks what the controller reads from and writes to the per-user folder: config.cfg with its
 * defaults and limits, and credentials.cfg with the remembered password. The controllers are made
 * outside a scene tree, so the tests call the load and save methods themselves. What one
 * controller writes is read back by a new one over the same folder, so a value can only have
 * travelled through the files. The machine id is part of the environment, which lets a test move
 * the same folder to another device.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/io/file_io.h"
#include "engine/io/settings.h"
#include "game/startup_env.h"

namespace {

// A failed ASSERT only leaves this helper; the calling test is marked as failed but goes on.
void write_text(const std::filesystem::path& p, const std::string& text) {
    ASSERT_TRUE(eng::write_file_atomic(p, text));
}

/** A controller that remembers a complete login and has saved it. */
void remember_login(StartupEnv& env, const std::string& user, const std::string& pass) {
    // Lives only in this function, so nothing but the files is left for the controllers made
    // later.
    auto m = env.controller();
    m->_username = user;
    m->_password = pass;
    m->_remember_password = true;
    // The remember flag must be set before this call, because saving without it removes the
    // credentials file.
    m->_save_config();
    m->_persist_remembered_credentials();
}

}  // namespace

TEST(StartupSettings, EveryKeyFallsBackToItsDefault) {
    struct Case {
        const char* what;
        const char* text;  /**< config.cfg content; null for no file */
    };
    // In the last case each value is valid text of the wrong type. None may be converted: true for
    // mp_pct has to give 30, not 1.
    const Case cases[] = {
        {"no file", nullptr},
        {"damaged file", "[net\nserver = = 1\n\x01\xff"},
        {"empty sections", "[net]\n[account]\n[auto]\n"},
        {"wrong types", "[net]\nserver = 5\n[account]\nusername = [1]\nremember = \"yes\"\n"
                        "[auto]\nhp_pct = \"x\"\nmp_pct = true\n"},
    };
    for (const auto& c : cases) {
        StartupEnv env;
        // A null text writes nothing, which differs from an empty file.
        if (c.text) write_text(env.file("config.cfg"), c.text);
        auto m = env.controller();
        m->_load_config();
        EXPECT_EQ(m->server_url, QuilMain::DEFAULT_SERVER) << c.what;
        EXPECT_EQ(m->_username, "") << c.what;
        EXPECT_FALSE(m->_remember_password) << c.what;
        EXPECT_EQ(m->autohunt.auto_hp_pct, 40) << c.what;
        EXPECT_EQ(m->autohunt.auto_mp_pct, 30) << c.what;
        EXPECT_EQ(m->_password, "") << c.what;
    }
}

TEST(StartupSettings, StoredValuesLoadAndThresholdsClampToPercent) {
    StartupEnv env;
    write_text(env.file("config.cfg"),
               "[net]\nserver = \"ws://10.0.0.2:8080/ws-quil\"\n[account]\nusername = \"đạo_hữu\"\n"
               "remember = false\n[auto]\nhp_pct = 250\nmp_pct = -3\n");
    auto m = env.controller();
    m->_load_config();
    EXPECT_EQ(m->server_url, "ws://10.0.0.2:8080/ws-quil");
    EXPECT_EQ(m->_username, "đạo_hữu");
    // 250 is cut to 100 and -3 to 0; a value out of range is not replaced by the default.
    EXPECT_EQ(m->autohunt.auto_hp_pct, 100);
    EXPECT_EQ(m->autohunt.auto_mp_pct, 0);
}

TEST(StartupSettings, SavingKeepsOtherWritersKeys) {
    StartupEnv env;
    // The hud section and the note belong to other writers; of these keys the controller owns only
    // hp_pct.
    write_text(env.file("config.cfg"),
               "[hud]\nhotbar = [1, 2]\nscale = 0.875\n[account]\nnote = \"giữ\"\n[auto]\nhp_pct = 10\n");
    auto m = env.controller();
    // Loading first matters: the save writes the thresholds held in memory, so the stored 10
    // survives only because it was read.
    m->_load_config();
    m->autohunt.auto_mp_pct = 55;
    m->_username = "abc";
    m->_save_config();

    eng::Settings saved;
    ASSERT_TRUE(saved.load(env.file("config.cfg")));
    EXPECT_EQ(saved.get("hud", "hotbar"), eng::Json::array({1, 2}));
    EXPECT_DOUBLE_EQ(saved.get_real("hud", "scale"), 0.875);
    EXPECT_EQ(saved.get_str("account", "note"), "giữ");
    EXPECT_EQ(saved.get_str("account", "username"), "abc");
    // The fallback is true, so a false result proves that the key was really written.
    EXPECT_FALSE(saved.get_bool("account", "remember", true));
    EXPECT_EQ(saved.get_int("auto", "hp_pct"), 10);
    EXPECT_EQ(saved.get_int("auto", "mp_pct"), 55);
    EXPECT_EQ(saved.get_str("net", "server"), QuilMain::DEFAULT_SERVER);
}

TEST(StartupSettings, RememberedCredentialsRoundTripOwnerOnlyAndSealed) {
    StartupEnv env;
    remember_login(env, "tieu_long", "mật-khẩu-bí-mật");

    auto creds = eng::read_file(env.file("credentials.cfg"));
    ASSERT_TRUE(creds.has_value());
    EXPECT_EQ(creds->find("tieu_long"), std::string::npos);
    // Looks for a part of the password too, since the whole would not match if only some of it
    // were readable.
    EXPECT_EQ(creds->find("bí-mật"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(stat(env.file("credentials.cfg").c_str(), &st), 0);
    // The mask drops the file type bits; 0600 means that the owner may read and write and nobody
    // else has access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    auto m = env.controller();
    m->_load_config();
    EXPECT_TRUE(m->_remember_password);
    EXPECT_EQ(m->_username, "tieu_long");
    EXPECT_EQ(m->_password, "mật-khẩu-bí-mật");
}

TEST(StartupSettings, UnreadableCredentialsLeaveThePasswordEmpty) {
    struct Case {
        const char* what;
        void (*spoil)(StartupEnv&);
    };
    const Case cases[] = {
        {"another device", [](StartupEnv& e) { e.set_machine("machine-b"); }},
        {"damaged file", [](StartupEnv& e) {
             auto bytes = eng::read_file(e.file("credentials.cfg")).value_or("");
             // XOR with a value other than zero is certain to change the byte, and the check for
             // empty keeps the index valid.
             if (!bytes.empty()) bytes[bytes.size() / 2] ^= 0x5a;
             write_text(e.file("credentials.cfg"), bytes);
         }},
        {"missing file", [](StartupEnv& e) { eng::remove_file(e.file("credentials.cfg")); }},
        {"not remembering any more", [](StartupEnv& e) {
             // Replaces only config.cfg. The credentials file stays intact, yet it must not be
             // used without the remember flag.
             write_text(e.file("config.cfg"), "[account]\nusername = \"tieu_long\"\nremember = false\n");
         }},
    };
    for (const auto& c : cases) {
        StartupEnv env;
        remember_login(env, "tieu_long", "secret-pass");
        // Must run before the controller is made, because set_machine() replaces the System that a
        // controller points to.
        c.spoil(env);
        auto m = env.controller();
        m->_load_config();
        // The name comes from config.cfg, so it survives when the password cannot be read.
        EXPECT_EQ(m->_username, "tieu_long") << c.what;
        EXPECT_EQ(m->_password, "") << c.what;
    }
}

TEST(StartupSettings, CredentialsAreWrittenOnlyForACompleteRememberedLogin) {
    StartupEnv env;
    auto m = env.controller();
    m->_username = "abc";
    m->_password = "";
    m->_remember_password = true;
    m->_persist_remembered_credentials();
    EXPECT_FALSE(eng::file_exists(env.file("credentials.cfg")));
    m->_password = "secret-pass";
    m->_remember_password = false;
    m->_persist_remembered_credentials();
    EXPECT_FALSE(eng::file_exists(env.file("credentials.cfg")));

    // A second controller writes the file in the same folder, while m still has its remember flag
    // off.
    remember_login(env, "abc", "secret-pass");
    ASSERT_TRUE(eng::file_exists(env.file("credentials.cfg")));
    m->_save_config();  // not remembering: the file goes
    EXPECT_FALSE(eng::file_exists(env.file("credentials.cfg")));
}

TEST(StartupSettings, PassPhraseIsTiedToTheDevice) {
    StartupEnv env;
    // The controller is gone at the end of this statement, before the next line replaces its
    // System.
    std::string a = env.controller()->_credential_key();
    env.set_machine("  machine-b \n");
    std::string b = env.controller()->_credential_key();
    EXPECT_NE(a, b);
    EXPECT_TRUE(b.starts_with("machine-b"));
    // The id is trimmed before use: 9 characters of "machine-b" and a tail of 22 give 31, with the
    // added spaces and line break not counted.
    EXPECT_EQ(b.size(), std::string("machine-b").size() + 22);
}
