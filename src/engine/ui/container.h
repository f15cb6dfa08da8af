#pragma once
// A control that places its child controls itself. A change that can move children (a child's
// minimum, flags or visibility, the container's size) queues one sort, run after the frame's
// process walk, so a screen being built is laid out once, before it is drawn.
#include "engine/ui/control.h"

namespace eng {

class Container : public Control {
public:
    /** Containers pass the pointer on: an empty part of a layout is not a wall. */
    explicit Container(std::string name = {}) : Control(std::move(name)) { set_pointer_filter(PointerFilter::Pass); }

    /** Sorts the children after this frame's walk (at once when outside a tree, at entry). */
    void queue_sort();
    /** Grows to the minimum if needed, then sorts now. */
    void sort_now();

protected:
    /** Places every child control; called by the queued sort. */
    virtual void sort_children() = 0;
    /** Places child in rect (local), honouring its size flags within the cell. */
    static void fit_child(Control& child, Rect2 rect);
    void on_resized() override { queue_sort(); }
    /** Visible child controls, in order, for the sorts. */
    template <typename F>
    void for_each_visible_child(F&& f) const {
        for (size_t i = 0; i < child_count(); ++i) {
            auto* c = dynamic_cast<Control*>(child(i));
            if (c && c->visible()) f(*c);
        }
    }

private:
    bool _sort_queued = false;
};

}  // namespace eng
