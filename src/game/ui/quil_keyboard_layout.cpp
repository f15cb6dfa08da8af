/*
 * Builds each keyboard page as rows of plain key records and keeps no state between calls, so the
 * result depends only on the page and shift passed in. The public entry picks one page builder;
 * each builder assembles its rows from small makers for typing, command and page keys, then closes
 * with the shared bottom row. Shift reaches the letter page alone.
 */
#include "game/ui/quil_keyboard_layout.h"

#include "engine/core/utf8_text.h"

namespace {

using Page = QuilKeyPage;
using Action = QuilKeyAction;

QuilKey type_key(std::string text, QuilShift shift = QuilShift::Off) {
    // Only a single byte a..z counts as a letter. A Vietnamese letter takes several UTF-8 bytes,
    // so it fails the size test and passes through unchanged, as digits and signs do. With shift
    // on, "q" becomes "Q" in both the label and the typed text.
    const bool letter = text.size() == 1 && text[0] >= 'a' && text[0] <= 'z';
    if (shift == QuilShift::On && letter) text[0] = char(text[0] - 'a' + 'A');
    return {text, Action::Type, text};
}

QuilKey command(std::string label, Action action, float stretch) {
    return {std::move(label), action, {}, Page::Abc, stretch, true};
}

QuilKey page_key(std::string label, Page page, float stretch) {
    return {std::move(label), Action::Page, {}, page, stretch, true};
}

/** One key per single-byte character of chars. */
QuilKeyRow char_row(std::string_view chars, QuilShift shift = QuilShift::Off) {
    QuilKeyRow row;
    for (char c : chars) row.push_back(type_key(std::string(1, c), shift));
    return row;
}

/** Each code point of s as its own UTF-8 string. */
std::vector<std::string> code_points(std::string_view s) {
    std::vector<std::string> out;
    // The prefix must go before the next step is measured: n still holds the length of the code
    // point just copied, and the new n is read from what remains. A step of 0 ends the loop.
    for (size_t n = eng::utf8::step(s); n > 0; s.remove_prefix(n), n = eng::utf8::step(s)) {
        out.emplace_back(s.substr(0, n));
    }
    return out;
}

QuilKeyRow bottom_row(Page page) {
    QuilKeyRow row;
    if (page == Page::Vn) row.push_back(page_key("ABC", Page::Abc, 1.4f));
    else row.push_back(page_key("Tiếng Việt", Page::Vn, 1.8f));
    if (page != Page::Sym) row.push_back(page_key("?123", Page::Sym, 1.2f));
    row.push_back(command("Bàn phím máy", Action::System, 2.0f));
    // Built by hand because the label differs from the typed text, while type_key makes the two
    // equal.
    QuilKey space{"␣", Action::Type, " "};
    space.stretch = 4.0f;
    row.push_back(space);
    row.push_back(type_key("."));
    row.push_back(type_key("@"));
    row.push_back(command("Xong ⏎", Action::Done, 2.0f));
    return row;
}

std::vector<QuilKeyRow> abc_page(QuilShift shift) {
    QuilKeyRow fourth{command("⇧", Action::Shift, 1.6f)};
    fourth.front().accent = shift == QuilShift::On;  // the shift key lights while it holds
    // The temporary row lives until the loop ends, so its keys can be moved out.
    for (QuilKey& k : char_row("zxcvbnm", shift)) fourth.push_back(std::move(k));
    fourth.push_back(command("⌫", Action::Backspace, 1.6f));
    return {char_row("1234567890", shift), char_row("qwertyuiop", shift), char_row("asdfghjkl", shift),
            std::move(fourth), bottom_row(Page::Abc)};
}

std::vector<QuilKeyRow> sym_page() {
    QuilKeyRow third{page_key("ABC", Page::Abc, 1.6f)};
    for (QuilKey& k : char_row("'\",.<>/?\\|")) third.push_back(std::move(k));
    third.push_back(command("⌫", Action::Backspace, 1.6f));
    return {char_row("!@#$%^&*()"), char_row("-_=+[]{};:"), std::move(third),
            bottom_row(Page::Sym)};
}

std::vector<QuilKeyRow> vn_page() {
    std::vector<QuilKeyRow> rows;
    const std::vector<std::string> letters = code_points(QuilKeyboardLayout::VN_CHARS);
    for (size_t i = 0; i < letters.size(); ++i) {
        // A row opens at letters 0, 14, 28 and so on, which also guarantees that back() has a row
        // to return. The 67 letters make four full rows and one of 11.
        if (i % QuilKeyboardLayout::VN_ROW == 0) rows.emplace_back();
        rows.back().push_back(type_key(letters[i]));
    }
    rows.push_back(bottom_row(Page::Vn));
    return rows;
}

}  // namespace

std::vector<QuilKeyRow> QuilKeyboardLayout::rows(QuilKeyPage page, QuilShift shift) {
    switch (page) {
        case Page::Sym: return sym_page();
        case Page::Vn: return vn_page();
        case Page::Abc: break;
    }
    // Sits after the switch so that a value outside the enum still gets a page.
    return abc_page(shift);
}
