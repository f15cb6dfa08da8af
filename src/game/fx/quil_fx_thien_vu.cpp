// "thien_vu", the arrow net: ground rings, the volley, the planted arrows, the net (dome, ropes,
// chords, ribs, apex and motes), the pin, the strike and the boom, in that order.
#include <cmath>

#include "game/fx/quil_fx_bow.h"
#include "game/fx/quil_fx_bow_sky.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr Color GOLD{1.0f, 0.8f, 0.32f};
constexpr Color WIND{0.45f, 0.95f, 0.82f};
constexpr Color WHITE{1.0f, 0.97f, 0.9f};

constexpr double PIN_T = 1.15;   /**< s, the ring starts to contract and the targets are pinned */
// The first strike arrow lands just before this, at 2.12 s, and the others follow 0.03 s apart.
constexpr double BOOM_T = 2.15;  /**< s */

// Anchor 0 is at the top of the ring, the far side, since y grows downward; the rest follow
// clockwise on screen, a seventh of a turn apart. Setup and planted arrows share this function so
// that each arrow leans from where its anchor really is.
float anchor_angle(int i) { return float(-eng::PI / 2 + eng::TAU * i / 7); }

void ground_rings(eng::Canvas& c, const ThienVuSetup& s, double t) {
    const float pk0 = float(clamp01(t / 0.9));
    for (int r = 0; r < 3; ++r) {
        // The rings open over 0.9 s and then follow s.rx, so they shrink along with the net. At
        // full opening before the contraction the half-widths are 385, 300.3 and 215.6 px.
        const float rx = s.rx * (1 - 0.22f * float(r)) * pk0;
        if (!(rx > 8)) continue;
        _ellipse_arc(c, s.center + Vec2{0, 10}, rx, 0.44f * rx, _ca(r == 1 ? WIND : GOLD, s.fade * (0.55 - 0.13 * r)),
                     3.4f - float(r));
    }
}

/** An arrow with its streaks and a glow ahead of it, as the volley and the strike draw it. */
struct ArrowLook {
    float O, L1, L2;
    Color outer, middle;
    double streak_alpha;
    float streak_width, length, width_scale, glow_ahead, glow_r;
    Color glow;
    double glow_alpha;
};

// The values are matched to the fields by position, here and in STRIKE. Many neighbours are plain
// floats, so a field inserted or moved in ArrowLook can shift meanings without a compile error.
constexpr ArrowLook VOLLEY{13, 150, 40, GOLD, WIND, 0.38, 2.6f, 230, 1.35f, 72, 11, GOLD, 0.8};
constexpr ArrowLook STRIKE{16, 190, 46, WIND, GOLD, 0.5, 3.2f, 285, 1.6f, 88, 15, WHITE, 0.9};

void flying_arrow(eng::Canvas& c, const BowHead& h, const ArrowLook& a) {
    bow_streaks(c, h.pos, h.u, h.p, a.O, a.L1, a.L2, 0, _ca(a.outer, a.streak_alpha), _ca(a.middle, a.streak_alpha),
                a.streak_width);
    _draw_real_arrow(c, h.pos, h.angle, a.length, 1, a.width_scale);
    _glow_dot(c, h.pos + h.u * a.glow_ahead, a.glow_r, a.glow, a.glow_alpha);
}

void volley(eng::Canvas& c, const ThienVuSetup& s, double t) {
    // The last arrow leaves at 0.21 s and flies 0.55 s, so the volley is over at 0.76 s, inside
    // this limit.
    if (t >= 0.78) return;
    for (int i = 0; i < 7; ++i) {
        const double fv = clamp01((t - 0.035 * i) / 0.55);
        if (!(fv > 0 && fv < 1)) continue;
        const Vec2 land = s.anchors[size_t(i)] + Vec2{0, -26};
        // The middle point is raised 240, 285 or 330 px by i % 3, so neighbouring arrows fly
        // different arcs.
        const bow_flight arc{s.o, (s.o + land) * 0.5f + Vec2{0, -240.0f - 45.0f * float(i % 3)}, land};
        flying_arrow(c, arc.head(fv, 0.03), VOLLEY);
    }
}

