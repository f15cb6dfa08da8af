// The panels' requests: each panel_action record becomes one game-server request or one local
// call, by its "kind". Ids the server gave (item uids, slots, codes) go back exactly as the
// record holds them; counts and choices are read as integers or texts with their defaults.
// Nothing is remembered: the server's answers refresh the panels.
#include <array>
#include <string_view>

#include "game/core/quil_main.h"
#include "game/net/quil_requests.h"

namespace {

using eng::Json;
using eng::read_any;
using eng::read_bool;
using eng::read_int;
using eng::read_str;

// The result of the send is dropped here, so a request that does not go out is not tried again.
void send(QuilMain& m, const Json& msg) { m.net->send(msg); }

void on_teleport(QuilMain& m, const Json& act) {
    // Closed first, so the answer's new map is not seen under the world map page.
    m.panels->close();
    // A record without "map" leads to "town".
    m.actions._teleport(read_str(act, "map", "town"));
}

// The order matters: the flag flips first, then the panels get the current state, then they
// redraw. A refresh ahead of the sync would work from the old state.
void on_auto_toggle(QuilMain& m, const Json&) {
    m.autohunt._set_auto(!m.autohunt.auto_on);
    m._sync_panels();
    m.panels->refresh();
}

// A field missing from the record keeps its current value, so {"hp": 55} changes only the HP
// percent. Saving at once lets _load_config find both values at the next start.
void on_auto_settings(QuilMain& m, const Json& act) {
    m.autohunt.auto_hp_pct = read_int(act, "hp", m.autohunt.auto_hp_pct);
    m.autohunt.auto_mp_pct = read_int(act, "mp", m.autohunt.auto_mp_pct);
    m._save_config();
}

// The controller comes in as an argument, so lambdas without captures and plain functions both fit
// the pointer, and the table can be constexpr.
struct PanelAction {
    std::string_view kind;
    void (*run)(QuilMain&, const Json&);
};

// The array size must equal the number of rows. A spare slot would hold an empty kind and a null
// run, which a record with an empty "kind" would match and call. Most rows send a request;
// assign_skill stays local in the HUD, and set_mount and teleport go through actions.
constexpr std::array<PanelAction, 21> PANEL_ACTIONS = {{
    {"equip", [](QuilMain& m, const Json& a) { send(m, QuilRequests::equip(read_any(a, "uid"))); }},
    {"unequip", [](QuilMain& m, const Json& a) { send(m, QuilRequests::unequip(read_any(a, "slot"))); }},
    {"enhance", [](QuilMain& m, const Json& a) { send(m, QuilRequests::enhance(read_any(a, "uid"))); }},
    {"sell", [](QuilMain& m, const Json& a) { send(m, QuilRequests::sell(read_any(a, "uid"))); }},
    {"use_item",
     [](QuilMain& m, const Json& a) { send(m, QuilRequests::use_item(read_any(a, "uid"), read_int(a, "element", 0))); }},
    {"buy", [](QuilMain& m, const Json& a) { send(m, QuilRequests::buy(read_any(a, "item"), read_int(a, "qty", 1))); }},
    {"buy_gear",
     [](QuilMain& m, const Json& a) {
         // Tier and grade are read as integers and fall back to 0, while the slot passes through
         // as the record holds it.
         send(m, QuilRequests::buy_gear(read_int(a, "tier", 0), read_any(a, "slot"), read_int(a, "grade", 0)));
     }},
    {"noicong_up", [](QuilMain& m, const Json&) { send(m, QuilRequests::noicong_up()); }},
    {"assign_skill", [](QuilMain& m, const Json& a) { m.hud->assign_skill(read_int(a, "slot", 0), read_int(a, "skill", 0)); }},
    {"congphap_learn",
     [](QuilMain& m, const Json& a) {
         send(m, QuilRequests::congphap_learn(read_int(a, "slot", 0), read_str(a, "book")));
     }},
    {"set_skin",
     [](QuilMain& m, const Json& a) {
         // The toast follows the send directly and does not wait for the server's answer.
         send(m, QuilRequests::set_skin(read_str(a, "skin")));
         m.hud->toast("Đang thay trang phục…");
     }},
    {"set_mount", [](QuilMain& m, const Json& a) { m.actions._set_mount(read_str(a, "mount")); }},
    {"mount_preview",
     [](QuilMain& m, const Json& a) {
         // A record without "on" asks for the preview to be off.
         send(m, QuilRequests::mount_preview(read_bool(a, "on", false)));
         m.hud->toast("Đang bật/tắt xem trước tọa kỵ…");
     }},
    {"buy_phi_kiem", [](QuilMain& m, const Json& a) { send(m, QuilRequests::buy_phi_kiem(read_str(a, "id"))); }},
    {"set_phi_kiem", [](QuilMain& m, const Json& a) { send(m, QuilRequests::set_phi_kiem(read_str(a, "id"))); }},
    {"checkin", [](QuilMain& m, const Json&) { send(m, QuilRequests::checkin()); }},
    {"giftcode", [](QuilMain& m, const Json& a) { send(m, QuilRequests::giftcode(read_any(a, "code"))); }},
    {"rank", [](QuilMain& m, const Json& a) { send(m, QuilRequests::rank(read_str(a, "rank_kind", "level"))); }},
    {"teleport", on_teleport},
    {"auto_toggle", on_auto_toggle},
    {"auto_settings", on_auto_settings},
}};

}  // namespace

// Kinds are compared in table order and the first match ends the search; an unknown kind does
// nothing. For example, {"kind": "buy", "item": 7} reaches the "buy" row, which fills in a
// quantity of 1.
void QuilMain::_on_panel_action(const Json& act) {
    const std::string kind = read_str(act, "kind");
    for (const PanelAction& a : PANEL_ACTIONS) {
        if (a.kind == kind) {
            a.run(*this, act);
            return;
        }
    }
}
