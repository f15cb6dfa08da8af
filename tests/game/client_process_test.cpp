// The client run as a player starts it, at the login screen under the offscreen driver (whose
// swaps do not wait for any display): its frames keep to the display's pace and its loop rests.
// ctest runs this suite alone, so other tests do not disturb what it measures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/file_io.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

// Fewer frames than this in 5 s means the loop stalled. The bound is low on purpose: the software
// rasteriser shares the machine's cores with whatever else runs, and on a small or busy machine it
// draws far fewer than 60 frames a second; the sanitizer build's client is slower still.
constexpr int MIN_FRAMES = 25;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool OPTIMISED = false;
#else
constexpr bool OPTIMISED = true;
#endif

/** CPU seconds of a live process's main thread (the frame loop), from /proc. */
double main_thread_cpu(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat";
    std::ifstream in(path);  // /proc files say they are empty: read them as a stream
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');  // the name may hold spaces
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    return double(utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

using Steady = std::chrono::steady_clock;

struct Finished {
    bool exited = false;
    double wall = 0.0;  /**< seconds from start to exit */
    double cpu = 0.0;   /**< user and system seconds of all its threads */
    double loop_cpu = -1.0;  /**< the same of its main thread alone */
    std::string output; /**< stdout and stderr */
};

/** Runs the client for `seconds`, then asks it to quit as the system does (SIGTERM). */
Finished run_client(const test::TempDir& home, double seconds) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) env_text.emplace_back(*e);
    for (const char* v : {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"}) env_text.emplace_back(v);
    env_text.push_back("HOME=" + home.path().string());
    env_text.push_back("XDG_DATA_HOME=" + home.path().string());
    std::vector<char*> env;
    for (auto& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);

    const std::string log_path = (home / "client.log").string();
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&io, 1, 2);
    std::string binary = QUIL_CLIENT_BINARY;
    char* argv[] = {binary.data(), nullptr};
    pid_t pid = 0;
    Finished f;
    const auto start = Steady::now();
    const int spawned = posix_spawn(&pid, binary.c_str(), &io, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&io);
    if (spawned != 0) return f;

    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    f.loop_cpu = main_thread_cpu(pid);
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    const auto give_up = Steady::now() + std::chrono::seconds(20);
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Steady::now() > give_up) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            return f;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    f.wall = std::chrono::duration<double>(Steady::now() - start).count();
    f.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    f.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    f.output = eng::read_file(log_path).value_or("");
    return f;
}

}  // namespace

TEST(ClientProcess, AtTheLoginScreenFramesKeepToTheDisplayAndTheCpuRests) {
    test::TempDir home;
    const Finished f = run_client(home, 5.0);
    ASSERT_TRUE(f.exited) << "the client did not end by itself on SIGTERM:\n" << f.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(f.output, m, std::regex(R"(\[app\] (\d+) frames in)"))) << f.output;
    const int frames = std::stoi(m[1]);
    std::printf("[client process] frames=%d wall_s=%.2f cpu_s=%.2f loop_cpu_s=%.2f\n", frames, f.wall, f.cpu,
                f.loop_cpu);
    EXPECT_LE(frames, 320) << "more than 64 frames a second: the loop spins\n" << f.output;
    EXPECT_GE(frames, MIN_FRAMES) << "the loop stalled\n" << f.output;
    // Unpaced, the loop took a core and the software rasteriser about ten; paced, the rasteriser's
    // threads take what 60 frames a second cost (2.7 to 4.3 cores here, with the machine's load).
    EXPECT_LT(f.cpu, 6.0 * f.wall) << f.cpu << " s of CPU in " << f.wall << " s\n" << f.output;
    ASSERT_GE(f.loop_cpu, 0.0);
    if (OPTIMISED) {
        EXPECT_LT(f.loop_cpu, 0.5 * f.wall) << "the frame loop itself keeps a core busy";
    }
}
