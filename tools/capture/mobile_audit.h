#pragma once
// The mobile layout audit's plain parts: the width it is asked for, the character it shows, and
// the walk over a page's controls that finds the shown label reaching farthest right and lists
// every scroll container, for a reader to compare with the panel's frame.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"

namespace eng {
class Node;
}
class QuilPanelsPort;

namespace capture {

constexpr int AUDIT_DEFAULT_WIDTH = 1600;  /**< px */
constexpr int AUDIT_MIN_WIDTH = 320, AUDIT_MAX_WIDTH = 4096;
constexpr int AUDIT_HEIGHT = 720;
constexpr size_t AUDIT_TEXT_CHARS = 48;    /**< code points of the rightmost label's text printed */

/** The width in text when it is a whole number from AUDIT_MIN_WIDTH to AUDIT_MAX_WIDTH. */
std::optional<int> audit_width_of(std::string_view text);
/** The width the last "--w=" asks for; the default when there is none, and with a warning on
 *  err when its text is not a width. */
int audit_width(const std::vector<std::string>& args, std::ostream& err);

/** The audit's level-100 player of sect 3, keys in the server's order. */
eng::Json audit_state();
/** The name of the piece worn in slot. */
std::string audit_item_name(std::string_view slot);
/** Hands the panels the character, its thirteen +15 pieces (uids 101-113 in slot order) worn
 *  and as the whole bag; the state's handle, for the HUD. */
eng::JsonRef fill_audit_character(QuilPanelsPort& panels);

/** One scroll container met by the walk. Our containers scroll only vertically. */
struct ScrollFacts {
    bool vbar_visible = false;
    int v_mode = 0;    /**< eng::ScrollMode as a number */
    eng::Rect2 rect;   /**< on screen */
};

struct PageAudit {
    float worst_label_right = 0.0f;  /**< on screen, px; 0 when no label shows */
    std::string text;                /**< its first AUDIT_TEXT_CHARS code points */
    std::vector<ScrollFacts> scrolls;
};

/** Walks every node under root depth first, last child first: of the shown labels the first
 *  whose right edge lies strictly farthest right, and every scroll container in walk order. */
PageAudit audit_page(const eng::Node& root);

}  // namespace capture
