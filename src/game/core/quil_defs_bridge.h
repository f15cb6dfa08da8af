#pragma once
// The game data lookups of the main controller, answered by the static catalogue QuilDefs.
#include <array>
#include <map>
#include <tuple>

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
    double mount_speed(std::string_view mount, std::string_view phi_kiem) const override;
    std::vector<QuilNpcSpot> td_npcs(std::string_view map_id) const override;
    bool mount_unlocked(std::string_view mount, int level, int story, bool preview) const override;
    int mount_unlock_level(std::string_view mount) const override;
    std::string mount_name(std::string_view mount) const override;
    std::span<const std::string_view> mount_cycle() const override;

private:
    /** Skills kept at most; sect and branch come from the server, so the keys are not bounded. */
    static constexpr size_t MAX_KEPT = 1024;

    /** The catalogue hands out copies; the frame reads skills every frame, so each is copied
     *  once and kept (the document is loaded once per run). */
    mutable std::map<std::tuple<int, int, int>, eng::Json> _skills;
    /** Past MAX_KEPT, lookups land in this ring: a record stays valid for the next few calls. */
    mutable std::array<eng::Json, 8> _overflow;
    mutable size_t _overflow_next = 0;
};
