// Reading settings text: the guard, then the parser library, whose exceptions stop here.
#include "engine/io/toml_codec.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include <toml.hpp>
#include <utf8/core.h>

namespace eng {

namespace {

// ---- guard -------------------------------------------------------------------------------
// The scan counts the brackets and key dots the parser would see, so it must agree with the
// parser on where every string ends. It therefore measures strings by the library's own token
// rules (the same characters, escapes and closing quotes). Where no string token matches, the
// parser stops with an error at that very quote, so nothing after it can matter. A comment is
// skipped to the line's end, which is never shorter than the parser's comment.

bool is_control(unsigned char c) { return c <= 0x08 || (c >= 0x0A && c <= 0x1F) || c == 0x7F; }

std::size_t newline_len(std::string_view t, std::size_t i) {
    if (t[i] == '\n') return 1;
    return t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 0;
}

/** Length of the escape at i (a backslash); 0 when it is not one. */
std::size_t escape_len(std::string_view t, std::size_t i) {
    if (i + 1 >= t.size()) return 0;
    const char e = t[i + 1];
    if (std::string_view("\"\\bfnrt").find(e) != std::string_view::npos) return 2;
    const std::size_t hex = e == 'u' ? 4 : e == 'U' ? 8 : 0;
    if (hex == 0 || i + 2 + hex > t.size()) return 0;
    for (std::size_t k = 0; k < hex; ++k) {
        if (!std::isxdigit(static_cast<unsigned char>(t[i + 2 + k]))) return 0;
    }
    return 2 + hex;
}

/** A backslash that ends a line of a multi-line text, with the blank space after it; 0 when not. */
std::size_t escaped_newline_len(std::string_view t, std::size_t i) {
    std::size_t j = i + 1;
    while (j < t.size() && (t[j] == ' ' || t[j] == '\t')) ++j;
    if (j >= t.size() || newline_len(t, j) == 0) return 0;
    while (j < t.size()) {
        if (t[j] == ' ' || t[j] == '\t') {
            ++j;
        } else if (const std::size_t n = newline_len(t, j)) {
            j += n;
        } else {
            break;
        }
    }
    return j - i;
}

/**
 * Length of the text token at `at` (a quote); 0 when none matches. Three quotes open a
 * multi-line text, tried first as the parser does; it ends at the first three closing quotes
 * and takes up to two more.
 */
std::size_t string_len(std::string_view t, std::size_t at) {
    const char q = t[at];
    const std::string_view delim = q == '"' ? "\"\"\"" : "'''";
    const bool multi = t.substr(at, 3) == delim;
    std::size_t i = at + (multi ? 3 : 1);
    while (i < t.size()) {
        if (!multi && t[i] == q) return i + 1 - at;
        if (multi && t.substr(i, 3) == delim) {
            std::size_t end = i + 3;
            for (int extra = 0; extra < 2 && end < t.size() && t[end] == q; ++extra) ++end;
            return end - at;
        }
        if (const std::size_t n = multi ? newline_len(t, i) : 0) {
            i += n;
        } else if (q == '"' && t[i] == '\\') {
            std::size_t n = escape_len(t, i);
            if (n == 0 && multi) n = escaped_newline_len(t, i);
            if (n == 0) return 0;
            i += n;
        } else if (is_control(static_cast<unsigned char>(t[i]))) {
            return 0;
        } else {
            ++i;
        }
    }
    return 0;
}

bool within_limits(std::string_view t) {
    int depth = 0;
    int dots = 0;  // in the key or value being read
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '"' || c == '\'') {
            const std::size_t n = string_len(t, i);
            if (n == 0) return true;  // the parser stops here
            i += n;
            continue;
        }
        if (c == '#') {
            i = std::min(t.find('\n', i), t.size());
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > MAX_TOML_DEPTH) return false;
            dots = 0;
        } else if (c == ']' || c == '}') {
            depth = std::max(depth - 1, 0);
            dots = 0;
        } else if (c == '.') {
            if (++dots > MAX_TOML_KEY_DOTS) return false;
        } else if (c == '=' || c == ',' || c == '\n') {
            dots = 0;
        }
        ++i;
    }
    return true;
}

// ---- conversion ----------------------------------------------------------------------------

/**
 * The parser's table type: keys in the order of the text (so a saved record reads back in its
 * own order), with a hash index so that the parser's many lookups stay cheap.
 */
template <class Key, class T, class...>
class OrderedTable {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedTable() = default;
    template <class It>
    OrderedTable(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    iterator find(const Key& k) {
        auto at = _index.find(k);
        return at == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(at->second);
    }
    const_iterator find(const Key& k) const {
        auto at = _index.find(k);
        return at == _index.end() ? end() : begin() + static_cast<std::ptrdiff_t>(at->second);
    }
    std::size_t count(const Key& k) const { return _index.count(k); }
    T& at(const Key& k) { return _items.at(_index.at(k)).second; }
    const T& at(const Key& k) const { return _items.at(_index.at(k)).second; }
    T& operator[](const Key& k) { return insert(value_type(k, T{})).first->second; }

    template <class P>
    std::pair<iterator, bool> insert(P&& item) {
        value_type v(std::forward<P>(item));
        if (auto at = find(v.first); at != end()) return {at, false};
        _index.emplace(v.first, _items.size());
        _items.push_back(std::move(v));
        return {end() - 1, true};
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return insert(value_type(std::forward<Args>(args)...));
    }

    friend bool operator==(const OrderedTable& a, const OrderedTable& b) { return a._items == b._items; }

private:
    std::vector<value_type> _items;
    std::unordered_map<Key, std::size_t> _index;  /**< key -> place in _items */
};

using Value = toml::basic_value<toml::discard_comments, OrderedTable, std::vector>;

Json from_value(const Value& v) {
    switch (v.type()) {
        case toml::value_t::boolean: return v.as_boolean();
        case toml::value_t::integer: return static_cast<int64_t>(v.as_integer());
        case toml::value_t::floating: return static_cast<double>(v.as_floating());
        case toml::value_t::string: return v.as_string().str;
        case toml::value_t::array: {
            Json out = Json::array();
            for (const Value& item : v.as_array()) {
                Json j = from_value(item);
                if (!j.is_null()) out.push_back(std::move(j));
            }
            return out;
        }
        case toml::value_t::table: {
            Json out = Json::object();
            for (const auto& [key, item] : v.as_table()) {
                Json j = from_value(item);
                if (!j.is_null()) out[key] = std::move(j);
            }
            return out;
        }
        default: return nullptr;  // dates and times
    }
}

}  // namespace

std::optional<Json> toml_to_json(std::string_view text) {
    if (text.size() > MAX_TOML_BYTES || !utf8::is_valid(text.begin(), text.end()) || !within_limits(text)) {
        return std::nullopt;
    }
    Value root;
    try {
        std::istringstream in{std::string(text)};
        root = toml::parse<toml::discard_comments, OrderedTable, std::vector>(in, "settings");
    } catch (...) {
        // The library reports every syntax error by throwing; to us it is simply not TOML.
        return std::nullopt;
    }
    Json sections = Json::object();
    // Only tables are sections; stray top-level values belong to none and are dropped.
    for (const auto& [name, value] : root.as_table()) {
        if (value.is_table()) sections[name] = from_value(value);
    }
    return sections;
}

}  // namespace eng
