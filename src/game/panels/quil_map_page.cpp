/*
 * Lays out one card per entry of the ENTRIES table and compares its gate with the level in the
 * host's state. The level is read once per build, so a card unlocks only when the host builds the
 * page again. Pressing an open card only sends a teleport record through host.emit.
 */
#include "game/panels/quil_map_page.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

namespace {

// STEP minus CARD gives gaps of 12 px across and 7 px down. Two columns take 388 + 376 = 764 px,
// the body's whole width, and eight rows take 7 * 65 + 58 = 513 of its 524 px.
constexpr eng::Vec2 CARD{376, 58};
constexpr eng::Vec2 STEP{388, 65};
constexpr eng::Color CARD_BG{0.2f, 0.11f, 0.055f, 0.97f};

}  // namespace

void QuilMapPage::build(QuilPanels& host, eng::Control& body) {
    const int level = eng::read_int(host.state(), "level", 0);
    for (size_t i = 0; i < ENTRIES.size(); ++i) {
        const Entry& e = ENTRIES[i];
        eng::Panel* card =
            QuilPanelKit::card(body, {float(i % 2) * STEP.x, float(i / 2) * STEP.y, CARD.x, CARD.y}, CARD_BG);
        QuilPanelKit::fit_label(*QuilStyle::label(*card, std::string(e.name), 16, QuilStyle::GOLD, {12, 5},
                                                  QuilStyle::Bold::Yes),
                                250, 26);
        QuilPanelKit::fit_label(*QuilStyle::label(*card, std::string(e.line), 13, QuilStyle::MUTED, {12, 31}), 250, 22);
        const bool open = level >= e.gate;
        // At level 15 the gate 10 card reads "Đến", while the gate 20 card reads "Lv20" and is
        // disabled. The handler's view points into the static table, so it outlives this loop.
        eng::Button* go = QuilStyle::button(*card, open ? "Đến" : "Lv" + std::to_string(e.gate), {272, 11, 94, 36},
                                            [&host, map = e.map] {
                                                host.emit({{"kind", "teleport"}, {"map", map}});
                                            },
                                            16, open ? QuilStyle::Accent::Yes : QuilStyle::Accent::No);
        go->set_disabled(!open);
    }
}
