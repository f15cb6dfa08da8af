/*
 * Shows the check-in from three host fields: the day count, the claimed flag and the rewards. The
 * count is the number of days already received, so cards up to it are ticked and the next one is
 * the reward on offer. The claim button only emits a request; a tick appears when the page is
 * built again with updated fields.
 */
#include "game/panels/quil_checkin_page.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/defs/quil_defs.h"
#include "game/panels/quil_panel_format.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

using eng::Json;
using Bold = QuilStyle::Bold;

namespace {

constexpr eng::Color TODAY_BG{0.38f, 0.2f, 0.09f, 0.97f};
constexpr eng::Color DAY_BG{0.2f, 0.11f, 0.055f, 0.97f};
// Seven cards and six gaps fill the body exactly: 7 x 104 + 6 x 6 = 764. Changing the width, the
// gap or DAYS breaks that sum.
constexpr float CARD_W = 104.0f;
constexpr float CARD_GAP = 6.0f;
constexpr eng::Rect2 CARDS{0, 44, 764, 250};

}  // namespace

// The tests run from the most specific shape to the least. "stones" wins over "name" and is the
// one case that lists items, where a missing quantity reads as x1. An object with neither key is
// shown as raw JSON rather than hidden.
std::string QuilCheckinPage::checkin_reward_text(const Json* entry) {
    if (!entry) return "Quà bí ẩn";
    if (!entry->is_object()) return eng::id_text(*entry);
    if (eng::has_key(*entry, "stones")) {
        std::string out = panel_printf("%lld Linh Thạch", static_cast<long long>(eng::read_int64(*entry, "stones")));
        for (const Json& item : eng::read_arr(*entry, "items")) {
            if (!item.is_object()) continue;
            out += "\n" + QuilDefs::item_name(eng::read_str(item, "def")) +
                   panel_printf(" x%d", eng::read_int(item, "qty", 1));
        }
        return out;
    }
    if (const Json* name = eng::find_key(*entry, "name")) return eng::id_text(*name);
    return eng::dump_json(*entry);
}

void QuilCheckinPage::build(QuilPanels& host, eng::Control& body) {
    // A pushed list replaces the game data's list as a whole and is not merged day by day: a push
    // of three rewards leaves days 4 to 7 with the mystery text.
    const Json& rewards = host.checkin_rewards.empty() ? QuilDefs::checkin_rewards() : host.checkin_rewards;
    // The server counts 0..7; anything else shows as the nearest of them.
    const int day = std::clamp(host.checkin_day, 0, DAYS);
    const bool claimed = host.checkin_claimed;
    QuilStyle::label(body, "Mỗi ngày đăng nhập nhận một phần quà tu luyện.", 16, QuilStyle::MUTED, {0, 8}, Bold::No,
                     eng::HAlign::Center)
        ->set_size({764, 26});
    for (int d = 1; d <= DAYS; ++d) {
        // With day = 2 and nothing claimed today, card 3 is highlighted and cards 1 and 2 are
        // ticked. Once claimed, no card is highlighted.
        const bool today = !claimed && d == day + 1;
        eng::Panel* card = QuilPanelKit::card(
            body, {float(d - 1) * (CARD_W + CARD_GAP), CARDS.y, CARD_W, CARDS.h}, today ? TODAY_BG : DAY_BG);
        QuilStyle::label(*card, panel_printf("Ngày %d", d), 17, today ? QuilStyle::GOLD : QuilStyle::INK, {0, 12},
                         Bold::Yes, eng::HAlign::Center)
            ->set_size({CARD_W, 26});
        const Json* entry = size_t(d - 1) < rewards.size() ? &rewards[size_t(d - 1)] : nullptr;
        QuilPanelKit::wrapped(*card, checkin_reward_text(entry), {6, 48, CARD_W - 12, 160}, 14, QuilStyle::INK,
                              Bold::No, MAX_LINES, eng::HAlign::Center);
        if (d <= day) {
            QuilPanelKit::wrapped(*card, "✓ Đã nhận", {4, CARDS.h - 40, CARD_W - 8, 26}, 14, QuilStyle::HP_COL,
                                  Bold::Yes, 1, eng::HAlign::Center);
        }
    }
    // The cap matters at day = 7, where day + 1 would name an eighth card.
    const std::string status = claimed ? std::string("Hôm nay đã điểm danh — mai quay lại nhé!")
                                       : panel_printf("Phần quà hôm nay: Ngày %d", std::min(day + 1, DAYS));
    QuilStyle::label(body, status, 18, QuilStyle::GOLD, {0, 318}, Bold::Yes, eng::HAlign::Center)->set_size({764, 28});
    eng::Button* claim = QuilStyle::button(body, claimed ? "Hôm nay đã điểm danh" : "Điểm danh hôm nay",
                                           {232, 362, 300, 50}, [&host] { host.emit({{"kind", "checkin"}}); }, 18,
                                           QuilStyle::Accent::Yes);
    claim->set_disabled(claimed);
}
