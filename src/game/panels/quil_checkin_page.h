#pragma once
// The seven-day check-in (the host's _build_checkin_placeholder): seven day cards with their
// rewards, today's highlighted while unclaimed and "✓ Đã nhận" on the days claimed, the status
// line and the claim button. It shows what the last push (show_checkin) carried; before any, day
// 0, not claimed, with the game data's rewards.
#include <string>

#include "engine/io/json.h"
#include "game/panels/quil_panel_page.h"

class QuilCheckinPage : public QuilPanelPage {
public:
    static constexpr int DAYS = 7;
    static constexpr int MAX_LINES = 6;

    void build(QuilPanels& host, eng::Control& body) override;

    /** A day's reward as text; entry null for a day without one ("Quà bí ẩn"). */
    static std::string checkin_reward_text(const eng::Json* entry);
};
