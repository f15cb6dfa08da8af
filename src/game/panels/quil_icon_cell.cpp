/*
 * Turns an item record into a bag cell: look_of() settles colours, border and glow, the
 * constructor derives the icon and corner texts, and draw() paints them from those stored values.
 * The record itself is not kept, so a changed item needs a new cell; only the caption can be
 * replaced later. Drawing runs from the back forwards: glow, box, border, icon, corner numbers,
 * caption. The aura and the button are child controls that on_resized() keeps as large as the
 * cell.
 */
#include "game/panels/quil_icon_cell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/rng.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/text_wrap.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_enhance_aura.h"
#include "game/panels/quil_item_text.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float CORNER_PAD = 4.0f;   // px between a corner number and the cell's edge
constexpr float ICON_TOP = 2.0f;     // px from the top to the icon
const eng::Color TEXT_SHADOW{0, 0, 0, 0.7f};

constexpr int CORNER_POINTS = 6;
constexpr int GLOW_RINGS = 3;

using RoundedOutline = std::array<eng::Vec2, 4 * CORNER_POINTS>;

// Anything that is not an object, null included, counts as an empty slot, as does an object
// without keys.
bool is_empty_item(const eng::Json& it) { return !it.is_object() || it.empty(); }

eng::Rect2 inset(eng::Rect2 r, float m) { return {r.x + m, r.y + m, r.w - 2 * m, r.h - 2 * m}; }

/** A rounded rectangle's outline, clockwise from the top-left corner. */
void rounded(eng::Rect2 r, float radius, RoundedOutline& out) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow,
    // when an inset has made the rectangle negative.
    const float rho = std::clamp(radius, 0.0f, std::max(0.0f, std::min(r.w, r.h) * 0.5f));
    const eng::Vec2 centres[4] = {{r.x + rho, r.y + rho}, {r.x + r.w - rho, r.y + rho},
                                  {r.x + r.w - rho, r.y + r.h - rho}, {r.x + rho, r.y + r.h - rho}};
    size_t n = 0;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < CORNER_POINTS; ++i) {
            // With y down, the angle PI points left and 1.5 PI up, so the first arc runs from the
            // left side to the top. Dividing by CORNER_POINTS - 1 includes both ends of an arc, in
            // steps of 18 degrees; the straight sides are the gaps between arcs.
            const float a = eng::PI * (1.0f + 0.5f * float(k) + 0.5f * float(i) / float(CORNER_POINTS - 1));
            out[n++] = centres[k] + eng::Vec2{std::cos(a), std::sin(a)} * rho;
        }
    }
}

}  // namespace

// For the border colour the aura comes before selection, and selection before grade. A selected
// cell with an aura therefore shows its selection only by the background.
QuilIconCell::Look QuilIconCell::look_of(const eng::Json& it, bool selected) {
    Look look;
    look.empty = is_empty_item(it);
    const int e = look.empty ? 0 : QuilItemText::enhance(it);
    look.aura_tier = look.empty ? 0 : QuilDefs::enhance_aura_tier(e);
    look.grade = look.empty ? 0 : QuilItemText::grade(it);
    if (look.aura_tier > 0) {
        look.border = QuilDefs::enhance_aura_color(e);
    } else if (selected) {
        look.border = QuilStyle::GOLD;
    } else {
        look.border = look.empty ? QuilStyle::GOLD_DIM : QuilDefs::grade_color(look.grade);
    }
    look.bg = selected ? BG_SELECTED : BG;
    // An aura, selection or a grade of 3 and up each suffice for the thick border.
    look.border_width = selected || look.aura_tier > 0 || look.grade >= 3 ? 3.0f : 2.0f;
    // Tier 1 spreads 9 px, tier 2 12 px.
    look.glow = look.aura_tier > 0 ? 6.0f + 3.0f * float(look.aura_tier) : 0.0f;
    return look;
}


// The parent owns the cell; the returned pointer is only valid while the cell lives. Given an rng,
// one number is drawn even for a cell without an aura, so the sequence does not depend on the
// items.
QuilIconCell* QuilIconCell::make(eng::Node& parent, eng::Rect2 rect, const eng::Json& it, std::function<void()> cb,
                                 float icon_size, bool selected, eng::Rng* rng) {
    // Sized before it joins the parent: the containers above hear of it once.
    auto cell = std::make_unique<QuilIconCell>(it, std::move(cb), icon_size, selected, rng ? rng->uniform01() : 0.0);
    cell->set_custom_minimum_size(rect.size());
    cell->set_rect(rect);
    QuilIconCell* raw = cell.get();
    parent.add_child(std::move(cell));
    return raw;
}

