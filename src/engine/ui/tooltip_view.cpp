/*
 * Polls the Gui for a due tooltip and shows, replaces or hides a one-line box to match. process
 * decides, show_text measures the text and places the box, and draw paints it from the stored
 * text, role and size.
 */
#include "engine/ui/tooltip_view.h"

#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/font_roles.h"
#include "engine/ui/gui.h"

namespace eng {

TooltipView::TooltipView(std::string name) : Control(std::move(name)), _role(font_role::Regular) {
    set_pointer_filter(PointerFilter::Ignore);
    _box = StyleBox::flat({0.05f, 0.05f, 0.05f, 0.92f});
    _box.set_border(1, {0.6f, 0.6f, 0.6f, 1}).set_radius(6).set_margins(8, 4, 8, 4);
    Control::hide();
}

void TooltipView::set_font(FontRole role, float size, Color color) {
    _role = role;
    _size = positive_or(size, 15.0f);
    _color = color;
    queue_redraw();
}

void TooltipView::process(double) {
    Gui* g = gui();
    const std::string* tip = g ? g->tooltip_due(DELAY_MS) : nullptr;
    if (!tip) {
        if (visible()) Control::hide();
        _text.clear();
        return;
    }
    // The box is placed only when it appears or its text changes, so it does not trail the
    // pointer.
    if (*tip != _text || !visible()) show_text(*tip);
}

void TooltipView::show_text(const std::string& text) {
    Gui* g = gui();
    _text = text;
    Font f = g->font(_role, _size);
    Vec2 box = _box.minimum_size() + Vec2{std::ceil(g->fonts().measure(f, text)),
                                          std::ceil(g->fonts().metrics(f).line_height)};
    // Beside the pointer, pulled back inside the viewport.
    Vec2 at = g->pointer_position() + OFFSET;
    Vec2 vp = g->viewport_size();
    // The inner max keeps the upper bound from going below 0, which std::clamp requires. In an 800
    // wide viewport, a 100 wide box wanted at 804 lands at 700.
    at = {std::clamp(at.x, 0.0f, std::max(0.0f, vp.x - box.x)), std::clamp(at.y, 0.0f, std::max(0.0f, vp.y - box.y))};
    // Clamping is done in viewport coordinates, so the conversion to the parent's space must come
    // after it.
    if (Node* p = parent()) at = p->to_local(at);
    set_rect({at, box});
    queue_redraw();
    Control::show();
}

void TooltipView::draw(Canvas& c) {
    Gui* g = gui();
    if (!g || _text.empty()) return;
    _box.draw(c, local_rect());
    Rect2 in = _box.content_rect(local_rect());
    Font f = g->font(_role, _size);
    FontMetrics m = g->fonts().metrics(f);
    c.text(f, {in.x, std::round(in.y + m.ascent)}, _text, _color);
}

}  // namespace eng
