// Construction, wiring and the frame step: the screen-wide effects every frame, and in the game
// view the casts, the ceremony, movement, shake, portals, the position report and the HUD feed.
#include "game/core/quil_main.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/color_rect.h"
#include "game/core/quil_main_vignette.h"
#include "game/selftest/quil_selftest.h"

namespace {

/** A wash shows its colour only when it is strong enough to see. */
void show_wash(eng::ColorRect* wash, eng::Color c) {
    if (!wash) return;
    wash->set_visible(c.a > QuilFeedback::MIN_WASH);
    if (wash->color() != c) wash->set_color(c);
}

}  // namespace

QuilMain::QuilMain(const QuilMainPorts& ports) : eng::Node("main") { _wire(ports); }

QuilMain::QuilMain(QuilStartupEnv env)
    : eng::Node("main"), _env(std::make_unique<QuilStartupEnv>(std::move(env))) {}

QuilMain::~QuilMain() = default;

void QuilMain::_wire(const QuilMainPorts& ports) {
    net = ports.net;
    world = ports.world;
    hud = ports.hud;
    panels = ports.panels;
    sect_choice = ports.sect_choice;
    audio = ports.audio;
    _screens = ports.screens;
    _defs = ports.defs;
    _clock = ports.clock;
}

void QuilMain::process(double dt) {
    // Corpses go on the monotonic clock, whatever slows the game's own time.
    _run_due_removals();
    _frame_step(dt);
}

void QuilMain::_frame_step(double raw) {
    if (!std::isfinite(raw) || raw < 0.0) raw = 0.0;
    const double dt = feedback.step_screen(raw);
    _show_screen_effects();
    _step_hud_and_zoom();
    _step_banner(dt);
    if (!_in_game) return;
    casting._expire_pending_cast();
    _step_ceremony(dt);
    motion.step(dt);
    const eng::Vec2 shake = feedback.shake_offset(raw);
    if (shake != eng::Vec2{}) world->offset_view(shake);
    motion._step_portals();
    motion._step_report(dt);
    hud_feed.step();
    dialogue._update_interact_prompt();
    hud_feed._update_guardian_bar();
    hud_feed._update_boss_bar();
}

void QuilMain::_show_screen_effects() {
    if (_vignette) _vignette->set_alpha(feedback.vignette_alpha);
    show_wash(_trib_dark, feedback.dark_wash);
    show_wash(_trib_flash, feedback.flash_wash);
}

void QuilMain::_step_hud_and_zoom() {
    const bool open = panels->is_open();
    hud->set_panels_open(open);
    if (open) hud->close_menu();
    world->set_zoom_target(_self_tribulating ? QuilWorldPort::TRIB_ZOOM : QuilWorldPort::BASE_ZOOM);
}

void QuilMain::_step_ceremony(double dt) {
    if (_ceremony_t <= 0.0) return;
    const auto eighths = [](double t) { return std::trunc(8.0 * t); };
    const double before = eighths(_ceremony_t);
    _ceremony_t = std::max(0.0, _ceremony_t - dt);
    if (eighths(_ceremony_t) != before) casting._spawn_self_fx("levelup");
}
