// Operations that belong to features built in their own files later (route guidance, talking
// to characters). Until then they do nothing; each feature replaces its entries here with its
// own files.
#include "game/core/quil_main.h"

using eng::Json;

void QuilMain::_path_cancel(std::string_view msg) {
    _path_active = false;
    if (!msg.empty()) hud->toast(msg);
}
bool QuilMain::_path_plan_leg() { return false; }
eng::Vec2 QuilMain::_path_tick(double) { return {}; }
void QuilMain::_on_spot_tapped(const Json&) {}
void QuilMain::_talk_npc(std::string_view) {}
void QuilMain::_talk_elder() {}
Json QuilMain::_quest_destination() const { return Json::object(); }
