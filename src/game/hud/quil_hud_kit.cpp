/*
 * Makes the small parts the HUD is assembled from: round buttons, icons, short labels, nine-slice
 * frames, two kinds of progress bar and a drawn ring. The widget makers add a child to the given
 * parent and return a plain pointer to it for later updates. Short texts pass through
 * set_small_text(), both at creation and on later changes, so that fitting is decided in one
 * place. Both kinds of bar start at 0 in a range of 0 to 1, so callers supply a fraction.
 */
#include "game/hud/quil_hud_kit.h"

#include <array>
#include <cmath>

#include "engine/render/canvas.h"

#include "engine/render/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/nine_slice.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"

using eng::StyleBox;

namespace {

constexpr eng::ButtonState FACES[] = {eng::ButtonState::Normal, eng::ButtonState::Hover, eng::ButtonState::Pressed,
                                      eng::ButtonState::Disabled};

StyleBox round_face(StyleBox face, float diameter) {
    // Half the diameter as corner radius turns a square into a circle: a 64 px button gets 32. A
    // button that is not square would come out as a pill.
    face.set_radius(diameter * 0.5f);
    face.set_border(1.0f, face.border_color);
    return face;
}

/** Fills the parent whatever its size, inset by the given px. */
void inset_in_parent(eng::Control& c, float x, float y) {
    // The anchors tie each side to the matching edge of the parent, and the offsets pull it
    // inwards, hence the minus on the right and bottom. In a 100 x 24 parent, insets of 5 and 4
    // leave 90 x 16.
    c.set_anchor(eng::Side::Left, 0.0f);
    c.set_anchor(eng::Side::Top, 0.0f);
    c.set_anchor(eng::Side::Right, 1.0f);
    c.set_anchor(eng::Side::Bottom, 1.0f);
    c.set_offset(eng::Side::Left, x);
    c.set_offset(eng::Side::Top, y);
    c.set_offset(eng::Side::Right, -x);
    c.set_offset(eng::Side::Bottom, -y);
}

}  // namespace

eng::Button* QuilHudKit::_round_btn(eng::Node& parent, std::string text, float diameter,
                                    std::function<void()> action, QuilStyle::Accent accent) {
    eng::Button* b = QuilStyle::button(parent, std::move(text), {0, 0, diameter, diameter}, std::move(action), 17.0f,
                                       accent);
    // Each state has its own style box, so all four are rounded; one left out would change shape
    // when the button entered that state.
    for (eng::ButtonState s : FACES) b->set_style(s, round_face(b->style(s), diameter));
    // Runs after the rounding and starts from the rounded box, so only the background changes.
    // Accent buttons keep the colour of their style.
    if (accent == QuilStyle::Accent::No) {
        StyleBox normal = b->style(eng::ButtonState::Normal);
        normal.bg = ROUND_FACE;
        b->set_style(eng::ButtonState::Normal, normal);
    }
    return b;
}

eng::TextureRect* QuilHudKit::_icon_in(eng::Node& parent, std::string_view path, eng::Rect2 rect) {
    eng::TextureRect* t = QuilStyle::texture_rect(parent, QuilStyle::tex(path), rect);
    t->set_size(rect.size());
    // A kept-aspect picture never leaves its rectangle, and a clip would break the batch.
    t->set_clip_contents(eng::Clip::Off);
    return t;
}

eng::Label* QuilHudKit::_small_label(eng::Node& parent, std::string text, eng::Rect2 rect, float size,
                                     eng::Color color) {
    // Created empty on purpose: the text is set at the end, once the label has the size it is
    // measured against.
    eng::Label* l = QuilStyle::label(parent, {}, size, color, rect.position(), QuilStyle::Bold::Yes,
                                     eng::HAlign::Center);
    l->set_align(eng::HAlign::Center, eng::VAlign::Center);
    l->set_clip_text(true);  // asks for no width, so the rectangle holds whatever the text
    l->set_size(rect.size());
    set_small_text(*l, std::move(text));
    return l;
}

