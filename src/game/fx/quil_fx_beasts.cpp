// The lightning stroke, the palettes, the drawn beasts and their wings.
#include "game/fx/quil_fx_beasts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/fx/quil_fx_creature_flight.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

// Supplies the lightning stroke, the palettes, and a beast drawn along a spine that runs from the
// tail at index 0 to the head at the last index. _draw_energy_beast is the gate: it cuts spine and
// tangents to one length, rejects short ones, hands kind 3 to the thunder bird, and packs the rest
// into a Beast with its palette and features. drawn_beast then paints from back to front, and the
// helpers rely on the lengths checked at the gate. Motion comes from t and the seed alone, so the
// same input gives the same picture.
constexpr double PI = 3.14159265358979323846;
constexpr Color WHITE{1, 1, 1};

void triangle(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Color colour) {
    const Vec2 pts[] = {a, b, d};
    c.convex_polygon(pts, colour, Antialias::No);
}

void polyline3(eng::Canvas& c, Vec2 a, Vec2 b, Vec2 d, Color colour, float width) {
    const Vec2 pts[] = {a, b, d};
    c.polyline(pts, colour, width, Antialias::Yes);
}

/** What tells the drawn beasts apart (the thunder bird is drawn from pictures). */
struct Features {
    // In units of the scale; it has to exceed 17 times strands, or the outermost strands would
    // point forward.
    float tail_length;
    int strands;      /**< strands each side of the middle one */
    bool legs, stripes, wings, crest, horns_and_mane, beak;
    float ears;       /**< ear height; 0 for none */
};

// The values are filled by position in the order of Features, so two swapped flags still compile
// and give the wrong body parts. Kinds without a case get the plain beast.
Features features_of(int wt) {
    switch (wt) {
        case 1: return {120, 3, true, true, false, false, false, false, 17};     // white tiger
        case 2: return {120, 3, true, false, false, false, true, false, 0};      // qilin
        case 4: return {62, 1, false, false, true, false, false, false, 30};     // purple-winged beast
        case 6: return {230, 3, false, false, true, true, false, true, 0};       // crested azure bird
        default: return {150, 3, false, false, false, false, false, false, 0};   // plain beast
    }
}

/** The spine and what every drawing step reads of one beast. */
struct Beast {
    // Views of the caller's arrays, p and th having equal length; a Beast must not outlive them.
    std::span<const Vec2> p;
    std::span<const float> th;
    float s;
    double alpha, t, seed;
    BeastPalette pal;
    Features f;

    size_t n() const { return p.size(); }
    /** Point j, its index clamped into the spine: short spines still draw every part. */
    Vec2 at(long j) const { return p[size_t(std::clamp<long>(j, 0, long(n()) - 1))]; }
    // Unlike at(), T and N do not clamp: j must be below n().
    Vec2 T(size_t j) const { return Vec2::from_angle(th[j]); }
    // The heading turned by a quarter: for a beast flying right, T is (1, 0) and N is (0, 1),
    // which is down on the screen.
    Vec2 N(size_t j) const { return {-std::sin(th[j]), std::cos(th[j])}; }
    Vec2 head() const { return p[n() - 1]; }
    Vec2 fwd() const { return T(n() - 1); }
    Vec2 side() const { return N(n() - 1); }
    // The seventh point from the head end. With five points the index is -2 and at() makes it 0,
    // so the wings then sit on the tail point.
    Vec2 shoulder() const { return at(long(n()) - 7); }
};

void beast_tail(eng::Canvas& c, const Beast& b) {
    const Vec2 p0 = b.p[0], T0 = b.T(0), N0 = b.N(0);
    for (int i = -b.f.strands; i <= b.f.strands; ++i) {
        const float ai = float(std::abs(i));
        // Outer strands are shorter and spread further: with a length of 120, the middle one
        // reaches 120 back and the third 69 back and 81 aside, in units of s. The wave is vertical
        // whatever the heading.
        const Vec2 tip = p0 - T0 * ((b.f.tail_length - 17 * ai) * b.s) + N0 * (27.0f * float(i) * b.s) +
                         Vec2{0, float(12 * b.s * std::sin(9 * b.t + 1.4 * i))};
        const Vec2 mid = p0.lerp(tip, 0.55f) + N0 * (7.0f * float(i) * b.s);
        polyline3(c, p0, mid, tip, _ca(b.pal.primary.lerp(b.pal.accent, 0.35f + 0.1f * ai), b.alpha * 0.58),
                  (19 - 2.5f * ai) * b.s);
        polyline3(c, p0, mid, tip, _ca(b.pal.accent, b.alpha * 0.78), 2.6f * b.s);
    }
}

