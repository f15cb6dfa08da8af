// The ground and glow sublayers draw nothing of their own: each runs its host's pass on itself.
#include "game/fx/quil_fx_layer.h"

void QuilFxLayer::GroundLayer::draw(eng::Canvas& canvas) {
    if (host) host->_draw_ground(canvas);
}

void QuilFxLayer::GlowLayer::draw(eng::Canvas& canvas) {
    if (host) host->_draw_glow(canvas);
}

void QuilFxLayer::_draw_ground(eng::Canvas&) {}

void QuilFxLayer::_draw_glow(eng::Canvas&) {}
