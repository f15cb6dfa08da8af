#pragma once
// The tables of the combat presentation: the colour of each weapon, the element strip prefixes,
// which skill of which weapon casts a signature effect, what each signature kind spawns and
// sounds, and the cast sounds. Every lookup takes the server's numbers unchecked and clamps or
// refuses them itself.
#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace quil_combat {

/** Weapon types of the branches. */
enum Weapon : int { NO_WEAPON = 0, SABER = 1, SPEAR = 2, BOW = 3, KNIVES = 4, SWORD = 5, FAN = 6 };

/** The caster's weapon colour; types outside 0..6 are clamped. */
eng::Color weapon_color(int weapon_type);
/** "hoa", "kim", "moc", "thuy", "hoa", "tho" for elements 0..5 (clamped): an element-less
 *  caster uses the fire strips. */
std::string_view element_prefix(int element);

/** Where a signature effect stands. */
enum class Anchor { Feet, Raised, Target };
/** Its colour: the row's own, the weapon's, or the spirit clone's (its own for the sword). */
enum class Tint { Own, Weapon, Clone };
/** What it strikes: the message's points, those or else the target point alone, or nothing
 *  beyond its anchor (no end point either). */
enum class Strikes { AsSent, OrTarget, None };

/** The weapon a row draws with: the layer's default, the caster's, or a fixed one. */
inline constexpr int DEFAULT_WEAPON = 5;
inline constexpr int CASTER_WEAPON = -1;

struct SignatureRow {
    std::string_view kind;
    Anchor anchor;
    Tint tint;
    eng::Color color;        /**< for Tint::Own */
    float scale;
    Strikes strikes;
    bool ghost;              /**< the caster's body_frame goes with it */
    int weapon;              /**< DEFAULT_WEAPON, CASTER_WEAPON or a weapon type */
    std::string_view sound;  /**< empty: the beast of the caster's weapon */
    float vol_db;            /**< for the own player's cast */
    double shake_mag, shake_s;  /**< 0: no shake */
    double hitstop;            /**< s at least; 0: none */
    bool weapon_step;          /**< spawned with the weapon effects (the sword's first three) */
};

/** The signature kinds in their spawn order. */
extern const std::array<SignatureRow, 14> SIGNATURES;

/** The row of the kind this weapon type casts with that skill; null when the cast is not a
 *  signature cast (skill 0, a blank of the table, a weapon type or skill out of range). */
const SignatureRow* signature_of(int weapon_type, int skill);
/** The sound of the weapon's beast ("bach_ho", …); empty for a weapon without one. */
std::string_view beast_sound(int weapon_type);
/** "cast_dao" … "cast_quat" for weapon types 1..6, else empty: no sound. */
std::string_view cast_sound(int weapon_type);

inline constexpr float CAST_DB_BASIC = -18.0f;  /**< the basic attack's cast sound */
inline constexpr float CAST_DB_SKILL = -7.0f;   /**< any other skill's */

}  // namespace quil_combat
