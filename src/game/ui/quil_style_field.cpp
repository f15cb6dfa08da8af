// line_edit(): every text field of the game, and which on-screen keyboard it opens.
#include "engine/ui/gui.h"
#include "engine/ui/line_edit.h"
#include "game/ui/quil_keyboard.h"
#include "game/ui/quil_style.h"

namespace {

eng::StyleBox field_box() {
    return QuilStyle::panel_style({0.08f, 0.045f, 0.025f, 0.97f}, QuilStyle::GOLD_DIM, 8.0f).set_margins(16, 10, 16, 10);
}

eng::StyleBox focused_field_box() {
    eng::StyleBox s = QuilStyle::panel_style({0.14f, 0.08f, 0.035f, 0.99f}, QuilStyle::GOLD, 8.0f);
    s.set_border(2.0f, QuilStyle::GOLD).set_margins(15, 10, 15, 10);
    s.set_shadow(QuilStyle::GOLD.with_alpha(0.45f), 10.0f);  // a glow in place of the shadow
    return s;
}

/** The login fields: the system keyboard only, never the game's own. */
void open_system_keyboard(eng::LineEdit& edit) {
    QuilKeyboard::hide_kb();
    QuilKeyboard::show_system_keyboard(edit);
}

void open_keyboard(eng::LineEdit& edit, bool system_only) {
    if (system_only) open_system_keyboard(edit);
    else QuilKeyboard::show_for(&edit);
}

void wire_keyboards(eng::LineEdit& edit, bool system_only) {
    eng::LineEdit* e = &edit;  // the field owns these signals, so it outlives every call
    edit.focus_entered.connect_forever([e, system_only] { open_keyboard(*e, system_only); });
    edit.touch_pressed.connect_forever([e, system_only] { open_keyboard(*e, system_only); });
    edit.focus_exited.connect_forever([e] {
        if (QuilKeyboard::served() == e) QuilKeyboard::hide_kb();
    });
    edit.text_submitted.connect_forever([e](const std::string&) {
        QuilKeyboard::hide_kb();
        eng::Gui* g = e->gui();
        if (g && g->screen_keyboard()) g->screen_keyboard()->hide();
    });
}

}  // namespace

eng::LineEdit* QuilStyle::line_edit(eng::Node& parent, std::string placeholder, eng::Rect2 rect, Secret secret,
                                    SystemKeyboardOnly system_only) {
    auto owned = std::make_unique<eng::LineEdit>();
    eng::LineEdit* e = owned.get();
    e->set_placeholder(std::move(placeholder));
    e->set_secret(secret == Secret::Yes);
    e->set_font(REGULAR_ROLE, 19.0f);
    e->set_text_color(INK);
    e->set_placeholder_color(MUTED);
    e->set_caret_color(GOLD);
    e->set_selection_color(GOLD.with_alpha(0.35f));
    e->set_focus_mode(eng::FocusMode::All);
    e->set_style(field_box(), focused_field_box());
    // The kit asks for the system keyboard itself, so the field must not do it on its own too.
    e->set_system_keyboard(false, secret == Secret::Yes ? eng::KeyboardType::Password : eng::KeyboardType::Default);
    wire_keyboards(*e, system_only == SystemKeyboardOnly::Yes);
    parent.add_child(std::move(owned));
    e->set_rect(rect);
    return e;
}
