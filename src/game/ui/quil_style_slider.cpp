// The game's slider: a dark rounded track and a gold grabber that lights while held or hovered.
#include "engine/ui/slider.h"
#include "game/ui/quil_style.h"

eng::Slider* QuilStyle::slider(eng::Node& parent, eng::Rect2 rect) {
    auto* s = parent.make_child<eng::Slider>();
    eng::StyleBox track = eng::StyleBox::flat({0.07f, 0.04f, 0.025f, 0.94f});
    track.set_border(1.0f, GOLD_DIM).set_radius(6.0f);
    eng::StyleBox grabber = eng::StyleBox::flat(GOLD_DIM);
    grabber.set_border(2.0f, GOLD).set_radius(eng::Slider::GRABBER * 0.5f);
    eng::StyleBox lit = grabber;
    lit.bg = GOLD;
    lit.border_color = INK;
    s->set_styles(track, grabber, lit);
    s->set_rect(rect);
    return s;
}
