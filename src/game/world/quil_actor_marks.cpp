/*
 * Draws the ground marks around the actor's foot point, which is the origin of the canvas here.
 * The shadow depends on the lift, while the rings read the actor's flags and clocks and keep
 * nothing between frames. Later rings cover earlier ones, and a dead actor keeps its shadow but
 * gets no rings.
 */
#include "game/world/quil_actor_marks.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_shapes.h"

namespace {

constexpr eng::Color BLACK{0, 0, 0};

}  // namespace

// A hover of 95 gives 0.5; from 123.5 upward the floor of 0.35 holds.
double QuilActorMarks::shadow_fade(double hover) { return eng::clamp(1.0 - hover / 190.0, 0.35, 1.0); }

void QuilActorMarks::_draw_shadow(const QuilActor& a, eng::Canvas& c, double alpha, double hover) {
    const float h = float(a.target_h);
    // The size shrinks more slowly than the opacity: a hover of 130 gives 0.5, and the floor of
    // 0.45 is reached at 143.
    const float k = float(eng::clamp(1.0 - hover / 260.0, 0.45, 1.0));
    const float fade = float(alpha * shadow_fade(hover));
    QuilShapes::_ellipse(c, {0, 2}, 0.3f * h * k, 0.1f * h * k, BLACK.with_alpha(0.32f * fade));
    QuilShapes::_ellipse(c, {0, 1}, 0.17f * h * k, 0.055f * h * k, BLACK.with_alpha(0.38f * fade));
}

void QuilActorMarks::_draw_rings(const QuilActor& a, eng::Canvas& c, double alpha) {
    if (a.dead()) return;
    if (a.selected) _selection_ring(a, c, float(alpha));
    if (a._target_pulse_t > 0) _target_pulse(a, c);
    if (a._spawn_t < 0.5) _spawn_ring(a, c);
    if (a.is_boss) _boss_ring(a, c, float(alpha));
}

void QuilActorMarks::_selection_ring(const QuilActor& a, eng::Canvas& c, float alpha) {
    const float r = 0.42f * float(a.target_h);
    QuilShapes::ring(c, {}, r, r, {1.0f, 0.45f, 0.3f, 0.95f * alpha}, 3.0f, 40);
    const float r2 = r + 3.0f * std::sin(6.0f * float(a._t));
    QuilShapes::ring(c, {}, r2, r2, {1.0f, 0.75f, 0.35f, 0.55f * alpha}, 2.0f, 40);
}

// The pulse and the spawn ring mark an event, so they show through the fade.
void QuilActorMarks::_target_pulse(const QuilActor& a, eng::Canvas& c) {
    // The clock runs down from 0.45, so p goes from 0 to 1. With target_h 100 the ring closes from
    // 85 px to 42 px, the selection ring's own radius, and vanishes as it arrives.
    const float p = float(1.0 - a._target_pulse_t / 0.45);
    const float r = eng::lerp(0.85f, 0.42f, p) * float(a.target_h);
    QuilShapes::ring(c, {}, r, r, {1.0f, 0.85f, 0.4f, (1.0f - p) * 0.95f}, 4.0f, 40);
}

void QuilActorMarks::_spawn_ring(const QuilActor& a, eng::Canvas& c) {
    const float k = float(a._spawn_t / 0.5);
    // This clock runs up instead: the ring widens from 14 px and is gone at 0.5 s, where
    // _draw_rings stops calling.
    const float r = eng::lerp(14.0f, 0.46f * float(a.target_h), k);
    QuilShapes::ring(c, {}, r, r, {0.7f, 0.95f, 1.0f, (1.0f - k) * 0.75f}, 3.0f, 36);
}

void QuilActorMarks::_boss_ring(const QuilActor& a, eng::Canvas& c, float alpha) {
    const float t = float(a._t);
    const eng::Vec2 centre{0, -2};
    const float r = float(a.target_h) * (0.52f + 0.025f * std::sin(2.2f * t));
    const float a0 = 0.55f * t;
    QuilShapes::_ellipse_arc(c, centre, r, r, a0, a0 + 0.78f * eng::TAU, {0.78f, 0.45f, 1.0f, 0.55f * alpha}, 2.0f, 48);
    // The negative factor turns the inner arc against the outer one. Both arcs leave a gap,
    // without which the turning would not show.
    const float b0 = -0.8f * t;
    QuilShapes::_ellipse_arc(c, centre, 0.82f * r, 0.82f * r, b0, b0 + 0.62f * eng::TAU,
                             {1.0f, 0.78f, 0.35f, 0.5f * alpha}, 1.5f, 40);
    for (int i = 0; i < 6; ++i) {
        // The six dots sit 60 degrees apart and start from a0, so they turn at the outer arc's
        // rate.
        const float d = a0 + eng::TAU * float(i) / 6.0f;
        c.circle(centre + eng::Vec2{std::cos(d), 0.34f * std::sin(d)} * r, 3.0f, {1.0f, 0.85f, 0.45f, 0.85f * alpha});
    }
}
