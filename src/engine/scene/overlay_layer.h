#pragma once
// A node that lifts its subtree into a draw layer of its own: an absolute z at the start of the
// layer's band, so that everything in a later layer draws over everything in an earlier one
// whatever z the nodes inside use (relative z within a band of Z_BAND). Within a layer the
// usual order holds: z, then tree order.
#include "engine/scene/node.h"

namespace eng {

/** The program's layers, back to front. */
enum class Layer : int {
    World = 0,      /**< the map and everything on it */
    Interface = 1,  /**< HUD, panels, screens and dialogs */
    Keyboard = 2,   /**< the on-screen keyboard, over every screen */
};

class OverlayLayer : public Node {
public:
    /** z units of one layer; nodes inside should keep their relative z below this. */
    static constexpr int Z_BAND = 1000;

    explicit OverlayLayer(Layer layer, std::string name = {}) : Node(std::move(name)) {
        set_z_mode(ZMode::Absolute);
        set_z_index(int(layer) * Z_BAND);
    }
};

}  // namespace eng
