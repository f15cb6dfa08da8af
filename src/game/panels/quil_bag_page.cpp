/*
 * Builds the bag page afresh from the host's state: the cards first, then the popup for the
 * selected item. The selection, the filter and the sort flag live in the host, not in the
 * controls, so a press handler changes one of them and calls rebuild, and the next build shows the
 * result. Lookup, filtering and sorting are left to QuilBagRules, and item wording to
 * QuilItemText. Controls capture the host by reference, so it must outlive them.
 */
#include "game/panels/quil_bag_page.h"

#include <array>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_bag_popup.h"
#include "game/panels/quil_bag_rules.h"
#include "game/panels/quil_icon_cell.h"
#include "game/panels/quil_item_text.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world_looks.h"

using Accent = QuilStyle::Accent;

namespace {

constexpr eng::Rect2 CHARACTER_CARD{0, 44, 254, 170};
// Starts 8 px under the character card (44 + 170 + 8 = 222) and ends at 514, level with the bag
// card's bottom edge (44 + 470). Changing one height means changing the others.
constexpr eng::Rect2 WORN_CARD{0, 222, 254, 292};
constexpr eng::Vec2 WORN_CELL{76, 48};

// The keys are matched against QuilItemText::category, except "all", which shown_items treats as
// no filter. The order here is the order of the tabs.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> FILTERS{{
    {"all", "Tất cả"},
    {"gear", "Trang bị"},
    {"pill", "Đan dược"},
    {"item", "Vật phẩm"},
}};

std::string num(const eng::Json& state, std::string_view key) { return QuilStyle::fmt_num(eng::read_num(state, key)); }

/** Selecting an item shows its popup. */
std::function<void()> select(QuilPanels& host, const eng::Json& item) {
    // The uid is copied into the handler instead of a reference to the item, so a press does not
    // depend on that item object still existing.
    return [&host, uid = eng::read_any(item, "uid")] {
        host._selected_uid = uid;
        host.rebuild();
    };
}

bool is_selected(const QuilPanels& host, const eng::Json& item) {
    // The null test comes first so that no cell is marked while nothing is selected, including
    // cells whose item has no uid.
    return !host._selected_uid.is_null() && eng::same_id(eng::read_any(item, "uid"), host._selected_uid);
}

}  // namespace

void QuilBagPage::build(QuilPanels& host, eng::Control& body) {
    page_row(host, body);
    character_card(host, body);
    worn_column(host, body);
    bag_card(host, body);
    // The selected uid is looked up again at each build. If the item has left both the bag and the
    // worn slots, the result is null and no popup is made. The popup comes after the cards because
    // it overlaps the bag card.
    if (const eng::Json* item = QuilBagRules::find_item(host.items, host.equipped, host._selected_uid)) {
        QuilBagPopup::build(host, body, *item);
    }
}

void QuilBagPage::page_row(QuilPanels& host, eng::Control& body) {
    // The tab of the page already open gets an empty handler and the accent colour.
    QuilStyle::button(body, "Hành trang", {0, 0, 130, 36}, {}, 16, Accent::Yes);
    QuilStyle::button(body, "Nhân vật", {138, 0, 130, 36}, [&host] { host.switch_to("character"); }, 16);
    QuilStyle::button(body, "Trang phục", {276, 0, 130, 36}, [&host] { host.switch_to("skin"); }, 16);
    eng::Label* purse = QuilStyle::label(body, "◆ Linh Thạch  " + num(host.state(), "stones"), 17, QuilStyle::GOLD,
                                         {414, 6}, QuilStyle::Bold::Yes, eng::HAlign::Right);
    purse->set_size({350, 28});
}

