/*
 * Draws the two ranking tabs and, below them, the rows held in the host's `rank_rows`. A tab press
 * emits a "rank" message with the wanted kind and touches neither the rows nor the highlight. Each
 * row goes through `row_line`, which sets five cells side by side at fixed positions.
 */
#include "game/panels/quil_rank_page.h"

#include <array>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_format.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

using eng::Json;
using Bold = QuilStyle::Bold;

namespace {

constexpr float ROW_TOP = 52.0f;
constexpr float ROW_STEP = 39.0f;
constexpr eng::Color ROW_BG{0.2f, 0.11f, 0.055f, 0.97f};

void cell(eng::Node& row, std::string text, float x, float w, eng::Color color, Bold bold = Bold::No,
          eng::HAlign align = eng::HAlign::Left) {
    eng::Label* l = QuilStyle::label(row, std::move(text), 15, color, {x, 6}, bold, align);
    QuilPanelKit::fit_label(*l, w, 24);
}

// `place` counts from 1 and sets both the medal and the height: place 12 starts at 52 + 11 * 39 =
// 481 and ends at 516. The last cell is right-aligned in 640 to 750, so the power figures line up
// at their ends.
void row_line(eng::Node& body, const Json& r, int place) {
    eng::Panel* row = QuilPanelKit::card(body, {0, ROW_TOP + float(place - 1) * ROW_STEP, 764, 35}, ROW_BG);
    const int level = eng::read_int(r, "level", 0);
    cell(*row, QuilRankPage::place_text(place), 12, 52, QuilStyle::GOLD, Bold::Yes);
    cell(*row, eng::read_str(r, "name", "?"), 64, 180, QuilStyle::INK, Bold::Yes);
    cell(*row, QuilDefs::sect_name(eng::read_int(r, "sect", 0)), 250, 180, QuilStyle::MUTED);
    cell(*row, panel_printf("Lv%d · ", level) + QuilDefs::realm_text(eng::read_str(r, "realm"), level), 436, 200,
         QuilStyle::INK);
    cell(*row, QuilStyle::fmt_num(eng::read_num(r, "power")), 640, 110, QuilStyle::GOLD, Bold::Yes,
         eng::HAlign::Right);
}

}  // namespace

std::string QuilRankPage::place_text(int place) {
    static constexpr std::array<const char*, 3> MEDALS{"🥇", "🥈", "🥉"};
    // Place 3 takes index 2; anything outside 1 to 3, zero and negatives included, is written as a
    // number.
    if (place >= 1 && place <= 3) return MEDALS[size_t(place - 1)];
    return panel_printf("%d.", place);
}

void QuilRankPage::build(QuilPanels& host, eng::Control& body) {
    // A tab only asks: the highlight and the rows follow the server's answer (show_rank).
    const std::array<std::pair<const char*, const char*>, 2> tabs{{{"level", "Theo cấp độ"}, {"power", "Theo lực chiến"}}};
    for (size_t i = 0; i < tabs.size(); ++i) {
        const auto [kind, name] = tabs[i];
        // `kind = kind` makes a plain copy, since a structured binding cannot be captured by name
        // before C++20. It points at a literal, so it stays valid after `tabs` is gone.
        QuilStyle::button(body, name, {float(i) * 208, 0, 200, 40}, [&host, kind = kind] {
            host.emit({{"kind", "rank"}, {"rank_kind", kind}});
        }, 16, host.rank_kind() == kind ? QuilStyle::Accent::Yes : QuilStyle::Accent::No);
    }
    if (host.rank_rows.empty()) {
        QuilStyle::label(body, "Đang tải bảng xếp hạng…", 18, QuilStyle::MUTED, {0, 240}, Bold::No, eng::HAlign::Center)
            ->set_size({764, 30});
        return;
    }
    int place = 0;
    // `place` grows only for objects, so a malformed entry leaves no gap in the numbering and does
    // not use up one of the twelve rows.
    for (const Json& r : host.rank_rows) {
        if (place == MAX_ROWS) break;
        if (r.is_object()) row_line(body, r, ++place);
    }
}
