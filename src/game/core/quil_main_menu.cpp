// The HUD's menu entries: AUTO on and off, the ranking (asked of the server when its panel
// opens) and the other panels, which get the current state first.
#include <array>

#include "game/core/quil_main.h"
#include "game/net/quil_requests.h"

namespace {

constexpr std::array<std::string_view, 10> PANEL_KINDS = {"shop", "inventory", "character", "skin", "checkin",
                                                          "giftcode", "map", "skills", "law", "congphap"};

}  // namespace

void QuilMain::_on_menu(std::string_view which) {
    if (which == "auto_toggle") {
        _set_auto(!auto_on);
        return;
    }
    if (which == "rank") {
        // A second press closes the open ranking, and then there is nothing to ask.
        panels->open_panel("rank");
        if (panels->is_open()) net->send(QuilRequests::rank(panels->rank_kind()));
        return;
    }
    for (std::string_view kind : PANEL_KINDS) {
        if (which != kind) continue;
        _sync_panels();
        panels->open_panel(kind);
        return;
    }
}
