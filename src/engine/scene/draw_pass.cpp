/*
 * Turns the node tree into one flat list of draw items. A walk from the root combines each node's
 * transform, colour, z and clip with its parent's, refreshes stale recordings and collects items
 * in tree order; a counting sort then arranges them by z. Items point at the nodes' own draw
 * lists, so a recording is reused until its node asks for another.
 */
#include "engine/scene/draw_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace eng {

namespace {

/** Window-pixel bounds of a local rectangle under a transform. */
Rect2 bounds_of(const Rect2& r, const Affine2& m) {
    // All four corners are needed because a rotation can make any of them the extreme. The result
    // is the enclosing upright box: a 10 x 10 clip turned 45 degrees becomes about 14.1 x 14.1.
    Vec2 p[4] = {m.apply(r.position()), m.apply({r.x + r.w, r.y}), m.apply(r.end()), m.apply({r.x, r.y + r.h})};
    Vec2 lo = p[0], hi = p[0];
    for (const Vec2& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return {lo, hi - lo};
}

bool finite(const Affine2& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

const std::vector<DrawItem>& DrawPass::run(Node& root, const Viewport& pixels) {
    _found.clear();
    _z.clear();
    _sorted.clear();
    // The range starts inverted, so the first item found sets both ends.
    _z_lo = Node::Z_MAX;
    _z_hi = Node::Z_MIN;
    Context top{pixels.canvas_to_window(), Color(), 0, pixels.window_rect()};
    visit(root, top);
    order_by_z();
    return _items;
}

void DrawPass::order_by_z() {
    _items.resize(_found.size());
    if (_found.empty()) return;
    size_t range = size_t(_z_hi - _z_lo) + 1;
    _slots.assign(range + 1, 0);
    // Counts sit one slot late so that the running sum gives each z its first output index. For z
    // values 5, 3, 5 the slots become 0, 1, 1, 3: the 3 goes to index 0 and the 5s to 1 and 2, in
    // tree order.
    for (int z : _z) ++_slots[size_t(z - _z_lo) + 1];
    for (size_t i = 1; i <= range; ++i) _slots[i] += _slots[i - 1];
    for (size_t i = 0; i < _found.size(); ++i) _items[_slots[size_t(_z[i] - _z_lo)]++] = _found[i];
}

void DrawPass::record(Node& node) {
    if (!node._redraw) return;
    node._redraw = false;  // cleared first: a draw that asks again redraws next frame
    node._draw_list.clear();
    Canvas canvas(node._draw_list, &_triangulator);
    node.draw(canvas);
}

void DrawPass::visit(Node& node, const Context& parent) {
    // Returning before record() leaves a hidden node's redraw request pending until it is shown.
    if (!node._visible) return;
    Context ctx;
    ctx.transform = parent.transform * node.transform();
    if (!finite(ctx.transform)) return;  // a node placed at NaN or infinity cannot be drawn anywhere
    ctx.modulate = parent.modulate * node._modulate;
    int z = node._z_mode == ZMode::Relative ? parent.z + node._z_index : node._z_index;
    ctx.z = clamp(z, Node::Z_MIN, Node::Z_MAX);
    ctx.clip = node._clip ? parent.clip.intersection(bounds_of(*node._clip, ctx.transform)) : parent.clip;
    record(node);
    if (!node._draw_list.empty()) {
        _found.push_back(DrawItem{&node._draw_list, ctx.transform, ctx.modulate, node._blend, ctx.clip});
        _z.push_back(ctx.z);
        _z_lo = std::min(_z_lo, ctx.z);
        _z_hi = std::max(_z_hi, ctx.z);
    }
    visit_children(node, ctx);
}

void DrawPass::visit_children(Node& node, const Context& ctx) {
    if (!node._y_sort) {
        for (size_t i = 0; i < node._children.size(); ++i) visit(*node._children[i], ctx);
        return;
    }
    // The children's lists share one stack, so nested y-sorting nodes allocate nothing.
    size_t base = _sorted.size();
    for (size_t i = 0; i < node._children.size(); ++i) {
        Node* n = node._children[i].get();
        float y = std::isnan(n->_position.y) ? 0.0f : n->_position.y;  // NaN would break the order
        _sorted.push_back(YEntry{y, uint32_t(i), n});
    }
    std::sort(_sorted.begin() + std::ptrdiff_t(base), _sorted.end(), [](const YEntry& a, const YEntry& b) {
        return a.y != b.y ? a.y < b.y : a.order < b.order;
    });
    size_t end = _sorted.size();
    // Read by index, since nested y-sorting nodes push onto the same vector and may move its
    // storage; each cuts it back to this end before returning.
    for (size_t i = base; i < end; ++i) visit(*_sorted[i].node, ctx);
    _sorted.resize(base);
}

}  // namespace eng
