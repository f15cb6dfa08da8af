/*
 * Turns the ambient state into pictures without changing it. A critter's node passes its index,
 * which selects the entry and its texture, and the entry's state chooses the motion. All motion is
 * computed from the world's clock plus a phase per critter or leaf, so nothing is stored between
 * frames. Critters are drawn around their node's origin, leaves and motes at world positions.
 */
#include "game/world/quil_ambient_painter.h"

#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_shapes.h"

namespace {

using eng::Color;
using eng::Vec2;

/** x mod m in [0, m) for m > 0. */
double wrap(double x, double m) { return x - m * std::floor(x / m); }

/** The picture drawn about the foot point: lifted by bob (down when positive), turned by angle,
 *  mirrored when the critter faces left; only the top `keep` of it, in dst. */
void draw_picture(eng::Canvas& c, const eng::Texture& tex, eng::Rect2 dst, float keep, float face, float bob,
                  float angle) {
    const float tw = float(tex.width), th = float(tex.height) * keep;
    // Starting at the right edge with a negative width reads the picture backwards, which mirrors
    // it without moving dst.
    const eng::Rect2 src = face < 0 ? eng::Rect2{tw, 0, -tw, th} : eng::Rect2{0, 0, tw, th};
    // Bob and turn act about the origin, the foot point. The transform must be reset afterwards,
    // or later shapes on this canvas would tilt too.
    c.set_transform_matrix(eng::Affine2::make({0, bob}, angle, {1, 1}));
    c.texture_rect_region(tex, dst, src);
    c.reset_transform();
}

void draw_duck(eng::Canvas& c, const QuilCritter& k, const eng::Texture& tex, float w, double t) {
    const double ph = k.phase;
    // The ripple grows from 18 to 32 px in 1.75 s. Its opacity reaches zero at the widest point,
    // so the jump back to 18 does not show.
    const float rr = 18.0f + float(wrap(8 * t + 8 * ph, 14));
    QuilShapes::ring(c, {0, 2}, rr, rr, {0.9f, 0.98f, 1.0f, 0.3f * (1 - (rr - 18) / 14)}, 2.0f, 40);
    if (k.state == "walk") {
        const Color wake{0.92f, 0.99f, 1.0f, 0.35f};
        const Vec2 from{-k.face * 0.3f * w, 1};
        // The wake trails opposite to the facing, 26 px long, and opens to 9 px on either side.
        const float back = -k.face * (0.3f * w + 26);
        c.line(from, {back, 1 - 9}, wake, 2.0f);
        c.line(from, {back, 1 + 9}, wake, 2.0f);
    }
    const float bob = float(1.6 * std::sin(2.1 * t + ph));
    const float rock = float(0.02 * std::sin(1.7 * t + ph));
    // Only the top 80 % is shown, 36.8 of 46 px, so the duck seems to sit in the water. The source
    // and the destination must be cut by the same share, or the picture would be squashed.
    const float shown = 0.8f * QuilAmbientPainter::DUCK_H;
    draw_picture(c, tex, {-w / 2, 2 - shown, w, shown}, 0.8f, k.face, bob, rock);
    // Drawn after the picture so that the water covers its cut lower edge.
    QuilAmbientPainter::_ellipse(c, {0, 3}, 0.44f * w, 5, {0.35f, 0.75f, 0.78f, 0.5f});
}

void draw_chicken(eng::Canvas& c, const QuilCritter& k, const eng::Texture& tex, float w, double t) {
    const double ph = k.phase;
    QuilAmbientPainter::_ellipse(c, {0, 1}, 0.36f * w, 4.5f, {0, 0, 0, 0.18f});
    float bob = 0, angle = 0;
    if (k.state == "walk") {
        const double s = std::sin(9 * t + ph);
        // The absolute value gives two hops for each full sway, one to each side.
        bob = float(-2.2 * std::abs(s));
        angle = float(0.045 * s);
    } else {
        const double dip = std::max(0.0, std::sin(2.6 * t + ph));
        // Clipping keeps the chicken upright for half of each cycle, and the cube turns the other
        // half into a short, sharp dip of at most 0.38 radians. The face factor reverses the turn
        // for a mirrored picture.
        angle = float(k.face * dip * dip * dip * 0.38);
    }
    const float hh = QuilAmbientPainter::CHICKEN_H;
    draw_picture(c, tex, {-w / 2, -hh, w, hh}, 1.0f, k.face, bob, angle);
}

eng::Texture critter_tex(std::string_view name) {
    if (name == "duck") return QuilStyle::tex("assets/td/critters/duck.png");
    if (name == "chicken_brown") return QuilStyle::tex("assets/td/critters/chicken_brown.png");
    return QuilStyle::tex("assets/td/critters/chicken_white.png");
}

}  // namespace

