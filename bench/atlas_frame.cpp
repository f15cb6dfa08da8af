// A town's characters: 200 y-sorted nodes, each painting a shadow ellipse, a frame of one of 20
// sprite strips and an outlined nameplate, recorded once and moving every frame, drawn by the GL
// renderer into a hidden window. cpu_ms: the scene's draw pass plus building the batches and
// handing them to GL; draw_ms apart, as in render_frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "gl_bench.h"
#include "plain_line.h"

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

constexpr int Actors = 200, Strips = 20;

class Walker : public Node {
public:
    Walker(Texture strip, int index) : _strip(strip), _index(index), _name("Đạo hữu " + std::to_string(index)) {}

protected:
    void process(double dt) override {
        _t += dt;
        float i = float(_index);
        // x depends on the index alone and wraps at 1200: index 20 gives 1220 mod 1200 = 20, so x
        // = 60. y swings between 60 and 660 with a phase of 0.37 rad per index, so the walkers'
        // vertical order keeps changing and the y-sort has work to do.
        set_position({40 + std::fmod(i * 61.0f, 1200.0f), 360 + 300 * float(std::sin(_t + i * 0.37))});
    }
    void draw(Canvas& c) override {
        // The scale squashes the circle of radius 18 into a shadow 36 wide and 14.4 high. It must
        // be reset before the sprite and the name, or they would be flattened too.
        c.set_transform({0, 0}, 0.0f, {1.0f, 0.4f});
        c.circle({0, 0}, 18, Color(0, 0, 0, 0.35f));
        c.reset_transform();
        // A strip holds four 64 px frames side by side; index 6 takes frame 2, at x = 128. The
        // frame stays the same for a walker's whole life.
        c.texture_rect_region(_strip, {-24, -60, 48, 60}, {float(_index % 4) * 64, 0, 64, 64});
        c.text({0, 13}, {-30, -66}, _name, Color(1, 1, 1), 2.0f, Color(0, 0, 0));
    }

private:
    Texture _strip;
    int _index;
    std::string _name;
    double _t = 0;
};

// The cache is asked for textures by path, so the strips are written as PNG files to a temp
// directory first; a later run writes to the same names.
std::vector<Texture> make_strips(TextureCache& cache) {
    std::vector<Texture> strips;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quil_atlas_frame";
    std::filesystem::create_directories(dir);
    for (int s = 0; s < Strips; ++s) {
        Image img;
        img.width = 256;
        img.height = 64;
        img.rgba.resize(256 * 64 * 4);
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            // i counts bytes, so green rises by one per 64 pixels and ends at 65532 / 256 = 255,
            // just within a byte.
            img.rgba[i] = uint8_t(s * 12), img.rgba[i + 1] = uint8_t(i / 256), img.rgba[i + 2] = 90;
            // Columns 0 to 8 of each 64 px frame are transparent, the rest opaque.
            img.rgba[i + 3] = (i / 4) % 64 > 8 ? 255 : 0;
        }
        const std::string path = (dir / ("strip" + std::to_string(s) + ".png")).string();
        save_png(path, img, PngAlpha::Keep);
        strips.push_back(cache.get(path));
    }
    return strips;
}

void atlas_frame(benchmark::State& state) {
    bench::GlBench gl;
    if (!gl.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    GlRenderer* renderer = gl.renderer.get();
    TextureCache cache(*renderer);
    const std::vector<Texture> strips = make_strips(cache);
    SceneTree tree;
    Node* town = tree.root().make_child<Node>();
    town->set_y_sort(true);
    // Ten walkers share each strip, and neighbours in creation order use different ones.
    for (int i = 0; i < Actors; ++i) town->make_child<Walker>(strips[size_t(i % Strips)], i);
    const Viewport vp = Viewport::fit({1280, 720});
    // Returns the time of the draw pass alone: the step runs before the clock starts, and the cost
    // of render is read from the renderer's stats.
    auto frame = [&]() -> double {
        tree.step(1.0 / 60);
        auto t0 = Clock::now();
        const std::vector<DrawItem>& items = tree.draw(vp);
        double walk = bench::ms_since(t0);
        renderer->render(items, {1280, 720}, {0, 0, 0, 1});
        return walk;
    };
    frame();  // warm: glyphs, buffer sizes
    renderer->wait_idle();
    double cpu = 0, draw = 0, walk_ms = 0, build_ms = 0;
    int n = 0;
    for (auto _ : state) {
        double walk = frame();
        const RenderStats& s = renderer->stats();
        // Upload time goes into cpu but has no column of its own, so cpu_ms can exceed walk_ms +
        // build_ms.
        cpu += walk + s.build_ms + s.upload_ms;
        walk_ms += walk;
        build_ms += s.build_ms;
        draw += s.draw_ms;
        // The wait lets one frame finish before the next begins, and the pause keeps it out of the
        // time the benchmark library reports.
        state.PauseTiming();
        renderer->wait_idle();
        state.ResumeTiming();
        ++n;
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "atlas_frame actors=%d draw_calls=%u cpu_ms=%.3f walk_ms=%.3f build_ms=%.3f draw_ms=%.3f", Actors,
                  renderer->stats().draw_calls, cpu / n, walk_ms / n, build_ms / n, draw / n);
    bench::set_plain_line("atlas_frame", line);
}

BENCHMARK(atlas_frame)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
