// The client: one window, the frame loop, and the scene tree that the game builds on.
#include "engine/app/app.h"
#include "engine/core/clock.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/render/font_library.h"
#include "engine/render/gles3/gl_renderer.h"
#include "engine/scene/scene_tree.h"

int main(int, char**) {
    auto window = eng::Window::create({});
    if (!window) return 1;
    eng::FontLibrary fonts;
    auto renderer = eng::GlRenderer::create(fonts);
    if (!renderer) return 1;
    eng::EventPump events;
    eng::Clock clock;
    eng::SceneTree tree;
    eng::App app(tree, clock, {window.get(), &events, renderer.get()});
    return app.run();
}
