/*
 * Reads whole files under a size limit and replaces files through a temporary one.
 * write_file_atomic() chains create_temp(), write_all(), a flush, a close and a rename, and the
 * target is untouched until that last step. The temporary sits in the target's folder, as a rename
 * cannot cross file systems.
 */
#include "engine/io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

namespace {

bool write_all(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may accept just part of the data, so the loop resumes at done; an interrupted call
        // is simply repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/** Creates a fresh temporary beside `path`; -1 on failure. */
int create_temp(const fs::path& path, FileMode mode, std::string& temp_name) {
    const mode_t bits = mode == FileMode::OwnerOnly ? 0600 : 0644;
    // O_EXCL refuses an existing name, so a leftover or concurrent temporary is never overwritten;
    // the next number is tried, up to 16 names.
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp_name = path.string() + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
        int fd = ::open(temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, bits);
        if (fd >= 0) {
            // The umask may have narrowed the bits; secrets must stay 0600 exactly.
            if (mode == FileMode::OwnerOnly) ::fchmod(fd, bits);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path, std::size_t max_bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (ec || size > max_bytes) return std::nullopt;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    // The file may have shrunk since its size was taken; this drops the unread zero bytes.
    bytes.resize(got);
    return bytes;
}

bool write_file_atomic(const fs::path& path, std::string_view bytes, FileMode mode) {
    std::string temp;
    const int fd = create_temp(path, mode, temp);
    if (fd < 0) return false;
    const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    // Closed on its own line so that the descriptor is released even when the write failed.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

bool remove_file(const fs::path& path) {
    std::error_code ec;
    // A missing file makes remove return false without setting ec, hence the test of ec alone.
    fs::remove(path, ec);
    return !ec;
}

bool file_exists(const fs::path& path) {
    std::error_code ec;
    // An error while checking, such as a folder that may not be searched, gives false.
    return fs::exists(path, ec);
}

}  // namespace eng
