#pragma once
// Developer log. Messages carry a bracketed tag ("[net] ..."). Never pass secrets here.
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

void log_message(LogLevel level, std::string_view text);
inline void log_info(std::string_view text) { log_message(LogLevel::Info, text); }
inline void log_warn(std::string_view text) { log_message(LogLevel::Warning, text); }
inline void log_error(std::string_view text) { log_message(LogLevel::Error, text); }

/** Tests capture log lines: while a sink is set, lines go to it instead of stderr. */
using LogSink = void (*)(LogLevel, std::string_view, void* user);
void set_log_sink(LogSink sink, void* user);

}  // namespace eng
