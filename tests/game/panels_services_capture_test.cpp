// The service pages at 1280 x 720 drawn by the GL renderer and written as PNG pictures: both shop
// tabs, the ranking with medals, the check-in, the gift code with a typed code, the world map and
// the AUTO settings; every shown label stays inside the frame. Pixels: the medals draw as glyphs,
// today's check-in card is lit, the typed code sits in the field's middle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/line_edit.h"
#include "panels_capture_rig.h"
#include "panels_page_query.h"

namespace {

bool near(eng::Color a, eng::Color b, float tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

/** The columns of r (screen px) holding a pixel far from its background, as [first, last]; {-1, -1} for none. */
std::pair<int, int> inked_columns(const panels_test::CaptureRig& rig, eng::Rect2 r, eng::Color background) {
    std::pair<int, int> span{-1, -1};
    for (int x = int(r.x); x < int(r.end().x); ++x)
        for (int y = int(r.y); y < int(r.end().y); ++y) {
            if (near(rig.at({float(x), float(y)}), background, 0.2f)) continue;
            if (span.first < 0) span.first = x;
            span.second = x;
            break;
        }
    return span;
}

/** A card's colour over the frame's background, as the screen shows it. */
eng::Color over_frame(eng::Color c) {
    const eng::Color frame{0.06f, 0.09f, 0.07f};
    return {c.r * c.a + frame.r * (1 - c.a), c.g * c.a + frame.g * (1 - c.a), c.b * c.a + frame.b * (1 - c.a)};
}

void check_pixels(const panels_test::CaptureRig& rig, std::string_view file) {
    eng::Node& body = *rig.panels->_body;
    if (file == "rank.png") {
        // The medal is its cell's only text: ink there means a glyph was found and drawn.
        for (const char* medal : {"🥇", "🥈", "🥉"}) {
            const eng::Label* l = panels_test::label_with(body, medal);
            ASSERT_NE(l, nullptr) << medal;
            const auto span = inked_columns(rig, l->global_rect(), over_frame({0.2f, 0.11f, 0.055f, 0.97f}));
            EXPECT_GE(span.second - span.first, 8) << medal;
        }
    } else if (file == "checkin.png") {
        const auto card_bg = [&](int day) {
            const eng::Rect2 r = panels_test::label_with(body, "Ngày " + std::to_string(day))->parent_control()->global_rect();
            return rig.at({r.center().x, r.end().y - 8});  // below the texts, above the border
        };
        EXPECT_TRUE(near(card_bg(4), over_frame({0.38f, 0.2f, 0.09f, 0.97f}), 0.03f)) << "today's card is lit";
        for (int day : {1, 5, 7}) EXPECT_TRUE(near(card_bg(day), over_frame({0.2f, 0.11f, 0.055f, 0.97f}), 0.03f)) << day;
    } else if (file == "giftcode.png") {
        const eng::Rect2 field = rig.panels->keeper().field()->global_rect();
        const auto span = inked_columns(rig, field.grown(-4), rig.at(field.position() + eng::Vec2{6, 6}));
        ASSERT_GE(span.first, 0);
        EXPECT_NEAR((span.first + span.second + 1) * 0.5f, field.center().x, 3.0f) << "the code sits in the middle";
    }
}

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
        EXPECT_LE(widest.worst_label_right, rig.frame_right()) << widest.text;
        check_pixels(rig, s.file);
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
