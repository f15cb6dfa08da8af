/*
 * Common ground for the capture tools: a world node made under the kit's root, and a bare map
 * whose spawn is its centre, 2560 / 2 by 1792 / 2.
 */
#include "world_tools.h"

#include "game/world/quil_world.h"

namespace capture {

QuilWorld& add_world(Kit& kit) {
    auto* world = kit.root().make_child<QuilWorld>();
    kit.frames(1);
    return *world;
}

void set_tool_map(QuilWorld& world, std::string_view id) {
    world.set_map({{"id", std::string(id)},
                   {"w", 2560},
                   {"h", 1792},
                   {"spawnX", 1280},
                   {"spawnY", 896},
                   {"portals", eng::Json::array()}},
                  false);
}

}  // namespace capture
