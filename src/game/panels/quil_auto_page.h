#pragma once
// The AUTO settings (the host's _build_auto): the explanation, the AUTO toggle and two sliders,
// 5..90 % in steps of 5, for the hit-point and mana potion thresholds. A slider writes its
// threshold into the host, rewrites its label in place and emits "auto_settings" at every step;
// the host holds back a rebuild while a grabber is held, so a drag is never cut short.
#include <string>

#include "game/panels/quil_panel_page.h"

namespace eng {
class Control;
}

class QuilAutoPage : public QuilPanelPage {
public:
    static constexpr int MIN_PCT = 5;
    static constexpr int MAX_PCT = 90;
    static constexpr int STEP_PCT = 5;

    void build(QuilPanels& host, eng::Control& body) override;

private:
    static void threshold(QuilPanels& host, eng::Control& body, float y, std::string label, int QuilPanels::*pct);
};
