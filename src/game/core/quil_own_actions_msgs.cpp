// The server's messages about the own surroundings: a player's cry, a heal, the recruitment
// trial's state; and the sect master's name for dialogue texts.
#include <cstdio>

#include "engine/core/timer.h"
#include "engine/scene/scene_tree.h"
#include "game/core/quil_main.h"
#include "game/core/quil_own_actions.h"
#include "game/net/quil_server_msgs.h"

using eng::Json;
using eng::Vec2;
using Msgs = QuilServerMsgs;

namespace {

constexpr eng::Color CRY_GOLD{1.0f, 0.82f, 0.3f};
constexpr eng::Color HEAL_GREEN{0.45f, 1.0f, 0.55f};

// Four spellings count as won. In _on_trial a state that is neither one of these nor "failed" or
// "retry" is shown as a running wave.
bool trial_won(std::string_view state) {
    return state == "done" || state == "complete" || state == "completed" || state == "won";
}

}  // namespace

void QuilOwnActions::_on_shout(const Json& msg) {
    const auto cry = Msgs::shout(msg);
    QuilActorPort* caster = _main.world->player_actor(cry.src);
    // Without an actor for the crier there is no place to show the cry, so it is dropped whole.
    if (!caster || cry.shout.empty()) return;
    caster->play_attack();
    QuilFxPort& fx = _main.world->fx();
    const Vec2 at = caster->position();
    fx.spawn_strip(at, "buff_aura", caster->facing_dir(), 0.95f);
    fx.spawn_strip(at, "heal", caster->facing_dir(), 0.7f);
    fx.spawn_number(at + Vec2{0, -150}, "“" + cry.shout + "”", CRY_GOLD, 24.0f, 1.0f);
}

void QuilOwnActions::_on_heal(const Json& msg) {
    const auto heal = Msgs::heal(msg);
    QuilActorPort* target = _main.world->player_actor(heal.target);
    // The fallback place: a heal whose target has no actor still shows its effect and number, at
    // the own position.
    Vec2 at = _main.self_pos;
    if (target) {
        at = target->position();
        // Values missing from the message keep what the actor already shows, so a partial message
        // does not reset the health bar.
        target->set_hp(heal.hp.value_or(target->hp()));
        target->set_hp_max(heal.hp_max.value_or(target->hp_max()));
    }
    QuilFxPort& fx = _main.world->fx();
    fx.spawn_strip(at, "heal", 1, 0.8f);
    fx.spawn_number(at + Vec2{0, -110}, "+" + std::to_string(heal.amount), HEAL_GREEN, 26.0f, 1.3f);
}

void QuilOwnActions::_on_trial(const Json& msg) {
    // Stored before the branches, so whatever they and _update_objective call already finds the
    // new message in trial.
    trial = msg;
    const auto st = Msgs::trial_state(msg);
    if (trial_won(st.state)) {
        _trial_won();
    } else if (st.state == "failed" || st.state == "retry") {
        _main.hud->set_trial("Thí luyện thất bại — thử lại từ đợt 1");
        _main.hud->toast("Ngã xuống trong thí luyện không mất gì. Hãy thử lại!");
    } else {
        char line[96];
        // With wave 2 of 5 the line ends in "Đợt 2/5".
        std::snprintf(line, sizeof line, "Thí luyện — Đợt %d/%d", st.wave, st.total);
        _main.hud->set_trial(line);
    }
    _main.story._update_objective();
}

void QuilOwnActions::_trial_won() {
    _main.hud->set_trial("");
    _main.show_banner("Thí luyện hoàn thành!", "Năm cánh cửa ngũ hành đang mở ra…");
    _main._ceremony_t = 2.0;
    _main.casting._spawn_self_fx("levelup");
    eng::SceneTree* tree = _main.tree();
    if (!tree) return;  // no frames run outside a scene tree, so nothing could wait
    // The handler runs 1.6 s later and uses this, so the object has to outlive the wait or the
    // connection has to be cut first. _choice_timer keeps that connection for the purpose.
    _choice_timer = tree->create_timer(CHOICE_DELAY)->timeout.connect([this] { _open_sect_choice(); });
}

void QuilOwnActions::_open_sect_choice() {
    const Json& state = _main._state();
    // Tested when the timer fires, not when the trial is won, because a sect may have been set
    // during the wait. Sect 0 means none yet.
    if (eng::read_int(state, "sect", 0) != 0 || !_main.sect_choice) return;
    _main.sect_choice->show_choice(eng::read_str(state, "gender", "m"));
}

// The returned views point at string literals, so they stay valid after the call. No sect, or a
// number without a case, gives the general form of address.
std::string_view QuilOwnActions::_sect_master_name() const {
    switch (eng::read_int(_main._state(), "sect", 0)) {
        case 1: return "Cổ Trấn Nhạc";
        case 2: return "Vân Tước";
        case 3: return "Liễu Mặc Hà";
        default: return "Sư phụ";
    }
}