QuilIconCell::QuilIconCell(const eng::Json& it, std::function<void()> cb, float icon_size, bool selected,
                           double aura_phase)
    : eng::Control("icon_cell"), _look(look_of(it, selected)), _icon_size(eng::positive_or(icon_size, 40.0f)) {
    set_pointer_filter(eng::PointerFilter::Pass);
    if (!_look.empty) {
        const int e = QuilItemText::enhance(it);
        _icon = QuilItemText::icon(it);
        // Shown from +1, while the aura and its colour wait for an aura tier; until then the
        // number is gold.
        if (e > 0) _plus = "+" + std::to_string(e);
        _plus_color = _look.aura_tier > 0 ? QuilDefs::enhance_aura_color(e) : QuilStyle::GOLD;
        if (const int q = QuilItemText::quantity(it); q > 1) _count = "x" + std::to_string(q);
        if (_look.aura_tier > 0) {
            _aura = make_child<QuilEnhanceAura>(_look.aura_tier, QuilDefs::enhance_aura_color(e),
                                                QuilDefs::enhance_aura_rings(e), QuilDefs::enhance_aura_points(e),
                                                RADIUS, aura_phase);
        }
    }
    _button = make_child<eng::Button>("", "cell_button");
    // Every state gets the empty style, so the button lays no box of its own over the painted
    // face.
    for (int s = 0; s < eng::Button::STATES; ++s) _button->set_style(eng::ButtonState(s), eng::StyleBox::empty());
    _button->set_flat(true);
    _button->set_focus_mode(eng::FocusMode::None);
    // Without a callback the button is still there but nothing is connected to it.
    if (cb) _button->pressed.connect_forever(std::move(cb));
}

void QuilIconCell::on_resized() {
    const eng::Rect2 all = local_rect();
    if (_aura) _aura->set_rect(all);
    _button->set_rect(all);
}

// A size that is not positive falls back to 11, and at least one line is allowed. The redraw is
// needed because the cell's drawing is retained.
void QuilIconCell::set_caption(std::string text, eng::Color color, float size, int lines, float top) {
    _caption = std::move(text);
    _caption_color = color;
    _caption_size = eng::positive_or(size, 11.0f);
    _caption_lines = std::max(1, lines);
    _caption_top = top;
    queue_redraw();
}

void QuilIconCell::face(eng::Canvas& c) const {
    // Convex fills and strokes only: their edges are worked out when drawn, nothing is triangulated here.
    const eng::Rect2 r = local_rect();
    const float w = _look.border_width;
    RoundedOutline pts;
    for (int k = 0; k < GLOW_RINGS && _look.glow > 0.0f; ++k) {
        // Takes the middle of each band, so neighbouring strokes meet without gaps: a 9 px glow
        // has bands of 3 px centred 1.5, 4.5 and 7.5 px outside the cell, with alpha falling from
        // about 0.46 to 0.09.
        const float t = (float(k) + 0.5f) / float(GLOW_RINGS);  // inner rings brighter
        const float band = _look.glow / float(GLOW_RINGS);
        rounded(r.grown(_look.glow * t), RADIUS + _look.glow * t, pts);
        c.polyline(pts, _look.border.with_alpha(0.55f * (1.0f - t)), band, eng::Antialias::Yes, eng::PathEnd::Closed);
    }
    rounded(r, RADIUS, pts);
    c.convex_polygon(pts, _look.bg);
    // Insetting by half the stroke keeps the border inside the cell: a 3 px border follows a path
    // 1.5 px in, with radius 6.5.
    rounded(inset(r, w * 0.5f), RADIUS - w * 0.5f, pts);
    c.polyline(pts, _look.border, w, eng::Antialias::Yes, eng::PathEnd::Closed);
}

void QuilIconCell::draw(eng::Canvas& c) {
    face(c);
    if (_icon.valid()) {
        c.texture_rect(_icon, {(size().x - _icon_size) * 0.5f, ICON_TOP, _icon_size, _icon_size});
    }
    if (!_plus.empty()) corner_text(c, _plus, 13.0f, _plus_color, true);
    if (!_count.empty()) corner_text(c, _count, 12.0f, QuilStyle::GOLD, false);
    if (!_caption.empty()) caption_lines(c);
}

void QuilIconCell::caption_lines(eng::Canvas& c) {
    eng::Gui* g = gui();
    if (!g) return;
    const eng::Font f = font(QuilStyle::REGULAR_ROLE, _caption_size);
    const eng::FontMetrics m = g->fonts().metrics(f);
    const float width = size().x - 2 * CORNER_PAD;
    std::vector<eng::TextLine> lines;  // once per recording: the cell is retained
    eng::wrap_text(g->fonts(), f, _caption, width, eng::Wrap::Word, lines);
    // Lines beyond the limit are dropped, with no ellipsis.
    for (size_t i = 0; i < lines.size() && i < size_t(_caption_lines); ++i) {
        const std::string_view text = std::string_view(_caption).substr(lines[i].begin, lines[i].end - lines[i].begin);
        // Text is placed by its baseline, hence the ascent added to the top. Rounding puts the
        // shadow and the text on whole pixels.
        const eng::Vec2 at{std::round((size().x - lines[i].width) * 0.5f),
                           std::round(_caption_top + m.ascent + m.line_height * float(i))};
        c.text(f, at + eng::Vec2{1, 1}, text, TEXT_SHADOW);
        c.text(f, at, text, _caption_color);
    }
}

// Right-aligned text needs its measured width: in a 48 px cell a text 18 px wide starts at 48 - 4
// - 18 = 26. Left-aligned text starts at 4.
void QuilIconCell::corner_text(eng::Canvas& c, const std::string& text, float font_size, eng::Color color, bool right) {
    eng::Gui* g = gui();
    if (!g) return;
    const eng::Font f = font(QuilStyle::BOLD_ROLE, font_size);
    const float w = g->fonts().measure(f, text);
    const eng::Vec2 at{right ? size().x - CORNER_PAD - w : CORNER_PAD,
                       CORNER_PAD + g->fonts().metrics(f).ascent};
    c.text(f, at + eng::Vec2{1, 1}, text, TEXT_SHADOW);
    c.text(f, at, text, color);
}