std::string_view QuilAmbientPainter::critter_picture(std::string_view kind, int idx) {
    if (kind == "duck") return "duck";
    return idx % 3 == 1 ? "chicken_brown" : "chicken_white";
}

// A life of 5.25 s gives 0.5.
float QuilAmbientPainter::leaf_fade(double life) { return eng::clamp(float(1 - (life - 4.5) / 1.5), 0.0f, 1.0f); }

Vec2 QuilAmbientPainter::mote_pos(int i, const eng::Rect2& view, double t) {
    // The anchor depends only on i and the view, so the motes travel with the view instead of
    // staying at a place on the map.
    const Vec2 anchor{view.x + float(QuilWorld::_hash2(i, 3)) * view.w, view.y + float(QuilWorld::_hash2(i, 9)) * view.h};
    return anchor + Vec2{float(26 * std::sin(0.6 * t + 2.1 * i)), float(16 * std::cos(0.45 * t + 1.7 * i))};
}

void QuilAmbientPainter::_ellipse(eng::Canvas& c, Vec2 centre, float rx, float ry, Color col) {
    QuilShapes::ellipse_n(c, 20, centre, rx, ry, col);
}

void QuilAmbientPainter::_draw_critter(const QuilWorld& world, eng::Canvas& c, int idx) {
    const auto& critters = world.ambient()._critters;
    // The negative test must come first, since the cast would turn -1 into a huge index.
    if (idx < 0 || size_t(idx) >= critters.size()) return;
    const QuilCritter& k = critters[size_t(idx)];
    const eng::Texture tex = critter_tex(critter_picture(k.kind, idx));
    if (!tex.valid()) return;
    const float h = k.is_duck() ? DUCK_H : CHICKEN_H;
    // The width follows the picture's proportions: a duck picture of 60 by 50 becomes 55.2 by 46.
    const float w = h * float(tex.width) / float(std::max(tex.height, 1));
    if (k.is_duck()) draw_duck(c, k, tex, w, world._t);
    else draw_chicken(c, k, tex, w, world._t);
}

void QuilAmbientPainter::_draw_leaves(const QuilWorld& world, eng::Canvas& c) {
    const double t = world._t;
    // The outline is fetched once and then scaled and turned for each leaf; its 8 points must
    // match the size of pts.
    const auto unit = QuilShapes::ellipse_points(8);
    std::array<Vec2, 8> pts;
    for (const QuilLeaf& leaf : world.ambient()._leaves) {
        const float spin = float(2.2 * t + leaf.phase), cs = std::cos(spin), sn = std::sin(spin);
        for (size_t i = 0; i < pts.size(); ++i) {
            const float x = unit[i].x * 4.2f, y = unit[i].y * 2.1f;
            pts[i] = leaf.pos + Vec2{x * cs - y * sn, x * sn + y * cs};
        }
        c.convex_polygon(pts, leaf.col.with_alpha(leaf.col.a * leaf_fade(leaf.life)));
    }
    const eng::Rect2 view = world._view_rect();
    for (int i = 0; i < MOTES; ++i) {
        // The opacity moves between 0.07 and 0.224, so a mote never goes out completely.
        const float twinkle = float(0.28 * (0.25 + 0.55 * std::abs(std::sin(1.6 * t + 2.7 * i))));
        c.circle(mote_pos(i, view, t), 1.6f, {1.0f, 0.95f, 0.7f, twinkle});
    }
}
