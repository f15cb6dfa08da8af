/*
 * Compares two record ids, answering whole numbers and texts directly and leaving every other pair
 * to eng::same_id.
 */
#include "game/core/quil_state_view.h"

#include <cmath>

namespace {

/** A number whose canonical text is a whole number, as that number. */
bool whole_number(const eng::Json& v, int64_t& out) {
    if (v.is_number_integer()) {
        // Larger values do not fit out and are left to eng::same_id.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)) return false;
        out = v.get<int64_t>();
        return true;
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    // So 5.0 equals 5, while 5.5 takes the slower path.
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) >= 9.0e15) return false;
    out = static_cast<int64_t>(d);
    return true;
}

}  // namespace

bool quil_same_id(const eng::Json& a, const eng::Json& b) {
    int64_t x = 0, y = 0;
    if (whole_number(a, x) && whole_number(b, y)) return x == y;
    if (a.is_string() && b.is_string()) return a.get_ref<const std::string&>() == b.get_ref<const std::string&>();
    return eng::same_id(a, b);
}