void planted_arrows(eng::Canvas& c, const ThienVuSetup& s, double t) {
    // The planted arrows end at 1.78 s, the moment the strike starts sending arrows up from the
    // same seven anchors; the two limits belong together.
    if (t < 0.45 || t >= 1.78) return;
    for (int i = 0; i < 7; ++i) {
        // The lean's side is the centre's: −sign(cos a), counting anchor 0's cos(−π/2), which is
        // not exactly 0 in floating point, as 0 so that it stands upright.
        const double cos_a = std::cos(double(anchor_angle(i)));
        const float side = std::abs(cos_a) < 1e-6 ? 0.0f : (cos_a > 0 ? -1.0f : 1.0f);
        // The lean grows from 0.32 to 0.87 as the net contracts. For an anchor right of the centre
        // it is −0.32 at first: the arrow is shifted 14.7 px outward and its angle becomes π/2 +
        // 0.32, down and to the left, toward the centre.
        const float lean = side * float(0.32 + 0.55 * s.contract);
        const Vec2 anchor = s.anchors[size_t(i)];
        _draw_real_arrow(c, anchor + Vec2{-46 * lean, -86}, eng::PI / 2 - lean, 265, s.fade, 1.5f);
        _glow_dot(c, anchor + Vec2{0, 4}, 15, GOLD, 0.75 * s.fade);
        for (int j = 0; j < 3; ++j) {
            const float a = float(eng::TAU * j / 3 + 1.3 * i);
            c.line(anchor, anchor + Vec2{std::cos(a), 0.45f * std::sin(a)} * 44, _ca(GOLD, 0.5 * s.fade), 2,
                   Antialias::Yes);
        }
    }
}

void dome(eng::Canvas& c, const ThienVuSetup& s, double wk) {
    for (size_t i = 0; i < 7; ++i) {
        // The remainder joins anchor 6 back to anchor 0 and so closes the dome. The wall's corners
        // run along the raised edge and back along the ground, which keeps the outline from
        // crossing itself.
        const size_t j = (i + 1) % 7;
        const Vec2 roof[] = {s.apex, s.raised[i], s.raised[j]};
        c.convex_polygon(roof, _ca(GOLD, 0.075 * s.fade * wk), Antialias::No);
        const Vec2 wall[] = {s.raised[i], s.raised[j], s.anchors[j], s.anchors[i]};
        c.convex_polygon(wall, _ca(WIND, 0.045 * s.fade * wk), Antialias::No);
    }
}

/** The first n + 1 points of the curve a → ctrl → b at parameters g × s / n. */
template <size_t N>
void curve_part(Vec2 a, Vec2 ctrl, Vec2 b, double g, Points<N>& out) {
    out.clear();
    // The points are spread over the part already grown, not over the whole curve: at g = 0.5 a
    // 13-point rope ends at its middle, with steps of 1/24. N must be at least 2, or the division
    // is 0 / 0.
    for (size_t k = 0; k < N; ++k) out.push(quad_point(a, ctrl, b, float(g * double(k) / double(N - 1))));
}

void strands(eng::Canvas& c, const ThienVuSetup& s, double t, double wk) {
    const double shimmer = 0.75 + 0.25 * std::sin(16 * t);
    for (int i = 0; i < 7; ++i) {  // one after another around the ring
        // Each strand gets a seventh of the weaving. At wk = 0.5 the product is 3.5, so strands 0
        // to 2 are complete, strand 3 is half grown and 4 to 6 are not drawn yet.
        const double g = clamp01(7 * wk - i);
        if (!(g > 0)) continue;
        // M is the second neighbour, so the chords cut across the ring while the ropes follow its
        // edge.
        const Vec2 A = s.raised[size_t(i)], B = s.raised[size_t((i + 1) % 7)], M = s.raised[size_t((i + 2) % 7)];
        Points<13> rope;
        curve_part(A, (A + B) * 0.5f + Vec2{0, 34}, B, g, rope);
        c.polyline(rope.view(), _ca(GOLD, 0.95 * s.fade * shimmer), 4.6f, Antialias::Yes);
        c.line(A, A + (M - A) * float(0.85 * g), _ca(WIND, 0.6 * s.fade * shimmer), 2.8f, Antialias::Yes);
        Points<11> rib;
        curve_part(A, (A + s.apex) * 0.5f + Vec2{0.16f * (A.x - s.center.x), -26}, s.apex, g, rib);
        c.polyline(rib.view(), _ca(WHITE, 0.7 * s.fade * shimmer), 3.4f, Antialias::Yes);
    }
}

