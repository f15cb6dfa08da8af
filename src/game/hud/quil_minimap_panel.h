#pragma once
// The minimap panel at the top right: the minimap and, over its top edge, the map's name on a
// dark pill. The pointer goes through it; it shows while the minimap is on.
#include "engine/ui/control.h"

namespace eng {
class Panel;
}
class QuilMinimapView;
class QuilMapNameMarquee;

class QuilMinimapPanel : public eng::Control {
public:
    static constexpr eng::Vec2 SIZE{220.0f, 160.0f};
    static constexpr float RIGHT_GAP = 12.0f;  /**< px from the HUD's right edge */
    static constexpr float TOP = 12.0f;

    QuilMinimapPanel();
    /** Makes the contents; call once the panel is in the tree. */
    void build();

    QuilMinimapView* _view = nullptr;
    eng::Panel* _name_pill = nullptr;
    QuilMapNameMarquee* _map_l = nullptr;
};
