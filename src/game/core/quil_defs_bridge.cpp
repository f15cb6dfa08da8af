#include "game/core/quil_defs_bridge.h"

#include "game/defs/quil_defs.h"

std::string QuilDefsBridge::realm_text(std::string_view realm, int level) const {
    return QuilDefs::realm_text(realm, level);
}
std::string QuilDefsBridge::sect_name(int sect) const { return QuilDefs::sect_name(sect); }
std::string QuilDefsBridge::branch_name(int sect, int branch) const { return QuilDefs::branch_name(sect, branch); }
std::string QuilDefsBridge::element_name(int element) const { return std::string(QuilDefs::element_name(element)); }
std::string QuilDefsBridge::item_name(std::string_view def) const { return QuilDefs::item_name(def); }
eng::Json QuilDefsBridge::sect_choice_dialogue(int sect) const { return QuilDefs::sect_choice_dialogue(sect); }
