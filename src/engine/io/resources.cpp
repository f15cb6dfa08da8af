#include "engine/io/resources.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/io/file_io.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

fs::path& override_root() {
    static fs::path root;
    return root;
}

bool is_lexically_inside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative.lexically_normal()) {
        if (part == "..") return false;
    }
    return true;
}

bool starts_with(const fs::path& path, fs::path base) {
    if (!base.has_filename()) base = base.parent_path();  // a trailing separator
    auto [b, p] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    return b == base.end();
}

}  // namespace

bool is_safe_id(std::string_view id) {
    if (id.empty()) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

Resources::Resources(fs::path root) : _root(std::move(root)) {}

Resources Resources::packaged() {
    if (!override_root().empty()) return Resources(override_root());
    const char* env = std::getenv("QUIL_RESOURCE_DIR");
    if (env && *env) return Resources(env);
    return Resources(QUIL_RESOURCE_DIR);
}

void Resources::set_packaged_root(fs::path root) { override_root() = std::move(root); }

std::optional<fs::path> Resources::path_of(std::string_view relative) const {
    fs::path rel{std::string(relative)};
    if (!is_lexically_inside(rel)) return std::nullopt;
    return _root / rel;
}

bool Resources::exists(std::string_view relative) const {
    auto p = path_of(relative);
    return p && file_exists(*p);
}

std::optional<std::string> Resources::read(std::string_view relative) const {
    auto p = path_of(relative);
    return p ? read_file(*p) : std::nullopt;
}

std::optional<std::string> Resources::guarded_path(std::string_view prefix, std::string_view id,
                                                   std::string_view suffix) const {
    if (!is_safe_id(id)) return std::nullopt;
    std::string relative = std::string(prefix) + std::string(id) + std::string(suffix);
    auto full = path_of(relative);
    if (!full) return std::nullopt;
    // Symbolic links inside the package must not lead out of it either.
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(_root, ec);
    if (ec) return std::nullopt;
    const fs::path resolved = fs::weakly_canonical(*full, ec);
    if (ec || !starts_with(resolved, base)) return std::nullopt;
    return relative;
}

}  // namespace eng
