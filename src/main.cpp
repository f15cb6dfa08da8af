// The client: one window, the frame loop, the interface toolkit with the style kit's fonts and
// pictures, and the main controller at the root of the scene, which builds everything else once
// it enters the tree.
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
#include "engine/ui/system_keyboard.h"
#include "game/core/quil_main.h"
#include "game/ui/quil_keyboard.h"
#include "game/ui/quil_style.h"

int main(int argc, char** argv) {
    auto window = eng::Window::create({});
    if (!window) return 1;
    eng::FontLibrary fonts;
    auto renderer = eng::GlRenderer::create(fonts);
    if (!renderer) return 1;
    eng::EventPump events;
    eng::Clock clock;
    eng::SceneTree tree;
    eng::Gui gui(tree, fonts);
    const eng::Resources resources = eng::Resources::packaged();
    QuilStyle::define_fonts(gui.font_roles(), resources);
    eng::TextureCache textures(*renderer);
    QuilStyle::use_textures(&textures, resources);
    eng::App app(tree, clock, {window.get(), &events, renderer.get()});

    const auto user_dir = eng::System::user_data_path();
    eng::System system(user_dir);
    eng::SystemKeyboard system_keyboard(system, [&app] { return app.logical_viewport(); });
    gui.set_screen_keyboard(&system_keyboard);
    QuilKeyboard::touchscreen = system.has_touchscreen();
    QuilStartupEnv env;
    env.args = QuilCommandLine::from_argv(argc, argv);
    env.user_dir = user_dir;
    env.system = &system;
    env.window = window.get();
    tree.root().make_child<QuilMain>(std::move(env));
    const int code = app.run();
    // One line for whoever watches the client's pace (tests run it as a process and read it).
    eng::log_info("[app] " + std::to_string(tree.frame_count()) + " frames in " +
                  std::to_string(clock.seconds()) + " s");
    gui.set_screen_keyboard(nullptr);
    QuilStyle::use_textures(nullptr, resources);
    return code;
}
