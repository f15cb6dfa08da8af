// The interact button: what it offers here (the prompt, every frame) and what pressing it or E
// does. Both read one choice, so the button never names something the press does not reach.
#include <string>

#include "game/core/quil_dialogue.h"
#include "game/core/quil_main.h"
#include "game/core/quil_story_lines.h"

using eng::Json;
using eng::read_view;
namespace L = QuilStoryLines;

namespace {

bool point_objective(const Json& q) {
    const std::string_view type = read_view(eng::read_obj(q, "objective"), "type");
    return type == "reach" || type == "kill_reach";
}

}  // namespace

bool QuilDialogue::_live_quest_point(const Json& q, eng::Vec2& at) const {
    if (!point_objective(q)) return false;
    const Json& obj = eng::read_obj(q, "objective");
    // The objective's own map wins; the quest's map is used only when the objective names none.
    if (read_view(obj, "map", read_view(q, "map")) != _main.world->map_id()) return false;
    // Missing coordinates become -9999, which puts the point out of reach of ordinary positions.
    // The output is written before the distance test, so it means something only when the result
    // is true.
    at = {eng::read_float(obj, "x", -9999.0f), eng::read_float(obj, "y", -9999.0f)};
    return at.distance_to(_main.self_pos) < POINT_REACH;
}

bool QuilDialogue::_elder_within(double reach) const {
    const Json& state = _main._state();
    // A missing level reads as 0 and fails the test, so an empty state never offers the trial.
    if (eng::read_int(state, "sect", 0) != 0 || eng::read_int(state, "level", 0) < TRIAL_LEVEL) return false;
    if (_main.world->map_id() != "assembly") return false;
    const eng::Vec2 elder = _main.world->npc_pos("elder");
    // An x of -90000 or less is treated as no elder here, whatever the reach.
    return elder.x > -90000.0f && elder.distance_to(_main.self_pos) < reach;
}

const QuilDialogue::Choice& QuilDialogue::_interact_choice() {
    // Each call rewrites this one object, so a reference from an earlier call shows the newest
    // choice. Copy whatever must outlive the next call.
    Choice& c = _choice;
    c.kind = Interact::None;
    c.npc_id.clear();
    c.text.clear();
    QuilMain& m = _main;
    if (m._dead || m.hud->dialogue_open()) return c;
    const Json& q = m._current_opening_quest();
    eng::Vec2 point;
    // The order of the tests is the priority: quest point, quest character, elder, nearest
    // character. A player standing close to both a quest point and the elder is offered the quest
    // point.
    if (_live_quest_point(q, point)) {
        c.kind = Interact::QuestPoint;
        m.story._append_resolved(c.text, read_view(q, "title", L::EXPLORE));
        return c;
    }
    const std::string quest_npc = m.story._quest_interact_npc();
    if (!quest_npc.empty()) {
        c.kind = Interact::QuestNpc;
        c.npc_id = quest_npc;
        c.text = L::TALK_PREFIX;
        const bool ret = eng::read_int(m._state(), "storyPhase", 0) == 1;
        m.story._append_resolved(c.text, QuilStory::_quest_npc_raw_name(q, ret));
        return c;
    }
    if (_elder_within(ELDER_OFFER)) {
        c.kind = Interact::Elder;
        c.npc_id = "elder";
        c.text = L::TRIAL_OFFER;
        return c;
    }
    const QuilNpcNear near = m.world->nearest_npc(m.self_pos, NEAREST_OFFER);
    if (near.found) {
        c.kind = Interact::Nearest;
        c.npc_id = near.id;
        c.text = L::TALK_PREFIX;
        c.text += near.name.empty() ? L::NO_NAME : near.name;
    }
    return c;
}

void QuilDialogue::_update_interact_prompt() {
    const Choice& c = _interact_choice();
    // Texts are compared, not kinds or ids, so two characters with the same prompt cause no HUD
    // call. When nothing is offered the text is empty, and that is sent once to clear the button.
    if (c.text == _prompt_shown) return;
    _prompt_shown = c.text;
    _main.hud->set_interact(_prompt_shown);
}

void QuilDialogue::_on_interact(NearestStep nearest) {
    QuilMain& m = _main;
    // An open conversation takes the press before the death check, so a dead player can still read
    // on.
    if (m.hud->dialogue_open()) {
        _dialogue_advance();
        return;
    }
    if (m._dead) return;
    if (nearest == NearestStep::No) {
        _interact_without_nearest();
        return;
    }
    const Choice& c = _interact_choice();
    const std::string id = c.npc_id;  // the talk may ask for the choice again
    switch (c.kind) {
        case Interact::QuestPoint: {
            // The choice does not store the point, so its position is read again from the current
            // quest.
            const Json& obj = eng::read_obj(m._current_opening_quest(), "objective");
            m.talk._on_spot_tapped({{"x", eng::read_num(obj, "x", 0.0)}, {"y", eng::read_num(obj, "y", 0.0)}, {"index", 0}});
            return;
        }
        case Interact::QuestNpc:
        case Interact::Nearest: m.talk._talk_npc(id); return;
        case Interact::Elder: m.talk._talk_elder(); return;
        case Interact::None: break;
    }
    _interact_fallback();
}

// Reached only when the choice was None. The reaches are slightly wider than those of the prompt:
// a character 160 px away shows no prompt (limit 150) but still answers the press (limit 170).
void QuilDialogue::_interact_fallback() {
    QuilMain& m = _main;
    if (_elder_within(ELDER_REACH)) {
        m.talk._talk_elder();
        return;
    }
    const QuilNpcNear near = m.world->nearest_npc(m.self_pos, NEAREST_REACH);
    if (near.found) m.talk._talk_npc(std::string(near.id));
}

void QuilDialogue::_interact_without_nearest() {
    QuilMain& m = _main;
    const Json& q = m._current_opening_quest();
    // Unlike _live_quest_point, this tests neither map nor distance: any point objective is passed
    // on as a tap, and the elder is then not tried. A missing coordinate falls back to the
    // player's own position.
    if (point_objective(q)) {
        const Json& obj = eng::read_obj(q, "objective");
        m.talk._on_spot_tapped({{"x", eng::read_num(obj, "x", m.self_pos.x)},
                                {"y", eng::read_num(obj, "y", m.self_pos.y)},
                                {"index", 0}});
        return;
    }
    if (_elder_within(ELDER_REACH)) m.talk._talk_elder();
}
