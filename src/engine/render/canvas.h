#pragma once
// The drawing API a node uses in its draw callback: it writes commands into a DrawList.
#include "engine/render/draw_list.h"

namespace eng {

class Canvas {
public:
    explicit Canvas(DrawList& out) : _out(out) {}

private:
    DrawList& _out;
};

}  // namespace eng
