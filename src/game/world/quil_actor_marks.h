#pragma once
// The marks a character leaves on the ground around its foot point: the shadow, the selection
// ring, the target pulse, the spawn ring and the boss ring. Stateless: everything comes from the
// actor's fields and clocks.
namespace eng {
class Canvas;
}
class QuilActor;

class QuilActorMarks {
public:
    QuilActorMarks() = delete;

    /** The shadow's fade as the rider rises: 1 on the ground down to 0.35 high up. */
    static double shadow_fade(double hover);
    static void _draw_shadow(const QuilActor& a, eng::Canvas& c, double alpha, double hover);
    /** Selection ring, target pulse, spawn ring and boss ring, in that order (alive only). */
    static void _draw_rings(const QuilActor& a, eng::Canvas& c, double alpha);

private:
    static void _selection_ring(const QuilActor& a, eng::Canvas& c, float alpha);
    static void _target_pulse(const QuilActor& a, eng::Canvas& c);
    static void _spawn_ring(const QuilActor& a, eng::Canvas& c);
    static void _boss_ring(const QuilActor& a, eng::Canvas& c, float alpha);
};
