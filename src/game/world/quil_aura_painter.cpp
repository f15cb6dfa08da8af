/*
 * Turns an actor's state into layers of translucent shapes on a canvas. Motion comes from the
 * actor's clock _t, mostly shifted by its phase(), so nothing has to be updated or remembered
 * between frames. The tier picks the foot ring's colour, size and tick count, and also feeds the
 * number of comets. The VIP aura is painted by two calls, one per layer, which must see the same
 * actor state so that together they show the full set of rising motifs. Screen y grows downward,
 * so heights above the feet are negative offsets.
 */
#include "game/world/quil_aura_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "game/defs/quil_defs.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_shapes.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr float TAU = eng::TAU;
constexpr int RING_PIECES = 72;
constexpr eng::Color WHITE{1, 1, 1};
constexpr eng::Color VIP_DEFAULT{1.0f, 0.8f, 0.3f};
constexpr auto AA = eng::Antialias::Yes;

bool player_alive(const QuilActor& a) { return a.kind == "player" && !a.dead(); }
// Floor rather than truncation, so a negative phase still wraps upward: -0.25 gives 0.75.
double frac(double x) { return x - std::floor(x); }
eng::Vec2 v2(double x, double y) { return {float(x), float(y)}; }
eng::Vec2 on_ellipse(eng::Vec2 c, float rx, float ry, float ang) {
    return c + eng::Vec2{std::cos(ang) * rx, std::sin(ang) * ry};
}

/** n strokes through pos, evenly turned over half a turn from rot, each 2 x size long. */
void spokes(eng::Canvas& c, eng::Vec2 pos, float size, float rot, int n, float width, eng::Color ink) {
    // A stroke crosses the centre and makes two rays, so half a turn is enough: n = 4 gives
    // strokes at 0, 45, 90 and 135 degrees, which read as eight rays.
    for (int i = 0; i < n; ++i) {
        const eng::Vec2 d = eng::Vec2::from_angle(rot + float(i) * eng::PI / float(n)) * size;
        c.line(pos - d, pos + d, ink, width, AA);
    }
}

}  // namespace

// ---- queries ------------------------------------------------------------------------------------

int QuilAuraPainter::foot_ring_tier(const QuilActor& a) {
    if (a.kind != "player") return 0;
    // The set tier is clamped to 0..4 here, but the weapon's tier is taken as it comes. It has to
    // fit FOOT_RING_MILESTONES, because foot_ring_points indexes that table with the result minus
    // one.
    return std::max(a.enhance_aura_tier(), eng::clamp(a.foot_ring_set_tier, 0, 4));
}

int QuilAuraPainter::foot_ring_points(const QuilActor& a) {
    const int tier = foot_ring_tier(a);
    // Must come before the table lookup: tier 0 would make the index tier - 1 wrap to a huge
    // size_t.
    if (tier <= 0) return 0;
    // A weapon taken off keeps its fields in the look; only a worn one lights points.
    const int enhance = a.has_weapon ? a.weapon_enhance : 0;
    // The milestone is a floor, so a ring earned through the set alone still gets its comets. With
    // set tier 3 and no weapon, enhance is 0 and FOOT_RING_MILESTONES[2] decides.
    return QuilDefs::enhance_aura_points(std::max(enhance, QuilDefs::FOOT_RING_MILESTONES[size_t(tier - 1)]));
}

double QuilAuraPainter::glow_intensity(const QuilActor& a) {
    if (!a.has_weapon) return 0.0;
    // Grade 3 with enhancement 10 gives 0.66 + 0.45 = 1.11; grade 5 with enhancement 12 would give
    // 1.64 and is cut to 1.4.
    return eng::clamp(0.22 * a.weapon_grade + 0.045 * a.weapon_enhance, 0.0, 1.4);
}

// ---- foot ring ----------------------------------------------------------------------------------

