#pragma once
// The per-user data folder of this process, chosen before anything reads or writes it. A
// self-test run ("--selftest" or "--screenshot=" in either argument list) never touches the
// player's own folder: it gets a fresh temporary folder, removed when this object goes, unless
// "--user-dir=<folder>" names one (the later one wins; a named folder is never removed). Any
// other run uses the platform's folder.
#include <filesystem>

#include "game/core/quil_command_line.h"

class QuilSelftestFolder {
public:
    using PlatformFolder = std::filesystem::path (*)();

    /** platform gives the player's folder; it is asked only for a run that is not a self-test. */
    explicit QuilSelftestFolder(const QuilCommandLine& args, PlatformFolder platform = default_platform_folder());
    ~QuilSelftestFolder();
    QuilSelftestFolder(const QuilSelftestFolder&) = delete;
    QuilSelftestFolder& operator=(const QuilSelftestFolder&) = delete;

    /** Empty when a self-test run could not make its temporary folder (the run must not start). */
    const std::filesystem::path& path() const { return _path; }
    /** The folder is this object's own and goes with it. */
    bool temporary() const { return _temporary; }

    /** "--selftest" or "--screenshot=…" in either list. */
    static bool is_selftest_run(const QuilCommandLine& args);
    static PlatformFolder default_platform_folder();

private:
    /** A new owner-only folder under the system's temporary folder; empty on failure. */
    static std::filesystem::path make_temporary();

    std::filesystem::path _path;
    bool _temporary = false;
};