void apex_and_motes(eng::Canvas& c, const ThienVuSetup& s, double t, double wk, double seed) {
    _glow_dot(c, s.apex, eng::lerp(10, 30, float(wk)), GOLD, 0.85 * s.fade);
    for (int i = 0; i < 22; ++i) {
        // One hash sets a mote's starting angle, distance and height. Time adds the same turn to
        // each of them, so the cloud revolves as a whole.
        const double h = _hash01(seed + 3.77 * i), a = eng::TAU * h + 0.35 * t;
        const Vec2 at = s.center + Vec2{float(s.rx * (0.35 + 0.6 * h) * std::cos(a)),
                                        float(s.ry * 0.8 * std::sin(a) - 60 - 150 * h + 9 * std::sin(3 * t + i))};
        _glow_dot(c, at, 5.5f, bow_even_odd(i, GOLD, WIND), 0.8 * s.fade * wk);
    }
}

void net(eng::Canvas& c, const ThienVuSetup& s, double t, double seed) {
    if (t < 0.55 || t >= 2.45) return;
    // The weaving takes from 0.55 to 1.15 s, so the net is complete exactly at PIN_T, when the
    // setup starts to pull its anchors in.
    const double wk = clamp01((t - 0.55) / 0.6);
    dome(c, s, wk);
    strands(c, s, t, wk);
    apex_and_motes(c, s, t, wk, seed);
}

void pin(eng::Canvas& c, const ThienVuSetup& s, std::span<const Vec2> T, double t) {
    if (t < PIN_T || t >= BOOM_T) return;
    // Within 0.35 s the ropes drop from 0.9 to about 0.4 in strength, while the glow swells to its
    // peak halfway and is gone at the end.
    const double pq = clamp01((t - PIN_T) / 0.35);
    for (size_t i = 0; i < T.size(); ++i) {  // every target, tied in turn to the seven anchors
        c.line(s.raised[i % 7], T[i] + Vec2{0, -52}, _ca(GOLD, 0.9 * s.fade * (1 - 0.55 * pq)), 2.6f, Antialias::Yes);
        _glow_dot(c, T[i] + Vec2{0, -50}, 26, GOLD, 0.85 * s.fade * std::sin(eng::PI * pq));
        _ellipse_arc(c, T[i] + Vec2{0, 6}, 44, 19, _ca(WIND, 0.7 * s.fade), 2.4f, float(2.2 * t));
    }
}

void strike(eng::Canvas& c, const ThienVuSetup& s, std::span<const Vec2> T, double t) {
    if (t < 1.78 || t >= BOOM_T + 0.12) return;
    for (size_t i = 0; i < 7; ++i) {
        const double fs = clamp01((t - 1.78 - 0.03 * double(i)) / 0.34);
        if (!(fs > 0)) continue;
        // T must not be empty, or the remainder divides by zero; target_list supplies the record's
        // `to` when there are no targets. With two targets, arrows 0, 2, 4 and 6 go to the first
        // and 1, 3 and 5 to the second. Targets beyond the seventh get no arrow, though pin and
        // boom still draw on them.
        const Vec2 start = s.anchors[i] + Vec2{0, -120}, aim = T[i % T.size()] + Vec2{0, -46};
        // Squaring the progress makes the arrow speed up: after half its time it has covered a
        // quarter of the way. A landed arrow stays drawn at its aim until the strike's window
        // closes.
        flying_arrow(c, bow_head_at(start + (aim - start) * float(fs * fs), safe_angle(aim - start)), STRIKE);
    }
}

