#pragma once
// The interface toolkit of one scene tree: the widget stage of input routing, the one keyboard
// focus, hover and pointer capture, the font roles and the system keyboard port.
//
// Pointer events go to the front-most control under the pointer: overlay layers front to back
// (by their z, later in the tree first on a tie; nodes outside any layer form the back layer),
// and within a layer children before their parent, the last child first. Only the subtrees of
// the outermost controls are walked, so a large world costs picking nothing, and a container's
// children (which it places inside itself) are skipped when the pointer is outside it. Controls that clip their
// contents hide their children's outside parts from hit tests too. The event bubbles from that
// control up its parent controls while they pass it (see PointerFilter); a control that handles
// it or stops it takes it, and the world view never sees it. The wheel goes on up to the
// nearest control that uses it (a scroll container) past controls that stop the pointer.
//
// After a press, the control that took it receives the motion and the release (capture) even
// off its rectangle. Touches: a control that takes a first-finger touch keeps it from the world
// view, and the router still sends its emulated pointer sequence, which is what buttons and fields
// react to; so each tap presses a button exactly once, whichever forms arrive.
//
// Focus: one owner at a time. A press focuses the control that took it when its focus mode
// allows; a press on a control that takes no focus (a button) leaves the focus where it was; a
// press that no control takes clears it. Key and text events go to the focused control; Tab and
// Shift+Tab it does not use move the focus among the controls of focus mode All, in tree order.
// A device motion with no button held ends a capture that lost its release; an observer that
// takes a release itself calls cancel_capture().
#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/input/input_stage.h"
#include "engine/scene/handle.h"
#include "engine/ui/font_roles.h"

namespace eng {

class Control;
class FontLibrary;
class Node;
class SceneTree;
struct InputEvent;

/** What the system's own on-screen keyboard should offer. */
enum class KeyboardType { Default, Password };

struct ScreenKeyboardRequest {
    std::string text;       /**< the field's text */
    Rect2 rect;             /**< the field on the canvas */
    KeyboardType type = KeyboardType::Default;
    int max_length = 0;     /**< code points; 0 for no limit */
    int caret = 0;          /**< code points; both ends of the selection */
};

/** The platform's on-screen keyboard, as the toolkit asks for it (the app wires the device). */
class ScreenKeyboard {
public:
    virtual ~ScreenKeyboard() = default;
    virtual void show(const ScreenKeyboardRequest& request) = 0;
    virtual void hide() = 0;
};

class Gui final : public InputStage {
public:
    /** Priority of the widget stage among the router's stages. */
    static constexpr int STAGE_PRIORITY = 0;
    static constexpr int MAX_TOUCHES = 10;

    /** Registers on the tree (its router's stage and its gui slot) until destroyed. */
    Gui(SceneTree& tree, FontLibrary& fonts);
    ~Gui() override;
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    FontLibrary& fonts() { return _fonts; }
    FontRoles& font_roles() { return _roles; }
    Font font(FontRole role, float size) { return _roles.font(role, size); }

    /** The interface's area in canvas units; top-level controls anchor against it. */
    Vec2 viewport_size() const { return _viewport; }
    /** A new size re-lays every anchored top-level control, then viewport_changed is emitted. */
    void set_viewport_size(Vec2 size);
    Signal<Vec2> viewport_changed;

    Control* focus_owner() const;
    /** Moves the focus (null clears it); the old owner hears focus_exited first. */
    void set_focus(Control* control);
    Control* hovered() const;
    /** The tooltip of the hovered control (or the nearest ancestor that has one) once a real mouse
     *  pointer has rested on it for delay_ms of the tree's clock; null otherwise. */
    const std::string* tooltip_due(int64_t delay_ms) const;
    /** Where the pointer was last seen, canvas units. */
    Vec2 pointer_position() const { return _pointer; }
    /** The control a pointer event at this canvas point would go to first; null for none. */
    Control* control_at(Vec2 canvas_point);
    /** The control that took the pointer's press and gets its motion and release; null for none. */
    Control* pointer_capture() const;
    /** Forgets the pointer's capture without sending it anything: an observer that consumed the
     *  release (a list that was dragged) ends the gesture so the control hears no more of it. */
    void cancel_capture();

    void set_screen_keyboard(ScreenKeyboard* keyboard) { _keyboard = keyboard; }
    ScreenKeyboard* screen_keyboard() const { return _keyboard; }

    bool handle_input(const InputEvent& event) override;

    /** Called by a control that enters the tree: outermost controls are the roots of picking. */
    void adopt(Control* control);
    /** Called by a control that leaves the tree. */
    void forget(Control* control);

private:
    bool mouse_button(const InputEvent& e);
    bool mouse_motion(const InputEvent& e);
    bool touch(const InputEvent& e);
    bool wheel(const InputEvent& e);
    bool keyboard(const InputEvent& e);
    void collect_focusable(Node& node, std::vector<Control*>& out) const;
    /** Moves the focus to the next (+1) or previous (-1) control that keys may focus. */
    void focus_next(int direction);
    /** Delivers from target up the pass chain; the control that took it, or null. */
    Control* bubble(Control* target, const InputEvent& e, Vec2 canvas_point);
    static bool send(Control& c, const InputEvent& e, Vec2 canvas_point);
    Control* pick_in(Node& node, const Affine2& parent, Vec2 p);
    static int layer_z(const Node& n);
    static size_t index_in_parent(const Node& n);
    /** Whether a draws in front of b by tree order. */
    static bool in_front(const Node& a, const Node& b);
    void set_hovered(Control* c);
    void relayout(Node& node);
    void adopt_tree(Node& node);

    SceneTree& _tree;
    FontLibrary& _fonts;
    FontRoles _roles;
    ScreenKeyboard* _keyboard = nullptr;
    Vec2 _viewport{1280.0f, 720.0f};
    Handle<Control> _focus;
    Handle<Control> _hover;
    Handle<Control> _capture;                         /**< took the pointer's press */
    int64_t _hover_since = 0;                         /**< tree clock, ms */
    bool _hover_by_mouse = false;                     /**< a real mouse, not a finger, is over it */
    Vec2 _pointer;                                    /**< canvas units */
    std::array<Handle<Control>, MAX_TOUCHES> _touch;  /**< took each finger's press */
    std::vector<Handle<Control>> _roots;              /**< outermost controls in the tree */
};

}  // namespace eng
