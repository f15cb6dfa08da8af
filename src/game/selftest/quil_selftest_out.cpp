/*
 * Formats values for the self-test's log and keeps the run's result. Messages go through emit,
 * which masks registered secrets before logging. A failure sets a flag that nothing here clears,
 * and the full run's verdict is read from that flag.
 */
#include "game/selftest/quil_selftest_out.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"

double QuilSelftestOut::snapped(double v, double step) {
    // Written as a negated comparison so that a NaN step is caught as well as zero and negative
    // ones.
    if (!(step > 0.0) || !std::isfinite(v)) return v;
    // Dividing by a whole inverse (100 for 0.01) lands on the double nearest the decimal, so
    // 0.23 prints as "0.23" and not as 23 × 0.01 = 0.23000000000000001.
    const double inv = std::round(1.0 / step);
    if (inv >= 1.0 && std::abs(inv * step - 1.0) < 1e-9) return std::round(v * inv) / inv;
    // For steps with no whole inverse: with step 5 the inverse rounds to 0, and 12 becomes
    // round(2.4) * 5 = 10.
    return std::round(v / step) * step;
}

std::string QuilSelftestOut::number(double v) {
    if (v == 0.0) return "0";  // also -0
    char buf[64];
    // Gives the shortest text that reads back as the same double. It adds no ending zero, so r.ptr
    // marks the end.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string QuilSelftestOut::json(const eng::Json& v) {
    switch (v.type()) {
        case eng::Json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case eng::Json::value_t::number_integer: return std::to_string(v.get<int64_t>());
        case eng::Json::value_t::number_unsigned: return std::to_string(v.get<uint64_t>());
        case eng::Json::value_t::number_float: return number(v.get<double>());
        case eng::Json::value_t::array: {
            std::string s = "[";
            // Recurses rather than dumping the whole array, so nested floats also go through
            // number().
            for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + json(v[i]);
            return s + "]";
        }
        case eng::Json::value_t::object: {
            std::string s = "{";
            bool first = true;
            for (const auto& [key, value] : v.items()) {
                s += (first ? "" : ", ") + eng::dump_json(eng::Json(key)) + ": " + json(value);
                first = false;
            }
            return s + "}";
        }
        default: return eng::dump_json(v);  // strings quoted, null
    }
}

void QuilSelftestOut::keep_out(std::string secret) {
    // An empty secret would match at every position, and since each mask lengthens the line by the
    // three characters the search advances, the loop in emit would never end.
    if (!secret.empty()) _secrets.push_back(std::move(secret));
}

void QuilSelftestOut::emit(Stream stream, std::string_view text) {
    std::string line(text);
    for (const std::string& secret : _secrets) {
        // Resumes just past the three-character mask, so the mask itself is not searched again.
        for (size_t at = line.find(secret); at != std::string::npos; at = line.find(secret, at + 3))
            line.replace(at, secret.size(), "***");
    }
    eng::log_message(stream == Stream::Out ? eng::LogLevel::Info : eng::LogLevel::Error, line);
}

void QuilSelftestOut::fail_check(std::string line) {
    ++_failed_checks;
    _failed = true;
    emit(Stream::Err, line);
}

void QuilSelftestOut::screenshot(std::string_view path, eng::Vec2 size) {
    emit(Stream::Out, text("[screenshot] ", path, " (", int(size.x), ", ", int(size.y), ")"));
}

void QuilSelftestOut::picture_not_written(std::string_view path) {
    fail_check(text("picture not written: ", path));
}

bool QuilSelftestOut::check(bool cond, std::string_view what) {
    if (!cond) fail_check(text(CHECK_FAILED, what));
    return cond;
}

// A passing verdict leaves an earlier failure standing. Even FAIL is logged at Info level, unlike
// a failed check.
bool QuilSelftestOut::verdict(std::string_view words, bool ok) {
    if (!ok) _failed = true;
    emit(Stream::Out, text(words, ok ? " OK" : " FAIL"));
    return ok;
}

void QuilSelftestOut::refuse(std::string_view why) {
    _failed = true;
    emit(Stream::Err, text("[selftest] ", why));
}

// The flag decides, not the count: a failed verdict or a refusal sets only the flag, so "failed
// checks=0" can precede SELFTEST FAIL.
void QuilSelftestOut::full_run_verdict() {
    line("failed checks=", _failed_checks);
    emit(Stream::Out, _failed ? "SELFTEST FAIL" : "SELFTEST OK");
}
