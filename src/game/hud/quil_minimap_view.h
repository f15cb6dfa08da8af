#pragma once
// The minimap drawn inside the minimap panel; the pointer goes through it.
#include "engine/ui/control.h"

class QuilMinimapView : public eng::Control {
public:
    QuilMinimapView() : eng::Control("minimap_view") { set_pointer_filter(eng::PointerFilter::Ignore); }
};
