// Opening, closing and the reveal move; the keys' effects are in quil_keyboard_keys.cpp.
#include "game/ui/quil_keyboard.h"

#include <algorithm>

#include "engine/platform/system.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel_container.h"
#include "game/ui/quil_style.h"

namespace {

// The one record of the keyboard. It is a handle and not an owner: the node belongs to the tree it
// was added to.
eng::Handle<QuilKeyboard>& slot() {
    static eng::Handle<QuilKeyboard> keyboard;
    return keyboard;
}

eng::StyleBox panel_box() {
    eng::StyleBox s = eng::StyleBox::flat({0.1f, 0.06f, 0.03f, 0.98f});
    s.set_border(2.0f, QuilStyle::GOLD_DIM).set_margins(10, 8, 10, 8);
    return s;
}

/** The outermost ancestor of n (n included) whose parent is an overlay layer or the tree's root. */
eng::Node* screen_of(eng::Node& n) {
    eng::Node* root = n.tree() ? &n.tree()->root() : nullptr;
    eng::Node* at = &n;
    // With root > screen > box > field this stops at the screen. A node outside a tree has a null
    // root here, and the climb then ends at its topmost ancestor.
    while (at->parent() && at->parent() != root && !dynamic_cast<eng::OverlayLayer*>(at->parent())) {
        at = at->parent();
    }
    return at;
}

}  // namespace

bool QuilKeyboard::enabled() { return force_enabled || touchscreen || eng::System::is_mobile_build(); }

QuilKeyboard* QuilKeyboard::instance() {
    QuilKeyboard* kb = slot().get();
    return kb && kb->is_inside_tree() ? kb : nullptr;
}

void QuilKeyboard::show_for(eng::LineEdit* edit) {
    if (!enabled() || !edit || !edit->is_inside_tree()) return;
    QuilKeyboard* kb = instance();
    // A keyboard in another tree cannot serve this field, so one is made under the field's own
    // root and takes over the slot.
    if (!kb || kb->tree() != edit->tree()) {
        kb = static_cast<QuilKeyboard*>(edit->tree()->root().add_child(std::make_unique<QuilKeyboard>()));
        slot() = eng::Handle<QuilKeyboard>(kb);
    }
    kb->open(*edit);
}

void QuilKeyboard::hide_kb() {
    // Goes through the slot, not instance(), so a keyboard that has left its tree is closed as
    // well.
    if (QuilKeyboard* kb = slot().get()) kb->close();
}

bool QuilKeyboard::is_open() {
    QuilKeyboard* kb = instance();
    return kb && kb->visible();
}

eng::LineEdit* QuilKeyboard::served() {
    QuilKeyboard* kb = slot().get();
    return kb ? kb->_edit.get() : nullptr;
}

void QuilKeyboard::show_system_keyboard(eng::LineEdit& edit) {
    eng::Gui* g = edit.gui();
    if (!g || !g->screen_keyboard()) return;
    eng::ScreenKeyboardRequest r = edit.keyboard_request();
    // The kind follows the mask as it is now, whatever the field was made as.
    r.type = edit.secret() ? eng::KeyboardType::Password : eng::KeyboardType::Default;
    g->screen_keyboard()->show(r);
}

QuilKeyboard::QuilKeyboard() : eng::OverlayLayer(eng::Layer::Keyboard, "QuilKeyboard") {
    hide();
    _panel = make_child<eng::PanelContainer>(panel_box(), "panel");
}

QuilKeyboard::~QuilKeyboard() = default;

void QuilKeyboard::open(eng::LineEdit& edit) {
    // The old screen goes back before anything else. Otherwise reveal() could record an already
    // lifted y as the original and the screen would stay raised.
    undo_reveal();
    _edit = eng::Handle<eng::LineEdit>(&edit);
    _page = QuilKeyPage::Abc;
    _shift = false;
    build_keys();
    show();
    // Comes after build_keys, which sizes the panel that reveal() measures against.
    reveal();
}

void QuilKeyboard::close() {
    undo_reveal();
    hide();
    _edit.reset();
}

void QuilKeyboard::process(double) {
    if (visible() && !_edit.get()) close();
}

void QuilKeyboard::place_panel() {
    // Content taller than 312 px wins: a minimum of 340 gives a panel 340 px high, with its top
    // offset at -340 from the bottom edge.
    const float height = std::max(HEIGHT, _panel->combined_minimum_size().y);
    _panel->set_anchor(eng::Side::Left, 0.0f);
    _panel->set_anchor(eng::Side::Right, 1.0f);
    _panel->set_anchor(eng::Side::Top, 1.0f);
    _panel->set_anchor(eng::Side::Bottom, 1.0f);
    _panel->set_offset(eng::Side::Left, 0.0f);
    _panel->set_offset(eng::Side::Right, 0.0f);
    _panel->set_offset(eng::Side::Top, -height);
    _panel->set_offset(eng::Side::Bottom, 0.0f);
}

void QuilKeyboard::reveal() {
    eng::LineEdit* e = _edit.get();
    eng::Gui* g = tree() ? tree()->gui() : nullptr;
    if (!e || !g) return;
    const float top = g->viewport_size().y - _panel->size().y;
    const eng::Rect2 field = e->global_rect();
    // In a 720 px viewport a 312 px panel starts at 408, so a field may reach down to 400. One
    // ending at 500 is over by 100; one ending at 400 or higher is left alone.
    const float over = field.y + field.h - (top - REVEAL_GAP);
    if (over <= 0.0f) return;
    auto* screen = dynamic_cast<eng::Control*>(screen_of(*e));
    if (!screen) return;
    // The overlap is in canvas units; the screen moves in its parent's.
    const eng::Node* up = screen->parent();
    // Under a parent scaled by 2, an overlap of 100 becomes a move of 50.
    const float lift = up ? up->global_transform().inverse().apply_vector({0.0f, over}).y : over;
    _shifted = eng::Handle<eng::Control>(screen);
    _shift_orig_y = screen->position().y;
    screen->set_position({screen->position().x, _shift_orig_y - lift});
}

void QuilKeyboard::undo_reveal() {
    // Only y is restored, so a sideways move made meanwhile is kept. If the screen is gone there
    // is nothing to move.
    if (eng::Control* c = _shifted.get()) c->set_position({c->position().x, _shift_orig_y});
    _shifted.reset();
}
