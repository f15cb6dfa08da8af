// The full run's scope guard: whatever a group slowed or paused is put back when it ends, and
// nothing it did not change is touched.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "game/selftest/quil_selftest_scope.h"

TEST(SelftestScope, PutsBackItsOwnSlowMotionAndPausesOnlyAndSkipsFreedNodes) {
    eng::SceneTree tree;
    eng::Node* kept = tree.root().make_child<eng::Node>("kept");
    eng::Node* freed = tree.root().make_child<eng::Node>("freed");
    eng::Node* elsewhere = tree.root().make_child<eng::Node>("paused elsewhere");
    elsewhere->set_processing(false);
    {
        QuilSelftestScope scope(tree);
        scope.slow(0.25);
        scope.pause(*kept);
        scope.pause(*freed);
        scope.pause(*elsewhere);
        EXPECT_EQ(tree.time_scale(), 0.25);
        EXPECT_FALSE(kept->is_processing());
        tree.root().remove_child(freed);  // an actor replaced while the group waits
    }
    EXPECT_EQ(tree.time_scale(), 1.0);
    EXPECT_TRUE(kept->is_processing());
    EXPECT_FALSE(elsewhere->is_processing()) << "not this scope's pause to end";

    tree.set_time_scale(0.5);
    { QuilSelftestScope untouched(tree); }
    EXPECT_EQ(tree.time_scale(), 0.5) << "a scope that slowed nothing leaves the speed alone";
}
