// layout_capture: an overview and a street view of the village and the town. --out=<folder>
// (relative to the resource folder; the last one given wins) replaces screenshots-layout-after.
#include <string>

#include "game/world/quil_world.h"
#include "world_tools.h"

namespace capture {

namespace {

constexpr double OVERVIEW_ZOOM = 0.46;

void show(Kit& kit, QuilWorld& world, double zoom, eng::Vec2 cam, const std::string& file) {
    world.zoom = world.zoom_target = zoom;
    world.set_cam_target(cam, true);
    kit.wait(0.8);
    kit.capture("layout", file);
}

}  // namespace

int layout(Kit& kit, const Args& args) {
    kit.use_folder(last_option(args, "out").value_or("screenshots-layout-after"));
    kit.make_picture_folder();
    QuilWorld& world = add_world(kit);
    for (const std::string map : {"village", "town"}) {
        set_tool_map(world, map);
        show(kit, world, OVERVIEW_ZOOM, {1280, 896}, map + "_overview.png");
        const eng::Vec2 street = map == "town" ? eng::Vec2{1280, 832} : eng::Vec2{1024, 832};
        show(kit, world, QuilWorld::BASE_ZOOM, street, map + "_street.png");
    }
    return kit.report.verdict(true, "LAYOUT CAPTURE OK", "LAYOUT CAPTURE FAIL");
}

}  // namespace capture
