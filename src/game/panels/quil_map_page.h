#pragma once
// The world map (the host's _build_map): sixteen teleport entries in two columns, eight rows,
// each with its name, a line and "Đến" when the player's level reaches its gate.
#include <array>
#include <string_view>

#include "game/panels/quil_panel_page.h"

class QuilMapPage : public QuilPanelPage {
public:
    struct Entry {
        std::string_view map;
        std::string_view name;
        std::string_view line;
        int gate;  /**< level needed to go there */
    };
    static const std::array<Entry, 16> ENTRIES;

    void build(QuilPanels& host, eng::Control& body) override;
};
