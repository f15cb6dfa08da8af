/*
 * Builds the chat's widgets once, lays them out on request and turns chat lines into markup. build
 * makes everything at provisional places, so place_window and place_icon must follow it, and every
 * other non-static method needs the widgets it made. Incoming lines go through add_line and
 * line_markup into the column; outgoing ones leave the field through submit, which Enter and the
 * send button share.
 */
#include "game/hud/quil_chat_window.h"

#include <algorithm>

#include "engine/core/utf8_text.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/markup.h"
#include "engine/ui/panel.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_container.h"
#include "game/hud/quil_hud_kit.h"
#include "game/ui/quil_style.h"

namespace {

constexpr float PAD = 10.0f;
constexpr float ROW_H = 40.0f;    /**< the field and the send button */
constexpr float TITLE_H = 30.0f;
constexpr float SEND_W = 66.0f;
constexpr float CLOSE_W = 84.0f;
constexpr float BADGE = 22.0f;
constexpr std::string_view FULL_WIDTH_BRACKET = "［";

/** Outside text never opens a tag: every "[" becomes the full-width bracket. */
std::string unbracketed(std::string_view s) {
    std::string out;
    // A lower bound only: each replaced bracket grows from one byte to three. Going byte by byte
    // cannot cut a character, as no byte of a multi-byte UTF-8 sequence equals "[".
    out.reserve(s.size());
    for (char c : s) {
        if (c == '[') out += FULL_WIDTH_BRACKET;
        else out += c;
    }
    return out;
}

}  // namespace

std::string QuilChatWindow::line_markup(std::string_view name, std::string_view text, bool system) {
    // A system line drops the name altogether.
    if (system) return eng::colored_markup(unbracketed(text), eng::Color::hex(SYSTEM_RGB));
    return eng::colored_markup(unbracketed(name) + ":", eng::Color::hex(NAME_RGB)) + " " +
           eng::colored_markup(unbracketed(text), QuilStyle::INK);
}

void QuilChatWindow::build(eng::Node& parent, Actions actions) {
    // Stored before the builders run, because both read their callbacks from _actions.
    _actions = std::move(actions);
    build_window(parent);
    build_icon(parent);
}

void QuilChatWindow::build_window(eng::Node& parent) {
    _window = QuilStyle::make_panel(parent, {0, 0, 372, 208});
    _window->set_name("chat_panel");
    _title = QuilStyle::label(*_window, "Chat khu vực", 16.0f, QuilStyle::GOLD, {PAD + 2, 6}, QuilStyle::Bold::Yes);
    // The x of 0 is provisional; place_window moves the button to the right edge.
    _close = QuilStyle::button(*_window, "✕ Đóng", {0, 4, CLOSE_W, 28}, _actions.close, 14.0f);
    _box = _window->make_child<eng::ScrollContainer>("chat_box");
    _box->set_follow_end(true);
    _box->set_pointer_filter(eng::PointerFilter::Pass);
    _lines = _box->make_child<eng::VBoxContainer>(2.0f, "chat_lines");
    _lines->set_pointer_filter(eng::PointerFilter::Ignore);
    _input = QuilStyle::line_edit(*_window, "Nhập tin nhắn…", {0, 0, 100, ROW_H});
    _input->set_name("chat_input");
    _input->set_font(QuilStyle::REGULAR_ROLE, 16.0f);
    // The lambdas here and on the send button hold this, so the object must neither move nor die
    // while the widgets can still fire.
    _input->text_submitted.connect_forever([this](const std::string&) { submit(); });
    _send = QuilStyle::button(*_window, "Gửi", {0, 0, SEND_W, ROW_H}, [this] { submit(); }, 16.0f,
                              QuilStyle::Accent::Yes);
    _window->hide();
}

void QuilChatWindow::build_icon(eng::Node& parent) {
    _icon = QuilHudKit::_round_btn(parent, {}, ICON_SIZE, _actions.icon);
    _icon->set_name("chat_icon");
    QuilHudKit::_small_label(*_icon, "•••", {0, 12, ICON_SIZE, 20}, 16.0f, QuilStyle::GOLD);
    QuilHudKit::_small_label(*_icon, "Chat", {0, 32, ICON_SIZE, 18}, 13.0f);
    _badge = _icon->make_child<eng::Panel>(
        eng::StyleBox::flat({0.86f, 0.16f, 0.14f, 1.0f}).set_radius(BADGE * 0.5f).set_border(1.0f, {1, 1, 1, 0.8f}));
    _badge->set_name("chat_badge");
    _badge->set_pointer_filter(eng::PointerFilter::Ignore);
    // With a 64 px icon and a 22 px badge this gives x 46 to 68 and y -4 to 18, so the badge
    // overhangs the top right corner by 4 px.
    _badge->set_rect({ICON_SIZE - BADGE + 4, -4, BADGE, BADGE});
    _badge_l = QuilHudKit::_small_label(*_badge, {}, {0, 0, BADGE, BADGE}, 11.0f, {1, 1, 1, 1});
    _badge->hide();
}

void QuilChatWindow::place_window(eng::Rect2 r) {
    _window->set_rect(r);
    _close->set_position({r.w - CLOSE_W - 6, 4});
    // At 372 by 208 the box is 352 by 108 from y 36, the field is 276 wide from x 10 at y 158, and
    // the send button starts at x 296. The max keeps a very small window from giving negative
    // sizes.
    _box->set_rect({PAD, TITLE_H + 6, r.w - 2 * PAD, std::max(0.0f, r.h - TITLE_H - ROW_H - 3 * PAD)});
    _input->set_rect({PAD, r.h - ROW_H - PAD, std::max(0.0f, r.w - SEND_W - 3 * PAD), ROW_H});
    _send->set_position({r.w - SEND_W - PAD, r.h - ROW_H - PAD});
}

void QuilChatWindow::place_icon(eng::Vec2 pos) { _icon->set_position(pos); }

void QuilChatWindow::show_badge(bool shown, int count) {
    _badge->set_visible(shown);
    // A hidden badge keeps its old number. A negative count shows as 0.
    if (shown) QuilHudKit::set_small_text(*_badge_l, std::to_string(std::clamp(count, 0, 99)));
}

void QuilChatWindow::add_line(std::string_view name, std::string_view text, bool system) {
    auto* line = _lines->make_child<eng::RichLabel>();
    line->set_font(QuilStyle::REGULAR_ROLE, 15.0f);
    line->set_color(QuilStyle::INK);
    line->set_wrap(eng::Wrap::Word);
    line->set_markup(line_markup(name, text, system));
}

void QuilChatWindow::clear() {
    // The rising index relies on queue_free leaving the child in the column for now; if children
    // left at once, every second line would be skipped.
    for (size_t i = 0; i < _lines->child_count(); ++i) _lines->child(i)->queue_free();
}

void QuilChatWindow::submit() {
    // Copied into a string before the field is emptied, so the line does not depend on the field's
    // text. Trimming comes before the cut, so outer blanks do not use up the 120 code points.
    const std::string line(eng::utf8::prefix(eng::utf8::trim(_input->text()), MAX_LINE));
    _input->set_text("");
    _input->release_focus();
    // Blank input still clears the field and drops its focus, but sends nothing. The send callback
    // is called unchecked, so build must have been given one.
    if (!line.empty()) _actions.send(line);
}
