#include "engine/ui/scroll_container.h"

#include <cmath>

namespace eng {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_clip_contents(Clip::On);
    set_pointer_filter(PointerFilter::Pass);
    _bar = make_child<ScrollBar>("v_scroll");
    _bar->hide();
    _bar->scrolled.connect_forever([this](double v) { set_scroll_v(int(std::lround(v))); });
}

int ScrollContainer::max_scroll() const { return int(std::lround(_bar->max_value())); }

void ScrollContainer::set_scroll_mode(ScrollMode m) {
    _mode = m;
    queue_sort();
}

void ScrollContainer::set_follow_end(bool on) {
    _follow_end = on;
    _at_end = _offset >= max_scroll();
    queue_sort();
}

void ScrollContainer::set_scroll_v(int px) {
    int v = std::clamp(px, 0, max_scroll());
    _at_end = v >= max_scroll();
    if (v == _offset) return;
    // Scrolling only moves the content, which the last sort sized: no measuring per step.
    const float shift = float(_offset - v);
    _offset = v;
    _bar->set_value(v);
    for_each_content([&](Control& c) { c.Node::set_position(c.position() + Vec2{0.0f, shift}); });
    scrolled.emit(_offset);
}

Vec2 ScrollContainer::minimum_size() const {
    // Scrolls vertically: it needs the content's width only (and the bar's when always shown).
    float w = 0.0f;
    for_each_content([&](Control& c) { w = std::max(w, c.combined_minimum_size().x); });
    if (_mode == ScrollMode::Always) w += _bar->combined_minimum_size().x;
    return {w, 0.0f};
}

void ScrollContainer::sort_children() {
    float content = 0.0f;
    for_each_content([&](Control& c) { content = std::max(content, c.combined_minimum_size().y); });
    _content_h = content;
    bool bar = _mode == ScrollMode::Always || (_mode == ScrollMode::Auto && content > size().y);
    float bw = bar ? std::max(ScrollBar::MIN_WIDTH, _bar->combined_minimum_size().x) : 0.0f;
    _bar->set_visible(bar);
    _bar->set_rect({size().x - bw, 0, bw, size().y});
    _bar->set_extent(content, size().y);
    _offset = _follow_end && _at_end ? max_scroll() : std::clamp(_offset, 0, max_scroll());
    _bar->set_value(_offset);
    apply_offset();
    move_child(_bar, child_count());  // the bar stays over the content
}

void ScrollContainer::apply_offset() {
    float w = size().x - (_bar->visible() ? _bar->size().x : 0.0f);
    float h = std::max(_content_h, size().y);
    for_each_content([&](Control& c) { fit_child(c, {0, -float(_offset), w, h}); });
}

bool ScrollContainer::gui_input(const GuiEvent& e) {
    auto* w = e.event.as<MouseWheelEvent>();
    if (!w || w->delta.y == 0.0f || max_scroll() == 0 || !std::isfinite(w->delta.y)) return false;
    float steps = std::clamp(w->delta.y, -1000.0f, 1000.0f);
    set_scroll_v(_offset - int(std::lround(steps * WHEEL_STEP)));
    return true;
}

}  // namespace eng
