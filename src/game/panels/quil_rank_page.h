#pragma once
// The ranking (the host's _build_rank_placeholder): two tabs that ask the server for a ranking and
// the first twelve rows it last sent (show_rank), one line each; no scrolling.
#include <string>

#include "engine/io/json.h"
#include "game/panels/quil_panel_page.h"

class QuilRankPage : public QuilPanelPage {
public:
    static constexpr int MAX_ROWS = 12;

    void build(QuilPanels& host, eng::Control& body) override;

    /** "🥇", "🥈", "🥉", then "4.", "5.", … for places counted from 1. */
    static std::string place_text(int place);
};
