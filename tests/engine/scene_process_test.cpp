/*
 * Checks what happens inside one SceneTree::step: process hooks run from parent to child, then
 * deferred calls, then the frees queued during the frame. Probe nodes write to a shared string, so
 * a whole order is compared with one literal: a bare name for process, a plus for entering the
 * tree, a minus for leaving it. Building a tree already logs the enter hooks, so tests that look
 * at a step clear the log just before it. Removal and freeing are also tried from inside running
 * hooks and signal handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene_tree.h"

using eng::Node;
using eng::SceneTree;

namespace {

/** Appends its name to a shared log on each hook. The log must outlive the tree: the tree's
 *  destructor runs the exit hooks. */
class Probe : public Node {
public:
    Probe(std::string name, std::string* log) : Node(std::move(name)), _log(log) {}

protected:
    void process(double) override { *_log += name() + " "; }
    void enter_tree() override { *_log += "+" + name() + " "; }
    void exit_tree() override { *_log += "-" + name() + " "; }

private:
    // Borrowed, not owned; the probes of one test all append to the same string.
    std::string* _log;
};

// Rows are added one after another, so their order is the order of adding, which can differ from
// the order in the tree.
struct NodeRow {
    const char* name;
    const char* parent;  // "" for the root
};

/** Builds the nodes in list order (a later node may hang under any earlier one). */
void build(SceneTree& tree, const std::vector<NodeRow>& rows, std::string* log) {
    for (const NodeRow& s : rows) {
        // The search goes through all levels, so a row can name a deep parent; names must be
        // unique within a case.
        Node* parent = std::string(s.parent).empty() ? &tree.root() : tree.root().find_child(s.parent, eng::FindMode::Recursive);
        ASSERT_NE(parent, nullptr) << s.parent;
        // The parent is already in the tree, so the enter hook runs during this call and logs the
        // name with a plus.
        parent->add_child(std::make_unique<Probe>(s.name, log));
    }
}

}  // namespace

TEST(SceneProcess, RunsParentsBeforeChildrenAndChildrenInOrderAdded) {
    struct Case {
        const char* what;
        std::vector<NodeRow> tree;
        const char* order;
    };
    // In the second case a1x is added last but runs third: the walk finishes a1's subtree before
    // it goes on to a2, whatever the order of creation.
    const Case cases[] = {
        {"siblings keep the order added", {{"a", ""}, {"b", ""}, {"c", ""}}, "a b c "},
        {"depth first, parent first", {{"a", ""}, {"a1", "a"}, {"b", ""}, {"a2", "a"}, {"a1x", "a1"}},
         "a a1 a1x a2 b "},
        {"a late grandchild still follows its parent", {{"a", ""}, {"b", ""}, {"b1", "b"}, {"a1", "a"}},
         "a a1 b b1 "},
    };
    for (const Case& c : cases) {
        // Declared before the tree so that it is destroyed after it.
        std::string log;
        SceneTree tree;
        build(tree, c.tree, &log);
        log.clear();
        tree.step(0.016);
        EXPECT_EQ(log, c.order) << c.what;
    }
}

TEST(SceneProcess, HiddenNodesRunAndPausedNodesSkipOnlyThemselves) {
    std::string log;
    SceneTree tree;
    build(tree, {{"a", ""}, {"a1", "a"}, {"b", ""}, {"b1", "b"}}, &log);
    Node* b = tree.root().find_child("b");
    b->hide();
    // Pausing affects one node alone: a is missing from the log while its child a1 still runs.
    // Hiding b has no effect on processing at all.
    tree.root().find_child("a")->set_processing(false);
    log.clear();
    tree.step(0.016);
    EXPECT_EQ(log, "a1 b b1 ");
    // visible() reports the node's own flag, while is_visible_in_tree() also takes the hidden
    // parent into account.
    EXPECT_TRUE(b->find_child("b1")->visible());
    EXPECT_FALSE(b->find_child("b1")->is_visible_in_tree());
}

