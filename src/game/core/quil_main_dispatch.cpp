// The dispatcher: one arm per server message type, applied at once in order of arrival.
#include "game/core/quil_main.h"

#include "game/net/quil_requests.h"
#include "game/net/quil_server_msgs.h"

using eng::Json;
using Msgs = QuilServerMsgs;
using Type = QuilServerMsgs::Type;

// Sends each server message to the code that handles it: some to QuilMain's own handlers, others
// straight to the world or to a feature object. Signing in is a chain: an accepted account with a
// character, or a newly created character, stores the summary and sends the enter request, and the
// enter reply opens the game view. Handlers decode through QuilServerMsgs, update shared members
// such as the bag and the quest, then refresh the panels, HUD or story. A message of unknown type
// is ignored.
void QuilMain::_on_message(const Json& msg) {
    switch (Msgs::type_of(msg)) {
        case Type::AuthOk: _on_auth_ok(msg); break;
        case Type::CharCreated: _on_char_created(msg); break;
        case Type::EnterOk: _on_enter(msg); break;
        case Type::MapChange: _on_map_change(msg); break;
        case Type::PlayerJoin: world->upsert_player(Msgs::player_join(msg)); break;
        case Type::PlayerVisual: {
            auto pv = Msgs::player_visual(msg);
            world->apply_player_visual(pv.id, pv.visual);
            break;
        }
        case Type::PlayerLeave:
            world->remove_player(Msgs::player_leave(msg));
            trib._trib_forget(Msgs::player_leave(msg));
            break;
        case Type::PlayerMove: world->upsert_player(msg); break;
        case Type::MonsterSpawn: _on_monster_spawn(msg); break;
        case Type::MonsterMove: world->upsert_monster(msg); break;
        case Type::Monsters: _on_monsters(msg); break;
        case Type::MonsterHp: _on_monster_hp(msg); break;
        case Type::MonsterDie: _on_monster_die(msg); break;
        case Type::CastOk: casting._on_cast_ok(msg); break;
        case Type::Combat: combat_view._on_combat(msg); break;
        case Type::Heal: actions._on_heal(msg); break;
        case Type::Shout: actions._on_shout(msg); break;
        case Type::Self: _on_self(msg); break;
        case Type::Inv: _on_inv(msg); break;
        case Type::Loot: _on_loot(msg); break;
        case Type::ChatMsg: _on_chat_msg(msg); break;
        case Type::System: _on_system(msg); break;
        case Type::RankData: _on_rank_data(msg); break;
        case Type::CheckinData: _on_checkin_data(msg); break;
        case Type::QuestData: _on_quest_data(msg); break;
        case Type::TrialState: actions._on_trial(msg); break;
        case Type::Tribulation: trib._on_tribulation(msg); break;
        case Type::Dead: _on_dead(msg); break;
        case Type::Respawned: _on_respawned(msg); break;
        case Type::Error: _on_error(msg); break;
        case Type::Unknown: break;
    }
}

void QuilMain::_on_auth_ok(const Json& msg) {
    // Drops the automatic re-login mark, so an error that arrives later is not taken by _on_error
    // for a refused re-login.
    _note_signed_in();
    _persist_remembered_credentials();
    auto auth = Msgs::auth_ok(msg);
    // Without a character no enter request goes out from here; _on_char_created sends it once the
    // new character exists.
    if (!auth.has_char) {
        _screens->hide_login();
        _screens->show_create();
        return;
    }
    // Kept beyond this step: _on_enter falls back to its "story" value when the entered state has
    // none.
    _char_summary = auth.chr;
    net->send(QuilRequests::enter());
}

void QuilMain::_on_char_created(const Json& msg) {
    _char_summary = Msgs::char_created(msg).chr;
    net->send(QuilRequests::enter());
}

void QuilMain::_on_monsters(const Json& msg) {
    // Adds or updates the listed monsters only; one that is missing from the list is not removed
    // here.
    for (const Json& entry : Msgs::monsters(msg)) {
        if (entry.is_object()) world->upsert_monster(entry);
    }
}

void QuilMain::_on_monster_hp(const Json& msg) {
    auto m = Msgs::monster_hp(msg);
    QuilActorPort* actor = world->monster_actor(m.id);
    if (!actor) return;
    // A field the message leaves out keeps the actor's value: with 100 of 120 HP, a message
    // carrying only hp 40 gives 40 of 120.
    actor->set_hp(m.hp.value_or(actor->hp()));
    actor->set_hp_max(m.hp_max.value_or(actor->hp_max()));
}

void QuilMain::_on_inv(const Json& msg) {
    auto inv = Msgs::inv(msg);
    _apply_inv(inv.items, inv.equipped);
    // _apply_inv has rebuilt the lists, so the panels must be given the new ones before they
    // refresh.
    _sync_panels();
    panels->refresh();
    casting._update_potion_counts();
}

void QuilMain::_on_chat_msg(const Json& msg) {
    auto chat = Msgs::chat_msg(msg);
    hud->add_chat(chat.name, chat.text);
}

void QuilMain::_on_system(const Json& msg) {
    std::string text = Msgs::system(msg);
    hud->toast(text);
    hud->add_chat("", text, true);
}

void QuilMain::_on_rank_data(const Json& msg) {
    auto rank = Msgs::rank_data(msg);
    panels->show_rank(rank.kind, rank.rows);
}

void QuilMain::_on_checkin_data(const Json& msg) {
    auto c = Msgs::checkin_data(msg);
    panels->show_checkin(c.day, c.claimed_today, c.rewards);
}

void QuilMain::_on_quest_data(const Json& msg) {
    quest = _normalize_quest(msg);
    quest_claimable = Msgs::quest_data(msg).claimable;
    story._update_objective();
    if (quest_claimable) hud->toast("Nhiệm vụ hoàn thành — nhận thưởng ở bảng nhiệm vụ!");
}

void QuilMain::_on_error(const Json& msg) {
    casting._on_cast_error(msg);
    std::string text = Msgs::error(msg).msg;
    // A refused automatic re-login has already gone back to the login screen and put the text
    // there, so the toast is skipped.
    if (_relogin_refused(text)) return;
    hud->toast(text);
    if (!_in_game) _screens->set_login_status(text);
}
