// The scrolling list of every panel: the engine's touch list with the game's bar.
#include "engine/ui/touch_scroll.h"
#include "game/ui/quil_style.h"

namespace {

eng::StyleBox rounded(eng::Color c, float radius) { return eng::StyleBox::flat(c).set_radius(radius); }

}  // namespace

eng::TouchScroll* QuilStyle::touch_scroll(eng::Node& parent, eng::Rect2 rect) {
    auto* list = parent.make_child<eng::TouchScroll>();
    const eng::StyleBox lit = rounded({1.0f, 0.82f, 0.42f}, 7.0f);
    list->v_scroll_bar().set_styles(rounded({0.02f, 0.05f, 0.04f, 0.55f}, 8.0f),
                                    rounded({0.85f, 0.68f, 0.3f, 0.95f}, 7.0f), lit, lit);
    list->set_rect(rect);
    return list;
}
