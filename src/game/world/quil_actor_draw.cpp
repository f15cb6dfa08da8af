// The drawing order of a whole character. Steps 3 to 7 stay at the foot point; the knockback
// moves what is drawn from step 8 on, and the nameplate by 60 %.
#include <cmath>

#include "engine/render/canvas.h"
#include "game/world/quil_body_painter.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_actor_marks.h"

// Paints one character back to front, so each call covers what earlier calls left. The alpha and
// mount lift are read once at the top and handed down, which keeps all the layers of a frame in
// step. The weapon goes through one of two paths: a player whose sprite strip already shows it
// gets a glow behind and in front of the body, while other players get a posed weapon drawn on one
// side of the body.
void QuilActor::draw(eng::Canvas& c) {
    const double alpha = draw_alpha();                                  // 1
    const double hover = mount_lift();                                  // 2
    QuilActorMarks::_draw_shadow(*this, c, alpha, hover);               // 3
    _draw_foot_ring(c, alpha * QuilActorMarks::shadow_fade(hover));     // 4
    QuilActorMarks::_draw_rings(*this, c, alpha);                       // 5
    _draw_trail(c, alpha);                                              // 6
    if (!mount.empty() && !_dead) _draw_mount(c, alpha);                // 7
    const eng::Vec2 base = eng::Vec2{0.0f, float(-hover)} + _kb;        // 8
    _draw_realm_radiance(c, base, alpha);                               // 9
    _draw_vip_aura(c, base, alpha, Front::No);
    const QuilSpriteStrip& s = _strip_for();                            // 10
    const float strain = float(_trib_strain), tremble = float(std::sin(31.0 * _t + phase()));
    // Only the weapon sinks and shakes under strain. At strain 1 and target_h 100 it hangs 10 px
    // lower and sways up to 1.5 px either way.
    const eng::Vec2 weapon_base = base + eng::Vec2{tremble * strain * 1.5f, strain * float(target_h) * 0.1f};
    const bool player = kind == "player", baked = _weapon_painted(s);   // 11
    // The two flags exclude each other through baked, and both are false for a non-player. Death
    // stops the glow but not the posed weapon.
    const bool rigged = player && !baked, glowing = player && baked && has_weapon && !_dead;
    // The default pose is a mere placeholder, so test rigged before reading pose.
    const QuilWeaponPose pose = rigged ? _weapon_pose() : QuilWeaponPose{};  // 12
    if (glowing) _draw_baked_sword_glow(c, weapon_base, alpha, GlowPass::Back);  // 13
    if (rigged && pose.behind) _draw_held_weapon(c, weapon_base, alpha, pose);  // 14
    if (s.empty()) {                                                    // 15
        QuilBodyPainter::_draw_fallback(*this, c, base, alpha);
    } else {
        QuilBodyPainter::_draw_strip(*this, c, s, base, alpha);
    }
    if (rigged && pose.mode == "sheathed_back" && facing == "down") {   // 16
        QuilWeaponPainter::_draw_sheath_strap(*this, c, weapon_base, alpha, pose);
    }
    if (glowing) _draw_baked_sword_glow(c, weapon_base, alpha, GlowPass::Front);  // 17
    if (rigged && !pose.behind) {                                       // 18
        _draw_held_weapon(c, weapon_base, alpha, pose);
        if (palm_mark) _draw_palm_seal(c, base, alpha);
    }
    _draw_vip_aura(c, base, alpha, Front::Yes);                         // 19
    _nameplate.draw(*this, c, alpha, hover);                            // 20
}
