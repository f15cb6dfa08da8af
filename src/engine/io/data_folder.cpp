/*
 * Maps plain file names to paths in one folder and passes the work to the file_io functions. The
 * file operations go through path_of(), which checks the name before root() touches the disk, so a
 * refused name has no side effect and yields false or nullopt. With a valid name even a read or an
 * existence check may create the folder.
 */
#include "engine/io/data_folder.h"

#include <system_error>

#include "engine/platform/system.h"

namespace eng {

namespace fs = std::filesystem;

bool is_plain_file_name(std::string_view name) {
    // Refusing a leading dot rules out "." and ".."; the character list below has no path
    // separators.
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

DataFolder::DataFolder(fs::path root) : _root(std::move(root)) {}

DataFolder DataFolder::user() { return DataFolder(System::user_data_path()); }

const fs::path& DataFolder::root() const {
    if (!_created) {
        std::error_code ec;
        // create_directories returns true when it made the folder, so the permissions of an
        // existing one stay as they are.
        if (!fs::exists(_root, ec) && fs::create_directories(_root, ec)) {
            fs::permissions(_root, fs::perms::owner_all, fs::perm_options::replace, ec);
        }
        _created = true;
    }
    return _root;
}

std::optional<fs::path> DataFolder::path_of(std::string_view name) const {
    if (!is_plain_file_name(name)) return std::nullopt;
    return root() / fs::path(std::string(name));
}

bool DataFolder::exists(std::string_view name) const {
    auto p = path_of(name);
    return p && file_exists(*p);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    auto p = path_of(name);
    return p ? read_file(*p) : std::nullopt;
}

bool DataFolder::write(std::string_view name, std::string_view bytes, FileMode mode) const {
    auto p = path_of(name);
    return p && write_file_atomic(*p, bytes, mode);
}

bool DataFolder::remove(std::string_view name) const {
    auto p = path_of(name);
    return p && remove_file(*p);
}

}  // namespace eng
