#pragma once
// The shop (the host's _build_shop): the purse and two tabs; on the items tab the list
// "shop_items" of the game data's shop entries, each bought one at a time; on the gear tab
// (_build_shop_gear, quil_shop_gear.cpp) ten realm tiers, five grades, the chosen set's heading and
// the list "shop_gear" of its thirteen pieces. The client checks no funds: the server decides.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/panels/quil_panel_page.h"

namespace eng {
class Node;
}

class QuilShopPage : public QuilPanelPage {
public:
    static constexpr eng::Rect2 LIST{0, 50, 764, 474};       /**< the items tab's list */
    static constexpr eng::Rect2 GEAR_LIST{0, 212, 764, 312};  /**< the gear tab's list */
    static constexpr float CONTENT_W = 748.0f;

    void build(QuilPanels& host, eng::Control& body) override;

    /** A shop entry's item id: its "item", else "id", else "def"; "" for none. */
    static std::string entry_id(const eng::Json& entry);
    /** The picture of a shop item: by its id's kind, else the picture named after a plain id. */
    static std::optional<std::string> icon_path(std::string_view id);

private:
    static void tabs(QuilPanels& host, eng::Control& body);
    static void items(QuilPanels& host, eng::Control& body);
    static void item_row(QuilPanels& host, eng::Node& list, const eng::Json& entry);
    /** The gear tab: quil_shop_gear.cpp. */
    static void gear(QuilPanels& host, eng::Control& body);
    static void tier_buttons(QuilPanels& host, eng::Control& body, int level);
    static void grade_buttons(QuilPanels& host, eng::Control& body);
    static void gear_row(QuilPanels& host, eng::Node& list, std::string_view slot);
};