void QuilBagPage::character_card(QuilPanels& host, eng::Control& body) {
    const eng::Json& s = host.state();
    eng::Panel* card = QuilPanelKit::card(body, CHARACTER_CARD);
    const eng::TextureRegion portrait =
        QuilWorldLooks::char_tex(eng::read_int(s, "sect", 0), eng::read_str(s, "gender", "m"), -1,
                                 QuilWorldLooks::skin_of(s), eng::read_int(s, "branch", 0));
    // Without a valid texture the picture is left out, and the texts keep their place at x 88.
    if (portrait.valid()) {
        auto* pic = card->make_child<eng::TextureRect>(portrait);
        pic->set_pointer_filter(eng::PointerFilter::Ignore);
        pic->set_rect({8, 8, 72, 96});
    }
    const int level = eng::read_int(s, "level", 0);
    const std::string name = eng::read_str(s, "name", "Đạo hữu") + " · Lv" + std::to_string(level);
    QuilPanelKit::fit_label(*QuilStyle::label(*card, name, 16, QuilStyle::INK, {88, 10}, QuilStyle::Bold::Yes), 158, 24);
    QuilPanelKit::fit_label(
        *QuilStyle::label(*card, QuilDefs::realm_text(eng::read_str(s, "realm"), level), 14, QuilStyle::MUTED, {88, 36}),
        158, 22);
    eng::Panel* badge = QuilStyle::make_panel(*card, {88, 64, 158, 30}, {0.3f, 0.2f, 0.05f, 0.9f});
    badge->set_style(QuilStyle::panel_style({0.3f, 0.2f, 0.05f, 0.9f}, QuilStyle::GOLD, 8.0f));
    QuilStyle::label(*badge, "Lực Chiến: " + num(s, "power"), 14, QuilStyle::GOLD, {0, 5}, QuilStyle::Bold::Yes,
                     eng::HAlign::Center)
        ->set_size({158, 20});
    const std::pair<const char*, const char*> stats[] = {{"Công", "atk"}, {"Thủ", "def"}, {"Khí Huyết", "hpMax"},
                                                         {"Linh Lực", "mpMax"}};
    for (size_t i = 0; i < std::size(stats); ++i) {
        // Two columns by two rows: index 0 lands at (10, 112), 1 at (132, 112), 2 at (10, 138) and
        // 3 at (132, 138).
        const eng::Vec2 at{i % 2 ? 132.0f : 10.0f, i < 2 ? 112.0f : 138.0f};
        QuilStyle::label(*card, std::string(stats[i].first) + " " + num(s, stats[i].second), 14, QuilStyle::INK, at);
    }
}

void QuilBagPage::worn_column(QuilPanels& host, eng::Control& body) {
    eng::Panel* card = QuilPanelKit::card(body, WORN_CARD);
    QuilStyle::label(*card, "Trang bị đang mặc", 15, QuilStyle::GOLD, {10, 6}, QuilStyle::Bold::Yes);
    for (size_t i = 0; i < QuilDefs::SLOT_ORDER.size(); ++i) {
        const std::string_view slot = QuilDefs::SLOT_ORDER[i];
        // Three slots to a row, 81 px apart across and 52 px down. Index 4 is column 1, row 1, so
        // its cell sits at (89, 84). A thirteenth slot, index 12, starts at y 240 and ends at 288,
        // just inside the 292 px card, so a further row would not fit.
        const eng::Rect2 r{8 + float(i % 3) * 81, 32 + float(i / 3) * 52, WORN_CELL.x, WORN_CELL.y};
        const auto worn = host.equipped.find(slot);
        // A slot counts as bare when its key is absent, its reference is null, its value is not an
        // object, or the object is empty. The tests run in that order, so nothing is dereferenced
        // before it is known to exist.
        const bool has = worn != host.equipped.end() && worn->second && worn->second->is_object() && !worn->second->empty();
        const eng::Json& item = has ? *worn->second : eng::empty_object();
        // A bare slot gets an empty handler and is not marked as selected.
        QuilIconCell* cell = QuilIconCell::make(*card, r, item, has ? select(host, item) : std::function<void()>{}, 30,
                                                has && is_selected(host, item), &host.rng());
        const std::string slot_name(QuilDefs::slot_name(slot));
        cell->set_tooltip(slot_name + ": " + (has ? QuilItemText::label(item) : std::string("trống")));
        cell->set_caption(slot == "backart" ? "Sau lưng" : slot_name, QuilStyle::MUTED, 10, 1, 33);
    }
}

