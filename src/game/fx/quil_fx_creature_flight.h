#pragma once
// The flight of the summoned creatures ("rirez_long", "loi_dieu", "beast45"): a spline through a
// waypoint above the caster, one above each target and one high above them all, sampled at 221
// times; the head jumps from sample to sample with the age, and the body is a spine of points laid
// back along the path at its true length, waving sideways. Everything is a pure function of the
// record, the kind's constants and the age t (s); the buffers are fixed arrays filled anew each
// frame, so nothing is allocated and nothing is kept.
//
// Times: the flight runs 0.35 ≤ t < 3.5; the first waypoint is at 0.35 s, target i's at
// 0.9 + 0.2 i s and the last at 3.5 s, so targets from the fifteenth on are never flown to.
#include <array>
#include <cstddef>
#include <span>

#include "engine/core/math.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

/** What tells one creature's flight from another's; lengths are per unit of the record's scale. */
struct CreatureFlight {
    float first_up;    /**< the first waypoint lies this far above the caster's feet */
    float target_up;   /**< each target's waypoint lies this far above the target */
    float last_up;     /**< the last waypoint lies this far above the centre */
    float centre_up;   /**< the centre lies this far above the targets' mean */
    float length;      /**< body length along the path */
    int points;        /**< spine points, tail to head */
    float wave_amp;    /**< sideways wave: sin(space·u − time·t) × amp × (falloff − u) */
    float wave_space;
    float wave_time;
    float wave_falloff;
};

inline constexpr CreatureFlight RIREZ_LONG_FLIGHT{78, 58, 330, 64, 640, 57, 9, 9, 7, 1.15f};
/** The beasts' flight for a weapon type: the thunder bird (3) is shorter than the drawn beasts. */
CreatureFlight beast_flight(int wt);

inline constexpr double FLIGHT_START = 0.35;  /**< s */
inline constexpr double FLIGHT_END = 3.5;     /**< s */
inline constexpr int PATH_SAMPLES = 221;
/** The first waypoint, one per kept target and the last. */
inline constexpr size_t MAX_WAYPOINTS = MAX_TARGETS + 2;
inline constexpr int MAX_SPINE = 57;

/** The sampled path and its cumulative arc lengths. */
struct CreaturePath {
    std::array<eng::Vec2, PATH_SAMPLES> samples{};
    std::array<float, PATH_SAMPLES> arc{};  /**< px from sample 0 along the samples */
    eng::Vec2 centre;                       /**< the targets' mean, raised by the kind's centre_up */
};

/** The body at one age: points from tail to head, each with its tangent angle toward the head. */
struct CreatureSpine {
    std::array<eng::Vec2, MAX_SPINE> points{};
    std::array<float, MAX_SPINE> tangents{};  /**< rad */
    int count = 0;
    double alpha = 0;  /**< in over the flight's first 0.3 s, out over its last 0.4 s */
    eng::Vec2 centre;

    std::span<const eng::Vec2> point_view() const { return {points.data(), size_t(count)}; }
    std::span<const float> tangent_view() const { return {tangents.data(), size_t(count)}; }
};

/** Samples the record's path for the kind (the record's targets, or its `to` without any). */
void creature_path(const fx_record& e, const CreatureFlight& kind, CreaturePath& out);
/** The sample the head is on at age t: floor((t − 0.35) / 3.15 × 220) within 0..220. */
int path_head_index(double t);
/** Lays `out.size()` spine points back along the path from the head's arc length, `length` px
 *  long; behind the path's start they go straight back along its first stretch. No wave. */
void lay_spine(const CreaturePath& path, float head_arc, float length, std::span<eng::Vec2> out);
/** From tail to head: point j's tangent from point j − 1 (already moved) to point j + 1 (not yet),
 *  then point j moved along its normal by the kind's wave at scale s and age t. */
void wave_spine(std::span<eng::Vec2> points, std::span<float> tangents, const CreatureFlight& kind, float s,
                double t);
/** The whole body at age t; false (and `out` untouched) outside the flight. */
bool creature_spine(const fx_record& e, double t, const CreatureFlight& kind, CreatureSpine& out);

}  // namespace quil_fx
