#include "game/core/quil_main.h"

QuilMain::QuilMain(const QuilMainPorts& ports)
    : net(ports.net),
      world(ports.world),
      hud(ports.hud),
      panels(ports.panels),
      _screens(ports.screens),
      _defs(ports.defs),
      _clock(ports.clock) {}
