// Writing settings text, and the comparison that tells whether it read back.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/io/toml_codec.h"

namespace eng {

namespace {

bool is_bare_key(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

/** A basic (double-quoted) string: every control character escaped, everything else as it is. */
void put_quoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\b': out += "\\b"; continue;
            case '\t': out += "\\t"; continue;
            case '\n': out += "\\n"; continue;
            case '\f': out += "\\f"; continue;
            case '\r': out += "\\r"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c));
            out += buf;
        } else {
            out += ch;
        }
    }
    out += '"';
}

void put_key(std::string& out, std::string_view key) {
    if (is_bare_key(key)) {
        out += key;
    } else {
        put_quoted(out, key);
    }
}

/** Shortest text that reads back to the same bits, always with a '.' or an exponent so it stays a real. */
void put_real(std::string& out, double v) {
    if (std::isnan(v)) {
        out += "nan";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-inf" : "inf";
        return;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t exp = text.find('e');
    std::string_view mantissa = text.substr(0, exp);
    out += mantissa;
    if (mantissa.find('.') == std::string_view::npos) out += ".0";
    if (exp != std::string_view::npos) out += text.substr(exp);
}

void put_value(std::string& out, const Json& v);

void put_list(std::string& out, const Json& list) {
    out += '[';
    bool first = true;
    for (const Json& item : list) {
        if (item.is_null()) continue;
        if (!first) out += ", ";
        first = false;
        put_value(out, item);
    }
    out += ']';
}

void put_record(std::string& out, const Json& record) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : record.items()) {
        if (item.is_null()) continue;
        out += first ? " " : ", ";
        first = false;
        put_key(out, key);
        out += " = ";
        put_value(out, item);
    }
    out += first ? "}" : " }";
}

void put_value(std::string& out, const Json& v) {
    switch (v.type()) {
        case Json::value_t::object: put_record(out, v); break;
        case Json::value_t::array: put_list(out, v); break;
        case Json::value_t::string: put_quoted(out, v.get_ref<const std::string&>()); break;
        case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
        case Json::value_t::number_integer: out += std::to_string(v.get<int64_t>()); break;
        // Past INT64_MAX this has no TOML form; the read-back check then refuses the save.
        case Json::value_t::number_unsigned: out += std::to_string(v.get<uint64_t>()); break;
        case Json::value_t::number_float: put_real(out, v.get<double>()); break;
        default: break;
    }
}

bool is_integer(const Json& v) { return v.is_number_integer(); }  // signed or unsigned

bool same_integer(const Json& a, const Json& b) {
    const bool a_neg = a.is_number_unsigned() ? false : a.get<int64_t>() < 0;
    const bool b_neg = b.is_number_unsigned() ? false : b.get<int64_t>() < 0;
    if (a_neg != b_neg) return false;
    return a_neg ? a.get<int64_t>() == b.get<int64_t>() : a.get<uint64_t>() == b.get<uint64_t>();
}

bool same_real(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

}  // namespace

std::string json_to_toml(const Json& sections) {
    std::string out;
    if (!sections.is_object()) return out;
    for (const auto& [name, section] : sections.items()) {
        if (!section.is_object()) continue;
        if (!out.empty()) out += '\n';
        out += '[';
        put_key(out, name);
        out += "]\n";
        for (const auto& [key, value] : section.items()) {
            if (value.is_null()) continue;
            put_key(out, key);
            out += " = ";
            put_value(out, value);
            out += '\n';
        }
    }
    return out;
}

bool stored_equal(const Json& read, const Json& written) {
    if (is_integer(read) || is_integer(written)) {
        return is_integer(read) && is_integer(written) && same_integer(read, written);
    }
    if (read.type() != written.type()) return false;
    switch (written.type()) {
        case Json::value_t::number_float: return same_real(read.get<double>(), written.get<double>());
        case Json::value_t::array: {
            auto r = read.begin();
            for (const Json& w : written) {
                if (w.is_null()) continue;
                if (r == read.end() || !stored_equal(*r, w)) return false;
                ++r;
            }
            return r == read.end();
        }
        case Json::value_t::object: {
            auto r = read.begin();
            for (const auto& [key, w] : written.items()) {
                if (w.is_null()) continue;
                if (r == read.end() || r.key() != key || !stored_equal(r.value(), w)) return false;
                ++r;
            }
            return r == read.end();
        }
        default: return read == written;
    }
}

}  // namespace eng
