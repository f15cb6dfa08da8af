// tree_planter_capture: vegetation and rocks against the ground rules on every map (no bare plant
// on stone or water, no rock on a plaza, none at all on the assembly), and four close-ups.
#include <array>
#include <ostream>
#include <string>

#include "game/world/quil_world.h"
#include "world_tools.h"

namespace capture {

namespace {

// The size is written out: a larger number than there are names would leave null pointers at the
// end, which the map loop would pass on. Change both together.
constexpr std::array<const char*, 17> MAPS{"village", "village_edge", "intro", "town", "assembly", "map1",
                                           "map2",    "bicanh",       "map3",  "map4", "map5",     "map6",
                                           "map7",    "map8",         "map9",  "map10", "map11"};

struct CloseUp {
    const char* map;
    eng::Vec2 cam;
    const char* file;
};

constexpr std::array<CloseUp, 4> CLOSE_UPS{{
    {"village", {1280, 832}, "village_plaza.png"},
    {"town", {1280, 832}, "town_plaza.png"},
    {"assembly", {1280, 768}, "assembly_stone.png"},
    {"assembly", {1830, 620}, "assembly_pine_planter.png"},
}};

/** Rocks on the plaza grown by 60 px; on the assembly every rock counts. */
int plaza_rocks(const QuilWorld& world) {
    const bool assembly = world.map_id_view() == "assembly";
    const eng::Rect2 plaza = world._layout.plaza;
    // An empty plaza must be ruled out before growing it: a rectangle of zero size grown by 60 px
    // becomes 120 px square and could count rocks on a map that has no plaza.
    const bool has_plaza = plaza.w > 0 && plaza.h > 0;
    int n = 0;
    for (const QuilPlacedProp& p : world._props)
        if (p.kind == "rock" && (assembly || (has_plaza && plaza.grown(60.0f).has_point({p.x, p.y})))) ++n;
    return n;
}

// The close-ups share one world, so map, zoom and camera are set anew for each. zoom and
// zoom_target get the same value so that they agree through the wait before the picture.
void close_up(Kit& kit, QuilWorld& world, const CloseUp& c) {
    set_tool_map(world, c.map);
    world.zoom = world.zoom_target = QuilWorld::BASE_ZOOM;
    world.set_cam_target(c.cam, true);
    kit.wait(0.8);
    kit.capture("planter", c.file);
}

}  // namespace

namespace planter_steps {

// Prints one line for the map that is loaded now and returns its count of faults, so
// set_tool_map() must come first. The planter count is printed only and does not affect the
// result.
int check_map(Kit& kit, QuilWorld& world) {
    const std::vector<std::string> violations = world.vegetation_violations();
    int planters = 0;
    for (const QuilPlacedProp& p : world._props) planters += p.planter ? 1 : 0;
    const int rocks = plaza_rocks(world);
    kit.report.out << "[planter] " << world.map_id_view() << " violations=" << violations.size()
                   << " planters=" << planters << " plaza_rocks=" << rocks << " [";
    for (size_t i = 0; i < violations.size(); ++i) kit.report.out << (i ? ", " : "") << violations[i];
    kit.report.out << "]" << std::endl;
    // Three violations and two plaza rocks give 5; a map that keeps the rules gives 0.
    return int(violations.size()) + rocks;
}

// Passes only when the sum over the maps is zero; a sum of 5 ends the failure line with bad=5.
int verdict(Kit& kit, int bad) {
    return kit.report.verdict(bad == 0, "TREE PLANTER OK", "TREE PLANTER FAIL bad=" + std::to_string(bad));
}

}  // namespace planter_steps

int tree_planter(Kit& kit, const Args&) {
    kit.use_folder("screenshots-tree-planter");
    kit.make_picture_folder();
    QuilWorld& world = add_world(kit);
    int bad = 0;
    for (const char* map : MAPS) {
        set_tool_map(world, map);
        bad += planter_steps::check_map(kit, world);
    }
    // Taken after the checks and whatever they found, so a failing run still leaves its pictures.
    for (const CloseUp& c : CLOSE_UPS) close_up(kit, world, c);
    return planter_steps::verdict(kit, bad);
}

}  // namespace capture
