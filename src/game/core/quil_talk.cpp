// The taps on characters, quest spots and monsters, the talk decision, the story's steps in it,
// the recruiting elder and the village chief.
#include "game/core/quil_talk.h"

#include <charconv>
#include <cstdio>

#include "game/core/quil_main.h"
#include "game/core/quil_talk_lines.h"
#include "game/net/quil_requests.h"

using eng::Json;
using eng::read_view;
using Req = QuilRequests;
namespace L = QuilTalkLines;

namespace {

// An x of -90000 or less stands for a character without a known place. _on_npc_tapped skips its
// distance check for such a position instead of measuring from it.
bool known(eng::Vec2 p) { return p.x > -90000.0f; }

// Passes three numbers whatever the format uses; surplus arguments are ignored, so a text with two
// %d can leave out c. The format may hold at most three %d and no other placeholder. The buffer
// counts bytes, not letters, and a longer result is cut at 159 bytes, which matters for Vietnamese
// text where many letters take two or three.
std::string format_line(const char* fmt, int a, int b, int c = 0) {
    char line[160];
    std::snprintf(line, sizeof line, fmt, a, b, c);
    return line;
}

}  // namespace

// ---- taps ---------------------------------------------------------------------------------------

void QuilTalk::_on_npc_tapped(std::string_view npc_id) {
    // Taps made outside the game or while dead are dropped without a hint. The reach check below
    // also belongs to the tap: _talk_npc has none, so other callers must decide about distance
    // themselves.
    if (!_main._in_game || _main._dead) return;
    const eng::Vec2 at = _main.world->npc_pos(npc_id);
    // The limit itself still counts as near: at 130 px the character talks, at 131 px the player
    // gets the hint. A character without a known position talks at any distance.
    if (known(at) && at.distance_to(_main.self_pos) > NPC_TAP_REACH) {
        _main.hud->toast(L::WALK_TO_NPC);
        return;
    }
    _talk_npc(npc_id);
}

void QuilTalk::_on_monster_tapped(const Json& id) {
    // The same id goes to casting and to the world, so the attack target and the selection name
    // one monster; change both together.
    _main.casting._target_id = id;
    _main.world->set_selected_monster(id);
    _main.motion._approach_target = false;
}

void QuilTalk::_on_spot_tapped(const Json& spot) {
    QuilMain& m = _main;
    if (!m._in_game || m._dead) return;
    // A spot record without coordinates is measured from the map origin.
    const eng::Vec2 at{eng::read_float(spot, "x", 0.0f), eng::read_float(spot, "y", 0.0f)};
    if (at.distance_to(m.self_pos) > SPOT_REACH) {
        m.hud->toast(L::WALK_TO_SPOT);
        return;
    }
    // Daily spots are handled before the opening quest is looked up, so they also work when no
    // story quest is current. They send at once, with an empty string in place of a null id.
    if (read_view(spot, "kind") == "daily") {
        const Json& id = eng::read_any(spot, "dailyId");
        m.net->send(Req::daily_quest_spot(id.is_null() ? std::string() : eng::id_text(id)));
        return;
    }
    const Json& q = m._current_opening_quest();
    // Other spots belong to the opening story, so without a current quest the tap does nothing.
    if (q.empty()) return;
    const int n = eng::read_int(q, "n", 0);
    const Json& obj = eng::read_obj(q, "objective");
    const std::string_view type = read_view(obj, "type");
    // The quest number is captured by value: the completion reports the quest that was tapped,
    // even if the state has moved on while the player was reading.
    const auto advance = [this, n] { _main.net->send(Req::story_advance(n)); };
    if (type == "reach") {
        m.dialogue._show_dialogue({{m.story._quest_npc_name(q), m.story._resolve_text(read_view(q, "dialogue"))}},
                                  advance);
    } else if (type == "kill_reach") {
        std::vector<QuilDialogueLine> lines = m.story._resolve_dialogue(eng::read_arr(q, "dialogueCutscene"));
        // A quest without a cutscene still needs a line to open the conversation that carries the
        // advance. It falls back to the objective's label, then to the quest's title, spoken by
        // nobody.
        if (lines.empty()) lines.push_back({"", m.story._resolve_text(read_view(obj, "label", read_view(q, "title")))});
        m.dialogue._show_dialogue(std::move(lines), advance);
    } else {
        // Remaining objective types open no conversation. The request carries the spot's index so
        // that several spots of one quest can be told apart; a spot without an index sends 0.
        m.net->send(Req::story_advance_spot(n, eng::read_int(spot, "index", 0)));
    }
}

// ---- the talk decision --------------------------------------------------------------------------

