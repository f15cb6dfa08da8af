#include "engine/scene/draw_pass.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace eng {

namespace {

/** Window-pixel bounds of a local rectangle under a transform. */
Rect2 bounds_of(const Rect2& r, const Affine2& m) {
    Vec2 p[4] = {m.apply(r.position()), m.apply({r.x + r.w, r.y}), m.apply(r.end()), m.apply({r.x, r.y + r.h})};
    Vec2 lo = p[0], hi = p[0];
    for (const Vec2& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return {lo, hi - lo};
}

}  // namespace

const std::vector<DrawItem>& DrawPass::run(Node& root, const Viewport& pixels) {
    _found.clear();
    _keys.clear();
    _sorted.clear();
    Context top{pixels.canvas_to_window(), Color(), 0, pixels.window_rect()};
    visit(root, top);
    _order.resize(_found.size());
    for (uint32_t i = 0; i < _order.size(); ++i) _order[i] = i;
    std::sort(_order.begin(), _order.end(), [this](uint32_t a, uint32_t b) {
        const Key &ka = _keys[a], &kb = _keys[b];
        return ka.z != kb.z ? ka.z < kb.z : ka.seq < kb.seq;
    });
    _items.clear();
    for (uint32_t i : _order) _items.push_back(_found[i]);
    return _items;
}

void DrawPass::record(Node& node) {
    if (!node._redraw) return;
    node._redraw = false;  // cleared first: a draw that asks again redraws next frame
    node._draw_list.clear();
    Canvas canvas(node._draw_list);
    node.draw(canvas);
}

void DrawPass::visit(Node& node, const Context& parent) {
    if (!node._visible) return;
    Context ctx;
    ctx.transform = parent.transform * node.transform();
    ctx.modulate = parent.modulate * node._modulate;
    int z = node._z_mode == ZMode::Relative ? parent.z + node._z_index : node._z_index;
    ctx.z = clamp(z, Node::Z_MIN, Node::Z_MAX);
    ctx.clip = node._clip ? parent.clip.intersection(bounds_of(*node._clip, ctx.transform)) : parent.clip;
    record(node);
    if (!node._draw_list.empty()) {
        _found.push_back(DrawItem{&node._draw_list, ctx.transform, ctx.modulate, node._blend, ctx.clip});
        _keys.push_back(Key{ctx.z, uint32_t(_keys.size())});
    }
    visit_children(node, ctx);
}

void DrawPass::visit_children(Node& node, const Context& ctx) {
    if (!node._y_sort) {
        for (size_t i = 0; i < node._children.size(); ++i) visit(*node._children[i], ctx);
        return;
    }
    // Stable insertion sort by y on a shared stack: no allocation, and lists that were already
    // sorted last frame cost one pass.
    size_t base = _sorted.size();
    for (auto& c : node._children) {
        Node* n = c.get();
        size_t j = _sorted.size();
        _sorted.push_back(n);
        while (j > base && _sorted[j - 1]->_position.y > n->_position.y) {
            _sorted[j] = _sorted[j - 1];
            --j;
        }
        _sorted[j] = n;
    }
    size_t end = _sorted.size();
    for (size_t i = base; i < end; ++i) visit(*_sorted[i], ctx);
    _sorted.resize(base);
}

}  // namespace eng
