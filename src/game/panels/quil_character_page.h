#pragma once
// The character sheet (the host's _build_character): the figure card on the left with the worn
// outfit and mount, the wardrobe button and the companions; the name, the sect line and the
// status list (QuilCharacterLines::rows) at the upper right; the inner-power button and a note at
// the lower right. The status list "status" is a direct child of the body laid over the upper
// card's inner area, so the self-test can scroll it to its end.
#include "engine/core/math.h"
#include "game/panels/quil_panel_page.h"

namespace eng {
class Node;
}

class QuilCharacterPage : public QuilPanelPage {
public:
    static constexpr eng::Rect2 FIGURE_CARD{0, 0, 250, 524};
    static constexpr eng::Rect2 STATUS_CARD{262, 0, 502, 380};
    static constexpr eng::Rect2 STATUS_LIST{270, 84, 486, 288};  /**< in the body, over the card */
    static constexpr eng::Rect2 POWER_CARD{262, 388, 502, 136};
    static constexpr float KEY_W = 164.0f;
    static constexpr float ROW_GAP = 4.0f;
    static constexpr int NOICONG_MAX = 50;

    void build(QuilPanels& host, eng::Control& body) override;

    /** A row's height for its key and value heights: the taller, at least the minimum, plus 3, whole. */
    static float row_height(float key_h, float value_h, bool power);

private:
    static void figure_card(QuilPanels& host, eng::Control& body);
    static void status_card(QuilPanels& host, eng::Control& body);
    static void status_list(QuilPanels& host, eng::Control& body);
    static void power_card(QuilPanels& host, eng::Control& body);
};
