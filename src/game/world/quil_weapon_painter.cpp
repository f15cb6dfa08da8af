/*
 * Paints the weapon an actor holds or carries, with its glow, in layers from back to front.
 * _draw_held_weapon takes hand, angle, side and mode from the pose, derives the tip, and hands
 * both points to the layer helpers, so glow, sparks, scabbard and picture stay on one line. When
 * the sword is part of the body strip, _draw_baked_sword_glow instead lays the same glow along a
 * fixed axis, in a Back and a Front call. Most sizes are fractions of target_h, measured from the
 * base point with y growing downward.
 */
#include "game/world/quil_weapon_painter.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_shapes.h"
#include "game/world/quil_weapon_rig.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr float PICTURE_PX = 128.0f;  /**< the weapon pictures' side */
constexpr int BOW = 3, FAN = 6;
constexpr eng::Color PALE_BLADE{0.92f, 0.94f, 0.98f};
constexpr eng::Color GRIP_DOT{0.35f, 0.2f, 0.08f};
constexpr eng::Color FIST{0.96f, 0.8f, 0.64f};
constexpr eng::Color STRAP{0.23f, 0.14f, 0.08f};
constexpr eng::Color BRASS{0.85f, 0.65f, 0.28f};
constexpr eng::Color WHITE{1, 1, 1};

constexpr auto AA = eng::Antialias::Yes;

// Floor makes negative input wrap as well: 1.25 and -0.75 both give 0.25.
float frac(double x) { return float(x - std::floor(x)); }
// The clamp also bounds the motes in the glow line, 1 + grade, to between one and five.
int grade_of(const QuilActor& a) { return eng::clamp(a.weapon_grade, 0, 4); }
eng::Color grade_color(const QuilActor& a) { return QuilDefs::grade_color(grade_of(a)); }
eng::Color element_or_accent(const QuilActor& a) {
    return a.element > 0 ? QuilDefs::element_color(a.element) : a.accent_color;
}
eng::Vec2 unit(double angle) { return {float(std::cos(angle)), float(std::sin(angle))}; }
bool has_trail(int type) { return type == 1 || type == 5 || type == 6; }

}  // namespace

void QuilWeaponPainter::_draw_held_weapon(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha,
                                          const QuilWeaponPose& pose) {
    if (!a.has_weapon || a.dead() || a.weapon_type < 1) return;
    const float al = float(alpha), h = float(a.target_h);
    const eng::Vec2 hand = base + pose.hand;
    _swing_trail(a, c, hand, al, pose);                                                     // 1
    const int row = QuilWeaponRig::row_of(a.weapon_type);
    const float length = h * float(QuilWeaponRig::WEAPON_LEN[size_t(row)] * pose.scale);    // 2
    // The glow ends at 84% of the length, short of the tip that the picture and sparks use.
    const eng::Vec2 tip = hand + unit(pose.ang) * length, glow_tip = hand.lerp(tip, 0.84f);
    // Feeds only the dots at hand and tip, since the glow lines work out their own strength. A
    // grade strength of 0.5 with aura tier 1 gives 0.56, just enough for the tip dot below.
    const double glow = QuilWeaponRig::weapon_grade_glow_strength(a) + 0.06 * a.enhance_aura_tier();  // 3
    const double glow_scale = pose.sheathed() ? 0.78 : (pose.mode == "loop" ? 1.12 : 1.0);
    _draw_grade_glow_line(a, c, hand, glow_tip, alpha, glow_scale, Pass::Back);             // 4
    _sparks(a, c, hand, tip, al, pose);                                                     // 5
    // Goes down before the picture so the weapon lies over it; bow and fan have no scabbard.
    if (pose.sheathed() && a.weapon_type != BOW && a.weapon_type != FAN) _scabbard(a, c, hand, tip, al);  // 6
    if (pose.mode == "loop") _wake(a, c, base, al, pose);                                   // 7
    _picture(a, c, hand, tip, al, pose);                                                    // 8
    const int type = a.weapon_type;                                                         // 9
    // These types get a second glow over the blade; the others get a single dot at the hand.
    if (type == 1 || type == 2 || type == 5) {
        _draw_grade_glow_line(a, c, hand, glow_tip, alpha, glow_scale, Pass::Front);
    } else {
        QuilShapes::_soft_dot(c, hand, float(2.4 + 1.6 * glow), grade_color(a).lightened(0.35f), 0.68f * al);
    }
    if (glow > 0.55) {                                                                      // 10
        QuilShapes::_soft_dot(c, glow_tip, float(2.0 + 1.5 * glow), grade_color(a).lightened(0.3f), 0.78f * al);
    }
}