// Call this again whenever the text changes, since clipping and alignment depend on the measured
// width. Resizing the label alone does not refresh them.
void QuilHudKit::set_small_text(eng::Label& label, std::string text) {
    label.set_text(std::move(text));
    eng::Gui* g = label.gui();
    // Outside a tree the width is unknown: keep the clip until it can be measured.
    const bool wide =
        !g || std::ceil(g->fonts().measure(g->font(label.font_role(), label.font_size()), label.text())) > label.size().x;
    // Clipping and alignment are touched only when they differ, so repeated updates of a text that
    // still fits change nothing but the text.
    if (wide != label.clips_contents()) label.set_clip_text(wide);
    // A cut text keeps its start in view ("1 Nhất Kiếm…" still shows its key).
    const eng::HAlign h = wide ? eng::HAlign::Left : eng::HAlign::Center;
    if (label.h_align() != h) label.set_align(h, eng::VAlign::Center);
}

eng::NineSlice* QuilHudKit::_nine(eng::Node& parent, std::string_view path, eng::Rect2 rect, float margin) {
    auto* n = parent.make_child<eng::NineSlice>(eng::TextureRegion{QuilStyle::tex(path), {}}, margin);
    n->set_rect(rect);
    return n;
}

// The frame is the outer node and the bar its child, but the returned pointer is the bar. Moving
// or hiding the whole thing has to go through the bar's parent.
eng::ProgressBar* QuilHudKit::_framed_bar(eng::Node& parent, eng::Rect2 rect, eng::Color fill,
                                          std::string_view frame_path) {
    eng::NineSlice* frame = _nine(parent, frame_path, rect, BAR_FRAME_MARGIN);
    auto* bar = frame->make_child<eng::ProgressBar>();
    // Matches the 4 px insets at top and bottom: a 24 px frame leaves a 16 px bar with radius 8.
    // The floor at 0 keeps a frame under 8 px from giving a negative radius. The radius is fixed
    // here, while the bar's size follows the frame.
    const float h = std::max(0.0f, rect.h - 8.0f);
    // The track is empty because the frame picture already serves as the background.
    bar->set_styles(StyleBox::empty(), StyleBox::flat(fill).set_radius(h * 0.5f));
    bar->set_bounds(0.0, 1.0);
    bar->set_value(0.0);
    inset_in_parent(*bar, 5.0f, 4.0f);
    return bar;
}

eng::ProgressBar* QuilHudKit::_slim_bar(eng::Node& parent, eng::Rect2 rect, eng::Color fill) {
    auto* bar = parent.make_child<eng::ProgressBar>();
    StyleBox track = StyleBox::flat({0.0f, 0.0f, 0.0f, 0.55f});
    // Track and fill share a radius of half the height, so their round ends line up; a 14 px bar
    // gets 7.
    track.set_border(1.0f, SLIM_BORDER).set_radius(rect.h * 0.5f);
    bar->set_styles(track, StyleBox::flat(fill).set_radius(rect.h * 0.5f));
    bar->set_bounds(0.0, 1.0);
    bar->set_value(0.0);
    bar->set_rect(rect);
    return bar;
}

void QuilHudKit::ring(eng::Canvas& canvas, eng::Vec2 centre, float radius, eng::Color color, float width) {
    constexpr int POINTS = 64;
    std::array<eng::Vec2, POINTS> pts{};
    // The 64 points are 5.625 degrees apart and stop one step short of a full turn. The closed
    // path end draws the last segment, so the first point must not be repeated.
    for (int i = 0; i < POINTS; ++i) pts[size_t(i)] = centre + eng::Vec2::from_angle(eng::TAU * float(i) / POINTS) * radius;
    canvas.polyline(pts, color, width, eng::Antialias::Yes, eng::PathEnd::Closed);
}
