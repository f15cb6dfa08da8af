#pragma once
// The world capture tools: each run builds its scene under the kit's root, takes its pictures and
// gives its exit code. args are the program's own arguments (those after "--"). The steps that
// tests drive one by one are declared with their tool.
#include <string>
#include <string_view>
#include <vector>

#include "capture_kit.h"

class QuilWorld;

namespace capture {

using Args = std::vector<std::string>;

int critter_fly(Kit& kit, const Args& args);
int diag_move(Kit& kit, const Args& args);
int idle_weapon(Kit& kit, const Args& args);
int layout(Kit& kit, const Args& args);
int sword_baked(Kit& kit, const Args& args);
int tree_planter(Kit& kit, const Args& args);

/** A QuilWorld under the kit's root, one frame drawn. */
QuilWorld& add_world(Kit& kit);
/** Sets {id, w 2560, h 1792, spawnX 1280, spawnY 896, portals empty} with keep_self false. */
void set_tool_map(QuilWorld& world, std::string_view id);

namespace critter_steps {
/** The town, with 100 s of ambient life stepped. */
QuilWorld& town_after_100s(Kit& kit);
/** The critters' rule breaches, each printed. */
int critter_violations(Kit& kit, QuilWorld& world);
/** The rest of the run from the critters' return home: characters, the flight checks, the
 *  picture and the verdict; the exit code. */
int finish(Kit& kit, QuilWorld& world, int violations);
}  // namespace critter_steps

namespace planter_steps {
/** Prints the map's line; its bad count (violations and plaza rocks). */
int check_map(Kit& kit, QuilWorld& world);
int verdict(Kit& kit, int bad);
}  // namespace planter_steps

}  // namespace capture
