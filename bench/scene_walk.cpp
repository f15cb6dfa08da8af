// The scene tree's per-frame walk: 5,000 nodes stepped (process in tree order) and drawn (the draw
// pass: transforms, z, y-sort of moving children, retained commands) each frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"
#include "plain_line.h"

namespace {

constexpr int GROUPS = 50;
constexpr int PER_GROUP = 99;  // 50 groups + 50 × 99 leaves = 5,000 nodes

/** A leaf that drifts up and down (so y-sort has work) and draws one disc, recorded once. */
class Walker : public eng::Node {
public:
    explicit Walker(float phase) : _phase(phase) {}

protected:
    void process(double dt) override {
        _t += dt;
        set_position({_phase * 7.0f, 360.0f + 200.0f * float(std::sin(_t * 2.0 + _phase))});
    }
    void draw(eng::Canvas& c) override { c.circle({0, 0}, 6.0f, {0.8f, 0.6f, 0.3f, 1}); }

private:
    float _phase;
    double _t = 0.0;
};

int build(eng::SceneTree& tree) {
    int nodes = 0;
    for (int g = 0; g < GROUPS; ++g) {
        auto* group = tree.root().make_child<eng::Node>();
        group->set_y_sort(g % 2 == 0);
        group->set_z_index(g % 5);
        ++nodes;
        for (int i = 0; i < PER_GROUP; ++i) {
            group->make_child<Walker>(float(i));
            ++nodes;
        }
    }
    return nodes;
}

void scene_walk(benchmark::State& state) {
    eng::SceneTree tree;
    int nodes = build(tree);
    eng::Viewport vp = eng::Viewport::fit({1920, 1080});
    tree.step(1.0 / 60);
    tree.draw(vp);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        tree.step(1.0 / 60);
        benchmark::DoNotOptimize(tree.draw(vp).data());
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    double per_frame = state.iterations() ? ms / double(state.iterations()) : 0.0;
    state.counters["nodes"] = nodes;
    char line[96];
    std::snprintf(line, sizeof line, "scene_walk ms_per_frame=%.4f nodes=%d", per_frame, nodes);
    bench::set_plain_line("scene_walk", line);
}

}  // namespace

BENCHMARK(scene_walk)->Unit(benchmark::kMillisecond);
