#pragma once
// The per-user data folder (settings, remembered credentials, a fallback data document).
// Files are addressed by a plain file name; anything with a folder part is refused.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/file_io.h"

namespace eng {

class DataFolder {
public:
    /** A folder at a known place (tests use a temporary one). Created on first write. */
    explicit DataFolder(std::filesystem::path root);
    /** The platform's per-user folder for this game. */
    static DataFolder user();

    /** The folder itself, created (owner-only) if it does not exist yet. */
    const std::filesystem::path& root() const;
    /** Full path of a file in the folder; nullopt for a name that is not a plain file name. */
    std::optional<std::filesystem::path> path_of(std::string_view name) const;

    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    bool write(std::string_view name, std::string_view bytes, FileMode mode = FileMode::Normal) const;
    /** A missing file counts as deleted. */
    bool remove(std::string_view name) const;

private:
    std::filesystem::path _root;
    mutable bool _created = false; /**< root() has made sure the folder exists */
};

/** True for a plain file name: letters, digits, '_', '-', '.', not starting with '.'. */
bool is_plain_file_name(std::string_view name);

}  // namespace eng
