#include "engine/ui/system_keyboard.h"

namespace eng {

void SystemKeyboard::show(const ScreenKeyboardRequest& request) {
    Viewport v = _placement ? _placement() : Viewport{};
    Rect2 r{v.to_window(request.rect.position()), request.rect.size() * v.scale};
    _system.show_screen_keyboard(r, request.type == KeyboardType::Password ? KeyboardKind::Password : KeyboardKind::Text);
}

}  // namespace eng
