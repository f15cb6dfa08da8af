/*
 * Reads message fixtures from the source tree and passes the parsed objects straight to the
 * controller, with no socket or frame loop between.
 */
#include "support/dispatch_harness.h"

#include <fstream>
#include <sstream>

void DispatchHarness::feed(std::string_view text) {
    auto msg = eng::parse_json(text);
    if (msg && msg->is_object()) main._on_message(*msg);
}

std::string DispatchHarness::fixture_text(std::string_view name) {
    // A file that cannot be opened yields empty text here, not an error.
    std::ifstream in(std::string(QUIL_SOURCE_DIR) + "/tests/fixtures/messages/" + std::string(name));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void DispatchHarness::feed_fixture_lines(std::string_view name) {
    std::istringstream lines(fixture_text(name));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) feed(line);
    }
}
