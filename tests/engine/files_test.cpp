/*
 * Exercises path checking and file storage against real temporary folders. Resources turns plain
 * ids and relative names into paths below its root and refuses whatever would leave it, while
 * DataFolder applies a similar name rule to a writable folder it creates on demand. The free
 * functions underneath write a file as a whole and read it back, reporting failure through their
 * return values. The packaged root is state shared by the whole process, so the test that changes
 * it must restore it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/data_folder.h"
#include "engine/io/file_io.h"
#include "engine/io/resources.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

TEST(PathGuard, OnlyPlainIdsInsideTheFolderBecomePaths) {
    test::TempDir dir;
    eng::Resources res(dir.path());
    struct Case { const char* id; bool ok; };
    const Case cases[] = {
        {"sword_1", true}, {"Skin_A9", true}, {"../x", false}, {"a/b", false}, {"", false},
        {"..", false},     {"a b", false},    {"x.png", false}, {"/etc/passwd", false},
        {"a\\b", false},   {"kiếm", false},   {"a\nb", false},
    };
    for (const auto& c : cases) {
        auto path = res.guarded_path("assets/swords/", c.id, ".png");
        EXPECT_EQ(path.has_value(), c.ok) << '"' << c.id << '"';
        if (c.ok) {
            EXPECT_EQ(*path, std::string("assets/swords/") + c.id + ".png");
        }
    }
}

TEST(PathGuard, ALinkLeadingOutOfThePackageCountsAsMissing) {
    test::TempDir package;
    test::TempDir outside;
    fs::create_directories(package / "assets");
    // The id used below is plain, so only following the link can show that assets/skins ends up
    // outside the package.
    fs::create_symlink(outside.path(), package / "assets" / "skins");
    eng::Resources res(package.path());
    EXPECT_FALSE(res.guarded_path("assets/skins/", "a1", ".png").has_value());
    // No a1.png was created, yet a path comes back: the guard judges where the path leads, not
    // whether the file exists.
    EXPECT_TRUE(res.guarded_path("assets/", "a1", ".png").has_value());
}

TEST(Resources, ReadsFilesInsideTheFolderOnly) {
    test::TempDir dir;
    fs::create_directories(dir / "data");
    ASSERT_TRUE(eng::write_file_atomic(dir / "data" / "defs.json", "{\"maps\": []}"));
    eng::Resources res(dir.path());
    EXPECT_TRUE(res.exists("data/defs.json"));
    EXPECT_EQ(res.read("data/defs.json").value_or(""), "{\"maps\": []}");
    EXPECT_FALSE(res.exists("data/none.json"));
    // This spelling climbs out and comes back to the file that was just read, so it is refused for
    // its form and not because nothing is there.
    EXPECT_FALSE(res.read("../" + dir.path().filename().string() + "/data/defs.json"));
    EXPECT_FALSE(res.read(dir.path().string() + "/data/defs.json"));
    EXPECT_FALSE(res.read(""));
}

TEST(Resources, PackagedFolderTakesTheOverrideThenTheEnvironment) {
    // Other tests in this process read the packaged folder: put everything back afterwards.
    const char* outer = std::getenv("QUIL_RESOURCE_DIR");
    const std::string saved = outer ? outer : "";
    // The root must be noted before the environment changes, because packaged() follows the
    // variable on later calls.
    const fs::path before = eng::Resources::packaged().root();

    setenv("QUIL_RESOURCE_DIR", "/tmp/env_root", 1);
    eng::Resources::set_packaged_root("/tmp/override_root");
    EXPECT_EQ(eng::Resources::packaged().root(), fs::path("/tmp/override_root"));
    // An empty path clears the override, which lets the environment variable count again.
    eng::Resources::set_packaged_root({});
    EXPECT_EQ(eng::Resources::packaged().root(), fs::path("/tmp/env_root"));
    unsetenv("QUIL_RESOURCE_DIR");
    EXPECT_EQ(eng::Resources::packaged().root(), fs::path(QUIL_RESOURCE_DIR));

    if (outer) setenv("QUIL_RESOURCE_DIR", saved.c_str(), 1);
    // With the variable restored, a root that still differs means an override was in force on
    // entry, so it is set again.
    if (eng::Resources::packaged().root() != before) eng::Resources::set_packaged_root(before);
}

TEST(DataFolder, CreatedOnFirstUseAndHoldsPlainNamesOnly) {
    test::TempDir dir;
    eng::DataFolder data(dir / "user" / "quil");
    // Constructing the object touches nothing on disk; the exists() call that follows is the first
    // use and creates both folder levels.
    EXPECT_FALSE(fs::exists(dir / "user" / "quil"));
    EXPECT_FALSE(data.exists("config.cfg"));
    EXPECT_TRUE(fs::is_directory(dir / "user" / "quil"));

    // The explicit length keeps the zero byte and the b after it; a plain literal would stop at
    // one character.
    ASSERT_TRUE(data.write("defs.json", std::string("a\0b", 3)));
    EXPECT_EQ(data.read("defs.json").value_or(""), std::string("a\0b", 3));
    EXPECT_TRUE(data.remove("defs.json"));
    EXPECT_FALSE(data.exists("defs.json"));
    EXPECT_TRUE(data.remove("defs.json")) << "deleting a missing file is no error";

    for (const char* bad : {"../escape", "sub/file", ".hidden", "", ".."}) {
        EXPECT_FALSE(data.write(bad, "x")) << bad;
        EXPECT_FALSE(data.read(bad)) << bad;
    }
    // This is where "../escape" would have landed, one level above the data folder.
    EXPECT_FALSE(fs::exists(dir / "user" / "escape"));
}

TEST(FileIo, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    test::TempDir dir;
    const auto path = dir / "config.cfg";
    ASSERT_TRUE(eng::write_file_atomic(path, "first version, long"));
    ASSERT_TRUE(eng::write_file_atomic(path, "second"));
    EXPECT_EQ(eng::read_file(path).value_or(""), "second");
    int entries = 0;
    // The folder is listed after two writes, so a leftover temporary file would raise the count
    // above one.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(eng::write_file_atomic(dir / "no_such_folder" / "x", "y"));
    EXPECT_FALSE(eng::read_file(dir.path()).has_value()) << "a folder is not a file";
}
