#pragma once
// A scripted game server on loopback for end-to-end tests of signing in: it speaks the real
// protocol over a real WebSocket (one JSON object per text frame, "t" naming the type) and
// answers "login", "register", "create_char" and "enter" from a small table of accounts.
// Call serve() between frames: it answers every frame that arrived since the last call.
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "support/ws_test_server.h"

namespace test {

class QuilGameServer {
public:
    static constexpr std::string_view WRONG_PASSWORD = "Sai mật khẩu.";
    static constexpr std::string_view NO_ACCOUNT = "Tài khoản không tồn tại.";
    static constexpr std::string_view ACCOUNT_TAKEN = "Tài khoản đã tồn tại.";
    static constexpr std::string_view NOT_SIGNED_IN = "Chưa đăng nhập.";
    static constexpr std::string_view NO_CHARACTER = "Chưa có nhân vật.";

    std::string url() const { return _ws.url(); }

    /** chr: the character summary; empty for an account without a character. */
    void add_account(std::string user, std::string pass, eng::Json chr = eng::Json::object());
    bool has_character(std::string_view user) const;
    /** A password changed while the player is away: the next sign-in with the old one fails. */
    void set_password(std::string_view user, std::string pass);

    /** Answers every frame received since the last call, in order. */
    void serve();
    /** Every frame received so far, parsed (a frame that is not JSON is kept as null). */
    std::vector<eng::Json> received() const;
    /** Received frames of one type. */
    int count(std::string_view type) const;
    /** The latest received frame of one type; null when none came. */
    eng::Json last(std::string_view type) const;
    /** "enter_ok" answers sent so far; each places the player 10 px further right. */
    int entries() const { return _entries; }
    /** Until a client has connected (once one has, at once). */
    bool wait_for_client(WsTestServer::Ms timeout) { return _ws.wait_for_client(timeout); }
    /** Sends one frame to the client on the current connection, as the server pushes updates. */
    void push(const eng::Json& msg) { _ws.send({eng::dump_json(msg)}); }
    /** Closes the current connection with a code, as a server restart would. */
    void drop(int code = 4000) { _ws.close(code); }

private:
    struct Account {
        std::string user;
        std::string pass;
        eng::Json chr;
    };
    eng::Json answer(const eng::Json& msg);
    eng::Json sign_in(const eng::Json& msg);
    eng::Json sign_up(const eng::Json& msg);
    eng::Json create_char(const eng::Json& msg);
    eng::Json enter();
    Account* find(std::string_view user);
    static eng::Json error(std::string_view text);

    WsTestServer _ws;
    std::vector<Account> _accounts;
    std::string _session;       /**< user signed in on the current connection; empty: none */
    size_t _served = 0;         /**< received frames already answered */
    int _entries = 0;
};

}  // namespace test
