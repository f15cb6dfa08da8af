/*
 * Builds the fixed character that the layout audit shows: a state object, and one piece of gear
 * for each slot in QuilDefs::SLOT_ORDER. fill_audit_character() puts both into the panels and
 * returns the state's handle, so the HUD can be given the same state as the panels. The values are
 * constants, which keeps the audited labels the same from run to run.
 */
#include "game/core/ports.h"
#include "game/defs/quil_defs.h"
#include "mobile_audit.h"

namespace capture {

// Four slots have a full name of their own; any other slot gets the common prefix followed by its
// name from QuilDefs.
std::string audit_item_name(std::string_view slot) {
    if (slot == "weapon") return "Tàn Ấn Chân Tiên Y Kiếm";
    if (slot == "robe") return "Tàn Ấn Chân Tiên Y";
    if (slot == "backart") return "Tàn Ấn Chân Tiên Y Bối Dực";
    if (slot == "wheel") return "Tàn Ấn Chân Tiên Y Pháp Luân";
    return "Tàn Ấn Chân Tiên Y " + std::string(QuilDefs::slot_name(slot));
}

eng::Json audit_state() {
    return {{"name", "KiemFull"}, {"gender", "m"}, {"sect", 3}, {"branch", 1}, {"element", 1}, {"skin", "tl"},
            {"level", 100}, {"realm", ""}, {"tuvi", 0}, {"tuviNeed", 0}, {"hp", 16152}, {"hpMax", 16152},
            {"mp", 10789}, {"mpMax", 10789}, {"atk", 9985}, {"def", 1498}, {"stones", 100000000}, {"power", 129600},
            {"noicong", 50}, {"noicongCost", {{"stones", 0}, {"tuvi", 0}}}, {"story", 20},
            {"attrs", {{"crit", 47}, {"pen", 4}, {"lifesteal", 3}, {"evade", 4}, {"dmgReduce", 7}}},
            {"phiKiem", "tanquang"}, {"phiKiemOwned", {"tanquang"}},
            {"visual", {{"skin", "tl"}, {"mount", ""}, {"palmMark", true}, {"robeTier", 9},
                        {"weapon", {{"type", 5}, {"tier", 9}, {"grade", 4}, {"enhance", 15}}}}}};
}

eng::JsonRef fill_audit_character(QuilPanelsPort& panels) {
    panels.self_state = eng::make_json_ref(audit_state());
    // Emptied first, so a second call replaces the gear instead of adding to it.
    panels.items.clear();
    panels.equipped.clear();
    for (size_t i = 0; i < QuilDefs::SLOT_ORDER.size(); ++i) {
        const std::string slot(QuilDefs::SLOT_ORDER[i]);
        // The uid follows the slot's index: index 0 gives 101 and index 12 gives 113. Reordering
        // SLOT_ORDER therefore changes which piece has which uid.
        eng::JsonRef item = eng::make_json_ref({{"uid", 101 + int(i)}, {"def", "equip_" + slot}, {"slot", slot},
                                                {"name", audit_item_name(slot)}, {"tier", 9}, {"grade", 4},
                                                {"rarity", 4}, {"level", 100}, {"enhance", 15}, {"qty", 1},
                                                {"stats", {{"atk", 190}, {"def", 65}, {"hp", 940}, {"mp", 463}}}});
        // The same handle goes into the bag and the worn set, so both entries carry one uid.
        panels.items.push_back(item);
        panels.equipped[slot] = item;
    }
    return panels.self_state;
}

}  // namespace capture
