// The client's own frame loop at the login screen, as a player runs it: a shown 1280x720 window
// under the offscreen driver (whose swaps do not wait for a display), real time, paced by the app.
// After half a second of start-up (the pacer watches the first frames unpaced), 3 s are measured.
// fps: frames a second. jitter_ms: standard deviation of the frame time the game sees.
// cpu_ratio: CPU time of the whole process, the software rasteriser's threads included, over the
// wall time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/system.h"
#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/core/quil_main.h"
#include "game/ui/quil_style.h"
#include "plain_line.h"
#include "support/temp_dir.h"

namespace {

using Steady = std::chrono::steady_clock;

struct FrameTimes : eng::Node {
    std::vector<double> dts;
    void process(double dt) override { dts.push_back(dt); }
};

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void run_for(eng::App& app, double seconds) {
    const auto end = Steady::now() + std::chrono::duration<double>(seconds);
    while (Steady::now() < end) app.step_frame();
}

void BM_FramePacing(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::set_log_sink([](eng::LogLevel, std::string_view, void*) {}, nullptr);
    auto window = eng::Window::create({"frame pacing", 1280, 720});
    eng::FontLibrary fonts;
    auto renderer = window ? eng::GlRenderer::create(fonts) : nullptr;
    if (!renderer) {
        eng::set_log_sink(nullptr, nullptr);
        state.SkipWithError("no GL context");
        return;
    }
    eng::EventPump events;
    eng::Clock clock;
    eng::SceneTree tree;
    eng::Gui gui(tree, fonts);
    const eng::Resources resources = eng::Resources::packaged();
    QuilStyle::define_fonts(gui.font_roles(), resources);
    eng::TextureCache textures(*renderer);
    QuilStyle::use_textures(&textures, resources);
    test::TempDir user;
    eng::System system(user.path());
    QuilStartupEnv env;
    env.user_dir = user.path();
    env.system = &system;
    env.window = window.get();
    tree.root().make_child<QuilMain>(std::move(env));
    auto* times = tree.root().make_child<FrameTimes>();
    eng::App app(tree, clock, {window.get(), &events, renderer.get()});

    double wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        run_for(app, 0.5);
        times->dts.clear();
        const double cpu0 = cpu_seconds();
        const auto t0 = Steady::now();
        run_for(app, 3.0);
        wall = std::chrono::duration<double>(Steady::now() - t0).count();
        cpu = cpu_seconds() - cpu0;
    }
    const auto& dts = times->dts;
    double mean = 0.0, var = 0.0;
    for (double dt : dts) mean += dt;
    mean /= double(std::max<size_t>(dts.size(), 1));
    for (double dt : dts) var += (dt - mean) * (dt - mean);
    const double jitter_ms = 1000.0 * std::sqrt(var / double(std::max<size_t>(dts.size(), 1)));
    char line[160];
    std::snprintf(line, sizeof line, "frame_pacing fps=%.1f jitter_ms=%.2f cpu_ratio=%.2f", double(dts.size()) / wall,
                  jitter_ms, cpu / wall);
    bench::set_plain_line("frame_pacing", line);
    QuilStyle::use_textures(nullptr, resources);
    eng::set_log_sink(nullptr, nullptr);
}

}  // namespace

BENCHMARK(BM_FramePacing)->Iterations(1)->Unit(benchmark::kMillisecond);
