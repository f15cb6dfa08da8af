// The self-test's clicks, and the bag, cooldown and minimap modes in process: a second run on the
// files the first left says the same. Their lines, pictures and saved settings are checked by
// their CTest entries, which run the client as CI does.
#include <gtest/gtest.h>

#include "engine/input/input_router.h"
#include "engine/io/file_io.h"
#include "engine/scene/scene_tree.h"
#include "game/selftest/quil_selftest_input.h"
#include "game/selftest_rig.h"

using Lines = std::vector<std::string>;

namespace {

/** Every left-button event that reaches the observers: press or release, and where. */
class ButtonLog : public eng::Node {
public:
    struct Seen {
        bool pressed;
        eng::Vec2 at;
    };
    std::vector<Seen> seen;

protected:
    bool input(const eng::InputEvent& e) override {
        if (auto* b = e.as<eng::MouseButtonEvent>(); b && b->button == eng::MouseButton::Left)
            seen.push_back({b->pressed, b->position});
        return false;
    }
};

/** Runs the mode to its end on the rig's folder; its exit code. */
int run_mode(SelftestRig& rig, const std::string& mode) {
    rig.boot({"--selftest"}, {mode});
    return rig.run_to_end(1200);
}

const std::string SEEDED = "[auto]\nhp_pct = 55\n[hud]\nminimap_on = false\n";

}  // namespace

TEST(SelftestInput, AClickIsQueuedAndLandsOnTheCanvasPointTheDeviceWouldGive) {
    struct Case {
        eng::Vec2 window;        /**< the window in logical units */
        eng::Vec2 point;         /**< where the click is asked, window units */
        eng::Vec2 canvas;        /**< where it must land */
    };
    const Case cases[] = {
        {{1280, 720}, {566, 345}, {566, 345}},   // the self-test's own window: 1:1
        {{2560, 1440}, {1132, 690}, {566, 345}},  // twice as large
        {{1600, 720}, {726, 257}, {566, 257}},   // side bands of 160 px
    };
    for (const Case& c : cases) {
        eng::SceneTree tree;
        auto& log = *tree.root().make_child<ButtonLog>();
        QuilSelftestInput input(tree.input(), [&c] { return eng::Viewport::fit(c.window); });
        input.click(c.point);
        EXPECT_TRUE(log.seen.empty()) << "routed with the next frame's input, not at once";
        tree.step(1.0 / 60.0);
        ASSERT_EQ(log.seen.size(), 2u);
        EXPECT_TRUE(log.seen[0].pressed);
        EXPECT_FALSE(log.seen[1].pressed);
        EXPECT_EQ(log.seen[0].at, c.canvas);
        EXPECT_EQ(log.seen[1].at, c.canvas);
    }
    eng::SceneTree tree;
    auto& log = *tree.root().make_child<ButtonLog>();
    QuilSelftestInput headless(tree.input(), {});
    headless.press({658, 622});
    tree.step(1.0 / 60.0);
    ASSERT_EQ(log.seen.size(), 1u) << "a press alone";
    EXPECT_TRUE(log.seen[0].pressed);
    EXPECT_EQ(log.seen[0].at, (eng::Vec2{658, 622}));
}

TEST(SelftestHudModes, ASecondRunOnTheSameFilesPrintsTheSame) {
    for (const char* mode : {"--bag-only", "--cooldown-only", "--minimap-only"}) {
        SelftestRig first;
        eng::write_file_atomic(first.env.file("config.cfg"), SEEDED);
        EXPECT_EQ(run_mode(first, mode), 0) << mode;
        SelftestRig second;
        // The second run starts from whatever the first left behind.
        eng::write_file_atomic(second.env.file("config.cfg"), eng::read_file(first.env.file("config.cfg")).value_or(""));
        EXPECT_EQ(run_mode(second, mode), 0) << mode;
        EXPECT_EQ(second.lines(), first.lines()) << mode;
    }
}
