#pragma once
// The main controller's monotonic millisecond clock: the scene tree's, so the frame loop and
// a hand-stepped test agree on the time.
#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"
#include "game/core/ports.h"

class QuilTreeClock : public QuilClockPort {
public:
    explicit QuilTreeClock(const eng::SceneTree& tree) : _tree(tree) {}
    int64_t now_msec() const override { return _tree.clock().msec(); }

private:
    const eng::SceneTree& _tree;
};
