#pragma once
// The gift code (the host's _build_giftcode): a line, the centred code field and "Nhận quà". The
// field is the page's carried field: made when the page opens, it stays in the body across
// rebuilds (text, caret, focus and keyboard kept), so a refresh never eats a half-typed code.
#include "engine/core/math.h"
#include "game/panels/quil_panel_page.h"

namespace eng {
class LineEdit;
}

class QuilGiftcodePage : public QuilPanelPage {
public:
    static constexpr eng::Rect2 FIELD{182, 130, 400, 60};

    void build(QuilPanels& host, eng::Control& body) override;

    /** Sends the field's trimmed text as "giftcode" and empties the field; a blank field does nothing. */
    static void submit(QuilPanels& host, eng::LineEdit& field);
};
