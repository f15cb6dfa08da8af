/*
 * Keeps one WebSocket to the server, hands its JSON objects to listeners and reconnects after a
 * loss with growing waits. connect_to opens a socket at once; from then on process, called with
 * the frame time, either counts down a wait or polls the socket and acts on its state. Listeners
 * may call connect_to from inside a signal, which replaces _peer, so the reading code compares the
 * socket pointer again after emitting.
 */
#include "game/net/quil_net.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/utf8_cursor.h"
#include "engine/core/utf8_text.h"
#include "engine/net/websocket.h"

namespace {

std::string with_number(std::string_view format, int n) {
    std::string out(format);
    // Replaces the first "%d" as plain text; a format without one comes back unchanged.
    if (auto at = out.find("%d"); at != std::string::npos) out.replace(at, 2, std::to_string(n));
    return out;
}

/** A code point as the warning shows it: controls as escapes, the rest as UTF-8. */
void append_shown(std::string& out, char32_t cp) {
    switch (cp) {
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(cp));
        out += buf;
        return;
    }
    eng::utf8::append(out, cp);
}

}  // namespace

QuilNet::QuilNet(std::string server_url) : eng::Node("net"), url(std::move(server_url)) {}

QuilNet::~QuilNet() = default;

void QuilNet::connect_to(std::string_view server_url) {
    url = std::string(server_url);
    _want_open = true;
    _backoff = FIRST_BACKOFF;
    _retry_in = 0.0;
    _open_socket();
}

bool QuilNet::send(const eng::Json& msg) {
    // Nothing is queued for later: a message sent before the socket is open is dropped, and false
    // tells the caller.
    if (!_peer || _peer->state() != eng::WsState::Open) return false;
    return _peer->send_text(eng::dump_json(msg));
}

void QuilNet::_open_socket() {
    eng::WsOptions options;
    options.inbound_buffer = INBOUND_BUFFER;
    options.outbound_buffer = OUTBOUND_BUFFER;
    options.max_queued_packets = MAX_QUEUED_PACKETS;
    options.ca_file = _ca_file;
    _peer = std::make_unique<eng::WebSocket>(options);
    _was_open = false;
    const eng::WsConnectError err = _peer->connect(url);
    if (err != eng::WsConnectError::None) {
        // Reads the reason from _peer, so it has to come before the reset.
        _log_failure();
        _peer.reset();
        status.emit(with_number(STATUS_REFUSED, static_cast<int>(err)));
        _schedule_retry();
        return;
    }
    status.emit(STATUS_CONNECTING);
}

void QuilNet::_schedule_retry() {
    connected = false;
    if (!_want_open) {
        closed.emit(false);
        return;
    }
    // Waits FIRST_BACKOFF, then twice that, then four times, up to MAX_BACKOFF. The signal comes
    // last, so a connect_to from its listener is not overwritten here.
    _retry_in = _backoff;
    _backoff = std::min(_backoff * 2.0, MAX_BACKOFF);
    closed.emit(true);
}

void QuilNet::process(double dt) {
    if (_retry_in > 0.0) {
        _retry_in -= dt;
        if (_retry_in <= 0.0) {
            _retry_in = 0.0;
            if (_want_open) _open_socket();
        }
        // The socket is not polled during a wait, nor in the frame that reopens it.
        return;
    }
    if (!_peer) return;
    _peer->poll();
    switch (_peer->state()) {
        case eng::WsState::Open: {
            const eng::WebSocket* sock = _peer.get();
            if (!_was_open) {
                _was_open = true;
                connected = true;
                // Reset on a real opening, not on an attempt, so repeated failures keep
                // lengthening the wait. Clearing the log list lets an old failure be reported
                // again after this connection.
                _backoff = FIRST_BACKOFF;
                _logged_failures.clear();
                opened.emit();
            }
            // If an opened listener replaced the socket, the new one is left until its own opening
            // has been announced.
            if (_peer.get() == sock) _take_packets();
            break;
        }
        case eng::WsState::Closed: _on_socket_closed(); break;
        case eng::WsState::Connecting:
        case eng::WsState::Closing: break;
    }
}

void QuilNet::_take_packets() {
    const eng::WebSocket* sock = _peer.get();
    // Checked again for each packet, since a message listener can swap the socket in the middle of
    // the queue.
    while (_peer && _peer.get() == sock && _peer->packet_count() > 0) {
        std::optional<std::string> text = _peer->take_packet();
        if (!text) break;
        if (std::optional<eng::Json> msg = parse_frame(*text)) message.emit(*msg);
    }
}

void QuilNet::_on_socket_closed() {
    // Frames that arrived before the close are still handed on, so none is lost.
    const eng::WebSocket* sock = _peer.get();
    _take_packets();
    // A listener has already started another connection, so the old socket's close must not reset
    // it or schedule a retry.
    if (_peer.get() != sock) return;
    const int code = _peer->close_code();
    _log_failure();
    _peer.reset();
    if (_want_open) status.emit(with_number(STATUS_DROPPED, code));
    _schedule_retry();
}

void QuilNet::_log_failure() {
    const std::string& why = _peer->failure();
    // A reason is logged once until a connection opens, which keeps retries from repeating the
    // same warning.
    if (why.empty() || std::find(_logged_failures.begin(), _logged_failures.end(), why) != _logged_failures.end()) {
        return;
    }
    _logged_failures.push_back(why);
    eng::log_warn("[net] " + why);
}

std::string QuilNet::non_json_warning(std::string_view text) {
    std::string out = "[net] non-JSON frame ignored: ";
    eng::Utf8Cursor cursor(text);
    char32_t cp = 0;
    // Counts code points, not bytes, so the preview does not end inside a multi-byte character.
    for (std::size_t n = 0; n < WARNING_PREVIEW && cursor.next(cp); ++n) append_shown(out, cp);
    return out;
}

std::optional<eng::Json> QuilNet::parse_frame(std::string_view text) {
    std::optional<eng::Json> parsed = eng::parse_json(text);
    // Valid JSON that is not an object, such as [1, 2], is dropped with the same warning.
    if (parsed && parsed->is_object()) return parsed;
    eng::log_warn(non_json_warning(text));
    return std::nullopt;
}
