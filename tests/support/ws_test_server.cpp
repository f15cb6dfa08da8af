/*
 * Runs a WebSocket server on a single I/O thread while the test thread drives it. Commands from
 * the test are posted to that thread, which alone touches the connections and their outgoing
 * queues, so those need no lock. What happens on the wire is noted in one Record under its mutex,
 * and the waiting calls sleep on its condition variable until their condition holds or time runs
 * out. Each connection goes through an optional TLS handshake, the WebSocket upgrade and then a
 * read loop that re-arms itself.
 */
#include "support/ws_test_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace test {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using error_code = beast::error_code;

namespace {

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

/** What the test thread waits on; guarded by mutex. */
struct Record {
    std::mutex mutex;
    std::condition_variable changed;
    // Set at the first finished upgrade and not cleared afterwards, so it does not tell whether a
    // client is still there.
    bool connected = false;
    // Total over all connections since the server began, as is received.
    std::size_t sent = 0;
    std::chrono::steady_clock::time_point ping_at;       /**< when the last ping went out */
    std::optional<std::chrono::milliseconds> pong_delay; /**< its pong's delay, once it came */
    std::vector<std::string> received;
};

// Hides the stream type, so that one list can hold plain and TLS connections alike.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void send(std::vector<std::string> frames) = 0;
    virtual void close(int code) = 0;
    virtual void ping() = 0;
};

template <class Ws>
class ServerPeer final : public Peer {
public:
    // tls is dereferenced only for TlsWs; the plain variant is given nullptr.
    ServerPeer(tcp::socket socket, ssl::context* tls, Record& record) : _record(record) {
        if constexpr (std::is_same_v<Ws, TlsWs>) {
            _ws.emplace(std::move(socket), *tls);
        } else {
            (void)tls;
            _ws.emplace(std::move(socket));
        }
    }

    // The upgrade may begin only once TLS is up. After a failed handshake nothing more is started
    // and the peer just stays in the list.
    void start() {
        if constexpr (std::is_same_v<Ws, TlsWs>) {
            _ws->next_layer().async_handshake(ssl::stream_base::server, [this](error_code ec) {
                if (!ec) accept();
            });
        } else {
            accept();
        }
    }

    void send(std::vector<std::string> frames) override {
        // A stream allows one write at a time, so a write starts here only if the queue was empty
        // beforehand. Sending {a, b} starts a, whose completion starts b; a {c} sent meanwhile is
        // only appended and follows b.
        const bool idle = _outbox.empty();
        for (auto& f : frames) _outbox.push_back(std::move(f));
        if (idle && !_outbox.empty()) write_next();
    }

    void close(int code) override {
        _ws->async_close(websocket::close_reason(static_cast<std::uint16_t>(code)), [](error_code) {});
    }

    void ping() override {
        {
            std::lock_guard lock(_record.mutex);
            _record.ping_at = std::chrono::steady_clock::now();
            // Cleared before the ping leaves, so an earlier pong's delay cannot be taken for this
            // one's.
            _record.pong_delay.reset();
        }
        _ws->async_ping({}, [](error_code) {});
    }

private:
    void accept() {
        _ws->async_accept([this](error_code ec) {
            if (ec) return;
            _ws->text(true);
            // Beast calls this from within a read, so pongs are noticed only while read_next() has
            // a read pending.
            _ws->control_callback([this](websocket::frame_type kind, beast::string_view) {
                if (kind != websocket::frame_type::pong) return;
                std::lock_guard lock(_record.mutex);
                _record.pong_delay = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - _record.ping_at);
            });
            {
                std::lock_guard lock(_record.mutex);
                _record.connected = true;
            }
            _record.changed.notify_all();
            read_next();
        });
    }

    void read_next() {
        _ws->async_read(_buffer, [this](error_code ec, std::size_t) {
            if (ec) return;
            {
                std::lock_guard lock(_record.mutex);
                _record.received.push_back(beast::buffers_to_string(_buffer.data()));
            }
            // Without this the next message would be appended to the one just recorded.
            _buffer.consume(_buffer.size());
            _record.changed.notify_all();
            read_next();
        });
    }

    void write_next() {
        // net::buffer does not copy: the string has to stay in the queue until the handler runs,
        // and is popped there. Appending to a deque leaves references to its elements valid, so
        // send() may add frames meanwhile.
        _ws->async_write(net::buffer(_outbox.front()), [this](error_code ec, std::size_t) {
            _outbox.pop_front();
            if (ec) return;
            {
                std::lock_guard lock(_record.mutex);
                ++_record.sent;
            }
            _record.changed.notify_all();
            if (!_outbox.empty()) write_next();
        });
    }

    std::optional<Ws> _ws;
    Record& _record;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
};

}  // namespace

