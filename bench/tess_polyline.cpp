// Antialiased polylines from the drawing call to finished vertices and indices: 1,000 open
// polylines of 21 points (20,000 segments), width 2. Ours: Canvas::polyline recorded into a
// list, then tessellated into a frame's batches (as texture lines: width 2 is whole and every
// joint mitres; geo_us is the same strokes a hair wider, drawn as geometry with their fringe). The peer, when the benchmark is built with it:
// Dear ImGui's ImDrawList::AddPolyline on the same points, through its fringe path (peer_us)
// and its texture-line path (peer_tex_us).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "alloc_counter.h"
#include "engine/render/batch_builder.h"
#include "engine/render/canvas.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/tessellator.h"
#include "plain_line.h"

#ifdef QUIL_BENCH_IMGUI
#include <imgui.h>
#endif

namespace {

using namespace eng;
using Clock = std::chrono::steady_clock;

constexpr int Lines = 1000, Points = 21;
constexpr float Width = 2.0f;
const Color Colour(255 / 255.0f, 200 / 255.0f, 80 / 255.0f, 204 / 255.0f);

std::vector<Vec2> workload() {
    std::vector<Vec2> p;
    for (int i = 0; i < Lines; ++i)
        for (int k = 0; k < Points; ++k)
            p.push_back({20.0f + 60.0f * float(k), 20.0f + 7.0f * float(i % 100) + 10.0f * std::sin(0.7f * float(k) + float(i))});
    return p;
}

struct Ours {
    NullRenderer store;  /**< its atlas holds the white block and the texture lines' ramps */
    DrawList list;
    BatchBuilder batches;
    Tessellator tess{batches, store.atlas().texture(), store.atlas().white_uv(), nullptr, &store.atlas()};
    DrawItem item{&list, Affine2{}, Color{}, BlendMode::Normal, {}};

    void frame(const std::vector<Vec2>& p, float width = Width) {
        list.clear();
        Canvas c(list);
        for (int i = 0; i < Lines; ++i)
            c.polyline(std::span<const Vec2>(p.data() + i * Points, Points), Colour, width, Antialias::Yes);
        batches.reset();
        tess.add(item);
    }
};

template <typename F>
double us_per_frame(F&& frame, int frames) {
    frame();  // warm
    auto t0 = Clock::now();
    for (int f = 0; f < frames; ++f) frame();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / frames;
}

#ifdef QUIL_BENCH_IMGUI
struct Peer {
    ImDrawList* list = nullptr;

    Peer() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        unsigned char* px = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&px, &w, &h);  // bakes the line textures
        io.DisplaySize = ImVec2(1280, 720);
        ImGui::NewFrame();  // hands the baked line textures to the shared draw data
        list = new ImDrawList(ImGui::GetDrawListSharedData());
    }
    ~Peer() {
        delete list;
        ImGui::EndFrame();
        ImGui::DestroyContext();
    }
    void frame(const std::vector<Vec2>& p, bool texture_lines) {
        list->_ResetForNewFrame();
        list->Flags = ImDrawListFlags_AntiAliasedLines | (texture_lines ? ImDrawListFlags_AntiAliasedLinesUseTex : 0);
        list->PushClipRectFullScreen();
        list->PushTextureID(ImGui::GetIO().Fonts->TexID);
        const ImU32 col = IM_COL32(255, 200, 80, 204);
        for (int i = 0; i < Lines; ++i)
            list->AddPolyline(reinterpret_cast<const ImVec2*>(p.data() + i * Points), Points, col, ImDrawFlags_None, Width);
    }
};
#endif

void tess_polyline(benchmark::State& state) {
    const std::vector<Vec2> p = workload();
    Ours ours;
    double us = 0, geo = 0, peer = 0, peer_tex = 0;
    size_t allocs = 0;
    int runs = 0, peer_vertices = 0;
#ifdef QUIL_BENCH_IMGUI
    Peer imgui;
#endif
    for (auto _ : state) {
        // Interleaved, so both sides see the same machine load.
        ours.frame(p);
        const size_t a0 = bench::allocations();
        us += us_per_frame([&] { ours.frame(p); }, 20);
        allocs += bench::allocations() - a0;
        geo += us_per_frame([&] { ours.frame(p, Width + 3e-4f); }, 20);
#ifdef QUIL_BENCH_IMGUI
        peer += us_per_frame([&] { imgui.frame(p, false); }, 20);
        peer_vertices = imgui.list->VtxBuffer.Size;
        peer_tex += us_per_frame([&] { imgui.frame(p, true); }, 20);
#endif
        ++runs;
    }
    us /= runs, geo /= runs, peer /= runs, peer_tex /= runs;
    ours.frame(p);  // leave the texture-line frame's counts
    char line[320];
#ifdef QUIL_BENCH_IMGUI
    std::snprintf(line, sizeof line,
                  "tess_polyline segments=%d us_per_frame=%.1f peer_us=%.1f ratio=%.2f peer_tex_us=%.1f ratio_tex=%.2f "
                  "vertices=%u peer_vertices=%d allocs=%zu geo_us=%.1f geo_ratio=%.2f",
                  Lines * (Points - 1), us, peer, us / peer, peer_tex, us / peer_tex, ours.batches.vertex_count(),
                  peer_vertices, allocs / size_t(runs * 20), geo, geo / peer);
#else
    std::snprintf(line, sizeof line,
                  "tess_polyline segments=%d us_per_frame=%.1f peer=none vertices=%u allocs=%zu geo_us=%.1f",
                  Lines * (Points - 1), us, ours.batches.vertex_count(), allocs / size_t(runs * 20), geo);
#endif
    bench::set_plain_line("tess_polyline", line);
}

BENCHMARK(tess_polyline)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
