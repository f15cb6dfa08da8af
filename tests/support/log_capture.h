#pragma once
// Collects developer log lines for the life of the object instead of printing them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test {

struct LogCapture {
    std::vector<std::string> lines;
    std::vector<eng::LogLevel> levels;  /**< of each line */

    LogCapture() {
        eng::set_log_sink([](eng::LogLevel level, std::string_view text, void* self) {
            static_cast<LogCapture*>(self)->lines.emplace_back(text);
            static_cast<LogCapture*>(self)->levels.push_back(level);
        }, this);
    }
    ~LogCapture() { eng::set_log_sink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

}  // namespace test
