#pragma once
// The speaker's portrait at the dialogue box's left; the pointer goes through it.
#include "engine/ui/control.h"

class QuilDialoguePortrait : public eng::Control {
public:
    QuilDialoguePortrait() : eng::Control("dialogue_portrait") { set_pointer_filter(eng::PointerFilter::Ignore); }
};
