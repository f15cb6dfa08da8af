/*
 * Fills a scrolling list with one growing row per law, its title judged against the player's
 * level. Entries that are not objects are skipped, both among the laws and among their lines.
 */
#include "game/panels/quil_law_page.h"

#include <utility>

#include "engine/ui/box_container.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

using eng::Json;

// With minLevel 10, level 10 already counts as reached and level 9 gets the note naming Lv10.
std::string QuilLawPage::law_title(const Json& law, int level) {
    const int min_level = eng::read_int(law, "minLevel", 1);
    const std::string note =
        level >= min_level ? "Đã đủ cấp" : "Mở hệ thống ở Lv" + std::to_string(min_level) + " (đọc trước được)";
    return eng::read_str(law, "title") + " — " + note;
}

std::string QuilLawPage::law_body(const Json& law) {
    std::string out;
    bool first = true;
    for (const Json& line : eng::read_arr(law, "lines")) {
        if (!line.is_object()) continue;
        // The flag, not an empty out, marks the first line, so a leading line with empty text
        // still keeps its line break.
        if (!std::exchange(first, false)) out += '\n';
        out += eng::read_str(line, "text");
    }
    return out;
}

void QuilLawPage::build(QuilPanels& host, eng::Control& body) {
    eng::VBoxContainer* list = QuilPanelKit::scroll_vbox(host, body, "law");
    const int level = eng::read_int(host.state(), "level", 0);
    for (const Json& law : QuilDefs::law_texts()) {
        if (!law.is_object()) continue;
        QuilPanelKit::text_row(*list, law_title(law, level), law_body(law), QuilStyle::GOLD, {},
                               QuilPanelKit::RowFit::Grow);
    }
}