void QuilBagPage::bag_card(QuilPanels& host, eng::Control& body) {
    eng::Panel* card = QuilPanelKit::card(body, BAG_CARD);
    for (size_t i = 0; i < FILTERS.size(); ++i) {
        const auto [key, name] = FILTERS[i];
        // The init capture copies the string_view, which points at a literal in FILTERS and so
        // stays valid after this loop ends.
        QuilStyle::button(*card, std::string(name), {8 + float(i) * 104, 8, 98, 34}, [&host, key = key] {
            host._bag_filter = std::string(key);
            host.rebuild();
        }, 15, host._bag_filter == key ? Accent::Yes : Accent::No);
    }
    bottom_row(host, *card);
    grid(host, *card);  // last in the card: the list's clip is not followed by the card's again
}

void QuilBagPage::grid(QuilPanels& host, eng::Node& card) {
    // These pointers refer to items owned by host.items and are used just during this build. The
    // handlers made below keep a copied uid instead.
    const std::vector<const eng::Json*> shown = QuilBagRules::shown_items(host.items, host._bag_filter, host._bag_sorted);
    // The cells need 6 * 76 + 5 * 6 = 486 px, 8 less than the width of GRID. Its height of 346 is
    // exactly four rows (4 * 82 + 3 * 6), so a fifth row is reached by scrolling.
    eng::VBoxContainer* column =
        QuilPanelKit::vscroll(host, card, GRID, COLUMNS * CELL.x + (COLUMNS - 1) * GAP, "bag_grid");
    auto* cells = column->make_child<eng::GridContainer>(COLUMNS, eng::Vec2{GAP, GAP});
    const int level = eng::read_int(host.state(), "level", 0);
    for (const eng::Json* it : shown) {
        QuilIconCell* cell = QuilIconCell::make(*cells, {{0, 0}, CELL}, *it, select(host, *it), 44,
                                                is_selected(host, *it), &host.rng());
        const int e = QuilItemText::enhance(*it);
        const std::string name = QuilItemText::name(*it) + (e > 0 ? " +" + std::to_string(e) : std::string());
        cell->set_caption(name, QuilDefs::grade_color(QuilItemText::grade(*it)), 11, 2, 48);
        cell->set_tooltip(QuilItemText::label(*it) + "\n" + QuilItemText::subtitle(*it) + "\n" +
                          QuilItemText::stats_text(*it) + "\n" + QuilItemText::req_text(*it, level));
    }
    // Pads a short list up to MIN_CELLS: 20 items get 4 blank cells, while 24 or more get none and
    // the loop does not run.
    for (size_t n = shown.size(); n < size_t(MIN_CELLS); ++n) {
        QuilIconCell::make(*cells, {{0, 0}, CELL}, eng::empty_object(), {}, 44);
    }
    // The notice belongs to the card, not to the scrolled list, so it is placed in card
    // coordinates and lies over the blank cells added above.
    if (shown.empty()) {
        QuilStyle::label(card, "Chưa có vật phẩm loại này.", 16, QuilStyle::MUTED, {GRID.x, GRID.y + 150},
                         QuilStyle::Bold::No, eng::HAlign::Center)
            ->set_size({COLUMNS * CELL.x + (COLUMNS - 1) * GAP, 28});
    }
}

void QuilBagPage::bottom_row(QuilPanels& host, eng::Node& card) {
    // Buttons stay right of x 200: the left of the row is an empty spot.
    QuilStyle::label(card, std::to_string(host.items.size()) + " / 60 ô", 15, QuilStyle::MUTED, {12, 428});
    const bool sorted = host._bag_sorted;
    QuilStyle::button(card, sorted ? "Sắp xếp ✓" : "Sắp xếp", {210, 418, 134, 40}, [&host] {
        host._bag_sorted = !host._bag_sorted;
        host.rebuild();
    }, 15, sorted ? Accent::Yes : Accent::No);
    QuilStyle::button(card, "Trang phục", {352, 418, 140, 40}, [&host] { host.switch_to("skin"); }, 15);
}
