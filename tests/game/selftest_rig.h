#pragma once
// The self-test in process: a main controller made from a start-up environment (a temporary
// user folder, a fixed machine id) in a headless loop of 1/60 s frames, with no renderer, the
// null one or a GL one, and every log line caught, so a test reads the run's lines and the code
// it handed to the tree's quit.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/null_audio.h"
#include "engine/io/resources.h"
#include "engine/render/font_library.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/core/quil_main.h"
#include "game/startup_env.h"
#include "game/ui/quil_style.h"
#include "support/frame_capture.h"
#include "support/headless_loop.h"
#include "support/log_capture.h"

struct SelftestRig {
    static constexpr int NO_EXIT = -1;

    StartupEnv env;
    /** The silent device the run's sounds are checked on; a test may replace it before boot.
     *  Declared before the loop, so it outlives the controller's players. */
    std::unique_ptr<eng::AudioDevice> audio;
    eng::FontLibrary own_fonts;
    eng::FontLibrary& fonts;  /**< a GL renderer's, for captures, else own_fonts */
    eng::FrameRenderer* renderer;
    test::LogCapture log;
    test::HeadlessLoop loop;
    eng::Gui gui{loop.tree, fonts};
    QuilMain* main = nullptr;

    explicit SelftestRig(eng::FrameRenderer* r = nullptr, eng::FontLibrary* shared_fonts = nullptr)
        : fonts(shared_fonts ? *shared_fonts : own_fonts), renderer(r), loop(r) {
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        audio = std::make_unique<eng::NullAudio>(eng::Resources::packaged(), loop.clock);
    }
    /** Makes the controller, which runs its start-up at once. */
    QuilMain& boot(std::vector<std::string> platform = {}, std::vector<std::string> user = {}) {
        QuilStartupEnv e = env.make(std::move(platform), std::move(user));
        e.renderer = renderer;
        e.audio = audio.get();
        e.logical_viewport = [this] { return loop.app.logical_viewport(); };
        main = loop.root().make_child<QuilMain>(std::move(e));
        return *main;
    }
    /** Steps frames until the tree is asked to quit; its exit code, or NO_EXIT. */
    int run_to_end(int max_frames = 12000) {
        if (!loop.frames_until([&] { return loop.tree.quit_requested(); }, max_frames)) return NO_EXIT;
        return loop.tree.exit_code();
    }
    /** The caught lines that begin with prefix, in order. */
    std::vector<std::string> lines(std::string_view prefix = {}) const {
        std::vector<std::string> out;
        for (const std::string& l : log.lines) {
            if (l.starts_with(prefix)) out.push_back(l);
        }
        return out;
    }
};

/** The same on the GL renderer drawing 1280x720 frames, with the style kit's pictures. */
struct SelftestGlRig {
    eng::FontLibrary fonts;
    test::FrameCapture gl;
    std::unique_ptr<eng::TextureCache> textures;
    std::unique_ptr<SelftestRig> rig;

    /** False when no GL context can be made. */
    bool open(const char* title) {
        if (!gl.open(title, 1280, 720, fonts)) return false;
        textures = std::make_unique<eng::TextureCache>(*gl.renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        rig = std::make_unique<SelftestRig>(gl.renderer.get(), &fonts);
        return true;
    }
    ~SelftestGlRig() {
        rig.reset();
        if (textures) QuilStyle::use_textures(nullptr, eng::Resources::packaged());
    }
    /** The last frame the loop drew. */
    eng::Image frame() {
        eng::Image img;
        gl.renderer->read_frame(img);
        return img;
    }
    static std::array<int, 3> rgb(const eng::Image& img, int x, int y) {
        const uint8_t* p = img.pixel(x, y);
        return {p[0], p[1], p[2]};
    }
};
