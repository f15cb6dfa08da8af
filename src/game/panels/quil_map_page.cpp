#include "game/panels/quil_map_page.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/panels/quil_panel_kit.h"
#include "game/panels/quil_panels.h"
#include "game/ui/quil_style.h"

constexpr std::array<QuilMapPage::Entry, 16> QuilMapPage::ENTRIES{{
    {"village", "Hứa Gia Thôn", "Làng họ Hứa · khu an toàn", 0},
    {"village_edge", "Rừng Sau Thôn", "Bìa Rừng · Đồi Khỉ · Rãnh Lợn", 0},
    {"town", "Rirez Hà Trấn", "Cửa hàng · trưởng lão", 1},
    {"map1", "Linh Khê Cốc", "Linh Thố · Dã Lang · Xích Hồ", 1},
    {"assembly", "Đăng Tiên Đài", "Đại hội chiêu đệ tử", 9},
    {"map2", "Khe Gió Đen", "Lv10–19 · BOSS Hắc Phong Vương", 10},
    {"map3", "Đầm U Sáo", "Lv20–29 · Nhãn 8", 20},
    {"map4", "Thạch Vod Đồng Cổ", "Lv30–39 · Nhãn 7", 30},
    {"map5", "Cổ Chiến Trường Rỉ Sắt", "Lv40–49 · Nhãn 6", 40},
    {"map6", "Phong Vân Hải", "Lv50–59 · Nhãn 5", 50},
    {"map7", "Hỏa Mạch Cốc", "Lv60–69 · Nhãn 4", 60},
    {"map8", "Tuyết Nguyên Vĩnh Tịch", "Lv70–79 · Nhãn 3", 70},
    {"map9", "Kiếp Vân Sơn", "Lv80–89 · Nhãn 2", 80},
    {"map10", "Thiên Lộ Tàn Bậc", "Lv90–99 · Nhãn 1", 90},
    {"map11", "Thăng Thiên Đài", "Lv100 · Thăng Môn", 100},
    {"bicanh", "Bí Cảnh Cửu Nhãn", "Lv20 · Bí cảnh · rơi công pháp", 20},
}};

namespace {

constexpr eng::Vec2 CARD{376, 58};
constexpr eng::Vec2 STEP{388, 65};
constexpr eng::Color CARD_BG{0.2f, 0.11f, 0.055f, 0.97f};

}  // namespace

void QuilMapPage::build(QuilPanels& host, eng::Control& body) {
    const int level = eng::read_int(host.state(), "level", 0);
    for (size_t i = 0; i < ENTRIES.size(); ++i) {
        const Entry& e = ENTRIES[i];
        eng::Panel* card =
            QuilPanelKit::card(body, {float(i % 2) * STEP.x, float(i / 2) * STEP.y, CARD.x, CARD.y}, CARD_BG);
        QuilPanelKit::fit_label(*QuilStyle::label(*card, std::string(e.name), 16, QuilStyle::GOLD, {12, 5},
                                                  QuilStyle::Bold::Yes),
                                250, 26);
        QuilPanelKit::fit_label(*QuilStyle::label(*card, std::string(e.line), 13, QuilStyle::MUTED, {12, 31}), 250, 22);
        const bool open = level >= e.gate;
        eng::Button* go = QuilStyle::button(*card, open ? "Đến" : "Lv" + std::to_string(e.gate), {272, 11, 94, 36},
                                            [&host, map = e.map] {
                                                host.emit({{"kind", "teleport"}, {"map", map}});
                                            },
                                            16, open ? QuilStyle::Accent::Yes : QuilStyle::Accent::No);
        go->set_disabled(!open);
    }
}
