#pragma once
// What a group of the full run changes of the whole client and must put back, whichever way the
// group ends (its last line, an early return, or its task dropped with the run): the tree's time
// scale back to 1 and every node it paused processing again. Nodes are held by handle, so one
// freed meanwhile (an actor replaced by a new entry) is simply skipped.
#include <vector>

#include "engine/scene/handle.h"

namespace eng {
class Node;
class SceneTree;
}  // namespace eng

class QuilSelftestScope {
public:
    explicit QuilSelftestScope(eng::SceneTree& tree) : _tree(tree) {}
    ~QuilSelftestScope();
    QuilSelftestScope(const QuilSelftestScope&) = delete;
    QuilSelftestScope& operator=(const QuilSelftestScope&) = delete;

    /** Every frame time, timer and effect age runs at this share of its speed (the monotonic
     *  clock does not). */
    void slow(double scale);
    /** Time scale 1 again. */
    void normal_speed();
    /** Stops the node's own per-frame update; it is still drawn, from its current state. */
    void pause(eng::Node& node);
    /** Every node paused through this scope updates again. */
    void resume_all();

private:
    eng::SceneTree& _tree;
    bool _slowed = false;
    std::vector<eng::Handle<eng::Node>> _paused;
};
