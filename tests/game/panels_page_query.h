#pragma once
// Finds the widgets of a built page by what they show: labels and buttons by their text, among the
// nodes under a root (the host's body), depth first in child order.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace panels_test {

inline void walk(eng::Node& n, const std::function<void(eng::Node&)>& f) {
    f(n);
    for (size_t i = 0; i < n.child_count(); ++i) walk(*n.child(i), f);
}

template <typename T>
std::vector<T*> all_of(eng::Node& root, const std::function<bool(T&)>& keep = {}) {
    std::vector<T*> out;
    walk(root, [&](eng::Node& n) {
        if (auto* t = dynamic_cast<T*>(&n); t && (!keep || keep(*t))) out.push_back(t);
    });
    return out;
}

/** The first label showing exactly text; null for none. */
inline eng::Label* label_with(eng::Node& root, std::string_view text) {
    auto found = all_of<eng::Label>(root, [&](eng::Label& l) { return l.text() == text; });
    return found.empty() ? nullptr : found.front();
}

/** The first label whose text contains part; null for none. */
inline eng::Label* label_containing(eng::Node& root, std::string_view part) {
    auto found = all_of<eng::Label>(root, [&](eng::Label& l) { return l.text().find(part) != std::string::npos; });
    return found.empty() ? nullptr : found.front();
}

/** Every button showing exactly text. */
inline std::vector<eng::Button*> buttons_with(eng::Node& root, std::string_view text) {
    return all_of<eng::Button>(root, [&](eng::Button& b) { return b.text() == text; });
}

/** The first button showing exactly text; null for none. */
inline eng::Button* button_with(eng::Node& root, std::string_view text) {
    auto found = buttons_with(root, text);
    return found.empty() ? nullptr : found.front();
}

/** Whether a button has the style kit's accent face (gold). */
inline bool is_accent(const eng::Button& b) { return b.style(eng::ButtonState::Normal).bg.r > 0.9f; }

}  // namespace panels_test
