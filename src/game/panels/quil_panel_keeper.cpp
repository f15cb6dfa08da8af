/*
 * Carries list positions over a rebuild by name: keep turns the live lists into snapshots and
 * forgets the lists, then add_list registers each new list and restores its namesake's snapshot.
 * keep has to run while the old lists still exist, because an empty handle is skipped.
 */
#include "game/panels/quil_panel_keeper.h"

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/slider.h"

void QuilPanelKeeper::add_list(std::string name, eng::TouchScroll& list) {
    list.set_name(name);
    for (const auto& [kept_name, snap] : _kept) {
        if (kept_name == name) list.restore(snap);
    }
    _lists.emplace_back(std::move(name), eng::Handle<eng::TouchScroll>(&list));
}

void QuilPanelKeeper::keep() {
    _kept.clear();
    for (const auto& [name, list] : _lists) {
        // An unnamed list has nothing to be matched by, so it is not remembered.
        if (list && !name.empty()) _kept.emplace_back(name, list->snapshot());
    }
    _lists.clear();
}

void QuilPanelKeeper::reset() {
    _kept.clear();
    _lists.clear();
    _field.reset();
}

bool QuilPanelKeeper::lists_busy() const {
    for (const auto& entry : _lists) {
        if (eng::TouchScroll* l = entry.second.get(); l && l->busy()) return true;
    }
    return false;
}

bool QuilPanelKeeper::operating(const eng::Control* capture, const eng::Node& body) {
    bool inside = false;
    // Walks up from the captured control to body. The frame's close button lies outside body, so
    // holding it does not delay a refresh; a null capture ends the walk at once.
    for (const eng::Node* n = capture; n && !inside; n = n->parent()) inside = n == &body;
    if (!inside) return false;
    if (auto* b = dynamic_cast<const eng::Button*>(capture)) return b->is_held();
    if (auto* s = dynamic_cast<const eng::Slider*>(capture)) return s->dragging();
    if (auto* bar = dynamic_cast<const eng::ScrollBar*>(capture)) return bar->dragging();
    return false;
}

eng::LineEdit* QuilPanelKeeper::field() const { return _field.get(); }

void QuilPanelKeeper::set_field(eng::LineEdit* f) { _field = eng::Handle<eng::LineEdit>(f); }
