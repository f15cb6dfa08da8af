/*
 * Runs one client WebSocket over TCP or TLS on an io_context that moves only inside
 * WebSocket::poll() and the destructor's drain, so its completion handlers need no locks.
 * connect() parses the address, builds a Connection for the right transport and starts a chain in
 * which each finished step launches the next: name lookup, TCP connect, TLS handshake for wss,
 * upgrade, then a read loop. The connection reports through Shared, which the public getters read
 * directly. The state kept there also gates the handlers, so a step that completes late cannot
 * revive a connection that has ended.
 */
#include "engine/net/websocket.h"

// The only file that compiles Boost.Beast: everything Beast-shaped stays behind Impl.
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/net/ws_url.h"

namespace eng {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using error_code = beast::error_code;

namespace {

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

/** A code the protocol lets an endpoint send; anything else becomes a normal close. */
std::uint16_t sendable_close_code(int code) {
    // These four are reserved by the protocol and may not appear in a close frame. 4001 passes
    // unchanged, 1006 becomes 1000, and 70000 is caught by the range test before the 16-bit cast
    // could wrap it to 4464.
    const bool reserved = code == 1004 || code == 1005 || code == 1006 || code == 1015;
    if (code < 1000 || code > 4999 || reserved) return websocket::close_code::normal;
    return static_cast<std::uint16_t>(code);
}

/** What the polling side sees of a connection. */
struct Shared {
    // Closed is also the state before connect(), so by itself it does not tell a connection that
    // ended from one that never began.
    WsState state = WsState::Closed;
    int close_code = -1;
    std::string failure;  /**< why an attempt failed before it opened; see WebSocket::failure */
    std::deque<std::string> inbox;
};

/** host:port as a log names it, an IPv6 address in brackets. */
std::string endpoint_text(const WsUrl& url) {
    // WsUrl stores IPv6 hosts without brackets, and no other host it accepts can hold a colon.
    // Host "::1" with port "443" gives "[::1]:443".
    const bool v6 = url.host.find(':') != std::string::npos;
    return (v6 ? "[" + url.host + "]" : url.host) + ":" + url.port;
}

// Hides the transport type, so that Impl can hold a plain or a TLS connection through one pointer.
class Session {
public:
    virtual ~Session() = default;
    virtual void start() = 0;
    virtual bool send(std::string_view text) = 0;
    virtual void close(int code) = 0;
    /** Drops the transport at once; pending work completes with errors. */
    virtual void abort() = 0;
};

// The handlers capture a bare this, so a Connection has to outlive its pending operations; Impl's
// destructor drains them before it deletes the session.
template <class Ws>
class Connection final : public Session {
public:
    static constexpr bool TLS = std::is_same_v<Ws, TlsWs>;

    // tls must point to a context when Ws is TlsWs and is unused otherwise. shared is kept by
    // reference and must outlive the connection, while url and options are the connection's own
    // copies.
    Connection(net::io_context& io, ssl::context* tls, WsUrl url, const WsOptions& options, Shared& shared)
        : _resolver(io), _deadline(io), _url(std::move(url)), _options(options), _shared(shared),
          _buffer(options.inbound_buffer) {
        if constexpr (TLS) {
            _ws.emplace(io, *tls);
        } else {
            (void)tls;
            _ws.emplace(io);
        }
    }

    void start() override {
        _shared.state = WsState::Connecting;
        // One timer covers the whole attempt. It is not rearmed between steps, so a slow lookup
        // leaves less time for the handshakes.
        _deadline.expires_after(std::chrono::milliseconds(_options.connect_timeout_ms));
        _deadline.async_wait([this](error_code ec) {
            // Cancelling the timer arrives here as an error. The state test covers a timer that
            // had already expired, with its handler queued, when the connection opened or failed.
            if (ec || _shared.state != WsState::Connecting) return;
            fail(std::string(_stage) + ": no answer within " + std::to_string(_options.connect_timeout_ms) + " ms");
        });
        // Each step is named before it starts, because both the timeout and step_ok() put _stage
        // into the failure text.
        _stage = "name lookup";
        _resolver.async_resolve(_url.host, _url.port,
                                [this](error_code ec, tcp::resolver::results_type found) { on_resolve(ec, found); });
    }