void QuilAuraPainter::_draw_foot_ring(const QuilActor& a, eng::Canvas& c, double alpha) {
    const int tier = foot_ring_tier(a);
    if (a.dead() || tier == 0) return;
    const float al = float(alpha), t = float(a._t), h = float(a.target_h), ft = float(tier);
    const eng::Color col = QuilDefs::foot_ring_color(tier);
    const float pulse = 0.5f + 0.5f * std::sin(2.2f * t);
    // The ring grows with the tier and keeps its flattening. At a target_h of 128, tier 1 has rx
    // of about 60 and ry of about 19, tier 4 about 65 and 21.
    const float rx = h * (0.455f + 0.014f * ft), ry = 0.315f * rx;
    // No base point is passed in, unlike the other auras, so the canvas origin itself has to be at
    // the actor's feet.
    const eng::Vec2 centre{0, 2};
    QuilShapes::_ellipse(c, centre, 1.08f * rx, 1.22f * ry, col.with_alpha((0.055f + 0.018f * ft) * al));
    QuilShapes::ring(c, centre, rx + 3.2f, ry + 1.1f, col.with_alpha(0.34f * al), 2.2f, RING_PIECES);
    QuilShapes::ring(c, centre, rx - 3.0f, ry - 1.0f, col.lightened(0.45f).with_alpha(0.28f * al), 1.8f, RING_PIECES);
    // Each piece runs through three points of a table of twice as many, so no trig per frame.
    const auto unit = QuilShapes::ellipse_points(2 * RING_PIECES);
    // The index wraps, so the last piece (points 142, 143, 144) ends on point 0 and closes the
    // ring.
    const auto at = [&](int i) {
        const eng::Vec2 u = unit[size_t(i % (2 * RING_PIECES))];
        return centre + eng::Vec2{u.x * rx, u.y * ry};
    };
    for (int j = 0; j < RING_PIECES; ++j) {
        // Brighter and wider at the near bottom of the ellipse (front 1) than at its far top.
        const float front = 0.5f + 0.5f * unit[size_t(2 * j)].y;
        // Neighbouring pieces share an end point, which leaves no gap although colour and width
        // change from piece to piece.
        const eng::Vec2 piece[3] = {at(2 * j), at(2 * j + 1), at(2 * j + 2)};
        // The cap is applied before the pulse, so a saturated near side still throbs: at tier 4,
        // front 1 and full alpha the sum 1.37 is cut to 1 and then scaled by 0.92 to 1.02.
        const float pa = std::min(1.0f, (0.62f + 0.55f * front + 0.05f * ft) * al) * (0.92f + 0.1f * pulse);
        c.polyline(piece, col.lightened(0.3f + 0.42f * front).with_alpha(pa), 2.6f + 1.5f * front, AA);
    }
    const int ticks = 8 + 2 * tier;
    for (int i = 0; i < ticks; ++i) {
        // A slow turn of 0.16 radians per unit of _t. The comets below run at 1.35 and so overtake
        // the ticks.
        const float ang = 0.16f * t + TAU * float(i) / float(ticks);
        // A tick crosses the ring from 5.5 px inside to 5.5 px outside. sin(ang) is positive on
        // the near, lower side, so its alpha runs from 0.34 at the far side to 0.86 at the near
        // one.
        c.line(on_ellipse(centre, rx - 5.5f, ry - 1.8f, ang), on_ellipse(centre, rx + 5.5f, ry + 1.8f, ang),
               col.lightened(0.45f).with_alpha((0.34f + 0.52f * (0.5f + 0.5f * std::sin(ang))) * al), 2.0f, AA);
    }
    const int n = foot_ring_points(a);
    const eng::Color comet = col.lightened(0.65f);
    for (int m = 0; m < n; ++m) {
        const float head = 1.35f * t + TAU * float(m) / float(n);
        for (int k = 0; k < 7; ++k) {
            // Dot 0 is the head at full strength and dot 6 has 1/7 of it. The dots lie at smaller
            // angles than the head, which moves toward larger ones, so they trail it by up to 0.45
            // radians.
            const float fade = 1.0f - float(k) / 7.0f;
            QuilShapes::_soft_dot(c, on_ellipse(centre, rx, ry, head - 0.075f * float(k)),
                                  (1.9f + 2.5f * fade) * (0.9f + 0.07f * ft), comet, fade * al);
        }
    }
}

// ---- realm radiance -----------------------------------------------------------------------------