void QuilWeaponPainter::_swing_trail(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, float alpha,
                                     const QuilWeaponPose& pose) {
    // Shown only for the swing itself, the part of the attack phase from 0.28 up to 0.75.
    if (a._attack_t <= 0 || pose.ap < 0.28 || pose.ap >= 0.75 || !has_trail(a.weapon_type)) return;
    const double arc = a.weapon_type == FAN ? 1.7 : 2.35;
    const eng::Color elem = element_or_accent(a);
    const float reach = 0.52f * float(a.target_h);
    for (int i = 0; i < 5; ++i) {
        // The rays lag behind the weapon, against the swing: with arc 2.35 the first is 0.376 rad
        // back and the fifth 1.88 rad, each thinner and fainter than the one before.
        const double ang = pose.ang - pose.side * arc * 0.16 * (i + 1);
        c.line(hand, hand + unit(ang) * reach, elem.with_alpha((0.3f - 0.055f * float(i)) * alpha),
               5.0f - 0.8f * float(i), AA);
    }
}

void QuilWeaponPainter::_sparks(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, eng::Vec2 tip, float alpha,
                                const QuilWeaponPose& pose) {
    const int tier = a.enhance_aura_tier();
    if (tier <= 0) return;
    const int n = QuilDefs::enhance_aura_points(a.weapon_enhance);
    const eng::Color col = QuilDefs::enhance_aura_color(a.weapon_enhance).lightened(0.5f);
    const float al = (pose.sheathed() ? 0.42f : 0.82f) * alpha, radius = 1.7f + 0.45f * float(tier);
    for (int m = 0; m < n; ++m) {
        // Sparks start evenly spaced and run from hand to tip, wrapping round to the hand. With n
        // = 4 they sit a quarter of the length apart; n = 0 skips the loop, so the division never
        // meets zero.
        QuilShapes::_soft_dot(c, hand.lerp(tip, frac(0.55 * a._t + double(m) / n)), radius, col, al);
    }
}

void QuilWeaponPainter::_scabbard(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, eng::Vec2 tip, float alpha) {
    const float h = float(a.target_h);
    const eng::Vec2 from = hand.lerp(tip, 0.1f), to = hand.lerp(tip, 0.99f);
    // The wide dark line stays visible as a rim of 0.009 h on each side of the brown one.
    c.line(from, to, eng::Color{0.16f, 0.1f, 0.07f, 0.92f * alpha}, 0.052f * h, AA);
    c.line(from, to, eng::Color{0.42f, 0.26f, 0.14f, 0.85f * alpha}, 0.034f * h, AA);
    c.circle(from, 0.03f * h, BRASS.with_alpha(0.95f * alpha));
}

void QuilWeaponPainter::_wake(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, float alpha,
                              const QuilWeaponPose& pose) {
    const eng::Color col = grade_color(a).lerp(element_or_accent(a), 0.25f);
    const int n = pose.wake_count;
    for (int i = 0; i < n; ++i) {
        // The first wake point is the strongest: with five points the fade runs 1, 0.8, 0.6, 0.4,
        // 0.2. wake_count must not exceed the size of pose.wake.
        const float fade = 1.0f - float(i) / float(n);
        QuilShapes::_soft_dot(c, base + pose.wake[size_t(i)], 1.2f + 2.2f * fade, col, fade * 0.46f * alpha);
    }
}