void beast_body(eng::Canvas& c, const Beast& b) {
    // Holds MAX_SPINE values, which suffices because _draw_energy_beast cuts the spine to that
    // length first.
    std::array<float, MAX_SPINE> radius{};  // per unit of the layer's width
    const double last = double(b.n() - 1);
    for (size_t j = 0; j + 1 < b.n(); ++j) {
        // The profile covers 0.05 to 0.93 of a half sine, so the tail keeps about a quarter of the
        // full width and the body is thickest near the middle. The max with 0 keeps a negative
        // base out of pow, which would return NaN.
        const double sine = std::max(0.0, std::sin(PI * clamp01(0.05 + 0.88 * double(j) / last)));
        radius[j] = 17 * b.s * float(std::pow(sine, 0.72));
    }
    struct Layer {
        float w;
        Color colour;
        double alpha;
    };
    const Layer layers[] = {{2.15f, b.pal.primary, 0.15},
                            {1.45f, b.pal.primary, 0.34},
                            {1.0f, b.pal.primary.lerp(b.pal.accent, 0.35f), 0.66},
                            {0.58f, b.pal.accent, 0.8},
                            {0.2f, WHITE, 0.94}};
    // Each layer runs the whole length before the next starts. Going segment by segment would lay
    // the wide, faint strokes of one segment over the bright core of the one before.
    for (const Layer& l : layers) {
        const Color col = _ca(l.colour, b.alpha * l.alpha);
        for (size_t j = 0; j + 1 < b.n(); ++j) {
            const float r = radius[j] * l.w;
            // The line is at least 1 px wide, so thin layers at a small scale do not vanish; the
            // circle after it rounds the joint between two segments.
            c.line(b.p[j], b.p[j + 1], col, std::max(2 * r, 1.0f), Antialias::Yes);
            c.circle(b.p[j], r, col);
        }
    }
}

/** Seven bolts crackling along the body, re-rolled 18 times a second. */
void beast_bolts(eng::Canvas& c, const Beast& b) {
    const double roll = std::floor(18 * b.t);
    for (int i = 0; i < 7; ++i) {
        // The count stays signed because n - 8 is negative for short spines and would wrap as
        // size_t. With 30 points and a hash of 0.5, j is 11 + 3 = 14 and the bolt ends near point
        // 20.
        const long j = long(std::floor(_hash01(b.seed + 3.1 * roll + 17.7 * i) * double(long(b.n()) - 8))) + 3;
        // j may lie outside a short spine, and b.p and b.N take it unchecked, hence the clamp.
        const size_t a = size_t(std::clamp<long>(j, 0, long(b.n()) - 1));
        const Vec2 end = b.at(j + 6) + b.N(a) * float((_hash01(b.seed + roll + 5.3 * i) - 0.5) * 64 * b.s);
        _loi_bolt(c, b.p[a], end, b.seed + 11 * roll + 29 * i, b.alpha * 0.85, 2.6f * b.s, b.pal.accent);
    }
}

