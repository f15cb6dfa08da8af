#pragma once
// The packaged, read-only resource folder (assets/, data/). Paths are relative to it.
// Paths built from outside text go through guarded_path(), the only way to turn a server or
// document id into a file name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Resources {
public:
    explicit Resources(std::filesystem::path root);
    /** The packaged folder: the test override, else $QUIL_RESOURCE_DIR, else the build's setting. */
    static Resources packaged();
    /** Tests point packaged() at their own folder; an empty path removes the override. */
    static void set_packaged_root(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    /** Full path of a relative resource path; nullopt when empty, absolute or climbing out. */
    std::optional<std::filesystem::path> path_of(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    /** The file's bytes (text files are UTF-8); nullopt when missing or unreadable. */
    std::optional<std::string> read(std::string_view relative) const;

    /**
     * prefix + id + suffix (e.g. "assets/swords/", id, ".png") when id is one or more of
     * [A-Za-z0-9_] and the result resolves inside the folder; otherwise nullopt, which
     * callers treat as a missing picture.
     */
    std::optional<std::string> guarded_path(std::string_view prefix, std::string_view id,
                                            std::string_view suffix) const;

private:
    std::filesystem::path _root;
};

/** True when id is one or more of [A-Za-z0-9_]. */
bool is_safe_id(std::string_view id);

}  // namespace eng
