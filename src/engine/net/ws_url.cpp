#include "engine/net/ws_url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace eng {

namespace {

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only text is lowered, so prefix must be given in lower case. The cast is needed because
        // tolower() is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool is_host_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}

bool valid_port(std::string_view port) {
    // Five digits at most keep the value within 99999, which fits an int, so the conversion cannot
    // overflow.
    if (port.empty() || port.size() > 5) return false;
    if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    int value = 0;
    std::from_chars(port.data(), port.data() + port.size(), value);
    return value >= 1 && value <= 65535;
}

bool has_forbidden_char(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

/** Splits "host", "host:port", "[v6]" or "[v6]:port"; false when malformed. */
bool split_authority(std::string_view authority, std::string& host, std::string& port) {
    std::string_view rest;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        // A ']' at index 1 means empty brackets, "[]".
        if (close == std::string_view::npos || close < 2) return false;
        host = std::string(authority.substr(1, close - 1));
        if (!std::all_of(host.begin(), host.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; })) {
            return false;
        }
        rest = authority.substr(close + 1);
    } else {
        // An unbracketed IPv6 address fails here: "::1" leaves an empty host, and "fe80::1" leaves
        // ":1" as its port.
        const auto colon = authority.find(':');
        host = std::string(authority.substr(0, colon));
        if (host.empty() || !std::all_of(host.begin(), host.end(), is_host_char)) return false;
        rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
    }
    // Without a port the output stays empty, which tells parse() to use the default.
    if (rest.empty()) return true;
    if (rest.front() != ':' || !valid_port(rest.substr(1))) return false;
    port = std::string(rest.substr(1));
    return true;
}

}  // namespace

std::optional<WsUrl> WsUrl::parse(std::string_view url) {
    WsUrl out;
    if (starts_with_nocase(url, "wss://")) {
        out.secure = true;
        url.remove_prefix(6);
    } else if (starts_with_nocase(url, "ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    if (has_forbidden_char(url)) return std::nullopt;
    const auto end = std::min(url.find_first_of("/?#"), url.size());
    const std::string_view authority = url.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    if (!split_authority(authority, out.host, out.port)) return std::nullopt;
    out.host_header = std::string(authority);
    if (out.port.empty()) out.port = out.secure ? "443" : "80";
    std::string_view target = url.substr(end);
    target = target.substr(0, target.find('#'));
    out.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return out;
}

}  // namespace eng
