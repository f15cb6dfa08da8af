// The gear tab of the shop (the host's _build_shop_gear).
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_format.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/panels/quil_shop_page.h"
#include "game/ui/quil_style.h"

using eng::Json;
using Accent = QuilStyle::Accent;
using Bold = QuilStyle::Bold;

namespace {

// Also set as each row's minimum size in `gear_row`, so a change of height moves both the panel
// and its space in the list.
constexpr eng::Vec2 ROW{QuilShopPage::CONTENT_W, 72};
constexpr eng::Color ROW_BG{0.2f, 0.11f, 0.055f, 0.97f};
constexpr float BUTTON_W = 148.0f;
constexpr float BUTTON_GAP = 6.0f;

std::string realm_of(int tier) { return eng::read_str(QuilDefs::tier_def(tier), "realm"); }

std::string khi_pham(int tier) { return eng::read_str(QuilDefs::tier_def(tier), "khiPham"); }

/** Button text in one colour whatever the pointer does. */
void text_color(eng::Button& b, eng::Color c) {
    // All four states are set because a state left out would keep the button's own colour and the
    // text would change under the pointer.
    for (auto s : {eng::ButtonState::Normal, eng::ButtonState::Hover, eng::ButtonState::Pressed, eng::ButtonState::Focus}) {
        b.set_font_color(s, c);
    }
}

}  // namespace

// Works from the tier and grade kept on the host, which the two button rows write and the heading
// and gear rows read. The parts are stacked by fixed heights: tiers from 50, grades at 130,
// heading at 170, list at 212.
void QuilShopPage::gear(QuilPanels& host, eng::Control& body) {
    const int level = eng::read_int(host.state(), "level", 0);
    // A negative tier means none has been picked yet, so the player's own level chooses it. This
    // must come before `tier_buttons`, which compares against the value; later rebuilds keep the
    // player's pick.
    if (host._gear_tier < 0) host._gear_tier = QuilDefs::tier_of_level(level);
    tier_buttons(host, body, level);
    grade_buttons(host, body);
    const int tier = host._gear_tier;
    const int grade = host._gear_grade;
    const Json& def = QuilDefs::tier_def(tier);
    std::string heading = "Bộ " + eng::read_str(def, "setName") + " · " + khi_pham(tier) + " · " +
                          std::string(QuilDefs::grade_name(grade));
    // The lock adds a notice to the heading and nothing more; the set's rows and their buy buttons
    // are built the same way at any level.
    if (const int need = QuilDefs::tier_min_level(tier); level < need) {
        heading += panel_printf(" · 🔒 cần Lv%d (", need) + realm_of(tier) + ") mới mặc được, mua trước vẫn được";
    }
    QuilPanelKit::wrapped(body, heading, {0, 170, 764, 40}, 15, QuilDefs::grade_color(grade), Bold::Yes, 2);
    eng::VBoxContainer* list = QuilPanelKit::vscroll(host, body, GEAR_LIST, CONTENT_W, "shop_gear");
    for (std::string_view slot : QuilDefs::SLOT_ORDER) gear_row(host, *list, slot);
}

void QuilShopPage::tier_buttons(QuilPanels& host, eng::Control& body, int level) {
    for (int t = 0; t < int(QuilDefs::TIERS); ++t) {
        const bool locked = level < QuilDefs::tier_min_level(t);
        const bool chosen = t == host._gear_tier;
        // Five to a line: tier 7 is in column 2 of the second line, at x = 2 * 154 = 308 and y =
        // 90. Five buttons and four gaps fill 5 * 148 + 4 * 6 = 764.
        const eng::Rect2 r{float(t % 5) * (BUTTON_W + BUTTON_GAP), 50 + float(t / 5) * 40, BUTTON_W, 34};
        eng::Button* b = QuilStyle::button(body, realm_of(t) + (locked ? " 🔒" : ""), r, [&host, t] {
            // The new tier is stored before the rebuild, because the rebuilt page reads it from
            // the host.
            host._gear_tier = t;
            host.rebuild();
        }, 14, chosen ? Accent::Yes : Accent::No);
        // A locked tier is dimmed but can still be pressed, so its set can be looked at. The
        // chosen one keeps the accent's text colour even when locked.
        if (locked && !chosen) text_color(*b, QuilStyle::MUTED);
    }
}

void QuilShopPage::grade_buttons(QuilPanels& host, eng::Control& body) {
    for (int g = 0; g < int(QuilDefs::GRADES); ++g) {
        const eng::Rect2 r{float(g) * (BUTTON_W + BUTTON_GAP), 130, BUTTON_W, 34};
        eng::Button* b = QuilStyle::button(body, std::string(QuilDefs::grade_name(g)), r, [&host, g] {
            host._gear_grade = g;
            host.rebuild();
        }, 14, g == host._gear_grade ? Accent::Yes : Accent::No);
        // The chosen grade keeps the accent's dark text: light grade colours vanish on gold.
        if (g != host._gear_grade) text_color(*b, QuilDefs::grade_color(g));
    }
}

void QuilShopPage::gear_row(QuilPanels& host, eng::Node& list, std::string_view slot) {
    const int tier = host._gear_tier;
    const int grade = host._gear_grade;
    const eng::Color col = QuilDefs::grade_color(grade);
    eng::Panel* row = QuilPanelKit::framed(list, {{0, 0}, ROW}, ROW_BG, col, 2);
    row->set_clip_contents(eng::Clip::On);
    row->set_custom_minimum_size(ROW);
    // Either a missing path or a texture that fails to load leaves the picture out; the texts
    // start at x = 78 in both cases, so the rows stay aligned.
    if (const std::optional<std::string> path = QuilDefs::equip_icon(slot, tier)) {
        if (const eng::Texture pic = QuilStyle::tex(*path); pic.valid()) QuilStyle::texture_rect(*row, pic, {10, 8, 56, 56});
    }
    QuilPanelKit::fit_label(*QuilStyle::label(*row, QuilDefs::gear_item_name(tier, slot), 16, col, {78, 8}, Bold::Yes),
                            420, 26);
    const std::string line = std::string(QuilDefs::slot_name(slot)) + " · " + khi_pham(tier) + " · " +
                             std::string(QuilDefs::grade_name(grade)) +
                             panel_printf(" · yêu cầu Lv%d", QuilDefs::tier_min_level(tier));
    QuilPanelKit::fit_label(*QuilStyle::label(*row, line, 13, QuilStyle::MUTED, {78, 38}), 420, 22);
    // The price box ends at 506 + 226 = 732, the same edge as the buy button at 612 + 120.
    eng::Label* price =
        QuilStyle::label(*row, QuilStyle::fmt_num(double(QuilDefs::gear_price(tier, grade, slot))) + " Linh Thạch", 15,
                         QuilStyle::GOLD, {506, 6}, Bold::Yes, eng::HAlign::Right);
    QuilPanelKit::fit_label(*price, 226, 24);
    // Tier and grade are captured by value, so the request names the piece this row shows. `slot`
    // is a view and is copied into a string the callback owns.
    QuilStyle::button(*row, "Mua", {612, 32, 120, 32}, [&host, tier, grade, slot = std::string(slot)] {
        host.emit({{"kind", "buy_gear"}, {"tier", tier}, {"slot", slot}, {"grade", grade}});
    }, 15, Accent::Yes);
}
