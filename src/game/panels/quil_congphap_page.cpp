/*
 * Builds one scrolling list: an introduction, the slot rows, then a row for each book. The rows
 * are tied together by host._cp_slot, which a slot's button sets before rebuilding the page, and
 * which decides the slot that the books' learn buttons name. Learning itself is only requested
 * through an emitted event. Slot levels, owned copies and effect texts come from QuilBookRules,
 * which also supplies the defaults for malformed data.
 */
#include "game/panels/quil_congphap_page.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_book_rules.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

using eng::Json;

namespace {

// The paragraph states the default slot levels whatever the game data says.
constexpr std::string_view INTRO =
    "Kỹ năng là chiêu chủ động của môn phái; công pháp là bị động tự chọn. Ba ô mở ở Lv30 / 50 / 90 — mỗi cuốn mạnh "
    "một mặt, yếu một mặt, hãy cân nhắc. Học lần đầu miễn phí; đổi cuốn tốn Linh Thạch + hồi chiêu 12 giờ.";
constexpr std::string_view NOT_OWNED = "Chưa sở hữu — rơi ngẫu nhiên khi giết boss / trong bí cảnh";

constexpr float ROW_W = QuilPanelKit::ROW_SIZE.x;
constexpr float INTRO_H = 64.0f;
constexpr float SLOT_ROW_H = 56.0f;
constexpr float BOOK_ROW_H = 104.0f;
// Centred in the slot row: 9 + 38 + 9 = 56, the value of SLOT_ROW_H, so the two must change
// together.
constexpr eng::Rect2 SLOT_BUTTON{ROW_W - 190, 9, 176, 38};
constexpr eng::Rect2 LEARN_BUTTON{ROW_W - 196, 38, 180, 40};
constexpr float TEXT_LEFT = 16.0f;
// The text ends at ROW_W - 212, which is 16 px before LEARN_BUTTON begins at ROW_W - 196.
constexpr float BOOK_TEXT_W = ROW_W - TEXT_LEFT - 212;  /**< clear of the button at the right */

// The height is given twice on purpose: the rectangle sizes the card, and the minimum size is what
// the list uses to stack it.
eng::Panel* row_card(eng::Node& list, float h, eng::Color bg) {
    eng::Panel* row = QuilPanelKit::card(list, {0, 0, ROW_W, h}, bg);
    row->set_custom_minimum_size({ROW_W, h});
    return row;
}

}  // namespace

void QuilCongphapPage::build(QuilPanels& host, eng::Control& body) {
    eng::VBoxContainer* list = QuilPanelKit::scroll_vbox(host, body, "congphap");
    const Json& rec = QuilDefs::congphap();
    paragraph(*list);
    for (int i = 0; i < QuilBookRules::SLOTS; ++i) slot_row(host, *list, rec, i);
    for (const Json& book : eng::read_arr(rec, "books")) {
        // Entries that are not objects are skipped, so one bad record does not cost the page its
        // other books.
        if (book.is_object()) book_row(host, *list, rec, book);
    }
}

void QuilCongphapPage::paragraph(eng::Node& list) {
    auto* box = list.make_child<eng::Control>();
    box->set_pointer_filter(eng::PointerFilter::Ignore);
    box->set_custom_minimum_size({ROW_W, INTRO_H});
    QuilStyle::label(*box, std::string(INTRO), 15, QuilStyle::MUTED, {4, 0}, QuilStyle::Bold::No, eng::HAlign::Left,
                     eng::Wrap::Word)
        ->set_size({ROW_W - 8, INTRO_H});
}

