// Signing in from the login form, and what the network client's events mean for it: the first
// connection, the pending sign-in message, the automatic re-login after a drop and its refusal.
#include "engine/core/utf8_text.h"
#include "game/core/quil_main.h"
#include "game/net/quil_net.h"
#include "game/net/quil_requests.h"

namespace {

constexpr std::string_view BAD_FORM = "Tài khoản cần 3–20 ký tự, mật khẩu ít nhất 6 ký tự.";
constexpr std::string_view CANNOT_CONNECT = "Không kết nối được máy chủ. Kiểm tra địa chỉ rồi thử lại.";
constexpr std::string_view RECONNECTED = "Đã kết nối lại máy chủ.";
constexpr std::string_view DROPPED = "Mất kết nối — đang thử lại…";


/** Lower case of the Latin letters an account name can hold, Vietnamese ones included. */
char32_t lower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    const bool paired = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) ||
                        (c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF);
    if (paired && c % 2 == 0) return c + 1;  // capital and small letter side by side
    if (c == 0x1A0 || c == 0x1AF) return c + 1;  // Ơ, Ư
    return c;
}

std::string lower_case(std::string_view s) {
    std::string out;
    for (char32_t c : eng::utf8::decode(s)) eng::utf8::append(out, lower(c));
    return out;
}

}  // namespace

void QuilMain::_submit_auth(std::string_view kind) {
    const std::string user = lower_case(eng::utf8::trim(_form_user()));
    const std::string pass = _form_pass();
    const size_t user_len = eng::utf8::length(user);
    if (user_len < 3 || user_len > 20 || eng::utf8::length(pass) < 6) {
        _screens->set_login_status(BAD_FORM);
        return;
    }
    _username = user;
    _password = pass;
    _remember_password = _form_remember();
    const std::string server(eng::utf8::trim(_form_server()));
    server_url = server.empty() ? std::string(DEFAULT_SERVER) : server;
    _show_status_line();
    _save_config();
    _pending_auth = std::string(kind);
    _auto_relogin = false;
    _screens->set_login_status(QuilNet::STATUS_CONNECTING);
    if (net_client->connected && net_client->url == server_url) {
        _send_auth();
    } else {
        net_client->connect_to(server_url);
    }
}

void QuilMain::_send_auth() {
    if (_pending_auth.empty()) return;
    const Json msg = _pending_auth == "register" ? QuilRequests::register_account(_username, _password)
                                                 : QuilRequests::login(_username, _password);
    if (net->send(msg)) _pending_auth.clear();
}

void QuilMain::_on_net_opened() {
    if (!_pending_auth.empty()) {
        _send_auth();
        return;
    }
    // Once the server has accepted this account, every new connection signs in again, so a
    // drop on the creation screen does not leave the player stuck there.
    if (!_signed_in_once || _username.empty()) return;
    _pending_auth = "login";
    _auto_relogin = true;
    _send_auth();
    if (_in_game) {
        hud->toast(RECONNECTED);
    } else {
        _screens->set_login_status(RECONNECTED);
    }
}

void QuilMain::_on_net_closed(bool) {
    if (_in_game) {
        hud->toast(DROPPED);
    } else {
        _screens->set_login_status(CANNOT_CONNECT);
    }
}

void QuilMain::_on_net_status(std::string_view text) {
    if (_in_game) {
        hud->toast(text);
    } else {
        _screens->set_login_status(text);
    }
}

void QuilMain::_note_signed_in() {
    _signed_in_once = true;
    _auto_relogin = false;
}

bool QuilMain::_relogin_refused(std::string_view text) {
    if (!_auto_relogin) return false;
    // The account no longer opens (changed password, removed account): a dead game view would
    // only retry for ever, so the player signs in again by hand.
    _auto_relogin = false;
    _signed_in_once = false;
    _in_game = false;
    world->set_visible(false);
    hud->set_visible(false);
    _screens->hide_create();
    _screens->show_login();
    _screens->set_login_status(text);
    return true;
}
