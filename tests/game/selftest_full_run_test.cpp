// The full self-test run in process: every group as built runs to "SELFTEST OK" with no check
// failed, a broken client or document makes its checks fail with their own texts, and the
// breathing check holds for every character phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/ui/panel.h"
#include "game/content_doc.h"
#include "game/defs_test_docs.h"
#include "game/fx/quil_fx_layer.h"
#include "game/hud/quil_hud.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_steps.h"
#include "game/selftest_rig.h"
#include "game/ui/quil_keyboard.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"
#include "game/world_rig.h"
#include "support/temp_dir.h"

namespace {

bool has_line(const SelftestRig& rig, const std::string& line) {
    for (const std::string& l : rig.log.lines) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace

TEST(SelftestFullRun, EveryGroupRunsToTheVerdictWithNoCheckFailed) {
    ASSERT_FALSE(QuilKeyboard::force_enabled);
    auto owned = std::make_unique<SelftestRig>();
    SelftestRig& rig = *owned;
    rig.boot({"--selftest"});
    ASSERT_EQ(rig.run_to_end(), 0);
    const std::vector<std::string> lines = rig.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "[selftest] failed checks=0");
    EXPECT_EQ(lines.back(), "SELFTEST OK");
    EXPECT_TRUE(rig.lines(QuilSelftestOut::CHECK_FAILED).empty());
    for (const char* want : {"[selftest] chat hub visible=false unread=2 joystick centre=(195, 525) = 15.2% w / 72.9% h",
                             "[selftest] analog: partial strength=0.51 dx/s=152 full strength=1 dx/s=300",
                             "[selftest] quest tap dedupe count=1",
                             "[selftest] dodge dx=87 cd=0.23",
                             "[selftest] assign=[2, 1, 3, 0]",
                             "[selftest] AUTO sticky target=503",
                             "[selftest] fx dao cast target=601",
                             "[selftest] trib confirm visible=true title=ĐỘ KIẾP — Luyện Khí → Trúc Cơ phu=true dan=true "
                             "go_disabled=false",
                             "[selftest] idle weapon Lv40 after still=loop",
                             "[selftest] giftcode tap focused=true"}) {
        EXPECT_TRUE(has_line(rig, want)) << want;
    }
    const std::vector<std::string> ends = rig.lines("[selftest] trib end locked=false counter='' dawn=");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GE(std::stod(ends[0].substr(ends[0].rfind('=') + 1)), 0.9) << ends[0];
    // Slow motion and every pause are over.
    EXPECT_EQ(rig.loop.tree.time_scale(), 1.0);
    EXPECT_TRUE(rig.main->is_processing());
    EXPECT_TRUE(rig.main->world_view->fx_layer()->is_processing());
    EXPECT_FALSE(rig.lines("[selftest] cross-map done crossed=true map=village_edge ").empty());
    EXPECT_FALSE(rig.main->_login_screen->visible());
    EXPECT_FALSE(rig.main->_create_screen->visible());
    EXPECT_FALSE(rig.main->hud_view->_chat_open);
    EXPECT_FALSE(rig.main->hud_view->tracker()._quest_collapsed) << "the tracker's state is put back";
    EXPECT_TRUE(QuilKeyboard::force_enabled) << "forced on for the rest of the run";
    owned.reset();
    EXPECT_FALSE(QuilKeyboard::force_enabled) << "and put back with the run";
}

TEST(SelftestFullRun, AChatOpenAtTheStartFailsTheHubChecksWithTheirTexts) {
    SelftestRig rig;
    QuilMain& main = rig.boot({"--selftest"});
    // Opened before the village entry, the chat counts no unread line and is shown in group 4.
    main.hud_view->_set_chat_open(true);
    EXPECT_EQ(rig.run_to_end(), 1);
    const std::string failed(QuilSelftestOut::CHECK_FAILED);
    EXPECT_EQ(rig.lines(failed), (std::vector<std::string>{failed + "chat hub must be hidden by default",
                                                           failed + "unread badge count != 2"}));
    EXPECT_EQ(rig.lines().back(), "SELFTEST FAIL");
}

namespace {

/** The whole run against a changed copy of the packaged document. */
class SelftestFullRunDoc : public test_defs::DocTest {
protected:
    /** A fresh client booted, then the catalogue pointed at the copy: start-up sets the
     *  packaged paths, and the run starts a frame later. The run's exit code. */
    int run_with(const std::function<void(eng::Json&)>& edit) {
        rig.reset();
        rig = std::make_unique<SelftestRig>();
        rig->boot({"--selftest"});
        eng::Json copy = content::doc();
        edit(copy);
        const std::string path = (rig->env.dir.path() / "defs_copy.json").string();
        std::ofstream(path) << copy.dump();
        test_defs::use_docs(path, "");
        return rig->run_to_end();
    }
    void TearDown() override {
        rig.reset();
        DocTest::TearDown();
    }

