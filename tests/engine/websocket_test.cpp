/*
 * Runs the WebSocket client against a local test server and checks traffic, closing, failed
 * connects, buffer limits and TLS. After connect() the tests poll from their own thread through
 * pump() and read the state, the packet count and the failure text between polls. open_to() serves
 * tests that need a live connection, attempt() those that study how one fails. Limits and the CA
 * file are set before connect(), and the secure tests generate their certificates at run time.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/websocket.h"
#include "engine/net/ws_url.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_certs.h"
#include "support/ws_test_server.h"

using eng::WebSocket;
using eng::WsConnectError;
using eng::WsState;
using test::WsTestServer;
using Clock = std::chrono::steady_clock;

namespace {

/** Polls as the main loop would, once a millisecond, until done() or the timeout. */
bool pump(WebSocket& ws, const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    // The steady clock keeps the deadline right when the system time is changed during a run.
    const auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
        ws.poll();
        // Tested after each poll, so a condition that the poll itself fulfils ends the wait
        // without another sleep.
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool open_to(WebSocket& ws, WsTestServer& server, const std::string& host = "127.0.0.1") {
    // The checks short-circuit in order: connect accepted, attempt over, socket open, and last the
    // server's own view of the client, so that a test may send from the server at once.
    if (ws.connect(server.url(host)) != WsConnectError::None) return false;
    return pump(ws, [&] { return ws.state() != WsState::Connecting; }) && ws.state() == WsState::Open &&
           server.wait_for_client();
}

/** Connects and polls until the attempt ends; true when it opened. */
bool attempt(WebSocket& ws, const std::string& url) {
    EXPECT_EQ(ws.connect(url), WsConnectError::None);
    // Closed ends the wait as well as Open, so a failed attempt returns as soon as it is known
    // instead of using up the 5 s.
    pump(ws, [&] { return ws.state() == WsState::Open || ws.state() == WsState::Closed; });
    return ws.state() == WsState::Open;
}

}  // namespace

TEST(WebSocket, TextFramesTravelBothWaysInOrder) {
    WsTestServer server;
    WebSocket ws;
    ASSERT_TRUE(open_to(ws, server));
    for (const char* text : {R"({"t":"login","u":"a"})", "{\"t\":\"enter\"}", "{\"t\":\"chat\",\"text\":\"Chào đạo hữu\"}"}) {
        EXPECT_TRUE(ws.send_text(text));
    }
    // The result is not checked here: after a timeout the comparison below fails and prints what
    // did arrive.
    pump(ws, [&] { return server.received().size() >= 3; });
    EXPECT_EQ(server.received(), (std::vector<std::string>{R"({"t":"login","u":"a"})", "{\"t\":\"enter\"}",
                                                          "{\"t\":\"chat\",\"text\":\"Chào đạo hữu\"}"}));

    server.send({"1", "2", "3"});
    ASSERT_TRUE(pump(ws, [&] { return ws.packet_count() == 3; }));
    EXPECT_EQ(ws.take_packet(), "1");
    EXPECT_EQ(ws.take_packet(), "2");
    EXPECT_EQ(ws.take_packet(), "3");
    // An empty queue yields no value, which differs from a packet holding an empty string.
    EXPECT_FALSE(ws.take_packet().has_value());
}

TEST(WebSocket, TwoFramesArrivingTogetherComeInOnePoll) {
    WsTestServer server;
    WebSocket ws;
    ASSERT_TRUE(open_to(ws, server));
    server.send({"{\"t\":\"self\"}", "{\"t\":\"inv\"}"});
    ASSERT_TRUE(server.wait_sent(2));
    // Gives both frames time to reach the client's socket. pump() would not do here, since it may
    // poll several times and so hide a client that takes one frame per poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ws.poll();
    ASSERT_EQ(ws.packet_count(), 2u);
    EXPECT_EQ(ws.take_packet(), "{\"t\":\"self\"}");
    EXPECT_EQ(ws.take_packet(), "{\"t\":\"inv\"}");
}

