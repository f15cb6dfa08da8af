// The effect modes in process: every capture of every skill mode falls inside its effect's
// lifetime; a document that breaks one expectation fails exactly that mode; without a document
// every skill mode fails and exits 1. Their printed lines and pictures are checked by their CTest
// entries, which run the client as CI does.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/io/json.h"
#include "engine/io/resources.h"
#include "game/defs/quil_defs.h"
#include "game/fx/quil_fx_layer.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_fx_table.h"
#include "game/selftest_rig.h"
#include "game/world/quil_world.h"
#include "support/temp_dir.h"

using eng::Json;

namespace {

const std::string PACKAGED_DOC = std::string(QUIL_RESOURCE_DIR) + "/data/defs.json";
constexpr int MAX_FRAMES = 3000;  // the bow's fifth skill and its four beasts: about 24 s

/** Puts the packaged document back after each test. A run's own document is the user folder's
 *  "defs.json", which start-up reads only while the packaged resources have none: those tests
 *  run over an empty packaged folder. */
class SelftestFxModes : public ::testing::Test {
protected:
    void TearDown() override {
        eng::Resources::set_packaged_root({});
        QuilDefs::set_paths(PACKAGED_DOC, "");
        QuilDefs::reload_for_tests();
    }
    /** No packaged resources from here on; the next start-up loads its document afresh. */
    void without_packaged() {
        eng::Resources::set_packaged_root(empty.path());
        QuilDefs::reload_for_tests();
    }
    /** A copy of the packaged document with one edit, as the rig's own user document. */
    static void write_edited(const SelftestRig& rig, const std::function<void(Json&)>& edit) {
        const std::optional<std::string> text = eng::read_file(PACKAGED_DOC);
        ASSERT_TRUE(text);
        Json doc = Json::parse(*text, nullptr, false);
        ASSERT_TRUE(doc.is_object());
        edit(doc);
        ASSERT_TRUE(eng::write_file_atomic(rig.env.file("defs.json"), doc.dump()));
    }
    test::TempDir empty;
};

/** Branch 1's skill idx of the sect in the document. */
Json& skill_of(Json& doc, int sect, int idx) {
    for (Json& s : doc["sects"]) {
        if (eng::read_int(s, "id") == sect) return s["branches"][0]["skills"][size_t(idx)];
    }
    ADD_FAILURE() << "no sect " << sect;
    static Json none;
    return none;
}

bool has_line(const std::vector<std::string>& lines, std::string_view needle) {
    for (const std::string& l : lines) {
        if (l.find(needle) != std::string::npos) return true;
    }
    return false;
}

TEST_F(SelftestFxModes, EveryCaptureFallsInsideItsEffectsLifetime) {
    for (const QuilFxModeRow& row : quil_fx_table::rows()) {
        SelftestRig rig;
        QuilMain& main = rig.boot({"--selftest"}, {std::string(row.flag)});
        ASSERT_NE(main._selftest_run, nullptr);
        std::vector<std::string> dead;
        int captures = 0;
        main._selftest_run->capture.on_capture = [&](std::string_view name) {
            const std::string_view kind = name.starts_with("beast45_") ? "beast45" : row.kind;
            ++captures;
            if (!main.world_view->fx_layer()->has_fx_kind(kind)) dead.emplace_back(name);
        };
        EXPECT_EQ(rig.run_to_end(MAX_FRAMES), 0) << row.flag;
        EXPECT_EQ(captures, int(row.timeline.size()) - (row.beasts ? 1 : 0) + (row.beasts ? 8 : 0)) << row.flag;
        EXPECT_TRUE(dead.empty()) << row.flag << ": " << (dead.empty() ? "" : dead.front()) << " shows no live effect";
        EXPECT_TRUE(has_line(rig.lines(), std::string(row.words) + " OK")) << row.flag;
    }
}

TEST_F(SelftestFxModes, ADocumentBreakingOneExpectationFailsThatMode) {
    struct Case {
        const char* what;
        const char* flag;
        std::function<void(Json&)> edit;
        std::vector<std::string> shown;  /**< each in some caught line */
        int exit;
    };
    const std::vector<Case> cases = {
        {"sword skill 6 unlocks before 7", "--kiem-ha-only", [](Json& d) { skill_of(d, 3, 6)["unlock"] = 59; },
         {"order=[1, 2, 3, 4, 5, 6, 7]", "cd_label6= key6=", "KIEM HA FAIL"}, 1},
        {"no target count on the sword formation", "--kiem-tran-only",
         [](Json& d) { skill_of(d, 3, 6).erase("maxTargets"); }, {"maxTargets=-1", "KIEM TRAN FAIL"}, 1},
        {"bow area one short", "--tien-tran-only", [](Json& d) { skill_of(d, 2, 7)["aoe"] = 379; },
         {" aoe=379 ", "TIEN TRAN FAIL"}, 1},
        {"bow area a fraction short", "--tien-tran-only", [](Json& d) { skill_of(d, 2, 7)["aoe"] = 379.9; },
         {"TIEN TRAN FAIL"}, 1},
        {"bow area written as a decimal", "--tien-tran-only", [](Json& d) { skill_of(d, 2, 7)["aoe"] = 380.0; },
         {" aoe=380 ", "TIEN TRAN OK"}, 0},
        {"first sword skill renamed", "--kinh-hong-only", [](Json& d) { skill_of(d, 3, 1)["name"] = "Nhat Kiem Kinh Hong"; },
         {"KINH HONG FAIL"}, 1},
    };
    without_packaged();
    for (const Case& c : cases) {
        SelftestRig rig;
        write_edited(rig, c.edit);
        QuilDefs::reload_for_tests();
        rig.boot({"--selftest"}, {c.flag});
        EXPECT_EQ(rig.run_to_end(MAX_FRAMES), c.exit) << c.what;
        for (const std::string& s : c.shown) EXPECT_TRUE(has_line(rig.lines(), s)) << c.what << ": " << s;
    }
}

TEST_F(SelftestFxModes, WithoutADocumentEverySkillModeFails) {
    without_packaged();
    for (const QuilFxModeRow& row : quil_fx_table::rows()) {
        SelftestRig rig;
        rig.boot({"--selftest"}, {std::string(row.flag)});
        EXPECT_EQ(rig.run_to_end(MAX_FRAMES), 1) << row.flag;
        EXPECT_TRUE(has_line(rig.lines(), std::string(row.words) + " FAIL")) << row.flag;
    }
}

}  // namespace