void boom_rings_and_rays(eng::Canvas& c, const ThienVuSetup& s, double t, double q) {
    for (int r = 0; r < 3; ++r) {
        // The rings start 0.13 s apart and run 0.8 s each, fading by their own progress and not by
        // s.fade. They widen fast and then slow down: at rq = 0.5 the half-width is already 315 of
        // 400 px.
        const double rq = clamp01((t - BOOM_T - 0.13 * r) / 0.8);
        if (!(rq > 0 && rq < 1)) continue;
        const float rx = eng::lerp(60, 400, float(1 - (1 - rq) * (1 - rq)));
        _ellipse_arc(c, s.center + Vec2{0, 8}, rx, 0.44f * rx, _ca(r == 1 ? WIND : GOLD, 0.85 * (1 - rq)),
                     6 - 1.4f * float(r));
    }
    const float fq = float(q);
    _glow_dot(c, s.center + Vec2{0, -70}, eng::lerp(105, 30, fq), GOLD, 0.75 * s.fade);
    _glow_dot(c, s.center + Vec2{0, -70}, eng::lerp(46, 14, fq), WHITE, 0.85 * s.fade);
    for (int i = 0; i < 26; ++i) {
        const float a = float(eng::TAU * i / 26 + 0.12);
        const Vec2 d{std::cos(a), 0.55f * std::sin(a)};
        // The inner end moves outward while the ray shortens from a factor of 88 to 18, so the
        // rays fly off instead of just growing.
        const Vec2 p0 = s.center + Vec2{0, -60} + d * (120 * fq);
        c.line(p0, p0 + d * (70 * (1 - fq) + 18), _ca(bow_even_odd(i, GOLD, WIND), 0.9 * s.fade * (1 - q)), 2.8f,
               Antialias::Yes);
    }
}

void boom(eng::Canvas& c, const ThienVuSetup& s, std::span<const Vec2> T, double t, double seed) {
    if (t < BOOM_T) return;
    // q reaches 1 at 3.1 s, the same age at which s.fade reaches 0. That is why this phase needs
    // no upper time limit for the feathers and glows.
    const double q = clamp01((t - BOOM_T) / 0.95);
    boom_rings_and_rays(c, s, t, q);
    for (const Vec2& target : T) {
        _glow_dot(c, target + Vec2{0, -52}, 19, GOLD, 0.55 * s.fade * std::sin(eng::PI * q));
        _draw_giant_feather(c, target + Vec2{34, 8}, 120 * float(clamp01(2.2 * q)), 26, 0.85 * s.fade);
    }
    for (int i = 0; i < 18; ++i) {
        const double h = _hash01(seed + 5.13 * i);
        // The hash spreads the feathers up to 280 px to either side of the centre; they sink 280
        // px as q goes from 0 to 1, swaying with a phase of their own.
        const Vec2 at{float(s.center.x + 560 * (h - 0.5) + 26 * std::sin(7 * q + i)),
                      float(s.center.y - 240 + 280 * q + 60 * h)};
        _draw_feather(c, at, float(6 * q + i), 21, 0.95 * s.fade * (1 - q));
    }
}

}  // namespace

ThienVuSetup thien_vu_setup(const fx_record& e, double t) {
    ThienVuSetup s;
    s.o = e.from + Vec2{0, -18};
    s.center = mean_point(target_list(e));
    s.fade = 1 - clamp01((t - 2.6) / 0.5);
    // Runs from 1.15 to 1.75 s, taking the half-width from 385 to 225 px and the apex from 380 to
    // 300 px above the centre, so the net has settled just before the strike at 1.78 s.
    s.contract = smoothstep((t - PIN_T) / 0.6);
    s.rx = eng::lerp(385, 225, float(s.contract));
    // Must come after rx and before the loop, which reads both radii. The ground rings repeat the
    // factor 0.44 to keep the same flattening.
    s.ry = 0.44f * s.rx;
    for (size_t i = 0; i < 7; ++i) {
        const float a = anchor_angle(int(i));
        s.anchors[i] = s.center + Vec2{s.rx * std::cos(a), s.ry * std::sin(a) + 8};
        s.raised[i] = s.anchors[i] + Vec2{0, -96};
    }
    s.apex = s.center + Vec2{0, float(-380 + 80 * s.contract)};
    return s;
}

void _fx_thien_vu(eng::Canvas& c, const fx_record& e, double k) {
    const double t = k * THIEN_VU_DUR;
    // Worked out once and handed to each part, so arrows, net and ropes meet at the same anchors.
    // Nothing carries over between frames; the parts check their own time windows, and their order
    // here is the paint order.
    const ThienVuSetup s = thien_vu_setup(e, t);
    const auto T = target_list(e);
    ground_rings(c, s, t);
    volley(c, s, t);
    planted_arrows(c, s, t);
    net(c, s, t, e.seed);
    pin(c, s, T, t);
    strike(c, s, T, t);
    boom(c, s, T, t, e.seed);
}

}  // namespace quil_fx
