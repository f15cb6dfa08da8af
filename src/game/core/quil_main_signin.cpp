// Sign-in requests from the login form and what the network client's events mean for them.
#include "engine/render/utf8_cursor.h"
#include "game/core/quil_main.h"
#include "game/net/quil_net.h"
#include "game/net/quil_requests.h"
#include "game/placeholder/quil_login_placeholder.h"

namespace {

// Inner spaces stay: " An Binh " becomes "An Binh". Text of nothing but whitespace gives an empty
// string.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n\f\v");
    return std::string(s.substr(first, last - first + 1));
}

// Only A to Z change. The bytes of other UTF-8 letters lie outside that range, so they pass
// through whole.
std::string ascii_lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return s;
}

// Counts characters rather than bytes, so an accented letter stored in several bytes does not use
// up the length limit faster.
size_t code_points(std::string_view s) {
    eng::Utf8Cursor cursor(s);
    char32_t cp = 0;
    size_t n = 0;
    while (cursor.next(cp)) ++n;
    return n;
}

}  // namespace

// Checks the form, stores and saves its values, then sends at once or leaves the request in
// _pending_auth until the connection opens. The name is trimmed and lowered, the password is taken
// exactly as typed. Nothing is stored if the check fails.
void QuilMain::_submit_auth(std::string_view kind) {
    const std::string user = ascii_lower(trimmed(_login_screen->user_text));
    const std::string& pass = _login_screen->pass_text;
    const size_t user_len = code_points(user);
    if (user_len < 3 || user_len > 20 || code_points(pass) < 6) {
        _screens->set_login_status("Tài khoản cần 3–20 ký tự, mật khẩu ít nhất 6 ký tự.");
        return;
    }
    _username = user;
    _password = pass;
    _remember_password = _login_screen->remember;
    const std::string server = trimmed(_login_screen->server_text);
    server_url = server.empty() ? std::string(DEFAULT_SERVER) : server;
    _save_config();
    _pending_auth = std::string(kind);
    _screens->set_login_status(QuilNet::STATUS_CONNECTING);
    // An open connection is reused only if it leads to the chosen server; otherwise _on_net_opened
    // sends the request later.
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
    // Kept when the send fails, so the next opened connection tries it again.
    if (net->send(msg)) _pending_auth.clear();
}

void QuilMain::_on_net_opened() {
    if (!_pending_auth.empty()) {
        _send_auth();
        return;
    }
    // After a reconnect during play, the name and password still held in memory log the player in
    // again.
    if (_in_game && !_username.empty()) {
        _pending_auth = "login";
        _send_auth();
        hud->toast("Đã kết nối lại máy chủ.");
    }
}

void QuilMain::_on_net_closed(bool) {
    if (_in_game) {
        hud->toast("Mất kết nối — đang thử lại…");
    } else {
        _screens->set_login_status("Không kết nối được máy chủ. Kiểm tra địa chỉ rồi thử lại.");
    }
}

// The login line is not in view during play, so the same text becomes a toast there.
void QuilMain::_on_net_status(std::string_view text) {
    if (_in_game) {
        hud->toast(text);
    } else {
        _screens->set_login_status(text);
    }
}
