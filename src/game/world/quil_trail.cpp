/*
 * Emits, ages and draws the particles behind a mounted actor. _update_trail runs once per step:
 * _spawn turns elapsed time into a debt of particles in _trail_acc and pays it in whole ones, then
 * _age moves them and drops the expired. Drawing changes nothing and uses positions as they are
 * stored, so the canvas origin must already be at the actor's foot point.
 */
#include "game/world/quil_trail.h"

#include <cmath>

#include "engine/core/rng.h"
#include "engine/render/canvas.h"
#include "game/defs/quil_defs.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_shapes.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr eng::Color BEAST_SPARK{1.0f, 0.82f, 0.42f};
constexpr eng::Color WHITE{1, 1, 1};
constexpr auto AA = eng::Antialias::Yes;

bool moving(std::string_view act) { return act == "run" || act == "fly" || act == "walk"; }

eng::Vec2 v2(double x, double y) { return {float(x), float(y)}; }

}  // namespace

int QuilTrail::ride_grade(const QuilActor& a) {
    return a.mount == "sword" ? eng::clamp(QuilDefs::phi_kiem_grade(a.phi_kiem), 0, 4) : 0;
}

// Grade 4 owes 88 particles a second on the move and 21 standing; grade 0 owes 20 and 5.
double QuilTrail::spawn_rate(int grade, bool move) { return move ? 20.0 + 17.0 * grade : 5.0 + 4.0 * grade; }

int QuilTrail::cap(int grade) { return 70 + 40 * eng::clamp(grade, 0, 4); }

// Screen y grows downward: facing up sends particles down the screen, facing down lets them rise
// slowly, and sideways they sink a little while falling behind.
eng::Vec2 QuilTrail::drift(const QuilActor& a) {
    if (a.facing == "left" || a.facing == "right") return {float(-a.dir), 0.35f};
    return a.facing == "up" ? eng::Vec2{0, 1} : eng::Vec2{0, -0.4f};
}

eng::Rng& QuilTrail::_rng(QuilActor& a) {
    if (a._trail_rng) return *a._trail_rng;
    // A loose actor (a tool's, a test's) draws from a generator of its own, seeded by its phase.
    if (!a._own_rng) a._own_rng.emplace(uint64_t(std::llround(a.phase() * 100.0)));
    return *a._own_rng;
}

void QuilTrail::_update_trail(QuilActor& a, double dt) {
    // The negated test also rejects NaN; an infinite step would leave the spawn debt infinite for
    // good.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Dismounting or dying only stops new particles; those in flight still age and fade out.
    if (!a.mount.empty() && !a.dead()) _spawn(a, dt);
    _age(a, dt);
}

void QuilTrail::_spawn(QuilActor& a, double dt) {
    const int g = ride_grade(a);
    // The fraction carries over between steps: at grade 0, moving, a step of 1/60 s adds a third,
    // so one particle appears about every third step.
    a._trail_acc += dt * spawn_rate(g, moving(a.act));
    const size_t limit = size_t(cap(g));
    if (a._trail.capacity() < limit) a._trail.reserve(limit);
    if (a._trail_acc < 1 || a._trail.size() >= limit) return;  // full: the owed count keeps growing
    const bool sword = a.mount == "sword";
    const QuilPhiKiemDef& def = QuilDefs::phi_kiem_def(a.phi_kiem);
    const std::string_view motif = sword && !def.motif.empty() ? def.motif : std::string_view("spark");
    const eng::Color col = sword ? def.col : BEAST_SPARK;
    const eng::Vec2 dir = drift(a);
    const double lift = a.mount_lift();
    eng::Rng& rng = _rng(a);
    // Each pass takes seven draws, so adding, dropping or moving one changes what later draws from
    // the same generator give.
    while (a._trail_acc >= 1 && a._trail.size() < limit) {
        a._trail_acc -= 1;
        QuilTrailParticle p;
        // The random values in this order: x, y, speed, sink, lifetime, radius, seed.
        const double x = rng.uniform(-16, 16), y = -lift + rng.uniform(-6, 14);
        p.pos = v2(x, y);
        const double speed = rng.uniform(26, 58 + 14 * g), sink = rng.uniform(6, 26);
        p.vel = dir * float(speed) + v2(0, sink);
        // Higher grades stretch only the upper end: up to 0.85 s at grade 0, 1.73 s at grade 4.
        p.max = rng.uniform(0.45, 0.85 + 0.22 * g);
        p.r = rng.uniform(1.8, 4.2 + 1.3 * g);
        p.grade = g;
        p.seed = rng.uniform(0, 2 * PI);
        p.motif = motif;
        p.col = col;
        a._trail.push_back(p);
    }
}

void QuilTrail::_age(QuilActor& a, double dt) {
    auto& trail = a._trail;
    // Walking backward lets erase shift only particles already aged in this step, so none is
    // skipped or aged twice. After the erase p no longer names the same particle.
    for (size_t i = trail.size(); i-- > 0;) {
        QuilTrailParticle& p = trail[i];
        p.life += dt;
        p.pos += p.vel * float(dt);
        if (p.life >= p.max) trail.erase(trail.begin() + long(i));
    }
}

void QuilTrail::_draw_trail(const QuilActor& a, eng::Canvas& c, double alpha) {
    for (const QuilTrailParticle& p : a._trail) _draw_particle(a, c, p, float(alpha));
}

