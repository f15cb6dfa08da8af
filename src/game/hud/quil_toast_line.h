#pragma once
// The one-line notice across the HUD: gold bold text that stays fully visible until its last
// second and fades out over it. A new notice replaces the old one at once.
#include <string_view>

#include "engine/ui/label.h"

class QuilToastLine : public eng::Label {
public:
    static constexpr double DURATION = 3.2;  /**< seconds a notice lasts */
    static constexpr float FONT_SIZE = 21.0f;

    QuilToastLine();

    void show_text(std::string_view text);
    /** Counts the notice down by dt seconds; its opacity is the time left clamped to 0..1. */
    void step(double dt);
    double time_left() const { return _timer; }

private:
    double _timer = 0.0;  /**< seconds left */
};
