// Operations that belong to features built in their own files later (talking to
// characters). Until then they do nothing; the feature replaces its entries here with its own
// files.
#include "game/core/quil_main.h"

using eng::Json;

void QuilMain::_on_spot_tapped(const Json&) {}
void QuilMain::_talk_npc(std::string_view) {}
void QuilMain::_talk_elder() {}
