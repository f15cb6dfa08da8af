/*
 * Draws a person as a stack of simple shapes, each part laid out in the units of a 96 x 128 frame.
 * For every drawing, the facing and the loop phase are turned into one Pose, which is then passed
 * to the part methods. These read the look for colours and extras, and use the pose to move, scale
 * and place their shapes. Nothing is kept between frames, so the same arguments give the same
 * picture. The order of the part calls decides what covers what.
 */
#include "figure.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr float TAU = 6.2831853f;
}

/** Where the figure is this frame, in frame units, and how it maps onto the picture. */
struct Figure::Pose {
    Facing f;
    float swing;  ///< -1..1 stride of the legs
    float bob;    ///< vertical offset of the upper body, px
    float ox, oy, s;
    // The parts use one profile layout for both side facings, looking towards +x; frame does the
    // mirroring for Left.
    bool side() const { return f == Facing::Right || f == Facing::Left; }
    // For positions: applies scale and origin. Lengths such as radii go through r, which must
    // leave the origin out.
    P2 at(float x, float y) const { return {ox + x * s, oy + y * s}; }
    float r(float v) const { return v * s; }
    // The outline grows with the square root of the scale, so large figures do not get heavy
    // lines: at s = 4 it is 3.2 px, not 6.4.
    Ink ink(Rgba fill) const { return {fill, {0.08f, 0.06f, 0.05f, 1}, 1.6f * std::sqrt(s)}; }
};

Image Figure::frame(Facing f, bool walking, float phase) const {
    Image img(BODY_W, BODY_H);
    // Left is the finished Right picture flipped, so the two walks match pixel for pixel.
    if (f == Facing::Left) {
        draw(img, Facing::Right, walking, phase, 0, 0, 1);
        return img.mirrored();
    }
    draw(img, f, walking, phase, 0, 0, 1);
    return img;
}

void Figure::draw(Image& img, Facing f, bool walking, float phase, float ox, float oy, float s) const {
    const float w = std::sin(phase * TAU);
    // The sine has the same value at phase 0 and 1, so the loop closes without a jump. Walking
    // lifts the body by up to 2.5 units twice per loop, at phases 0.25 and 0.75 (negative y is
    // up); standing still, it sways 0.8 units up and down once.
    Pose p{f, walking ? w : 0.0f, walking ? -std::fabs(w) * 2.5f : std::sin(phase * TAU) * 0.8f, ox, oy, s};
    if (f == Facing::Up) {  // seen from behind: the face is hidden, the back layer is in front
        legs(img, p);
        arms(img, p);
        torso(img, p);
        head(img, p);
        back_layer(img, p);
        return;
    }
    // Painted from back to front: the arms lie over the robe here, but under it in the view from
    // behind.
    back_layer(img, p);
    legs(img, p);
    torso(img, p);
    arms(img, p);
    head(img, p);
    extras_front(img, p);
}

void Figure::back_layer(Image& img, const Pose& p) const {
    const float b = p.bob;
    // Long hair behind the body; in profile it is narrower and moved 6 units back, away from the
    // face.
    if (look_.female) img.ellipse(p.at(48 - (p.side() ? 6 : 0), 52 + b), p.r(p.side() ? 12 : 16), p.r(22), p.ink(look_.hair));
    if (look_.extra == Extra::Crown || look_.extra == Extra::Feathers) {
        // Wings or feather cape spread behind the shoulders.
        const Rgba c = look_.accent.with_alpha(0.9f);
        // The second polygon mirrors this one about the centre line x = 48: 40 pairs with 56, 12
        // with 84 and 18 with 78.
        img.polygon({p.at(40, 56 + b), p.at(12, 40 + b), p.at(18, 66 + b), p.at(40, 80 + b)}, p.ink(c));
        img.polygon({p.at(56, 56 + b), p.at(84, 40 + b), p.at(78, 66 + b), p.at(56, 80 + b)}, p.ink(c));
    }
}

