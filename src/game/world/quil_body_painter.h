#pragma once
// The character's body: a frame of its strip with gait, breathing, tribulation strain, attack
// lunge, colour lift, hurt flash, dark outline and warm rim; or, without a strip, a figure drawn
// from shapes. Stateless: everything comes from the actor.
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {
class Canvas;
}
class QuilActor;
struct QuilSpriteStrip;

class QuilBodyPainter {
public:
    QuilBodyPainter() = delete;

    /** The frame of s to show now, always in 0..frames - 1. */
    static int frame_index(const QuilActor& a, const QuilSpriteStrip& s);
    /** Outline offset, px: 2 at the usual height of 128, within 1.5..2.5. */
    static float outline_offset(double target_h);
    /** Paints the body from s with its foot point at base (drawing step 15). */
    static void _draw_strip(const QuilActor& a, eng::Canvas& c, const QuilSpriteStrip& s, eng::Vec2 base,
                            double alpha);
    /** Frame idx at w x h; idle and alive it comes as two slices, the upper one breathing. */
    static void _blit_strip(const QuilActor& a, eng::Canvas& c, eng::Texture tex, int idx, int fw, int fh, float w,
                            float h, eng::Vec2 base, float bob, float sway, eng::Color mod);
    /** The drawn figure for a character without a strip. */
    static void _draw_fallback(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha);
};