// Members are destroyed in reverse order, so the peers and the acceptor go before the io context
// and the TLS context they use.
struct WsTestServer::Impl {
    net::io_context io{1};
    std::optional<ssl::context> tls;
    tcp::acceptor acceptor{io};
    Record record;
    std::vector<std::unique_ptr<Peer>> peers; /**< every connection, kept until the server ends */
    std::thread thread;

    // Accepts one connection, then arms itself for the next; an error ends the chain. Peer
    // handlers capture the raw object address, which stays the same when the unique_ptr moves into
    // peers.
    void accept_next() {
        acceptor.async_accept([this](error_code ec, tcp::socket socket) {
            if (ec) return;
            if (tls) {
                auto peer = std::make_unique<ServerPeer<TlsWs>>(std::move(socket), &*tls, record);
                peer->start();
                peers.push_back(std::move(peer));
            } else {
                auto peer = std::make_unique<ServerPeer<PlainWs>>(std::move(socket), nullptr, record);
                peer->start();
                peers.push_back(std::move(peer));
            }
            accept_next();
        });
    }

    // The condition is tested under the lock before sleeping, so something that already happened
    // returns at once. On timeout the result is the condition's last value.
    template <class Pred>
    bool wait(Ms timeout, Pred pred) {
        std::unique_lock lock(record.mutex);
        return record.changed.wait_for(lock, timeout, pred);
    }
};

WsTestServer::WsTestServer(std::optional<Tls> tls) : _impl(std::make_unique<Impl>()) {
    error_code ec;
    if (tls) {
        _impl->tls.emplace(ssl::context::tls_server);
        _impl->tls->use_certificate_chain_file(tls->cert_file.string(), ec);
        _impl->tls->use_private_key_file(tls->key_file.string(), ssl::context::pem, ec);
    }
    // Port 0 lets the system pick a free port, which port() reads back.
    const tcp::endpoint at(net::ip::make_address("127.0.0.1"), 0);
    _impl->acceptor.open(at.protocol(), ec);
    _impl->acceptor.bind(at, ec);
    _impl->acceptor.listen(net::socket_base::max_listen_connections, ec);
    // Queued before the thread starts, because run() returns as soon as the context has no work.
    _impl->accept_next();
    _impl->thread = std::thread([impl = _impl.get()] { impl->io.run(); });
}

WsTestServer::~WsTestServer() {
    // stop() makes run() return without waiting for open connections; the join must come before
    // _impl is destroyed, since handlers use it.
    _impl->io.stop();
    _impl->thread.join();
}

unsigned short WsTestServer::port() const {
    error_code ec;
    return _impl->acceptor.local_endpoint(ec).port();
}

std::string WsTestServer::url(const std::string& host) const {
    return std::string(_impl->tls ? "wss://" : "ws://") + host + ":" + std::to_string(port()) + "/ws-quil";
}

bool WsTestServer::wait_for_client(Ms timeout) {
    return _impl->wait(timeout, [this] { return _impl->record.connected; });
}

// Returns before anything is written. With no connection yet the frames are dropped, so call
// wait_for_client() first.
void WsTestServer::send(std::vector<std::string> frames) {
    net::post(_impl->io, [impl = _impl.get(), frames = std::move(frames)]() mutable {
        if (!impl->peers.empty()) impl->peers.back()->send(std::move(frames));
    });
}

// count is a running total: after two sends of three frames each, wait for 6 to cover both.
bool WsTestServer::wait_sent(std::size_t count, Ms timeout) {
    return _impl->wait(timeout, [this, count] { return _impl->record.sent >= count; });
}

bool WsTestServer::wait_received(std::size_t count, Ms timeout) {
    return _impl->wait(timeout, [this, count] { return _impl->record.received.size() >= count; });
}

// Copied under the lock, since the I/O thread may append at any moment.
std::vector<std::string> WsTestServer::received() const {
    std::lock_guard lock(_impl->record.mutex);
    return _impl->record.received;
}

void WsTestServer::close(int code) {
    net::post(_impl->io, [impl = _impl.get(), code] {
        if (!impl->peers.empty()) impl->peers.back()->close(code);
    });
}

void WsTestServer::ping() {
    net::post(_impl->io, [impl = _impl.get()] {
        if (!impl->peers.empty()) impl->peers.back()->ping();
    });
}

std::optional<WsTestServer::Ms> WsTestServer::pong_delay() const {
    std::lock_guard lock(_impl->record.mutex);
    return _impl->record.pong_delay;
}

}  // namespace test
