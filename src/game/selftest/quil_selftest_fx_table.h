#pragma once
// The ten skill modes of the effects as data: one row per mode gives its scene (level, sect,
// look, formation, wolves), the cast (skill, target, battle cry, the kind it must leave live),
// what the skill's definition must hold, the timeline of waits, hits and captures, and the HUD
// cooldown the sword finishes start. One procedure (quil_selftest_fx_modes.cpp) plays every row.
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

struct QuilFxModeRow {
    static constexpr int UNCHECKED = INT_MIN;  /**< a definition number the mode does not check */

    /** One step of the timeline: a wait, then a hit when hit_target is set, then a capture
     *  when it has a name. */
    struct Step {
        double wait;               /**< s */
        std::string_view capture;  /**< file name; empty: none */
        int hit_target = 0;        /**< the wolf hit; 0: no hit */
        int64_t dmg = 0;
        bool crit = false;
        bool explode = false;      /**< "markExplode": a finishing hit */
        int64_t hp_left = 0;
    };
    /** What the skill's definition must hold; a missing "maxTargets" reads -1. */
    struct Expect {
        std::string_view name;
        int unlock = UNCHECKED;
        int max_targets = UNCHECKED;
        int range = UNCHECKED;
        int aoe = UNCHECKED;
    };
    /** The sword modes with a finish: the cooldown started after the cast and the hotbar key
     *  whose cooldown label is read at the end. */
    struct Finish {
        int skill = 0;  /**< 0: not a finishing mode */
        double cd = 0;  /**< s */
        int key = -1;   /**< index into the hotbar's keys */
        std::string_view label;  /**< its name in the closing line: "cd_label6" */
        bool order = false;  /**< the definition line shows, and the verdict checks, the hotbar order */
    };

    std::string_view flag;   /**< "--kiem-ha-only" */
    std::string_view tag;    /**< the prefix of its lines: "kiem_ha" */
    std::string_view words;  /**< the verdict's words before OK / FAIL */
    std::string_view kind;   /**< the effect the cast must leave live at once */
    std::string_view formation;  /**< quil_formations name: player, camera and wolves */
    int level, sect;
    int weapon_type, tier, grade, enhance, robe_tier;
    int first_id, wolf_level;
    int64_t hp;              /**< each wolf's hp and hpMax; the hits' targetHpMax */
    int skill, target;
    std::string_view shout;
    Expect expect;
    std::span<const Step> timeline;
    Finish finish{};
    bool no_lotus = false;   /**< the cast must not leave a "lotus" live either */
    bool beasts = false;     /**< the four beasts' pass after the timeline */
};

namespace quil_fx_table {

inline constexpr size_t COUNT = 10;
/** The rows in the order of the run's mode table. */
const std::array<QuilFxModeRow, COUNT>& rows();
/** The row of that flag; null when none. */
const QuilFxModeRow* find(std::string_view flag);

}  // namespace quil_fx_table
