#pragma once
// The client's one record of skill cooldowns, keyed by skill index 0..7 and shared by both skill
// pages, both layouts and the main controller: when each cooldown ends on the monotonic
// millisecond clock, its full length, whether it is running, and the short ready flash that
// marks its end. Fixed arrays: it never allocates, and an index outside 0..7 stores nothing.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

class QuilCooldownStore {
public:
    static constexpr int SKILLS = 8;
    static constexpr double FLASH_S = 0.45;  /**< seconds the ready flash lasts */
    static constexpr double MIN_TOTAL = 0.01;  /**< seconds, the shortest full length */
    static constexpr double MAX_CD = 1e9;      /**< seconds an infinite cooldown counts as */

    /** What a veil and its label show for one skill now. */
    struct Shown {
        bool running = false;  /**< now is before the end time */
        double left = 0.0;     /**< seconds still to run */
        float frac = 0.0f;     /**< 0..1 of the cooldown still to run */
        float flash = 0.0f;    /**< 0..1 of the ready flash left */
    };

    static bool valid(int idx) { return idx >= 0 && idx < SKILLS; }

    /** Starts (or restarts) a cooldown of cd seconds; drops the skill's ready flash. */
    void start(int idx, double cd, int64_t now_ms);
    /** Now is at or past the end; an index never started (or outside 0..7) is ready. */
    bool ready(int idx, int64_t now_ms) const;
    /** Seconds left, 0 when ready. */
    double remaining(int idx, int64_t now_ms) const;
    /** The frame's part: ended cooldowns start their flash, then every flash loses dt. */
    void step(double dt, int64_t now_ms);
    /** Drops every end time, running mark and flash; the full lengths stay. */
    void clear();
    Shown shown(int idx, int64_t now_ms) const;

    std::array<std::optional<int64_t>, SKILLS> _cd_until{};  /**< ms on the monotonic clock */
    std::array<double, SKILLS> _cd_total{};                  /**< seconds, 0 while unknown */
    std::bitset<SKILLS> _cd_was_active;                      /**< running: its end still to be noticed */
    std::array<double, SKILLS> _ready_flash{};               /**< seconds of flash left, 0 for none */
};
