#pragma once
// A node's recorded drawing commands, in the node's local coordinates. The scene keeps one
// list per node and replays it every frame until the node asks for a redraw.
// (The command set itself is the renderer's; this header is the contract with the scene.)
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class BlendMode { Normal, Additive };

class DrawList {
public:
    void clear() { _size = 0; }
    bool empty() const { return _size == 0; }

private:
    friend class Canvas;
    size_t _size = 0;
};

}  // namespace eng
