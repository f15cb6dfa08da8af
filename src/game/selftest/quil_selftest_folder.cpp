/*
 * Decides which user folder a run works in. An ordinary run takes the platform's folder; a
 * self-test run takes the one named on the command line or else a new temporary one, which the
 * destructor deletes.
 */
#include "game/selftest/quil_selftest_folder.h"

#include <random>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/system.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view USER_DIR = "--user-dir=";

}  // namespace

QuilSelftestFolder::PlatformFolder QuilSelftestFolder::default_platform_folder() {
    return &eng::System::user_data_path;
}

bool QuilSelftestFolder::is_selftest_run(const QuilCommandLine& args) {
    // Either argument is enough, so a run that only takes pictures counts too.
    for (const std::string& arg : args.in_reading_order()) {
        if (arg == "--selftest" || arg.starts_with("--screenshot=")) return true;
    }
    return false;
}

QuilSelftestFolder::QuilSelftestFolder(const QuilCommandLine& args, PlatformFolder platform) {
    if (!is_selftest_run(args)) {
        // A null function gives an empty path.
        _path = platform ? platform() : fs::path();
        return;
    }
    for (const std::string& arg : args.in_reading_order()) {
        // A later value replaces an earlier one, and "--user-dir=" with nothing after it is
        // skipped.
        if (arg.starts_with(USER_DIR) && arg.size() > USER_DIR.size()) _path = arg.substr(USER_DIR.size());
    }
    if (!_path.empty()) return;
    _path = make_temporary();
    // Set only for a folder made here, so a named folder is never deleted.
    _temporary = !_path.empty();
    if (_path.empty()) eng::log_error("[selftest] could not make a temporary user folder");
}

QuilSelftestFolder::~QuilSelftestFolder() {
    if (!_temporary) return;
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(_path, ec);
}

fs::path QuilSelftestFolder::make_temporary() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return {};
    std::random_device seed;
    std::mt19937_64 rng(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path dir = base / ("quil_selftest_" + std::to_string(rng() % 1000000000000ULL));
        // create_directory is false for a folder that already exists: never reuse someone's.
        if (fs::create_directory(dir, ec)) {
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
            return dir;
        }
    }
    return {};
}
