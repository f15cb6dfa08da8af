#pragma once
// Walks the visible tree, re-records the nodes that asked for a redraw, and lists every node that
// has commands as a DrawItem, ordered by resolved z, then tree order (y-sorted where asked).
// Every item is clipped to the canvas's area so that the spare band stays empty.
// Per frame it allocates nothing once its buffers have grown to the tree's size; the z order is a
// stable counting sort over the frame's z range.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_item.h"
#include "engine/render/polygon_triangulator.h"
#include "engine/scene/viewport.h"

namespace eng {

class Node;

class DrawPass {
public:
    /** The frame's items, valid until the next run or until a listed node is freed. */
    const std::vector<DrawItem>& run(Node& root, const Viewport& pixels);
    const std::vector<DrawItem>& items() const { return _items; }

private:
    /** A child of a y-sorting node, waiting to be visited in order of y. */
    struct YEntry {
        float y;
        uint32_t order;  /**< index among the siblings: ties keep it */
        Node* node;
    };
    struct Context {
        Affine2 transform;  /**< local -> window pixels */
        Color modulate;
        int z;
        Rect2 clip;         /**< window pixels */
    };
    void visit(Node& node, const Context& parent);
    void visit_children(Node& node, const Context& ctx);
    void record(Node& node);

    void order_by_z();

    std::vector<DrawItem> _found;   /**< in tree order */
    std::vector<int> _z;            /**< resolved z of each found item */
    int _z_lo = 0, _z_hi = 0;       /**< range of _z this frame */
    std::vector<uint32_t> _slots;   /**< counting sort: first output slot per z */
    std::vector<YEntry> _sorted;    /**< stack of y-sorted child lists */
    std::vector<DrawItem> _items;
    PolygonTriangulator _triangulator;  /**< shared by every node's canvas: stays grown */
};

}  // namespace eng
