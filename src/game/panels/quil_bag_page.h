#pragma once
// The bag (the host's _build_inventory): the page row and the purse, the character card, the
// thirteen worn slots, the bag's grid with its filter tabs and sorting, and, while an item is
// selected (_find_item: QuilBagRules::find_item), its popup (QuilBagPopup). Body geometry, which the self-test's clicks rely on: the
// bag card at (262, 44), 502 x 470; in it the grid at (8, 50), six columns of 76 x 82 cells 6 px
// apart, four rows tall; the card's point (138, 456) is an empty spot.
#include "engine/core/math.h"
#include "game/panels/quil_panel_page.h"

namespace eng {
class Node;
}

class QuilBagPage : public QuilPanelPage {
public:
    static constexpr eng::Rect2 BAG_CARD{262, 44, 502, 470};
    static constexpr eng::Rect2 GRID{8, 50, 494, 346};   /**< in the bag card; the list reaches its edge */
    static constexpr eng::Vec2 CELL{76, 82};
    static constexpr float GAP = 6.0f;
    static constexpr int COLUMNS = 6;
    static constexpr int MIN_CELLS = 24;                 /**< four rows, filled with empty cells */

    void build(QuilPanels& host, eng::Control& body) override;

private:
    static void page_row(QuilPanels& host, eng::Control& body);
    static void character_card(QuilPanels& host, eng::Control& body);
    static void worn_column(QuilPanels& host, eng::Control& body);
    static void bag_card(QuilPanels& host, eng::Control& body);
    static void grid(QuilPanels& host, eng::Node& card);
    static void bottom_row(QuilPanels& host, eng::Node& card);
};
