#pragma once
// The map's name on its pill over the minimap's top edge; the pointer goes through it.
#include "engine/ui/control.h"

class QuilMapNameMarquee : public eng::Control {
public:
    QuilMapNameMarquee() : eng::Control("map_name") { set_pointer_filter(eng::PointerFilter::Ignore); }
};