void Figure::legs(Image& img, const Pose& p) const {
    const Rgba trousers = look_.trim.shade(0.3f);
    const Rgba shoe{0.16f, 0.11f, 0.08f, 1};
    for (int side : {-1, 1}) {
        // The sign gives the two legs opposite phases of the stride.
        const float sw = p.swing * side;
        // The hips ignore the bob, so the legs stay on the ground while the upper body moves; the
        // robe, drawn later, hides the joint.
        const P2 hip = p.side() ? p.at(48 + side * 2, 86) : p.at(48 + side * 8, 86);
        // In profile the feet stride up to 12 units either way. From the front or back a foot can
        // only be raised: at swing 1 one foot is at y = 115 and the other stays at 119.
        const P2 foot = p.side() ? p.at(48 + sw * 12, 119) : p.at(48 + side * 8, 119 - std::max(0.0f, sw) * 4);
        img.capsule(hip, foot, p.r(5), p.ink(trousers));
        img.ellipse({foot.x + (p.side() ? p.r(3) : 0), foot.y + p.r(2)}, p.r(p.side() ? 7 : 5.5f), p.r(3.5f), p.ink(shoe));
    }
}

void Figure::torso(Image& img, const Pose& p) const {
    // sh and hem are half widths measured from the centre line, both narrower in profile.
    const float b = p.bob, sh = p.side() ? 11 : 16, hem = look_.female ? (p.side() ? 18 : 25) : (p.side() ? 15 : 21);
    // The hem has no bob, so the robe stretches slightly between moving shoulders and a still
    // lower edge.
    const float hem_y = look_.female ? 106 : 100;
    img.polygon({p.at(48 - sh, 50 + b), p.at(48 + sh, 50 + b), p.at(48 + hem, hem_y), p.at(48 - hem, hem_y)},
                p.ink(look_.robe));
    // Front opening and hem band in the trim colour.
    if (p.f == Facing::Down) img.polygon({p.at(44, 50 + b), p.at(52, 50 + b), p.at(48, 70 + b)}, p.ink(look_.trim));
    // rect wants a corner and a size, so the corner is mapped with at and the size with r. The
    // band sticks out 1 unit past the shoulder width on both sides.
    img.rect(p.at(48 - sh - 1, 70 + b).x, p.at(0, 70 + b).y, p.r(2 * sh + 2), p.r(6), p.r(2), p.ink(look_.trim));
    if (look_.extra == Extra::StormRunes)
        for (int i = 0; i < 3; ++i)
            img.capsule(p.at(42 + i * 6, 80 + i * 5), p.at(46 + i * 6, 88 + i * 5), p.r(1.2f), {look_.accent, {}, 0});
    if (look_.extra == Extra::Bones)
        for (int i = 0; i < 3; ++i)
            img.capsule(p.at(40, 56 + i * 5 + b), p.at(56, 56 + i * 5 + b), p.r(1.4f), {{0.9f, 0.88f, 0.8f, 1}, {}, 0});
}

void Figure::arms(Image& img, const Pose& p) const {
    const float b = p.bob;
    const Rgba sleeve = look_.robe.shade(0.12f);
    if (p.side()) {
        // Just one arm shows in profile. It swings against the leg that is drawn last, as in a
        // natural walk.
        const P2 sh = p.at(48, 55 + b), hand = p.at(48 - p.swing * 12, 84 + b);
        img.capsule(sh, hand, p.r(5), p.ink(sleeve));
        img.circle(hand, p.r(4), p.ink(look_.skin));
        return;
    }
    for (int side : {-1, 1}) {
        // Seen from the front or back, the hands move in opposite directions: at swing 1 one is 3
        // units higher and the other 3 lower.
        const P2 sh = p.at(48 + side * 17, 54 + b), hand = p.at(48 + side * 21, 84 + b - p.swing * side * 3);
        img.capsule(sh, hand, p.r(5), p.ink(sleeve));
        img.circle(hand, p.r(4), p.ink(look_.skin));
    }
}

