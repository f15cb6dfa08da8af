// A busy frame: 20,000 antialiased line segments, 2,000 textured quads, 300 outlined text
// runs and 200 concave polygons, drawn by the GL renderer into a hidden window.
// cpu_ms: building the retained frame's batches and handing them to GL. draw_ms: issuing the
// draw calls, which on a software rasteriser (llvmpipe here) includes the GPU's vertex work
// done on this thread, so it is reported apart. record_ms: recording every command anew, as
// nodes that redraw each frame do.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/render/canvas.h"
#include "gl_bench.h"
#include "plain_line.h"

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

constexpr int Lines = 20000, Quads = 2000, Texts = 300, Polygons = 200;
constexpr int LineNodes = 40, QuadTextures = 4;

// Deterministic pseudo-random numbers in [0, 1).
struct Lcg {
    uint32_t s = 12345;
    float next() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 24);
    }
};

Texture make_strip(GlRenderer& r, uint8_t shade) {
    std::vector<uint8_t> px(256 * 64 * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = shade, px[i + 1] = uint8_t(i / 64), px[i + 2] = uint8_t(255 - shade), px[i + 3] = 255;
    }
    return r.atlas().add(256, 64, px.data(), 256);  // where the texture cache puts a strip this size
}

struct Frame {
    std::vector<DrawList> lists;
    std::vector<DrawItem> items;
    std::vector<Texture> textures;

    void record() {
        Lcg rng;
        size_t li = 0;
        auto next_list = [&]() -> DrawList& {
            DrawList& l = lists[li++];
            l.clear();
            return l;
        };
        {  // ground: concave stars
            Canvas c(next_list());
            for (int i = 0; i < Polygons; ++i) {
                Vec2 center{rng.next() * 1280, rng.next() * 720};
                Vec2 pts[10];
                for (int k = 0; k < 10; ++k)
                    pts[k] = center + Vec2::from_angle(float(k) * TAU / 10) * (k % 2 ? 10.0f : 24.0f);
                c.polygon(pts, Color(0.2f, 0.5f * rng.next(), 0.3f, 0.8f));
            }
        }
        for (int t = 0; t < QuadTextures; ++t) {  // sprites, one node per strip
            Canvas c(next_list());
            for (int i = 0; i < Quads / QuadTextures; ++i) {
                Rect2 dst{rng.next() * 1240, rng.next() * 680, 40, 40};
                c.texture_rect_region(textures[t], dst, {float(i % 4) * 64, 0, 64, 64}, Color(1.1f, 1, 1, 1));
            }
        }
        for (int n = 0; n < LineNodes; ++n) {  // effects
            Canvas c(next_list());
            for (int i = 0; i < Lines / LineNodes; ++i) {
                Vec2 a{rng.next() * 1280, rng.next() * 720};
                c.line(a, a + Vec2{rng.next() * 60 - 30, rng.next() * 60 - 30}, Color(1, 0.8f, 0.3f, 0.6f),
                       0.5f + rng.next() * 6, Antialias::Yes);
            }
        }
        {  // names and damage numbers
            Canvas c(next_list());
            const char* words[] = {"Đăng nhập", "Tiên Hiệp", "Kiếm Tông 12", "-1.234", "Trúc Cơ"};
            for (int i = 0; i < Texts; ++i) {
                c.text({0, 12.0f + float(i % 3) * 4}, {rng.next() * 1200, 20 + rng.next() * 690}, words[i % 5],
                       Color(1, 1, 1), 2.0f, Color(0, 0, 0));
            }
        }
    }

    void build_items() {
        lists.resize(2 + QuadTextures + LineNodes);
        Rect2 screen{0, 0, 1280, 720};
        for (size_t i = 0; i < lists.size(); ++i) {
            bool fx = i >= 1 + QuadTextures && i < 1 + QuadTextures + LineNodes;
            items.push_back({&lists[i], Affine2{}, Color{}, fx ? BlendMode::Additive : BlendMode::Normal, screen});
        }
    }
};

void BM_RenderFrame(benchmark::State& state) {
    bench::GlBench gl;
    if (!gl.open()) {
        state.SkipWithError("no GL context");
        return;
    }
    GlRenderer* renderer = gl.renderer.get();
    Frame frame;
    for (int t = 0; t < QuadTextures; ++t) frame.textures.push_back(make_strip(*renderer, uint8_t(60 * t)));
    frame.build_items();
    frame.record();
    renderer->render(frame.items, {1280, 720}, {0, 0, 0, 1});  // warm: glyphs, buffer sizes
    renderer->wait_idle();

    double cpu = 0, draw = 0, record = 0;
    int n = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        frame.record();
        record += bench::ms_since(t0);
        renderer->render(frame.items, {1280, 720}, {0, 0, 0, 1});
        const RenderStats& s = renderer->stats();
        cpu += s.build_ms + s.upload_ms;
        draw += s.draw_ms;
        state.PauseTiming();
        renderer->wait_idle();
        state.ResumeTiming();
        ++n;
    }
    const RenderStats& s = renderer->stats();
    char line[160];
    std::snprintf(line, sizeof line, "render_frame cpu_ms=%.3f draw_calls=%u draw_ms=%.3f record_ms=%.3f vertices=%u",
                  cpu / n, s.draw_calls, draw / n, record / n, s.vertices);
    bench::set_plain_line("render_frame", line);
}

BENCHMARK(BM_RenderFrame)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
