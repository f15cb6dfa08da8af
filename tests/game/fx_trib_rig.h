#pragma once
// The effects layer in a world node placed as the world view's camera places itself, with a
// manual monotonic clock that each step advances by the frame time, so a bolt's clock and the
// frame time agree unless a test says otherwise. Skies are read back through DrawProbe.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/fx/quil_fx_layer.h"
#include "support/draw_probe.h"

namespace fx_test {

class TribRig : public ::testing::Test {
protected:
    void SetUp() override {
        tree.use_clock(clock);
        world = tree.root().make_child<eng::Node>("world");
        look_at({1280, 920}, 0.5f);
        layer = world->make_child<QuilFxLayer>();
        layer->reseed(11);
    }
    /** The camera on cam at zoom, over the base canvas. */
    void look_at(eng::Vec2 cam, float zoom) {
        world->set_scale({zoom, zoom});
        world->set_position(eng::Viewport::BASE_CANVAS * 0.5f - cam * zoom);
    }
    /** One frame of dt s: the clock moves by as much, the tree steps, the layer draws. */
    void step(double dt) {
        clock.advance_ms(dt * 1000.0);
        tree.step(dt);
        draw();
    }
    void draw() { tree.draw(eng::Viewport::fit(eng::Viewport::BASE_CANVAS)); }
    /** Pins the sky of "1" (as the self-test does on the paused layer) and draws it. */
    void pose(const std::function<void(trib_record&)>& set) {
        layer->set_processing(false);
        set(*sky());
        layer->queue_redraw();
        draw();
    }
    trib_record* sky(std::string_view key = "1") { return layer->_tribs.find(key); }
    test::DrawProbe main() const { return test::DrawProbe(layer->draw_list()); }

    eng::Clock clock{eng::ClockMode::Manual};
    eng::SceneTree tree;
    eng::Node* world = nullptr;
    QuilFxLayer* layer = nullptr;
};

/** Same red, green and blue, to three places. */
inline bool same_rgb(eng::Color a, eng::Color b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f;
}

/** The recorded commands of one op whose colour has these channels (and, for strokes and discs,
 *  this width or radius when given). */
inline std::vector<const eng::DrawCommand*> drawn(const test::DrawProbe& p, eng::DrawOp op, eng::Color rgb,
                                                  float width = -1.0f) {
    std::vector<const eng::DrawCommand*> out;
    for (const eng::DrawCommand* c : p.of(op))
        if (same_rgb(c->color, rgb) && (width < 0.0f || std::fabs(c->width - width) < 1e-3f)) out.push_back(c);
    return out;
}

}  // namespace fx_test
