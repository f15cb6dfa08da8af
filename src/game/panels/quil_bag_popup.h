#pragma once
// The bag's item popup, over the right part of the grid: a shade over the body that lets presses
// through, and the card with the item's framed icon, title, detail lines, enhancement milestones
// and set resonance, the comparison with the worn piece, and its actions stacked from the bottom
// up (sell; equip, unequip, the element reversal's five elements or use; for gear the
// enhancement preview). Actions only emit requests: the server's answer rebuilds the page.
#include "engine/core/math.h"
#include "engine/io/json.h"

namespace eng {
class Control;
class Node;
}  // namespace eng
class QuilPanels;

class QuilBagPopup {
public:
    QuilBagPopup() = delete;

    static constexpr eng::Rect2 RECT{448, 44, 308, 470};  /**< in the body: (448, 44) to (756, 514) */
    static constexpr eng::Color SHADE{0.02f, 0.01f, 0.0f, 0.45f};

    static void build(QuilPanels& host, eng::Control& body, const eng::Json& item);

private:
    static void icon_frame(QuilPanels& host, eng::Node& card, const eng::Json& item);
    /** Detail lines, milestones and resonance from DETAIL_TOP; where the stack ends. */
    static float texts(QuilPanels& host, eng::Node& card, const eng::Json& item);
    static void actions(QuilPanels& host, eng::Node& card, const eng::Json& item);
    static void enhance_block(QuilPanels& host, eng::Node& card, const eng::Json& item);
};
