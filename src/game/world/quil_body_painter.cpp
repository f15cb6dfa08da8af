/*
 * Paints a character either from a sprite strip or as a simple figure of shapes. For a strip, the
 * frame is chosen first, then a BodyPose passes through gait, breathing, strain and lunge. The
 * first two assign bob and sway while the later two add to them, so that order must stay. The
 * finished pose is shared by the rim, the outline copies and the body, which are blitted in that
 * order so that the body covers their middle.
 */
#include "game/world/quil_body_painter.h"

#include <cmath>

#include "engine/core/utf8_text.h"
#include "engine/io/json.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"

namespace {

constexpr eng::Color DUST{0.82f, 0.74f, 0.58f};
constexpr eng::Color RIM{2.3f, 1.95f, 1.15f};
constexpr eng::Color OUTLINE{0.02f, 0.015f, 0.01f};
constexpr eng::Color SKIN{0.96f, 0.82f, 0.66f};
constexpr eng::Color HAIR{0.16f, 0.1f, 0.06f};
constexpr eng::Color HURT_RED{1.0f, 0.3f, 0.25f};
// The diagonal steps are not normalised, so the outline reaches about 1.4 times as far at the
// corners.
constexpr eng::Vec2 OUTLINE_STEPS[8] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

bool alive(const QuilActor& a) { return !a.dead(); }
// Death ends this too, so a dead player or NPC loses the outline, the rim and the colour lift.
bool humanoid(const QuilActor& a) { return (a.kind == "player" || a.kind == "npc") && alive(a); }

/** The facing as a unit-ish vector for the lunge and the fallback figure's nose. */
eng::Vec2 facing_vec(std::string_view f, float down_up) {
    // down_up scales vertical facings only. A name other than left, right or up counts as facing
    // down.
    if (f == "left") return {-1, 0};
    if (f == "right") return {1, 0};
    return {0, f == "up" ? -down_up : down_up};
}

/** Floored modulo: never negative, whatever the sign of v. */
int64_t floor_mod(int64_t v, int64_t n) {
    // The % operator keeps the sign of v: -1 % 4 is -1, which becomes 3. n must be positive.
    const int64_t r = v % n;
    return r < 0 ? r + n : r;
}

/** Where the body moves this frame: vertical bob, horizontal sway and the drawn size. */
struct BodyPose {
    float bob = 0.0f;
    float sway = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

void gait(const QuilActor& a, const QuilSpriteStrip& s, eng::Canvas& c, eng::Vec2 base, float alpha, BodyPose& p) {
    const std::string_view anim = a._anim();
    if (anim != "walk" && anim != "run") return;
    const float g = float(std::sin(a._t * (anim == "run" ? 11.0 : 8.0) + a.phase()));
    const bool single_monster = a.kind == "monster" && s.frames == 1;
    // The absolute value makes the body hop upward from the ground line, twice per sine period,
    // and not dip below it.
    p.bob = -std::abs(g) * (single_monster ? 4.5f : 3.0f);
    if (!single_monster) return;
    // A monster of one frame sways and kicks up dust instead of stepping.
    p.sway = g * p.h * 0.035f;
    // Two puffs trail 14 and 27 px behind, opposite to dir. They are drawn before the body, so it
    // covers them where they meet.
    for (int i = 0; i < 2; ++i) {
        const eng::Vec2 at{float(-a.dir) * (14.0f + 13.0f * float(i)) + 0.4f * p.sway,
                           -3.0f - 5.0f * float(std::abs(std::sin(8.0 * a._t + i)))};
        c.circle(base + at, 5.0f + 2.0f * float(i), DUST.with_alpha(0.2f * alpha));
    }
}

void breathing(const QuilActor& a, BodyPose& p) {
    if (a._anim() != "idle" || !alive(a)) return;
    const float amp = a.kind == "npc" ? 0.45f : 0.75f;
    p.bob = float(a._breath().x) * amp;
    // Plain assignment loses nothing here: gait leaves the pose alone while the animation is idle.
    p.sway = float(std::sin((a._t + a.phase()) * 1.15)) * 0.45f * amp;
}

void strain(const QuilActor& a, BodyPose& p) {
    if (a.kind != "player" || a._trib_strain <= 0.01 || !alive(a)) return;
    const float st = float(a._trib_strain);
    const float i = float(eng::clamp(a._trib_impact_t / 0.55, 0.0, 1.0));
    // At full strain and fresh impact the squash is 0.26, so the height falls to 0.74 and the
    // width grows to about 1.14 of normal.
    const float squash = st * (0.17f + 0.09f * i);
    p.h *= 1.0f - squash;
    p.w *= 1.0f + 0.55f * squash;
    p.bob += 5.0f * st;
    p.sway += float(std::sin(31.0 * a._t + a.phase())) * st * (1.2f + 2.4f * i);
}

void lunge(const QuilActor& a, const QuilSpriteStrip& s, BodyPose& p) {
    // A strip for which _baked_atk holds is left alone, so the shift is not added to its own
    // attack.
    if (a.kind != "player" || a._attack_t <= 0 || !alive(a) || a._baked_atk(s)) return;
    const double ph = a.attack_phase();
    const eng::Vec2 v = facing_vec(a.facing, 0.55f);
    // Three steps without easing: pull back, strike, settle. At a target_h of 128 the full reach
    // is about 7 px and the pull back about 2.5 px the other way.
    const float amount = ph < 0.28 ? -0.35f : (ph < 0.62 ? 1.0f : 0.25f);
    const float reach = float(a.target_h) * 0.055f * amount;
    p.sway += v.x * reach;
    p.bob += v.y * reach + (ph < 0.28 ? 2.0f : -1.5f);
}

eng::Color body_modulation(const QuilActor& a, float alpha) {
    if (a._hurt_t > 0.18) return {2.2f, 2.0f, 1.9f, alpha};  // the white flash of the first 0.08 s
    // Both hurt colours return early, so for their duration they replace the lift and the skin
    // tint.
    if (a._hurt_t > 0) return {1.6f, 0.55f, 0.5f, alpha};
    const float lift = humanoid(a) ? 1.16f : 1.0f;
    eng::Color mod{lift, 0.99f * lift, 0.95f * lift, alpha};
    if (a.kind != "player") return mod;
    for (const auto& [skin, tint] : QuilDefs::TD_SKIN_TINT) {
        // The tint multiplies the lifted colour, so a tinted skin keeps the brightening. Alpha
        // stays the caller's.
        if (skin == a.skin) mod = {mod.r * tint.r, mod.g * tint.g, mod.b * tint.b, alpha};
    }
    return mod;
}

}  // namespace

int QuilBodyPainter::frame_index(const QuilActor& a, const QuilSpriteStrip& s) {
    // Also covers a strip with zero frames, which would otherwise reach the modulo with a divisor
    // of 0.
    if (s.frames <= 1) return 0;
    const std::string_view anim = a._anim();
    if (anim == "death") return s.frames - 1;
    if (anim == "atk") {
        // _attack_t counts down, so this is the elapsed share times the frame count. With 6 frames
        // and a third elapsed, k is 2; at the very end k is 6 and the clamp holds frame 5.
        const double k = (QuilActor::ATTACK_DUR - a._attack_t) / QuilActor::ATTACK_DUR * s.frames;
        return eng::clamp(eng::saturate_int(k), 0, s.frames - 1);
    }
    // With 6 frames at 8 fps and _t of 2.6, walking gives 20.8, so step 20 and frame 2; running
    // gives 31.2, so step 31 and frame 1.
    const double v = a._t * s.fps * (anim == "run" ? 1.5 : 1.0);
    return int(floor_mod(eng::saturate_int64(std::floor(v)), s.frames));
}

float QuilBodyPainter::outline_offset(double target_h) {
    return float(eng::clamp(2.0 * target_h / 128.0, 1.5, 2.5));
}

void QuilBodyPainter::_draw_strip(const QuilActor& a, eng::Canvas& c, const QuilSpriteStrip& s, eng::Vec2 base,
                                  double alpha) {
    const float al = float(alpha);
    const int idx = frame_index(a, s);
    BodyPose p;
    p.h = float(a.target_h);
    // The width follows the frame's proportions: a 64 x 96 frame drawn 128 high is about 85 wide.
    // The max keeps a zero frame height from dividing.
    p.w = p.h * float(s.fw) / float(std::max(s.fh, 1));
    gait(a, s, c, base, al, p);
    breathing(a, p);
    strain(a, p);
    lunge(a, s, p);
    const eng::Color mod = body_modulation(a, al);
    const auto blit = [&](eng::Vec2 at, eng::Color m) {
        _blit_strip(a, c, s.tex, idx, s.fw, s.fh, p.w, p.h, at, p.bob, p.sway, m);
    };
    if (humanoid(a)) {
        const float o = outline_offset(a.target_h);
        // One pixel higher than the outline's topmost copy, so a thin warm edge remains visible
        // above it once the outline is drawn over the rim.
        if (a.kind == "player") blit(base + eng::Vec2{0, -(o + 1.0f)}, RIM.with_alpha(0.32f * al));
        for (eng::Vec2 step : OUTLINE_STEPS) blit(base + step * o, OUTLINE.with_alpha(0.92f * al));
    }
    blit(base, mod);
}

void QuilBodyPainter::_blit_strip(const QuilActor& a, eng::Canvas& c, eng::Texture tex, int idx, int fw, int fh,
                                  float w, float h, eng::Vec2 base, float bob, float sway, eng::Color mod) {
    // Frames lie side by side in one row, so the index moves only the source x.
    const float sx = float(idx) * float(fw), sfw = float(fw), sfh = float(fh);
    if (a._anim() == "idle" && alive(a)) {
        // The upper body breathes and sways over planted feet, overlapping the lower slice by 4 px.
        c.texture_rect_region(tex, {base.x - w / 2, base.y - 0.38f * h, w, 0.38f * h},
                              {sx, 0.62f * sfh, sfw, 0.38f * sfh}, mod);
        // The source slice is lengthened in the same proportion as the drawn one, so the texture
        // is not stretched: 4 px of 128 drawn are 8 px of a frame 256 high. The overlap hides the
        // seam when the breath lifts the upper part.
        c.texture_rect_region(tex, {base.x - w / 2 + sway, base.y - h + bob, w, 0.62f * h + 4.0f},
                              {sx, 0.0f, sfw, 0.62f * sfh + sfh * 4.0f / std::max(h, 1.0f)}, mod);
        return;
    }
    c.texture_rect_region(tex, {base.x - w / 2 + sway, base.y - h + bob, w, h}, {sx, 0.0f, sfw, sfh}, mod);
}

void QuilBodyPainter::_draw_fallback(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha) {
    const float al = float(alpha), h = float(a.target_h), w = 0.52f * h;
    const std::string_view anim = a._anim();
    float bob = 0.0f;
    if (anim == "walk" || anim == "run") {
        bob = -4.0f * float(std::abs(std::sin(10.0 * a._t)));
    } else if (anim == "idle" && alive(a)) {
        bob = float(a._breath().x);
    }
    // The bob moves the top while the feet stay at base, so the figure stretches instead of
    // leaving the ground.
    const eng::Vec2 top = base + eng::Vec2{0, -h + bob};
    const eng::Color body = a._hurt_t > 0 ? a.body_color.lerp(HURT_RED, 0.7f) : a.body_color;
    const eng::Vec2 shoulder_l = top + eng::Vec2{-0.32f * w, 0.34f * h}, shoulder_r = top + eng::Vec2{0.32f * w, 0.34f * h};
    const eng::Vec2 quad[4] = {shoulder_l, shoulder_r, base + eng::Vec2{0.5f * w, 0}, base + eng::Vec2{-0.5f * w, 0}};
    c.convex_polygon(quad, body.with_alpha(al));
    c.line(shoulder_l, shoulder_r, a.accent_color.with_alpha(al), 4.0f, eng::Antialias::Yes);
    const eng::Vec2 head = top + eng::Vec2{0, 0.17f * h};
    c.circle(head, 0.17f * h, SKIN.with_alpha(al));
    // With y downward, 1.5 pi points up, so the arc covers the top half of the head and a little
    // beyond on both sides.
    c.arc(head, 0.17f * h, 0.95f * eng::PI, 2.05f * eng::PI, 21, HAIR.with_alpha(al), 0.09f * h, eng::Antialias::Yes);
    c.circle(head + facing_vec(a.facing, 1.0f) * (0.15f * h), 0.045f * h, a.accent_color.with_alpha(al));
    if (a.kind == "player" || a.name_text().empty()) return;
    // Cut by character and not by byte, so a first letter of several bytes stays whole.
    const std::string_view letter = eng::utf8::prefix(a.name_text(), 1);
    const eng::Font font = QuilStyle::font_bold(30.0f);
    // Without a tree or gui the width counts as 0, and the letter starts at the middle instead of
    // being centred on it.
    eng::Gui* gui = a.tree() ? a.tree()->gui() : nullptr;
    const float width = gui ? gui->fonts().measure(gui->font(font.role, font.size), letter) : 0.0f;
    c.text(font, base + eng::Vec2{-width / 2, -0.38f * h}, letter, {1, 1, 1, 0.85f * al});
}
