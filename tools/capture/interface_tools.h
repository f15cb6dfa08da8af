#pragma once
// The interface capture tools: each run builds its scene under the kit's root, takes its pictures
// and gives its exit code. args are the program's own arguments (those after "--").
#include <string>
#include <vector>

#include "capture_kit.h"

namespace capture {

using Args = std::vector<std::string>;

/** The HUD in its touch layout and the panels of a fully equipped character, "--w=" px by 720:
 *  the menu's neighbours, three pages and where their labels end. */
int mobile_fix(Kit& kit, const Args& args);
/** A tap, a drag and the glide of a touch-scroll list, checked against fixed bounds. */
int touch_scroll(Kit& kit, const Args& args);

}  // namespace capture
