/*
 * Turns the width option into a usable number and measures a page's controls. audit_width() falls
 * back to the default instead of failing, so its caller always gets a width within the limits.
 * audit_page() only reads the tree, using an explicit stack in place of recursion.
 */
#include <charconv>
#include <ostream>

#include "engine/core/utf8_text.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "mobile_audit.h"
#include "capture_kit.h"

namespace capture {

std::optional<int> audit_width_of(std::string_view text) {
    int w = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), w);
    // from_chars stops at the first character it cannot use, so "1600px" parses 1600 but ends
    // early and is refused. Empty text, a leading space and a plus sign are refused through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (w < AUDIT_MIN_WIDTH || w > AUDIT_MAX_WIDTH) return std::nullopt;
    return w;
}

int audit_width(const std::vector<std::string>& args, std::ostream& err) {
    const std::optional<std::string> text = last_option(args, "w");
    if (!text) return AUDIT_DEFAULT_WIDTH;
    if (const std::optional<int> w = audit_width_of(*text)) return *w;
    err << "[mobile-fix] --w=" << *text << " is not a width from " << AUDIT_MIN_WIDTH << " to " << AUDIT_MAX_WIDTH
        << "; using " << AUDIT_DEFAULT_WIDTH << std::endl;
    return AUDIT_DEFAULT_WIDTH;
}

PageAudit audit_page(const eng::Node& root) {
    PageAudit audit;
    std::vector<const eng::Node*> stack{&root};
    while (!stack.empty()) {
        const eng::Node* n = stack.back();
        stack.pop_back();
        if (auto* label = dynamic_cast<const eng::Label*>(n); label && label->is_visible_in_tree()) {
            const float right = label->global_rect().end().x;
            // The strict comparison lets the first label met keep a tie. Starting from 0, a label
            // that ends at or left of x = 0 is not recorded.
            if (right > audit.worst_label_right) {
                audit.worst_label_right = right;
                audit.text = std::string(eng::utf8::prefix(label->text(), AUDIT_TEXT_CHARS));
            }
        }
        // Unlike labels, containers are listed even when hidden.
        if (auto* list = dynamic_cast<const eng::ScrollContainer*>(n))
            audit.scrolls.push_back({list->v_scroll_bar().visible(), int(list->scroll_mode()), list->global_rect()});
        // Pushed in order and popped from the back, so the last child is visited first.
        for (size_t i = 0; i < n->child_count(); ++i) stack.push_back(n->child(i));
    }
    return audit;
}

}  // namespace capture