void QuilTalk::_talk_npc(std::string_view npc_id) {
    // The chain stops at the first step that returns true, so each step may do so only after it
    // has opened a conversation. Since the remark is picked after the chain, a talk taken by a
    // quest leaves the remark count alone.
    if (_talk_story(npc_id) || _talk_daily_npc(npc_id) || _talk_side_quest(npc_id)) return;
    // The remark is picked, and its count advances, on every map; it is said only in the village.
    std::optional<QuilDialogueLine> remark = _npc_daily_line(npc_id);
    if (remark && _main.world->map_id() == "village") {
        _main.dialogue._show_dialogue({std::move(*remark)});
        return;
    }
    // Reached in the village when the character has no remark for the level's stage, and on other
    // maps whenever no quest took the talk.
    _talk_by_id(npc_id);
}

bool QuilTalk::_talk_story(std::string_view id) {
    QuilMain& m = _main;
    const Json& q = m._current_opening_quest();
    if (q.empty()) return false;
    const int n = eng::read_int(q, "n", 0);
    const std::string_view type = read_view(eng::read_obj(q, "objective"), "type");
    const int phase = eng::read_int(m._state(), "storyPhase", 0);
    const std::string map = m.world->map_id();
    // The character and the map must both match: the right person met on another map does not take
    // the hand-in.
    const bool at_return = m.story._quest_npc_matches(read_view(q, "returnNpc"), id) && read_view(q, "returnMap") == map;
    // Hand-in is tested before the giver, so a character who is both answers with the return lines
    // once the objective is done. Phase 1 marks that; a talk objective needs no phase because this
    // conversation is the objective. Guide quests skip this branch and advance through
    // _talk_giver.
    if (n > QuilStory::GUIDE_QUESTS && at_return && (phase == 1 || type == "talk")) {
        // The id arrives as a view, while the completion runs after this call has returned, so the
        // lambda needs a string of its own.
        const std::string npc(id);
        m.dialogue._show_dialogue(m.story._resolve_dialogue(eng::read_arr(q, "dialogueReturn")),
                                  [this, n, npc] { _main.net->send(Req::story_advance_npc(n, npc)); });
        return true;
    }
    if (!m.story._quest_npc_matches(read_view(q, "npc"), id)) return false;
    // A missing giverMap falls back to the quest's map, and a missing map to the current one, so a
    // quest that names neither can be taken up on any map.
    const bool on_giver_map = read_view(q, "giverMap", read_view(q, "map", map)) == map;
    // A guide quest's giver also answers on the quest's own map, even when giverMap names a
    // different one. Later quests answer on the giver's map alone.
    const bool guide_on_map = n <= QuilStory::GUIDE_QUESTS && read_view(q, "map", map) == map;
    if (!on_giver_map && !guide_on_map) return false;
    _talk_giver(q, n, id);
    return true;
}

void QuilTalk::_talk_giver(const Json& q, int n, std::string_view id) {
    QuilMain& m = _main;
    const Json& state = m._state();
    if (n > QuilStory::GUIDE_QUESTS) {
        // The story proper hands out its quests by itself: talking to the giver sends nothing.
        const int level = eng::read_int(state, "level", 0);
        const int min_level = eng::read_int(q, "minLevel", 0);
        std::vector<QuilDialogueLine> lines = m.story._resolve_dialogue(eng::read_arr(q, "dialogueAccept"));
        // The level test comes before the phase test, so a player below the level sees the accept
        // lines followed by the requirement, even in phase 1.
        if (level < min_level) {
            lines.push_back({"", format_line("Cần Lv%d để làm nhiệm vụ này (bạn đang Lv%d).", min_level, level)});
        } else if (eng::read_int(state, "storyPhase", 0) == 1) {
            // Replaces the accept lines rather than adding to them: with the objective done, the
            // giver just sends the player on to the return character.
            lines = {{m.story._quest_npc_name(q),
                      "Mục tiêu đã xong. Về gặp " + m.story._quest_npc_name(q, true) + " để trả nhiệm vụ."}};
        }
        m.dialogue._show_dialogue(std::move(lines));
        return;
    }
    const QuilDialogueLine said{m.story._quest_npc_name(q), m.story._resolve_text(read_view(q, "dialogue"))};
    const Json& obj = eng::read_obj(q, "objective");
    const std::string_view type = read_view(obj, "type");
    const std::string npc(id);
    if (type == "talk" || type == "items") {
        m.dialogue._show_dialogue({said}, [this, n, npc] { _main.net->send(Req::story_advance_npc(n, npc)); });
    } else if (type == "action") {
        const int target = eng::read_int(obj, "target", 1);
        // The attack count is valid for one quest number. If casting counted for a different
        // quest, the count starts from 0 here instead of carrying over.
        const int count = m.casting._action_quest_n == n ? m.casting._action_count : 0;
        if (count >= target) {
            m.dialogue._show_dialogue(
                {said}, [this, n, npc, count] { _main.net->send(Req::story_advance_npc_count(n, npc, count)); });
        } else {
            // Below the target nothing is sent; the extra narration line shows the progress. With
            // a target of 3 and 2 attacks counted it reads (2/3), and after the third attack the
            // next talk takes the branch above and sends 3 with the advance.
            m.dialogue._show_dialogue(
                {said, {"", format_line("Đứng gần đây, bấm nút Đánh %d lần (%d/%d), rồi nói chuyện lại.", target,
                                        count, target)}});
        }
    } else {
        // Other objectives advance elsewhere, such as reach spots in _on_spot_tapped, so the giver
        // repeats the quest's line and sends nothing.
        m.dialogue._show_dialogue({said});
    }
}