    std::unique_ptr<SelftestRig> rig;
};

eng::Json& opening_quest(eng::Json& doc, int n) {
    for (eng::Json& q : doc["openingQuests"]) {
        if (eng::read_int(q, "n", 0) == n) return q;
    }
    ADD_FAILURE() << "no opening quest " << n;
    static eng::Json none = eng::Json::object();
    return none;
}

}  // namespace

TEST_F(SelftestFullRunDoc, AQuestOfTheWrongShapeFailsItsDestinationCheck) {
    struct Case {
        const char* what;
        std::function<void(eng::Json&)> edit;
        const char* failure;
    };
    const Case cases[] = {
        {"quest 10 with two spots",
         [](eng::Json& d) { opening_quest(d, 10)["objective"]["spots"].erase(2); },
         "collect quest does not path to next spot"},
        {"quest 3 in town",
         [](eng::Json& d) {
             eng::Json& q = opening_quest(d, 3);
             q["map"] = "town";
             q["objective"]["map"] = "town";
         },
         "cross-map destination wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(run_with(c.edit), 1);
        const std::vector<std::string> failed = rig->lines(QuilSelftestOut::CHECK_FAILED);
        const std::string want = std::string(QuilSelftestOut::CHECK_FAILED) + c.failure;
        EXPECT_NE(std::find(failed.begin(), failed.end(), want), failed.end());
        EXPECT_EQ(rig->lines().back(), "SELFTEST FAIL");
    }
}

TEST(SelftestBreathing, ThreeQuarterPeriodSamplesSeeTheBreathingAtEveryPhase) {
    world_test::WorldRig world;
    QuilActor* a = world.tree.root().make_child<QuilActor>();
    a->setup("player", 1, "A", "", {}, {}, 128);
    for (int i = 0; i < 24; ++i) {
        a->_phase = 2.0 * M_PI / 2.3 * i / 24.0;  // 24 points around the sine's circle
        a->_t = 0.0;
        const QuilActor::Breath p = a->_breath();
        a->_t += QuilSelftestSteps::BREATH_QUARTER;
        const QuilActor::Breath q = a->_breath();
        a->_t += QuilSelftestSteps::BREATH_QUARTER;
        const QuilActor::Breath r = a->_breath();
        EXPECT_TRUE(QuilSelftestSteps::breath_range_ok(p, q, r)) << "phase " << i << "/24";
        // Breathing that ignores the clock: three equal samples.
        EXPECT_FALSE(QuilSelftestSteps::breath_range_ok(p, p, p)) << "phase " << i << "/24";
    }
    // Each component alone is enough to see it move.
    EXPECT_TRUE(QuilSelftestSteps::breath_range_ok({0, 1, 1}, {0.3, 1, 1}, {0, 1, 1}));
    EXPECT_TRUE(QuilSelftestSteps::breath_range_ok({0, 1, 1}, {0, 1, 1.004}, {0, 1, 1}));
    EXPECT_FALSE(QuilSelftestSteps::breath_range_ok({0, 1, 1}, {0.29, 1, 1.0029}, {0, 1, 1}));
}

namespace {

namespace fs = std::filesystem;

/** The packaged folder rebuilt of links, less one file: the run sees every resource but that
 *  one. Put back when it goes. */
class ResourcesWithout {
public:
    explicit ResourcesWithout(const fs::path& missing) {
        link_all_but(eng::Resources::packaged().root(), _dir.path(), missing);
        eng::Resources::set_packaged_root(_dir.path());
    }
    ~ResourcesWithout() { eng::Resources::set_packaged_root({}); }
    ResourcesWithout(const ResourcesWithout&) = delete;
    ResourcesWithout& operator=(const ResourcesWithout&) = delete;

private:
    /** Links every entry of from into to; the folder on the missing path is made and entered,
     *  and the missing file itself is left out. */
    static void link_all_but(const fs::path& from, const fs::path& to, const fs::path& missing) {
        const fs::path first = *missing.begin();
        const fs::path rest = missing.lexically_relative(first);
        for (const fs::directory_entry& e : fs::directory_iterator(from)) {
            const fs::path name = e.path().filename();
            if (name != first) {
                fs::create_symlink(e.path(), to / name);
            } else if (!rest.empty() && rest != ".") {
                fs::create_directory(to / name);
                link_all_but(e.path(), to / name, rest);
            }
        }
    }
    test::TempDir _dir;
};

}  // namespace

TEST(SelftestFullRun, WithoutTheSpiritCloneSoundOnlyItsCheckFailsAndTheRunFails) {
    ResourcesWithout resources("assets/audio/nguyen_anh.wav");
    SelftestRig rig;  // its silent device reads the folder without that sound
    rig.boot({"--selftest"});
    EXPECT_EQ(rig.run_to_end(), 1);
    const std::string failed(QuilSelftestOut::CHECK_FAILED);
    EXPECT_EQ(rig.lines(failed), std::vector<std::string>{failed + "nguyen_anh signature sound missing"});
    EXPECT_EQ(rig.lines().back(), "SELFTEST FAIL");
}
