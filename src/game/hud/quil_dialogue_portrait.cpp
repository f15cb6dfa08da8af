/*
 * Chooses a speaker's picture and animates it from one clock, t. choose sets the picture, aura and
 * mouth; process advances the clock and asks for a redraw; draw then paints the aura, the picture
 * over it and the frame last. The drawing helpers are pure functions of t and the chosen fields,
 * so they keep no animation state of their own.
 */
#include "game/hud/quil_dialogue_portrait.h"

#include <cmath>
#include <string>

#include "engine/render/canvas.h"
#include "game/defs/quil_defs.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_strips.h"

namespace {

using eng::Color;
using eng::Vec2;

constexpr Color MOTE{1.0f, 0.88f, 0.55f, 0.75f};
constexpr Color MOUTH{0.3f, 0.08f, 0.08f, 0.92f};
constexpr Color FRAME{0.91f, 0.75f, 0.38f, 0.65f};
constexpr int ARC_POINTS = 16;
constexpr int MOUTH_POINTS = 14;

/** The first frame of a roster character's idle strip; invalid when it has none. */
eng::TextureRegion idle_frame(std::string_view art) {
    const QuilSpriteStrip& s = QuilStrips::strip("npc/" + std::string(art) + "_down_idle.png");
    // Checked before the frame size is used, so a missing strip yields an invalid region, which
    // draw_picture skips.
    if (s.empty()) return {};
    return {s.tex, {0, 0, float(s.fw), float(s.fh)}};
}

}  // namespace

QuilDialoguePortrait::QuilDialoguePortrait() : eng::Control("dialogue_portrait") {
    set_pointer_filter(eng::PointerFilter::Ignore);
}

void QuilDialoguePortrait::choose(std::string_view speaker) {
    // Everything is reset first, so a speaker found in neither list does not keep the previous
    // speaker's picture or aura.
    tex = {};
    mouth = DEFAULT_MOUTH;
    mouth_on = true;
    aura = DEFAULT_AURA;
    queue_redraw();
    for (const QuilPortraitRow& row : DIALOGUE_PORTRAITS) {
        if (row.speaker != speaker) continue;
        tex = {QuilStyle::tex("assets/td/portraits/" + std::string(row.art) + ".png"), {}};
        aura = row.aura;
        mouth = row.mouth;
        mouth_on = row.mouth_on;
        return;
    }
    // Reached only when no painted row matched. The mouth is switched off because the mouth
    // position is given for painted portraits, not for idle frames.
    for (const QuilNpcEntry& e : QuilDefs::TD_NPCS) {
        if (e.spot.name != speaker) continue;
        const std::string_view art = QuilDefs::npc_art(e.spot.id);
        if (!art.empty()) tex = idle_frame(art);
        mouth_on = false;
        return;
    }
}

float QuilDialoguePortrait::mouth_open() const {
    if (!talking) return 0.0f;
    // The fast wave runs 0..1 and the slow one 0.3..1, so the product stays within 0..1 while the
    // slow wave varies how wide each opening gets.
    return float((0.5 + 0.5 * std::sin(17.0 * t)) * (0.65 + 0.35 * std::sin(5.3 * t)));
}

void QuilDialoguePortrait::process(double dt) {
    // The clock stands still while the portrait is hidden, and no redraws are requested.
    if (!is_visible_in_tree()) return;
    if (std::isfinite(dt)) t += dt;
    queue_redraw();
}

void QuilDialoguePortrait::draw(eng::Canvas& c) {
    draw_aura(c, {size().x * 0.5f, size().y * 0.52f});
    draw_picture(c);
    const eng::Rect2 r = local_rect().grown(-1.0f);
    const Vec2 corners[4] = {r.position(), {r.x + r.w, r.y}, r.end(), {r.x, r.y + r.h}};
    c.polyline(corners, FRAME, 1.4f, eng::Antialias::Yes, eng::PathEnd::Closed);
}

void QuilDialoguePortrait::draw_aura(eng::Canvas& c, Vec2 centre) const {
    const float ft = float(t);
    for (int i = 0; i < 4; ++i) {
        // Radii 62, 53, 44 and 35 are drawn largest first with rising alpha, so the glow thickens
        // towards the centre. All four share one sine and breathe together.
        c.circle(centre, 62.0f - 9.0f * float(i) + 2.0f * std::sin(2.2f * ft), aura.with_alpha(0.05f + 0.035f * float(i)));
    }
    for (int i = 0; i < 3; ++i) {
        // The arcs start a third of a turn apart but turn at 0.55, 0.77 and 0.99 radians a second,
        // so their spacing keeps changing.
        const float a0 = ft * (0.55f + 0.22f * float(i)) + float(i) * eng::TAU / 3.0f;
        c.arc(centre, 66.0f - 7.0f * float(i), a0, a0 + 1.65f, ARC_POINTS, aura.with_alpha(0.75f - 0.18f * float(i)), 2.4f,
              eng::Antialias::Yes);
    }
    const Vec2 ring = centre - Vec2{0, 4};
    for (int i = 0; i < 10; ++i) {
        const float a = 0.8f * ft + float(i) * eng::TAU / 10.0f;
        // Adding i to the phase makes the motes swell out of step with each other.
        c.circle(ring + Vec2{60.0f * std::cos(a), 66.0f * std::sin(a)}, 1.8f + 0.7f * std::sin(3.0f * ft + float(i)), MOTE);
    }
}

void QuilDialoguePortrait::draw_picture(eng::Canvas& c) const {
    if (!tex.valid()) return;
    const eng::Rect2 dst{3.0f, 2.0f + 1.6f * std::sin(1.8f * float(t)), size().x - 6.0f, size().y - 4.0f};
    c.texture_rect_region(tex.texture, dst, tex.source());
    if (!mouth_on) return;
    // Taken from dst, so the mouth bobs with the picture. In a 144 by 170 box, a mouth at {0.5,
    // 0.29} lies at x 72 and, with no bob, y about 50.
    const Vec2 m{dst.x + mouth.x * dst.w, dst.y + mouth.y * dst.h};
    // The half height runs from 1.1 to 4.5, so a closed mouth remains a thin line.
    const float ry = 1.1f + 3.4f * mouth_open();
    Vec2 pts[MOUTH_POINTS];
    for (int i = 0; i < MOUTH_POINTS; ++i) {
        const float a = float(i) * eng::TAU / float(MOUTH_POINTS);
        pts[i] = m + Vec2{4.6f * std::cos(a), ry * std::sin(a)};
    }
    c.convex_polygon(pts, MOUTH);
}