void QuilAuraPainter::_draw_realm_radiance(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha) {
    if (!player_alive(a)) return;
    const QuilRadiance rad = QuilDefs::realm_radiance(a.level);
    // Written as a negation so that a NaN strength is turned away along with zero and negative
    // ones.
    if (!(rad.strength > 0)) return;
    const float I = float(rad.strength), al = float(alpha), h = float(a.target_h);
    const double t = a._t, phi = a.phase();
    const eng::Color col = rad.color;
    const float pulse = float(0.5 + 0.5 * std::sin(2 * t + phi));
    const eng::Vec2 centre = base + eng::Vec2{0, -0.47f * h};
    // Five nested ellipses, from wide and faint to narrow and stronger. Their alphas add up where
    // they overlap, which makes a soft glow without a gradient.
    for (int i = 0; i <= 4; ++i) {
        const float k = float(i) / 4.0f;
        QuilShapes::_ellipse(c, centre, h * (0.58f - 0.23f * k), h * (0.7f - 0.2f * k),
                             col.with_alpha(I * (0.045f + 0.07f * k) * al));
    }
    _flames(a, c, base, col.with_alpha(al), I, pulse);
    for (int L = 0; L <= 2; ++L) {
        // The middle layer turns against the other two: the speeds are 0.22, -0.29 and 0.36.
        const double speed = (0.22 + 0.07 * L) * (L == 1 ? -1.0 : 1.0);
        const double start = t * speed + phi + 1.7 * L;
        const int arcs = L == 2 ? 2 : 3;
        const float span = 1.15f - 0.16f * float(L);
        const eng::Color ac = col.lightened(0.16f + 0.1f * float(L))
                                  .with_alpha(I * (0.42f - 0.07f * float(L)) * al * (0.82f + 0.28f * pulse));
        for (int j = 0; j < arcs; ++j) {
            // Arcs start a third or half of a turn apart. The longest span, 1.15 radians, is well
            // below 2.09, so gaps remain between them.
            const float a0 = float(start + 2 * PI * j / arcs);
            QuilShapes::_ellipse_arc(c, centre, h * (0.36f + 0.065f * float(L)), h * (0.53f + 0.068f * float(L)), a0,
                                     a0 + span, ac, 3.6f - 0.65f * float(L), 28);
        }
    }
    const eng::Color streamer = col.lightened(0.28f).with_alpha(I * 0.55f * al * (0.85f + 0.25f * pulse));
    // s is the side, left or right. It also enters the sine below, which puts the two streamers
    // out of step instead of mirroring them.
    for (int s = -1; s <= 1; s += 2) {
        eng::Vec2 pts[17];
        for (int j = 0; j <= 16; ++j) {
            const double f = j / 16.0;
            pts[j] = base + v2(s * h * (0.31 - 0.07 * f) + 0.018 * h * std::sin(1.7 * t + phi + 5.2 * f + s),
                               -h * (0.04 + 0.82 * f));
        }
        c.polyline(pts, streamer, 2.4f, AA);
    }
    // At least seven for a positive strength, so the division by motes below is sound; strength
    // 0.5 gives 13.
    const int motes = 7 + int(12 * I);
    const eng::Color mote = col.lightened(0.52f);
    for (int i = 0; i < motes; ++i) {
        const double seed = 2.39996 * i + phi;
        // The index spreads the motes evenly over the climb. A mote has faded to nothing by the
        // time it wraps from the top back to the feet, so its jump does not show.
        const float rise = float(frac(t * (0.09 + 0.07 * I) + double(i) / motes));
        const eng::Vec2 at = base + v2(std::sin(seed + 0.65 * t) * h * (0.17 + 0.13 * rise), -h * (0.06 + 0.92 * rise));
        QuilShapes::_soft_dot(c, at, 1.9f + 1.8f * I, mote, I * (1.0f - rise) * al);
    }
}

void QuilAuraPainter::_flames(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, eng::Color col, float strength,
                              float pulse) {
    const double t = a._t, phi = a.phase(), h = a.target_h;
    for (int L = 0; L <= 2; ++L) {
        // Inner layers are narrower and shorter, and L shifts the sway so that the three tongues
        // do not move as one.
        const double shrink = 0.045 * L, sway = 0.018 * h * std::sin(1.9 * t + phi + L);
        // Up the left edge and back down the right one. A sine profile under a shear stays convex.
        eng::Vec2 outline[50];
        for (int j = 0; j <= 24; ++j) {
            const double f = j / 24.0;
            // The sine's argument runs from 0.12 to 0.94 of half a turn, so neither end closes to
            // a point: the half width is about 0.37 of its full value at the feet and 0.19 at the
            // tip.
            const double w = h * (0.43 - shrink) * std::sin(PI * eng::clamp(0.12 + 0.82 * f, 0.0, 1.0));
            const double y = -h * (0.02 + f * (1.02 - shrink));
            // The sway grows linearly with height, so the feet stay planted. A bend that was not
            // linear in f could break the convexity that convex_polygon relies on. Indices 0..24
            // and 49..25 together fill the outline.
            outline[j] = base + v2(-w + sway * f, y);
            outline[49 - j] = base + v2(w + sway * f, y);
        }
        const float fa = strength * (0.135f + 0.075f * float(L)) * col.a * (0.88f + 0.2f * pulse);
        c.convex_polygon(outline, col.lightened(0.14f * float(L)).with_alpha(fa));
    }
}

