#pragma once
// The touch layout's taps on the combat cluster: which button a point falls on (the placement's
// squares grown by their margins, not the drawn circles), the guard that ignores a repeat of an
// action within 150 ms, the one press record of a held slot, and the buttons' flashes.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "game/hud/quil_hud_layout.h"
#include "game/hud/quil_tint_flash.h"

class QuilCombatCluster;

class QuilCombatTaps {
public:
    static constexpr int64_t GUARD_MS = 150;
    static constexpr int64_t LONG_PRESS_MS = 450;
    static constexpr eng::Color TAP_TINT{1.3f, 1.2f, 0.95f};
    static constexpr double TAP_FLASH_S = 0.18;

    /** The cluster's buttons that act at the press, in the order they are tested. */
    enum class Action { Hp, Mp, Auto, Page };
    static constexpr int ACTIONS = 4;

    /** A slot held down: where and when it went down, by which pointer, and whether the long
     *  press has already opened the picker. */
    struct PressRecord {
        int slot = 0;
        eng::Vec2 point;
        int64_t msec = 0;
        int pointer = 0;
        bool fired = false;
    };

    void place(const QuilClusterPlacement& p) { _placement = p; }
    /** The first shown slot, in slot order, whose tap square holds the point; -1 for none. */
    int slot_at(eng::Vec2 p, const QuilCombatCluster& k) const;
    /** The first shown action button whose tap square holds the point. */
    std::optional<Action> action_at(eng::Vec2 p, const QuilCombatCluster& k) const;
    /** On the dodge button: its square grown by 8 px, while it is shown. */
    bool on_dodge(eng::Vec2 p, const QuilCombatCluster& k) const;
    /** Records the action's time, unless it was accepted less than 150 ms ago. */
    bool accept(Action a, int64_t now_ms);

    void flash_slot(int slot);
    void flash_action(Action a, eng::Color tint = TAP_TINT, double seconds = TAP_FLASH_S);
    /** Eases the flashes; each button shows its own tint times its flash. */
    void step_flashes(double dt, QuilCombatCluster& k, eng::Color auto_tint);

    std::optional<PressRecord> _press;

private:
    QuilClusterPlacement _placement{};
    std::array<int64_t, ACTIONS> _last_tap{-100000, -100000, -100000, -100000};  /**< ms */
    std::array<QuilTintFlash, 4> _slot_flash;
    std::array<QuilTintFlash, ACTIONS> _action_flash;
};
