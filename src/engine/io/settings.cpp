#include "engine/io/settings.h"

#include "engine/core/log.h"
#include "engine/io/toml_codec.h"

namespace eng {

namespace {

std::filesystem::path bad_copy_of(const std::filesystem::path& path) {
    std::filesystem::path bad = path;
    bad += ".bad";
    return bad;
}

/** The file exists and is not settings text (unreadable, too big or malformed). */
bool is_damaged(const std::filesystem::path& path) {
    if (!file_exists(path)) return false;
    auto bytes = read_file(path);
    return !bytes || !toml_to_json(*bytes);
}

}  // namespace

bool Settings::load(const std::filesystem::path& path) {
    clear();
    if (!file_exists(path)) return false;
    auto bytes = read_file(path);
    if (!bytes || !parse(*bytes)) {
        log_warn("[settings] damaged file ignored: " + path.filename().string() + " (kept as " +
                 bad_copy_of(path).filename().string() + " at the next save)");
        return false;
    }
    return true;
}

std::optional<std::string> Settings::storable_text(std::string_view file_name) const {
    std::string text = to_text();
    auto back = toml_to_json(text);
    if (!back || !stored_equal(*back, _sections)) {
        log_warn("[settings] save refused, the text would not read back the same: " + std::string(file_name));
        return std::nullopt;
    }
    return text;
}

bool Settings::save(const std::filesystem::path& path, FileMode mode) const {
    const auto text = storable_text(path.filename().string());
    if (!text) return false;
    if (is_damaged(path)) {
        std::error_code ec;
        std::filesystem::rename(path, bad_copy_of(path), ec);
        if (ec) return false;
    }
    return write_file_atomic(path, *text, mode);
}

bool Settings::parse(std::string_view text) {
    auto sections = toml_to_json(text);
    _sections = sections ? std::move(*sections) : Json::object();
    return sections.has_value();
}

std::string Settings::to_text() const { return json_to_toml(_sections); }

bool Settings::has_section(std::string_view section) const {
    return read_any(_sections, section).is_object();
}

bool Settings::has(std::string_view section, std::string_view key) const {
    return has_key(read_obj(_sections, section), key);
}

const Json& Settings::get(std::string_view section, std::string_view key) const {
    return read_any(read_obj(_sections, section), key);
}

std::string Settings::get_str(std::string_view section, std::string_view key, std::string_view def) const {
    return read_str(read_obj(_sections, section), key, def);
}

int64_t Settings::get_int(std::string_view section, std::string_view key, int64_t def) const {
    return read_int64(read_obj(_sections, section), key, def);
}

double Settings::get_real(std::string_view section, std::string_view key, double def) const {
    return read_num(read_obj(_sections, section), key, def);
}

bool Settings::get_bool(std::string_view section, std::string_view key, bool def) const {
    return read_bool(read_obj(_sections, section), key, def);
}

void Settings::set(std::string_view section, std::string_view key, Json value) {
    if (value.is_null()) {
        erase(section, key);
        return;
    }
    Json& table = _sections[std::string(section)];
    if (!table.is_object()) table = Json::object();
    table[std::string(key)] = std::move(value);
}

void Settings::erase(std::string_view section, std::string_view key) {
    auto it = _sections.find(section);
    if (it != _sections.end() && it->is_object()) it->erase(std::string(key));
}

}  // namespace eng
