#pragma once
// Every conversation goes through one queue: its lines are shown one at a time in the HUD's
// dialogue box, and its one completion runs once the player has advanced past the last line, so
// a quest request made there reaches the server only after the whole conversation was read. A
// new conversation drops the old one with its completion. Also here (quil_interact.cpp): the
// interact button's prompt, the action behind it and the E key, and the first-level ceremony.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"

class QuilMain;

/** One line of a conversation; speaker "" is narration. */
struct QuilDialogueLine {
    std::string speaker;
    std::string text;
};

class QuilDialogue {
public:
    /** Runs once after the last line. It must capture values, never references into the
     *  player's state, which a "self" merge may replace before the player reads to the end. */
    using Done = std::function<void()>;

    static constexpr double POINT_REACH = 220.0;    /**< px: a quest point offered and taken */
    static constexpr double ELDER_OFFER = 220.0;    /**< px: the elder's trial offered */
    static constexpr double ELDER_REACH = 240.0;    /**< px: the elder's trial started */
    static constexpr double NEAREST_OFFER = 150.0;  /**< px: the nearest character offered */
    static constexpr double NEAREST_REACH = 170.0;  /**< px: the nearest character talked to */
    static constexpr int TRIAL_LEVEL = 9;           /**< the recruitment takes players from here */
    static constexpr double CEREMONY_T = 3.0;       /**< s of repeated level-up effects */

    explicit QuilDialogue(QuilMain& main) : _main(main) {}
    QuilDialogue(const QuilDialogue&) = delete;
    QuilDialogue& operator=(const QuilDialogue&) = delete;

    // ---- the queue (quil_dialogue.cpp) -----------------------------------------------------
    /** Starts a conversation in place of any other; an empty one runs done at once. */
    void _show_dialogue(std::vector<QuilDialogueLine> lines, Done done = {});
    /** The next line, or: hide the box, then run the completion (cleared first, so it runs once
     *  and may start a conversation of its own). */
    void _dialogue_next_line();
    /** The player's request to go on: a line still typing is only finished. */
    void _dialogue_advance();
    /** Esc: the box hides and the rest of the conversation, completion included, is dropped. */
    void _dialogue_close();
    /** The first cultivation level: banner, effects for 3 s, one narration line. */
    void _cultivation_ceremony();

    std::deque<QuilDialogueLine> _dialogue_queue;  /**< lines not yet shown */
    Done _dialogue_done;                            /**< the completion, or none */

    // ---- interact (quil_interact.cpp) ------------------------------------------------------
    /** What the interact button offers here; the prompt and the action share it. */
    enum class Interact { None, QuestPoint, QuestNpc, Elder, Nearest };
    struct Choice {
        Interact kind = Interact::None;
        std::string npc_id;  /**< QuestNpc, Elder, Nearest */
        std::string text;    /**< the prompt; "" with None */
    };
    /** Whether the action may fall back on the nearest character (the skeleton's talk may not). */
    enum class NearestStep { Yes, No };

    /** Refills the kept choice in place (every frame: no allocation once its texts fit). */
    const Choice& _interact_choice();
    /** The interact button's text, handed to the HUD only when it changes. */
    void _update_interact_prompt();
    /** The HUD's interact button and the E key. */
    void _on_interact(NearestStep nearest = NearestStep::Yes);

private:
    /** The current quest's "reach"/"kill_reach" point, when it is on this map within reach. */
    bool _live_quest_point(const eng::Json& q, eng::Vec2& at) const;
    /** On "assembly", without a sect, from level 9, nearer the elder than reach px. */
    bool _elder_within(double reach) const;
    /** Nothing offered: the elder within 240 px, else the nearest character within 170 px. */
    void _interact_fallback();
    /** The skeleton's form: the quest point as a spot tap, else the elder. */
    void _interact_without_nearest();

    QuilMain& _main;
    Choice _choice;
    std::string _prompt_shown;  /**< the text the HUD's button has */
};
