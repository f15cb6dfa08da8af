#include "game/core/quil_main.h"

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
    _screens = ports.screens;
    _defs = ports.defs;
    _clock = ports.clock;
}

void QuilMain::process(double dt) {
    _step_banner(dt);
    // Corpses go on the monotonic clock, whatever slows the game's own time.
    _run_due_removals();
}