TEST(SceneProcess, EnterRunsParentFirstAndExitChildrenFirst) {
    std::string log;
    SceneTree tree;
    auto sub = std::make_unique<Probe>("a", &log);
    sub->add_child(std::make_unique<Probe>("a1", &log));
    sub->add_child(std::make_unique<Probe>("a2", &log));
    EXPECT_EQ(log, "") << "a detached subtree is not in a tree";
    // Attaching the top node makes the whole subtree enter at once. The returned pointer does not
    // own the node; the tree does.
    Node* a = tree.root().add_child(std::move(sub));
    EXPECT_EQ(log, "+a +a1 +a2 ");
    log.clear();
    // Outside a step the removal takes effect at once and hands ownership back. The exit order is
    // the exact reverse of the enter order, so a parent is still in the tree while its children
    // leave.
    auto back = tree.root().remove_child(a);
    EXPECT_EQ(log, "-a2 -a1 -a ");
    EXPECT_FALSE(back->is_inside_tree());
    EXPECT_FALSE(back->child(0)->is_inside_tree());
}

TEST(SceneProcess, ChildrenBuiltInsideEnterHookEnterOnce) {
    // The game's root builds its whole interface when it enters the tree.
    struct Builder : Node {
        std::string* log;
        explicit Builder(std::string* l) : Node("builder"), log(l) {}
        // The kid is added while its parent is still entering, so it could be reached twice: by
        // make_child and by the parent's own pass over its children. Each name must show up once
        // in the log.
        void enter_tree() override {
            auto* kid = make_child<Probe>("kid", log);
            kid->add_child(std::make_unique<Probe>("grandkid", log));
        }
    };
    std::string log;
    SceneTree tree;
    tree.root().add_child(std::make_unique<Builder>(&log));
    EXPECT_EQ(log, "+kid +grandkid ");
}

TEST(SceneProcess, NodeAddedDuringProcessRunsInSameFrame) {
    struct Spawner : Node {
        std::string* log;
        explicit Spawner(std::string* l) : Node("spawner"), log(l) {}
        // The new child enters at once and is then reached by the same walk, since its parent's
        // children are visited after the parent's own hook. The count check limits this to one
        // child.
        void process(double) override {
            if (child_count() == 0) make_child<Probe>("late", log);
        }
    };
    std::string log;
    SceneTree tree;
    tree.root().add_child(std::make_unique<Spawner>(&log));
    tree.step(0.016);
    EXPECT_EQ(log, "+late late ");
}

TEST(SceneFree, NodeFreedFromItsOwnSignalHandlerLivesUntilFrameEnd) {
    struct Button : Node {
        eng::Signal<> pressed;
        // Emitting from process means the handlers run while this node's own hook is still on the
        // call stack, so destroying the node there would pull it away from under both.
        void process(double) override { pressed.emit(); }
    };
    std::string log;
    SceneTree tree;
    auto* button = tree.root().make_child<Button>();
    Node* after = tree.root().make_child<Probe>("after", &log);
    // Once the step has freed the node, `button` dangles; the handle turns null and is the one to
    // ask.
    eng::Handle<Button> h(button);
    int calls = 0;
    eng::Connection c1 = button->pressed.connect([&] {
        ++calls;
        // This only queues the node, so the second handler still gets its call and `calls` ends at
        // 2.
        button->queue_free();
    });
    eng::Connection c2 = button->pressed.connect([&] { ++calls; });  // still runs on the queued node
    log.clear();
    tree.step(0.016);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log, "after ") << "later siblings still run in the freeing frame";
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(tree.root().child_count(), 1u);
    EXPECT_EQ(tree.root().child(0), after);
    EXPECT_FALSE(c1.connected()) << "the handler's owner is gone; later emissions are impossible";
}

