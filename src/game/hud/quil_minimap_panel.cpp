/*
 * Builds the minimap view over the panel's whole area, then the name pill above it with the
 * marquee inside.
 */
#include "game/hud/quil_minimap_panel.h"

#include "engine/ui/panel.h"
#include "game/hud/quil_map_name_marquee.h"
#include "game/hud/quil_minimap_view.h"

namespace {

// Centred on the panel's top edge: 30 px stay free on each side of 220, and half of the 22 px
// height rises above it.
constexpr eng::Rect2 PILL{30, -11, 160, 22};

}  // namespace

QuilMinimapPanel::QuilMinimapPanel() : eng::Control("minimap_panel") {
    set_pointer_filter(eng::PointerFilter::Ignore);
    set_size(SIZE);
}

void QuilMinimapPanel::build() {
    _view = make_child<QuilMinimapView>();
    _view->set_rect(local_rect());
    _name_pill = make_child<eng::Panel>(
        eng::StyleBox::flat({0.03f, 0.05f, 0.04f, 0.82f}).set_radius(PILL.h * 0.5f).set_border(1.0f, {0.91f, 0.75f, 0.38f, 0.5f}));
    _name_pill->set_pointer_filter(eng::PointerFilter::Ignore);
    _name_pill->set_rect(PILL);
    _map_l = _name_pill->make_child<QuilMapNameMarquee>();
    // In the pill's own coordinates, hence from 0, 0.
    _map_l->set_rect({0, 0, PILL.w, PILL.h});
}
