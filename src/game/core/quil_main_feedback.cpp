// Small services other features lean on: banner, arrival line, the quest tracker's
// record, the hand-over of the state to the panels and the switch to the game view.
#include "game/core/quil_main.h"

#include <algorithm>

#include "game/net/quil_server_msgs.h"

using eng::Json;

namespace {

// Turns server records into what the player sees: reward and arrival texts, banners and the quest
// record for the tracker. It also hands the current state to the panels and switches from the
// account screens to the game view. _normalize_quest serves both the entry reply and later quest
// messages, so the two give the tracker the same shape.
std::string reward_text(const Json& reward, const QuilDefsPort& defs) {
    std::vector<std::string> parts;
    int64_t tuvi = eng::read_int64(reward, "tuvi", 0);
    int64_t stones = eng::read_int64(reward, "stones", 0);
    if (tuvi > 0) parts.push_back(std::to_string(tuvi) + " tu vi");
    if (stones > 0) parts.push_back(std::to_string(stones) + " Linh Thạch");
    for (const Json& item : eng::read_arr(reward, "items")) {
        if (!item.is_object()) continue;
        parts.push_back(defs.item_name(eng::read_str(item, "def")) + " x" +
                        std::to_string(eng::read_int(item, "qty", 1)));
    }
    std::string out;
    // The separator goes only between parts: 50 tuvi, no stones and one item without a qty give
    // "50 tu vi · <item> x1".
    for (const std::string& p : parts) out += (out.empty() ? "" : " · ") + p;
    return out;
}

std::string first_text(const Json& rec, std::string_view a, std::string_view b) {
    std::string v = eng::read_str(rec, a);
    return v.empty() ? eng::read_str(rec, b) : v;
}

}  // namespace

void QuilMain::show_banner(std::string_view text, std::string_view sub, double dur) {
    _screens->show_banner(text, sub, dur);
}

std::string QuilMain::_arrival_line() const {
    Json id = world->map_identity();
    return eng::read_str(id, "title") + " — " + eng::read_str(id, "sub");
}

void QuilMain::_show_arrival(bool respawn) {
    _arrival_text = _arrival_line();
    Json id = world->map_identity();
    std::string title = eng::read_str(id, "title");
    std::string sub = eng::read_str(id, "sub");
    if (respawn) {
        show_banner("Hồi sinh tại " + title, "HP/MP đã đầy · " + sub, 2.6);
    } else {
        show_banner(title, sub, 2.4);
    }
    // Handed over on each arrival, after the banner; a missing level counts as 0.
    world->set_player_level(eng::read_int(_state(), "level", 0));
}

Json QuilMain::_normalize_quest(const Json& msg) const {
    const Json& server = eng::read_obj(msg, "quest");
    // No quest gives an empty object, not null.
    if (server.empty()) return Json::object();
    Json q = server;
    const Json& objective = eng::read_any(server, "objective");
    // An object objective is flattened to the quest's description, and its target wins over the
    // quest's own: an objective target of 10 beats a quest target of 5, and with neither it is 0.
    if (objective.is_object()) {
        q["objective"] = eng::read_str(server, "desc");
        q["target"] = eng::read_int(objective, "target", eng::read_int(server, "target", 0));
    } else {
        q["objective"] = eng::id_text(objective);
    }
    // A numeric progress beside the quest overrides the one inside it: 3 outside and 1 inside give
    // 3. With neither, the key stays absent.
    if (const Json* p = eng::find_key(msg, "progress"); p && p->is_number()) {
        q["progress"] = eng::as_int(*p);
    } else if (const Json* own = eng::find_key(server, "progress")) {
        q["progress"] = eng::as_int(*own);
    }
    const Json& reward = eng::read_any(server, "reward");
    // Replaces the reward object with display text; a reward of another kind stays as the server
    // sent it.
    if (reward.is_object()) q["reward"] = reward_text(reward, *_defs);
    q["map"] = first_text(server, "hintMap", "map");
    return q;
}

// The panels work from what is assigned here, so call this again whenever the bag, worn items or
// autohunt settings are replaced.
void QuilMain::_sync_panels() {
    panels->self_state = self_state;
    panels->items = inventory;
    panels->equipped = equipped;
    panels->auto_on = autohunt.auto_on;
    panels->auto_hp_pct = autohunt.auto_hp_pct;
    panels->auto_mp_pct = autohunt.auto_mp_pct;
}

void QuilMain::_enter_game() {
    _screens->hide_login();
    _screens->hide_create();
    world->set_visible(true);
    hud->set_visible(true);
    // From here on keys are accepted and network notices appear as toasts, not on the login status
    // line; a refused re-login turns it off again.
    _in_game = true;
}