    bool send(std::string_view text) override {
        if (_shared.state != WsState::Open) return false;
        // Testing the size alone first keeps the sum from wrapping. With the default limit of
        // 1048576 and 1000000 bytes waiting, 48576 more are accepted and 48577 are refused.
        if (text.size() > _options.outbound_buffer || _out_bytes + text.size() > _options.outbound_buffer) {
            return false;
        }
        // The text is copied, so the caller's view may end after this call. Appending to a deque
        // leaves references to its elements valid, which the write in flight on the front element
        // relies on.
        _outbox.emplace_back(text);
        _out_bytes += text.size();
        // A stream allows one write at a time; when one is in flight, its handler picks up this
        // text.
        if (!_writing) write_next();
        return true;
    }

    void close(int code) override {
        if (_shared.state == WsState::Connecting) {
            // Giving up an attempt passes no reason, which leaves failure() empty.
            fail();
            return;
        }
        if (_shared.state != WsState::Open) return;
        // Set before the close starts, so send() refuses new text and the write handler starts no
        // further message. Texts still queued behind the one in flight are not sent.
        _shared.state = WsState::Closing;
        const auto reason = websocket::close_reason(sendable_close_code(code));
        // The pending read may report the end before this handler runs. Whichever comes second
        // finds the state Closed and changes nothing.
        _ws->async_close(reason, [this](error_code ec) {
            if (ec) {
                fail();
            } else {
                finish_clean();
            }
        });
    }

    void abort() override {
        error_code ignored;
        // Timer, resolver and socket are all stopped because any of them may have an operation
        // pending. Their handlers do not run here but in a later run of the io_context.
        _deadline.cancel();
        _resolver.cancel();
        beast::get_lowest_layer(*_ws).socket().close(ignored);
    }

private:
    /** False (after failing) when the step ended in an error or the attempt was given up. */
    bool step_ok(error_code ec) {
        // The state is tested before the error: after a timeout or close() the aborted step still
        // completes, and its error must not be treated as a new failure. A caller that gets false
        // starts no further step.
        if (_shared.state != WsState::Connecting) return false;
        if (!ec) return true;
        fail(std::string(_stage) + ": " + reason_of(ec));
        return false;
    }

    /** The error's text; a refused certificate also says why it was refused. */
    std::string reason_of(error_code ec) {
        std::string reason = ec.message();
        if constexpr (TLS) {
            const long verify = SSL_get_verify_result(_ws->next_layer().native_handle());
            // The category test keeps a network error, such as a reset, from being blamed on the
            // certificate.
            if (ec.category() == net::error::get_ssl_category() && verify != X509_V_OK) {
                reason = std::string("certificate verify failed: ") + X509_verify_cert_error_string(verify);
            }
        }
        return reason;
    }

    void on_resolve(error_code ec, const tcp::resolver::results_type& found) {
        if (!step_ok(ec)) return;
        _stage = "TCP connect";
        // Tries the resolved addresses in turn until one accepts, so the handler sees an error
        // only when none did.
        beast::get_lowest_layer(*_ws).async_connect(
            found, [this](error_code ec2, const tcp::endpoint&) { on_connect(ec2); });
    }

    void on_connect(error_code ec) {
        if (!step_ok(ec)) return;
        if constexpr (TLS) {
            _stage = "TLS handshake";
            if (!prepare_tls()) return fail("TLS setup: the host name or the peer check was refused");
            _ws->next_layer().async_handshake(ssl::stream_base::client, [this](error_code ec2) {
                if (step_ok(ec2)) upgrade();
            });
        } else {
            upgrade();
        }
    }