TEST(WebSocket, ServerCloseCodeIsReported) {
    WsTestServer server;
    WebSocket ws;
    ASSERT_TRUE(open_to(ws, server));
    server.close(4000);
    ASSERT_TRUE(pump(ws, [&] { return ws.state() == WsState::Closed; }));
    // 4000 lies in the range the protocol leaves to applications, so the client has to hand the
    // number on unchanged.
    EXPECT_EQ(ws.close_code(), 4000);
    EXPECT_FALSE(ws.send_text("late")) << "nothing is sent on a closed socket";
}

TEST(WebSocket, OwnCloseEndsCleanly) {
    WsTestServer server;
    WebSocket ws;
    ASSERT_TRUE(open_to(ws, server));
    ws.close(1006);  // reserved for "no close frame": sent as a normal close instead
    // close() starts the closing handshake; the move to Closed happens during the polls that
    // follow.
    EXPECT_EQ(ws.state(), WsState::Closing);
    ASSERT_TRUE(pump(ws, [&] { return ws.state() == WsState::Closed; }));
    EXPECT_EQ(ws.close_code(), 1000);
}

TEST(WebSocket, RefusedConnectionFailsPromptly) {
    std::string url;
    {
        // The server lives just long enough to obtain a port. Once it is destroyed nothing listens
        // there, so the connect is refused.
        WsTestServer gone;
        url = gone.url();
    }
    WebSocket ws;
    const auto start = Clock::now();
    EXPECT_FALSE(attempt(ws, url));
    EXPECT_EQ(ws.state(), WsState::Closed);
    // -1 marks a connection that ended without a close code from the peer, as in the other failure
    // tests.
    EXPECT_EQ(ws.close_code(), -1);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    const std::string port = url.substr(url.rfind(':') + 1, url.find("/ws-quil") - url.rfind(':') - 1);
    EXPECT_EQ(ws.failure(), "connect to 127.0.0.1:" + port + " failed: TCP connect: Connection refused");
}

TEST(WebSocket, ServerThatNeverAnswersTheUpgradeTimesOut) {
    // A listening socket that is never accepted: TCP connects, the upgrade gets no answer.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // Zeroed, so the port is 0 and the system picks a free one at bind. The same structure later
    // receives the chosen port from getsockname, still in network byte order.
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // The system completes TCP connects for queued clients without an accept. The backlog has room
    // for both attempts made below.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t len = sizeof at;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &len);
    const std::string url = "ws://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/ws-quil";

    eng::WsOptions quick;
    quick.connect_timeout_ms = 200;
    WebSocket ws(quick);
    const auto start = Clock::now();
    EXPECT_FALSE(attempt(ws, url));
    EXPECT_EQ(ws.state(), WsState::Closed);
    EXPECT_EQ(ws.close_code(), -1);
    // Far above the 200 ms limit to tolerate a slow machine, yet below the 5 s at which attempt()
    // itself would give up.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(ws.failure(), "connect to 127.0.0.1:" + std::to_string(ntohs(at.sin_port)) +
                                " failed: WebSocket upgrade: no answer within 200 ms");
    {
        WebSocket dropped;  // destroyed while its attempt is still under way
        ASSERT_EQ(dropped.connect(url), WsConnectError::None);
        // One poll gets the attempt going without waiting for its end. The block passes if the
        // destructor returns without a crash or a hang.
        dropped.poll();
    }
    ::close(listener);
}

