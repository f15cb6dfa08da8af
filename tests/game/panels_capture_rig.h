#pragma once
// The panel host drawn by the GL renderer on a hidden window of a chosen width by 720 px, over a
// green stand-in for the world, with the packaged pictures and game data: pages are opened,
// rendered and written as PNG pictures; and the layout audit's measure of the rightmost label.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/resources.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/overlay_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_strips.h"
#include "mobile_audit.h"
#include "support/frame_capture.h"
#include "support/headless_loop.h"

namespace panels_test {

constexpr eng::Color WORLD_GREEN{0.35f, 0.62f, 0.3f};

class CaptureRig {
public:
    /** False when no GL window can be made. */
    bool open(int width, int height = 720) {
        QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
        QuilDefs::reload_for_tests();
        QuilStrips::reset_for_tests();  // strips of another renderer name textures this one lacks
        if (!capture.open("panels capture", width, height, fonts)) return false;
        textures = std::make_unique<eng::TextureCache>(*capture.renderer);
        QuilStyle::use_textures(textures.get(), eng::Resources::packaged());
        gui = std::make_unique<eng::Gui>(loop.tree, fonts);
        QuilStyle::define_fonts(gui->font_roles(), eng::Resources::packaged());
        gui->set_viewport_size(capture.pixels);
        auto* layer = loop.root().make_child<eng::OverlayLayer>(eng::Layer::Interface);
        layer->make_child<eng::ColorRect>(WORLD_GREEN)->set_rect({{0, 0}, capture.pixels});
        panels = layer->make_child<QuilPanels>();
        panels->rng().reseed(5);
        loop.frames(1);
        return true;
    }
    ~CaptureRig() {
        if (gui) {
            loop.root().child(0)->queue_free();
            loop.frames(1);
            gui.reset();
        }
        QuilStyle::use_textures(nullptr, eng::Resources(""));
        QuilStrips::reset_for_tests();
        QuilDefs::reload_for_tests();
    }

    void render_to(const std::string& name) {
        loop.frames(12);
        ASSERT_TRUE(capture.render(loop.tree));
        ASSERT_TRUE(capture.save(name, "panels capture"));
    }
    eng::Color at(eng::Vec2 p) const {
        const uint8_t* px = capture.image.pixel(int(p.x), int(p.y));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
    }

    /** Scrolls every scroll container that is a direct child of the body to its end. */
    void scroll_body_lists_to_end() {
        for (size_t i = 0; i < panels->_body->child_count(); ++i) {
            if (auto* list = dynamic_cast<eng::ScrollContainer*>(panels->_body->child(i))) list->set_scroll_v(100000);
        }
        loop.frames(2);
    }

    /** The shown label under the body whose right edge on screen lies farthest right, found as
     *  the layout audit finds it. */
    capture::PageAudit rightmost_label() const { return capture::audit_page(*panels->_body); }
    float frame_right() const { return panels->_panel->global_rect().end().x; }

    test::HeadlessLoop loop;
    eng::FontLibrary fonts;
    test::FrameCapture capture;
    std::unique_ptr<eng::TextureCache> textures;
    std::unique_ptr<eng::Gui> gui;
    QuilPanels* panels = nullptr;
};

}  // namespace panels_test
