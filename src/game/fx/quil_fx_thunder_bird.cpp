// The thunder bird of weapon type 3: two packaged pictures (wings up, wings down) cross-faded as
// it beats, banked into its turns, mirrored across its heading when it flies leftward so that it
// stays upright, with a wake, ghost birds, a halo, an under-glow and crackling wing bolts.
#include <algorithm>
#include <cmath>

#include "game/fx/quil_fx_beasts.h"
#include "game/fx/quil_fx_math.h"
#include "game/fx/quil_fx_toolkit.h"
#include "game/ui/quil_style.h"

namespace quil_fx {

namespace {

using eng::Antialias;
using eng::Color;
using eng::Vec2;

constexpr double PI = 3.14159265358979323846;
constexpr Color GOLD{1.0f, 0.72f, 0.1f}, CYAN{0.3f, 0.86f, 1.0f}, WHITE{1, 1, 1};

struct Pictures {
    eng::Texture up, down;
};

/** What every step of the bird reads. */
struct Bird {
    Pictures pic;
    float s;
    double alpha, t, seed;
    double phase, flap, wd;  /**< wing beat: wd is the weight of the wings-down picture */
    Vec2 dir;                /**< the heading turned by the pitch */
    Vec2 centre;
    float flip, squash;
    float size;              /**< px of the picture's side */
};

/** The difference of two angles wrapped into −π..π. */
double wrapped(double a) { return std::remainder(a, 2 * PI); }

double pitch_of(std::span<const float> tangents, double phase) {
    const size_t n = tangents.size();
    const double bank = n >= 14 ? std::clamp(1.35 * wrapped(tangents[n - 1] - tangents[n - 14]), -1.0, 1.0) : 0.0;
    return 0.05 * std::cos(phase) + 0.16 * bank;
}

/** The picture in a frame at origin turned by angle and mirrored on its own y by y_scale. */
void picture(eng::Canvas& c, const Bird& b, eng::Texture tex, Vec2 origin, float angle, float y_scale, Color tint,
             double alpha) {
    const eng::Affine2 outer = c.transform();
    c.set_transform_matrix(outer * eng::Affine2::translation(origin) * eng::Affine2::rotation(angle) *
                           eng::Affine2::scaling({1, y_scale}));
    c.texture_rect(tex, {-0.53f * b.size, -0.58f * b.size, b.size, b.size}, _ca(tint, alpha));
    c.set_transform_matrix(outer);
}

/** Both pictures, up at (1 − w) and down at w of the alpha. */
void cross_faded(eng::Canvas& c, const Bird& b, Vec2 origin, float angle, float y_scale, Color tint, double alpha,
                 double w) {
    picture(c, b, b.pic.up, origin, angle, y_scale, tint, alpha * (1 - w));
    picture(c, b, b.pic.down, origin, angle, y_scale, tint, alpha * w);
}

void wake(eng::Canvas& c, const Bird& b, std::span<const Vec2> spine, std::span<const float> th) {
    const long last = long(spine.size()) - 8;
    for (int r = -1; r <= 1; ++r) {
        Points<20> pts;
        for (long j = 0; j <= last; j += 3) {
            const double u = double(j) / double(std::max(last, 1L));
            const float a = th[size_t(j)];
            const double off = 17 * r * b.s + std::sin(9 * u - 8 * b.t + 1.7 * r) * (7 + 15 * u) * b.s;
            pts.push(spine[size_t(j)] + Vec2{-std::sin(a), std::cos(a)} * float(off) + Vec2{0, -18 * b.s});
        }
        const Color col = r == 0 ? CYAN : GOLD;
        c.polyline(pts.view(), _ca(col, b.alpha * 0.12), 15 * b.s, Antialias::Yes);
        c.polyline(pts.view(), _ca(col.lerp(WHITE, 0.35f), b.alpha * 0.32), 4.5f * b.s, Antialias::Yes);
    }
    for (int i = 0; i < 18; ++i) {
        const double h = _hash01(b.seed + 1700 + 19.3 * i);
        const size_t j = std::min(size_t(h * double(spine.size() - 10)), spine.size() - 1);
        const double drift = fposmod(0.85 * b.t + 5 * h, 1);
        const Vec2 at =
            spine[j] + Vec2{float(26 * b.s * std::sin(44 * h + 2.2 * b.t)), float((-24 + 54 * drift) * b.s)};
        _glow_dot(c, at, eng::lerp(3.6f, 1.2f, float(drift)) * b.s, i % 3 != 0 ? CYAN : GOLD,
                  b.alpha * 0.75 * (1 - drift));
    }
}

/** Three fainter birds trailing along the path, each a little behind in the beat. */
void ghosts(eng::Canvas& c, const Bird& b, std::span<const Vec2> spine, std::span<const float> th) {
    const long last = long(spine.size()) - 8;
    for (int g = 3; g >= 1; --g) {
        const size_t j = size_t(std::clamp<long>(last - 9 * g, 0, long(spine.size()) - 1));
        const Vec2 d = Vec2::from_angle(th[j]);
        const double gw = clamp01(0.5 + 0.82 * std::sin(b.phase - 0.85 * g));
        cross_faded(c, b, spine[j] - d * (100 * b.s), th[j], d.x < -0.05f ? -1.0f : 1.0f, {0.55f, 0.85f, 1.0f},
                    b.alpha * (0.16 - 0.035 * g), gw);
    }
}

void body(eng::Canvas& c, const Bird& b) {
    _filled_ellipse(c, b.centre, 205 * b.s, 132 * b.s, _ca(CYAN, b.alpha * 0.055));
    _filled_ellipse(c, b.centre, 150 * b.s, 94 * b.s, _ca(GOLD, b.alpha * 0.075));
    const float angle = safe_angle(b.dir), y = b.flip * b.squash;
    cross_faded(c, b, b.centre - b.dir * (14 * b.s), angle, y, {0.4f, 0.82f, 1.0f}, b.alpha * 0.3, b.wd);
    cross_faded(c, b, b.centre, angle, y, WHITE, b.alpha, b.wd);
    picture(c, b, b.wd >= 0.5 ? b.pic.down : b.pic.up, b.centre, angle, y, {1.0f, 0.98f, 0.9f}, b.alpha * 0.2);
}

/** Four bolts from the wings toward the body, re-rolled 9 times a second. */
void wing_bolts(eng::Canvas& c, const Bird& b) {
    const double roll = std::floor(9 * b.t);
    const Vec2 side{-b.dir.y, b.dir.x};
    for (int j = 0; j < 4; ++j) {
        const float w = j % 2 == 0 ? 1.0f : -1.0f;
        const Vec2 from = b.centre + (side * (w * float(178 - 22 * j)) - b.dir * float(24 + 18 * j)) * b.s +
                          Vec2{0, float((-62 - 42 * b.flap) * b.s)};
        const Vec2 to = b.centre + (side * (34 * w) + b.dir * 34.0f) * b.s + Vec2{0, -18 * b.s};
        _loi_bolt(c, from, to, b.seed + 7 * roll + 23 * j, b.alpha * 0.55, 2 * b.s, CYAN);
    }
}

}  // namespace

void _draw_thunder_bird(eng::Canvas& c, Vec2 head, Vec2 fwd, float s, double alpha, double t, double seed,
                        std::span<const Vec2> spine, std::span<const float> tangents) {
    if (!(alpha > 0.01)) return;
    const Pictures pic{QuilStyle::tex(THUNDER_BIRD_UP), QuilStyle::tex(THUNDER_BIRD_DOWN)};
    if (!pic.up.valid() || !pic.down.valid()) return;
    const size_t n = std::min(spine.size(), tangents.size());
    spine = spine.first(n);
    tangents = tangents.first(n);
    Bird b{pic, s, alpha, t, seed, 9.6 * t, 0, 0, {}, {}, 1, 1, 438 * s};
    b.flap = std::sin(b.phase);
    b.wd = clamp01(0.5 + 0.82 * b.flap);
    b.dir = fwd.rotated(float(pitch_of(tangents, b.phase)));
    b.centre = head - b.dir * (100 * s) + Vec2{0, float((-10 - 9 * b.flap) * s)};
    b.flip = fwd.x < -0.05f ? -1.0f : 1.0f;
    b.squash = float(0.95 + 0.09 * b.wd);
    if (n >= 12) wake(c, b, spine, tangents);
    if (n >= 30) ghosts(c, b, spine, tangents);
    body(c, b);
    wing_bolts(c, b);
}

}  // namespace quil_fx
