/*
 * Turns pointer presses into signals and draws the face, icon and text for the current state. A
 * left press sets _held, and the release clears it and activates only if it lands on the button.
 * Layout and drawing are kept apart: setters that can alter the minimum also call
 * update_minimum_size, while the others only queue a redraw.
 */
#include "engine/ui/button.h"

#include "engine/render/canvas.h"
#include "engine/render/font_library.h"
#include "engine/ui/font_roles.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {

constexpr float ICON_GAP = 6.0f;  // px between the icon and the text

StyleBox default_face(Color bg) {
    StyleBox s = StyleBox::flat(bg);
    s.set_radius(4).set_margins(8, 4, 8, 4);
    return s;
}

}  // namespace

Button::Button(std::string text, std::string name)
    : Control(std::move(name)), _text(std::move(text)), _role(font_role::Regular) {
    _styles[int(ButtonState::Normal)] = default_face({0.22f, 0.22f, 0.24f, 1});
    _styles[int(ButtonState::Hover)] = default_face({0.3f, 0.3f, 0.33f, 1});
    _styles[int(ButtonState::Pressed)] = default_face({0.14f, 0.14f, 0.16f, 1});
    _styles[int(ButtonState::Disabled)] = default_face({0.2f, 0.2f, 0.2f, 0.6f});
    _styles[int(ButtonState::Focus)] = StyleBox::empty();
    for (Color& c : _colors) c = {0.92f, 0.92f, 0.92f, 1};
    _colors[int(ButtonState::Disabled)] = {0.6f, 0.6f, 0.6f, 1};
}

void Button::set_text(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // Must be stale before update_minimum_size, which asks for the minimum and would otherwise
    // reuse the old text's width.
    _text_w = -1.0f;
    queue_redraw();
    update_minimum_size();
}

void Button::set_font(FontRole role, float size) {
    _role = role;
    _size = positive_or(size, 18.0f);
    _text_w = -1.0f;
    queue_redraw();
    update_minimum_size();
}

void Button::set_icon(TextureRegion icon) {
    _icon = icon;
    queue_redraw();
    update_minimum_size();
}

void Button::set_style(ButtonState state, StyleBox box) {
    _styles[int(state)] = box;
    queue_redraw();
    update_minimum_size();
}

void Button::set_font_color(ButtonState state, Color c) {
    _colors[int(state)] = c;
    queue_redraw();
}

void Button::set_disabled(bool d) {
    _disabled = d;
    // Dropping the hold means a release that arrives after the button is enabled again does not
    // fire.
    if (d) _held = false;
    queue_redraw();
}

void Button::set_flat(bool flat) {
    _flat = flat;
    queue_redraw();
}

void Button::set_pressed(bool on) {
    // An unchanged value emits nothing, so a toggled handler may set the same state back without
    // looping.
    if (_on == on) return;
    _on = on;
    queue_redraw();
    toggled.emit(on);
}

void Button::set_pressed_silently(bool on) {
    _on = on;
    queue_redraw();
}

void Button::cancel_press() {
    if (!_held) return;
    _held = false;
    queue_redraw();
}

// Disabled wins over everything. A held press dragged off the button shows Hover, unless the
// toggle is on, telling the user that releasing there will not fire.
ButtonState Button::draw_state() const {
    if (_disabled) return ButtonState::Disabled;
    if ((_held && is_hovered()) || _on) return ButtonState::Pressed;
    if (_held || is_hovered()) return ButtonState::Hover;
    return ButtonState::Normal;
}

void Button::enter_tree() {
    // Cleared before the base call, whose apply_anchors already asks for the minimum.
    _text_w = -1.0f;  // the fonts are the new tree's
    Control::enter_tree();
}

Vec2 Button::minimum_size() const {
    Vec2 content;
    if (!_text.empty()) {
        if (Gui* g = gui()) {
            // Without a Gui the text counts as zero size and the cache stays stale, to be measured
            // once one is reachable.
            if (_text_w < 0) _text_w = measure_text(Font{_role, _size}, _text);
            content.x = _text_w;
            content.y = g->fonts().metrics(font(_role, _size)).line_height;
        }
    }
    if (_icon.valid()) {
        Vec2 is = _icon.size();
        content.x += is.x + (_text.empty() ? 0.0f : ICON_GAP);
        content.y = std::max(content.y, is.y);
    }
    // The Normal face sets the minimum in every state, so hovering or pressing does not shift the
    // layout.
    Vec2 face = _styles[int(ButtonState::Normal)].minimum_size();
    return {std::ceil(content.x + face.x), std::ceil(content.y + face.y)};
}

bool Button::gui_input(const GuiEvent& e) {
    auto* b = e.event.as<MouseButtonEvent>();
    if (!b || b->button != MouseButton::Left) return false;
    // A disabled button still consumes left clicks, so they do not pass to what lies behind.
    if (_disabled) return true;
    if (b->pressed) {
        _held = true;
        queue_redraw();
        return true;
    }
    // A release with no press held, for example after cancel_press, is left unhandled.
    if (!_held) return false;
    _held = false;
    queue_redraw();
    if (has_point(e.local)) activate();
    return true;
}

void Button::activate() {
    if (_toggle) {
        // The state flips before either signal, so handlers of both toggled and pressed read the
        // new value.
        _on = !_on;
        queue_redraw();
        toggled.emit(_on);
    }
    pressed.emit();
}

void Button::draw(Canvas& c) {
    ButtonState st = draw_state();
    Rect2 r = local_rect();
    const StyleBox& face = _styles[int(st)];
    if (!_flat || st == ButtonState::Pressed) face.draw(c, r);
    if (has_focus()) _styles[int(ButtonState::Focus)].draw(c, r);
    Rect2 inner = face.content_rect(r);
    Gui* g = gui();
    float text_w = 0.0f;
    Font f{_role, _size};
    if (g && !_text.empty()) {
        f = g->font(_role, _size);
        text_w = g->fonts().measure(f, _text);
    }
    Vec2 is = _icon.size();
    // The gap counts only when both parts are present. In an inner width of 100, a 16 px icon and
    // 40 px text total 62, so the icon starts at 19 and the text at 41.
    float total = text_w + is.x + (text_w > 0.0f && is.x > 0.0f ? ICON_GAP : 0.0f);
    float x = std::round(inner.x + (inner.w - total) * 0.5f);
    if (_icon.valid()) {
        float y = inner.y + (inner.h - is.y) * 0.5f;
        c.texture_rect_region(_icon.texture, {std::round(x), std::round(y), is.x, is.y}, _icon.source());
        x += is.x + ICON_GAP;
    }
    if (g && !_text.empty()) {
        FontMetrics m = g->fonts().metrics(f);
        // Centres the line box, then steps down to the baseline: height 30, line height 20 and
        // ascent 15 put it at 20.
        float base = inner.y + (inner.h - m.line_height) * 0.5f + m.ascent;
        c.text(f, {x, std::round(base)}, _text, _colors[int(st)]);
    }
}

}  // namespace eng