    /** SNI and the host-name check; the chain itself is checked against the context's roots. */
    bool prepare_tls() {
        SSL* handle = _ws->next_layer().native_handle();
        error_code not_ip;
        // Parsed only to learn whether the host is an address. Names get SNI and a name check;
        // addresses get an address check instead, since SNI carries names only.
        net::ip::make_address(_url.host, not_ip);
        if (not_ip) {
            SSL_set_hostflags(handle, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            if (SSL_set_tlsext_host_name(handle, _url.host.c_str()) != 1) return false;
            // Ties the certificate to this host. Checking the chain alone would accept a valid
            // certificate issued for some other name.
            if (SSL_set1_host(handle, _url.host.c_str()) != 1) return false;
        } else if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), _url.host.c_str()) != 1) {
            return false;
        }
        error_code ec;
        _ws->next_layer().set_verify_mode(ssl::verify_peer, ec);
        return !ec;
    }

    void upgrade() {
        // These settings limit the handshake and the closing exchange but set no idle limit, so a
        // quiet open connection stays up.
        _ws->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        // A larger message makes the read fail, and on_read() then ends the connection.
        _ws->read_message_max(_options.inbound_buffer);
        _ws->text(true);
        _stage = "WebSocket upgrade";
        _ws->async_handshake(_url.host_header, _url.target, [this](error_code ec) {
            if (!step_ok(ec)) return;
            _deadline.cancel();
            _shared.state = WsState::Open;
            read_next();
        });
    }

    void read_next() {
        // One read is outstanding at a time: the first starts when the connection opens, each
        // later one after on_read() has stored a message.
        _ws->async_read(_buffer, [this](error_code ec, std::size_t) { on_read(ec); });
    }

    void on_read(error_code ec) {
        if (_shared.state == WsState::Closed) return;
        // Beast reports a completed closing handshake as this error. It is the clean ending, and
        // the peer's code can be read from the stream.
        if (ec == websocket::error::closed) return finish_clean();
        if (ec) return fail();
        // A full queue ends the connection instead of dropping a frame, so the sequence has no
        // silent gap. Frames already queued can still be taken afterwards.
        if (_shared.inbox.size() >= _options.max_queued_packets) {
            log_warn("[net] more than " + std::to_string(_options.max_queued_packets) +
                     " frames waiting; connection closed");
            return fail();
        }
        _shared.inbox.push_back(beast::buffers_to_string(_buffer.data()));
        // Reads append to the buffer, so without this the next message would be joined to this one
        // and both would count against the limit.
        _buffer.consume(_buffer.size());
        read_next();
    }

    void write_next() {
        _writing = true;
        // The write refers to the front string's own bytes, so that string stays in the deque
        // until the handler runs.
        _ws->async_write(net::buffer(_outbox.front()), [this](error_code ec, std::size_t) {
            _writing = false;
            _out_bytes -= _outbox.front().size();
            _outbox.pop_front();
            if (ec) {
                // While Closing, a failed write is left to the close handler, which decides how
                // the connection ended.
                if (_shared.state == WsState::Open) fail();
                return;
            }
            if (!_outbox.empty() && _shared.state == WsState::Open) write_next();
        });
    }

    void finish_clean() {
        if (_shared.state == WsState::Closed) return;
        const auto code = _ws->reason().code;
        _shared.close_code = code == websocket::close_code::none ? 1005 : static_cast<int>(code);
        _shared.state = WsState::Closed;
        _deadline.cancel();
    }

    /** Ends the connection; a reason given before it opened is kept for failure(). */
    void fail(std::string_view reason = {}) {
        // The first ending wins; later errors from aborted operations cannot replace its code or
        // reason.
        if (_shared.state == WsState::Closed) return;
        if (_shared.state == WsState::Connecting && !reason.empty()) {
            _shared.failure = "connect to " + endpoint_text(_url) + " failed: " + std::string(reason);
        }
        _shared.close_code = -1;
        // Closed is set before abort(), so the handlers that abort() causes to complete see a
        // connection that is already over.
        _shared.state = WsState::Closed;
        abort();
    }

