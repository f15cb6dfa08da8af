// The style kit's texture lookup as drawing code uses it every frame: the packaged interface
// pictures and missing ones up to 200 paths, each asked once per frame after the first ask.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "game/ui/quil_style.h"
#include "plain_line.h"

namespace {

// At most half of these names come from the packaged folder and the rest are made up, so at least
// 100 of the 200 lookups take the missing-picture path.
constexpr int PATHS = 200;

void style_tex(benchmark::State& state) {
    // Declared before the cache built on it, so it is destroyed after the cache.
    eng::NullRenderer store;
    eng::TextureCache cache(store);
    QuilStyle::use_textures(&cache, eng::Resources::packaged());
    std::vector<std::string> paths;
    // With an error code passed, a folder that can't be opened gives an empty walk instead of an
    // exception; found is then 0 and all 200 paths are made-up ones.
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(eng::Resources::packaged().root() / "assets/ui", ec))
        if (paths.size() < PATHS / 2) paths.push_back("assets/ui/" + f.path().filename().string());
    const int found = int(paths.size());
    while (paths.size() < PATHS) paths.push_back("assets/ui/missing_" + std::to_string(paths.size()) + ".png");
    for (const std::string& p : paths) QuilStyle::tex(p);
    // Taken after the first ask of every path, so the printed difference counts only loads made
    // during the timed lookups.
    const int loads = cache.loads();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const std::string& p : paths) benchmark::DoNotOptimize(QuilStyle::tex(p));
    }
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    double per = state.iterations() ? ns / double(state.iterations() * PATHS) : 0.0;
    char line[128];
    std::snprintf(line, sizeof line, "style_tex ns_per_lookup=%.1f paths=%d found=%d file_loads_after_first=%d", per,
                  PATHS, found, cache.loads() - loads);
    bench::set_plain_line("style_tex", line);
    // The cache is a local of this function while the style is reached statically, so its pointer
    // is cleared before the cache goes away.
    QuilStyle::use_textures(nullptr, eng::Resources::packaged());
}

}  // namespace

BENCHMARK(style_tex);
