// The service pages at 1280 x 720 drawn by the GL renderer and written as PNG pictures: both shop
// tabs, the ranking with medals, the check-in, the gift code with a typed code, the world map and
// the AUTO settings; every shown label stays inside the frame.
#include <gtest/gtest.h>

#include "engine/ui/line_edit.h"
#include "panels_capture_rig.h"
#include "panels_page_query.h"

namespace {

TEST(ServicesCapture, SevenPages) {
    panels_test::CaptureRig rig;
    ASSERT_TRUE(rig.open(1280));
    QuilPanels& p = *rig.panels;
    p.self_state = eng::make_json_ref({{"level", 35}, {"stones", 123456}, {"name", "Tiêu Dao"}});
    eng::Json rows = eng::Json::array();
    for (int i = 0; i < 14; ++i) {
        rows.push_back({{"name", "Đạo hữu " + std::to_string(i + 1)}, {"sect", i % 4}, {"level", 90 - i * 6},
                        {"power", 250000 - i * 14000}});
    }
    p.show_rank("power", rows);
    p.show_checkin(3, false, eng::Json::array());
    p.auto_on = true;
    p.auto_hp_pct = 55;
    struct Shot {
        const char* kind;
        const char* tab;
        const char* file;
    };
    for (const Shot& s : {Shot{"shop", "items", "shop_items.png"}, Shot{"shop", "gear", "shop_gear.png"},
                          Shot{"rank", "", "rank.png"}, Shot{"checkin", "", "checkin.png"},
                          Shot{"giftcode", "", "giftcode.png"}, Shot{"map", "", "map.png"},
                          Shot{"auto", "", "auto.png"}}) {
        SCOPED_TRACE(s.file);
        if (*s.tab) p._shop_tab = s.tab;
        p.close();
        p.open_panel(s.kind);
        if (std::string_view(s.kind) == "giftcode") p.keeper().field()->set_text("TANTHU2024");
        rig.render_to(s.file);
        const auto widest = rig.rightmost_label();
        EXPECT_LE(widest.right, rig.frame_right()) << widest.text;
    }
    // A tier above the player's realm: the lock in its button and the heading's whole line.
    p._shop_tab = "gear";
    p._gear_tier = 7;
    p.close();
    p.open_panel("shop");
    rig.render_to("shop_gear_locked.png");
    eng::Label* heading = panels_test::label_containing(*p._body, "mua trước vẫn được");
    ASSERT_NE(heading, nullptr);
    EXPECT_LE(heading->line_count(), 2) << "the heading shows whole, the lock text included";
}

}  // namespace
