#pragma once
// The chat: a window with a title, a close button, the message box (one rich label per line in a
// column that scrolls to its newest line, so a new line lays out only itself), a text field and a
// send button; and a round icon with a red unread badge. The HUD keeps the open state and the
// unread count and tells the window what to show.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng {
class Button;
class Control;
class Label;
class LineEdit;
class Node;
class Panel;
class ScrollContainer;
class VBoxContainer;
}  // namespace eng

class QuilChatWindow {
public:
    static constexpr float ICON_SIZE = 64.0f;
    static constexpr int MAX_LINE = 120;            /**< code points sent at most */
    static constexpr unsigned NAME_RGB = 0x9ecbff;  /**< a player's name and ":" */
    static constexpr unsigned SYSTEM_RGB = 0xf6c453;

    struct Actions {
        std::function<void()> close;              /**< the window's close button */
        std::function<void()> icon;               /**< the icon: open or close */
        std::function<void(std::string_view)> send;  /**< a trimmed, cut, non-empty line */
    };

    /** Builds the window (hidden), then the icon, as the last children of parent. */
    void build(eng::Node& parent, Actions actions);

    /** Lays the window's insides out for its rectangle. */
    void place_window(eng::Rect2 rect);
    void place_icon(eng::Vec2 pos);
    /** The badge shows min(count, 99) when shown. */
    void show_badge(bool shown, int count);
    void add_line(std::string_view name, std::string_view text, bool system);
    void clear();
    /** Trims the field's text, empties the field, drops its focus and sends what is left. */
    void submit();

    /** The markup of one chat line: "[" in outside text is shown as the full-width "［". */
    static std::string line_markup(std::string_view name, std::string_view text, bool system);

    eng::Panel* window() const { return _window; }
    eng::LineEdit* input() const { return _input; }
    eng::Button* icon() const { return _icon; }
    eng::Button* send_button() const { return _send; }
    eng::Button* close_button() const { return _close; }
    eng::Control* badge() const { return _badge; }
    eng::Label* badge_label() const { return _badge_l; }
    eng::ScrollContainer* box() const { return _box; }
    eng::VBoxContainer* lines() const { return _lines; }

private:
    void build_window(eng::Node& parent);
    void build_icon(eng::Node& parent);

    Actions _actions;
    eng::Panel* _window = nullptr;
    eng::Label* _title = nullptr;
    eng::Button* _close = nullptr;
    eng::ScrollContainer* _box = nullptr;
    eng::VBoxContainer* _lines = nullptr;
    eng::LineEdit* _input = nullptr;
    eng::Button* _send = nullptr;
    eng::Button* _icon = nullptr;
    eng::Control* _badge = nullptr;
    eng::Label* _badge_l = nullptr;
};
