#include "game/panels/quil_icon_cell.h"

#include "engine/core/rng.h"
#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_enhance_aura.h"
#include "game/panels/quil_item_text.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float CORNER_PAD = 4.0f;   // px between a corner number and the cell's edge
constexpr float ICON_TOP = 2.0f;     // px from the top to the icon
const eng::Color TEXT_SHADOW{0, 0, 0, 0.7f};

bool is_empty_item(const eng::Json& it) { return !it.is_object() || it.empty(); }

}  // namespace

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
    look.border_width = selected || look.aura_tier > 0 || look.grade >= 3 ? 3.0f : 2.0f;
    look.glow = look.aura_tier > 0 ? 6.0f + 3.0f * float(look.aura_tier) : 0.0f;
    return look;
}

eng::StyleBox QuilIconCell::face(const Look& look) {
    eng::StyleBox box = eng::StyleBox::flat(look.bg);
    box.set_border(look.border_width, look.border).set_radius(RADIUS);
    if (look.glow > 0.0f) box.set_shadow(look.border.with_alpha(0.55f), look.glow);
    return box;
}

QuilIconCell* QuilIconCell::make(eng::Node& parent, eng::Rect2 rect, const eng::Json& it, std::function<void()> cb,
                                 float icon_size, bool selected, eng::Rng* rng) {
    auto* cell = parent.make_child<QuilIconCell>(it, std::move(cb), icon_size, selected, rng ? rng->uniform01() : 0.0);
    cell->set_custom_minimum_size(rect.size());
    cell->set_rect(rect);
    return cell;
}

QuilIconCell::QuilIconCell(const eng::Json& it, std::function<void()> cb, float icon_size, bool selected,
                           double aura_phase)
    : eng::Control("icon_cell"), _look(look_of(it, selected)), _icon_size(eng::positive_or(icon_size, 40.0f)) {
    set_pointer_filter(eng::PointerFilter::Pass);
    if (!_look.empty) {
        const int e = QuilItemText::enhance(it);
        _icon = QuilItemText::icon(it);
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
    for (int s = 0; s < eng::Button::STATES; ++s) _button->set_style(eng::ButtonState(s), eng::StyleBox::empty());
    _button->set_flat(true);
    _button->set_focus_mode(eng::FocusMode::None);
    if (cb) _button->pressed.connect_forever(std::move(cb));
}

void QuilIconCell::on_resized() {
    const eng::Rect2 all = local_rect();
    if (_aura) _aura->set_rect(all);
    _button->set_rect(all);
}

void QuilIconCell::draw(eng::Canvas& c) {
    face(_look).draw(c, local_rect());
    if (_icon.valid()) {
        c.texture_rect(_icon, {(size().x - _icon_size) * 0.5f, ICON_TOP, _icon_size, _icon_size});
    }
    if (!_plus.empty()) corner_text(c, _plus, 13.0f, _plus_color, true);
    if (!_count.empty()) corner_text(c, _count, 12.0f, QuilStyle::GOLD, false);
}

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
