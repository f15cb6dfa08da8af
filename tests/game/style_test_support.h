#pragma once
// A scene tree with the interface toolkit and the style kit's fonts, a recording system keyboard,
// and helpers that tap through the real router and step frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/io/resources.h"
#include "engine/render/font_library.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/gui.h"
#include "game/ui/quil_keyboard.h"
#include "game/ui/quil_style.h"
#include "support/synthetic_input.h"

namespace style_test {

/** The platform keyboard as the kit asks for it. */
class RecordingScreenKeyboard : public eng::ScreenKeyboard {
public:
    void show(const eng::ScreenKeyboardRequest& r) override {
        shown.push_back(r);
        open = true;
    }
    void hide() override {
        ++hides;
        open = false;
    }
    std::vector<eng::ScreenKeyboardRequest> shown;
    int hides = 0;
    bool open = false;
};

class StyleFixture : public ::testing::Test {
protected:
    StyleFixture() {
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        gui.set_screen_keyboard(&system_kb);
        screens = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "screens");
    }
    ~StyleFixture() override {
        QuilKeyboard::force_enabled = false;
        QuilKeyboard::touchscreen = false;
    }

    void tap(eng::Vec2 at) { test::tap(tree.input(), at); }
    /** Taps a control's centre, then runs a frame so a rebuilt page is laid out. */
    void tap(const eng::Control& c) {
        tap(c.global_rect().center());
        frame();
    }
    void frame() { tree.step(1.0 / 60.0); }

    RecordingScreenKeyboard system_kb;
    eng::SceneTree tree;
    eng::FontLibrary fonts;
    eng::Gui gui{tree, fonts};
    eng::OverlayLayer* screens = nullptr;
};

}  // namespace style_test
