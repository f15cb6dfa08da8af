#pragma once
// The effects layer in a world node at the ordinary zoom, over the real GL renderer in a hidden
// window, with the packaged pictures and fonts: what the effects benchmarks measure frames on.
#include <chrono>
#include <cstdlib>
#include <memory>

#include "engine/io/resources.h"
#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"
#include "game/fx/quil_fx_layer.h"
#include "game/fx/quil_fx_strips.h"
#include "game/ui/quil_style.h"

namespace bench {

/** The layer's frame step made callable on its own. */
class SteppedFxLayer : public QuilFxLayer {
public:
    using QuilFxLayer::process;
};

struct FxBenchRig {
    static constexpr float ZOOM = 0.5f;

    /** False when there is no GL context (the benchmark then skips). */
    bool open() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = eng::Window::create({"fx bench", 1280, 720, eng::WindowVisibility::Hidden});
        if (window) renderer = eng::GlRenderer::create(fonts);
        if (!renderer) return false;
        textures = std::make_unique<eng::TextureCache>(*renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        world = tree.root().make_child<eng::Node>("world");
        world->set_y_sort(true);
        world->set_scale({ZOOM, ZOOM});
        look_at({1000, 900});
        layer = world->make_child<SteppedFxLayer>();
        layer->reseed(1);
        return true;
    }
    ~FxBenchRig() {
        if (textures) QuilStyle::use_textures(nullptr, eng::Resources::packaged());
    }

    /** Places the world as its camera does for this point at this zoom. */
    void look_at(eng::Vec2 cam, float zoom = ZOOM) {
        world->set_scale({zoom, zoom});
        world->set_position(eng::Vec2{640, 360} - cam * zoom);
    }
    /** Records every canvas that asked for it; ms of recording. */
    double record() {
        auto t0 = std::chrono::steady_clock::now();
        items = &tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS));
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    /** Builds and uploads the recorded frame's batches without drawing; µs. */
    double build() {
        auto t0 = std::chrono::steady_clock::now();
        renderer->build(*items);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    /** Builds and draws the recorded frame; the renderer's stats then hold its cost. */
    void render() {
        renderer->render(*items, {1280, 720}, {0, 0, 0, 1});
        renderer->wait_idle();
    }

    eng::FontLibrary fonts;
    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::GlRenderer> renderer;
    std::unique_ptr<eng::TextureCache> textures;
    eng::SceneTree tree;
    eng::Gui gui{tree, fonts};
    eng::Node* world = nullptr;
    SteppedFxLayer* layer = nullptr;
    const std::vector<eng::DrawItem>* items = nullptr;
};

}  // namespace bench