void beast_legs(eng::Canvas& c, const Beast& b) {
    const Vec2 fwd = b.fwd(), side = b.side();
    for (int q = 0; q < 4; ++q) {
        // Legs 0 and 1 hang nine points from the head end, 2 and 3 at index 9. On short spines
        // at() moves the roots inward, so the pairs may come close or swap.
        const Vec2 root = q < 2 ? b.at(long(b.n()) - 9) : b.at(9);
        const Vec2 leg_side = q % 2 == 0 ? side : -side;
        // Phases 0.9 PI apart make successive legs swing almost opposite to each other.
        const float g = float(std::sin(15 * b.t + 0.9 * PI * q));
        const Vec2 hip = root + leg_side * (18 * b.s);
        const Vec2 knee = hip + leg_side * (34 * b.s) + fwd * (24 * g * b.s) + Vec2{0, 22 * b.s};
        // The paw stays ahead of the knee through the whole swing, by 8 units at g = -1 and 52 at
        // g = 1.
        const Vec2 paw = knee + fwd * ((30 + 22 * g) * b.s) + Vec2{0, 30 * b.s};
        polyline3(c, hip, knee, paw, _ca(b.pal.primary, b.alpha * 0.82), 17 * b.s);
        polyline3(c, hip, knee, paw, _ca(b.pal.accent, b.alpha * 0.55), 5 * b.s);
        c.circle(paw, 11 * b.s, _ca(b.pal.trim, b.alpha * 0.92));
        for (int k = 0; k < 3; ++k)
            c.line(paw, paw + fwd * (17 * b.s) + side * (7.0f * float(k - 1) * b.s), _ca(WHITE, b.alpha * 0.9),
                   2.4f * b.s, Antialias::Yes);
    }
}

void beast_stripes(eng::Canvas& c, const Beast& b) {
    const Color col = _ca({0.07f, 0.07f, 0.1f}, b.alpha * 0.82);
    // Written as j + 6 < n because n - 6 would wrap for a spine under six points. With 30 points
    // the stripes sit at 7, 12, 17 and 22; with 13 or fewer there are none.
    for (size_t j = 7; j + 6 < b.n(); j += 5) {
        const Vec2 T = b.T(j), N = b.N(j);
        // Each stripe is a chevron: its middle is pushed 7 units forward and both ends 8 back.
        polyline3(c, b.p[j] - N * (24 * b.s) - T * (8 * b.s), b.p[j] + T * (7 * b.s),
                  b.p[j] + N * (24 * b.s) - T * (8 * b.s), col, 6.5f * b.s);
    }
}

/** Points in the head's frame: x along the heading, y toward its side, in units of hs. */
struct HeadFrame {
    Vec2 head, fwd, side;
    float hs;

    // hs scales positions only; the stroke widths in the head's helpers use b.s, so changing hs
    // alters the head's size but not its line weight.
    Vec2 at(float x, float y) const { return head + fwd * (x * hs) + side * (y * hs); }
};

void beast_crest(eng::Canvas& c, const Beast& b, const HeadFrame& h) {
    for (int i = 0; i < 5; ++i) {
        const float f = float(i - 2);
        // Tips lean further back the further they are from the middle feather: x is -30 in the
        // middle and -40 at both ends, while y goes from -52 to -16 before the sway.
        const Vec2 tip = h.at(-30 - 5 * std::abs(f), float(-34 + 9 * f + 5 * std::sin(13 * b.t + 1.8 * i)));
        const Color feather = b.pal.accent.lerp(b.pal.primary, 0.22f * std::abs(f));
        triangle(c, h.at(2, -10), h.at(-14, 2), tip, _ca(feather, b.alpha * 0.72));
        c.line(h.at(-4, -6), tip, _ca(b.pal.trim, b.alpha * 0.85), 2.4f * b.s, Antialias::Yes);
    }
}

void beast_ears(eng::Canvas& c, const Beast& b, const HeadFrame& h) {
    const float ht = b.f.ears;
    // The factor e mirrors the shape across the heading, giving one ear on each side. The ear
    // height adds to the base at 15, so 17 puts the tip at 32.
    for (float e : {-1.0f, 1.0f}) {
        triangle(c, h.at(-8, 12 * e), h.at(6, 15 * e), h.at(-4, (15 + ht) * e), _ca(b.pal.primary, b.alpha * 0.88));
        triangle(c, h.at(-3, 14 * e), h.at(2, 15 * e), h.at(-3, (15 + 0.62f * ht) * e),
                 _ca(b.pal.accent, b.alpha * 0.8));
    }
}

