// The sect daily quests of the assembly grounds, the village side quests and the daily remarks.
#include <cstdio>

#include "game/core/quil_main.h"
#include "game/core/quil_talk.h"
#include "game/net/quil_requests.h"

using eng::Json;
using eng::read_view;
using Req = QuilRequests;

namespace {

// Decides whether a daily quest can be handed in. A missing target counts as 1, so a record
// without numbers is not ready.
bool daily_ready(const Json& q) {
    if (eng::read_int(q, "progress", 0) < eng::read_int(q, "target", 1)) return false;
    const Json& obj = eng::read_obj(q, "objective");
    // A kill_and_item quest has two counters and needs both. With 5 of 5 kills but 1 of 3 items it
    // is not ready; other types pass on progress alone.
    return read_view(obj, "type") != "kill_and_item" ||
           eng::read_int(q, "itemProgress", 0) >= eng::read_int(obj, "itemTarget", 0);
}

std::string daily_speaker(const Json& q) { return eng::read_str(q, "npcName"); }

}  // namespace

std::vector<const Json*> QuilTalk::_daily_quests_for_npc(std::string_view npc_id) const {
    std::vector<const Json*> out;
    for (const Json& q : eng::read_arr(_main._state(), "dailyQuests")) {
        // The result holds pointers into the state's own list, not copies, so entries must not be
        // kept past the talk.
        if (q.is_object() && read_view(q, "npc") == npc_id) out.push_back(&q);
    }
    return out;
}

bool QuilTalk::_talk_daily_npc(std::string_view npc_id) {
    QuilMain& m = _main;
    const std::vector<const Json*> quests = _daily_quests_for_npc(npc_id);
    // Off the assembly map the talk is left to the later steps, even if the character has daily
    // quests.
    if (quests.empty() || m.world->map_id() != "assembly") return false;
    const int sect = eng::read_int(m._state(), "sect", 0);
    // Finds the first quest in list order that belongs to the player's sect and passes the test,
    // or null. Quests of other sects are skipped here and matter only for the refusal at the end.
    const auto first = [&](auto&& pred) -> const Json* {
        for (const Json* q : quests) {
            if (eng::read_int(*q, "sect", 0) == sect && pred(*q)) return q;
        }
        return nullptr;
    };
    const auto active = [](const Json& q) { return read_view(q, "state") == "active"; };
    // Each pass looks at every quest of the character before the next pass.
    if (const Json* q = first([&](const Json& d) { return active(d) && daily_ready(d); })) {
        // The id is copied because the completion runs later, when the state that q points into
        // may have been replaced.
        const Json id = eng::read_any(*q, "id");
        m.dialogue._show_dialogue(m.story._resolve_dialogue(eng::read_arr(*q, "dialogueReturn")),
                                  [this, id] { _main.net->send(Req::daily_quest_claim(id)); });
        return true;
    }
    // A ready quest was caught by the pass before, so an active one found here is unfinished. The
    // talk shows its counter and sends nothing.
    if (const Json* q = first(active)) {
        char counter[48];
        std::snprintf(counter, sizeof counter, " (%d/%d)", eng::read_int(*q, "progress", 0),
                      eng::read_int(*q, "target", 1));
        m.dialogue._show_dialogue(
            {{daily_speaker(*q), eng::read_str(*q, "title") + " — " + eng::read_str(*q, "desc") + counter}});
        return true;
    }
    if (const Json* q = first([](const Json& d) { return read_view(d, "state") == "available"; })) {
        // The quest's own accept lines come first. The summary with title, description and reward
        // is added last, so the player sees the terms just before the accept request goes out.
        std::vector<QuilDialogueLine> lines = m.story._resolve_dialogue(eng::read_arr(*q, "dialogueAccept"));
        const Json& reward = eng::read_obj(*q, "reward");
        char tail[96];
        std::snprintf(tail, sizeof tail, " Thưởng %d Linh Thạch, %d tu vi.", eng::read_int(reward, "stones", 0),
                      eng::read_int(reward, "tuvi", 0));
        lines.push_back({daily_speaker(*q), eng::read_str(*q, "title") + " — " + eng::read_str(*q, "desc") + tail});
        const Json id = eng::read_any(*q, "id");
        m.dialogue._show_dialogue(std::move(lines), [this, id] { _main.net->send(Req::daily_quest_accept(id)); });
        return true;
    }
    const Json& head = *quests.front();
    // The default holds when the sect matches but no quest is ready, active or available. The
    // tests below replace it, first for a player without a sect, then for one from another sect,
    // judged by the character's first quest. quests is not empty here, so front() is valid.
    std::string_view refusal = "Hôm nay ngươi đã làm xong việc của tông rồi. Mai lại đến.";
    if (sect < 1) {
        refusal = "Nhiệm vụ ngày chỉ dành cho đệ tử đã nhập môn. Qua thí luyện rồi hãy quay lại.";
    } else if (eng::read_int(head, "sect", 0) != sect) {
        refusal = "Ngươi không phải đệ tử tông này. Hãy gặp giám sự tông mình để nhận nhiệm vụ ngày.";
    }
    m.dialogue._show_dialogue({{eng::read_str(head, "npcName", "Giám sự"), std::string(refusal)}});
    // The refusal also counts as taking the talk, so the character gives no side quest or remark
    // on this map.
    return true;
}

