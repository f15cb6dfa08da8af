#pragma once
// What a talk with a character means, decided in a fixed order: a step of the opening story, a
// sect daily quest, a village side quest, a rotating daily remark, then the character's own
// answer (a shop, the recruiting elder, a line). Quest requests go out from the conversation's
// completion, so the server hears of a step only once the player has read to the end; only a
// collect spot, a daily spot and the elder in town send at once. Also the world view's taps on
// characters, quest spots and monsters. Daily and side quests and remarks: quil_talk_quests.cpp.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "game/core/quil_dialogue.h"

class QuilMain;

class QuilTalk {
public:
    static constexpr double NPC_TAP_REACH = 130.0;  /**< px: a tapped character talks */
    static constexpr double SPOT_REACH = 220.0;     /**< px: a tapped quest spot counts */

    explicit QuilTalk(QuilMain& main) : _main(main) {}
    QuilTalk(const QuilTalk&) = delete;
    QuilTalk& operator=(const QuilTalk&) = delete;

    // ---- taps and talks (quil_talk.cpp) ----------------------------------------------------
    void _on_npc_tapped(std::string_view npc_id);
    /** The monster becomes the chosen target and the selection; an approach stops; no attack. */
    void _on_monster_tapped(const eng::Json& id);
    /** A quest_spot record, tapped or taken by the interact action. */
    void _on_spot_tapped(const eng::Json& spot);
    void _talk_npc(std::string_view npc_id);
    void _talk_elder();
    std::string _hua_lao_line() const;

    // ---- daily and side quests, remarks (quil_talk_quests.cpp) -------------------------------
    /** Whether the sect daily quests took the talk. */
    bool _talk_daily_npc(std::string_view npc_id);
    /** The character's daily quests in list order; valid until the state next changes. */
    std::vector<const eng::Json*> _daily_quests_for_npc(std::string_view npc_id) const;
    /** The first side quest of the character, or an empty record. */
    const eng::Json& _side_quest_for(std::string_view npc_id) const;
    /** The character's next daily remark for the level's stage; the count advances with each. */
    std::optional<QuilDialogueLine> _npc_daily_line(std::string_view npc_id);

    /** Daily remarks picked per character in this run, across the level stages; never cleared. */
    std::map<std::string, int, std::less<>> _npc_talk_counts;

private:
    /** The opening story's steps: hand-in, talk quest, giver. */
    bool _talk_story(std::string_view id);
    /** The giver of quest q (number n), whose talk the story takes. */
    void _talk_giver(const eng::Json& q, int n, std::string_view id);
    bool _talk_side_quest(std::string_view id);
    /** The character's own answer, by id. */
    void _talk_by_id(std::string_view id);
    /** One line as its own conversation, without completion. */
    void _say(std::string_view speaker, std::string_view text);

    QuilMain& _main;
};
