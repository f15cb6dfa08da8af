/*
 * Lays out the gift code page and sends what was typed. Enter in the field and the button both end
 * in submit().
 */
#include "game/panels/quil_giftcode_page.h"

#include <string>

#include "engine/core/utf8_text.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

void QuilGiftcodePage::build(QuilPanels& host, eng::Control& body) {
    QuilStyle::label(body, "Nhập mã quà tặng để nhận Linh Thạch, đan dược và đá cường hóa.", 17, QuilStyle::MUTED,
                     {0, 70}, QuilStyle::Bold::No, eng::HAlign::Center)
        ->set_size({764, 28});
    host.carried_field(FIELD, [&host](eng::Node& parent, eng::Rect2 r) {
        eng::LineEdit* f = QuilStyle::line_edit(parent, "Nhập giftcode…", r);
        f->set_align(eng::HAlign::Center);
        // Connected once, when the field is made: the field keeps it across the page's rebuilds.
        f->text_submitted.connect_forever([&host, f](const std::string&) { submit(host, *f); });
        return f;
    });
    QuilStyle::button(body, "Nhận quà", {282, 214, 200, 50}, [&host] {
        // The field is looked up at each press instead of being captured, and a press without one
        // does nothing.
        if (eng::LineEdit* f = host.keeper().field()) submit(host, *f);
    }, 18, QuilStyle::Accent::Yes);
}

void QuilGiftcodePage::submit(QuilPanels& host, eng::LineEdit& field) {
    // An owned copy, so emptying the field below cannot change the code that is emitted. A blank
    // field returns first and keeps its spaces.
    const std::string code(eng::utf8::trim(field.text()));
    if (code.empty()) return;
    field.set_text("");
    host.emit({{"kind", "giftcode"}, {"code", code}});
}