void beast_horns_and_mane(eng::Canvas& c, const Beast& b, const HeadFrame& h) {
    for (float e : {-1.0f, 1.0f})
        polyline3(c, h.at(-6, 11 * e), h.at(-24, 24 * e), h.at(-42, 20 * e), _ca(b.pal.trim, b.alpha * 0.95), 6 * b.s);
    for (int m = -3; m <= 3; ++m) {
        // The mane fans out: roots lie 5 units apart and tips 10, and outer tips reach further
        // back, to -51 at m = 3.
        const Vec2 tip = h.at(-42 - 3.0f * float(std::abs(m)), float(10 * m + 4 * std::sin(11 * b.t + m)));
        c.line(h.at(-16, 5.0f * float(m)), tip, _ca(b.pal.accent, b.alpha * 0.78), 7 * b.s, Antialias::Yes);
    }
}

template <size_t N>
void local_fill(eng::Canvas& c, const HeadFrame& h, const Vec2 (&shape)[N], float shrink, Color colour) {
    Points<N> pts;
    // Shrinking works toward the frame's origin, the head point. It lies inside HEAD, so the copy
    // at 0.62 stays within the outline.
    for (Vec2 q : shape) pts.push(h.at(q.x * shrink, q.y * shrink));
    // Uses the general fill because BEAK has a notch at (42, 9), which a convex fill cannot
    // represent.
    c.polygon(pts.view(), colour);
}

void beast_face(eng::Canvas& c, const Beast& b, const HeadFrame& h) {
    static constexpr Vec2 HEAD[] = {{34, 2}, {20, -13}, {0, -20}, {-22, -14}, {-30, 2}, {-18, 16}, {4, 17}, {24, 10}};
    static constexpr Vec2 BEAK[] = {{24, -7}, {58, 3}, {42, 9}, {52, 20}, {24, 12}};
    static constexpr Vec2 SNOUT[] = {{22, -11}, {52, -4}, {58, 5}, {42, 15}, {22, 13}};
    local_fill(c, h, HEAD, 1.0f, _ca(b.pal.primary, b.alpha * 0.72));
    local_fill(c, h, HEAD, 0.62f, _ca(b.pal.accent, b.alpha * 0.72));
    if (b.f.beak) {
        local_fill(c, h, BEAK, 1.0f, _ca(b.pal.trim, b.alpha * 0.98));
        c.line(h.at(28, 1), h.at(54, 4), _ca(WHITE, b.alpha * 0.85), 2.4f * b.s, Antialias::Yes);
    } else {
        local_fill(c, h, SNOUT, 1.0f, _ca(b.pal.primary.lerp(WHITE, 0.35f), b.alpha * 0.9));
        c.circle(h.at(54, 1), 5 * b.s, _ca(b.pal.trim, b.alpha * 0.95));
        for (float e : {-1.0f, 1.0f})
            triangle(c, h.at(40, 7 * e), h.at(48, 8 * e), h.at(43, 17 * e), _ca(WHITE, b.alpha * 0.96));
    }
    _glow_dot(c, h.at(13, -6), 5 * b.s, b.pal.trim, b.alpha);
}

void beast_head(eng::Canvas& c, const Beast& b) {
    // The head is drawn 1.58 times larger than the body's scale: x = 34 in HEAD lies about 54
    // units of s ahead of the last spine point.
    const HeadFrame h{b.head(), b.fwd(), b.side(), 1.58f * b.s};
    // Crest, ears, horns and mane come before the face, which covers their roots.
    if (b.f.crest) beast_crest(c, b, h);
    if (b.f.ears > 0) beast_ears(c, b, h);
    if (b.f.horns_and_mane) beast_horns_and_mane(c, b, h);
    beast_face(c, b, h);
}

void beast_motes(eng::Canvas& c, const Beast& b) {
    for (int i = 0; i < 22; ++i) {
        // One hash sets place, phase and sway. The factors 7 and 40 mix it, so that neighbouring
        // motes do not drift in step.
        const double h = _hash01(b.seed + 900 + 13.7 * i);
        // A mote sinks from 12 units above its spine point to 46 below in about 1.67 s, then
        // starts again. It has faded to 0 by then, so the jump back does not show.
        const double drift = fposmod(0.6 * b.t + 7 * h, 1);
        const Vec2 at = b.at(long(h * double(b.n() - 1))) +
                        Vec2{float(22 * b.s * std::sin(40 * h + 2.4 * b.t)), float((58 * drift - 12) * b.s)};
        _glow_dot(c, at, eng::lerp(3.8f, 1.3f, float(drift)) * b.s, i % 3 != 0 ? b.pal.accent : b.pal.trim,
                  b.alpha * 0.85 * (1 - drift));
    }
}

