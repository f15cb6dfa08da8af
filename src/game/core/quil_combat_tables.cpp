/*
 * Answers the combat view's questions about colours, strip names, signature effects and sounds
 * from constant arrays, with no state that changes and no order of calls. A signature is found in
 * two steps: weapon type and skill give a kind name, and that name is then searched among the rows
 * that say how to draw and sound it. The name is the sole link between the two tables, so a kind
 * spelled differently in one of them turns its cast into a plain one. Colours and element prefixes
 * clamp a bad number, while signatures and sounds refuse it with null or an empty name.
 */
#include "game/core/quil_combat_tables.h"

#include <algorithm>
#include <cstddef>

namespace quil_combat {

namespace {

// Indexed by weapon type itself, so the order must follow the Weapon enum.
constexpr std::array<eng::Color, 7> WEAPON_COLORS = {{
    {1.0, 0.85, 0.4f},   // none
    {1.0, 0.76, 0.28f},  // saber
    {0.35, 0.75, 1.0f},  // spear
    {1.0, 0.82, 0.36f},  // bow
    {0.72, 0.55, 1.0f},  // throwing knives
    {0.3, 0.95, 0.85f},  // sword
    {0.45, 0.95, 0.75f}, // fan
}};

constexpr std::array<std::string_view, 6> ELEMENT_PREFIXES = {"hoa", "kim", "moc", "thuy", "hoa", "tho"};

/** The kind of skills 1..7 of weapon types 1..6; empty: no signature. */
constexpr std::string_view CLONE = "nguyen_anh", BEAST = "beast45";
constexpr std::array<std::array<std::string_view, 7>, 6> SIGNATURE_KINDS = {{
    {"", "", CLONE, BEAST, "", "", ""},                                                           // saber
    {"", "", CLONE, BEAST, "", "", ""},                                                           // spear
    {"truy_phong", "lien_chau", "thien_vu", CLONE, "loi_dieu", "tinh_ha", "tien_tran"},           // bow
    {"", "", CLONE, BEAST, "", "", ""},                                                           // knives
    {"kinh_hong", "van_kiem", "cu_kiem", CLONE, "rirez_long", "kiem_tran", "kiem_ha"},            // sword
    {"", "", CLONE, BEAST, "", "", ""},                                                           // fan
}};

// Indexed by weapon type without the shift of SIGNATURE_KINDS, hence the blank at 0. The bow and
// the sword are blank too, as neither has BEAST among its kinds.
constexpr std::array<std::string_view, 7> BEAST_SOUNDS = {"", "bach_ho", "ky_lan", "", "tu_duc", "", "rirez_loan"};
constexpr std::array<std::string_view, 7> CAST_SOUNDS = {"",          "cast_dao",  "cast_thuong", "cast_cung",
                                                         "cast_phi_dao", "cast_kiem", "cast_quat"};

// Refuses 0 as well as negatives, so that weapon_type - 1 stays a valid index.
bool in_weapons(int weapon_type) { return weapon_type >= SABER && weapon_type <= FAN; }

}  // namespace

using A = Anchor;
using T = Tint;
using S = Strikes;
// Fills the colour column of rows whose tint is Weapon or Clone; _signature replaces it before
// drawing.
constexpr eng::Color NONE{};

// Kinds must stay unique, because the search stops at the first match. Callers hold pointers into
// this array, which stay valid as it is constant and lives as long as the program. The blank sound
// of "beast45" makes _signature ask beast_sound for the caster's weapon.
const std::array<SignatureRow, 14> SIGNATURES = {{
    // kind        anchor     tint       colour                 scale  strikes      ghost  weapon          sound         dB  shake       hit-stop weapon step
    {"nguyen_anh", A::Feet,   T::Clone,  NONE,                  1.15f, S::AsSent,   true,  CASTER_WEAPON,  "nguyen_anh", -4, 4.5, 0.3,   0.045, false},
    {"truy_phong", A::Raised, T::Own,    {1.0f, 0.82f, 0.34f},  1.0f,  S::OrTarget, false, DEFAULT_WEAPON, "truy_phong", -4, 0.0, 0.0,   0.0,   false},
    {"lien_chau",  A::Raised, T::Own,    {1.0f, 0.82f, 0.34f},  1.0f,  S::OrTarget, false, DEFAULT_WEAPON, "lien_chau",  -4, 0.0, 0.0,   0.0,   false},
    {"thien_vu",   A::Raised, T::Own,    {1.0f, 0.82f, 0.34f},  1.0f,  S::OrTarget, false, DEFAULT_WEAPON, "thien_vu",   -3, 5.0, 0.35,  0.0,   false},
    {"tien_tran",  A::Raised, T::Own,    {1.0f, 0.8f, 0.32f},   1.0f,  S::OrTarget, false, DEFAULT_WEAPON, "tien_tran",  -1, 6.0, 0.4,   0.0,   false},
    {"tinh_ha",    A::Raised, T::Own,    {1.0f, 0.72f, 0.22f},  1.0f,  S::OrTarget, false, DEFAULT_WEAPON, "tinh_ha",    -1, 5.5, 0.38,  0.0,   false},
    {"beast45",    A::Feet,   T::Weapon, NONE,                  1.15f, S::OrTarget, false, CASTER_WEAPON,  "",           -2, 5.0, 0.35,  0.0,   false},
    {"loi_dieu",   A::Feet,   T::Own,    {1.0f, 0.78f, 0.08f},  1.15f, S::OrTarget, false, BOW,            "loi_dieu",   -2, 5.0, 0.35,  0.0,   false},
    {"rirez_long", A::Feet,   T::Own,    {0.04f, 0.82f, 0.5f},  1.15f, S::AsSent,   false, DEFAULT_WEAPON, "rirez_long", -2, 5.0, 0.35,  0.0,   false},
    {"kiem_ha",    A::Feet,   T::Own,    {1.0f, 0.8f, 0.34f},   1.0f,  S::AsSent,   false, DEFAULT_WEAPON, "kiem_ha",    -1, 5.5, 0.38,  0.0,   false},
    {"kiem_tran",  A::Feet,   T::Own,    {1.0f, 0.79f, 0.3f},   1.0f,  S::AsSent,   false, DEFAULT_WEAPON, "tru_tien",   -1, 6.0, 0.4,   0.0,   false},
    {"kinh_hong",  A::Raised, T::Own,    {0.05f, 0.92f, 0.62f}, 1.0f,  S::AsSent,   false, DEFAULT_WEAPON, "kinh_hong",  -5, 0.0, 0.0,   0.035, true},
    {"cu_kiem",    A::Target, T::Weapon, NONE,                  1.15f, S::None,     false, DEFAULT_WEAPON, "cu_kiem",    -4, 9.0, 0.45,  0.06,  true},
    {"van_kiem",   A::Feet,   T::Weapon, NONE,                  1.15f, S::AsSent,   false, DEFAULT_WEAPON, "van_kiem",   -4, 0.0, 0.0,   0.0,   true},
}};

eng::Color weapon_color(int weapon_type) {
    // Type 9 gets the fan's colour, type -1 that of no weapon.
    return WEAPON_COLORS[size_t(std::clamp(weapon_type, 0, int(WEAPON_COLORS.size()) - 1))];
}

std::string_view element_prefix(int element) {
    return ELEMENT_PREFIXES[size_t(std::clamp(element, 0, int(ELEMENT_PREFIXES.size()) - 1))];
}

const SignatureRow* signature_of(int weapon_type, int skill) {
    // Must come before the lookup: skill 0 would otherwise become a huge unsigned index.
    if (!in_weapons(weapon_type) || skill < 1 || skill > 7) return nullptr;
    const std::string_view kind = SIGNATURE_KINDS[size_t(weapon_type - 1)][size_t(skill - 1)];
    if (kind.empty()) return nullptr;
    auto it = std::find_if(SIGNATURES.begin(), SIGNATURES.end(), [&](const SignatureRow& r) { return r.kind == kind; });
    // A kind without a row also gives null, which the caller treats as a plain cast.
    return it == SIGNATURES.end() ? nullptr : &*it;
}

std::string_view beast_sound(int weapon_type) {
    return in_weapons(weapon_type) ? BEAST_SOUNDS[size_t(weapon_type)] : std::string_view();
}

std::string_view cast_sound(int weapon_type) {
    return in_weapons(weapon_type) ? CAST_SOUNDS[size_t(weapon_type)] : std::string_view();
}

}  // namespace quil_combat
