#pragma once
// A small real WebSocket server for tests: ws:// or wss:// on 127.0.0.1 at a free port, run
// on a thread of its own. It records the text frames it receives, sends frames on request
// and closes with a chosen code. The newest connection is the one commands go to.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

class WsTestServer {
public:
    struct Tls {
        std::filesystem::path cert_file; /**< PEM chain */
        std::filesystem::path key_file;  /**< PEM private key */
    };
    using Ms = std::chrono::milliseconds;

    explicit WsTestServer(std::optional<Tls> tls = std::nullopt);
    ~WsTestServer();
    WsTestServer(const WsTestServer&) = delete;
    WsTestServer& operator=(const WsTestServer&) = delete;

    unsigned short port() const;
    /** ws://host:port/ws-quil (wss:// with TLS). */
    std::string url(const std::string& host = "127.0.0.1") const;

    /** Until a client has finished the WebSocket upgrade. */
    bool wait_for_client(Ms timeout = Ms(5000));
    /** Writes the frames back to back on the current connection. */
    void send(std::vector<std::string> frames);
    /** Until `count` frames in all have been written. */
    bool wait_sent(std::size_t count, Ms timeout = Ms(5000));
    bool wait_received(std::size_t count, Ms timeout = Ms(5000));
    std::vector<std::string> received() const;
    /** Starts a clean close with the code. */
    void close(int code);
    /** Sends a WebSocket ping on the current connection and returns at once. */
    void ping();
    /** Time from the last ping to its pong; none until the pong came. */
    std::optional<Ms> pong_delay() const;

    struct Impl;

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace test