TEST(WebSocket, UnparsableUrlIsAnImmediateError) {
    // Covers a wrong scheme, missing hosts, ports that are zero, above 65535 or not numeric, user
    // info, an unclosed bracket, a space and a control byte. The \x01 escape ends before the s,
    // which is no hex digit.
    for (const char* url : {"", "http://127.0.0.1/ws", "ws://", "ws://:80/", "ws://host:99999/", "ws://host:0/",
                            "ws://a b/", "ws://user@host/", "wss://[::1/", "ws://host:8a/", "ws://ho\x01st/"}) {
        WebSocket ws;
        EXPECT_EQ(ws.connect(url), WsConnectError::BadUrl) << url;
        // Checked without a poll: a bad address is settled inside connect() and leaves no attempt
        // behind.
        EXPECT_EQ(ws.state(), WsState::Closed) << url;
        EXPECT_EQ(ws.failure(), "connect failed: not a usable ws:// or wss:// address") << url;
    }
}

TEST(WsUrl, TakesGoodAddressesApart) {
    struct Case { const char* url; bool secure; const char* host; const char* port; const char* header; const char* target; };
    // A missing port comes from the scheme and stays out of the header. IPv6 brackets are dropped
    // from the host but kept in the header, the fragment is cut off, and an empty path becomes a
    // slash, also before a query.
    const Case cases[] = {
        {"ws://127.0.0.1:8080/ws-quil?v=2#top", false, "127.0.0.1", "8080", "127.0.0.1:8080", "/ws-quil?v=2"},
        {"WSS://Game.Example.com", true, "Game.Example.com", "443", "Game.Example.com", "/"},
        {"ws://[::1]:9/p", false, "::1", "9", "[::1]:9", "/p"},
        {"ws://host?x", false, "host", "80", "host", "/?x"},
    };
    for (const auto& c : cases) {
        auto u = eng::WsUrl::parse(c.url);
        // Has to be an assertion that stops the test, because the lines below dereference the
        // result.
        ASSERT_TRUE(u) << c.url;
        EXPECT_EQ(u->secure, c.secure) << c.url;
        EXPECT_EQ(u->host, c.host) << c.url;
        EXPECT_EQ(u->port, c.port) << c.url;
        EXPECT_EQ(u->host_header, c.header) << c.url;
        EXPECT_EQ(u->target, c.target) << c.url;
    }
}

TEST(WebSocket, SendingNeedsAnOpenSocketAndRoomInTheOutboundBuffer) {
    WsTestServer server;
    WebSocket ws;
    ws.set_outbound_buffer_size(8);
    EXPECT_FALSE(ws.send_text("early")) << "before connect";
    ASSERT_EQ(ws.connect(server.url()), WsConnectError::None);
    EXPECT_FALSE(ws.send_text("early")) << "while connecting";
    ASSERT_TRUE(pump(ws, [&] { return ws.state() == WsState::Open; }));
    // Nine bytes exceed the limit of 8 while eight fit exactly, so the limit is inclusive and
    // counts the text without framing. The refused text must leave nothing in the buffer, or the
    // next send would fail.
    EXPECT_FALSE(ws.send_text("123456789"));
    EXPECT_TRUE(ws.send_text("12345678"));
    ASSERT_TRUE(pump(ws, [&] { return server.received().size() == 1; }));
    EXPECT_EQ(server.received().front(), "12345678");
}