    tcp::resolver _resolver;
    net::steady_timer _deadline;  /**< ends an attempt that takes longer than the timeout */
    std::optional<Ws> _ws;
    WsUrl _url;
    WsOptions _options;
    Shared& _shared;
    beast::flat_buffer _buffer;   /**< one incoming message; its limit is the inbound buffer */
    std::deque<std::string> _outbox;
    std::size_t _out_bytes = 0;   /**< bytes in _outbox */
    bool _writing = false;        /**< a write of _outbox.front() is in flight */
    const char* _stage = "";      /**< the step of connecting under way, for failure() */
};

}  // namespace

// Members are destroyed in reverse order, so the session goes before the Shared, the TLS context
// and the io_context it uses.
struct WebSocket::Impl {
    net::io_context io{1};
    std::optional<ssl::context> tls;
    Shared shared;
    std::unique_ptr<Session> session;

    ~Impl() {
        if (!session) return;
        session->abort();
        // Let aborted operations finish while the objects they refer to still exist.
        for (int i = 0; i < 8; ++i) {
            io.restart();
            // Zero means that no handler was ready. The fixed number of rounds keeps destruction
            // from running on without end.
            if (io.poll() == 0) break;
        }
        session.reset();
    }

    bool make_tls(const std::string& ca_file) {
        tls.emplace(ssl::context::tls_client);
        error_code ec;
        tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                             ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1,
                         ec);
        if (ec) return false;
        // A given file takes the place of the system's roots; the two sets are not combined.
        if (ca_file.empty()) {
            tls->set_default_verify_paths(ec);
        } else {
            tls->load_verify_file(ca_file, ec);
        }
        if (ec) return false;
        tls->set_verify_mode(ssl::verify_peer, ec);
        return !ec;
    }
};

WebSocket::WebSocket(WsOptions options) : _options(std::move(options)), _impl(std::make_unique<Impl>()) {}

WebSocket::~WebSocket() = default;

WsConnectError WebSocket::connect(std::string_view url) {
    // The session is kept after it closes, so an object carries one connection at most. A bad
    // address or failed TLS setup creates no session, and connect() may then be called again.
    if (_impl->session) return WsConnectError::AlreadyStarted;
    auto parsed = WsUrl::parse(url);
    if (!parsed) {
        _impl->shared.failure = "connect failed: not a usable ws:// or wss:// address";
        return WsConnectError::BadUrl;
    }
    if (parsed->secure) {
        if (!_impl->make_tls(_options.ca_file)) {
            _impl->shared.failure = "connect to " + endpoint_text(*parsed) +
                                    " failed: TLS setup: the trusted certificates could not be loaded";
            return WsConnectError::TlsSetup;
        }
        _impl->session = std::make_unique<Connection<TlsWs>>(_impl->io, &*_impl->tls, std::move(*parsed), _options,
                                                              _impl->shared);
    } else {
        _impl->session = std::make_unique<Connection<PlainWs>>(_impl->io, nullptr, std::move(*parsed), _options,
                                                                _impl->shared);
    }
    _impl->session->start();
    return WsConnectError::None;
}

void WebSocket::poll() {
    // poll() also runs the work that finished steps make ready, so all frames that have
    // arrived come out in this one call. restart() because an idle context counts as stopped.
    _impl->io.restart();
    _impl->io.poll();
}

WsState WebSocket::state() const { return _impl->shared.state; }

bool WebSocket::send_text(std::string_view text) { return _impl->session && _impl->session->send(text); }

std::size_t WebSocket::packet_count() const { return _impl->shared.inbox.size(); }

std::optional<std::string> WebSocket::take_packet() {
    auto& inbox = _impl->shared.inbox;
    if (inbox.empty()) return std::nullopt;
    std::string packet = std::move(inbox.front());
    inbox.pop_front();
    return packet;
}

int WebSocket::close_code() const { return _impl->shared.close_code; }

const std::string& WebSocket::failure() const { return _impl->shared.failure; }

void WebSocket::close(int code) {
    if (_impl->session) _impl->session->close(code);
}

}  // namespace eng