// Turns the pose's angle into a rotation for the picture, which _picture mirrors before rotating.
// The offset therefore depends on the side as well as on how the weapon lies in its picture.
double QuilWeaponPainter::_picture_rotation(const QuilActor& a, const QuilWeaponPose& pose) {
    const bool mirrored = pose.side < 0;
    const double ang = pose.ang;
    if (a.weapon_type == FAN) return mirrored ? PI - ang + 1.05 : ang - 1.05;
    // Fits a weapon lying up and right in its picture, at -45 degrees: adding 45 brings it to ang.
    // Mirrored it lies at -135, hence the 135 added there.
    if (a.weapon_type != BOW) return mirrored ? ang + 0.75 * PI : ang + 0.25 * PI;
    // A bow on the back ignores pose.ang and leans by a fixed angle, more when seen from the side;
    // the sign follows the pose's side.
    if (pose.sheathed()) {
        const bool sideways = a.facing == "left" || a.facing == "right";
        const double r = sideways ? 0.98 : 0.3;
        return mirrored ? r : -r;
    }
    // The held bow's axis lies at +45 degrees in the picture, or 135 once mirrored, so 0.785 or
    // 2.356 rad is taken off.
    if (pose.mode == "held") return mirrored ? ang - 2.356 : ang - 0.785;
    return mirrored ? PI - ang + 0.42 : ang - 0.42;
}

void QuilWeaponPainter::_picture(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, eng::Vec2 tip, float alpha,
                                 const QuilWeaponPose& pose) {
    const int row = QuilWeaponRig::row_of(a.weapon_type);
    const eng::Texture tex = QuilStyle::tex(QuilWeaponRig::WEAPON_PATH[size_t(row)]);
    // Without a picture a plain line and grip dot stand in, and the early return leaves out the
    // arrow and the fist.
    if (!tex.valid()) {
        c.line(hand, tip, PALE_BLADE.with_alpha(alpha), 5.0f, AA);
        c.circle(hand, 4.0f, GRIP_DOT.with_alpha(alpha));
        return;
    }
    // Mirrored in the picture's own axes, then scaled, turned and put with its grip on the hand.
    const float k = hand.distance_to(tip) / 1.29f / PICTURE_PX;
    // The grip moves to the origin first, so mirroring and turning pivot on it and it lands
    // exactly on the hand. A hand-to-tip distance of 129 px makes k 100/128, so the picture is
    // drawn 100 px square.
    const eng::Affine2 placed = eng::Affine2::translation(hand) *
                                eng::Affine2::rotation(float(_picture_rotation(a, pose))) *
                                eng::Affine2::scaling({float(pose.side) * k, k}) *
                                eng::Affine2::translation(-QuilWeaponRig::WEAPON_GRIP[size_t(row)]);
    const eng::Affine2 before = c.transform();
    c.set_transform_matrix(before * placed);
    c.texture_rect(tex, {0, 0, PICTURE_PX, PICTURE_PX}, WHITE.with_alpha(alpha));
    // Put back before the arrow and fist, whose points are in the outer frame, and so that later
    // drawing is not affected.
    c.set_transform_matrix(before);
    if (pose.mode != "held") return;
    // From phase 0.62 on, the arrow is no longer on the string.
    if (a.weapon_type == BOW && pose.ap < 0.62) _nocked_arrow(a, c, hand, alpha, pose);
    // Drawn last so the fist closes over the grip.
    c.circle(hand, 0.03f * float(a.target_h), FIST.with_alpha(alpha));
}

void QuilWeaponPainter::_nocked_arrow(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, float alpha,
                                      const QuilWeaponPose& pose) {
    const float h = float(a.target_h);
    const eng::Vec2 aim = unit(pose.ang), perp{-aim.y, aim.x};
    // The shaft spans 0.47 h in all: for h = 100, 14 px behind the hand and 33 px ahead of it.
    const eng::Vec2 tail = hand - aim * (0.14f * h), head = hand + aim * (0.33f * h);
    c.line(tail, head, eng::Color{0.94f, 0.9f, 0.78f, alpha}, 2.0f, AA);
    const eng::Vec2 barb = head - aim * (0.06f * h);
    const eng::Vec2 tri[3] = {head, barb + perp * (0.03f * h), barb - perp * (0.03f * h)};
    c.convex_polygon(tri, eng::Color{0.88f, 0.9f, 0.94f, alpha});
    const eng::Vec2 back = tail - aim * (0.06f * h);
    const eng::Vec2 fletching[4] = {tail, back + perp * (0.04f * h), tail - aim * (0.03f * h), back - perp * (0.04f * h)};
    c.polygon(fletching, WHITE.with_alpha(alpha));  // concave: a notch at the back
}

