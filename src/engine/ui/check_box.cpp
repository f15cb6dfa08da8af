/*
 * Replaces the button's measuring and drawing with a fixed square and a line of text, while input,
 * toggling and signals stay inherited. Style boxes play no part here, so neither the size nor the
 * look depends on them.
 */
#include "engine/ui/check_box.h"

#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {
constexpr float GAP = 8.0f;  // px between the box and the text
}

CheckBox::CheckBox(std::string text, std::string name) : Button(std::move(text), std::move(name)) {
    // Makes the inherited click handling flip is_pressed, which draw reads for the tick.
    set_toggle_mode(true);
    set_flat(true);
}

void CheckBox::set_box_colors(Color box, Color border, Color tick) {
    _box = box;
    _border = border;
    _tick = tick;
    queue_redraw();
}

Vec2 CheckBox::minimum_size() const {
    float w = BOX, h = BOX;
    // With no Gui or no text, the minimum is the bare box, without the gap.
    if (Gui* g = gui(); g && !text().empty()) {
        Font f = g->font(font_role(), font_size());
        w += GAP + g->fonts().measure(f, text());
        h = std::max(h, g->fonts().metrics(f).line_height);
    }
    return {std::ceil(w), std::ceil(h)};
}

void CheckBox::draw(Canvas& c) {
    ButtonState st = draw_state();
    float y = std::round((size().y - BOX) * 0.5f);
    Rect2 box{0, y, BOX, BOX};
    StyleBox face = StyleBox::flat(_box);
    face.set_border(st == ButtonState::Hover ? 2.0f : 1.0f, _border).set_radius(4);
    face.draw(c, box);
    if (is_pressed()) {
        // The points are offsets within a 20 px square, so changing BOX means changing them too.
        const Vec2 tick[3] = {{4, y + 10}, {8.5f, y + 14.5f}, {16, y + 5.5f}};
        c.polyline(tick, _tick, 2.5f, Antialias::Yes);
    }
    Gui* g = gui();
    if (!g || text().empty()) return;
    Font f = g->font(font_role(), font_size());
    FontMetrics m = g->fonts().metrics(f);
    float base = std::round((size().y - m.line_height) * 0.5f + m.ascent);
    c.text(f, {BOX + GAP, base}, text(), font_color(st));
}

}  // namespace eng
