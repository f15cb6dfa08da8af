// The opening story as the player's state tells it: placeholders, quest characters, quest
// points, the objective strip and tracker, the arrival narration and the battle dialogue.
#include "game/core/quil_story.h"

#include <algorithm>
#include <cstdio>

#include "game/core/quil_main.h"
#include "game/core/quil_story_lines.h"

using eng::Json;
using eng::read_view;

namespace {

std::string_view objective_type(const Json& q) { return read_view(eng::read_obj(q, "objective"), "type"); }

bool highlights_attack(std::string_view type) {
    return type == "kill" || type == "boss" || type == "action" || type == "kill_reach";
}

}  // namespace

// ---- placeholders and quest characters ----------------------------------------------------------

void QuilStory::_append_resolved(std::string& out, std::string_view text) const {
    // Works through the text from left to right, copying up to the nearest placeholder and then
    // its replacement. Inserted names are not searched again, so a player name that contains
    // "{SP}" stays as typed.
    static constexpr std::string_view SP = "{SP}";
    static constexpr std::string_view NAME = "{TÊN}";
    std::string_view name = read_view(_main._state(), "name");
    if (name.empty()) name = NO_NAME;
    while (!text.empty()) {
        const size_t sp = text.find(SP);
        const size_t nm = text.find(NAME);
        // npos is the largest size_t, so the minimum is the nearer placeholder, or npos when
        // neither is left.
        const size_t at = std::min(sp, nm);
        if (at == std::string_view::npos) break;
        out.append(text.substr(0, at));
        out.append(at == sp ? _main.actions._sect_master_name() : name);
        text.remove_prefix(at + (at == sp ? SP.size() : NAME.size()));
    }
    out.append(text);
}

std::string QuilStory::_resolve_text(std::string_view text) const {
    std::string out;
    _append_resolved(out, text);
    return out;
}

std::vector<QuilDialogueLine> QuilStory::_resolve_dialogue(const Json& lines) const {
    std::vector<QuilDialogueLine> out;
    if (!lines.is_array()) return out;
    for (const Json& line : lines) {
        if (!line.is_object()) continue;
        out.push_back({_resolve_text(read_view(line, "speaker")), _resolve_text(read_view(line, "text"))});
    }
    return out;
}

// A player without a sect matches no representative here, although _resolve_quest_npc then falls
// back to "sect_rep_1".
bool QuilStory::_quest_npc_matches(std::string_view want, std::string_view got) const {
    if (want != "sect_master") return want == got;
    const int sect = eng::read_int(_main._state(), "sect", 0);
    return sect >= 1 && got == "sect_rep_" + std::to_string(sect);
}

// A quest without a returnNpcName uses the giver's name for the return as well.
std::string_view QuilStory::_quest_npc_raw_name(const Json& q, bool ret) {
    const std::string_view giver = read_view(q, "npcName");
    return ret ? read_view(q, "returnNpcName", giver) : giver;
}

std::string QuilStory::_quest_npc_name(const Json& q, bool ret) const {
    return _resolve_text(_quest_npc_raw_name(q, ret));
}

std::string QuilStory::_resolve_quest_npc(std::string_view npc_id) const {
    if (npc_id != "sect_master") return std::string(npc_id);
    return "sect_rep_" + std::to_string(std::max(1, eng::read_int(_main._state(), "sect", 0)));
}

// First chooses the one character the quest's state allows, then checks that the player is on the
// right map and close enough.
std::string QuilStory::_quest_interact_npc() const {
    const Json& q = _main._current_opening_quest();
    if (q.empty()) return {};
    const std::string_view type = objective_type(q);
    const std::string_view ret = read_view(q, "returnNpc");
    std::string_view id, map;
    // The return character counts in phase 1, and in any phase for a "talk" quest. Without a
    // returnNpc, "talk" falls to the giver and "trial_join" to the elder.
    if (!ret.empty() && (eng::read_int(_main._state(), "storyPhase", 0) == 1 || type == "talk")) {
        id = ret;
        map = read_view(q, "returnMap");
    } else if (type == "talk") {
        id = read_view(q, "npc");
        map = read_view(q, "giverMap", read_view(q, "map"));
    } else if (type == "trial_join") {
        id = "elder";
        map = "assembly";
    }
    // An empty map puts no limit on where the character is met.
    if (id.empty() || (!map.empty() && map != _main.world->map_id())) return {};
    std::string resolved = _resolve_quest_npc(id);
    const eng::Vec2 at = _main.world->npc_pos(resolved);
    // An x below -90000 marks a character who is not here. A distance of exactly 240 is already
    // too far, and the negated comparison also refuses a distance that is not a number.
    if (at.x < -90000.0f || !(at.distance_to(_main.self_pos) < NPC_REACH)) return {};
    return resolved;
}

