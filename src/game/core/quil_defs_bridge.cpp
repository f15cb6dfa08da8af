/*
 * Forwards lookups to the static QuilDefs functions and adds a store for records that are built as
 * copies but returned by reference. skill and branch_def go through _kept, which builds a record
 * on the first request for its key and returns the stored one after that. Both share one overflow
 * ring, and since the stores are mutable, these const methods do change state.
 */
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

template <typename Key, typename Make>
const eng::Json& QuilDefsBridge::_kept(std::map<Key, eng::Json>& store, const Key& key, Make make) const {
    // A std::map never moves its nodes and nothing is erased here, so a reference to a kept record
    // stays good as later keys are added. A container that relocates its elements would break
    // callers that hold one.
    if (auto it = store.find(key); it != store.end()) return it->second;
    if (store.size() < MAX_KEPT) return store.emplace(key, make()).first->second;
    // Keys that land here are not remembered, so each request builds the record again in the next
    // slot. With 8 slots, the ninth such call, for a skill or a branch, overwrites the record the
    // first one returned.
    eng::Json& slot = _overflow[_overflow_next++ % _overflow.size()];
    slot = make();
    return slot;
}

const eng::Json& QuilDefsBridge::skill(int sect, int idx, int branch) const {
    // The key must hold every argument the lambda uses, or two different skills would share one
    // record.
    return _kept(_skills, std::make_tuple(sect, idx, branch), [&] { return QuilDefs::skill(sect, idx, branch); });
}
const eng::Json& QuilDefsBridge::branch_def(int sect, int branch) const {
    return _kept(_branches, std::make_pair(sect, branch), [&] { return QuilDefs::branch_def(sect, branch); });
}
eng::Color QuilDefsBridge::element_color(int element) const { return QuilDefs::element_color(element); }
double QuilDefsBridge::mount_speed(std::string_view mount, std::string_view phi_kiem) const {
    return QuilDefs::mount_speed(mount, phi_kiem);
}
std::vector<QuilNpcSpot> QuilDefsBridge::td_npcs(std::string_view map_id) const { return QuilDefs::td_npcs(map_id); }
const eng::Json& QuilDefsBridge::maps() const { return eng::read_arr(QuilDefs::data(), "maps"); }
bool QuilDefsBridge::mount_unlocked(std::string_view mount, int level, int story, bool preview) const {
    return QuilDefs::mount_unlocked(mount, level, story, preview ? QuilMountPreview::On : QuilMountPreview::Off);
}
int QuilDefsBridge::mount_unlock_level(std::string_view mount) const {
    const QuilMountDef& m = QuilDefs::mount_def(mount);
    // A definition with an empty id reports level 0, whatever its unlock field holds.
    return m.id.empty() ? 0 : m.unlock;
}
std::string QuilDefsBridge::mount_name(std::string_view mount) const { return QuilDefs::mount_name(mount); }
std::span<const std::string_view> QuilDefsBridge::mount_cycle() const { return QuilDefs::MOUNT_CYCLE; }
const eng::Json& QuilDefsBridge::opening_quest(int n) const { return QuilDefs::opening_quest(n); }
std::string QuilDefsBridge::map_name(std::string_view map_id) const { return QuilDefs::map_name(map_id); }
QuilTribulationInfo QuilDefsBridge::tribulation_info(int level) const { return QuilDefs::tribulation_info(level); }
std::string QuilDefsBridge::item_icon(const eng::Json& item) const { return QuilDefs::item_icon(item).value_or(""); }
const eng::Json& QuilDefsBridge::npc_daily_dialogue() const { return QuilDefs::npc_daily_dialogue(); }
eng::Json QuilDefsBridge::sects() const { return QuilDefs::sects(); }
