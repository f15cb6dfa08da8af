/*
 * Builds a toggle button and a framed grid with one button per MENU entry, and stores the widgets
 * under the entry's index in MENU. Calls that take a key find that index by search, so the order
 * of MENU fixes both the grid cells and the lookups. A click only hands the entry's key to the
 * callback; visibility, position and state texts come back in through show_open, place and
 * set_state. build has to run before show_open and place, which use its widgets unchecked.
 */
#include "game/hud/quil_hud_menu.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float PAD = 8.0f;                                          /**< px inside the frame */
// The divisors are the columns and rows, so 8 must match COLUMNS. A cell is 62 by 65 px and an
// entry 58 by 61, which leaves 4 px between neighbours.
constexpr eng::Vec2 CELL{(512.0f - 2 * PAD) / 8, (146.0f - 2 * PAD) / 2};
constexpr eng::Vec2 ENTRY{CELL.x - 4.0f, CELL.y - 4.0f};
constexpr eng::Color STATE_GREEN{0.45f, 1.0f, 0.5f};

}  // namespace

// An unknown key gives index -1 and so false.
bool QuilHudMenu::is_panel_key(std::string_view key) {
    const int i = index_of(key);
    return i >= 0 && MENU[size_t(i)].closes_grid;
}

int QuilHudMenu::index_of(std::string_view key) {
    for (size_t i = 0; i < MENU.size(); ++i)
        if (MENU[i].key == key) return int(i);
    return -1;
}

void QuilHudMenu::build(eng::Node& parent, std::function<void()> on_toggle,
                        std::function<void(std::string_view)> on_choose) {
    // The zero position is provisional; place sets the real one.
    _toggle = QuilStyle::button(parent, std::string(CLOSED_TEXT), {{0, 0}, TOGGLE_SIZE}, std::move(on_toggle), 16.0f,
                                QuilStyle::Accent::Yes);
    _toggle->set_name("menu_toggle");
    _grid = parent.make_child<eng::Control>("menu_panel");
    _grid->set_size(GRID_SIZE);
    QuilHudKit::_nine(*_grid, QuilHudKit::QUEST_FRAME, {{0, 0}, GRID_SIZE}, QuilHudKit::QUEST_FRAME_MARGIN);
    // Each entry's button keeps its own copy of on_choose, so the caller's function need not
    // outlive this call.
    for (size_t i = 0; i < MENU.size(); ++i) build_entry(i, on_choose);
    _grid->hide();
}

void QuilHudMenu::build_entry(size_t i, std::function<void(std::string_view)> on_choose) {
    const QuilMenuEntry& e = MENU[i];
    // Column from the remainder, row from the whole division: entry 9 is column 1, row 1, at (72,
    // 75). The 2 px centre the entry in its cell.
    const eng::Vec2 cell{PAD + float(i % COLUMNS) * CELL.x + 2.0f, PAD + float(i / COLUMNS) * CELL.y + 2.0f};
    // The view points into a string literal of MENU, so the handler may hold it for as long as the
    // button lives.
    const std::string_view key = e.key;
    eng::Button* b = QuilStyle::button(*_grid, {}, {cell, ENTRY}, [on_choose, key] { on_choose(key); });
    b->set_name("menu_" + std::string(e.key));
    b->set_tooltip(std::string(e.label));
    QuilHudKit::_icon_in(*b, "assets/ui/" + std::string(e.icon) + ".png", {(ENTRY.x - 36) / 2, 4, 36, 36});
    // The label may spill 3 px past each side of its entry, into the gap between entries.
    QuilHudKit::_small_label(*b, std::string(e.label), {-3, 41, ENTRY.x + 6, 16}, 9.5f);
    // Starts empty in the entry's top right corner, 2 px from its right edge, until set_state
    // fills it.
    _states[i] = QuilHudKit::_small_label(*b, {}, {ENTRY.x - 30, 1, 28, 12}, 9.0f, STATE_GREEN);
    _entries[i] = b;
}

void QuilHudMenu::show_open(bool open, bool shown) {
    _grid->set_visible(shown);
    _toggle->set_text(std::string(open ? OPEN_TEXT : CLOSED_TEXT));
}

void QuilHudMenu::place(eng::Vec2 toggle_pos, eng::Vec2 grid_pos, float scale) {
    _toggle->set_position(toggle_pos);
    _grid->set_position(grid_pos);
    // Scales the grid as a whole, so the entries keep their unscaled positions inside it. The
    // toggle keeps its size.
    _grid->set_scale({scale, scale});
}

eng::Label* QuilHudMenu::state_label(std::string_view key) const {
    const int i = index_of(key);
    return i < 0 ? nullptr : _states[size_t(i)];
}

void QuilHudMenu::set_state(std::string_view key, std::string_view text) {
    // An unknown key is ignored, as is any key before build, when the stored pointers are still
    // null.
    if (eng::Label* l = state_label(key)) QuilHudKit::set_small_text(*l, std::string(text));
}

eng::Button* QuilHudMenu::entry(std::string_view key) const {
    const int i = index_of(key);
    return i < 0 ? nullptr : _entries[size_t(i)];
}
