#pragma once
// What the HUD's skill buttons take from the game data: the hotbar's order, the default second
// skill page, a skill's icon and the two tooltip texts. Never instanced. Skill lists are
// QuilDefs::skills records (copies); skills of equal unlock level keep their list order.
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "game/hud/quil_hud_settings.h"

class QuilSkillBook {
public:
    QuilSkillBook() = delete;

    /** A skill's unlock level: "unlock", 1 when absent. */
    static int unlock_of(const eng::Json& skill);
    /** The ids above 0, lowest unlock level first: the skills on the hotbar's keys 1 to 7. */
    static std::vector<int> hotbar_order(const eng::Json& skills);
    static std::vector<int> hotbar_order(int sect, int branch);
    /** The ids (0 when absent) lowest unlock first, padded with 0 to eight: the fifth to eighth. */
    static QuilSkillPage default_page2(const eng::Json& skills);
    static QuilSkillPage default_page2(int sect, int branch);
    /** assets/icons/skill_b<weapon type>_<id>.png: weapon type 0 without a sect, else the
     *  branch's "weaponType" (5 when absent); the id clamped to 0..7. */
    static std::string skill_icon_path(int sect, int branch, int skill_id);
    /** The slot's tooltip, with the battle cry when the skill has one. */
    static std::string slot_tooltip(const eng::Json& skill);
    /** The hotbar key's tooltip. */
    static std::string hotbar_tooltip(const eng::Json& skill, int key);
};
