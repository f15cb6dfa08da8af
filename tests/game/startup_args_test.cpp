/*
 * Checks how the command line and the settings file together decide the controller's start-up
 * options. QuilCommandLine splits argv into platform and user arguments, _parse_args turns both
 * lists into the controller's fields, and _load_config may then replace the server address with
 * the stored one. The order matters: parsing comes before loading, because whether the stored
 * address applies depends on what parsing left in server_url.
 */
#include <gtest/gtest.h>

#include "engine/io/settings.h"
#include "game/startup_env.h"

using Args = std::vector<std::string>;

TEST(StartupArgs, ArgvSplitsAtTheFirstDoubleDash) {
    // The program name is dropped, and only the first "--" acts as the divider; the second stays
    // in the user list as an ordinary argument.
    const char* argv[] = {"quil", "--server=ws://a", "--", "--bag-only", "--", "--selftest"};
    QuilCommandLine cl = QuilCommandLine::from_argv(6, argv);
    EXPECT_EQ(cl.platform_args, (Args{"--server=ws://a"}));
    EXPECT_EQ(cl.user_args, (Args{"--bag-only", "--", "--selftest"}));
    EXPECT_TRUE(cl.has_user_arg("--bag-only"));
    EXPECT_FALSE(cl.has_user_arg("--server=ws://a"));
    EXPECT_TRUE(QuilCommandLine::from_argv(0, nullptr).platform_args.empty());
}

TEST(StartupArgs, OptionsAreReadUserArgumentsFirstAndTheLastOneWins) {
    struct Case {
        const char* what;
        Args platform, user;
        std::string server, autologin, shots;
        bool selftest;
    };
    const std::string def(QuilMain::DEFAULT_SERVER);
    const Case cases[] = {
        {"nothing given", {}, {}, def, "", "", false},
        {"platform's own argument read after the user's", {"--server=ws://b"}, {"--server=ws://a"}, "ws://b", "", "", false},
        {"later occurrence wins", {"--autologin=x:1", "--autologin=y:2"}, {}, def, "y:2", "", false},
        {"screenshot folder also starts the self-test", {"--screenshot=shots/a b"}, {}, def, "", "shots/a b", true},
        {"selftest only as the exact word", {"--selftest=1", "--selftests", "-selftest"}, {}, def, "", "", false},
        {"selftest from the user arguments", {}, {"--selftest"}, def, "", "", true},
        {"unknown options ignored", {"--bag-only", "server=ws://x"}, {}, def, "", "", false},
    };
    StartupEnv env;
    for (const auto& c : cases) {
        // A new controller for each row, so no field set by an earlier row carries over.
        auto m = env.controller(c.platform, c.user);
        m->_parse_args();
        EXPECT_EQ(m->server_url, c.server) << c.what;
        EXPECT_EQ(m->_autologin, c.autologin) << c.what;
        EXPECT_EQ(m->_screenshot_dir, c.shots) << c.what;
        EXPECT_EQ(m->_selftest, c.selftest) << c.what;
    }
}

TEST(StartupArgs, ServerOptionBeatsTheSettingsFileUnlessItIsTheDefault) {
    StartupEnv env;
    eng::Settings cfg;
    cfg.set("net", "server", "wss://stored.example/ws-quil");
    // The file must be on disk before either controller calls _load_config.
    ASSERT_TRUE(cfg.save(env.file("config.cfg")));

    auto given = env.controller({"--server=ws://127.0.0.1:9/ws-quil"});
    given->_parse_args();
    given->_load_config();
    EXPECT_EQ(given->server_url, "ws://127.0.0.1:9/ws-quil");

    auto as_default = env.controller({"--server=" + std::string(QuilMain::DEFAULT_SERVER)});
    as_default->_parse_args();
    as_default->_load_config();
    // Naming the default address counts the same as giving no option, so the stored address wins
    // here, while the explicit address above was kept.
    EXPECT_EQ(as_default->server_url, "wss://stored.example/ws-quil");
}
