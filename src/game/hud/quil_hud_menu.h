#pragma once
// The menu: the toggle at the right edge and the grid of the fifteen MENU entries under it, in
// rows of eight, each with its icon, its label and a small green state label. It shows what the
// HUD tells it and reports the chosen key; QuilHud::_on_menu_icon acts on it.
#include <array>
#include <functional>
#include <string_view>

#include "engine/core/math.h"

namespace eng {
class Button;
class Control;
class Label;
class Node;
}  // namespace eng

/** One entry of the grid; the label is also its tooltip, the icon is assets/ui/<icon>.png. */
struct QuilMenuEntry {
    std::string_view key;
    std::string_view label;
    std::string_view icon;
    bool closes_grid;  /**< the grid closes before the entry acts: a full-screen panel opens */
};

class QuilHudMenu {
public:
    static constexpr std::array<QuilMenuEntry, 15> MENU{{
        {"inventory", "Hành trang", "menu_inventory", true},
        {"character", "Nhân vật", "menu_character", true},
        {"skin", "Trang phục", "menu_skin", true},
        {"shop", "Cửa hàng", "menu_shop", true},
        {"rank", "Xếp hạng", "menu_rank", true},
        {"checkin", "Điểm danh", "menu_checkin", true},
        {"giftcode", "Giftcode", "menu_giftcode", true},
        {"map", "Bản đồ", "menu_map", true},
        {"auto", "AUTO", "menu_auto", false},
        {"fly", "Tọa kỵ", "menu_fly", false},
        {"pk", "Đồ Môn", "menu_pk", false},
        {"skills", "Kỹ năng", "menu_character", true},
        {"congphap", "Công pháp", "menu_character", true},
        {"law", "Luật", "menu_map", true},
        {"minimap", "Minimap", "menu_map", false},
    }};
    static constexpr int COLUMNS = 8;
    static constexpr eng::Vec2 GRID_SIZE{512.0f, 146.0f};  /**< unscaled */
    static constexpr eng::Vec2 TOGGLE_SIZE{136.0f, 36.0f};
    static constexpr std::string_view CLOSED_TEXT = "☰ Mở menu";
    static constexpr std::string_view OPEN_TEXT = "☰ Menu";
    /** State labels of the switches. */
    static constexpr std::string_view ON = "BẬT";
    static constexpr std::string_view OFF = "TẮT";

    /** Whether key is one of the entries that open a full-screen panel. */
    static bool is_panel_key(std::string_view key);

    /** Builds the toggle, then the grid (hidden), as the last children of parent. */
    void build(eng::Node& parent, std::function<void()> on_toggle, std::function<void(std::string_view)> on_choose);

    /** Shows the grid or not and sets the toggle's text. */
    void show_open(bool open, bool shown);
    /** Toggle's top-left at pos; the grid right-aligned under it at scale. */
    void place(eng::Vec2 toggle_pos, eng::Vec2 grid_pos, float scale);
    /** The state label of an entry; null for a key the menu lacks. */
    eng::Label* state_label(std::string_view key) const;
    void set_state(std::string_view key, std::string_view text);

    eng::Button* toggle() const { return _toggle; }
    eng::Control* grid() const { return _grid; }
    eng::Button* entry(std::string_view key) const;

private:
    static int index_of(std::string_view key);
    void build_entry(size_t i, std::function<void(std::string_view)> on_choose);

    eng::Button* _toggle = nullptr;
    eng::Control* _grid = nullptr;
    std::array<eng::Button*, MENU.size()> _entries{};
    std::array<eng::Label*, MENU.size()> _states{};
};
