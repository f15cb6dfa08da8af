#pragma once
// What the world benchmarks measure frames on: a scene tree with the interface and the style
// kit's fonts, the packaged pictures in the GL renderer's atlas, a hidden window. A frame is timed
// in two parts: the step (every node's frame update) and the drawing (the draw pass, building the
// batches and handing them to GL); the allocations of both are counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "alloc_counter.h"
#include "engine/io/resources.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/ui/quil_style.h"
#include "gl_bench.h"

namespace bench {

struct WorldBenchRig : GlBench {
    using Clock = std::chrono::steady_clock;

    /** One measured frame. */
    struct Frame {
        double step_ms = 0;
        double draw_ms = 0;  /**< draw pass, batch building and upload; not the GPU's own work */
        size_t allocs = 0;
    };

    /** False when there is no GL context (the benchmark then skips). */
    bool open() {
        if (!GlBench::open()) return false;
        textures = std::make_unique<eng::TextureCache>(*renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        return true;
    }
    ~WorldBenchRig() {
        if (textures) QuilStyle::use_textures(nullptr, eng::Resources::packaged());
    }

    Frame frame(double dt = 1.0 / 60.0) {
        Frame f;
        const size_t a0 = allocations();
        auto t0 = Clock::now();
        tree.step(dt);
        auto t1 = Clock::now();
        const auto& items = tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS));
        auto t2 = Clock::now();
        renderer->render(items, {1280, 720}, {0, 0, 0, 1});
        f.allocs = allocations() - a0;
        f.step_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const eng::RenderStats& s = renderer->stats();
        f.draw_ms = std::chrono::duration<double, std::milli>(t2 - t1).count() + s.build_ms + s.upload_ms;
        renderer->wait_idle();
        return f;
    }

    std::unique_ptr<eng::TextureCache> textures;
    /** The mean over the benchmark's iterations of frames each made after before_frame(). */
    template <typename F>
    Frame mean_frame(benchmark::State& state, F&& before_frame) {
        Frame sum;
        size_t n = 0;
        for (auto _ : state) {
            before_frame();
            const Frame f = frame();
            sum.step_ms += f.step_ms;
            sum.draw_ms += f.draw_ms;
            sum.allocs += f.allocs;
            ++n;
        }
        if (n == 0) return sum;
        return {sum.step_ms / double(n), sum.draw_ms / double(n), sum.allocs / n};
    }

    eng::SceneTree tree;
    eng::Gui gui{tree, fonts};
};

}  // namespace bench
