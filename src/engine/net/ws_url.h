#pragma once
// ws:// and wss:// addresses taken apart for a connection. Anything doubtful is refused:
// user info, an empty host, a bad port, spaces or control characters.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct WsUrl {
    bool secure = false;     /**< wss:// */
    std::string host;        /**< name or address, IPv6 without its brackets */
    std::string port;        /**< digits; 80 or 443 when the address has none */
    std::string host_header; /**< host as written, with ":port" when one was given */
    std::string target;      /**< path and query, always starting with '/' */

    static std::optional<WsUrl> parse(std::string_view url);
};

}  // namespace eng