// ---- quest points ------------------------------------------------------------------------------

void QuilStory::_derive_story_phase() {
    // The list is built from nothing and handed over even when empty, so points from an earlier
    // state are not carried along.
    Json spots = Json::array();
    const std::string map = _main.world->map_id();
    const Json& q = _main._current_opening_quest();
    // Story points belong to phase 0 only; daily ones are added in any phase.
    if (!q.empty() && eng::read_int(_main._state(), "storyPhase", 0) == 0) _add_story_spots(spots, q, map);
    _add_daily_spots(spots, map);
    _main.world->set_quest_spots(spots);
}

void QuilStory::_add_story_spots(Json& spots, const Json& q, std::string_view map) const {
    const Json& obj = eng::read_obj(q, "objective");
    const std::string_view type = read_view(obj, "type");
    const int prog = eng::read_int(_main._state(), "storyProg", 0);
    if (type == "collect" || type == "boss") {
        const Json& list = eng::read_arr(obj, "spots");
        const std::string_view fallback = read_view(obj, "map", read_view(q, "map"));
        // Every spot still to come is marked, under its position in the full list: progress 2 of 5
        // gives indexes 2, 3 and 4. The clamp keeps a negative progress from turning into a huge
        // size_t that would skip them all.
        for (size_t i = size_t(std::max(0, prog)); i < list.size(); ++i) {
            const Json& spot = list[i];
            // A spot may name its own map; otherwise the objective's applies, then the quest's.
            if (!spot.is_object() || read_view(spot, "map", fallback) != map) continue;
            spots.push_back({{"x", eng::read_num(spot, "x", 0.0)},
                             {"y", eng::read_num(spot, "y", 0.0)},
                             {"index", int(i)},
                             {"label", _resolve_text(read_view(spot, "label", read_view(obj, "label")))}});
        }
        return;
    }
    const bool reach = type == "reach" && read_view(obj, "map", read_view(q, "map")) == map;
    // The point appears only once the kills are done: with target 3, not before progress 3.
    const bool kill_reach =
        type == "kill_reach" && read_view(obj, "map") == map && prog >= eng::read_int(obj, "target", 1);
    if (!reach && !kill_reach) return;
    spots.push_back({{"x", eng::read_num(obj, "x", 0.0)},
                     {"y", eng::read_num(obj, "y", 0.0)},
                     {"index", 0},
                     {"label", _resolve_text(read_view(obj, "label", read_view(q, "title")))}});
}

void QuilStory::_add_daily_spots(Json& spots, std::string_view map) const {
    for (const Json& daily : eng::read_arr(_main._state(), "dailyQuests")) {
        if (!daily.is_object() || read_view(daily, "state") != "active") continue;
        const Json& obj = eng::read_obj(daily, "objective");
        if (read_view(obj, "type") != "spots" || read_view(obj, "map") != map) continue;
        const Json& list = eng::read_arr(obj, "spots");
        const int p = eng::read_int(daily, "progress", 0);
        // Unlike the story, a daily quest shows only its current spot. A progress equal to the
        // list's length means none is left.
        if (p < 0 || size_t(p) >= list.size()) continue;
        const Json* id = eng::find_key(daily, "id");
        // Only daily points carry "kind" and "dailyId", which tell them from story points with the
        // same index.
        spots.push_back({{"x", eng::read_num(list[size_t(p)], "x", 0.0)},
                         {"y", eng::read_num(list[size_t(p)], "y", 0.0)},
                         {"index", p},
                         {"label", read_view(obj, "label", read_view(daily, "title"))},
                         {"kind", "daily"},
                         {"dailyId", id ? eng::id_text(*id) : std::string()}});
    }
}

// ---- objective strip and tracker ---------------------------------------------------------------

void QuilStory::_update_objective() {
    QuilMain& m = _main;
    if (!m._in_game) return;
    const Json& q = m._current_opening_quest();
    // Without an opening quest the tracker shows the controller's own quest and its claimable
    // state.
    if (q.empty()) {
        m.hud->set_objective("");
        m.hud->set_quest(m.quest, m.quest_claimable);
        m.hud->set_highlight_attack(false);
        return;
    }
    const Json& state = m._state();
    const Json& obj = eng::read_obj(q, "objective");
    const int n = eng::read_int(q, "n", 0);
    const int phase = eng::read_int(state, "storyPhase", 0);
    const int min_level = eng::read_int(q, "minLevel", 0);
    std::string objective = _resolve_text(read_view(q, "desc"));
    // Too low a level outranks the hint to return, so at most one of the two is appended. The
    // guide quests, 1 to 8, get no return hint.
    if (eng::read_int(state, "level", 0) < min_level) {
        objective += " — Cày quái lên Lv" + std::to_string(min_level);
    } else if (n > GUIDE_QUESTS && phase == 1) {
        objective += " — Về gặp " + _quest_npc_name(q, true);
    }
    // The strip carries the way to another map; the tracker gets its own text without it.
    m.hud->set_objective(_strip_text(q) + _destination_suffix());
    m.hud->set_quest({{"title", _resolve_text(read_view(q, "title", "Nhiệm vụ"))},
                      {"objective", objective},
                      {"progress", eng::read_int(state, "storyProg", 0)},
                      {"target", eng::read_int(obj, "target", 1)}},
                     false);
    // The attack button stops being highlighted once phase 0 is over, even for a kill quest.
    m.hud->set_highlight_attack(phase == 0 && highlights_attack(read_view(obj, "type")));
}