void drawn_beast(eng::Canvas& c, const Beast& b) {
    // The far wing takes the opposite side and is painted first, so the body covers its root; the
    // near one comes after body, legs and stripes but before the head.
    if (b.f.wings) _loi_wing(c, b.shoulder(), b.fwd(), -b.side(), b.s, b.alpha, b.t, Wing::Far, b.pal);
    beast_tail(c, b);
    beast_body(c, b);
    beast_bolts(c, b);
    if (b.f.legs) beast_legs(c, b);
    if (b.f.stripes) beast_stripes(c, b);
    if (b.f.wings) _loi_wing(c, b.shoulder(), b.fwd(), b.side(), b.s, b.alpha, b.t, Wing::Near, b.pal);
    beast_head(c, b);
    beast_motes(c, b);
}

// ---- the wing -------------------------------------------------------------------------------------

void wing_feathers(eng::Canvas& c, Vec2 root, Vec2 tip, Vec2 trailing, Vec2 side, float s, double alpha, bool near,
                   const BeastPalette& pal) {
    const Color edge = pal.accent.lerp(WHITE, 0.35f);
    for (int i = 0; i <= 6; ++i) {
        const float f = float(i) / 6.0f;
        // Feather 0 runs from the root to the tip. The last starts 72% of the way out and ends 82%
        // of the way from tip to trailing, so the seven fan across the wing.
        const Vec2 base = root.lerp(tip, 0.72f * f) + Vec2{0, -22 * s * std::sin(float(PI) * f)};
        const Vec2 end = tip.lerp(trailing, 0.82f * f);
        const Vec2 mid = base.lerp(end, 0.55f) + side * ((10 + 14 * f) * s);
        const Color col = _ca(pal.primary.lerp(pal.accent, 0.75f * f), alpha * (near ? 0.58 : 0.4));
        polyline3(c, base, mid, end, col, (25 - 11 * f) * s);
        c.circle(mid, (11 - 4 * f) * s, col);
        polyline3(c, base, mid, end, _ca(edge, alpha * (near ? 0.85 : 0.58)), 3 * s);
    }
}

}  // namespace

BeastPalette beast_body_palette(int wt) {
    switch (wt) {
        case 1: return {{0.97f, 0.94f, 0.86f}, {1.0f, 0.72f, 0.22f}, {0.16f, 0.12f, 0.1f}};
        case 2: return {{0.16f, 0.62f, 1.0f}, {0.45f, 0.95f, 0.9f}, {1.0f, 0.8f, 0.3f}};
        case 4: return {{0.48f, 0.28f, 0.95f}, {0.85f, 0.8f, 1.0f}, {1.0f, 0.45f, 0.75f}};
        case 6: return {{0.2f, 0.88f, 0.62f}, {1.0f, 0.55f, 0.78f}, {1.0f, 0.8f, 0.3f}};
        default: return {{1.0f, 0.78f, 0.08f}, {0.3f, 0.85f, 1.0f}, {0.08f, 0.08f, 0.12f}};
    }
}

// Starts from the body palette and changes only the trim: kind 1 gets gold, kinds 2, 4 and 6 keep
// theirs, and the others, 3 included, get orange.
BeastPalette beast_strike_palette(int wt) {
    BeastPalette p = beast_body_palette(wt);
    if (wt == 1) p.trim = {1.0f, 0.8f, 0.3f};
    else if (wt != 2 && wt != 4 && wt != 6) p.trim = {1.0f, 0.62f, 0.16f};
    return p;
}

