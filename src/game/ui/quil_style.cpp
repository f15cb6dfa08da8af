// Fonts and the plain builders: panels, labels, titles, buttons, rules, bars and pictures.
#include "game/ui/quil_style.h"

#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"

using eng::Color;
using eng::StyleBox;

namespace {

// A file that cannot be found gives a choice with an empty path instead of an error, so a chain
// can still list its other files after it.
eng::FontChoice file(const eng::Resources& res, std::string_view rel, float weight = 0.0f) {
    auto p = res.path_of(rel);
    return {p ? p->string() : std::string(), weight};
}

template <typename T>
T* add(eng::Node& parent, std::unique_ptr<T> w) {
    // The raw pointer is taken first because the move empties w. From then on the parent owns the
    // widget, and the returned pointer is valid only while the widget exists.
    T* raw = w.get();
    parent.add_child(std::move(w));
    return raw;
}

StyleBox button_face(Color face, Color border) {
    // Replaces the panel's 14/10 margins with 8/4, which leaves a small button more room for its
    // text.
    return QuilStyle::panel_style(face, border, 10.0f).set_margins(8, 4, 8, 4);
}

// Sets a box and a text colour for all five states. The accent flag swaps the brown face for gold
// and the light text for dark, so the text stays readable on it; the disabled look is the same for
// both.
void style_button(eng::Button& b, bool accent) {
    using S = eng::ButtonState;
    const Color dark{0.16f, 0.08f, 0.02f};
    const Color gold = QuilStyle::GOLD;
    b.set_style(S::Normal, accent ? button_face(gold, gold) : button_face(QuilStyle::BROWN, QuilStyle::GOLD_DIM));
    b.set_style(S::Hover, accent ? button_face({1.0f, 0.85f, 0.45f}, gold) : button_face(QuilStyle::BROWN_LIGHT, gold));
    b.set_style(S::Pressed, accent ? button_face({0.85f, 0.65f, 0.25f}, gold) : button_face(QuilStyle::RED_BROWN, gold));
    b.set_style(S::Disabled, QuilStyle::panel_style({0.2f, 0.16f, 0.12f, 0.9f}, {0.45f, 0.38f, 0.28f}, 10.0f));
    // Focus draws no box of its own.
    b.set_style(S::Focus, StyleBox::empty());
    const Color text = accent ? dark : QuilStyle::INK;
    b.set_font_color(S::Normal, text);
    b.set_font_color(S::Pressed, text);
    b.set_font_color(S::Focus, text);
    b.set_font_color(S::Hover, accent ? dark : gold);
    b.set_font_color(S::Disabled, {0.62f, 0.55f, 0.46f});
}

}  // namespace

void QuilStyle::define_fonts(eng::FontRoles& roles, const eng::Resources& res) {
    const eng::FontChoice bold = file(res, FONT_BOLD_FILE);
    // The title and bold choices are kept in locals because they also serve as fallbacks in other
    // chains. The order inside each list is the order of preference.
    const eng::FontChoice title = file(res, FONT_TITLE_FILE, TITLE_WEIGHT);
    roles.define(REGULAR_ROLE, {file(res, FONT_REGULAR_FILE)});
    roles.define(BOLD_ROLE, {bold});
    roles.define(TITLE_ROLE, {title, bold});
    roles.define(LOGO_ROLE, {file(res, FONT_LOGO_FILE), title, bold});
}

StyleBox QuilStyle::panel_style(Color bg, Color border, float radius) {
    StyleBox s = StyleBox::flat(bg);
    s.set_border(1.0f, border).set_radius(radius).set_margins(14, 10, 14, 10);
    s.set_shadow({0, 0, 0, 0.28f}, 3.0f, {0, 1});
    return s;
}

eng::Panel* QuilStyle::make_panel(eng::Node& parent, eng::Rect2 rect, Color bg) {
    auto* p = add(parent, std::make_unique<eng::Panel>(panel_style(bg)));
    p->set_rect(rect);
    return p;
}

