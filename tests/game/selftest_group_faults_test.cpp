// Groups of the full run in process, against a broken client or document: each group's own
// check is what catches the fault, with its own text. The groups are called one by one on a
// booted self-test client, so a fault can be put in between a group's entry and its steps.
#include <gtest/gtest.h>

#include <fstream>

#include "game/content_doc.h"
#include "game/defs_test_docs.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/selftest_rig.h"
#include "game/ui/quil_keyboard.h"
#include "game/fx/quil_fx_layer.h"
#include "game/world/quil_world.h"

namespace {

/** Group 40 needs group 39's sword user in the game. */
eng::Task rain_then_giant_sword(QuilSelftest& s) {
    co_await QuilSelftestSignatures::sword_rain(s);
    co_await QuilSelftestSignatures::giant_sword(s);
}

/** Runs a waiting group to its end, then marks it done (parameters, not captures: the frame
 *  outlives the call that starts it). */
eng::Task run_then_mark(eng::Task (*group)(QuilSelftest&), QuilSelftest& s, bool& done) {
    co_await group(s);
    done = true;
}

/** A booted self-test client with its own run object for calling groups directly. */
class SelftestGroupFaults : public test_defs::DocTest {
protected:
    /** Without the self-test flag, so the client's own run does not start beside the groups. */
    void boot() {
        rig.boot();
        rig.loop.frames(1);
        st = std::make_unique<QuilSelftest>(*rig.main);
    }
    /** The packaged document changed by edit, written to the temporary folder and read from
     *  now on in place of the packaged one (after the boot, which points at the packaged one). */
    template <class Edit>
    void use_changed_doc(Edit edit) {
        eng::Json copy = content::doc();
        edit(copy);
        const std::string path = (rig.env.dir.path() / "defs_copy.json").string();
        std::ofstream(path) << copy.dump();
        test_defs::use_docs(path, "");
    }
    /** A group that waits frames, run in the tree's loop; false when it did not end. */
    bool run_group(eng::Task (*group)(QuilSelftest&)) {
        bool done = false;
        rig.loop.tree.start(run_then_mark(group, *st, done));
        return rig.loop.frames_until([&] { return done; }, 600);
    }
    /** The same for a slow-motion group, also telling whether the clock ran slowed meanwhile. */
    bool run_group_watching_speed(eng::Task (*group)(QuilSelftest&), bool& slowed) {
        bool done = false;
        rig.loop.tree.start(run_then_mark(group, *st, done));
        return rig.loop.frames_until([&] {
            slowed = slowed || rig.loop.tree.time_scale() < 1.0;
            return done;
        }, 3000);
    }
    std::vector<std::string> failures() const { return rig.lines(QuilSelftestOut::CHECK_FAILED); }
    static std::string failed(std::string_view text) { return std::string(QuilSelftestOut::CHECK_FAILED) + std::string(text); }

    void TearDown() override {
        st.reset();
        QuilKeyboard::force_enabled = keyboard;
        DocTest::TearDown();
    }

    bool keyboard = QuilKeyboard::force_enabled;
    SelftestRig rig;
    std::unique_ptr<QuilSelftest> st;
};

}  // namespace

TEST_F(SelftestGroupFaults, TheHouseColliderIsWhatStopsTheWalkNorth) {
    boot();
    QuilSelftestMovement::house_collision(*st);
    EXPECT_TRUE(failures().empty()) << "the house stops the walker";

    st->fixtures._mock_enter(5, 0, "village", {640, 1120});
    QuilWorld& world = *rig.main->world_view;
    world._collision = QuilCollision({}, {}, {float(world.map_w), float(world.map_h)});
    QuilSelftestMovement::walk_north(*st);
    const std::vector<std::string> lines = failures();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with(failed("collision failed: walked through house to y="))) << lines[0];
    EXPECT_TRUE(st->out.failed());
}

TEST_F(SelftestGroupFaults, AFarReachingSkillMakesMountedAutoCastAndDismountBeforeTravelling) {
    boot();
    use_changed_doc([](eng::Json& doc) {
        eng::Json& skill = doc["sects"][0]["branches"][0]["skills"][2];
        skill["range"] = 400;
        skill["unlock"] = 20;
    });
    QuilSelftestMounts::auto_mounted(*st);
    EXPECT_EQ(failures(), std::vector<std::string>{failed("AUTO did not travel while mounted")});
}

TEST_F(SelftestGroupFaults, MountedAutoTravelsWithThePackagedSkills) {
    boot();
    QuilSelftestMounts::auto_mounted(*st);
    QuilSelftestMounts::attack_dismounts(*st);
    EXPECT_TRUE(failures().empty());
}

TEST_F(SelftestGroupFaults, ATownOpenFromLevel0MakesItsSignpostFailToReadLocked) {
    boot();
    use_changed_doc([](eng::Json& doc) {
        for (eng::Json& m : doc["maps"]) {
            if (eng::read_str(m, "id") == "town") m["minLevel"] = 0;
        }
    });
    ASSERT_TRUE(run_group(&QuilSelftestScenes::signposts));
    EXPECT_EQ(failures(), std::vector<std::string>{failed("Lv0 signpost to town should read locked")});
}

TEST_F(SelftestGroupFaults, AGiantSwordWithoutItsStunFailsItsDefinitionAndTheSlowMotionStillEnds) {
    boot();
    use_changed_doc([](eng::Json& doc) { doc["sects"][2]["branches"][0]["skills"][3].erase("stun"); });
    bool slowed = false;
    ASSERT_TRUE(run_group_watching_speed(&rain_then_giant_sword, slowed));
    EXPECT_EQ(failures(), std::vector<std::string>{failed("Thiên Kiếm Giáng Thế must be Kim Đan AoE + stun")});
    EXPECT_TRUE(slowed) << "the pictures ran at quarter speed";
    EXPECT_EQ(rig.loop.tree.time_scale(), 1.0);
}

TEST_F(SelftestGroupFaults, ARealmPillTheBagLacksMakesTheConfirmDialogWrongAndEveryPauseEnds) {
    boot();
    use_changed_doc([](eng::Json& doc) { doc["realms"][0]["pill"] = "pill_kim_dan"; });
    ASSERT_TRUE(run_group(&QuilSelftestTribulation::run));
    EXPECT_EQ(failures(), std::vector<std::string>{failed("tribulation confirm dialog wrong")});
    EXPECT_TRUE(rig.main->is_processing());
    EXPECT_TRUE(rig.main->world_view->fx_layer()->is_processing());
    EXPECT_FALSE(rig.main->_self_tribulating);
}

TEST_F(SelftestGroupFaults, ASlowMotionGroupDroppedMidwayLeavesTheClockAtFullSpeed) {
    boot();
    eng::Node* owner = rig.loop.root().make_child<eng::Node>("owner");
    rig.loop.tree.start(QuilSelftestSignatures::spirit_clone(*st), owner);
    ASSERT_TRUE(rig.loop.frames_until([&] { return rig.loop.tree.time_scale() < 1.0; }, 600));
    owner->queue_free();  // its task goes with it, mid-sequence
    rig.loop.frames(2);
    EXPECT_EQ(rig.loop.tree.time_scale(), 1.0);
}
