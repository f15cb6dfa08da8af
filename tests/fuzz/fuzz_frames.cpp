// A session of server frames, one per line, through the network client's parse and the main
// controller's dispatcher on recording collaborators, so state carries from frame to frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "game/net/quil_net.h"
#include "support/dispatch_harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Warnings about bad frames are the expected outcome here, not news.
    eng::set_log_sink([](eng::LogLevel, std::string_view, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    DispatchHarness h;
    h.log.keep_args = false;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view frame = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (auto msg = QuilNet::parse_frame(frame)) h.main._on_message(*msg);
        h.clock.now += 50;  // windows measured on the clock (casts, loot) open and close
    }
    return 0;
}
