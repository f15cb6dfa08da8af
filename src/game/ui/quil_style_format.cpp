// Number texts and bar ranges: pure arithmetic, safe for any double (NaN and infinities included).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "game/ui/quil_style.h"

namespace {

/** Beyond this the text would only grow digits nobody reads; keeps every conversion defined. */
constexpr double FMT_LIMIT = 1e15;

std::string one_decimal(double v, const char* unit) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f%s", v, unit);
    return buf;
}

}  // namespace

std::string QuilStyle::fmt_num(double n) {
    if (!std::isfinite(n)) n = std::isnan(n) ? 0.0 : std::copysign(FMT_LIMIT, n);
    const double v = std::round(std::clamp(n, -FMT_LIMIT, FMT_LIMIT));  // halves away from zero
    const double mag = std::fabs(v);
    if (mag >= 1e6) return one_decimal(v / 1e6, "M");
    if (mag >= 1e4) return one_decimal(v / 1e3, "K");
    return std::to_string(static_cast<long long>(v));
}

QuilStyle::BarRange QuilStyle::bar_range(double cur, double mx) {
    BarRange r;
    if (std::isnan(mx)) mx = 1.0;
    if (std::isinf(mx)) mx = mx > 0 ? std::numeric_limits<double>::max() : 1.0;  // a ratio stays defined
    r.max = std::max(mx, 1.0);
    r.value = std::isnan(cur) ? 0.0 : std::clamp(cur, 0.0, r.max);
    return r;
}
