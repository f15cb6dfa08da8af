// The ranking, the seven-day check-in and the world map on a real host driven through the input
// router: what the server's pushes show and when they rebuild, the reward texts as a table, and
// which teleports a level opens.
#include <gtest/gtest.h>

#include "game/panels/quil_checkin_page.h"
#include "game/panels/quil_map_page.h"
#include "game/panels/quil_rank_page.h"
#include "panels_page_query.h"
#include "panels_test_support.h"

using eng::Json;

namespace {

// Opens one page at a time on a real host, feeds it through the show_ calls as a server push
// would, and records in emitted what the page sends out through the action signal.
class Services : public panels_test::PanelsFixture {
protected:
    Services() { actions = panels->action.connect([this](const Json& a) { emitted.push_back(a); }); }
    // The state is set before the panel opens, so the first build already sees it. Closing first
    // makes each call a fresh opening, even for a kind that is already shown.
    void open(const char* kind, Json state = {{"level", 9}}) {
        panels->self_state = eng::make_json_ref(std::move(state));
        panels->close();
        panels->open_panel(kind);
        frame();
    }
    eng::Node& body() { return *panels->_body; }
    // Clicks through the input router at the control's centre, so a disabled button behaves as it
    // would for a player. The control must have been laid out by an earlier frame.
    void tap(eng::Control& c) { click(c.global_rect().center()); }
    // Records without sect or power; levels fall from 50 by one per row.
    static Json rank_rows(int n) {
        Json rows = Json::array();
        for (int i = 0; i < n; ++i) rows.push_back({{"name", "Người " + std::to_string(i + 1)}, {"level", 50 - i}});
        return rows;
    }
    // Matches the whole text, so "Người 1" is not found in "Người 12".
    bool shows(std::string_view text) { return panels_test::label_with(body(), text) != nullptr; }

    std::vector<Json> emitted;
    eng::Connection actions;
};

TEST_F(Services, RankingShowsTwelveRowsWithMedals) {
    open("rank");
    EXPECT_TRUE(shows("Đang tải bảng xếp hạng…"));
    // Twenty records go in and twelve come out: the first three places show a medal, the rest
    // their number and a dot.
    panels->show_rank("level", rank_rows(20));
    frame();
    EXPECT_FALSE(shows("Đang tải bảng xếp hạng…"));
    EXPECT_TRUE(shows("Người 12"));
    EXPECT_FALSE(shows("Người 13"));
    EXPECT_TRUE(shows("12."));
    for (const char* medal : {"🥇", "🥈", "🥉", "4."}) EXPECT_TRUE(shows(medal)) << medal;

    // Places are counted over valid records only: the record at index 1 takes the first medal
    // because the 7 before it is skipped. It has no name, hence the "?" below.
    Json odd = Json::array({7, {{"level", 3}, {"sect", 2}, {"power", 12500}}, "x"});
    panels->show_rank("level", odd);
    frame();
    EXPECT_TRUE(shows("🥇"));
    EXPECT_FALSE(shows("🥈")) << "rows that are not records are skipped";
    EXPECT_TRUE(shows("?"));
    EXPECT_TRUE(shows(QuilDefs::sect_name(2)));
    EXPECT_TRUE(shows("Lv3 · " + QuilDefs::realm_text("", 3)));
    EXPECT_TRUE(shows(QuilStyle::fmt_num(12500)));
}

TEST_F(Services, RankingPushWhileAnotherPageIsOpenWaitsForTheRanking) {
    open("inventory");
    // The push is stored without touching the open bag; opening the ranking then shows its two
    // rows.
    panels->show_rank("power", rank_rows(2));
    frame();
    EXPECT_FALSE(shows("🥇")) << "the bag is not rebuilt";
    panels->open_panel("rank");
    frame();
    EXPECT_TRUE(shows("🥇"));
    EXPECT_TRUE(shows("🥈"));
    EXPECT_FALSE(shows("🥉"));
    eng::Button* level = panels_test::button_with(body(), "Theo cấp độ");
    eng::Button* power = panels_test::button_with(body(), "Theo lực chiến");
    EXPECT_TRUE(panels_test::is_accent(*power));
    EXPECT_FALSE(panels_test::is_accent(*level));
    // The tab that is already active still sends its request.
    tap(*power);
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "rank"}, {"rank_kind", "power"}}));
    tap(*panels_test::button_with(body(), "Theo cấp độ"));
    EXPECT_EQ(emitted.back(), (Json{{"kind", "rank"}, {"rank_kind", "level"}}));
    // The accent follows the kind of the last push, not the last tap, so it stays on power until
    // an answer for level arrives.
    EXPECT_TRUE(panels_test::is_accent(*panels_test::button_with(body(), "Theo lực chiến"))) << "the tab only asks";
    EXPECT_EQ(panels->rank_kind(), "power");
}

