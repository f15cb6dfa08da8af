#pragma once
// Route guidance: tapping the quest tracker walks the player to where the current quest leads.
// The destination (a map and a point) comes from the quest's rules; a breadth-first search over
// the game data's portals gives the chain of maps; A* over the current map's collision gives the
// leg to walk, to the destination or to the next portal; each frame the follower steers along it,
// re-plans when stuck, asks to teleport at the portal and plans the next leg after the map
// changes. Another tap, movement input, AUTO, death and the own tribulation stop it.
//   quil_route.cpp        starting, following and stopping
//   quil_route_dest.cpp   the destination rules and the portal route
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "game/core/quil_astar.h"

class QuilMain;

/** Where a quest leads: a map, a point on it in world px, and the text shown with the marker. */
struct QuilRouteDest {
    std::string map;
    std::string label;
    eng::Vec2 pos;
};

class QuilRoute {
public:
    static constexpr float BLOCK_RADIUS = 22.0f;     /**< px: the own character's collision radius */
    static constexpr double STUCK_EVERY = 2.5;       /**< s of game time between stuck checks */
    static constexpr float STUCK_MOVED = 24.0f;      /**< px: less than this since the last check is stuck */
    static constexpr float ARRIVE = 90.0f;           /**< px from the destination that count as there */
    static constexpr float WAYPOINT_REACH = 30.0f;   /**< px: a waypoint this near is passed */
    static constexpr float PORTAL_REACH = 110.0f;    /**< px from the route's portal to ask to teleport */
    static constexpr float NPC_FRONT = 72.0f;        /**< px below a character: where one talks to it */
    static constexpr eng::Vec2 NO_POS{-99999.0f, -99999.0f};
    static constexpr eng::Vec2 UNKNOWN_MAP_ENTRY{1280.0f, 960.0f};
    static constexpr std::string_view DEFAULT_LABEL = "điểm nhiệm vụ";
    static constexpr std::string_view BLOCKED_TEXT = "Đường bị chặn, hãy tự đi một đoạn rồi bấm Tìm đường lại.";

    explicit QuilRoute(QuilMain& main) : _main(main) {}
    QuilRoute(const QuilRoute&) = delete;
    QuilRoute& operator=(const QuilRoute&) = delete;

    // ---- starting, following, stopping (quil_route.cpp) ------------------------------------
    /** The quest tracker tapped: stops guidance while it runs, else starts it. */
    void _quest_hint();
    /** Stops guidance and clears the marker; msg, when not empty, as a toast. */
    void _path_cancel(std::string_view msg = {});
    /** Plans the current leg from the own position; true when a path was found. */
    bool _path_plan_leg();
    /** The route's movement for this frame (length 0 or 1); dt is game time, s. */
    eng::Vec2 _path_tick(double dt);
    /** A path on the current map by A*: cell centres then the goal point; empty when none. */
    std::vector<eng::Vec2> _astar(eng::Vec2 from, eng::Vec2 to);

    // ---- destination and portal route (quil_route_dest.cpp) --------------------------------
    /** Where the current quest leads; none when nothing is known. */
    std::optional<QuilRouteDest> _quest_destination() const;
    /** The portals to take from one map to the other, first to last; empty when equal or cut off. */
    std::vector<eng::Json> _portal_route(std::string_view from_map, std::string_view to_map) const;
    /** The first roster place of the character on the map; NO_POS when none. */
    eng::Vec2 _npc_dest(std::string_view map_id, std::string_view npc_id) const;
    /** A map's entry point: its document "spawn", else its middle, else UNKNOWN_MAP_ENTRY. */
    eng::Vec2 _map_spawn_dest(std::string_view map_id) const;
    /** In front of the character on the map, else on the first document map holding it. */
    std::optional<QuilRouteDest> _npc_quest_dest(std::string_view map_id, std::string_view npc_id,
                                                 std::string_view label) const;
    /** The objective's scripted point, else its species' spawn box centre, else the entry point. */
    QuilRouteDest _species_quest_dest(std::string_view map_id, const eng::Json& objective,
                                      std::string_view label) const;

    // ---- state -----------------------------------------------------------------------------
    bool _path_active = false;
    std::vector<eng::Vec2> _path_points;  /**< the leg's remaining waypoints, first to last */
    std::string _path_dest_map;
    eng::Vec2 _path_dest_pos;
    std::string _path_label;              /**< the destination's label, for the messages */
    double _path_stuck_t = 0.0;           /**< s of game time since the last stuck check */
    eng::Vec2 _path_last_pos;             /**< the own position at the last stuck check */
    std::vector<eng::Json> _path_route;   /**< portals still to take, from the last plan */
    bool _leg_on_dest_map = false;        /**< the last plan ran on the destination's map */
    std::string _portal_to;               /**< the first portal's "to" map, read once per plan */

private:
    /** The leg's goal and label from the current map; false when no portal leads on. */
    bool _leg_goal(eng::Vec2& goal, std::string& label);
    /** The stuck check; false when guidance had to stop. */
    bool _check_stuck(double dt);
    /** Guidance ends with "Đã đến <label>.". */
    void _arrive();
    /** A failed re-plan ends guidance with BLOCKED_TEXT. */
    bool _replan_or_cancel();
    eng::Vec2 _first_portal_pos() const;
    /** The document map's display name (its id when unnamed). */
    std::string _map_name(std::string_view map_id) const;

    // quil_route_dest.cpp
    /** The destination rules of an opening quest. */
    QuilRouteDest _opening_dest(const eng::Json& q) const;
    std::optional<QuilRouteDest> _return_dest(const eng::Json& q, std::string_view omap) const;
    QuilRouteDest _giver_dest(const eng::Json& q, std::string_view omap, std::string_view label) const;
    /** The first document map with that id; null: none. */
    const eng::Json* _doc_map(std::string_view map_id) const;

    QuilMain& _main;
    QuilAstar _planner;
};
