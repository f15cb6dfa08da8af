#pragma once
// Walks the visible tree, re-records the nodes that asked for a redraw, and lists every node that
// has commands as a DrawItem, ordered by resolved z, then tree order (y-sorted where asked).
// Every item is clipped to the canvas's area so that the spare band stays empty.
// Per frame it allocates nothing once its buffers have grown to the tree's size.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_item.h"
#include "engine/scene/viewport.h"

namespace eng {

class Node;

class DrawPass {
public:
    /** The frame's items, valid until the next run or until a listed node is freed. */
    const std::vector<DrawItem>& run(Node& root, const Viewport& pixels);
    const std::vector<DrawItem>& items() const { return _items; }

private:
    struct Key {
        int z;
        uint32_t seq;  /**< tree order */
    };
    struct Context {
        Affine2 transform;  /**< local -> window pixels */
        Color modulate;
        int z;
        Rect2 clip;         /**< window pixels */
    };
    void visit(Node& node, const Context& parent);
    void visit_children(Node& node, const Context& ctx);
    static void record(Node& node);

    std::vector<DrawItem> _found;   /**< in tree order */
    std::vector<Key> _keys;         /**< one per found item */
    std::vector<uint32_t> _order;   /**< sorted indices into _found */
    std::vector<Node*> _sorted;     /**< stack of y-sorted child lists */
    std::vector<DrawItem> _items;
};

}  // namespace eng
