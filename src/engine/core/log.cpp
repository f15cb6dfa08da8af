/*
 * Sends each message to one process-wide sink if set, else to a standard stream, flushed at once.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {

namespace {
LogSink g_sink = nullptr;
void* g_user = nullptr;
}  // namespace

void log_message(LogLevel level, std::string_view text) {
    if (g_sink) {
        g_sink(level, text, g_user);
        return;
    }
    FILE* out = level == LogLevel::Info ? stdout : stderr;
    // The length is passed because a string_view need not end in a null.
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
}

void set_log_sink(LogSink sink, void* user) {
    g_sink = sink;
    g_user = user;
}

}  // namespace eng
