#pragma once
// The trail a mounted character leaves: particles spawned at a rate that grows with the ridden
// sword's grade, drifting away behind the rider and fading out, each drawn as its sword's motif
// (or as a spark behind a beast). The particles are the actor's own _trail, in its frame (relative
// to the foot point); the list is capped and reserved to its cap, so a warm trail allocates nothing.
#include <string_view>

#include "engine/core/math.h"

namespace eng {
class Canvas;
class Rng;
}
class QuilActor;
struct QuilTrailParticle;

class QuilTrail {
public:
    QuilTrail() = delete;

    /** Most particles a trail ever holds: 70 + 40 x the top grade. */
    static constexpr int MAX_PARTICLES = 230;

    /** Spawns while mounted and alive, then ages every particle, newest first, dropping the spent. */
    static void _update_trail(QuilActor& a, double dt);
    /** Particles owed per second: while moving, or standing. */
    static double spawn_rate(int grade, bool moving);
    /** 70 + 40 x grade (grade clamped to 0..4). */
    static int cap(int grade);
    /** Where particles drift: behind the character. */
    static eng::Vec2 drift(const QuilActor& a);
    /** Grade of the ridden sword, 0 on a beast. */
    static int ride_grade(const QuilActor& a);
    /** Every particle at the foot point: its streak (grade 2 and more), then its motif. */
    static void _draw_trail(const QuilActor& a, eng::Canvas& c, double alpha);

private:
    static eng::Rng& _rng(QuilActor& a);
    static void _spawn(QuilActor& a, double dt);
    static void _age(QuilActor& a, double dt);
    static void _draw_particle(const QuilActor& a, eng::Canvas& c, const QuilTrailParticle& p, float alpha);
    static void _draw_motif(eng::Canvas& c, const QuilTrailParticle& p, eng::Color col, float k, float alpha,
                            float r, double t);
};
