#include "engine/io/toml_codec.h"

#include <sstream>

// This file alone compiles toml++ itself, without exceptions: parse errors come back as values.
#undef TOML_HEADER_ONLY
#undef TOML_SHARED_LIB
#define TOML_HEADER_ONLY 1
#define TOML_EXCEPTIONS 0
#define TOML_ENABLE_FORMATTERS 1
#include <toml++/toml.h>

namespace eng {

namespace {

Json from_node(const toml::node& node);

Json from_table(const toml::table& table) {
    Json out = Json::object();
    for (const auto& [key, value] : table) out[std::string(key.str())] = from_node(value);
    return out;
}

Json from_node(const toml::node& node) {
    if (auto t = node.as_table()) return from_table(*t);
    if (auto a = node.as_array()) {
        Json out = Json::array();
        for (const auto& item : *a) out.push_back(from_node(item));
        return out;
    }
    if (auto s = node.as_string()) return s->get();
    if (auto i = node.as_integer()) return i->get();
    if (auto f = node.as_floating_point()) return f->get();
    if (auto b = node.as_boolean()) return b->get();
    // Dates and times have no use here; they read as absent.
    return nullptr;
}

void fill_table(toml::table& table, const Json& record);
void fill_array(toml::array& array, const Json& list);

/** Hands the TOML form of value to add; values without one (null) are skipped. */
template <class Add>
void emit(const Json& value, Add&& add) {
    if (value.is_object()) {
        toml::table sub;
        fill_table(sub, value);
        add(std::move(sub));
    } else if (value.is_array()) {
        toml::array sub;
        fill_array(sub, value);
        add(std::move(sub));
    } else if (value.is_string()) {
        add(value.get<std::string>());
    } else if (value.is_boolean()) {
        add(value.get<bool>());
    } else if (value.is_number_integer()) {
        add(as_int64(value));
    } else if (value.is_number_float()) {
        add(value.get<double>());
    }
}

void fill_table(toml::table& table, const Json& record) {
    for (const auto& [key, value] : record.items()) {
        emit(value, [&](auto&& node) { table.insert_or_assign(key, std::forward<decltype(node)>(node)); });
    }
}

void fill_array(toml::array& array, const Json& list) {
    for (const auto& value : list) {
        emit(value, [&](auto&& node) { array.push_back(std::forward<decltype(node)>(node)); });
    }
}

}  // namespace

std::optional<Json> toml_to_json(std::string_view text) {
    toml::parse_result result = toml::parse(text);
    if (!result) return std::nullopt;
    Json sections = Json::object();
    // Only tables are sections; stray top-level values belong to none and are dropped.
    for (const auto& [key, value] : result.table()) {
        if (auto t = value.as_table()) sections[std::string(key.str())] = from_table(*t);
    }
    return sections;
}

std::string json_to_toml(const Json& sections) {
    toml::table root;
    if (sections.is_object()) {
        for (const auto& [name, section] : sections.items()) {
            if (!section.is_object()) continue;
            toml::table table;
            fill_table(table, section);
            root.insert_or_assign(name, std::move(table));
        }
    }
    std::ostringstream out;
    out << root << '\n';
    return out.str();
}

}  // namespace eng
