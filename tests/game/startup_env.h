#pragma once
// A start-up environment over a temporary per-user folder and a fixed machine id, so the
// credentials pass phrase is the same for every controller made with the same id.
#include <memory>
#include <string>
#include <vector>

#include "engine/io/file_io.h"
#include "engine/platform/system.h"
#include "game/core/quil_main.h"
#include "support/temp_dir.h"

struct StartupEnv {
    test::TempDir dir;
    std::unique_ptr<eng::System> system;

    explicit StartupEnv(const std::string& machine_id = "machine-a") {
        std::error_code ec;
        std::filesystem::create_directories(user_dir(), ec);
        set_machine(machine_id);
    }

    /** The next controllers see another device. */
    void set_machine(const std::string& machine_id) {
        eng::write_file_atomic(dir / "machine-id", machine_id + "\n");
        system = std::make_unique<eng::System>(dir / "device", dir / "machine-id");
    }
    std::filesystem::path user_dir() const { return dir / "user"; }
    std::filesystem::path file(const std::string& name) const { return user_dir() / name; }

    QuilStartupEnv make(std::vector<std::string> platform = {}, std::vector<std::string> user = {}) {
        QuilStartupEnv env;
        env.args = QuilCommandLine(std::move(platform), std::move(user));
        env.user_dir = user_dir();
        env.system = system.get();
        return env;
    }
    std::unique_ptr<QuilMain> controller(std::vector<std::string> platform = {},
                                         std::vector<std::string> user = {}) {
        return std::make_unique<QuilMain>(make(std::move(platform), std::move(user)));
    }
};