TEST(CheckinRewards, TextForms) {
    const std::string hp = QuilDefs::item_name("potion_hp");
    const struct {
        // The entry as pushed, which may have any JSON shape. Stones and items give one line each;
        // a missing qty counts as 1, and an item that is not a record, such as the 3, is skipped.
        // Stones of 1e300 stop at the largest 64-bit integer. A record with neither stones, items
        // nor a name is shown as its JSON text.
        Json entry;
        std::string want;
    } cases[] = {
        {{{"stones", 100}, {"items", {{{"def", "potion_hp"}, {"qty", 2}}}}}, "100 Linh Thạch\n" + hp + " x2"},
        {{{"stones", 50}, {"items", {{{"def", "potion_hp"}}, 3}}}, "50 Linh Thạch\n" + hp + " x1"},
        {{{"stones", 1e300}}, "9223372036854775807 Linh Thạch"},
        {{{"name", "Rương Bí Ẩn"}, {"stones_x", 1}}, "Rương Bí Ẩn"},
        {{{"gift", 1}}, "{\"gift\":1}"},
        {100.0, "100"},
        {2.5, "2.5"},
        {"Quà đặc biệt", "Quà đặc biệt"},
        {true, "true"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilCheckinPage::checkin_reward_text(&c.entry), c.want) << c.entry.dump();
    // Null stands for a day without an entry and gives the mystery text, unlike an unknown record,
    // which is dumped.
    EXPECT_EQ(QuilCheckinPage::checkin_reward_text(nullptr), "Quà bí ẩn");
}

TEST_F(Services, CheckinDaysTable) {
    const struct {
        // Days already ticked, held to 0..7: -3 acts as 0 and 12 as 7. Unclaimed, the next day is
        // lit, so 3 lights day 4; at 7 no day is left to light, and the status stays on day 7.
        int day;
        bool claimed;
        int ticks;      // days showing "✓ Đã nhận"
        int highlight;  // 0: none
        const char* status;
        const char* button;
    } cases[] = {
        {3, false, 3, 4, "Phần quà hôm nay: Ngày 4", "Điểm danh hôm nay"},
        {4, true, 4, 0, "Hôm nay đã điểm danh — mai quay lại nhé!", "Hôm nay đã điểm danh"},
        {7, false, 7, 0, "Phần quà hôm nay: Ngày 7", "Điểm danh hôm nay"},
        {0, false, 0, 1, "Phần quà hôm nay: Ngày 1", "Điểm danh hôm nay"},
        {-3, false, 0, 1, "Phần quà hôm nay: Ngày 1", "Điểm danh hôm nay"},
        {12, false, 7, 0, "Phần quà hôm nay: Ngày 7", "Điểm danh hôm nay"},
    };
    open("checkin");
    for (const auto& c : cases) {
        panels->show_checkin(c.day, c.claimed, Json::array());
        frame();
        EXPECT_EQ(panels_test::all_of<eng::Label>(body(), [](eng::Label& l) { return l.text() == "✓ Đã nhận"; }).size(),
                  size_t(c.ticks))
            << c.day;
        for (int d = 1; d <= 7; ++d) {
            auto* card = dynamic_cast<eng::Panel*>(panels_test::label_with(body(), "Ngày " + std::to_string(d))->parent());
            // Tells the two card colours apart by their red: about 0.38 when lit, 0.2 otherwise.
            const bool lit = card->style().bg.r > 0.3f;
            EXPECT_EQ(lit, d == c.highlight) << c.day << " day " << d;
        }
        EXPECT_TRUE(shows(c.status)) << c.day;
        eng::Button* b = panels_test::button_with(body(), c.button);
        ASSERT_NE(b, nullptr) << c.day;
        // Only the claimed flag disables the button; at day 7 unclaimed it can still be pressed.
        EXPECT_EQ(b->disabled(), c.claimed);
    }
    panels->show_checkin(1, false, Json::array());
    frame();
    tap(*panels_test::button_with(body(), "Điểm danh hôm nay"));
    ASSERT_EQ(emitted.size(), 1u);
    // The request names no day.
    EXPECT_EQ(emitted[0], (Json{{"kind", "checkin"}}));
}

TEST_F(Services, CheckinRewardsFromThePushElseTheDocument) {
    open("checkin");
    EXPECT_TRUE(shows("Rương Linh Bảo Ngày Thứ Bảy")) << "before any push: the packaged document's days";
    EXPECT_TRUE(shows("100 Linh Thạch\n" + QuilDefs::item_name("hp_potion_s") + " x2"));
    // A pushed list replaces the document's as a whole and is not merged with it: one entry fills
    // day 1, and the other six days fall back to the mystery text.
    panels->show_checkin(0, false, Json::array({{{"stones", 100}, {"items", {{{"def", "potion_hp"}, {"qty", 2}}}}}}));
    frame();
    EXPECT_TRUE(shows("100 Linh Thạch\n" + QuilDefs::item_name("potion_hp") + " x2"));
    EXPECT_EQ(panels_test::all_of<eng::Label>(body(), [](eng::Label& l) { return l.text() == "Quà bí ẩn"; }).size(), 6u);
    // A push while the check-in is closed only stores.
    panels->close();
    panels->show_checkin(5, true, Json::array());
    // The values are kept for the next opening, and the push does not open the panel by itself.
    EXPECT_EQ(panels->checkin_day, 5);
    EXPECT_FALSE(panels->is_open());
}

TEST_F(Services, WorldMapGatesByLevel) {
    open("map", {{"level", 9}});
    const auto go = panels_test::buttons_with(body(), "Đến");
    // Pins how many gates are open at level 9. The loop below takes its gates from the page's own
    // table, so it would not notice a changed gate by itself.
    ASSERT_EQ(go.size(), 5u);
    for (eng::Button* b : go) EXPECT_FALSE(b->disabled());
    for (const QuilMapPage::Entry& e : QuilMapPage::ENTRIES) {
        eng::Label* name = panels_test::label_with(body(), e.name);
        ASSERT_NE(name, nullptr) << e.map;
        // The name label's parent is the entry's card; searching under it ties the button and the
        // description line to this entry.
        const auto in_card = panels_test::all_of<eng::Button>(*name->parent());
        ASSERT_EQ(in_card.size(), 1u);
        // The gate is inclusive: a gate equal to the player's level is open.
        EXPECT_EQ(in_card[0]->text(), e.gate <= 9 ? "Đến" : "Lv" + std::to_string(e.gate)) << e.map;
        EXPECT_EQ(in_card[0]->disabled(), e.gate > 9) << e.map;
        EXPECT_NE(panels_test::label_with(*name->parent(), e.line), nullptr);
    }
    EXPECT_EQ(panels_test::all_of<eng::Button>(*panels_test::label_with(body(), "Bí Cảnh Cửu Nhãn")->parent())[0]->text(),
              "Lv20");
    // Entry i sits in column i mod 2, row i / 2.
    const eng::Rect2 first = dynamic_cast<eng::Control*>(panels_test::label_with(body(), "Hứa Gia Thôn")->parent())->rect();
    // This is entry 3: 3 mod 2 puts it in column 1 and 3 / 2 in row 1, so it lies both right of
    // and below entry 0.
    const eng::Rect2 fourth = dynamic_cast<eng::Control*>(panels_test::label_with(body(), "Linh Khê Cốc")->parent())->rect();
    EXPECT_GT(fourth.x, first.x);
    EXPECT_GT(fourth.y, first.y);
    tap(*panels_test::all_of<eng::Button>(*panels_test::label_with(body(), "Rirez Hà Trấn")->parent())[0]);
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "teleport"}, {"map", "town"}}));
    // The card's button is disabled at level 9, so the click reaches it without adding to emitted.
    tap(*panels_test::all_of<eng::Button>(*panels_test::label_with(body(), "Khe Gió Đen")->parent())[0]);
    EXPECT_EQ(emitted.size(), 1u) << "a closed gate sends nothing";
}

}  // namespace
