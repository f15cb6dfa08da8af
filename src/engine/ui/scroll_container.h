#pragma once
// A vertical scroll container: its content children are as wide as the container (less the bar
// while it shows) and as tall as they need; the container shows them shifted up by a whole-pixel
// offset, clamped to 0 .. content height - page height, and clips them. The wheel scrolls by
// WHEEL_STEP per step; the bar's grabber drags. Dragging the content itself is left to callers
// (a touch list builds its own drag on top of this).
#include "engine/ui/container.h"
#include "engine/ui/scroll_bar.h"

namespace eng {

enum class ScrollMode {
    Auto,    /**< the bar shows only when the content is taller than the container */
    Always,  /**< the bar always shows */
    Never,   /**< no bar; the content still scrolls by wheel and code */
};

class ScrollContainer : public Container {
public:
    static constexpr float WHEEL_STEP = 56.0f;  /**< px per wheel step */

    explicit ScrollContainer(std::string name = {});

    int scroll_v() const { return _offset; }
    void set_scroll_v(int px);
    /** The largest offset: content height less the page, at least 0. */
    int max_scroll() const;
    void set_scroll_mode(ScrollMode m);
    ScrollMode scroll_mode() const { return _mode; }
    /** Keeps the end in view: while the offset is at the end, growing content keeps it there
     *  (a chat log that shows its newest line). */
    void set_follow_end(bool on);
    ScrollBar& v_scroll_bar() { return *_bar; }
    const ScrollBar& v_scroll_bar() const { return *_bar; }
    float content_height() const { return _content_h; }

    Signal<int> scrolled;

protected:
    Vec2 minimum_size() const override;
    void sort_children() override;
    bool gui_input(const GuiEvent& e) override;

private:
    template <typename F>
    void for_each_content(F&& f) const {
        for_each_visible_child([&](Control& c) {
            if (&c != _bar) f(c);
        });
    }
    void apply_offset();

    ScrollBar* _bar;           /**< owned as a child */
    ScrollMode _mode = ScrollMode::Auto;
    int _offset = 0;           /**< px */
    bool _follow_end = false;
    bool _at_end = true;       /**< the offset was at the end at the last sort or scroll */
    float _content_h = 0.0f;   /**< px, at the last sort */
};

}  // namespace eng
