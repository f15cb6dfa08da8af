// The HUD's menu entries: AUTO on and off, the ranking (asked of the server when its panel
// opens) and the other panels, which get the current state first; and the sect choice's answer.
#include <array>

#include "game/core/quil_main.h"
#include "game/net/quil_requests.h"

namespace {

constexpr std::array<std::string_view, 10> PANEL_KINDS = {"shop", "inventory", "character", "skin", "checkin",
                                                          "giftcode", "map", "skills", "law", "congphap"};

}  // namespace

void QuilMain::_on_menu(std::string_view which) {
    if (which == "auto_toggle") {
        autohunt._set_auto(!autohunt.auto_on);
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

void QuilMain::_on_sect_chosen(int sect, int branch, int element) {
    net->send(QuilRequests::join_sect(sect, branch, element));
    if (sect_choice) sect_choice->hide_choice();
    hud->toast("Đang bái nhập " + _defs->sect_name(sect) + " · " + _defs->branch_name(sect, branch) + " · hệ " +
               _defs->element_name(element) + "…");
}
