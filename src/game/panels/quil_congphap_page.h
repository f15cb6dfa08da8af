#pragma once
// The passive books (the host's _build_congphap): a fixed paragraph, the three book slots that
// open with level (the chosen one, _cp_slot, highlighted; choosing sends nothing), and one row per
// book of the game data with its effects scaled for the player's copy and the request to learn an
// owned book into the chosen slot ("congphap_learn"). Rules: QuilBookRules.
#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/panels/quil_panel_page.h"

namespace eng {
class Node;
}

class QuilCongphapPage : public QuilPanelPage {
public:
    static constexpr eng::Color SLOT_CHOSEN_BG{0.3f, 0.2f, 0.08f, 0.97f};
    static constexpr eng::Color SLOT_BG{0.22f, 0.12f, 0.06f, 0.97f};
    static constexpr eng::Color LEARNED{0.55f, 0.95f, 0.6f};

    void build(QuilPanels& host, eng::Control& body) override;

private:
    static void paragraph(eng::Node& list);
    static void slot_row(QuilPanels& host, eng::Node& list, const eng::Json& rec, int i);
    static void book_row(QuilPanels& host, eng::Node& list, const eng::Json& rec, const eng::Json& book);
};