eng::Label* QuilStyle::label(eng::Node& parent, std::string text, float size, Color color, eng::Vec2 pos,
                             Bold bold, eng::HAlign align, eng::Wrap wrap) {
    auto* l = add(parent, std::make_unique<eng::Label>(std::move(text)));
    l->set_font(bold == Bold::Yes ? BOLD_ROLE : REGULAR_ROLE, size);
    l->set_color(color);
    l->set_shadow({0, 0, 0, 0.7f}, {1, 1});
    l->set_align(align);
    l->set_wrap(wrap);
    // No size is set here. A caller that wants centred or wrapped text must give the label a width
    // afterwards, as title does.
    l->set_position(pos);
    return l;
}

eng::Label* QuilStyle::title(eng::Node& parent, std::string text, float size, eng::Vec2 pos, float width,
                             Logo logo) {
    eng::Label* l = label(parent, std::move(text), size, GOLD, pos, Bold::No, eng::HAlign::Center);
    // Replaces the regular role that the label builder has just set.
    l->set_font(logo == Logo::Yes ? LOGO_ROLE : TITLE_ROLE, size);
    // A size of 34 gives a box 50 tall. Centring needs this width, since the label came with a
    // position only.
    l->set_size({width, size + 16.0f});
    return l;
}

eng::Button* QuilStyle::button(eng::Node& parent, std::string text, eng::Rect2 rect, std::function<void()> cb,
                               float font_size, Accent accent) {
    auto* b = add(parent, std::make_unique<eng::Button>(std::move(text)));
    b->set_focus_mode(eng::FocusMode::None);
    b->set_font(BOLD_ROLE, font_size);
    style_button(*b, accent == Accent::Yes);
    b->set_rect(rect);
    // An empty std::function throws when called, so it is never connected. The connection is
    // permanent: whatever cb captures must live for as long as the button can be pressed.
    if (cb) b->pressed.connect_forever(std::move(cb));
    return b;
}

eng::ColorRect* QuilStyle::header_rule(eng::Node& parent, eng::Rect2 rect) {
    auto* r = add(parent, std::make_unique<eng::ColorRect>(GOLD.with_alpha(0.55f)));
    r->set_pointer_filter(eng::PointerFilter::Ignore);
    r->set_rect(rect);
    return r;
}

eng::ProgressBar* QuilStyle::bar(eng::Node& parent, eng::Rect2 rect, Color fill) {
    auto* b = add(parent, std::make_unique<eng::ProgressBar>());
    StyleBox track = StyleBox::flat({0.07f, 0.04f, 0.025f, 0.94f});
    track.set_border(1.0f, {0, 0, 0, 0.6f}).set_radius(6.0f);
    // Track and fill share the radius of 6, so the fill follows the track's corners.
    b->set_styles(track, StyleBox::flat(fill).set_radius(6.0f));
    b->set_bounds(0.0, 100.0);
    b->set_value(100.0);
    b->set_rect(rect);
    return b;
}

void QuilStyle::set_bar(eng::ProgressBar& bar, double cur, double mx) {
    // The bounds are set before the value, so the value is placed in the new range and not the
    // previous one. A call with 150 of 120 shows 120 of 120, and 0 of 0 shows 0 of 1, an empty bar
    // with no zero range.
    const BarRange r = bar_range(cur, mx);
    bar.set_bounds(0.0, r.max);
    bar.set_value(r.value);
}

eng::TextureRect* QuilStyle::texture_rect(eng::Node& parent, eng::Texture texture, eng::Rect2 rect,
                                          eng::Stretch stretch) {
    auto* t = add(parent, std::make_unique<eng::TextureRect>(eng::TextureRegion{texture, {}}, stretch));
    // Lets a picture lie over a button, as on the sect cards, without taking its presses.
    t->set_pointer_filter(eng::PointerFilter::Ignore);
    t->set_clip_contents(eng::Clip::On);
    t->set_position(rect.position());
    // The size is skipped only when both sides are zero; a rect with one zero side is still
    // applied as it is. The position is set in either case.
    if (rect.w != 0.0f || rect.h != 0.0f) t->set_size(rect.size());
    return t;
}
