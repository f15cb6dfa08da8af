// Random structural changes from every place a game makes them (process, signal handlers, timers,
// tasks, deferred calls), checked for consistency each frame. Run under ASan to catch lifetimes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"

using eng::Handle;
using eng::Node;
using eng::SceneTree;

namespace {

class Chaos : public Node {
public:
    explicit Chaos(std::mt19937* rng) : _rng(rng) {}

protected:
    // Per frame and node, in percent: 1 frees itself, 8 grow a child, 1 each for the other
    // changes; the rest only move. Frees take whole subtrees, so growth must outweigh them.
    void process(double) override {
        unsigned r = roll(100);
        if (r < 1) {
            queue_free();
        } else if (r < 9) {
            if (depth() < 6 && child_count() < 4) make_child<Chaos>(_rng);
        } else if (r == 9) {
            if (parent()) parent()->move_child(this, roll(4));
        } else if (r == 10) {
            set_visible(!visible());
        } else if (r == 11) {
            set_z_index(int(roll(200)) - 100);
        } else if (r == 12) {
            set_y_sort(!y_sort());
        } else if (r == 13) {
            tree()->start(pester(*tree(), roll(3)), this);
        } else if (r == 14) {
            free_later();
        } else if (r == 15) {
            drop_first_child_later();
        } else {
            set_position({float(roll(1280)), float(roll(720))});
        }
    }
    /** A timer's handler frees the node, if it still exists then. */
    void free_later() {
        Handle<Node> self(this);
        tree()->create_timer(0.01 * double(roll(5)))->timeout.connect_forever([self] {
            if (Node* n = self.get()) n->queue_free();
        });
    }
    /** Outside the walk a node may be detached and destroyed at once. */
    void drop_first_child_later() {
        Handle<Node> self(this);
        tree()->call_deferred([self] {
            Node* n = self.get();
            if (n && n->child_count() > 0) n->remove_child(n->child(0));
        });
    }
    void draw(eng::Canvas& c) override { c.circle({0, 0}, 3, {1, 1, 1, 1}); }

private:
    unsigned roll(unsigned n) { return unsigned((*_rng)() % n); }
    int depth() const {
        int d = 0;
        for (const Node* p = parent(); p; p = p->parent()) ++d;
        return d;
    }
    static eng::Task pester(SceneTree& t, unsigned frames) {
        for (unsigned i = 0; i < frames; ++i) co_await t.next_frame();
        co_await t.seconds(0.02);
        co_await t.frame_drawn();
    }
    std::mt19937* _rng;
};

/** Every node's parent link matches, and all are in the tree. */
void check_links(const Node& n, const SceneTree& tree, int& count) {
    ++count;
    EXPECT_EQ(n.tree(), &tree);
    for (size_t i = 0; i < n.child_count(); ++i) {
        EXPECT_EQ(n.child(i)->parent(), &n);
        check_links(*n.child(i), tree, count);
    }
}

}  // namespace

TEST(SceneStress, RandomChangesKeepTheTreeConsistent) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        SceneTree tree;
        std::vector<Handle<Node>> seen;
        int most = 0;
        for (int frame = 0; frame < 300; ++frame) {
            if (tree.root().child_count() < 8) seen.emplace_back(tree.root().make_child<Chaos>(&rng));
            tree.step(1.0 / 60);
            tree.draw(eng::Viewport{});
            tree.notify_frame_drawn();
            int count = 0;
            check_links(tree.root(), tree, count);
            ASSERT_LT(count, 100000) << "seed " << seed;
            most = std::max(most, count);
        }
        EXPECT_GT(most, 60) << "the tree grew enough to exercise nesting, seed " << seed;
        EXPECT_GT(tree.frame_count(), 0u);

        size_t alive = 0;
        for (auto& h : seen) alive += h ? 1 : 0;
        EXPECT_LT(alive, seen.size()) << "some nodes were freed, seed " << seed;
    }
}
