#pragma once
// Where a player's weapon sits and which way it points at this moment: sheathed at the hip or on
// the back, held through the three-phase swing of an attack (the bow aims instead), or flown once
// round the body in the idle flourish. Pure functions of the actor's facing, weapon fields and
// clocks, so every pose can be checked without drawing. Positions are offsets from the weapon
// base in px (y down); angles are radians from +x toward +y, pointing from grip to tip.
#include <array>
#include <string_view>

#include "engine/core/math.h"

class QuilActor;

/** The weapon_pose record: what QuilWeaponRig::_weapon_pose answers. */
struct QuilWeaponPose {
    static constexpr int MAX_WAKE = 6;

    eng::Vec2 hand;          /**< the grip point */
    double ang = 0.0;        /**< grip to tip, rad */
    double side = 1.0;       /**< 1, or -1 to mirror the picture */
    bool behind = false;     /**< drawn before the body */
    std::string_view mode;   /**< "held", "loop", "sheathed_hip" or "sheathed_back" */
    double sweep = 0.0;      /**< swing value; 0 unless held */
    double ap = 1.0;         /**< attack phase; 1 unless held */
    double scale = 1.0;      /**< length multiplier */
    eng::Vec2 rest_hand;     /**< held only: the hand anchor before the swing */
    double loop_k = 0.0;     /**< loop only: fraction 0..1 */
    double theta = 0.0;      /**< loop only: the orbit angle */
    std::array<eng::Vec2, MAX_WAKE> wake{}; /**< loop only: earlier grip points, newest first */
    int wake_count = 0;      /**< points of wake in use */

    bool sheathed() const { return mode == "sheathed_hip" || mode == "sheathed_back"; }
};

/** The flourish at one loop fraction: what _idle_loop_traj answers. */
struct QuilLoopPoint {
    eng::Vec2 hand;
    double ang = 0.0;
    double scale = 1.0;
    bool behind = false;
    double theta = 0.0;  /**< orbit angle, rad */
};

class QuilWeaponRig {
public:
    QuilWeaponRig() = delete;

    // Rows by weapon type 1..6: saber, spear, bow, throwing knives, sword, fan. row_of maps any
    // other type onto the sword's row.
    static constexpr std::array<std::string_view, 6> WEAPON_ART{"dao", "thuong", "cung", "phidao", "kiem", "quat"};
    /** The pictures' resource paths, made once. */
    static constexpr std::array<std::string_view, 6> WEAPON_PATH{
        "assets/td/weapons/dao.png",    "assets/td/weapons/thuong.png", "assets/td/weapons/cung.png",
        "assets/td/weapons/phidao.png", "assets/td/weapons/kiem.png",   "assets/td/weapons/quat.png"};
    /** px in the 128 x 128 picture. */
    static constexpr std::array<eng::Vec2, 6> WEAPON_GRIP{
        eng::Vec2{20, 108}, eng::Vec2{46, 82}, eng::Vec2{72, 64}, eng::Vec2{44, 84}, eng::Vec2{18, 110},
        eng::Vec2{20, 108}};
    /** x target_h. */
    static constexpr std::array<double, 6> WEAPON_LEN{0.6, 0.82, 0.72, 0.44, 0.6, 0.5};
    /** rad. */
    static constexpr std::array<double, 6> WEAPON_ARC{2.35, 0.55, 0.35, 1.5, 2.35, 1.7};
    /** Glow strength by grade 0..4. */
    static constexpr std::array<double, 5> GRADE_GLOW{0.14, 0.48, 0.82, 1.16, 1.48};

    /** The table row of a weapon type: type - 1 for 1..6, else the sword's. */
    static int row_of(int type) { return type >= 1 && type <= 6 ? type - 1 : 4; }

    /** Whether a held weapon goes behind the body: facing up. */
    static bool weapon_behind(const QuilActor& a);
    /** 0 without a weapon; else by the grade clamped to 0..4. */
    static double weapon_grade_glow_strength(const QuilActor& a);
    /** The hand of a held weapon; its x times 0.86 for a female character. */
    static eng::Vec2 _hand_anchor(const QuilActor& a);
    static double _weapon_rest_angle(const QuilActor& a);
    static eng::Vec2 _facing_vec(const QuilActor& a);
    /** The weapon at the hip or on the back; an unarmed player gets the one of its weapon_type. */
    static QuilWeaponPose _sheath_pose(const QuilActor& a);
    /** The flourish at fraction k: drawn out, once round the chest, sheathed again. */
    static QuilLoopPoint _idle_loop_traj(const QuilActor& a, double k, const QuilWeaponPose& sheath);
    /** The pose now: the loop while one runs and no attack does, else sheathed, else the swing. */
    static QuilWeaponPose _weapon_pose(const QuilActor& a);

    /** Swing value at attack phase ap: wind-up to -0.38, strike through to 1, recovery to 0. */
    static double swing_sweep(double ap);
    static double _smooth01(double x);
    static eng::Vec2 _bezier2(eng::Vec2 a, eng::Vec2 c, eng::Vec2 b, double t);
    /** An angle difference taken into -pi..pi, so turns go the shorter way. */
    static double wrap_angle(double a);

private:
    static QuilWeaponPose _held_pose(const QuilActor& a);
    static QuilWeaponPose _loop_pose(const QuilActor& a);
};
