// The per-user folder a run gets: a self-test run never sees the player's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/selftest/quil_selftest_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

namespace {

// Shared by both tests, so it is set back to 0 before each folder whose lookups are counted.
int platform_asked = 0;
fs::path player_folder() {
    ++platform_asked;
    return "/home/player/.local/share/quil/quil";
}

}  // namespace

TEST(SelftestFolder, ASelftestRunGetsAFreshFolderOfItsOwnThatGoesWithIt) {
    // On its own --bag-only leaves a run on the player's folder, as the last test shows, so in the
    // third case it is --screenshot= that brings the temporary one.
    for (const QuilCommandLine& args : {QuilCommandLine({"--selftest"}, {}), QuilCommandLine({}, {"--screenshot=out"}),
                                        QuilCommandLine({"--screenshot="}, {"--bag-only"})}) {
        platform_asked = 0;
        // Outlives the block, so the path can still be checked once the folder object is
        // destroyed.
        fs::path kept;
        {
            const QuilSelftestFolder folder(args, &player_folder);
            kept = folder.path();
            EXPECT_TRUE(folder.temporary());
            EXPECT_TRUE(fs::is_directory(kept));
            EXPECT_TRUE(fs::is_empty(kept)) << "every run starts from default settings";
            // The mask drops the set-id and sticky bits, leaving the nine access bits to equal
            // 0700.
            EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, fs::perms::owner_all);
            // The unnamed stream closes at the end of this statement, so the folder is no longer
            // empty when its removal is tested.
            std::ofstream(kept / "config.cfg") << "[hud]\nminimap_on = false\n";
        }
        EXPECT_FALSE(fs::exists(kept)) << "removed with what the run wrote";
        EXPECT_EQ(platform_asked, 0) << "the player's folder is not even looked up";
    }
    // Both folders are alive together, so the second cannot pass by reusing a path the first gave
    // up.
    const QuilSelftestFolder a(QuilCommandLine({"--selftest"}, {}), &player_folder);
    const QuilSelftestFolder b(QuilCommandLine({"--selftest"}, {}), &player_folder);
    EXPECT_NE(a.path(), b.path());
}

TEST(SelftestFolder, ANamedFolderIsUsedAndKeptAndOtherRunsUseThePlayersFolder) {
    test::TempDir dir;
    const fs::path named = dir / "mine";
    {
        const QuilSelftestFolder folder(QuilCommandLine({"--user-dir=" + (dir / "first").string(), "--selftest"},
                                                        {"--user-dir=" + named.string()}),
                                        &player_folder);
        // The user arguments are read first, so the platform's later one wins.
        EXPECT_EQ(folder.path(), dir / "first");
        EXPECT_FALSE(folder.temporary());
    }
    // Made by the test beforehand, so finding it afterwards shows that the folder object's end
    // left it alone.
    fs::create_directories(named);
    { const QuilSelftestFolder folder(QuilCommandLine({"--selftest", "--user-dir=" + named.string()}, {}), &player_folder); }
    EXPECT_TRUE(fs::exists(named)) << "a named folder is never removed";

    platform_asked = 0;
    // Without a self-test argument --user-dir has no effect: the path is still the player's.
    const QuilSelftestFolder plain(QuilCommandLine({"--user-dir=" + named.string()}, {"--bag-only"}), &player_folder);
    EXPECT_EQ(plain.path(), "/home/player/.local/share/quil/quil");
    EXPECT_FALSE(plain.temporary());
    EXPECT_EQ(platform_asked, 1);
}
