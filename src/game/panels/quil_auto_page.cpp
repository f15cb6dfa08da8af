/*
 * Builds the AUTO page from the host's fields and wires its controls back to the host. The toggle
 * button changes nothing itself and just emits a request, while both sliders share one routine
 * that is told which host field to edit through a pointer to member. A slider step stores the
 * field first, then rewrites the label and emits, so the text and the request both carry the new
 * value.
 */
#include "game/panels/quil_auto_page.h"

#include <cmath>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

namespace {

std::string pct_text(const std::string& label, int pct) { return label + std::to_string(pct) + "%"; }

}  // namespace

void QuilAutoPage::build(QuilPanels& host, eng::Control& body) {
    const char* lines[] = {"AUTO tự tìm yêu thú gần nhất, đi vào tầm đánh, xoay chiêu theo hồi chiêu",
                           "và tự uống đan khi HP/MP xuống dưới ngưỡng."};
    for (size_t i = 0; i < std::size(lines); ++i) {
        QuilStyle::label(body, lines[i], 16, QuilStyle::MUTED, {0, 12 + float(i) * 26}, QuilStyle::Bold::No,
                         eng::HAlign::Center)
            ->set_size({764, 24});
    }
    QuilStyle::button(body, host.auto_on ? "AUTO: Đang BẬT" : "AUTO: Đang TẮT", {232, 84, 300, 50},
                      [&host] { host.emit({{"kind", "auto_toggle"}}); }, 18,
                      host.auto_on ? QuilStyle::Accent::Yes : QuilStyle::Accent::No);
    threshold(host, body, 170, "Uống đan HP khi HP < ", &QuilPanels::auto_hp_pct);
    threshold(host, body, 280, "Uống đan MP khi MP < ", &QuilPanels::auto_mp_pct);
}

void QuilAutoPage::threshold(QuilPanels& host, eng::Control& body, float y, std::string label, int QuilPanels::*pct) {
    eng::Label* text = QuilStyle::label(body, pct_text(label, host.*pct), 18, QuilStyle::INK, {100, y},
                                        QuilStyle::Bold::Yes);
    text->set_size({564, 28});
    eng::Slider* slider = QuilStyle::slider(body, {100, y + 40, 564, 32});
    slider->set_bounds(MIN_PCT, MAX_PCT, STEP_PCT);
    // Set before the handler is connected below, so filling in the stored value does not emit a
    // request.
    slider->set_value(host.*pct);
    // The label and the slider leave the body together, so the label outlives every call.
    slider->value_changed.connect_forever([&host, text, label, pct](double v) {
        // Rounded, not truncated: a step arriving as 34.999 is stored as 35, where a plain cast
        // would give 34.
        host.*pct = int(std::lround(v));
        text->set_text(pct_text(label, host.*pct));
        // Both thresholds are sent whichever slider moved.
        host.emit({{"kind", "auto_settings"}, {"hp", host.auto_hp_pct}, {"mp", host.auto_mp_pct}});
    });
}