// ---- VIP aura -----------------------------------------------------------------------------------

QuilAuraPainter::RisingMotif QuilAuraPainter::rising_motif(const QuilActor& a, int i, std::string_view motif) {
    // A pure function of actor, index and motif name: the back and the front call compute the same
    // values and agree on where a motif belongs.
    const double t = a._t, seed = 2.39996 * i + a.phase(), h = a.target_h;
    RisingMotif r;
    // The 14 has to match the loop count in _draw_vip_aura, or the motifs would no longer be
    // spread evenly over the climb.
    r.rise = frac(0.16 * t + i / 14.0);
    const double o = 0.9 * t + seed;
    r.offset = v2(std::sin(o) * h * (0.34 + 0.1 * r.rise), -h * (0.05 + 0.98 * r.rise));
    // The sine that moves a motif sideways also picks its layer, so it passes in front while on
    // the right part of its swing, about 42 percent of the time.
    r.front = std::sin(o) > 0.25;
    r.rot = t * (motif == "petal" ? 1.2 : 0.6) + seed;
    return r;
}

void QuilAuraPainter::_draw_vip_aura(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha, Layer layer) {
    if (!player_alive(a) || !QuilDefs::is_vip_skin(a.skin)) return;
    const QuilSkinDef& d = QuilDefs::skin_def(a.skin);
    // Zero alpha means the skin sets no colour. The second colour falls back to the first one as
    // already resolved, so col has to be declared before col2.
    const eng::Color col = d.col.a > 0 ? d.col : VIP_DEFAULT, col2 = d.col2.a > 0 ? d.col2 : col;
    const std::string_view motif = d.motif.empty() ? std::string_view("sun") : d.motif;
    const float al = float(alpha), pulse = float(0.5 + 0.5 * std::sin(2.6 * a._t + a.phase()));
    // Painted before the motifs, so that those of the back layer lie on top of the glow and the
    // halo.
    if (layer == Layer::Back) _vip_back(a, c, base, al, col, col2, motif, pulse);
    const bool front = layer == Layer::Front;
    for (int i = 0; i < 14; ++i) {
        const RisingMotif m = rising_motif(a, i, motif);
        if (m.front != front) continue;
        // Zero at both ends of the climb, so a motif appears and vanishes smoothly where rise
        // wraps from 1 to 0.
        const float fade = float(std::sin(PI * m.rise));
        const eng::Vec2 at = base + m.offset;
        _draw_vip_motif(c, at, 4.2f + 3.2f * fade, col.lerp(col2, float(m.rise)), (front ? 0.88f : 0.68f) * fade * al,
                        motif, float(m.rot));
        QuilShapes::_soft_dot(c, at, 1.7f, col, 0.55f * fade * al);
    }
}

