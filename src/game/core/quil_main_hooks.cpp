// Operations that belong to features built in their own files later (casting, combat
// presentation, own actions, tribulation, route guidance, story and dialogue). Until then they
// do nothing; each feature replaces its entries here with its own files.
#include "game/core/quil_main.h"

using eng::Json;

void QuilMain::_on_tribulation(const Json&) {}
void QuilMain::_trib_clear_all() {}
void QuilMain::_trib_forget(const Json&) {}
void QuilMain::_trib_sync_self() {}
void QuilMain::_show_trib_confirm() {}
void QuilMain::_path_cancel(std::string_view msg) {
    _path_active = false;
    if (!msg.empty()) hud->toast(msg);
}
bool QuilMain::_path_plan_leg() { return false; }
eng::Vec2 QuilMain::_path_tick(double) { return {}; }
void QuilMain::_derive_story_phase() {}
void QuilMain::_update_objective() {}
void QuilMain::_maybe_intro_dialogue() {}
void QuilMain::_maybe_battle_dialogue() {}
void QuilMain::_cultivation_ceremony() {}
void QuilMain::_start_dialogue(const Json&) {}
void QuilMain::_on_interact() {}
void QuilMain::_dialogue_advance() {}
void QuilMain::_update_interact_prompt() {}