void Figure::head(Image& img, const Pose& p) const {
    const float b = p.bob;
    const Rgba skin = look_.skin;
    // From behind the head is all hair, and returning here keeps the face from being painted.
    if (p.f == Facing::Up) {
        img.circle(p.at(48, 34 + b), p.r(15), p.ink(look_.hair));
        img.circle(p.at(48, 21 + b), p.r(6), p.ink(look_.hair));  // topknot
        return;
    }
    // In profile the face moves 3 units forward and the hair 6 back, which turns the head with the
    // same few circles.
    const float dx = p.side() ? 3 : 0;
    img.circle(p.at(48 - dx * 2, 32 + b), p.r(16), p.ink(look_.hair));
    // Smaller than the hair circle beneath it, so a rim of hair remains around the face.
    img.circle(p.at(48 + dx, 36 + b), p.r(13), p.ink(skin));
    img.circle(p.at(48 - dx * 2, 19 + b), p.r(6), p.ink(look_.hair));
    // Fringe over the brow.
    img.polygon({p.at(35 + dx, 30 + b), p.at(48 + dx, 22 + b), p.at(61 + dx, 30 + b), p.at(48 + dx, 28 + b)},
                {look_.hair, {}, 0});
    const Ink eye{{0.1f, 0.07f, 0.06f, 1}, {}, 0};
    if (p.side()) {
        img.circle(p.at(55, 37 + b), p.r(1.9f), eye);
    } else {
        img.circle(p.at(43, 37 + b), p.r(1.9f), eye);
        img.circle(p.at(53, 37 + b), p.r(1.9f), eye);
        img.capsule(p.at(46, 43 + b), p.at(50, 43 + b), p.r(0.8f), {skin.shade(0.35f), {}, 0});
    }
    if (look_.extra == Extra::Beard)
        img.polygon({p.at(40 + dx, 42 + b), p.at(56 + dx, 42 + b), p.at(48 + dx * 2, 62 + b)}, p.ink({0.92f, 0.92f, 0.9f, 1}));
    // Dark sockets painted over the eyes already drawn; from the front, their radius of 3 covers
    // the pupils of 1.9.
    if (look_.extra == Extra::Bones) {
        img.circle(p.at(43, 36 + b), p.r(3), {{0.05f, 0.04f, 0.04f, 1}, {}, 0});
        img.circle(p.at(53, 36 + b), p.r(3), {{0.05f, 0.04f, 0.04f, 1}, {}, 0});
    }
}

void Figure::extras_front(Image& img, const Pose& p) const {
    const float b = p.bob;
    const Ink acc = p.ink(look_.accent);
    // Runs after the head, so these ornaments lie on top of it. Extras without a case here add
    // nothing in this step; draw skips the whole step in the view from behind.
    switch (look_.extra) {
    case Extra::Crown:
        img.polygon({p.at(38, 20 + b), p.at(41, 10 + b), p.at(45, 17 + b), p.at(48, 7 + b), p.at(51, 17 + b),
                     p.at(55, 10 + b), p.at(58, 20 + b)}, acc);
        break;
    case Extra::FrostShoulders:
    case Extra::Armour:
        // One pad in the middle in profile, otherwise a pair at x = 31 and x = 65, 17 units either
        // side of the centre.
        img.ellipse(p.at(48 - (p.side() ? 0 : 17), 52 + b), p.r(8), p.r(5), acc);
        if (!p.side()) img.ellipse(p.at(65, 52 + b), p.r(8), p.r(5), acc);
        break;
    case Extra::PeachPins:
    case Extra::Lotus:
        img.circle(p.at(58, 22 + b), p.r(4.5f), acc);
        img.circle(p.at(62, 26 + b), p.r(3), acc);
        break;
    case Extra::StormRunes:
        img.capsule(p.at(36, 20 + b), p.at(60, 20 + b), p.r(2), acc);
        break;
    default:
        break;
    }
}

}  // namespace assetgen
