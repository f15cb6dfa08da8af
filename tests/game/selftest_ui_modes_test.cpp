// Single-check modes of the interface in process: the VIP-skin mode fails when one strip is
// missing, and the login mode's round trip puts the credentials file and the controller's three
// fields back on every path. The modes' pictures and printed lines are checked by their CTest
// entries, which run the client as CI does.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/data_folder.h"
#include "engine/io/file_io.h"
#include "engine/io/resources.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/defs/quil_defs.h"
#include "game/selftest/quil_selftest_login_mode.h"
#include "game/selftest_rig.h"
#include "game/startup_env.h"
#include "game/world/quil_strips.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

/** A copy of the packaged VIP strips, less one when asked, stands in for the packaged folder;
 *  strips load through a texture cache on the null renderer. Everything is put back after. */
class VipStripResources {
public:
    explicit VipStripResources(const std::string& missing) {
        const fs::path from = eng::Resources::packaged().root() / "assets/td/chars";
        const fs::path to = _dir.path() / "assets/td/chars";
        fs::create_directories(to);
        for (const QuilSkinDef& skin : QuilDefs::VIP_SKINS) {
            for (const auto& entry : fs::directory_iterator(from)) {
                const std::string name = entry.path().filename().string();
                if (name.find(skin.id) != std::string::npos && name != missing) fs::copy_file(entry.path(), to / name);
            }
        }
        eng::Resources::set_packaged_root(_dir.path());
        QuilStrips::reset_for_tests();
        QuilStyle::use_textures(&_cache, eng::Resources::packaged());
    }
    ~VipStripResources() {
        eng::Resources::set_packaged_root({});
        QuilStyle::use_textures(nullptr, eng::Resources::packaged());
        QuilStrips::reset_for_tests();
    }

private:
    test::TempDir _dir;
    eng::NullRenderer _store;
    eng::TextureCache _cache{_store};
};

}  // namespace

TEST(SelftestVipSkins, OneMissingStripFailsTheMode) {
    struct Case {
        const char* missing;  /**< file name left out of the copy; "" for none */
        const char* strips_line;
        const char* verdict;
        int exit_code;
    };
    const Case cases[] = {
        {"", "[selftest] vip strips_ok=true skin=vip_dao_hoa", "VIP SKINS OK", 0},
        {"femalevip_tu_dien_left_walk.png", "[selftest] vip strips_ok=false skin=vip_dao_hoa", "VIP SKINS FAIL", 1},
    };
    for (const Case& c : cases) {
        SelftestRig rig;
        const VipStripResources resources(c.missing);
        rig.boot({"--selftest"}, {"--vip-skins-only"});
        EXPECT_EQ(rig.run_to_end(), c.exit_code) << c.missing;
        EXPECT_EQ(rig.lines("[selftest] vip"), std::vector<std::string>{c.strips_line}) << c.missing;
        EXPECT_EQ(rig.lines("VIP SKINS"), std::vector<std::string>{c.verdict}) << c.missing;
    }
}

TEST(SelftestLogin, TheRoundTripPutsTheFileAndTheFieldsBack) {
    struct Case {
        const char* what;
        std::optional<std::string> before;  /**< the credentials file's bytes; none: no file */
        bool folder;                        /**< the controller has a user folder */
        bool persist_ok;
    };
    const Case cases[] = {
        {"a remembered login", std::string("sealed bytes of another account\n"), true, true},
        {"no file", std::nullopt, true, true},
        {"no user folder", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        StartupEnv env;
        const eng::DataFolder folder(env.user_dir());
        if (c.before) {
            ASSERT_TRUE(folder.write(QuilSelftestLoginMode::CREDENTIALS_FILE, *c.before));
        }
        QuilStartupEnv e = env.make();
        if (!c.folder) e.user_dir.clear();
        QuilMain main(std::move(e));
        main._username = "nguoi_choi";
        main._password = "mat-khau-cu";
        main._remember_password = false;

        EXPECT_EQ(QuilSelftestLoginMode::credentials_round_trip(main), c.persist_ok) << c.what;
        EXPECT_EQ(folder.read(QuilSelftestLoginMode::CREDENTIALS_FILE), c.before) << c.what;
        EXPECT_EQ(main._username, "nguoi_choi") << c.what;
        EXPECT_EQ(main._password, "mat-khau-cu") << c.what;
        EXPECT_FALSE(main._remember_password) << c.what;
    }
}

TEST(SelftestLogin, TheModeNeverShowsTheDemoPasswordAndEntersNothing) {
    SelftestRig rig;
    QuilMain& main = rig.boot({"--selftest"}, {"--login-only"});
    EXPECT_EQ(rig.run_to_end(), 0);
    EXPECT_EQ(rig.lines("[selftest] login"),
              std::vector<std::string>{"[selftest] login remember=true persist=true splash=assets/boot_splash.png"});
    EXPECT_EQ(rig.lines("LOGIN"), std::vector<std::string>{"LOGIN OK"});
    for (const std::string& l : rig.log.lines) {
        EXPECT_EQ(l.find(QuilSelftestLoginMode::DEMO_PASSWORD), std::string::npos) << l;
    }
    EXPECT_FALSE(main._in_game);
    EXPECT_TRUE(main._login_screen->visible());
    EXPECT_FALSE(eng::DataFolder(rig.env.user_dir()).exists(QuilSelftestLoginMode::CREDENTIALS_FILE));
}
