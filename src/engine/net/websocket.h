#pragma once
// One WebSocket connection (ws:// or wss://) driven from the main loop: poll() once a frame
// runs whatever network work is ready and never blocks. Text frames in and out; received
// frames wait in order until taken. wss:// checks the server's certificate and host name.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class WsState { Connecting, Open, Closing, Closed };

/** Why connect() could not even start; the number is what players see in the status line. */
enum class WsConnectError { None = 0, BadUrl = 1, TlsSetup = 2, AlreadyStarted = 3 };

struct WsOptions {
    std::size_t inbound_buffer = 4u << 20;     /**< bytes: the largest message accepted */
    std::size_t outbound_buffer = 1u << 20;    /**< bytes: most text waiting to be sent */
    std::size_t max_queued_packets = 8192;     /**< received frames waiting to be taken */
    std::string ca_file;                       /**< PEM roots trusted instead of the system's */
    int connect_timeout_ms = 15000;            /**< name lookup, TCP, TLS and upgrade together */
};

class WebSocket {
public:
    explicit WebSocket(WsOptions options = {});
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Settings take effect at connect().
    void set_inbound_buffer_size(std::size_t bytes) { _options.inbound_buffer = bytes; }
    void set_outbound_buffer_size(std::size_t bytes) { _options.outbound_buffer = bytes; }
    void set_max_queued_packets(std::size_t count) { _options.max_queued_packets = count; }
    void set_ca_file(std::string path) { _options.ca_file = std::move(path); }

    /** Starts connecting (once per object); None means the state is now Connecting. */
    WsConnectError connect(std::string_view url);
    /** Runs ready network work without blocking; call once a frame. */
    void poll();
    WsState state() const;
    /** Queues one text frame; false unless open and within the outbound buffer. */
    bool send_text(std::string_view text);
    std::size_t packet_count() const;
    /** The oldest received frame, removed from the queue. */
    std::optional<std::string> take_packet();
    /** The peer's close code after a clean close (1005 when it gave none), else -1. */
    int close_code() const;
    /**
     * Why the connection never opened, for the developer log ("connect to host:port failed:
     * TLS handshake: certificate verify failed: self-signed certificate"); empty while the
     * attempt goes on, once it opened, and when close() gave it up. Names no secret: no path,
     * query or message text.
     */
    const std::string& failure() const;
    /** Starts a clean close; the state goes Closing, then Closed. */
    void close(int code = 1000);

    struct Impl;

private:
    WsOptions _options;
    std::unique_ptr<Impl> _impl;
};

}  // namespace eng