TEST(SceneFree, FreeingParentAndChildInOneFrameIsSafe) {
    std::string log;
    SceneTree tree;
    build(tree, {{"a", ""}, {"a1", "a"}, {"a1x", "a1"}}, &log);
    Node* a = tree.root().find_child("a");
    Node* a1x = a->find_child("a1x", eng::FindMode::Recursive);
    eng::Handle<Node> hx = a1x->handle();
    // The grandchild is queued before its ancestor and once more after it. Freeing a takes a1x
    // along, so the other entries must not touch it again: the log shows a single exit for each
    // node.
    a1x->queue_free();
    a->queue_free();
    a1x->queue_free();  // twice is once
    log.clear();
    tree.step(0.016);
    EXPECT_EQ(log, "a a1 a1x -a1x -a1 -a ");
    EXPECT_FALSE(hx);
    EXPECT_EQ(tree.root().child_count(), 0u);
}

TEST(SceneFree, DeferredCallsRunAfterProcessAndBeforeFrees) {
    std::string log;
    SceneTree tree;
    Node* a = tree.root().make_child<Probe>("a", &log);
    log.clear();
    // Queued before the step, yet run only after the process hooks, as "a" comes first in the log.
    tree.call_deferred([&] {
        log += "deferred ";
        a->queue_free();
        // A call queued by a running deferred call still runs in the same frame, ahead of the free
        // that was queued before it.
        tree.call_deferred([&] { log += "chained "; });
    });
    tree.step(0.016);
    EXPECT_EQ(log, "a deferred chained -a ");
}

TEST(SceneTree, TimeScaleScalesFrameTimeAndRejectsBadValues) {
    struct Clocked : Node {
        double total = 0;
        void process(double dt) override { total += dt; }
    };
    SceneTree tree;
    auto* n = tree.root().make_child<Clocked>();
    tree.set_time_scale(0.5);
    tree.step(0.1);
    EXPECT_DOUBLE_EQ(n->total, 0.05);
    EXPECT_DOUBLE_EQ(tree.frame_time(), 0.05);
    // The total has to be 0.25: 0.05 from the first step and 0.1 * 2 = 0.2 from the last. The step
    // under the NaN scale and the negative step must add nothing between them.
    tree.set_time_scale(std::nan(""));
    tree.step(0.1);
    tree.set_time_scale(2.0);
    tree.step(-1.0);
    tree.step(0.1);
    EXPECT_DOUBLE_EQ(n->total, 0.25);
}

TEST(SceneTree, MoveChildReordersSiblings) {
    std::string log;
    SceneTree tree;
    build(tree, {{"a", ""}, {"b", ""}, {"c", ""}}, &log);
    Node& r = tree.root();
    r.move_child(r.find_child("c"), 0);
    // After the first move the order is c a b. An index past the end means the last place, so a
    // goes behind b.
    r.move_child(r.find_child("a"), 99);
    log.clear();
    tree.step(0.016);
    EXPECT_EQ(log, "c b a ");
}

TEST(SceneFree, RemovingARunningNodeDirectlyQueuesItInstead) {
    // A node that detaches itself (or its own parent) from inside its process hook.
    struct Leaver : Node {
        bool parent_too = false;
        std::unique_ptr<Node> got = std::make_unique<Node>();
        void process(double) override {
            Node* target = parent_too ? parent() : this;
            // If the node were handed over here, the leaver would own itself, or its own parent,
            // through `got` and its handle would stay set. Queuing it instead lets the current
            // hook finish.
            got = target->parent()->remove_child(target);
        }
    };
    for (bool parent_too : {false, true}) {
        SceneTree tree;
        Node* holder = tree.root().make_child<Node>("holder");
        auto* leaver = holder->make_child<Leaver>();
        leaver->parent_too = parent_too;
        // Gives the walk something left to visit below the leaver after it has asked to be
        // removed.
        leaver->make_child<Node>("kid");
        eng::Handle<Node> h(leaver);
        tree.step(0.016);
        EXPECT_FALSE(h) << "freed at the end of the frame, parent_too=" << parent_too;
        // Removing the parent takes holder off the root, which leaves 0 children; otherwise only
        // the leaver goes and holder stays.
        EXPECT_EQ(tree.root().child_count(), parent_too ? 0u : 1u);
    }
}
