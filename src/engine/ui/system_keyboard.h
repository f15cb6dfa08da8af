#pragma once
// The toolkit's on-screen keyboard port served by the system's own keyboard: the field's
// rectangle goes from canvas units to window units (where the system places its keyboard and
// the IME popup), a password field asks for the password kind.
#include <functional>

#include "engine/platform/system.h"
#include "engine/scene/viewport.h"
#include "engine/ui/gui.h"

namespace eng {

class SystemKeyboard final : public ScreenKeyboard {
public:
    /** placement: the canvas in the window's logical units, asked at each request. */
    SystemKeyboard(System& system, std::function<Viewport()> placement)
        : _system(system), _placement(std::move(placement)) {}

    void show(const ScreenKeyboardRequest& request) override;
    void hide() override { _system.hide_screen_keyboard(); }

private:
    System& _system;
    std::function<Viewport()> _placement;
};

}  // namespace eng
