// tex(): a real picture folder, a real texture cache on the null renderer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/resources.h"
#include "engine/render/image.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/ui/quil_style.h"
#include "support/temp_dir.h"

namespace {

// Runs QuilStyle::tex() against a temporary folder and a texture cache on the null renderer.
// use_textures() installs the cache and folder before each test and withdraws them after it, since
// QuilStyle keeps them between calls. Tests write or remove files between asks and read loads() to
// tell a stored answer from a fresh load.
class StyleTex : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "assets/ui");
        QuilStyle::use_textures(&cache, eng::Resources(dir.path()));
    }
    // Runs before the members are destroyed, so QuilStyle is not left pointing at this test's
    // cache.
    void TearDown() override { QuilStyle::use_textures(nullptr, eng::Resources("")); }

    bool write_picture(const std::string& rel) {
        eng::Image img;
        img.width = 2;
        img.height = 3;
        // Four bytes for each of the 2 by 3 pixels, 24 in all.
        img.rgba.assign(2 * 3 * 4, 200);
        return eng::save_png((dir / rel).string(), img);
    }

    test::TempDir dir;
    eng::NullRenderer store;
    // Built on store, so it must be declared after it.
    eng::TextureCache cache{store};
};

TEST_F(StyleTex, FindsAPictureOnceAndAnswersFromTheCacheAfter) {
    ASSERT_TRUE(write_picture("assets/ui/hud_joystick_base.png"));
    eng::Texture t = QuilStyle::tex("assets/ui/hud_joystick_base.png");
    EXPECT_TRUE(t.valid());
    EXPECT_EQ(t.size(), eng::Vec2(2, 3));
    // With the file gone, the second ask can only be answered from memory.
    std::filesystem::remove(dir / "assets/ui/hud_joystick_base.png");
    EXPECT_EQ(QuilStyle::tex("assets/ui/hud_joystick_base.png"), t) << "a hit is kept for the run";
    EXPECT_EQ(cache.loads(), 1);
}

TEST_F(StyleTex, AMissIsStoredAndNeverLookedUpAgain) {
    EXPECT_FALSE(QuilStyle::tex("assets/ui/later.png").valid());
    EXPECT_TRUE(QuilStyle::tex_cached("assets/ui/later.png"));
    ASSERT_TRUE(write_picture("assets/ui/later.png"));
    EXPECT_FALSE(QuilStyle::tex("assets/ui/later.png").valid()) << "the second ask must not touch the disk";
    // The one load is the failed first attempt, so misses count too.
    EXPECT_EQ(cache.loads(), 1);
}

TEST_F(StyleTex, RefusesPathsOutsideTheResourcesAndNonPictures) {
    std::ofstream(dir / "assets/ui/notes.png") << "plain text";
    ASSERT_TRUE(write_picture("top.png"));
    const std::string folder = dir.path().filename().string();
    // Each of these names the real top.png, but only through a way out of the folder.
    const std::string refused[] = {"../" + folder + "/top.png", "assets/../../" + folder + "/top.png",
                                   (dir / "top.png").string()};
    for (const std::string& path : refused) EXPECT_FALSE(QuilStyle::tex(path).valid()) << path;
    EXPECT_FALSE(QuilStyle::tex("").valid());
    EXPECT_FALSE(QuilStyle::tex("assets/ui/notes.png").valid());
    // The three outside paths and the empty one must be turned away before the cache is asked, or
    // the count would be higher.
    EXPECT_EQ(cache.loads(), 1) << "only the in-folder non-picture reaches the loader";
    EXPECT_TRUE(QuilStyle::tex("top.png").valid()) << "the picture itself is readable";
}

TEST_F(StyleTex, WithoutASourceEveryAskMisses) {
    ASSERT_TRUE(write_picture("assets/ui/pic.png"));
    QuilStyle::use_textures(nullptr, eng::Resources(dir.path()));
    EXPECT_FALSE(QuilStyle::tex("assets/ui/pic.png").valid());
    // The picture was on disk all along, so this ask succeeds only if the earlier miss is not
    // carried over.
    QuilStyle::use_textures(&cache, eng::Resources(dir.path()));
    EXPECT_TRUE(QuilStyle::tex("assets/ui/pic.png").valid()) << "a new source starts a new cache";
}

}  // namespace
