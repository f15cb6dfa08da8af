#pragma once
// A HUD on the interface layer of a tree that runs on a manual clock, with the style kit's fonts
// and pictures, a temporary per-user folder for config.cfg, and gestures routed through the real
// input router. Pictures load through the null renderer, or a capture's GL renderer for pixels.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/input/input_event.h"
#include "engine/io/file_io.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/render/font_library.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/hud/quil_hud.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_strips.h"
#include "support/synthetic_input.h"
#include "support/temp_dir.h"

/** HudRig(HudRigOptions().on("Android").sized({1560, 720})) */
struct HudRigOptions {
    std::string os = "Linux";                /**< "Linux": the desktop layout; "Android": touch */
    std::string config;                      /**< config.cfg before the HUD is made; empty: none */
    eng::Vec2 viewport{1280, 720};
    eng::FontLibrary* fonts = nullptr;       /**< a capture renderer's fonts; null: the rig's own */
    eng::TextureStore* pictures = nullptr;   /**< a capture renderer; null: the null renderer */
    bool shown = true;

    HudRigOptions& on(std::string system) { os = std::move(system); return *this; }
    HudRigOptions& with_config(std::string text) { config = std::move(text); return *this; }
    HudRigOptions& sized(eng::Vec2 size) { viewport = size; return *this; }
    /** A GL renderer's fonts and pictures, for captures and benchmarks. */
    HudRigOptions& drawn_by(eng::FontLibrary& f, eng::TextureStore& p) { fonts = &f; pictures = &p; return *this; }
    HudRigOptions& hidden() { shown = false; return *this; }
};

class HudRig {
public:
    explicit HudRig(HudRigOptions o = HudRigOptions())
        : fonts(o.fonts ? *o.fonts : own_fonts),
          gui(tree, fonts),
          textures(o.pictures ? *o.pictures : null_pictures) {
        tree.use_clock(clock);
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        QuilStyle::use_textures(&textures, eng::Resources::packaged());
        QuilStrips::reset_for_tests();  // strips (the avatar's among them) hold the old store's ids
        gui.set_viewport_size(o.viewport);
        std::filesystem::create_directories(dir.path());
        if (!o.config.empty()) eng::write_file_atomic(config_path(), o.config);
        layer = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "ui_layer");
        hud = layer->make_child<QuilHud>(QuilHudEnv{o.os, dir.path()});
        if (o.shown) hud->show();
        tree.step(0.0);
    }
    ~HudRig() {
        QuilStyle::use_textures(nullptr, eng::Resources::packaged());
        QuilStrips::reset_for_tests();
    }
    HudRig(const HudRig&) = delete;
    HudRig& operator=(const HudRig&) = delete;

    /** Moves the clock and runs one frame of that length. */
    void step_ms(double ms) {
        clock.advance_ms(ms);
        tree.step(ms / 1000.0);
    }
    void tap(eng::Vec2 at) {
        test::tap(tree.input(), at);
        tree.step(0.0);
    }
    void click(eng::Vec2 at) {
        test::click(tree.input(), at);
        tree.step(0.0);
    }
    void click(const eng::Control& c) { click(c.global_rect().center()); }
    void tap(const eng::Control& c) { tap(c.global_rect().center()); }

    std::filesystem::path config_path() const { return dir / "config.cfg"; }
    /** config.cfg as it is now on disk. */
    eng::Settings saved() const {
        eng::Settings s;
        s.load(config_path());
        return s;
    }

    eng::Clock clock{eng::ClockMode::Manual};
    test::TempDir dir;
    eng::SceneTree tree;
    eng::FontLibrary own_fonts;
    eng::FontLibrary& fonts;
    eng::Gui gui;
    eng::NullRenderer null_pictures;
    eng::TextureCache textures;
    eng::OverlayLayer* layer = nullptr;
    QuilHud* hud = nullptr;
};
