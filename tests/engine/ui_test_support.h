#pragma once
// A scene tree with the interface toolkit on it, fonts from the packaged resources, and helpers
// that feed synthetic input through the real router and step frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_event.h"
#include "engine/render/font_library.h"
#include "engine/scene/overlay_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"
#include "engine/ui/font_roles.h"
#include "engine/ui/gui.h"
#include "support/synthetic_input.h"

namespace ui_test {

inline std::string font_file(const char* name) { return std::string(QUIL_RESOURCE_DIR) + "/assets/fonts/" + name; }

/** Counts what reaches the last stage of routing (the world view's place). */
class WorldCatcher : public eng::Node {
public:
    int presses = 0;
    int touches = 0;
    int keys = 0;

protected:
    bool unhandled_input(const eng::InputEvent& e) override {
        if (auto* b = e.as<eng::MouseButtonEvent>(); b && b->pressed) ++presses;
        if (auto* t = e.as<eng::TouchEvent>(); t && t->pressed) ++touches;
        if (e.is<eng::KeyEvent>()) ++keys;
        return false;
    }
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        gui.font_roles().define(eng::font_role::Regular, {{font_file("BeVietnamPro-Regular.ttf")}});
        gui.font_roles().define(eng::font_role::Bold, {{font_file("BeVietnamPro-Bold.ttf")}});
        world = tree.root().make_child<WorldCatcher>();
        layer = tree.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "ui");
    }

    template <typename T, typename... A>
    T* add(eng::Rect2 rect, A&&... args) {
        T* c = layer->make_child<T>(std::forward<A>(args)...);
        c->set_rect(rect);
        return c;
    }

    void click(eng::Vec2 at, eng::MouseButton b = eng::MouseButton::Left) { test::click(tree.input(), at, b); }
    void tap(eng::Vec2 at) { test::tap(tree.input(), at); }
    void key(eng::Key k, uint8_t mods = eng::MOD_NONE) { test::press_key(tree.input(), k, mods); }
    void type(const std::string& utf8) { test::type_text(tree.input(), utf8); }
    /** One frame: queued sorts and frees run. */
    void frame() { tree.step(1.0 / 60.0); }

    eng::SceneTree tree;
    eng::FontLibrary fonts;
    eng::Gui gui{tree, fonts};
    WorldCatcher* world = nullptr;
    eng::OverlayLayer* layer = nullptr;
};

}  // namespace ui_test