TEST(WebSocket, FullIncomingQueueClosesAndSaysSo) {
    WsTestServer server;
    WebSocket ws;
    ws.set_max_queued_packets(3);
    ASSERT_TRUE(open_to(ws, server));
    // Capturing starts once the connection is open, so lines logged while connecting do not
    // disturb the count of one.
    test::LogCapture log;
    // Five messages against a queue of 3: a, b and c fit, and d is the one that overflows.
    server.send({"a", "b", "c", "d", "e"});
    ASSERT_TRUE(pump(ws, [&] { return ws.state() == WsState::Closed; }));
    EXPECT_EQ(ws.close_code(), -1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("[net] ", 0), 0u) << log.lines[0];
    // What was queued before the overflow is still handed on after the close, in order.
    std::vector<std::string> queued;
    while (auto p = ws.take_packet()) queued.push_back(*p);
    EXPECT_EQ(queued, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(WebSocket, MessageLargerThanTheInboundBufferDropsTheConnection) {
    WsTestServer server;
    WebSocket ws;
    ws.set_inbound_buffer_size(64);
    ASSERT_TRUE(open_to(ws, server));
    server.send({std::string(200, 'x')});
    ASSERT_TRUE(pump(ws, [&] { return ws.state() == WsState::Closed; }));
    // The 200-byte message exceeds the 64-byte limit and is dropped whole; no truncated part is
    // queued.
    EXPECT_EQ(ws.packet_count(), 0u);
}

// Each test gets its own directory for keys and certificates. As a fixture member it outlives the
// servers and sockets in the test body.
class SecureWebSocket : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(SecureWebSocket, UntrustedCertificateFails) {
    // Issued for the very host the client dials, so the unknown issuer is the one reason left for
    // the failure.
    auto certs = test::make_test_certs(dir.path(), "localhost");
    ASSERT_TRUE(certs.ok);
    WsTestServer server(WsTestServer::Tls{certs.server_cert, certs.server_key});
    WebSocket ws;  // the system's roots do not know the test's CA
    EXPECT_FALSE(attempt(ws, server.url("localhost")));
    EXPECT_EQ(ws.close_code(), -1);
    EXPECT_EQ(ws.failure(), "connect to localhost:" + std::to_string(server.port()) +
                                " failed: TLS handshake: certificate verify failed: unable to get local issuer certificate");
}

TEST_F(SecureWebSocket, TrustedCaSucceeds) {
    auto certs = test::make_test_certs(dir.path(), "localhost");
    ASSERT_TRUE(certs.ok);
    WsTestServer server(WsTestServer::Tls{certs.server_cert, certs.server_key});
    WebSocket ws;
    ws.set_ca_file(certs.ca_cert.string());
    ASSERT_TRUE(open_to(ws, server, "localhost"));
    EXPECT_EQ(ws.failure(), "");
    EXPECT_TRUE(ws.send_text("{\"t\":\"enter\"}"));
    server.send({"{\"t\":\"enter_ok\"}"});
    // Waits for both directions in one loop, since the client's message and the server's may
    // complete in either order.
    ASSERT_TRUE(pump(ws, [&] { return ws.packet_count() == 1 && server.received().size() == 1; }));
    EXPECT_EQ(ws.take_packet(), "{\"t\":\"enter_ok\"}");
}

TEST_F(SecureWebSocket, HostNameMismatchFails) {
    // The CA is trusted below, so the chain verifies and the name check alone decides.
    auto certs = test::make_test_certs(dir.path(), "wrong.example");
    ASSERT_TRUE(certs.ok);
    WsTestServer server(WsTestServer::Tls{certs.server_cert, certs.server_key});
    struct Case {
        const char* host;
        const char* why;
    };
    // A host name and an IP literal are matched against different certificate entries, hence the
    // two messages.
    for (const Case c : {Case{"localhost", "hostname mismatch"}, Case{"127.0.0.1", "IP address mismatch"}}) {
        WebSocket ws;
        ws.set_ca_file(certs.ca_cert.string());
        EXPECT_FALSE(attempt(ws, server.url(c.host))) << c.host;
        EXPECT_EQ(ws.failure(), std::string("connect to ") + c.host + ":" + std::to_string(server.port()) +
                                    " failed: TLS handshake: certificate verify failed: " + c.why);
    }
}

TEST_F(SecureWebSocket, UnreadableCaFileIsAnImmediateError) {
    WebSocket ws;
    ws.set_ca_file((dir / "missing.pem").string());
    // The error is returned by connect() itself, without polling, so no server needs to listen on
    // that port.
    EXPECT_EQ(ws.connect("wss://localhost:1/ws-quil"), WsConnectError::TlsSetup);
    EXPECT_EQ(ws.failure(), "connect to localhost:1 failed: TLS setup: the trusted certificates could not be loaded");
}
