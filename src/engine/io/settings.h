#pragma once
// A sectioned settings file of typed values (text, integer, real, boolean, lists, records),
// stored as TOML with one table per section. Writers follow load-modify-save: load the whole
// file, set their own keys, save the whole file, so other writers' sections survive.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/file_io.h"
#include "engine/io/json.h"

namespace eng {

class Settings {
public:
    /**
     * Replaces the content with the file's. A missing file, or one that is not valid settings
     * text, leaves the settings empty; a damaged one is warned about (see save). True only
     * when the file was read.
     */
    bool load(const std::filesystem::path& path);
    /**
     * Atomic: a crash during the save leaves the old file whole. The new text is parsed again
     * first; a save that would not read back exactly is refused with a warning and the old file
     * is kept. A damaged file at `path` is kept as `<path>.bad` (replacing an older one) before
     * the new one takes its place, so hand-written settings are never lost without trace.
     */
    bool save(const std::filesystem::path& path, FileMode mode = FileMode::Normal) const;

    /** As load(), from text already in memory; false (and empty) for invalid text. */
    bool parse(std::string_view text);
    std::string to_text() const;
    /** to_text(), or nullopt (with a warning naming file_name) when it would not read back exactly. */
    std::optional<std::string> storable_text(std::string_view file_name) const;

    bool has_section(std::string_view section) const;
    bool has(std::string_view section, std::string_view key) const;
    /** The stored value, or null when absent. */
    const Json& get(std::string_view section, std::string_view key) const;
    std::string get_str(std::string_view section, std::string_view key, std::string_view def = "") const;
    /** Integers; a stored real is truncated toward zero and saturated. */
    int64_t get_int(std::string_view section, std::string_view key, int64_t def = 0) const;
    double get_real(std::string_view section, std::string_view key, double def = 0.0) const;
    bool get_bool(std::string_view section, std::string_view key, bool def = false) const;

    /** Null values have no stored form: setting one removes the key. */
    void set(std::string_view section, std::string_view key, Json value);
    void erase(std::string_view section, std::string_view key);
    void clear() { _sections = Json::object(); }
    /** Section name -> record of its keys. */
    const Json& sections() const { return _sections; }

private:
    Json _sections = Json::object();
};

}  // namespace eng
