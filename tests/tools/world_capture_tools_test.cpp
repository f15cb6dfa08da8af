// The world capture tools run in process on their real kit (hidden window, GL renderer): their
// failing verdicts, the output folder option and a folder that cannot be made.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "capture_kit.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world.h"
#include "support/temp_dir.h"
#include "world_tools.h"

namespace {

// Gives each test its own temporary folder and a kit that prints into string streams, so a test
// can read what a tool said and wrote. The kit takes references to the streams, so temp, out and
// err are declared before it: members are built in that order and destroyed in reverse.
class CaptureTools : public ::testing::Test {
protected:
    // The strips are reset before the test body runs, so nothing loaded by an earlier test is
    // carried over. If the kit is not ready, the fatal assertion makes gtest skip the test body,
    // while TearDown still runs. Pointing resource_root at the temporary folder sends the pictures
    // there.
    void SetUp() override {
        QuilStrips::reset_for_tests();
        ASSERT_TRUE(kit.ready());
        kit.resource_root = temp.path();
    }
    // The strips' pictures die with the kit's texture cache.
    void TearDown() override { QuilStrips::reset_for_tests(); }

    // A final newline adds no empty line, because getline stops at the end of the text: "a\nb\n"
    // gives "b". With no output the result is empty.
    std::string last_line() const {
        std::string s = out.str(), line;
        std::istringstream lines(s);
        for (std::string l; std::getline(lines, l);) line = l;
        return line;
    }

    test::TempDir temp;
    std::ostringstream out, err;
    capture::Kit kit{"capture tools test", out, err};
};

TEST_F(CaptureTools, ADuckOutsideItsPondFailsTheCritterRunButThePictureIsStillWritten) {
    kit.use_folder("screenshots-critter-fly");
    QuilWorld& world = capture::critter_steps::town_after_100s(kit);
    QuilCritter* duck = nullptr;
    // Iterates by reference, so duck points into the world's own list and moving it moves the
    // critter the check looks at.
    for (QuilCritter& c : world.ambient()._critters)
        if (c.is_duck()) duck = &c;
    ASSERT_NE(duck, nullptr);
    duck->pos = {duck->zone.x - 5.0f, duck->zone.y};
    EXPECT_EQ(capture::critter_steps::critter_violations(kit, world), 1);
    EXPECT_NE(out.str().find("[critter] DUCK OUT OF POND "), std::string::npos);
    EXPECT_NE(out.str().find("critters=6 violations=1"), std::string::npos) << out.str();

    // The violation count from the check is handed on as the verdict's input; the lines below show
    // that a failing run still logs the flight and saves its picture.
    EXPECT_EQ(capture::critter_steps::finish(kit, world, 1), 1);
    EXPECT_EQ(last_line(), "CRITTER FLY FAIL");
    EXPECT_NE(out.str().find("grade0 blocked_by_house=true"), std::string::npos) << "the flight itself holds";
    EXPECT_TRUE(std::filesystem::is_regular_file(temp / "screenshots-critter-fly/critter_fly_pc.png"));
}

TEST_F(CaptureTools, ARockAnywhereOnTheAssemblyFailsThePlanter) {
    QuilWorld& world = capture::add_world(kit);
    capture::set_tool_map(world, "assembly");
    // A clean result first proves that the later count of 1 comes from the added rock alone.
    ASSERT_EQ(capture::planter_steps::check_map(kit, world), 0);
    world._props.push_back({"rock", 60.0f, 60.0f, 40.0f, false});  // far from any plaza
    EXPECT_EQ(capture::planter_steps::check_map(kit, world), 1);
    EXPECT_NE(out.str().find("[planter] assembly violations=0 planters=1 plaza_rocks=1"), std::string::npos)
        << out.str();
    EXPECT_EQ(capture::planter_steps::verdict(kit, 1), 1);
    EXPECT_EQ(last_line(), "TREE PLANTER FAIL bad=1");
}

TEST_F(CaptureTools, TheLayoutWritesIntoTheLastFolderNamedMadeWithItsParents) {
    // Two --out options and an unrelated one: b/c must win, and the folder a must not even be
    // created.
    EXPECT_EQ(capture::layout(kit, {"--out=a", "--other", "--out=b/c"}), 0);
    EXPECT_EQ(last_line(), "LAYOUT CAPTURE OK");
    EXPECT_FALSE(std::filesystem::exists(temp / "a"));
    for (const char* file : {"village_overview.png", "village_street.png", "town_overview.png", "town_street.png"}) {
        const std::filesystem::path path = temp / "b/c" / file;
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << file;
        EXPECT_NE(out.str().find("[layout] " + path.string() + " 1280x720"), std::string::npos) << file;
    }
}

TEST_F(CaptureTools, AFolderThatCannotBeMadeFailsAToolWhoseVerdictIsOtherwiseAlwaysOk) {
    // The temporary stream closes at the end of this statement, leaving a regular file where a
    // directory is needed, so no folder can be made beneath it.
    std::ofstream(temp / "blocked") << "a file where the folder should go";
    kit.resource_root = temp / "blocked";
    EXPECT_EQ(capture::sword_baked(kit, {}), 1);
    EXPECT_EQ(last_line(), "SWORD BAKED CAPTURE FAIL");
    EXPECT_NE(err.str().find("picture not written: " + (temp / "blocked/screenshots-sword-baked").string()),
              std::string::npos)
        << err.str();
    // The slash after the tag matches a line that goes on with an absolute path, so other lines
    // with this tag do not trip the check.
    EXPECT_EQ(out.str().find("[sword-baked] /"), std::string::npos) << "no picture line for a picture not written";
}

TEST(CaptureOptions, TheLastOccurrenceWins) {
    using capture::last_option;
    EXPECT_EQ(last_option({"--out=a", "--out=b"}, "out"), "b");
    // The whole name up to the equals sign has to match, so --outer does not count as out.
    EXPECT_EQ(last_option({"--out=a", "--outer=b"}, "out"), "a");
    EXPECT_EQ(last_option({"--out=a", "--out="}, "out"), "");
    // Both the leading dashes and the equals sign are required; with neither argument matching,
    // the result is nullopt.
    EXPECT_EQ(last_option({"out=a", "--out"}, "out"), std::nullopt);
}

}  // namespace
