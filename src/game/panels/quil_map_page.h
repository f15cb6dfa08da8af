#pragma once
// The world map (the host's _build_map): sixteen teleport entries in two columns, eight rows,
// each with its name, a line and "Đến" when the player's level reaches its gate.
#include <array>
#include <string_view>

#include "game/panels/quil_panel_page.h"

class QuilMapPage : public QuilPanelPage {
public:
    struct Entry {
        std::string_view map;
        std::string_view name;
        std::string_view line;
        int gate;  /**< level needed to go there */
    };
    /** In the order shown: entry i in column i mod 2, row i / 2. */
    static constexpr std::array<Entry, 16> ENTRIES{{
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

    void build(QuilPanels& host, eng::Control& body) override;
};
