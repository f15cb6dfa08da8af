/*
 * Puts back what a group changed: the destructor restores the speed and then resumes the paused
 * nodes. Both steps can also be called earlier by hand, since each clears its own record and then
 * finds nothing left to undo.
 */
#include "game/selftest/quil_selftest_scope.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

QuilSelftestScope::~QuilSelftestScope() {
    normal_speed();
    resume_all();
}

void QuilSelftestScope::slow(double scale) {
    _tree.set_time_scale(scale);
    _slowed = true;
}

void QuilSelftestScope::normal_speed() {
    if (!_slowed) return;
    _tree.set_time_scale(1.0);
    _slowed = false;
}

void QuilSelftestScope::pause(eng::Node& node) {
    if (!node.is_processing()) return;  // paused by someone else: not this scope's to resume
    node.set_processing(false);
    _paused.push_back(node.handle());
}

void QuilSelftestScope::resume_all() {
    for (const eng::Handle<eng::Node>& h : _paused) {
        if (eng::Node* n = h.get()) n->set_processing(true);
    }
    _paused.clear();
}