void _loi_bolt(eng::Canvas& c, Vec2 a, Vec2 b, double bolt_seed, double alpha, float width, Color colour) {
    // Written as a negated comparison so that a NaN alpha returns as well.
    if (!(alpha > 0.01)) return;
    const Vec2 d = b - a, n = Vec2{-d.y, d.x}.normalized();  // zero when a = b: the bolt stays on a
    const float len = d.length();
    // Room for exactly the two ends and the six points between; more steps in the loop need a
    // larger buffer.
    Points<8> pts;
    pts.push(a);
    for (int i = 1; i < 7; ++i) {
        const float f = float(i) / 7.0f;
        // The sideways step grows with the length and is damped to nothing toward both ends: on a
        // 200 px bolt a hash of 0.75 gives 8 px times the sine. The shape depends only on the
        // seed, so a caller makes a bolt flicker by changing it.
        pts.push(a.lerp(b, f) + n * float((_hash01(bolt_seed + 7.31 * i) - 0.5) * len * 0.16 * std::sin(PI * f)));
    }
    pts.push(b);
    c.polyline(pts.view(), _ca(colour, alpha * 0.35), width * 3, Antialias::Yes);
    c.polyline(pts.view(), _ca(colour.lerp(WHITE, 0.45f), alpha * 0.95), width, Antialias::Yes);
}

void _draw_energy_beast(eng::Canvas& c, std::span<const Vec2> spine, std::span<const float> tangents, float s,
                        double alpha, double t, double seed, int wt) {
    // The shortest of the three limits, so that each point kept has its own tangent and the body's
    // fixed array is large enough.
    const size_t n = std::min({spine.size(), tangents.size(), size_t(MAX_SPINE)});
    // With at least five points, n - 1 is never 0 as a divisor in beast_body, and the head and
    // tail helpers can index freely.
    if (!(alpha > 0.01) || n < 5) return;
    spine = spine.first(n);
    tangents = tangents.first(n);
    if (wt == 3) {
        // back() is read after the cut, so position and heading belong to the same spine point.
        _draw_thunder_bird(c, spine.back(), Vec2::from_angle(tangents.back()), s, alpha, t, seed, spine, tangents);
        return;
    }
    drawn_beast(c, Beast{spine, tangents, s, alpha, t, seed, beast_body_palette(wt), features_of(wt)});
}

void _loi_wing(eng::Canvas& c, Vec2 root, Vec2 fwd, Vec2 side, float s, double alpha, double t, Wing wing,
               const BeastPalette& pal) {
    const bool near = wing == Wing::Near;
    // The far wing runs 0.55 rad ahead of the near one, so the two do not beat as one.
    const float flap = float(std::sin(17 * t + (near ? 0.0 : 0.55)));
    const Vec2 tip =
        root + side * ((near ? 252 : 208) * s) - fwd * ((62 - 34 * flap) * s) + Vec2{0, (-82 - 58 * flap) * s};
    const Vec2 trailing = root - fwd * (150 * s) + side * (38 * s) + Vec2{0, 34 * s};
    triangle(c, root, tip, trailing, _ca(pal.primary.lerp(pal.accent, 0.45f), alpha * (near ? 0.2 : 0.13)));
    wing_feathers(c, root, tip, trailing, side, s, alpha, near, pal);
    // Thirteen points for q from 0 to 12; the buffer size and the loop bound go together, as they
    // do for the nine coverts.
    Points<13> edge;
    for (int q = 0; q <= 12; ++q) {
        const float f = float(q) / 12.0f;
        // The sine lifts the front edge by up to 30 units and is 0 at both ends, so the line still
        // meets root and tip.
        edge.push(root.lerp(tip, f) + Vec2{0, -30 * s * std::sin(float(PI) * f)});
    }
    c.polyline(edge.view(), _ca(pal.accent, alpha * 0.35), 13 * s, Antialias::Yes);
    c.polyline(edge.view(), _ca(pal.accent.lerp(WHITE, 0.55f), alpha * 0.95), 3.6f * s, Antialias::Yes);
    Points<9> coverts;
    for (int q = 0; q <= 8; ++q) {
        const float f = float(q) / 8.0f;
        // Follows the same direction for only 58% of the wing, with a flatter arch and 17 units
        // lower, which keeps it below the front edge.
        coverts.push(root.lerp(tip, 0.58f * f) + Vec2{0, -18 * s * std::sin(float(PI) * f) + 17 * s});
    }
    c.polyline(coverts.view(), _ca(pal.trim, alpha * 0.75), 4 * s, Antialias::Yes);
    _glow_dot(c, tip, 7 * s, pal.accent, alpha * 0.9);
}

}  // namespace quil_fx
