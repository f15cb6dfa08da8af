#pragma once
// What survives a rebuild of the open page: the offset and glide of each named list, and the
// one text field a page may carry over; and whether the player is operating a control of the
// page (a rebuild then waits, so a held button, a dragged slider or list is not lost).
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/ui/touch_scroll.h"

namespace eng {
class Control;
class LineEdit;
class Node;
}  // namespace eng

class QuilPanelKeeper {
public:
    /** A list of the page being built; it takes what its namesake had before the rebuild. */
    void add_list(std::string name, eng::TouchScroll& list);
    /** Before an in-place rebuild: remembers every named list of the page. */
    void keep();
    /** Opening a page or switching pages: lists start at the top, the carried field is dropped. */
    void reset();
    /** A list of the page is tracking a press or being dragged. */
    bool lists_busy() const;
    /** Whether the pointer's capture is a control of body the player is operating now. */
    static bool operating(const eng::Control* capture, const eng::Node& body);

    /** The carried text field, null when none. */
    eng::LineEdit* field() const;
    void set_field(eng::LineEdit* f);
    /** Whether this build asked for the field (an unclaimed one is dropped after the build). */
    bool field_claimed = false;

private:
    std::vector<std::pair<std::string, eng::Handle<eng::TouchScroll>>> _lists;  /**< of the page shown */
    std::vector<std::pair<std::string, eng::TouchScroll::Snapshot>> _kept;      /**< taken by keep() */
    eng::Handle<eng::LineEdit> _field;
};
