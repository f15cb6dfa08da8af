#pragma once
// The game data lookups of the main controller, answered by the static catalogue QuilDefs.
#include <array>
#include <map>
#include <tuple>
#include <utility>

#include "game/core/ports.h"

class QuilDefsBridge : public QuilDefsPort {
public:
    std::string realm_text(std::string_view realm, int level) const override;
    std::string sect_name(int sect) const override;
    std::string branch_name(int sect, int branch) const override;
    std::string element_name(int element) const override;
    std::string item_name(std::string_view def) const override;
    eng::Json sect_choice_dialogue(int sect) const override;
    const eng::Json& skill(int sect, int idx, int branch) const override;
    const eng::Json& opening_quest(int n) const override;
    const eng::Json& branch_def(int sect, int branch) const override;
    eng::Color element_color(int element) const override;
    double mount_speed(std::string_view mount, std::string_view phi_kiem) const override;
    std::vector<QuilNpcSpot> td_npcs(std::string_view map_id) const override;
    const eng::Json& maps() const override;
    bool mount_unlocked(std::string_view mount, int level, int story, bool preview) const override;
    int mount_unlock_level(std::string_view mount) const override;
    std::string mount_name(std::string_view mount) const override;
    std::span<const std::string_view> mount_cycle() const override;
    std::string map_name(std::string_view map_id) const override;
    QuilTribulationInfo tribulation_info(int level) const override;
    std::string item_icon(const eng::Json& item) const override;
    const eng::Json& npc_daily_dialogue() const override;
    eng::Json sects() const override;

private:
    /** Records kept at most per lookup; sect and branch come from the server, so the keys are
     *  not bounded. */
    static constexpr size_t MAX_KEPT = 1024;

    /** The catalogue's copy for key, made once and kept (the document is loaded once per run);
     *  past MAX_KEPT it lands in the overflow ring, valid for the next few calls. */
    template <typename Key, typename Make>
    const eng::Json& _kept(std::map<Key, eng::Json>& store, const Key& key, Make make) const;

    /** The catalogue hands out copies; the frame reads skills every frame and every combat
     *  message reads a branch, so each is copied once. */
    mutable std::map<std::tuple<int, int, int>, eng::Json> _skills;
    mutable std::map<std::pair<int, int>, eng::Json> _branches;
    mutable std::array<eng::Json, 8> _overflow;
    mutable size_t _overflow_next = 0;
};
