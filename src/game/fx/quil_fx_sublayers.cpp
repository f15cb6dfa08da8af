// The ground and glow sublayers draw nothing of their own: each runs its host's pass on itself.
// The passes draw the signature records in spawn order, each through its kind's painter for
// that pass, with k = t / dur clamped to 0..1; the ground pass also makes the two yin-yang
// ground drawings itself.
#include <algorithm>

#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_layer.h"
#include "game/fx/quil_fx_toolkit.h"

void QuilFxLayer::GroundLayer::draw(eng::Canvas& canvas) {
    if (host) host->_draw_ground(canvas);
}

void QuilFxLayer::GlowLayer::draw(eng::Canvas& canvas) {
    if (host) host->_draw_glow(canvas);
}

namespace {

double progress(const fx_record& r) { return std::clamp(r.t / r.dur, 0.0, 1.0); }

}  // namespace

void QuilFxLayer::_draw_ground(eng::Canvas& canvas) {
    for (const fx_record& r : _fx) {
        if (r.kind_id != quil_fx::Kind::Signature) continue;
        if (quil_fx::Painter p = quil_fx::route(r.glow).ground) p(canvas, r, progress(r));
    }
}

void QuilFxLayer::_draw_glow(eng::Canvas& canvas) {
    for (const fx_record& r : _fx) {
        if (r.kind_id != quil_fx::Kind::Signature) continue;
        if (quil_fx::Painter p = quil_fx::route(r.glow).glow) p(canvas, r, progress(r));
    }
}

namespace quil_fx {

// ---- ground drawings ---------------------------------------------------------------------------

void _ground_phap_tran(eng::Canvas& c, const fx_record& r, double k) {
    const double a = _env(k, 0.08, 0.72);
    const float grow = float(0.55 + 0.45 * _ease_out(k / 0.3));  // full size at k = 0.3, from 0.55 of it
    const float rx = 126.0f * r.scale * grow;
    _filled_ellipse(c, r.pos, 1.04f * rx, 0.375f * rx, _ca({0.02f, 0.04f, 0.035f}, 0.62 * a));
    _filled_ellipse(c, r.pos, 0.86f * rx, 0.31f * rx, _ca({0.02f, 0.03f, 0.03f}, 0.45 * a));
    _draw_taijitu(c, r.pos, 76.0f * r.scale * grow, float(-1.15 * k), 0.92 * a, 0.36f);
}

void _ground_thai_cuc(eng::Canvas& c, const fx_record& r, double k) {
    const double a = _env(k, 0.1, 0.72);
    const float grow = float(0.55 + 0.45 * _ease_out(k / 0.32));
    _draw_taijitu(c, r.pos, 88.0f * r.scale * grow, float(1.15 * k), 0.5 * a);
}

}  // namespace quil_fx
