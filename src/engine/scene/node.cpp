/*
 * Keeps the node hierarchy and its ties to the scene tree consistent. Parents own children through
 * unique pointers, while the parent and tree links are plain pointers updated on every attach and
 * detach. Entering runs from the parent down and exiting from the children up, and both carry the
 * queued-for-freeing state into or out of the tree's queue.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"

namespace eng {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Handles that still hold the anchor locked at this moment read null instead of a dying node.
    if (_anchor) _anchor->node = nullptr;
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    raw->_parent = this;
    _children.push_back(std::move(child));
    if (_tree) raw->propagate_enter(_tree);
    return raw;
}

std::vector<std::unique_ptr<Node>>::iterator Node::slot_of(const Node* child) {
    return std::find_if(_children.begin(), _children.end(),
                        [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (slot_of(child) == _children.end()) return nullptr;
    // The count is raised while a walk is inside this subtree, so detaching now could let the
    // caller destroy a node whose hook is still on the stack.
    if (child->_busy > 0) {
        log_warn("[scene] remove_child on a node that is running; it is freed at the end of the frame instead");
        child->queue_free();
        return nullptr;
    }
    if (child->_tree) child->propagate_exit();
    auto it = slot_of(child);  // looked up again: exit hooks may have reordered the siblings
    if (it == _children.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    _children.erase(it);
    out->_parent = nullptr;
    return out;
}

void Node::move_child(Node* child, size_t index) {
    auto it = slot_of(child);
    if (it == _children.end()) return;
    std::unique_ptr<Node> keep = std::move(*it);
    _children.erase(it);
    // The index applies to the list without the child: moving A to 1 in A, B, C gives B, A, C.
    index = std::min(index, _children.size());
    _children.insert(_children.begin() + std::ptrdiff_t(index), std::move(keep));
}

Node* Node::find_child(std::string_view name, FindMode mode) const {
    for (auto& c : _children) {
        if (c->_name == name) return c.get();
        if (mode == FindMode::Recursive) {
            if (Node* found = c->find_child(name, mode)) return found;
        }
    }
    return nullptr;
}

void Node::queue_free() {
    if (_queued_free) return;
    if (!_parent) {
        log_warn("[scene] queue_free on a node without a parent; ignored");
        return;
    }
    // Outside a tree only the flag is set; propagate_enter() hands the node to the queue once it
    // joins one.
    _queued_free = true;
    if (_tree) _tree->queue_free_node(this);
}

std::shared_ptr<detail::NodeAnchor> Node::anchor() const {
    if (!_anchor) _anchor = std::make_shared<detail::NodeAnchor>(detail::NodeAnchor{const_cast<Node*>(this)});
    return _anchor;
}

std::weak_ptr<const void> Node::lifetime() const { return std::shared_ptr<const void>(anchor()); }

Affine2 Node::global_transform() const {
    Affine2 m = transform();
    // Each ancestor multiplies from the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = _parent; p; p = p->_parent) m = p->transform() * m;
    return m;
}

bool Node::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->_parent) {
        if (!n->_visible) return false;
    }
    return true;
}

void Node::propagate_enter(SceneTree* tree) {
    if (_tree) return;  // already entered (added by an enter hook higher up)
    _tree = tree;
    _redraw = true;
    if (_queued_free) tree->queue_free_node(this);
    enter_tree();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->propagate_enter(tree);
}

void Node::propagate_exit() {
    if (!_tree) return;
    for (size_t i = _children.size(); i-- > 0;) {
        // Checked again each round because an exit hook may have removed siblings and shortened
        // the list.
        if (i < _children.size()) _children[i]->propagate_exit();
    }
    exit_tree();
    // Must precede clearing _tree, and keeps the queue free of pointers to nodes that have left.
    if (_queued_free) _tree->unqueue_free_node(this);
    _tree = nullptr;
}

}  // namespace eng
