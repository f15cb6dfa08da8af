// The game view's keys: presses (not repeats) that no control took, only in the game view and
// never while the chat line has the focus. Movement keys are not presses: the frame step reads
// whether they are held.
#include "engine/input/input_event.h"
#include "game/core/quil_main.h"

using eng::Key;

bool QuilMain::unhandled_input(const eng::InputEvent& event) {
    const auto* key = event.as<eng::KeyEvent>();
    if (!key || !key->pressed || key->echo || !_in_game || hud->chat_focused()) return false;
    return _on_game_key(key->key);
}

bool QuilMain::_on_game_key(Key key) {
    if (key >= Key::Num1 && key <= Key::Num7) {
        const size_t place = size_t(key) - size_t(Key::Num1);
        const std::vector<int> order = hud->hotbar_order();
        if (place < order.size()) casting._try_attack(order[place]);
        return true;
    }
    switch (key) {
        case Key::J: casting._try_attack(0); break;
        case Key::Q: casting._use_potion("hp"); break;
        case Key::R: casting._use_potion("mp"); break;
        case Key::Space: actions._dodge(); break;
        case Key::F: actions._toggle_fly(); break;
        case Key::P: actions._toggle_pk(); break;
        case Key::T: autohunt._set_auto(!autohunt.auto_on); break;
        case Key::B:
            if (hud->breakthrough_shown()) trib._show_trib_confirm();
            break;
        case Key::E: dialogue._on_interact(); break;
        case Key::Enter:
        case Key::KpEnter:
            if (hud->dialogue_open()) dialogue._dialogue_advance();
            break;
        case Key::Escape:
            panels->close();
            dialogue._dialogue_close();
            break;
        default: return false;
    }
    return true;
}