void QuilTrail::_draw_particle(const QuilActor& a, eng::Canvas& c, const QuilTrailParticle& p, float alpha) {
    // k falls from 1 at birth to 0 at expiry; the 0.01 floor keeps a zero lifetime from dividing
    // by zero. At half life the colour has alpha 0.375 and the radius is 75% of its start.
    const float k = float(1.0 - p.life / std::max(p.max, 0.01));
    const eng::Color col = p.col.with_alpha(0.75f * k * alpha);
    const float r = float(p.r) * (0.5f + 0.5f * k);
    if (p.grade >= 2) {
        // The streak trails against the velocity and shortens with age: a fresh grade 2 particle
        // of radius 4 gets 4 x 6.2 = 24.8 px.
        const eng::Vec2 back = p.vel.normalized() * (r * (3.0f + 1.6f * float(p.grade)) * k);
        c.line(p.pos - back, p.pos, col.with_alpha(col.a * 0.55f), 0.9f * r, AA);
    }
    _draw_motif(c, p, col, k, alpha, r, a._t);
}

// col already carries the fade, while the highlights build their own alpha from k and alpha so
// that they vanish along with it. A motif without a branch here is drawn as the spark.
void QuilTrail::_draw_motif(eng::Canvas& c, const QuilTrailParticle& p, eng::Color col, float k, float alpha,
                            float r, double t) {
    const eng::Vec2 o = p.pos;
    const std::string_view m = p.motif;
    if (m == "drop") {
        QuilShapes::_ellipse(c, o, 0.7f * r, 1.15f * r, col);
        c.circle(o + eng::Vec2{-0.25f * r, -0.4f * r}, 0.3f * r, WHITE.with_alpha(0.8f * k * alpha));
    } else if (m == "petal" || m == "lotus") {
        eng::Vec2 flower[12];
        for (int i = 0; i < 12; ++i) {
            const double ang = p.seed + 2 * t + 2 * PI * i / 12;
            // Reach depends on ang minus seed, so the two long lobes lie along the seed angle and
            // opposite it, from 0.55 r to 1.55 r; time only moves the twelve sample points round
            // that outline.
            const double reach = r * (1.05 + 0.5 * std::cos(2 * ang - 2 * p.seed));
            flower[i] = o + v2(std::cos(ang) * reach, 0.7 * std::sin(ang) * reach);
        }
        c.polygon(flower, col);  // concave between the petals
        c.circle(o, 0.35f * r, eng::Color{1.0f, 0.95f, 0.8f, 0.9f * k * alpha});
    } else if (m == "flame") {
        // The seed shifts the phase so neighbouring flames do not flicker together; the tip height
        // swings between 0.65 and 1.35 of its mean.
        const float fl = float(1.0 + 0.35 * std::sin(14 * t + p.seed));
        const eng::Vec2 kite[4] = {o + eng::Vec2{0, -1.9f * r * fl}, o + eng::Vec2{0.85f * r, 0.7f * r},
                                   o + eng::Vec2{0, 1.1f * r}, o + eng::Vec2{-0.85f * r, 0.7f * r}};
        c.convex_polygon(kite, col);
        c.circle(o + eng::Vec2{0, 0.3f * r}, 0.45f * r, eng::Color{1.0f, 0.88f, 0.55f, 0.9f * k * alpha});
    } else if (m == "shard") {
        const eng::Vec2 diamond[4] = {o + eng::Vec2{0, -1.8f * r}, o + eng::Vec2{0.6f * r, 0},
                                      o + eng::Vec2{0, 1.3f * r}, o + eng::Vec2{-0.6f * r, 0}};
        c.convex_polygon(diamond, col);
    } else if (m == "bolt") {
        eng::Vec2 zigzag[5];
        for (int i = 0; i < 5; ++i) zigzag[i] = o + v2(0.9 * r * std::sin(p.seed + 2.1 * i), -1.8 * r + 0.9 * r * i);
        c.polyline(zigzag, col, 2.2f, AA);
        c.polyline(zigzag, WHITE.with_alpha(0.85f * k * alpha), 1.0f, AA);
    } else if (m == "orb") {
        const float a0 = float(p.seed + 3 * t);
        // The arc covers 0.8 of a turn, and its gap circles the core as t grows.
        QuilShapes::_ellipse_arc(c, o, 1.6f * r, 1.6f * r, a0, a0 + 0.8f * eng::TAU, col, 1.8f, 20);
        c.circle(o, 0.8f * r, col);
        c.circle(o, 0.38f * r, WHITE.with_alpha(0.9f * k * alpha));
    } else if (m == "rune") {
        c.rect({o.x - 0.7f * r, o.y - 0.95f * r, 1.4f * r, 1.9f * r}, col, eng::RectStyle::Outline, 1.8f);
        c.line(o + eng::Vec2{-0.7f * r, 0}, o + eng::Vec2{0.7f * r, 0}, col, 1.2f, AA);
        c.circle(o, 0.3f * r, WHITE.with_alpha(0.95f * k * alpha));
    } else if (m == "wisp") {
        eng::Vec2 wave[5];
        for (int i = 0; i < 5; ++i) wave[i] = o + v2((i - 2) * 0.9 * r, 0.55 * r * std::sin(p.seed + 1.4 * i + 5 * t));
        c.polyline(wave, col, 2.0f, AA);
    } else {  // "spark"
        c.circle(o, r, col);
        c.line(o + eng::Vec2{-1.7f * r, 0}, o + eng::Vec2{1.7f * r, 0}, col, 1.2f, AA);
        c.line(o + eng::Vec2{0, -1.7f * r}, o + eng::Vec2{0, 1.7f * r}, col, 1.2f, AA);
    }
}
