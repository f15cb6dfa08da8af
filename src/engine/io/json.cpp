/*
 * Parses JSON text and reads values from it with a caller's default in place of errors. The as_
 * functions convert one value; most read_ functions find a key through find_key() and pass its
 * value to them, so a missing key and a wrong type both end in the default. Numbers too large for
 * the target type saturate instead of wrapping. read_obj(), read_arr() and read_any() return a
 * shared constant when nothing fits, so lookups can be chained without null checks.
 */
#include "engine/io/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

/** False when arrays and objects nest deeper than limit (brackets inside strings do not count). */
bool nesting_within(std::string_view text, int limit) {
    // Bracket kinds are not matched here, as the parser rejects mismatches. With limit 2, "[[1]]"
    // passes and "[[[" fails at its third bracket.
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (char c : text) {
        if (in_string) {
            // An escaped character is skipped, so the quote in \" does not end the string and
            // expose later brackets to the count.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<Json> parse_json(std::string_view text) {
    // Building, copying and destroying a value recurse once per level: a frame of a few
    // megabytes of brackets would overflow the stack, so such text is refused unread.
    if (!nesting_within(text, MAX_JSON_DEPTH)) return std::nullopt;
    Json v = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value.
    if (v.is_discarded()) return std::nullopt;
    return v;
}

std::string dump_json(const Json& v) {
    // An indent of -1 gives compact output; the replace handler turns invalid UTF-8 into U+FFFD
    // where the default one would throw.
    return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int64_t saturate_int64(double v, int64_t def) {
    // NaN compares false with everything and would slip past both limits into an undefined cast.
    if (std::isnan(v)) return def;
    // 2^63 as a double; anything at or beyond it saturates.
    constexpr double LIMIT = 9223372036854775808.0;
    // The largest int64_t has no exact double, so the comparison uses 2^63 itself. Infinities
    // saturate here as well; 2.9 becomes 2 and -2.9 becomes -2.
    if (v >= LIMIT) return std::numeric_limits<int64_t>::max();
    if (v <= -LIMIT) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(v));
}

int saturate_int(double v, int def) {
    if (std::isnan(v)) return def;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(std::trunc(v));
}

int64_t as_int64(const Json& v, int64_t def) {
    if (v.is_number_integer()) {
        // is_number_integer is also true for unsigned values. Without this branch
        // 18446744073709551615 would read as -1 instead of the int64_t maximum.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                       ? std::numeric_limits<int64_t>::max()
                       : static_cast<int64_t>(u);
        }
        return v.get<int64_t>();
    }
    if (v.is_number_float()) return saturate_int64(v.get<double>(), def);
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return def;
}

int as_int(const Json& v, int def) {
    if (!v.is_number() && !v.is_boolean()) return def;
    if (v.is_number_float()) return saturate_int(v.get<double>(), def);
    int64_t w = as_int64(v, def);
    // Clamped before narrowing, so 3000000000 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(w, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double as_num(const Json& v, double def) {
    if (!v.is_number()) return def;
    double d = v.get<double>();
    // Callers get a finite number unless their own default is not one.
    return std::isfinite(d) ? d : def;
}

// Strict: the number 1 is not a boolean and gives def; as_truthy() accepts it.
bool as_bool(const Json& v, bool def) { return v.is_boolean() ? v.get<bool>() : def; }

bool as_truthy(const Json& v, bool def) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) {
        double d = v.get<double>();
        // Numbers count as true above zero: 0.5 is true, while 0, -1 and NaN are false whatever
        // def says.
        return !std::isnan(d) && d > 0.0;
    }
    return def;
}

std::string as_str(const Json& v, std::string_view def) {
    return v.is_string() ? v.get_ref<const std::string&>() : std::string(def);
}

// The pointer leads into obj, so it is valid only while obj lives and the entry stays in place. A
// key holding null is still found, which makes has_key() true for it.
const Json* find_key(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

bool has_key(const Json& obj, std::string_view key) { return find_key(obj, key) != nullptr; }

int64_t read_int64(const Json& obj, std::string_view key, int64_t def) {
    const Json* v = find_key(obj, key);
    return v ? as_int64(*v, def) : def;
}
int read_int(const Json& obj, std::string_view key, int def) {
    const Json* v = find_key(obj, key);
    return v ? as_int(*v, def) : def;
}
double read_num(const Json& obj, std::string_view key, double def) {
    const Json* v = find_key(obj, key);
    return v ? as_num(*v, def) : def;
}
float read_float(const Json& obj, std::string_view key, float def) {
    double d = read_num(obj, key, def);
    constexpr double MAXF = std::numeric_limits<float>::max();
    // Clamped first because casting a double beyond float's range is undefined; 1e300 becomes the
    // largest float.
    return static_cast<float>(std::clamp(d, -MAXF, MAXF));
}
bool read_bool(const Json& obj, std::string_view key, bool def) {
    const Json* v = find_key(obj, key);
    return v ? as_bool(*v, def) : def;
}
bool read_truthy(const Json& obj, std::string_view key, bool def) {
    const Json* v = find_key(obj, key);
    return v ? as_truthy(*v, def) : def;
}
std::string read_str(const Json& obj, std::string_view key, std::string_view def) {
    const Json* v = find_key(obj, key);
    return v ? as_str(*v, def) : std::string(def);
}
// Copies nothing: the view refers to the string inside obj or to def's own characters, and must
// not outlive them.
std::string_view read_view(const Json& obj, std::string_view key, std::string_view def) {
    const Json* v = find_key(obj, key);
    return v && v->is_string() ? std::string_view(v->get_ref<const std::string&>()) : def;
}
const Json& read_obj(const Json& obj, std::string_view key) {
    const Json* v = find_key(obj, key);
    return v && v->is_object() ? *v : empty_object();
}
const Json& read_arr(const Json& obj, std::string_view key) {
    const Json* v = find_key(obj, key);
    return v && v->is_array() ? *v : empty_array();
}
const Json& read_any(const Json& obj, std::string_view key) {
    const Json* v = find_key(obj, key);
    return v ? *v : null_json();
}

const Json& empty_object() {
    // Built on first use and kept for the program's life, so references to it stay valid after the
    // call.
    static const Json e = Json::object();
    return e;
}
const Json& empty_array() {
    static const Json e = Json::array();
    return e;
}
const Json& null_json() {
    static const Json e = nullptr;
    return e;
}

// Gives equal ids the same text however they were written: "5", 5 and 5.0 all become "5".
std::string id_text(const Json& v) {
    if (v.is_string()) return v.get_ref<const std::string&>();
    // to_string rather than dump: the same digits, and no allocation for the short ids that
    // per-frame lookups use.
    if (v.is_number_unsigned()) return std::to_string(v.get<uint64_t>());
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The bound lies below 2^53, where doubles still hold every whole number exactly. Others,
        // such as 1.5, keep their JSON form.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
            return std::to_string(static_cast<int64_t>(d));
        }
        return v.dump();
    }
    if (v.is_null()) return "";
    return dump_json(v);
}

}  // namespace eng
