/*
 * Plays the game server's side of sign-in, registration, character creation and map entry over a
 * WebSocket test server. Frames pile up in _ws until serve() is called, which answers the new ones
 * through answer() and sends the replies together. Accounts live in memory, and one _session name,
 * set by login or registration, decides whose character the later requests create or enter.
 */
#include "support/quil_game_server.h"

namespace test {

using eng::Json;

void QuilGameServer::add_account(std::string user, std::string pass, Json chr) {
    _accounts.push_back({std::move(user), std::move(pass), std::move(chr)});
}

bool QuilGameServer::has_character(std::string_view user) const {
    for (const Account& a : _accounts) {
        if (a.user == user) return !a.chr.empty();
    }
    return false;
}

void QuilGameServer::set_password(std::string_view user, std::string pass) {
    // An unknown user is ignored. A session already open stays open, since only login compares
    // passwords.
    if (Account* a = find(user)) a->pass = std::move(pass);
}

void QuilGameServer::serve() {
    const std::vector<std::string> frames = _ws.received();
    std::vector<std::string> replies;
    // The received list holds the whole history, so _served marks where the last call stopped:
    // with 3 frames and _served at 1, frames 1 and 2 are answered. Frames without a reply advance
    // it too.
    for (; _served < frames.size(); ++_served) {
        Json reply = answer(eng::parse_json(frames[_served]).value_or(Json()));
        if (!reply.is_null()) replies.push_back(eng::dump_json(reply));
    }
    if (!replies.empty()) _ws.send(std::move(replies));
}

std::vector<Json> QuilGameServer::received() const {
    std::vector<Json> out;
    // A frame that does not parse stays in the list as null, so the length still equals the number
    // of frames received.
    for (const std::string& f : _ws.received()) out.push_back(eng::parse_json(f).value_or(Json()));
    return out;
}

int QuilGameServer::count(std::string_view type) const {
    int n = 0;
    for (const Json& m : received()) n += eng::read_str(m, "t") == type;
    return n;
}

Json QuilGameServer::last(std::string_view type) const {
    const std::vector<Json> all = received();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (eng::read_str(*it, "t") == type) return *it;
    return nullptr;
}

Json QuilGameServer::answer(const Json& msg) {
    const std::string t = eng::read_str(msg, "t");
    if (t == "login") return sign_in(msg);
    if (t == "register") return sign_up(msg);
    if (t == "create_char") return create_char(msg);
    if (t == "enter") return enter();
    return nullptr;
}

Json QuilGameServer::sign_in(const Json& msg) {
    Account* a = find(eng::read_str(msg, "u"));
    if (!a) return error(NO_ACCOUNT);
    if (a->pass != eng::read_str(msg, "p")) return error(WRONG_PASSWORD);
    _session = a->user;
    // An account without a character gets no "char" key here, while registration sends it as null.
    return a->chr.empty() ? Json{{"t", "auth_ok"}} : Json{{"t", "auth_ok"}, {"char", a->chr}};
}

Json QuilGameServer::sign_up(const Json& msg) {
    const std::string user = eng::read_str(msg, "u");
    if (find(user)) return error(ACCOUNT_TAKEN);
    add_account(user, eng::read_str(msg, "p"));
    _session = user;
    return Json{{"t", "auth_ok"}, {"char", nullptr}};
}

Json QuilGameServer::create_char(const Json& msg) {
    Account* a = find(_session);
    if (!a) return error(NOT_SIGNED_IN);
    // Replaces any character the account already had.
    a->chr = Json{{"name", eng::read_str(msg, "name")}, {"gender", eng::read_str(msg, "gender")}, {"story", 0}};
    return Json{{"t", "char_created"}, {"char", a->chr}};
}

Json QuilGameServer::enter() {
    Account* a = find(_session);
    if (!a) return error(NOT_SIGNED_IN);
    if (a->chr.empty()) return error(NO_CHARACTER);
    ++_entries;
    Json self{{"id", 7},
              {"name", eng::read_str(a->chr, "name")},
              {"gender", eng::read_str(a->chr, "gender", "m")},
              {"map", "village"},
              {"x", 400 + 10 * _entries},
              {"y", 620},
              {"dir", "down"},
              {"level", 1},
              {"hp", 100},
              {"hpMax", 100}};
    return Json{{"t", "enter_ok"}, {"self", self}, {"map", {{"id", "village"}}},
                {"players", Json::array()}, {"monsters", Json::array()}};
}

QuilGameServer::Account* QuilGameServer::find(std::string_view user) {
    for (Account& a : _accounts) {
        // An empty name matches nothing, so an empty _session counts as not signed in. The pointer
        // aims into _accounts and may dangle once an account is added.
        if (!user.empty() && a.user == user) return &a;
    }
    return nullptr;
}

Json QuilGameServer::error(std::string_view text) { return Json{{"t", "error"}, {"msg", text}}; }

}  // namespace test
