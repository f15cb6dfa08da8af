/*
 * Puts the controller under the headless loop's root, enters it into a map with a ready-made
 * state, and reads back what it sent.
 */
#include "support/frame_harness.h"

#include "support/synthetic_input.h"

using eng::Json;

namespace {

// Runs while main is being initialised, so the loop and clock must stay declared before it.
QuilMain& make_main(FrameHarness& h) { return *h.loop.root().make_child<QuilMain>(h.ports(h.clock)); }

}  // namespace

FrameHarness::FrameHarness() : main(make_main(*this)) {}

void FrameHarness::enter(eng::Vec2 at, const Json& self) {
    Json state{{"id", 7},  {"name", "Lâm"}, {"level", 30}, {"hp", 100}, {"hpMax", 100},
               {"x", at.x}, {"y", at.y},   {"story", 28}};
    // Given keys replace the defaults: {"hp": 40} enters with 40 of 100.
    for (const auto& [key, value] : self.items()) state[key] = value;
    main._on_message(Json{{"t", "enter_ok"}, {"self", state}, {"map", {{"id", "village"}}}});
}

void FrameHarness::press(eng::Key k) { test::press_key(loop.tree.input(), k); }

std::vector<Json> FrameHarness::sent(std::string_view type) const {
    std::vector<Json> out;
    for (const Json& msg : net.sent) {
        if (eng::read_str(msg, "t") == type) out.push_back(msg);
    }
    return out;
}
