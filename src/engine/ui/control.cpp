/*
 * Keeps a control's rectangle, focus, hover and clip in step with its parent and the Gui. Explicit
 * moves go through set_rect, which stores offsets and then calls place; a parent's resize comes in
 * through apply_anchors, which rebuilds the rectangle from those offsets and calls place too.
 * Place clamps to the minimum, re-anchors child controls and reports the new size. Minimum changes
 * travel the other way, up to the containers above, as deferred sorts.
 */
#include "engine/ui/control.h"

#include <cmath>

#include "engine/render/font_library.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/container.h"
#include "engine/ui/gui.h"

namespace eng {

namespace {

/** Non-finite positions count as zero. */
float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

Control::Control(std::string name) : Node(std::move(name)) {}

Control::~Control() = default;

Gui* Control::gui() const { return tree() ? tree()->gui() : nullptr; }

Control* Control::parent_control() const {
    for (Node* p = parent(); p; p = p->parent()) {
        if (auto* c = dynamic_cast<Control*>(p)) return c;
    }
    return nullptr;
}

Vec2 Control::parent_area() const {
    // Only the direct parent counts here, unlike parent_control, which looks past nodes that are
    // not controls.
    if (auto* c = dynamic_cast<Control*>(parent())) return c->size();
    if (Gui* g = gui()) return g->viewport_size();
    return {0, 0};
}

Rect2 Control::global_rect() const {
    Affine2 m = global_transform();
    Vec2 a = m.apply({0, 0}), b = m.apply(_size);
    // A negative scale swaps the corners, hence the min and abs.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// ---- placement ------------------------------------------------------------------------------

void Control::place(Vec2 pos, Vec2 size) {
    Vec2 min = combined_minimum_size();
    // The clamp touches the size only, not the stored offsets, so a control held at its minimum
    // can return to the requested size at a later apply_anchors.
    size = {std::max(positive_or(size.x, 0.0f), min.x), std::max(positive_or(size.y, 0.0f), min.y)};
    pos = {finite_or_zero(pos.x), finite_or_zero(pos.y)};
    Node::set_position(pos);
    // A move alone ends here: children use local coordinates, so they need no new layout and
    // resized is not emitted.
    if (size == _size) return;
    _size = size;
    sync_clip();
    queue_redraw();
    // Children read the new _size through parent_area, so it is stored before this walk. A nested
    // call on this control still updates the size but starts no second walk.
    if (!_placing) {
        _placing = true;
        for (size_t i = 0; i < child_count(); ++i) {
            if (auto* c = dynamic_cast<Control*>(child(i))) c->apply_anchors();
        }
        _placing = false;
    }
    on_resized();
    resized.emit();
}

void Control::offsets_from(Vec2 pos, Vec2 size) {
    Vec2 area = parent_area();
    // In a parent 800 wide, x 100 and width 200 with anchors 0 and 1 give offsets 100 and -500. If
    // the parent grows to 1000, the sides land at 100 and 500, so the width becomes 400.
    _offset[0] = pos.x - area.x * _anchor[0];
    _offset[1] = pos.y - area.y * _anchor[1];
    _offset[2] = pos.x + size.x - area.x * _anchor[2];
    _offset[3] = pos.y + size.y - area.y * _anchor[3];
}

void Control::set_size(Vec2 size) { set_rect({position(), size}); }

void Control::set_position(Vec2 p) { set_rect({p, _size}); }

void Control::set_rect(Rect2 r) {
    // Cleaned before the offsets are derived, since a non-finite position stored there would come
    // back at every re-layout.
    r = {finite_or_zero(r.x), finite_or_zero(r.y), positive_or(r.w, 0.0f), positive_or(r.h, 0.0f)};
    offsets_from(r.position(), r.size());
    place(r.position(), r.size());
}

void Control::apply_anchors() {
    Vec2 area = parent_area();
    float l = area.x * _anchor[0] + _offset[0], t = area.y * _anchor[1] + _offset[1];
    float r = area.x * _anchor[2] + _offset[2], b = area.y * _anchor[3] + _offset[3];
    place({l, t}, {r - l, b - t});
}

void Control::set_anchors_preset(LayoutPreset preset) {
    // Each preset picks anchors and a target rectangle; the offsets are then worked out from both,
    // so the order matters.
    Vec2 pos = position(), size = _size;
    Vec2 area = parent_area();
    switch (preset) {
        case LayoutPreset::TopLeft:
            for (float& a : _anchor) a = 0.0f;
            break;
        case LayoutPreset::FullRect:
            _anchor[0] = _anchor[1] = 0.0f;
            _anchor[2] = _anchor[3] = 1.0f;
            pos = {0, 0};
            size = area;
            break;
        case LayoutPreset::BottomWide:
            _anchor[0] = 0.0f;
            // Top and bottom share an anchor, so the height stays put while the width follows the
            // parent.
            _anchor[1] = _anchor[2] = _anchor[3] = 1.0f;
            pos = {0, area.y - size.y};
            size.x = area.x;
            break;
        case LayoutPreset::Center:
            for (float& a : _anchor) a = 0.5f;
            // A 200 by 100 control in 800 by 600 goes to 300, 250, which gives offsets -100, -50,
            // 100 and 50.
            pos = (area - size) * 0.5f;
            break;
    }
    offsets_from(pos, size);
    apply_anchors();
}

// ---- minimum size ---------------------------------------------------------------------------

void Control::set_custom_minimum_size(Vec2 s) {
    _custom_min = {positive_or(s.x, 0.0f), positive_or(s.y, 0.0f)};
    update_minimum_size();
}

Vec2 Control::combined_minimum_size() const {
    Vec2 m = minimum_size();
    return {std::max(positive_or(m.x, 0.0f), _custom_min.x), std::max(positive_or(m.y, 0.0f), _custom_min.y)};
}

void Control::update_minimum_size() {
    Vec2 min = combined_minimum_size();
    // Calls place rather than set_rect, so growing to the minimum leaves the offsets alone. A
    // smaller minimum does not shrink the control here; that is left to the containers above,
    // which re-sort in either case.
    if (_size.x < min.x || _size.y < min.y) place(position(), _size);
    queue_parent_sort();
}

void Control::queue_parent_sort() const {
    // Every container above may have to grow: each re-sorts once, after this frame's walk.
    for (Control* c = parent_control(); c; c = c->parent_control()) {
        if (auto* box = dynamic_cast<Container*>(c)) box->queue_sort();
    }
}

void Control::set_h_size_flags(uint8_t f) {
    _h_flags = f;
    queue_parent_sort();
}

void Control::set_v_size_flags(uint8_t f) {
    _v_flags = f;
    queue_parent_sort();
}

void Control::set_stretch_ratio(float r) {
    _stretch = positive_or(r, 1.0f);
    queue_parent_sort();
}

// ---- look -----------------------------------------------------------------------------------

void Control::set_visible(bool v) {
    // Unchanged visibility returns early and so costs no sort.
    if (v == visible()) return;
    Node::set_visible(v);
    if (!v) release_focus();
    queue_parent_sort();
}

void Control::set_clip_contents(Clip clip) {
    _clip_contents = clip == Clip::On;
    sync_clip();
}

void Control::sync_clip() {
    if (_clip_contents) {
        set_clip_rect(local_rect());
    } else {
        set_clip_rect(std::nullopt);
    }
}

Font Control::font(FontRole role, float size) const {
    // Without a Gui the role and size are returned unresolved.
    if (Gui* g = gui()) return g->font(role, size);
    return {role, size};
}

float Control::measure_text(Font f, std::string_view utf8) const {
    Gui* g = gui();
    return g ? g->fonts().measure(font(f.role, f.size), utf8) : 0.0f;
}

// ---- focus and hover ------------------------------------------------------------------------

void Control::set_focus_mode(FocusMode m) {
    _focus_mode = m;
    if (m == FocusMode::None) release_focus();
}

void Control::grab_focus() {
    if (Gui* g = gui(); g && _focus_mode != FocusMode::None) g->set_focus(this);
}

void Control::release_focus() {
    // Checks ownership first, so hiding one control does not take the focus from another.
    if (Gui* g = gui(); g && g->focus_owner() == this) g->set_focus(nullptr);
}

bool Control::has_focus() const {
    Gui* g = gui();
    return g && g->focus_owner() == this;
}

void Control::notify_focus(bool focused) {
    queue_redraw();
    // The widget's own hook runs before the signal, so receivers see it already updated.
    on_focus_changed(focused);
    if (focused) {
        focus_entered.emit();
    } else {
        focus_exited.emit();
    }
}

void Control::notify_hover(bool hovered) {
    // Repeated reports are dropped, so mouse_entered and mouse_exited alternate.
    if (_hovered == hovered) return;
    _hovered = hovered;
    on_hover_changed(hovered);
    if (hovered) {
        mouse_entered.emit();
    } else {
        mouse_exited.emit();
    }
}

// ---- tree -----------------------------------------------------------------------------------

void Control::enter_tree() {
    if (Gui* g = gui()) g->adopt(this);
    // Offsets set outside the tree had no viewport to resolve against, so the rectangle is
    // computed again here.
    apply_anchors();
    queue_parent_sort();
    // Makes up for sort requests that queue_sort ignored before there was a tree.
    if (auto* self = dynamic_cast<Container*>(this)) self->queue_sort();
}

void Control::exit_tree() {
    if (Gui* g = gui()) g->forget(this);
    queue_parent_sort();
}

}  // namespace eng
