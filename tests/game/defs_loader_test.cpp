/*
 * Tests how QuilDefs::data() finds, checks and prepares the definitions document. Each test names
 * a packaged and sometimes a user path, and the first call of data() then reads them in that
 * order; the result, even a failed one, is kept until other paths are set. After loading,
 * positions in chosen parts of the document are multiplied by 1.5 and the rest stays as written.
 * WarningLog and TempDir let the tests count warnings and change files between calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/defs/quil_defs.h"
#include "game/defs_test_docs.h"

using eng::Json;
namespace fs = std::filesystem;

class DefsLoader : public test_defs::DocTest {};

namespace {

/** Collects warnings while alive. */
struct WarningLog {
    std::vector<std::string> lines;
    WarningLog() {
        // The sink gets this object's address, so the object must stay where it was built. The
        // destructor removes the sink while the lines still exist, and it sets none in its place,
        // so two logs must not be alive at once.
        eng::set_log_sink(
            [](eng::LogLevel level, std::string_view text, void* self) {
                if (level == eng::LogLevel::Warning) static_cast<WarningLog*>(self)->lines.emplace_back(text);
            },
            this);
    }
    ~WarningLog() { eng::set_log_sink(nullptr, nullptr); }
};

/** A fresh folder under the system temp folder, removed afterwards. */
struct TempDir {
    fs::path dir;
    TempDir() {
        // The test's name is part of the folder name, which keeps tests from disturbing one
        // another's files.
        dir = fs::temp_directory_path() / ("quil_defs_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports trouble without throwing, which matters inside a destructor.
        fs::remove_all(dir, ec);
    }
    std::string write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before its path is returned. Writing the same name again replaces the content.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

std::string first_map_id() { return eng::read_str(eng::read_arr(QuilDefs::data(), "maps")[0], "id"); }

// What data() returns when neither path gives a usable document.
const Json kFallback = Json{{"_fallback", true}};

}  // namespace

TEST_F(DefsLoader, PackagedDocumentWinsAndTheUserOneIsOnlyAFallback) {
    using test_defs::fixture;
    struct Case {
        std::string packaged, user, want;
    };
    // The user document is reached only when the packaged one is missing, is damaged or has a list
    // at its top level; the two are not merged.
    const Case cases[] = {
        {fixture("packaged.json"), fixture("user.json"), "packaged_map"},
        {test_defs::missing(), fixture("user.json"), "user_map"},
        {fixture("list_top.json"), fixture("user.json"), "user_map"},
        {fixture("damaged.json"), fixture("user.json"), "user_map"},
        {fixture("packaged.json"), test_defs::missing(), "packaged_map"},
    };
    for (const auto& c : cases) {
        // Catches the warnings that the unusable fixtures cause, so they stay out of the test
        // output.
        WarningLog quiet;
        test_defs::use_docs(c.packaged, c.user);
        EXPECT_EQ(first_map_id(), c.want) << c.packaged << " / " << c.user;
    }
}

TEST_F(DefsLoader, NoUsableDocumentGivesTheFallbackMarkerForTheWholeRun) {
    TempDir tmp;
    const std::string later = (tmp.dir / "defs.json").string();
    test_defs::use_docs(later, test_defs::fixture("list_top.json"));
    // The log starts after use_docs and still catches the warning, because the files are read at
    // the first call of data() and not when the paths are set. The missing packaged file adds no
    // warning of its own.
    WarningLog log;
    EXPECT_EQ(QuilDefs::data(), kFallback);
    tmp.write("defs.json", R"({"maps": []})");
    EXPECT_EQ(QuilDefs::data(), kFallback) << "a document created later must not be noticed";
    EXPECT_EQ(log.lines.size(), 1u) << "only the list document is worth a warning";
}

TEST_F(DefsLoader, DamagedDocumentFallsBackWithOneWarning) {
    WarningLog log;
    test_defs::use_docs(test_defs::fixture("damaged.json"));
    EXPECT_EQ(QuilDefs::data(), kFallback);
    EXPECT_EQ(QuilDefs::data(), kFallback);
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(log.lines[0].rfind("[defs] ", 0), 0u) << log.lines[0];
}

TEST_F(DefsLoader, EmptyObjectCountsAsLoadedAndIsNotReadAgain) {
    TempDir tmp;
    const std::string doc = tmp.write("defs.json", "{}");
    test_defs::use_docs(doc, test_defs::fixture("user.json"));
    // An empty object is a valid document, so the user fixture is not tried and the fallback
    // marker does not appear.
    EXPECT_EQ(QuilDefs::data(), Json::object());
    tmp.write("defs.json", R"({"maps": [{"id": "late"}]})");
    EXPECT_EQ(QuilDefs::data(), Json::object());
}

TEST_F(DefsLoader, OversizedDocumentIsRefusedUnparsed) {
    TempDir tmp;
    std::string big = R"({"maps": [{"id": "big"}], "pad": ")";
    // The padding alone is as long as the limit, so the text around it pushes the file over. The
    // content is otherwise valid: if it were parsed after all, the first map would be "big" and
    // not "user_map".
    big.append(QuilDefs::MAX_DOC_BYTES, 'x');
    big += "\"}";
    const std::string doc = tmp.write("defs.json", big);
    WarningLog log;
    test_defs::use_docs(doc, test_defs::fixture("user.json"));
    EXPECT_EQ(first_map_id(), "user_map");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("16 MiB"), std::string::npos);
}

