#pragma once
// What the self-test prints, and what its prints decide.
//   - "[selftest] " lines, "[screenshot] " lines and verdict lines go to standard output;
//     failed checks and pictures that could not be written go to standard error. Every line
//     goes through the developer log, flushed per line (tests capture it there).
//   - Values are written in one plain-text form: true/false; whole numbers as they are, other
//     numbers in their shortest decimal form (1.0 -> "1", 0.230 -> "0.23"; round first with
//     snapped); points "(x, y)"; lists "[a, b]"; records {"key": value}; texts inside lists and
//     records are quoted, texts on their own are not.
//   - No line ever shows a secret handed to keep_out: each occurrence prints as "***".
//   - A failure is never success: a failed check, a FAIL verdict or a picture not written makes
//     the run's exit code 1.
#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"

class QuilSelftestOut {
public:
    // ---- the plain-text form ----------------------------------------------------------------
    /** v rounded to the nearest multiple of step (0.01, 0.1, 1); step <= 0 keeps v. */
    static double snapped(double v, double step);
    static std::string number(double v);
    static std::string json(const eng::Json& v);

    /** Every part in its plain-text form, one after another. */
    template <typename... Parts>
    static std::string text(const Parts&... parts) {
        std::string s;
        (append(s, parts, Quote::No), ...);
        return s;
    }

    // ---- lines ------------------------------------------------------------------------------
    /** Masks the secret in every later line; an empty one is ignored. */
    void keep_out(std::string secret);
    /** "[selftest] " and the parts. */
    template <typename... Parts>
    void line(const Parts&... parts) {
        emit(Stream::Out, "[selftest] " + text(parts...));
    }
    /** A line printed as it is (verdicts that check nothing: "HUB OK", "BAG OK items=…"). */
    void plain(std::string_view text) { emit(Stream::Out, text); }
    /** "[screenshot] <path> (<w>, <h>)" for a written picture. */
    void screenshot(std::string_view path, eng::Vec2 size);
    /** "picture not written: <path>" to standard error; counts as a failed check. */
    void picture_not_written(std::string_view path);
    /** A check of the full run: when cond is false its exact text goes to standard error and
     *  it is counted. Returns cond. */
    bool check(bool cond, std::string_view what);
    /** "<words> OK" or "<words> FAIL"; a FAIL fails the run. Returns ok. */
    bool verdict(std::string_view words, bool ok);
    /** A mode that must not print OK for what it could not do: the reason to standard error. */
    void refuse(std::string_view why);

    int failed_checks() const { return _failed_checks; }
    /** Something failed: a check, a verdict or a picture. */
    bool failed() const { return _failed; }
    /** 0 when nothing failed, else 1. */
    int exit_code() const { return _failed ? 1 : 0; }
    /** The full run's last lines: the count of failed checks, then "SELFTEST OK" or "SELFTEST FAIL". */
    void full_run_verdict();

    /** The prefix of a failed check's line on standard error. */
    static constexpr std::string_view CHECK_FAILED = "[selftest] check failed: ";

private:
    enum class Stream { Out, Err };
    enum class Quote { No, Yes };

    template <typename T>
    static void append(std::string& s, const T& v, Quote quote) {
        if constexpr (std::is_same_v<T, bool>) {
            s += v ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            s += std::to_string(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            s += number(double(v));
        } else if constexpr (std::is_same_v<T, eng::Vec2>) {
            s += "(" + number(v.x) + ", " + number(v.y) + ")";
        } else if constexpr (std::is_same_v<T, eng::Json>) {
            s += quote == Quote::No && v.is_string() ? v.template get<std::string>() : json(v);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            const std::string_view t = v;
            if (quote == Quote::Yes) s += eng::dump_json(eng::Json(t));
            else s += t;
        } else if constexpr (std::ranges::range<T>) {
            s += "[";
            bool first = true;
            for (const auto& e : v) {
                if (!first) s += ", ";
                first = false;
                append(s, e, Quote::Yes);
            }
            s += "]";
        } else {
            static_assert(sizeof(T) == 0, "no plain-text form for this type");
        }
    }
    void emit(Stream stream, std::string_view text);
    void fail_check(std::string line);

    std::vector<std::string> _secrets;
    int _failed_checks = 0;
    bool _failed = false;
};
