#pragma once
// The client's one connection to the game server: a WebSocket whose text frames each carry one
// JSON object. It opens when asked, reconnects by itself after a failure or a drop, waiting
// 1, 2, 4, 8, 15, 15, ... seconds, and hands every received object upward in order of arrival.
//
// The per-frame step (a scene node's process, after the main controller's own step):
//   1. during a retry wait: count it down; when it runs out, open a new socket; nothing else;
//   2. poll the socket; the first time it is seen open, emit `opened`;
//   3. take every waiting frame in order, emitting each JSON object as `message` at once;
//      anything else is dropped with a warning;
//   4. once closed: emit `status` with the close code and schedule a retry (`closed`).
// Handlers run inside the step, so a handler may call connect_to or send.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/io/json.h"
#include "engine/scene/node.h"
#include "game/core/ports.h"

namespace eng {
class WebSocket;
}

class QuilNet : public eng::Node, public QuilNetPort {
public:
    static constexpr std::size_t INBOUND_BUFFER = 4194304;   /**< bytes: the largest frame taken */
    static constexpr std::size_t OUTBOUND_BUFFER = 1048576;  /**< bytes waiting to be sent */
    static constexpr std::size_t MAX_QUEUED_PACKETS = 8192;  /**< received frames waiting */
    static constexpr double FIRST_BACKOFF = 1.0;             /**< seconds */
    static constexpr double MAX_BACKOFF = 15.0;              /**< seconds */
    /** Code points of a bad frame shown in its warning. */
    static constexpr std::size_t WARNING_PREVIEW = 120;

    static constexpr std::string_view STATUS_CONNECTING = "Đang kết nối máy chủ…";
    static constexpr std::string_view STATUS_REFUSED = "Không kết nối được máy chủ (lỗi %d)";
    static constexpr std::string_view STATUS_DROPPED = "Mất kết nối máy chủ (mã %d), đang thử lại…";

    /** url: where the first connect_to would go when given nothing else. */
    explicit QuilNet(std::string url);
    ~QuilNet() override;

    /** Drops any socket without a `closed` signal, resets the back-off and connects at once. */
    void connect_to(std::string_view server_url);
    /** One text frame; false (nothing sent, nothing queued) unless the socket is open. */
    bool send(const eng::Json& msg) override;

    /** Seconds left before the next attempt; 0 when not waiting. */
    double retry_in() const { return _retry_in; }
    /** The wait the next failure will use, seconds. */
    double backoff() const { return _backoff; }
    /** PEM roots trusted for wss:// instead of the system's (a test server's own). */
    void set_ca_file(std::string path) { _ca_file = std::move(path); }

    std::string url;           /**< the server of the current or next connection */
    bool connected = false;    /**< the last socket was open; kept while switching to another url */

    eng::Signal<const eng::Json&> message;  /**< one received object, "t" included */
    eng::Signal<> opened;                   /**< a socket reached the open state (once per socket) */
    eng::Signal<bool> closed;               /**< an attempt failed or a connection closed; will_retry */
    eng::Signal<std::string_view> status;   /**< a connection status line for the player */

    /** The warning text for a frame that is not a JSON object (control characters escaped). */
    static std::string non_json_warning(std::string_view text);
    /** A received frame's object; anything else is logged with that warning and gives nullopt. */
    static std::optional<eng::Json> parse_frame(std::string_view text);

protected:
    void process(double dt) override;

private:
    void _open_socket();
    void _schedule_retry();
    /** Emits every waiting frame of the current socket; stops if a handler replaces it. */
    void _take_packets();
    void _on_socket_closed();
    /** Logs why the current socket failed, once per distinct reason until a socket opens. */
    void _log_failure();

    std::unique_ptr<eng::WebSocket> _peer;  /**< the current socket, or none */
    bool _want_open = false;   /**< a connection was asked for: retries go on for the whole run */
    double _retry_in = 0.0;    /**< seconds before the next attempt; positive only while waiting */
    double _backoff = FIRST_BACKOFF;  /**< seconds, the wait after the next failure */
    bool _was_open = false;    /**< the current socket was already reported open */
    std::string _ca_file;      /**< empty: the system's roots */
    std::vector<std::string> _logged_failures;  /**< reasons already logged since the last open */
};