void QuilAuraPainter::_vip_back(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, float al, eng::Color col,
                                eng::Color col2, std::string_view motif, float pulse) {
    const float h = float(a.target_h), t = float(a._t), phi = float(a.phase());
    const eng::Vec2 centre = base + eng::Vec2{0, -0.48f * h};
    for (int i = 0; i <= 3; ++i) {
        const float k = float(i) / 3.0f;
        QuilShapes::_ellipse(c, centre, h * (0.62f - 0.24f * k), h * (0.72f - 0.2f * k),
                             col.lerp(col2, 0.5f * k).with_alpha((0.05f + 0.08f * k) * al * (0.85f + 0.3f * pulse)));
    }
    for (int L = 0; L <= 1; ++L) {
        // The two orbits turn in opposite directions, the outer one slower.
        const float speed = L == 0 ? 0.55f : -0.38f, fl = float(L);
        const eng::Color ac = col.lightened(0.25f + 0.15f * fl).with_alpha((0.62f - 0.16f * fl) * al);
        for (int i = 0; i < 3; ++i) {
            const float a0 = t * speed + phi + TAU * float(i) / 3.0f + 1.1f * fl;
            QuilShapes::_ellipse_arc(c, centre, h * (0.43f + 0.075f * fl), h * (0.58f + 0.075f * fl), a0, a0 + 1.25f,
                                     ac, 3.4f - 0.8f * fl, 28);
        }
    }
    const eng::Vec2 halo = base + eng::Vec2{0, -0.94f * h};
    const float r = h * (0.2f + 0.012f * pulse);
    // The outer halo arc covers 0.82 of a turn and the inner one 0.62. Their open ends turn in
    // opposite directions.
    QuilShapes::_ellipse_arc(c, halo, r, r, 0.7f * t, 0.7f * t + 0.82f * TAU, col.lightened(0.35f).with_alpha(0.72f * al),
                             3.0f, 40);
    QuilShapes::_ellipse_arc(c, halo, 0.78f * r, 0.78f * r, -0.9f * t, -0.9f * t + 0.62f * TAU,
                             col2.with_alpha(0.55f * al), 2.0f, 36);
    for (int i = 0; i < 8; ++i) {
        // The beads share the outer arc's speed of 0.7 and stay fixed to it. Beads 0 to 6 sit on
        // the arc, and bead 7, at 0.875 of a turn, fills its gap.
        QuilShapes::_soft_dot(c, on_ellipse(halo, r, r, 0.7f * t + TAU * float(i) / 8.0f), 2.2f, col, 0.85f * al);
    }
    const eng::Vec2 feet = base + eng::Vec2{0, 2};
    const float rx = 0.52f * h, ry = 0.3f * rx;
    QuilShapes::_ellipse(c, feet, 1.05f * rx, 1.25f * ry, col.with_alpha(0.1f * al));
    QuilShapes::ring(c, feet, rx, ry, col.lightened(0.3f).with_alpha(0.58f * al), 2.6f, 64);
    for (int i = 0; i < 6; ++i) {
        const float ang = 0.85f * t + TAU * float(i) / 6.0f;
        // The orbit angle doubles as the motif's rotation, so a petal or snowflake turns once per
        // round.
        _draw_vip_motif(c, on_ellipse(feet, rx, ry, ang), 5.0f, col, 0.75f * al, motif, ang);
    }
}

void QuilAuraPainter::_draw_vip_motif(eng::Canvas& c, eng::Vec2 pos, float size, eng::Color col, float alpha,
                                      std::string_view motif, float rot) {
    const eng::Color ink = col.lightened(0.35f).with_alpha(alpha);
    if (motif == "bolt") {
        // In units of size with y downward, the first point being the top: a bolt is 2 x size tall
        // and 0.8 x size wide.
        static constexpr eng::Vec2 BOLT[6] = {{0.25f, -1}, {-0.35f, -0.05f}, {0.05f, -0.05f},
                                              {-0.25f, 1}, {0.45f, -0.25f}, {0.02f, -0.25f}};
        eng::Vec2 pts[6];
        for (int i = 0; i < 6; ++i) pts[i] = pos + BOLT[i] * size;
        c.polygon(pts, ink);  // a concave zigzag, never turned
    } else if (motif == "petal") {
        eng::Vec2 pts[10];
        for (int i = 0; i < 10; ++i) {
            const float ang = TAU * float(i) / 10.0f;
            // Turned before pos is added, so the petal spins about its own centre and not about
            // the canvas origin.
            pts[i] = pos + eng::Vec2{0.55f * size * std::cos(ang), size * std::sin(ang)}.rotated(rot);
        }
        c.convex_polygon(pts, ink);
        c.circle(pos, 0.18f * size, WHITE.with_alpha(0.9f * alpha));
    } else if (motif == "snow") {
        spokes(c, pos, size, rot, 3, 1.6f, ink);
        c.circle(pos, 0.22f * size, WHITE.with_alpha(alpha));
    } else {  // "sun", and any name without a shape of its own
        spokes(c, pos, size, rot, 4, 1.8f, ink);
        // The core takes the plain colour with alpha passed separately; the rays use the lightened
        // ink.
        QuilShapes::_soft_dot(c, pos, 0.32f * size, col, alpha);
    }
}