const Json& QuilTalk::_side_quest_for(std::string_view npc_id) const {
    for (const Json& q : eng::read_arr(_main._state(), "sideQuests")) {
        if (q.is_object() && read_view(q, "npc") == npc_id) return q;
    }
    // Returns a shared empty record rather than a null, so callers test empty() and can bind a
    // reference in both cases.
    return eng::empty_object();
}

bool QuilTalk::_talk_side_quest(std::string_view id) {
    QuilMain& m = _main;
    const Json& q = _side_quest_for(id);
    // Side quests are offered and handed in only in the village; elsewhere the talk goes on to the
    // remark.
    if (q.empty() || m.world->map_id() != "village") return false;
    const std::string speaker = eng::read_str(q, "npcName");
    const Json quest_id = eng::read_any(q, "id");
    const int progress = eng::read_int(q, "progress", 0);
    const int target = eng::read_int(q, "target", 1);
    // Every state other than active is treated as an offer, so the progress is looked at only
    // after the quest has been accepted.
    if (read_view(q, "state") != "active") {
        m.dialogue._show_dialogue({{speaker, eng::read_str(q, "desc")}},
                                  [this, quest_id] { _main.net->send(Req::side_quest_accept(quest_id)); });
    } else if (progress >= target) {
        m.dialogue._show_dialogue({{speaker, "Làm tốt lắm cháu! Đây, chút quà của làng nghèo."}},
                                  [this, quest_id] { _main.net->send(Req::side_quest_claim(quest_id)); });
    } else {
        char counter[48];
        // With 2 of 5 done this gives " (2/5) — ", placed between the description and the
        // objective's zone. The longest numbers need 32 bytes with the terminator, as the dash
        // takes three, so the buffer is large enough.
        std::snprintf(counter, sizeof counter, " (%d/%d) — ", progress, target);
        m.dialogue._show_dialogue(
            {{speaker, eng::read_str(q, "desc") + counter + eng::read_str(eng::read_obj(q, "objective"), "zone")}});
    }
    return true;
}

std::optional<QuilDialogueLine> QuilTalk::_npc_daily_line(std::string_view npc_id) {
    const int level = eng::read_int(_main._state(), "level", 0);
    // Levels up to 8 read "pre9", 9 to 29 read "mid", and 30 onwards "post30".
    const std::string_view stage = level < 9 ? "pre9" : level < 30 ? "mid" : "post30";
    for (const Json& entry : _main.defs().npc_daily_dialogue()) {
        if (!entry.is_object() || read_view(entry, "npc") != npc_id) continue;
        const Json& lines = eng::read_arr(eng::read_obj(entry, "stages"), stage);
        // The first entry for the character decides. If it has no lines for this stage the search
        // ends, and the count does not move.
        if (lines.empty()) return std::nullopt;
        // try_emplace starts a new character at 0 and leaves an existing count as it is.
        auto it = _npc_talk_counts.try_emplace(std::string(npc_id), 0).first;
        const int c = it->second++;
        const Json& line = lines[size_t(c) % lines.size()];
        return QuilDialogueLine{eng::read_str(entry, "name"), _main.story._resolve_text(eng::as_str(line))};
    }
    return std::nullopt;
}