// At level 42 with the default levels, the first slot is open and the other two show as locked
// until 50 and 90. A locked slot can still be the chosen one and have the chosen background, but
// it gets no button.
void QuilCongphapPage::slot_row(QuilPanels& host, eng::Node& list, const Json& rec, int i) {
    const int opens = QuilBookRules::slot_level(rec, i);
    const bool open = eng::read_int(host.state(), "level", 0) >= opens;
    const bool chosen = host._cp_slot == i;
    eng::Panel* row = row_card(list, SLOT_ROW_H, chosen ? SLOT_CHOSEN_BG : SLOT_BG);
    const std::string what =
        open ? QuilBookRules::slot_book_name(rec, host.state(), i) : "Khóa — mở ở Lv" + std::to_string(opens);
    const std::string text = "Ô " + std::to_string(i + 1) + " (Lv" + std::to_string(opens) + "): " + what;
    eng::Label* label = QuilStyle::label(*row, text, 18, open ? QuilStyle::GOLD : QuilStyle::MUTED, {TEXT_LEFT, 14},
                                         QuilStyle::Bold::Yes);
    QuilPanelKit::fit_label(*label, SLOT_BUTTON.x - TEXT_LEFT - 12, 28);
    if (!open) return;
    // The slot index is captured by value, as the loop variable in build is gone by the time of a
    // click. The rebuild must follow the assignment, because the book rows read the chosen slot
    // while they are being built.
    QuilStyle::button(*row, chosen ? "Đang chọn" : "Chọn ô này", SLOT_BUTTON, [&host, i] {
        host._cp_slot = i;
        host.rebuild();
    }, 15, chosen ? QuilStyle::Accent::Yes : QuilStyle::Accent::No);
}

void QuilCongphapPage::book_row(QuilPanels& host, eng::Node& list, const Json& rec, const Json& book) {
    const Json& s = host.state();
    // The id is kept as text, the form in which QuilBookRules compares ids and in which the event
    // carries it.
    const std::string id = eng::id_text(eng::read_any(book, "id"));
    const bool learned = QuilBookRules::learned(s, id);
    const std::optional<QuilBookCopy> copy = QuilBookRules::copy_of(s, id);
    eng::Panel* row = row_card(list, BOOK_ROW_H, QuilPanelKit::ROW_BG);

    eng::Label* name = QuilStyle::label(*row, eng::read_str(book, "name"), 20, learned ? LEARNED : QuilStyle::GOLD,
                                        {TEXT_LEFT, 8});
    name->set_font(QuilStyle::TITLE_ROLE, 20);
    QuilPanelKit::fit_label(*name, BOOK_TEXT_W, 30);
    const std::string info = copy ? QuilBookRules::copy_text(rec, book, *copy) : std::string(NOT_OWNED);
    eng::Label* text = QuilStyle::label(*row, eng::read_str(book, "desc") + "\n" + info, 15, QuilStyle::MUTED,
                                        {TEXT_LEFT, 38}, QuilStyle::Bold::No, eng::HAlign::Left, eng::Wrap::Word);
    text->set_size({BOOK_TEXT_W, BOOK_ROW_H - 44});
    // Description and copy details wrap to an unknown number of lines, so whatever exceeds the 104
    // - 44 = 60 px is cut off instead of running into the next row.
    text->set_clip_text(true);

    // This test comes before the button, so a book standing in one slot is not offered for
    // another.
    if (learned) {
        QuilStyle::label(*row, "Đã học", 17, LEARNED, {LEARN_BUTTON.x, LEARN_BUTTON.y + 8}, QuilStyle::Bold::Yes,
                         eng::HAlign::Center)
            ->set_size({LEARN_BUTTON.w, 26});
        return;
    }
    const int slot = host._cp_slot;
    // The level is checked against the chosen slot and not against any open one: at level 42 with
    // the second slot chosen (opening at 50), no book offers a button although the first slot is
    // open.
    if (!copy || eng::read_int(s, "level", 0) < QuilBookRules::slot_level(rec, slot)) return;
    // The slot is copied when the row is built, so label and event agree. The label counts from 1
    // and the event from 0: slot 1 reads "Học vào ô 2".
    QuilStyle::button(*row, "Học vào ô " + std::to_string(slot + 1), LEARN_BUTTON, [&host, slot, id] {
        host.emit(Json{{"kind", "congphap_learn"}, {"slot", slot}, {"book", id}});
    }, 15, QuilStyle::Accent::Yes);
}