TEST_F(DefsLoader, MapSizesPortalsAndSpawnBoxesAreScaledButNotTheArrivalPoint) {
    test_defs::use_docs(test_defs::fixture("scaled.json"));
    const Json& map = eng::read_arr(QuilDefs::data(), "maps")[0];
    struct Case {
        Json got, want;
    };
    const Json& portal = map["portals"][0];
    const Json& box = map["spawns"][0];
    // Sizes, portals and spawn boxes grow by half, so a width of 2560 becomes 3840, while the
    // "spawn" point and minLevel stay as they are. A portal that is only text and a width given as
    // a word pass through unchanged instead of failing the load.
    const Case cases[] = {
        {map["w"], 3840.0},         {map["h"], 2688.0},          {map["width"], 150.0},
        {map["height"], 15.0},      {map["spawnX"], 150.0},      {map["spawnY"], 300.0},
        {map["spawn"], Json{{"x", 100}, {"y", 200}}},            {map["minLevel"], 10},
        {portal["x"], 150.0},       {portal["y"], 75.0},         {portal["toX"], 15.0},
        {portal["toY"], 30.0},      {portal["to"], "town"},      {portal["label"], "Cổng"},
        {map["portals"][1], "not a portal"},                     {box["xMin"], 15.0},
        {box["xMax"], 30.0},        {box["yMin"], 45.0},         {box["yMax"], 60.0},
        {eng::read_arr(QuilDefs::data(), "maps")[1]["w"], "wide"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.want;
    EXPECT_TRUE(map["spawnX"].is_number_float()) << "scaled values become reals";
}

TEST_F(DefsLoader, PointsInQuestsAndStoryAreScaledAtAnyDepth) {
    test_defs::use_docs(test_defs::fixture("scaled.json"));
    const Json& doc = QuilDefs::data();
    const Json& objective = doc["openingQuests"][0]["objective"];
    auto point = [](const Json& rec) { return std::make_pair(eng::read_num(rec, "x"), eng::read_num(rec, "y")); };
    using P = std::pair<double, double>;
    // A point is scaled only when it has both x and y: 10, 20 becomes 15, 30. The search goes down
    // through nested lists and objects of the quests, but in the story it covers only herbSpots.
    EXPECT_EQ(point(objective), (P{15, 30}));
    EXPECT_EQ(point(objective["spots"][0]), (P{6, 9}));
    EXPECT_EQ(objective["spots"][1], (Json{{"x", 8}})) << "x without y stays";
    EXPECT_EQ(point(objective["scripted"]), (P{3, 3}));
    EXPECT_EQ(doc["openingQuests"][1], "loose text");
    EXPECT_EQ(point(doc["story"]["herbSpots"][0]), (P{150, 300}));
    EXPECT_EQ(point(doc["story"]["other"]), (P{1, 1})) << "only herbSpots of the story";
    EXPECT_EQ(point(doc["dailySectQuests"][0]["zone"]), (P{45, 60}));
    EXPECT_EQ(point(doc["monsters"][0]), (P{5, 5})) << "monsters are not scaled";
}

TEST_F(DefsLoader, DeepNestingStopsTheWalkWithoutFailing) {
    TempDir tmp;
    std::string deep = R"({"openingQuests": [{"x": 2, "y": 4, "k": )";
    // 300 nested lists put the inner point deeper than the walk goes, while the outer point of the
    // same quest is still in reach and goes from 2 to 3.
    for (int i = 0; i < 300; ++i) deep += "[";
    deep += R"({"x": 1, "y": 1})";
    for (int i = 0; i < 300; ++i) deep += "]";
    deep += "}]}";
    test_defs::use_docs(tmp.write("defs.json", deep));
    const Json& quest = QuilDefs::data()["openingQuests"][0];
    EXPECT_EQ(eng::read_num(quest, "x"), 3.0);
    // Follows the first element of each list down to the inner object, whose x must still be 1.
    const Json* v = &quest["k"];
    while (v->is_array()) v = &(*v)[0];
    EXPECT_EQ(eng::read_num(*v, "x"), 1.0) << "beyond the depth cap points stay as written";
}
