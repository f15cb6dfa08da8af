#pragma once
// The main controller's reading of the opening story: which quest points are marked on the map,
// what the objective strip and the quest tracker say, whether the attack button pulses, which
// quest character may be talked to here, the arrival narration and quest 20's battle dialogue,
// and the two name placeholders of every quest text. The server owns the progress; everything
// here is recomputed from the player's state at each event, so it never drifts from it.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "game/core/quil_dialogue.h"

class QuilMain;

class QuilStory {
public:
    static constexpr int GUIDE_QUESTS = 8;          /**< quests 1..8 teach the game */
    static constexpr int BATTLE_QUEST = 20;         /**< the one quest with a battle dialogue */
    static constexpr double NPC_REACH = 240.0;      /**< px within which a quest character talks */
    static constexpr std::string_view NO_NAME = "Đạo hữu";  /**< the player's name when absent */

    explicit QuilStory(QuilMain& main) : _main(main) {}
    QuilStory(const QuilStory&) = delete;
    QuilStory& operator=(const QuilStory&) = delete;

    // ---- placeholders and quest characters -------------------------------------------------
    /** "{SP}" becomes the sect master's name, "{TÊN}" the player's. */
    std::string _resolve_text(std::string_view text) const;
    /** The same, appended to out (the per-frame prompt reuses one buffer). */
    void _append_resolved(std::string& out, std::string_view text) const;
    /** The record entries of a dialogue list as lines, placeholders resolved; others dropped. */
    std::vector<QuilDialogueLine> _resolve_dialogue(const eng::Json& lines) const;
    /** "sect_master" is the player's own sect's representative; other ids must be equal. */
    bool _quest_npc_matches(std::string_view want, std::string_view got) const;
    /** The quest character's name, resolved: with ret the return character's. */
    std::string _quest_npc_name(const eng::Json& q, bool ret = false) const;
    /** The same before resolving: a view into the quest record. */
    static std::string_view _quest_npc_raw_name(const eng::Json& q, bool ret);
    /** "sect_master" becomes "sect_rep_" and the own sect, at least 1; other ids stay. */
    std::string _resolve_quest_npc(std::string_view npc_id) const;

    // ---- what the player sees of the story -------------------------------------------------
    /** Rebuilds the quest points and hands them to the world view. */
    void _derive_story_phase();
    /** Rewrites the objective strip, the quest tracker and the attack highlight. */
    void _update_objective();
    /** The quest character the player may talk to right here, resolved; "" when none. */
    std::string _quest_interact_npc() const;
    /** The narration on entering the village at step 0 or the cave at step 1. */
    void _maybe_intro_dialogue();
    /** Quest 20's battle dialogue, on its first arrival on "map3" in this run. */
    void _maybe_battle_dialogue();

    /** The quest numbers whose battle dialogue was shown in this run; never cleared. */
    std::set<int> _battle_dialogue_shown;

private:
    /** The strip's text for the current quest q. */
    std::string _strip_text(const eng::Json& q) const;
    /** " → Ở <map> (…)" when the quest leads to another map, else "". */
    std::string _destination_suffix() const;
    /** The story spots of the current quest, appended to spots. */
    void _add_story_spots(eng::Json& spots, const eng::Json& q, std::string_view map) const;
    /** The next spot of each active daily "spots" quest on this map, appended to spots. */
    void _add_daily_spots(eng::Json& spots, std::string_view map) const;

    QuilMain& _main;
};
