#pragma once
// What the frame step hands the HUD every frame in the game view: the minimap, the trial's
// guardian line and the boss bar. Its buffers live between frames, so a frame allocates nothing.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/core/ports.h"

class QuilMain;

class QuilHudFeed {
public:
    explicit QuilHudFeed(QuilMain& main) : _main(main) {}
    QuilHudFeed(const QuilHudFeed&) = delete;
    QuilHudFeed& operator=(const QuilHudFeed&) = delete;

    /** Takes the frame's monster snapshot and sends the minimap record. */
    void step();
    /** The trial line with the guardian's hit points while a guardian is in view. */
    void _update_guardian_bar();
    /** The first living boss that is the chosen target or hurt, else no bar. */
    void _update_boss_bar();
    /** The facing's angle on screen, radians with y down. */
    static float facing_angle(std::string_view facing);

    /** The monsters of the last step, in registry order (the world view's own list). */
    const std::vector<QuilMonsterSnapshot>& snapshot() const { return _snapshot ? *_snapshot : _none; }

private:
    /** Refills the roster dots when the map changed. */
    void _refresh_roster();

    QuilMain& _main;
    const std::vector<QuilMonsterSnapshot>* _snapshot = nullptr;
    const std::vector<QuilMonsterSnapshot> _none;
    std::vector<eng::Vec2> _roster_dots;  /**< the map's characters, world px */
    std::string _roster_map;              /**< the map the dots belong to */
    bool _roster_known = false;
    std::string _trial_line;              /**< the guardian line, written in place */
};