void QuilWeaponPainter::_draw_grade_glow_line(const QuilActor& a, eng::Canvas& c, eng::Vec2 from, eng::Vec2 to,
                                              double alpha, double scale, Pass pass) {
    // scale dims or boosts the grade's strength for the caller's situation; at 0.03 or less
    // nothing is drawn, motes included.
    const double s = QuilWeaponRig::weapon_grade_glow_strength(a) * scale;
    if (s <= 0.03) return;
    const double t = a._t;
    // The pulse moves between 0.76 and 1 of alpha, so the glow never goes out.
    const float al = float(alpha * (0.88 + 0.12 * std::sin(4.2 * t)));  // with the pulse
    const eng::Color col = grade_color(a);
    if (pass == Pass::Front) {
        // The caps keep a strong glow from hiding the blade: this wide line stops gaining alpha at
        // s = 1.5, the bright core a little earlier.
        c.line(from, to, col.with_alpha(float(std::min(0.3, 0.09 + 0.14 * s)) * al), float(4.1 + 1.9 * s), AA);
        c.line(from, to, col.lightened(0.42f).with_alpha(float(std::min(0.72, 0.22 + 0.34 * s)) * al),
               float(1.55 + 0.55 * s), AA);
    } else {
        // Four overlapping lines, widest first, add up to a soft edge with a bright middle. At s =
        // 1 the widths are 14.5, 11.3, 8.1 and 4.9 px.
        for (int k = 0; k < 4; ++k) {
            c.line(from, to, col.lightened(0.1f * float(k)).with_alpha(float(0.045 + 0.075 * s - 0.018 * k) * al),
                   float((14.5 - 3.2 * k) * (0.72 + 0.28 * s)), AA);
        }
    }
    // The motes are drawn in both passes; their place depends on time, index and the line's ends.
    const int grade = grade_of(a), count = 1 + grade;
    const eng::Vec2 side = eng::Vec2{from.y - to.y, to.x - from.x}.normalized();
    const eng::Color mote = col.lightened(0.38f);
    for (int i = 0; i < count; ++i) {
        const float f = frac(t * (0.16 + 0.035 * grade) + double(i) / count);
        const float push = float(std::sin(3.1 * t + 2.4 * i) * (2.0 + 2.0 * s));
        // The sine brings alpha to zero at both ends of the line, so a mote's jump from the end
        // back to the start does not show.
        QuilShapes::_soft_dot(c, from.lerp(to, f) + side * push, float(1.05 + 0.75 * s), mote,
                              float((0.28 + 0.34 * s) * alpha * std::sin(f * PI)));
    }
}

std::array<eng::Vec2, 2> QuilWeaponPainter::_baked_sword_axis(const QuilActor& a, eng::Vec2 base) {
    const float h = float(a.target_h);
    const std::string_view f = a.sprite_facing();
    eng::Vec2 hilt, tip;
    if (f == "up") {
        hilt = {0.185f, -0.685f}, tip = {-0.175f, -0.185f};
    } else if (f == "right") {
        hilt = {-0.145f, -0.685f}, tip = {-0.115f, -0.335f};
    } else if (f == "left") {
        hilt = {0.145f, -0.685f}, tip = {0.115f, -0.335f};
    } else {
        // Female bodies and the sect outfits carry the sword over the other shoulder.
        const float s = a.gender == "f" || QuilDefs::is_sect_skin(a.skin) ? -1.0f : 1.0f;
        hilt = {0.185f * s, -0.685f}, tip = {-0.125f * s, -0.305f};
    }
    return {base + hilt * h, base + tip * h};
}

