#pragma once
// The base of every interface widget: a rectangle in the parent's coordinates, placed by anchors
// and offsets. Each side sits at parent_size * anchor + offset on its axis; the parent is the
// parent control, or the interface's viewport when the parent is not a control. The size never
// goes below the combined minimum (the explicit one and what the widget computes). The node's
// own scale composes into the global transform, and hit tests invert it.
//
// Pointer filter: Stop takes every pointer event that lands on the control (it never reaches the
// world view); Pass lets the control see it and, when it does not handle it, hands it to the
// parent control; Ignore makes the control transparent (its children still receive events).
//
// Position, size and visibility go through this class's setters; Node::set_position on a control
// bypasses the anchors (the next re-layout undoes it), and Node::set_visible does not re-sort the
// containers above.
#include <string>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/render/font.h"
#include "engine/scene/node.h"

namespace eng {

class Gui;

enum class PointerFilter { Stop, Pass, Ignore };
enum class FocusMode { None, Pointer, All };
enum class LayoutPreset { TopLeft, FullRect, BottomWide, Center };
enum class Side : int { Left = 0, Top = 1, Right = 2, Bottom = 3 };
enum class Clip { Off, On };

/** How a container places a child on one axis (combine Fill or a shrink with Expand). */
namespace size_flag {
constexpr uint8_t Fill = 1;          /**< take the whole cell */
constexpr uint8_t Expand = 2;        /**< take a share of the spare room */
constexpr uint8_t ShrinkCenter = 4;  /**< minimum size, centred in the cell */
constexpr uint8_t ShrinkEnd = 8;     /**< minimum size, at the cell's end */
}  // namespace size_flag

/** An event as a control receives it: pointer positions in the control's own coordinates. */
struct GuiEvent {
    const InputEvent& event;
    Vec2 local;  /**< the pointer in local coordinates; zero for keys and text */
};

class Control : public Node {
public:
    explicit Control(std::string name = {});
    ~Control() override;

    // ---- rectangle ------------------------------------------------------------------------
    Vec2 size() const { return _size; }
    void set_size(Vec2 size);
    void set_position(Vec2 position);
    void set_rect(Rect2 rect);
    /** In the parent's coordinates. */
    Rect2 rect() const { return {position(), _size}; }
    Rect2 local_rect() const { return {{0, 0}, _size}; }
    /** Bounds of the control on the canvas (through every scale). */
    Rect2 global_rect() const;
    /** Whether a local point is on the control. */
    virtual bool has_point(Vec2 local) const { return local_rect().has_point(local); }

    // ---- anchors --------------------------------------------------------------------------
    void set_anchor(Side side, float anchor) { _anchor[int(side)] = anchor; apply_anchors(); }
    void set_offset(Side side, float offset) { _offset[int(side)] = offset; apply_anchors(); }
    float anchor(Side side) const { return _anchor[int(side)]; }
    float offset(Side side) const { return _offset[int(side)]; }
    /** Sets anchors and offsets: TopLeft keeps the rectangle; FullRect fills the parent;
     *  BottomWide spans the bottom edge at the current height; Center keeps the size centred. */
    void set_anchors_preset(LayoutPreset preset);
    /** Recomputes the rectangle from anchors and offsets against the parent's current size. */
    void apply_anchors();
    /** Size of what this control is placed in. */
    Vec2 parent_area() const;

    // ---- minimum size ---------------------------------------------------------------------
    void set_custom_minimum_size(Vec2 s);
    Vec2 custom_minimum_size() const { return _custom_min; }
    /** The larger of the explicit minimum and the computed one, per axis. */
    Vec2 combined_minimum_size() const;
    /** Call when the computed minimum may have changed: the size and the containers above follow. */
    void update_minimum_size();

    // ---- container hints ------------------------------------------------------------------
    uint8_t h_size_flags() const { return _h_flags; }
    uint8_t v_size_flags() const { return _v_flags; }
    void set_h_size_flags(uint8_t f);
    void set_v_size_flags(uint8_t f);
    /** Share of the spare room among expanding siblings. */
    float stretch_ratio() const { return _stretch; }
    void set_stretch_ratio(float r);

    // ---- look -----------------------------------------------------------------------------
    /** As Node's, and containers above re-sort; a hidden control loses the focus. */
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void set_opacity(float a) { Color m = modulate(); m.a = a; set_modulate(m); }
    float opacity() const { return modulate().a; }
    /** Clips the control's own drawing and its children to its rectangle (and their hit tests). */
    void set_clip_contents(Clip clip);
    bool clips_contents() const { return _clip_contents; }
    const std::string& tooltip() const { return _tooltip; }
    void set_tooltip(std::string text) { _tooltip = std::move(text); }

    // ---- input ----------------------------------------------------------------------------
    PointerFilter pointer_filter() const { return _filter; }
    void set_pointer_filter(PointerFilter f) { _filter = f; }
    FocusMode focus_mode() const { return _focus_mode; }
    void set_focus_mode(FocusMode m);
    /** Takes the one keyboard focus (nothing when the focus mode is None or out of a tree). */
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    bool is_hovered() const { return _hovered; }
    /** The nearest ancestor that is a control. */
    Control* parent_control() const;
    Gui* gui() const;
    Handle<Control> control_handle() { return Handle<Control>(this); }

    /** Every event the control receives, before its own handling; a receiver may accept_event(). */
    Signal<const GuiEvent&> gui_event;
    /** Called from a gui_event receiver: the event counts as handled by this control. */
    void accept_event() { _accepted = true; }

    Signal<> resized;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<> mouse_entered;
    Signal<> mouse_exited;

protected:
    /** What the widget needs at least, from its contents. */
    virtual Vec2 minimum_size() const { return {}; }
    /** An event that landed on the control (or, after a press, follows it); true handles it. */
    virtual bool gui_input(const GuiEvent& e) { (void)e; return false; }
    virtual void on_resized() {}
    virtual void on_focus_changed(bool focused) { (void)focused; }
    virtual void on_hover_changed(bool hovered) { (void)hovered; }
    void enter_tree() override;
    void exit_tree() override;

    /** A font of the interface's roles (resolved on first use). */
    Font font(FontRole role, float size) const;
    /** Width of one line of text; 0 outside a tree with an interface. */
    float measure_text(Font font, std::string_view utf8) const;

private:
    friend class Gui;
    void notify_focus(bool focused);
    void notify_hover(bool hovered);
    void place(Vec2 pos, Vec2 size);
    void offsets_from(Vec2 pos, Vec2 size);
    void sync_clip();
    void queue_parent_sort() const;

    float _anchor[4] = {0, 0, 0, 0};  /**< fractions of the parent's size: left, top, right, bottom */
    float _offset[4] = {0, 0, 0, 0};  /**< pixels from each anchor */
    Vec2 _size;                       /**< pixels in local units */
    Vec2 _custom_min;                 /**< explicit minimum, pixels */
    uint8_t _h_flags = size_flag::Fill;
    uint8_t _v_flags = size_flag::Fill;
    float _stretch = 1.0f;
    bool _clip_contents = false;
    bool _hovered = false;
    bool _placing = false;            /**< guards re-entry while a rectangle is applied */
    bool _accepted = false;           /**< a gui_event receiver accepted the event being sent */
    PointerFilter _filter = PointerFilter::Stop;
    FocusMode _focus_mode = FocusMode::None;
    std::string _tooltip;
};

}  // namespace eng
