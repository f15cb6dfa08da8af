#pragma once
// The panel host in a headless frame loop (manual clock, fixed 1/60 s frames) with the style kit's
// fonts, the packaged pictures on the null renderer's texture cache and the packaged game data;
// a recording HUD control beneath it and the world catcher at the last input stage. Helpers push pointer
// events through the real router and step frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_event.h"
#include "engine/io/resources.h"
#include "engine/render/font_library.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/overlay_layer.h"
#include "engine/ui/gui.h"
#include "engine/ui_test_support.h"
#include "game/defs/quil_defs.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/touch_scroll.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panel_page.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "support/headless_loop.h"

namespace panels_test {

/** Stands for the HUD under the panels: counts the pointer presses that reach it. */
class HudStandIn : public eng::Control {
public:
    HudStandIn() : eng::Control("hud") {}
    int presses = 0;

protected:
    bool gui_input(const eng::GuiEvent& e) override {
        if (auto* b = e.event.as<eng::MouseButtonEvent>(); b && b->pressed) ++presses;
        if (e.event.is<eng::MouseWheelEvent>()) ++presses;
        return true;
    }
};

/** What a test page saw. */
struct PageLog {
    int builds = 0;
    int button_clicks = 0;
    int row_clicks = 0;
};

/**
 * A bag-like page in body coordinates: a card (an empty spot) at (0, 0, 250, 524) holding a
 * button at (10, 10, 200, 50) and a slider at (10, 100, 200, 24); a list "rows" at (262, 44,
 * 502, 470) of 30 rows 480 x 60, 8 px apart, whose press selects its index; while something is
 * selected, a popup at (448, 44) to (756, 514) with its own button; with `field`, the carried
 * text field at (10, 200, 200, 40).
 */
class BagLikePage : public QuilPanelPage {
public:
    static constexpr eng::Rect2 POPUP{448, 44, 308, 470};
    explicit BagLikePage(PageLog& log, bool field = false) : _log(log), _field(field) {}

    void build(QuilPanels& host, eng::Control& body) override {
        ++_log.builds;
        eng::Panel* card = QuilPanelKit::card(body, {0, 0, 250, 524});
        QuilStyle::button(*card, "Nút", {10, 10, 200, 50}, [this] { ++_log.button_clicks; });
        card->make_child<eng::Slider>()->set_rect({10, 100, 200, 24});
        eng::VBoxContainer* rows = QuilPanelKit::vscroll(host, body, {262, 44, 502, 470}, 480, "rows");
        for (int i = 0; i < 30; ++i) {
            eng::Button* row = QuilStyle::button(*rows, "Ô " + std::to_string(i), {0, 0, 480, 60}, [this, &host, i] {
                ++_log.row_clicks;
                host._selected_uid = i;
                host.rebuild();
            });
            row->set_custom_minimum_size({480, 60});
        }
        if (!host._selected_uid.is_null()) {
            QuilPanelKit::card(body, POPUP);
            host._item_popup_rect = POPUP;
        }
        if (_field) {
            host.carried_field({10, 200, 200, 40}, [](eng::Node& parent, eng::Rect2 r) {
                return QuilStyle::line_edit(parent, "Mã quà", r);
            });
        }
    }

private:
    PageLog& _log;
    bool _field;
};

class PanelsFixture : public ::testing::Test {
protected:
    PanelsFixture() {
        QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
        QuilDefs::reload_for_tests();
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        QuilStyle::use_textures(&cache, eng::Resources::packaged());
        world = loop.root().make_child<ui_test::WorldCatcher>();
        layer = loop.root().make_child<eng::OverlayLayer>(eng::Layer::Interface, "ui_layer");
        hud = layer->make_child<HudStandIn>();
        hud->set_anchors_preset(eng::LayoutPreset::FullRect);
        panels = layer->make_child<QuilPanels>();
        panels->self_state = eng::make_json_ref(eng::Json{{"level", 25}, {"name", "Đạo hữu"}});
        panels->rng().reseed(7);
        loop.frames(1);
    }
    ~PanelsFixture() override {
        QuilStyle::use_textures(nullptr, eng::Resources(""));
        QuilDefs::reload_for_tests();
    }

    void push(eng::InputEvent e) { loop.tree.input().push(std::move(e)); }
    void frame(int n = 1) { loop.frames(n); }
    void press(eng::Vec2 at, eng::MouseButton b = eng::MouseButton::Left) {
        push(eng::synthetic_mouse_button(b, true, at));
    }
    void release(eng::Vec2 at, eng::MouseButton b = eng::MouseButton::Left) {
        push(eng::synthetic_mouse_button(b, false, at));
    }
    /** A press and its release in one frame. */
    void click(eng::Vec2 at, eng::MouseButton b = eng::MouseButton::Left) {
        press(at, b);
        release(at, b);
        frame();
    }
    /** A point of the body in canvas units. */
    eng::Vec2 body_point(eng::Vec2 local) const { return panels->_body->global_transform().apply(local); }

    test::HeadlessLoop loop;
    eng::NullRenderer store;
    eng::TextureCache cache{store};
    eng::FontLibrary fonts;
    eng::Gui gui{loop.tree, fonts};
    ui_test::WorldCatcher* world = nullptr;
    eng::OverlayLayer* layer = nullptr;
    HudStandIn* hud = nullptr;
    QuilPanels* panels = nullptr;
};

}  // namespace panels_test