std::string QuilStory::_strip_text(const Json& q) const {
    const Json& state = _main._state();
    const Json& obj = eng::read_obj(q, "objective");
    const int n = eng::read_int(q, "n", 0);
    const int target = eng::read_int(obj, "target", 1);
    const QuilCasting& casting = _main.casting;
    // A count of presses belongs to the quest it was made for.
    const int action_count = casting._action_quest_n == n ? casting._action_count : 0;
    // Presses are counted by casting on this side, while other objectives take the progress from
    // the player's state.
    const int p = read_view(obj, "type") == "action" ? action_count : eng::read_int(state, "storyProg", 0);
    const int min_level = eng::read_int(q, "minLevel", 0);

    // The "/8" is plain text, so it has to change together with GUIDE_QUESTS.
    std::string text = n <= GUIDE_QUESTS ? "Dẫn đường " + std::to_string(n) + "/8" : "Cốt truyện";
    text += " · ";
    _append_resolved(text, read_view(q, "title"));
    text += " — ";
    _append_resolved(text, read_view(q, "desc"));
    // Only the first case that holds adds its text: the missing level, the return, then the
    // counter.
    if (eng::read_int(state, "level", 0) < min_level) {
        text += " — Hãy cày quái lên Lv" + std::to_string(min_level) + " rồi quay lại";
    } else if (n > GUIDE_QUESTS && eng::read_int(state, "storyPhase", 0) == 1) {
        text += " — Về gặp " + _quest_npc_name(q, true);
    } else if (target > 1) {
        char counter[32];
        // The count is capped at the target, so 7 of 5 reads (5/5). The longest pair of ints takes
        // 26 bytes with the terminator, which fits the buffer.
        std::snprintf(counter, sizeof counter, " (%d/%d)", std::min(p, target), target);
        text += counter;
    }
    return text;
}

std::string QuilStory::_destination_suffix() const {
    // Asks the route's own rules, so the map named here is the one the route leads to.
    const auto dest = _main.route._quest_destination();
    if (!dest || dest->map == _main.world->map_id()) return {};
    return " → Ở " + _main.defs().map_name(dest->map) + " (bấm bảng nhiệm vụ để tìm đường)";
}

// ---- narration ---------------------------------------------------------------------------------

void QuilStory::_maybe_intro_dialogue() {
    namespace L = QuilStoryLines;
    // Nothing here records that the narration was shown; a second call with the same map and step
    // asks for it again.
    const std::string map = _main.world->map_id();
    const int step = _main.story_step;
    if (map == "village" && step == 0) {
        const Json& first = _main.defs().opening_quest(1);
        _main.dialogue._show_dialogue({{"", std::string(L::ARRIVAL_VILLAGE_RAIN)},
                                       {"", std::string(L::ARRIVAL_VILLAGE_WAKE)},
                                       {_resolve_text(read_view(first, "npcName", L::FIRST_GIVER)),
                                        _resolve_text(read_view(first, "dialogue"))}});
    } else if (map == "intro" && step == 1) {
        _main.dialogue._show_dialogue({{"", std::string(L::ARRIVAL_CAVE)}});
    }
}

void QuilStory::_maybe_battle_dialogue() {
    const Json& q = _main._current_opening_quest();
    // With no current quest n reads as 0, so this line also covers the empty case.
    if (eng::read_int(q, "n", 0) != BATTLE_QUEST || _main.world->map_id() != "map3") return;
    if (eng::read_int(_main._state(), "storyPhase", 0) != 0) return;
    // Marked only after the map and phase checks, so a call elsewhere does not use it up. It is
    // marked before the lines are read, so a quest without battle lines is not tried again.
    if (!_battle_dialogue_shown.insert(BATTLE_QUEST).second) return;
    std::vector<QuilDialogueLine> lines = _resolve_dialogue(eng::read_arr(q, "dialogueBattle"));
    if (!lines.empty()) _main.dialogue._show_dialogue(std::move(lines));
}
