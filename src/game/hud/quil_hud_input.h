#pragma once
// The HUD's own input routing, ahead of the controls and the world view: the joystick, the
// combat cluster's taps and long presses, and the dodge button of the touch layout.
//
// It acts on real touches (by finger index) and on the real mouse's left button (as pointer
// -2); a mouse sequence emulated from a touch is never acted on: when a touch is taken here the
// router drops its emulated sequence, and otherwise that sequence belongs to the controls. A
// press is taken only where nothing that takes the pointer lies in front (a panel, a screen, the
// on-screen keyboard), so the frontmost control always wins its own presses.
#include <array>

#include "engine/core/math.h"

namespace eng {
struct InputEvent;
}
class QuilHud;

class QuilHudInput {
public:
    explicit QuilHudInput(QuilHud& hud) : _hud(hud) {}
    QuilHudInput(const QuilHudInput&) = delete;
    QuilHudInput& operator=(const QuilHudInput&) = delete;

    /** True when the event is taken: neither the controls nor the world view receive it. */
    bool route(const eng::InputEvent& event);
    /** Whether a pointer (a touch index or -2 for the mouse) holds the dodge button. */
    bool holds_dodge(int pointer) const;

private:
    static constexpr int POINTERS = 11;  /**< touch indices 0..9, then the mouse */

    bool press(int pointer, eng::Vec2 at);
    bool release(int pointer, eng::Vec2 at);
    bool drag(int pointer, eng::Vec2 at);
    /** The combat tap: a slot's press record, or an action at once. */
    bool combat_press(int pointer, eng::Vec2 at);
    bool joystick_takes(eng::Vec2 at) const;
    /** Presses the HUD may take at all here: the touch layout, shown, nothing in front. */
    bool free_at(eng::Vec2 at) const;
    /** And no panel, dialogue or skill picker over the cluster. */
    bool cluster_free_at(eng::Vec2 at) const;
    static int slot_of(int pointer);
    void set_dodge_held(int pointer, bool held);

    QuilHud& _hud;
    std::array<bool, POINTERS> _dodge_held{};
};
