/*
 * Drives one frame over the node tree and owns the queues that postpone risky work. Input, timers,
 * tasks and the process walk may all request deferred calls or node removal, which are carried out
 * once the walk has finished. Drawing goes through the draw pass separately and does not advance
 * time.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

SceneTree::SceneTree(std::unique_ptr<Node> root)
    : _root(root ? std::move(root) : std::make_unique<Node>("root")), _input(*_root) {
    _root->propagate_enter(this);
}

SceneTree::~SceneTree() {
    // Tasks go first, while the nodes still exist; exit hooks then run with the tree's members
    // still alive.
    _tasks.clear();
    _root->propagate_exit();
    _free_queue.clear();
}

void SceneTree::set_time_scale(double s) { _time_scale = positive_or(s, 0.0); }

void SceneTree::step(double raw_dt) {
    if (!std::isfinite(raw_dt) || raw_dt < 0.0) raw_dt = 0.0;
    _dt = raw_dt * _time_scale;
    ++_frames;
    _input.dispatch();
    _timers.advance(_dt);
    _tasks.begin_frame(_dt);
    process_node(*_root, _dt);
    run_deferred();
    free_queued();
}

void SceneTree::process_node(Node& node, double dt) {
    Node::BusyGuard busy(node);
    if (node._processing) node.process(dt);
    // Index loop: children added during the walk are processed in this frame too.
    for (size_t i = 0; i < node._children.size(); ++i) process_node(*node._children[i], dt);
}

void SceneTree::run_deferred() {
    size_t ran = 0;
    while (!_deferred.empty()) {
        // Swapping lets a call queue more without growing the vector being iterated; the additions
        // form the next batch. The limit is tested between batches, so a started batch always
        // completes.
        _running_deferred.swap(_deferred);
        for (auto& fn : _running_deferred) {
            if (fn) fn();
        }
        ran += _running_deferred.size();
        _running_deferred.clear();
        if (ran >= MAX_DEFERRED_PER_STEP) {
            log_warn("[scene] deferred calls keep queueing more; the rest wait for the next frame");
            break;
        }
    }
}

void SceneTree::free_queued() {
    // Runs outside every walk, so no queued node is busy here.
    while (!_free_queue.empty()) {
        Node* n = _free_queue.back();
        _free_queue.pop_back();
        // remove_child() runs the exit walk before destruction, which also takes queued
        // descendants off the queue, so no pointer to a destroyed child stays behind.
        if (Node* p = n->parent()) p->remove_child(n);  // destroyed here, with its subtree
    }
}

const std::vector<DrawItem>& SceneTree::draw(const Viewport& pixels) { return _draw.run(*_root, pixels); }

void SceneTree::notify_frame_drawn() { _tasks.end_draw(); }

void SceneTree::start(Task task, const Node* owner) {
    if (owner) {
        _tasks.start(std::move(task), owner->lifetime());
    } else {
        _tasks.start(std::move(task));
    }
}

void SceneTree::quit(int exit_code) {
    _quit = true;
    _exit_code = exit_code;
}

void SceneTree::queue_free_node(Node* node) { _free_queue.push_back(node); }

void SceneTree::unqueue_free_node(Node* node) { std::erase(_free_queue, node); }

}  // namespace eng
