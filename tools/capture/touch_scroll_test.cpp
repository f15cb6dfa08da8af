// The touch-scroll check as a tool: the shared script on the kit's drawn frames, its readings
// printed, the list's picture at rest, and the verdict.
#include <cmath>
#include <ostream>

#include "interface_tools.h"
#include "touch_scroll_script.h"

namespace capture {

int touch_scroll(Kit& kit, const Args&) {
    kit.use_folder("screenshots-touch-scroll");
    kit.make_picture_folder();
    TouchScrollScript script(kit.tree(), kit.gui());
    const TouchScrollReadings r = script.run([&kit](int n) { kit.wait(n * Kit::STEP); });
    std::ostream& out = kit.report.out;
    out << "[touch-scroll] rect=" << text_of(r.rect) << " root=" << text_of(r.root_size) << std::endl;
    out << "[touch-scroll] max=" << r.max << " bar_w=" << r.bar_w << std::endl;
    out << "[touch-scroll] tap presses=" << r.tap_presses << " scroll=" << r.tap_scroll << std::endl;
    out << "[touch-scroll] swipe presses=" << r.swipe_presses << " scroll_at_release=" << r.mid
        << " vel=" << std::lround(r.release_vel) << std::endl;
    out << "[touch-scroll] glide_to=" << r.glide << " settled=" << r.settled << " final=" << r.final_offset
        << " vel=" << std::lround(r.final_vel) << std::endl;
    kit.capture("touch-scroll", "touch_scroll.png");
    return kit.report.verdict(r.ok(), "TOUCH SCROLL OK", "TOUCH SCROLL FAIL");
}

}  // namespace capture
