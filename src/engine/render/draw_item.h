#pragma once
// One entry of a frame's draw order, produced by the scene tree and consumed by the renderer:
// a node's recorded list with the node's full transform (node, parents, canvas stretch).
#include <optional>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace eng {

struct DrawItem {
    const DrawList* list = nullptr;
    Affine2 transform;              /**< local -> window pixels */
    Color modulate;                 /**< product of the node's and its parents' modulate */
    BlendMode blend = BlendMode::Normal;
    std::optional<Rect2> clip;      /**< scissor in window pixels, when an ancestor clips */
};

}  // namespace eng
