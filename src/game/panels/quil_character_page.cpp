/*
 * Builds the character sheet from fixed pixel rectangles, reading the host's state and worn items
 * once per build. The status list is a sibling of the status card and covers its inner area, so it
 * is added after the card. The page keeps no pointers to its controls and does not alter the
 * player's state: the wardrobe button switches the host to another page, and the inner-power
 * button emits a request.
 */
#include "game/panels/quil_character_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_character_lines.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_world_looks.h"

using eng::Json;
using Bold = QuilStyle::Bold;

namespace {

// The row fits the 250 px card for four pictures: they are 52 px wide and start 57 px apart from x
// = 12, so the last ends at 12 + 3 x 57 + 52 = 235. A fifth would run past the edge.
constexpr std::array<std::string_view, 4> COMPANIONS{"mount_crane", "wing_cloud", "pet_fox", "mount_horse"};
constexpr float CONTENT_W = QuilCharacterPage::STATUS_LIST.w - 16.0f;  // room for the bar
// Values start at 164 + 8 = 172, which leaves them 470 - 172 = 298 px before they wrap.
constexpr float VALUE_X = QuilCharacterPage::KEY_W + 8.0f;

}  // namespace

void QuilCharacterPage::build(QuilPanels& host, eng::Control& body) {
    figure_card(host, body);
    status_card(host, body);
    power_card(host, body);
    status_list(host, body);
}

void QuilCharacterPage::figure_card(QuilPanels& host, eng::Control& body) {
    const Json& s = host.state();
    const std::string skin = QuilWorldLooks::skin_of(s);
    eng::Panel* card = QuilPanelKit::card(body, FIGURE_CARD);
    QuilPanelKit::figure(*card, QuilWorldLooks::char_tex(eng::read_int(s, "sect", 0), eng::read_str(s, "gender", "m"),
                                                         -1, skin, eng::read_int(s, "branch", 0)),
                         {25, 12, 200, 236});
    QuilPanelKit::fit_label(*QuilStyle::label(*card, "Trang phục: " + QuilDefs::skin_name(skin), 14, QuilStyle::GOLD,
                                              {10, 256}),
                            230, 24);
    // The preview is cleared before the switch, so the wardrobe page does not open on an outfit
    // left from an earlier visit. The callback holds the host by reference, so the host must
    // outlive the button.
    QuilStyle::button(*card, "👘 Đổi trang phục", {25, 286, 200, 40}, [&host] {
        host._skin_preview.reset();
        host.switch_to("skin");
    }, 16, QuilStyle::Accent::Yes);
    QuilPanelKit::fit_label(*QuilStyle::label(*card, "Tọa kỵ: " + QuilDefs::mount_name(QuilWorldLooks::mount_of(s)),
                                              15, QuilStyle::INK, {12, 338}),
                            226, 24);
    // Decoration only: each companion shows when its picture exists.
    for (size_t i = 0; i < COMPANIONS.size(); ++i) {
        const std::string path = "assets/companions/" + std::string(COMPANIONS[i]) + ".png";
        // Positions come from the index, so a missing picture leaves a gap and the others stay in
        // place.
        if (const eng::Texture pic = QuilStyle::tex(path); pic.valid()) {
            QuilStyle::texture_rect(*card, pic, {12 + float(i) * 57, 452, 52, 52});
        }
    }
}

void QuilCharacterPage::status_card(QuilPanels& host, eng::Control& body) {
    const Json& s = host.state();
    eng::Panel* card = QuilPanelKit::card(body, STATUS_CARD);
    QuilPanelKit::fit_label(
        *QuilStyle::label(*card, eng::read_str(s, "name", "Đạo hữu"), 26, QuilStyle::INK, {16, 8}, Bold::Yes), 470, 38);
    QuilPanelKit::fit_label(*QuilStyle::label(*card, QuilCharacterLines::sect_line(s), 16,
                                              QuilDefs::sect_color(eng::read_int(s, "sect", 0)), {16, 48}, Bold::Yes),
                            470, 26);
}

// Rounding up comes after the padding: heights 20 and 22.4 give 25.4, so the row is 26. With two
// short texts an ordinary row is 21 + 3 = 24 and the power row 24 + 3 = 27.
float QuilCharacterPage::row_height(float key_h, float value_h, bool power) {
    const float least = power ? 24.0f : 21.0f;
    return std::ceil(std::max({least, key_h, value_h}) + 3.0f);
}

void QuilCharacterPage::status_list(QuilPanels& host, eng::Control& body) {
    eng::VBoxContainer* column = QuilPanelKit::vscroll(host, body, STATUS_LIST, CONTENT_W, "status");
    column->set_separation(ROW_GAP);
    for (const QuilCharacterLines::Row& r : QuilCharacterLines::rows(host.state(), host.equipped_json())) {
        const bool power = r.key == QuilCharacterLines::POWER_KEY;
        auto* row = column->make_child<eng::Control>();
        // The row is a bare holder for two labels and should not take pointer input meant for the
        // list around it.
        row->set_pointer_filter(eng::PointerFilter::Ignore);
        // Both labels start with zero height, because their real height is known only once the
        // text has been wrapped to the column's width.
        eng::Label* key = QuilPanelKit::wrapped(*row, r.key, {0, 0, KEY_W, 0}, power ? 17 : 15,
                                                power ? QuilStyle::GOLD : QuilStyle::MUTED,
                                                power ? Bold::Yes : Bold::No, 0);
        eng::Label* value = QuilPanelKit::wrapped(*row, r.value, {VALUE_X, 0, CONTENT_W - VALUE_X, 0}, power ? 18 : 15,
                                                  power ? QuilStyle::GOLD : QuilStyle::INK, Bold::Yes, 0);
        // The taller label decides the height, and both get it, so key and value fill the same
        // row.
        const float h = row_height(key->content_height(), value->content_height(), power);
        key->set_size({KEY_W, h});
        value->set_size({CONTENT_W - VALUE_X, h});
        // The column stacks its children by their minimum size; without this line the rows would
        // collapse onto each other.
        row->set_custom_minimum_size({CONTENT_W, h});
    }
}

void QuilCharacterPage::power_card(QuilPanels& host, eng::Control& body) {
    const Json& s = host.state();
    eng::Panel* card = QuilPanelKit::card(body, POWER_CARD);
    // Layer 49 still gets the button and layer 50 does not. The notes below have fixed positions
    // and do not move up when it is absent.
    if (eng::read_int(s, "noicong", 0) < NOICONG_MAX) {
        QuilStyle::button(*card, QuilCharacterLines::noicong_button(s), {16, 12, 470, 40},
                          [&host] { host.emit({{"kind", "noicong_up"}}); }, 16, QuilStyle::Accent::Yes);
    }
    const char* notes[] = {"Ngũ hành khắc chế +15% / −15%.", "Bang hội Lv20 · Đấu giá Lv30", "Kết duyên Lv40."};
    // Lines start at 62, 84 and 106, so the third ends at 128, inside the 136 px card.
    for (size_t i = 0; i < std::size(notes); ++i) {
        QuilPanelKit::fit_label(*QuilStyle::label(*card, notes[i], 14, QuilStyle::MUTED, {16, 62 + float(i) * 22}),
                                470, 22);
    }
}
