// Recording a filled polygon: Canvas::polygon on a 44-point ellipse (convex) and a 12-point star
// (concave), each into a list cleared before the call, through one canvas kept across calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/render/canvas.h"
#include "plain_line.h"

namespace {

using namespace eng;

// The last point stops one step short of the full turn, so the first is not repeated.
std::vector<Vec2> ellipse44() {
    std::vector<Vec2> p;
    for (int i = 0; i < 44; ++i) p.push_back({300 + 40 * std::cos(TAU * float(i) / 44), 200 + 16 * std::sin(TAU * float(i) / 44)});
    return p;
}

std::vector<Vec2> star12() {
    std::vector<Vec2> p;
    // Points lie 30 degrees apart, with radius 20 at even and 8 at odd indices: six tips with
    // inward corners between them.
    for (int i = 0; i < 12; ++i) p.push_back(Vec2{100, 100} + Vec2::from_angle(PI * float(i) / 6) * (i % 2 ? 8.0f : 20.0f));
    return p;
}

void canvas_fill(benchmark::State& state, const char* shape, std::vector<Vec2> (*make)()) {
    const std::vector<Vec2> points = make();
    DrawList list;
    Canvas canvas(list);
    // Run before a0 is read, so what the first fill allocates is not counted.
    canvas.polygon(points, Color(0.2f, 0.6f, 0.3f));  // warm
    const size_t a0 = bench::allocations();
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Without the clear, the indices of all iterations would pile up and the triangle count
        // below would no longer be that of one polygon.
        list.clear();
        canvas.polygon(points, Color(0.2f, 0.6f, 0.3f));
        benchmark::DoNotOptimize(list.indices().data());
    }
    double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    const double n = double(std::max<int64_t>(1, state.iterations()));
    char line[128];
    // allocs is a mean rounded to a whole number, so a few stray allocations over many iterations
    // print as 0.
    std::snprintf(line, sizeof line, "canvas_fill shape=%s ns=%.0f triangles=%zu allocs=%.0f", shape, ns / n,
                  list.indices().size() / 3, double(bench::allocations() - a0) / n);
    bench::set_plain_line(std::string("canvas_fill_") + shape, line);
}

// The shape name becomes part of the plain line's key, which keeps the two results apart.
BENCHMARK_CAPTURE(canvas_fill, ellipse44, "ellipse44", ellipse44);
BENCHMARK_CAPTURE(canvas_fill, star12, "star12", star12);

}  // namespace