void QuilWeaponPainter::_draw_baked_sword_glow(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha,
                                               Pass pass) {
    if (!a.has_weapon || a.weapon_type != 5 || a.dead()) return;
    const float h = float(a.target_h), al = float(alpha);
    const double strength = QuilWeaponRig::weapon_grade_glow_strength(a);
    const eng::Color col = grade_color(a);
    // While an attack strip swings the sword, the resting axis does not apply, so arcs follow the
    // swing instead. They belong to the Front pass alone; the Back call returns so they are not
    // drawn twice.
    if (a._baked_atk(a._strip_for())) {
        if (pass == Pass::Back) return;
        const double side = a.facing == "left" ? -1.0 : 1.0;
        const eng::Vec2 centre = base + eng::Vec2{0.05f * h * float(side), -0.48f * h};
        const double a0 = side > 0 ? -1.85 : PI - 0.55;
        // Facing right, the arc's reference angle goes from -2.6 rad at phase 0 to -0.9 at phase
        // 1.
        const double sweep = side * (-0.75 + 1.7 * a.attack_phase());
        for (int j = 0; j < 3; ++j) {
            const float r = h * (0.4f - 0.035f * float(j));
            QuilShapes::_ellipse_arc(c, centre, r, r, float(a0 + sweep - 0.72 * side), float(a0 + sweep + 0.18 * side),
                                     col.lightened(0.18f * float(j)).with_alpha(float(0.1 + 0.17 * strength - 0.045 * j) * al),
                                     6.5f - 1.8f * float(j), 28);
        }
        return;
    }
    const auto [hilt, tip] = _baked_sword_axis(a, base);
    if (pass == Pass::Back) {
        _draw_grade_glow_line(a, c, hilt, tip, alpha, 1.0, Pass::Back);
        return;
    }
    // Facing up, the front glow runs the sword's whole length; otherwise it covers the 46% nearest
    // the hilt and the rest has only the back glow.
    const eng::Vec2 visible = a.sprite_facing() == "up" ? tip : hilt.lerp(tip, 0.46f);
    _draw_grade_glow_line(a, c, hilt, visible, alpha, 0.84, Pass::Front);
    QuilShapes::_soft_dot(c, hilt, float(1.9 + 1.15 * strength), col.lightened(0.35f), 0.72f * al);
}

void QuilWeaponPainter::_draw_sheath_strap(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha,
                                           const QuilWeaponPose& pose) {
    const float h = float(a.target_h), al = float(alpha);
    // This end follows the hand point of the pose while the other is fixed to the body, so the
    // strap stretches as the pose moves.
    const eng::Vec2 from = base + pose.hand + eng::Vec2{0.03f * h, 0.165f * h};
    const eng::Vec2 to = base + eng::Vec2{-0.08f * h, -0.335f * h};
    c.line(from, to, STRAP.with_alpha(0.88f * al), 0.017f * h, AA);
    c.line(from, to, BRASS.with_alpha(0.4f * al), 1.2f, AA);
}

void QuilWeaponPainter::_draw_palm_seal(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha) {
    const float h = float(a.target_h), al = float(alpha), t = float(a._t);
    const eng::Vec2 centre = base + eng::Vec2{-0.15f * h, -0.52f * h};
    // The halo's radius swings between 5.5 and 11 px. The seal's sizes are in pixels and do not
    // grow with the figure; only its position does.
    const float pulse = 0.75f + 0.25f * std::sin(4.0f * t);
    c.circle(centre, 11.0f * pulse, eng::Color{0.65f, 0.9f, 1.0f, 0.3f * al});
    QuilShapes::ring(c, centre, 8.0f, 8.0f, eng::Color{0.75f, 0.95f, 1.0f, 0.95f * al}, 2.0f, 24);
    for (int i = 0; i < 9; ++i) {
        // Nine dots, 40 degrees apart, circle inside the ring at 0.8 rad per unit of time.
        const float ang = eng::TAU * float(i) / 9.0f + 0.8f * t;
        c.circle(centre + eng::Vec2::from_angle(ang) * 5.5f, 1.6f, eng::Color{0.85f, 0.97f, 1.0f, al});
    }
    c.circle(centre, 2.2f, WHITE.with_alpha(al));
}
