#pragma once
// The game's own on-screen keyboard for touch devices. One at a time: an overlay layer of its own
// over every screen, made under the tree's root on first use and driven only through the static
// operations. It types into the fields the style kit makes, as if the user had typed: text and
// caret change in place and the field's text_changed is raised after each change.
//
// Opening it for a field near the bottom of the screen moves that field's whole screen (its
// outermost control below an overlay layer or the root) up until the field ends 8 px above the
// keyboard; every hide and every new opening moves it back first.
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/overlay_layer.h"
#include "game/ui/quil_keyboard_layout.h"

namespace eng {
class Button;
class Control;
class LineEdit;
class PanelContainer;
class VBoxContainer;
}  // namespace eng

class QuilKeyboard : public eng::OverlayLayer {
public:
    static constexpr float HEIGHT = 312.0f;       /**< px, the panel on the "abc" and "sym" pages */
    static constexpr float KEY_MIN_HEIGHT = 52.0f; /**< px */
    static constexpr float GAP = 6.0f;            /**< px between keys and between rows */
    static constexpr float REVEAL_GAP = 8.0f;     /**< px left between a revealed field and the keyboard */

    /** Turns the keyboard on whatever the device (the self-test sets it). */
    static inline bool force_enabled = false;
    /** Whether the platform reports a touchscreen; start-up sets it from the device. */
    static inline bool touchscreen = false;

    /** Forced on, a touchscreen, or a mobile build. */
    static bool enabled();
    /** Opens for edit (page "abc", shift off) and reveals it; nothing when not enabled or edit is null. */
    static void show_for(eng::LineEdit* edit);
    /** Hides, forgets the field and moves a revealed screen back; nothing before the first use. */
    static void hide_kb();
    static bool is_open();
    /** The field being served (also after a hand-over to the system keyboard), or null. */
    static eng::LineEdit* served();
    /** The keyboard, or null before its first use (and after it left its tree). */
    static QuilKeyboard* instance();
    /** Asks the platform's keyboard to show for edit with its text, rectangle, kind, limit and caret. */
    static void show_system_keyboard(eng::LineEdit& edit);

    QuilKeyboard();
    ~QuilKeyboard() override;

    QuilKeyPage page() const { return _page; }
    bool shift() const { return _shift; }
    /** The panel across the bottom edge. */
    eng::PanelContainer& panel() const { return *_panel; }
    /** The key buttons of the current page, row by row. */
    const std::vector<std::vector<eng::Button*>>& keys() const { return _keys; }

protected:
    /** Closes when the served field is gone, so a freed field never leaves the keyboard up. */
    void process(double dt) override;

private:
    void open(eng::LineEdit& edit);
    void close();
    void build_keys();
    void place_panel();
    void press(const QuilKey& key);
    void type(const std::string& s);
    void backspace();
    void go_to(QuilKeyPage page);
    void toggle_shift();
    void done();
    void hand_over();
    void reveal();
    void undo_reveal();

    eng::Handle<eng::LineEdit> _edit;      /**< the field served, if any */
    QuilKeyPage _page = QuilKeyPage::Abc;
    bool _shift = false;                   /**< upper case for the next letter on "abc" */
    eng::Handle<eng::Control> _shifted;    /**< the screen moved up to reveal the field */
    float _shift_orig_y = 0.0f;            /**< its y before the move, parent coordinates */
    eng::PanelContainer* _panel = nullptr; /**< owned by this node */
    eng::VBoxContainer* _rows = nullptr;   /**< the current stack of key rows, owned by the panel */
    std::vector<std::vector<eng::Button*>> _keys;  /**< buttons of _rows, row by row */
};