void QuilTalk::_talk_by_id(std::string_view id) {
    QuilMain& m = _main;
    if (id == "shopkeeper" || id == "peddler" || id == "herbalist" || id == "blacksmith") {
        m._sync_panels();
        m.panels->open_panel("shop");
    } else if (id == "skeleton") {
        // Never the nearest character: that could only lead back here.
        m.dialogue._on_interact(QuilDialogue::NearestStep::No);
    } else if (id == "elder") {
        _talk_elder();
    } else if (id == "hua_lao") {
        _say(L::CHIEF, _hua_lao_line());
    } else if (id == "luc_dang") {
        _say(L::LUC_DANG, m.story_step < 20 ? L::LUC_DANG_LAMP : L::LUC_DANG_THANKS);
    } else if (id == "lao_uc") {
        _say(L::LAO_UC, L::LAO_UC_REGISTER);
    } else if (id == "to_hoang") {
        _say(L::TO_HOANG, L::TO_HOANG_MARKET);
    } else if (id.starts_with("sect_rep_")) {
        // The prefix is 9 characters long, so "sect_rep_3" leaves "3".
        const std::string_view digits = id.substr(9);
        int sect = 0;
        const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), sect);
        // Both tests are needed: from_chars reports an error for an empty tail, but reads "3a" as
        // 3 and stops at the letter. Such ids get no answer, and neither does a number that
        // matches no sect.
        if (err != std::errc() || end != digits.data() + digits.size()) return;
        for (const Json& s : m.defs().sects()) {
            if (eng::read_int(s, "id", -1) != sect) continue;
            m.hud->toast(eng::read_str(s, "name") + " — " + eng::read_str(s, "philosophy"));
            return;
        }
    } else {
        // An empty speaker makes the line narration. Ids without a branch of their own all end up
        // with the general villager line.
        _say("", id == "woodcutter" ? L::WOODCUTTER
                 : id == "hunter"   ? L::HUNTER
                 : id == "child_f"  ? L::CHILD_F
                 : id == "old_woman" ? L::OLD_WOMAN
                                     : L::VILLAGER);
    }
}

void QuilTalk::_say(std::string_view speaker, std::string_view text) {
    _main.dialogue._show_dialogue({{std::string(speaker), std::string(text)}});
}

// ---- the elder and the chief --------------------------------------------------------------------

void QuilTalk::_talk_elder() {
    QuilMain& m = _main;
    const Json& state = m._state();
    const std::string map = m.world->map_id();
    // Recruiting needs a player without a sect who has reached TRIAL_LEVEL. On the assembly map
    // anyone else falls through to the last branch and gets the elder's general advice.
    const bool recruit =
        eng::read_int(state, "sect", 0) == 0 && eng::read_int(state, "level", 0) >= QuilDialogue::TRIAL_LEVEL;
    if (map == "assembly" && recruit) {
        // After the trial the elder opens the sect choice in place of the invitation. Without a
        // choice panel the talk ends silently, so the trial is not offered a second time.
        if (eng::read_bool(state, "trialDone")) {
            if (m.sect_choice) m.sect_choice->show_choice(eng::read_str(state, "gender", "m"));
            return;
        }
        m.dialogue._show_dialogue({{std::string(L::ELDER), std::string(L::ELDER_TRIAL_OPEN)},
                                   {std::string(L::ELDER), std::string(L::ELDER_TRIAL_READY)}},
                                  [this] {
                                      // Runs once the invitation has been read to the end, so the
                                      // request and the toast wait for the player.
                                      _main.net->send(Req::trial_start());
                                      _main.hud->toast(L::TRIAL_STARTED);
                                  });
    } else if (map == "town") {
        // Sent before the lines open, so the talk counts even if the player does not finish
        // reading.
        m.net->send(Req::talk());
        m.dialogue._show_dialogue({{std::string(L::ELDER), std::string(L::ELDER_TOWN_OMEN)},
                                   {std::string(L::ELDER), std::string(L::ELDER_TOWN_RECRUIT)}});
    } else {
        _say(L::ELDER, L::ELDER_ELSEWHERE);
    }
}

// Describes the current opening quest by title and description, with placeholders resolved by the
// story. Without a current quest the chief says farewell.
std::string QuilTalk::_hua_lao_line() const {
    const Json& q = _main._current_opening_quest();
    if (q.empty()) return std::string(L::CHIEF_FAREWELL);
    return "Việc trước mắt: " + _main.story._resolve_text(read_view(q, "title")) + ". " +
           _main.story._resolve_text(read_view(q, "desc"));
}
