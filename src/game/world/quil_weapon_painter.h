#pragma once
// Draws a player's weapon for a pose of QuilWeaponRig: the swing trail, the grade glow, the
// enhancement sparks, the scabbard, the flourish's wake, the picture turned about its grip (or a
// pale line when it is missing), the bow's nocked arrow and the fist; the glow of a sword painted
// into the body's picture; the sheath strap and the palm seal. Stateless: everything comes from
// the actor and the pose, and nothing is built per frame but shapes.
#include <array>

#include "engine/core/math.h"

namespace eng {
class Canvas;
}
class QuilActor;
struct QuilWeaponPose;

class QuilWeaponPainter {
public:
    QuilWeaponPainter() = delete;

    /** Which half of a glow: the wide soft layers behind, or the bright core in front. */
    enum class Pass { Back, Front };

    /** The weapon for a pose at the weapon base; nothing unarmed, dead or for a type below 1. */
    static void _draw_held_weapon(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha,
                                  const QuilWeaponPose& pose);
    /** The grade glow along from -> to, its strength times scale, with drifting motes. */
    static void _draw_grade_glow_line(const QuilActor& a, eng::Canvas& c, eng::Vec2 from, eng::Vec2 to,
                                      double alpha, double scale, Pass pass);
    /** [hilt, tip] of the sword painted into a "_sword" strip. */
    static std::array<eng::Vec2, 2> _baked_sword_axis(const QuilActor& a, eng::Vec2 base);
    /** The glow of a painted sword: arcs over a baked attack, else along the painted blade. */
    static void _draw_baked_sword_glow(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha, Pass pass);
    /** The strap of a weapon on the back, across the chest of a character facing down. */
    static void _draw_sheath_strap(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha,
                                   const QuilWeaponPose& pose);
    /** The palm seal beside the body; base is the body's foot point. */
    static void _draw_palm_seal(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, double alpha);

private:
    static void _swing_trail(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, float alpha,
                             const QuilWeaponPose& pose);
    static void _sparks(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, eng::Vec2 tip, float alpha,
                        const QuilWeaponPose& pose);
    static void _scabbard(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, eng::Vec2 tip, float alpha);
    static void _wake(const QuilActor& a, eng::Canvas& c, eng::Vec2 base, float alpha, const QuilWeaponPose& pose);
    static void _picture(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, eng::Vec2 tip, float alpha,
                         const QuilWeaponPose& pose);
    static void _nocked_arrow(const QuilActor& a, eng::Canvas& c, eng::Vec2 hand, float alpha,
                              const QuilWeaponPose& pose);
    /** The picture's turn for the pose (the bow and the fan have their own rules). */
    static double _picture_rotation(const QuilActor& a, const QuilWeaponPose& pose);
};
