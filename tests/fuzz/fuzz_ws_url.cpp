// The WebSocket URL parser on arbitrary bytes: whatever it accepts must be safe to connect to.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/net/ws_url.h"

namespace {

// The cast to unsigned char keeps bytes from 0x80 up acceptable, since as a signed char they would
// be negative and fail the comparison. An empty string passes, so the host needs its own test for
// emptiness.
bool printable_without_space(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7F; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto url = eng::WsUrl::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!url) return 0;
    // all_of is true on an empty range, so the emptiness test is what rejects a missing port.
    const bool digits = !url->port.empty() && std::all_of(url->port.begin(), url->port.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    const bool sound = !url->host.empty() && digits && url->target.starts_with('/') &&
                       printable_without_space(url->host) && printable_without_space(url->target) &&
                       printable_without_space(url->host_header) && url->host.find('@') == std::string::npos;
    // A rejected URL returns normally, while abort makes the fuzzer keep the input.
    if (!sound) std::abort();
    return 0;
}
