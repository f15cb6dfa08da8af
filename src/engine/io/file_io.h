#pragma once
// Whole-file reads and crash-safe writes. Nothing here throws; failures are results.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/** Who may read a written file: secrets are owner-only. */
enum class FileMode { Normal, OwnerOnly };

/** Largest file read whole (64 MiB); bigger files count as unreadable. */
inline constexpr std::size_t MAX_READ_BYTES = 64u << 20;

/** The file's bytes, or nullopt when it is missing, unreadable, not a regular file or too big. */
std::optional<std::string> read_file(const std::filesystem::path& path,
                                     std::size_t max_bytes = MAX_READ_BYTES);

/**
 * Writes a temporary file beside `path`, flushes it to disk and renames it over `path`,
 * so a crash leaves either the old or the new content, never half of one. The temporary
 * is created with the final mode, so a secret is never readable by others even briefly.
 */
bool write_file_atomic(const std::filesystem::path& path, std::string_view bytes,
                       FileMode mode = FileMode::Normal);

/** Deletes a file; a file that is already missing counts as deleted. */
bool remove_file(const std::filesystem::path& path);

bool file_exists(const std::filesystem::path& path);

}  // namespace eng
