#pragma once
// A push button: text and an optional icon on a style box per state. It reacts to the pointer
// form of input only (the mouse, and touches through their emulated pointer), so a tap presses
// it once. `pressed` is emitted when the press is released over the button; a handler may free
// the button (queue_free) without harm. Buttons take no focus unless given a focus mode.
// Toggle mode flips `is_pressed` on each click and emits `toggled` as well.
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_region.h"

namespace eng {

enum class ButtonState : int { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3, Focus = 4 };

class Button : public Control {
public:
    static constexpr int STATES = 5;

    explicit Button(std::string text = {}, std::string name = {});

    const std::string& text() const { return _text; }
    void set_text(std::string text);
    void set_font(FontRole role, float size);
    FontRole font_role() const { return _role; }
    float font_size() const { return _size; }
    void set_icon(TextureRegion icon);
    /** The face of a state; Focus is drawn over the others while the button has the focus. */
    void set_style(ButtonState state, StyleBox box);
    const StyleBox& style(ButtonState state) const { return _styles[int(state)]; }
    void set_font_color(ButtonState state, Color c);
    Color font_color(ButtonState state) const { return _colors[int(state)]; }
    void set_disabled(bool d);
    bool disabled() const { return _disabled; }
    /** A flat button draws no face except while held. */
    void set_flat(bool flat);
    void set_toggle_mode(bool on) { _toggle = on; }
    bool toggle_mode() const { return _toggle; }
    /** Toggle state; set_pressed emits `toggled` when it changes. */
    bool is_pressed() const { return _on; }
    void set_pressed(bool on);
    /** Changes the toggle state without any signal. */
    void set_pressed_silently(bool on);
    /** The pointer is holding the button down. */
    bool is_held() const { return _held; }
    /** Lets go of a held press without firing (a list that starts scrolling under it). */
    void cancel_press();
    /** The state whose face is drawn now. */
    ButtonState draw_state() const;

    Signal<> pressed;
    Signal<bool> toggled;

protected:
    Vec2 minimum_size() const override;
    bool gui_input(const GuiEvent& e) override;
    void draw(Canvas& canvas) override;
    void on_hover_changed(bool) override { queue_redraw(); }
    void enter_tree() override;

private:
    void activate();

    std::string _text;
    FontRole _role;
    float _size = 18.0f;
    mutable float _text_w = -1.0f;  /**< the text's measured width, px; -1: stale (layout asks often) */
    TextureRegion _icon;
    StyleBox _styles[STATES];
    Color _colors[STATES];
    bool _disabled = false;
    bool _flat = false;
    bool _toggle = false;
    bool _on = false;     /**< toggle state */
    bool _held = false;   /**< a pointer press is down on it */
};

}  // namespace eng
