// The client: one window, the frame loop, the interface toolkit with the style kit's fonts and
// pictures, and the main controller at the root of the scene, which builds everything else once
// it enters the tree. "--fixed-step" among the platform's arguments runs the loop at exactly
// 1/60 s a frame on a clock it advances itself, unpaced (the self-test's child runs).
#include <memory>

#include "engine/app/app.h"
#include "engine/audio/audio_device.h"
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
#include "game/selftest/quil_selftest_folder.h"
#include "game/ui/quil_keyboard.h"
#include "game/ui/quil_style.h"

int main(int argc, char** argv) {
    QuilCommandLine args = QuilCommandLine::from_argv(argc, argv);
    // Chosen before anything reads or writes it; a self-test run's own folder goes at exit.
    const QuilSelftestFolder user_folder(args);
    if (user_folder.path().empty()) return 1;
    const bool fixed_step = args.has_platform_arg("--fixed-step");

    auto window = eng::Window::create({});
    if (!window) return 1;
    eng::FontLibrary fonts;
    auto renderer = eng::GlRenderer::create(fonts);
    if (!renderer) return 1;
    eng::EventPump events;
    eng::Clock clock(fixed_step ? eng::ClockMode::Manual : eng::ClockMode::Real);
    const eng::Resources resources = eng::Resources::packaged();
    // Before the scene tree, so the device outlives every player the game makes.
    const std::unique_ptr<eng::AudioDevice> audio = eng::AudioDevice::open(resources, clock);
    eng::SceneTree tree;
    eng::Gui gui(tree, fonts);
    QuilStyle::define_fonts(gui.font_roles(), resources);
    eng::TextureCache textures(*renderer);
    QuilStyle::use_textures(&textures, resources);
    eng::App app(tree, clock, {window.get(), &events, renderer.get()},
                 {.fixed_step = fixed_step ? 1.0 / 60.0 : 0.0});

    eng::System system(user_folder.path());
    eng::SystemKeyboard system_keyboard(system, [&app] { return app.logical_viewport(); });
    gui.set_screen_keyboard(&system_keyboard);
    QuilKeyboard::touchscreen = system.has_touchscreen();
    QuilStartupEnv env;
    env.args = std::move(args);
    env.user_dir = user_folder.path();
    env.system = &system;
    env.window = window.get();
    env.renderer = renderer.get();
    env.audio = audio.get();
    env.logical_viewport = [&app] { return app.logical_viewport(); };
    tree.root().make_child<QuilMain>(std::move(env));
    const int code = app.run();
    // One line for whoever watches the client's pace (tests run it as a process and read it).
    eng::log_info("[app] " + std::to_string(tree.frame_count()) + " frames in " +
                  std::to_string(clock.seconds()) + " s");
    gui.set_screen_keyboard(nullptr);
    QuilStyle::use_textures(nullptr, resources);
    return code;
}
