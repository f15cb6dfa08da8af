// The character sheet: its lines as tables over records, and the page on a real host driven
// through the input router (the inner-power button, the wardrobe button, wrapped rows).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/ui/touch_scroll.h"
#include "game/panels/quil_character_lines.h"
#include "game/panels/quil_character_page.h"
#include "game/panels/quil_item_text.h"
#include "mobile_audit.h"
#include "panels_page_query.h"
#include "panels_test_support.h"

using eng::Json;
using Lines = QuilCharacterLines;

namespace {

// Only grade, enhancement and name vary between cases. The fixed tier of 2 is why the expected
// lines take their class word from tier_def(2), and it keeps the weapon apart from the tier 1
// pieces of worn_set.
Json weapon(int grade, int enhance, std::string name = "Kiếm Gỗ") {
    return {{"uid", 1}, {"slot", "weapon"}, {"name", std::move(name)}, {"tier", 2}, {"grade", grade},
            {"enhance", enhance}};
}

/** n worn pieces at +e in the non-weapon slots, and the weapon at +w. */
Json worn_set(int n, int e, int w) {
    Json eq = Json::object();
    for (int i = 0; i < n; ++i) {
        // Index 0 of SLOT_ORDER is the weapon, set separately below, so the pieces start at index
        // 1: n = 9 fills indexes 1 to 9. n must stay below SLOT_ORDER.size(), or the index runs
        // past the end.
        const std::string slot(QuilDefs::SLOT_ORDER[size_t(i) + 1]);
        eq[slot] = {{"uid", 10 + i}, {"slot", slot}, {"name", "Giáp"}, {"tier", 1}, {"enhance", e}};
    }
    // The weapon is put on even at w = 0, so the set holds n + 1 records. A case that needs no
    // weapon at all has to build its own object.
    eq["weapon"] = weapon(1, w);
    return eq;
}

// A missing slot and an empty record both read as not worn, and +0 is left out of the text. Grade
// 4 glows even at +0 and grade 2 glows at +15, while grade 1 at +3 does not.
TEST(SheetLines, EquippedLine) {
    const std::string cls = eng::read_str(QuilDefs::tier_def(2), "khiPham");
    const struct {
        Json equipped;
        const char* slot;
        std::string want;
    } cases[] = {
        {Json::object(), "weapon", "— chưa mặc —"},
        {{{"robe", Json::object()}}, "robe", "— chưa mặc —"},
        {{{"weapon", weapon(1, 3)}}, "weapon", "Kiếm Gỗ +3 · " + cls + " · " + std::string(QuilDefs::grade_name(1))},
        {{{"weapon", weapon(2, 15)}}, "weapon",
         "Kiếm Gỗ +15 · " + cls + " · " + std::string(QuilDefs::grade_name(2)) + " ✦ phát sáng"},
        {{{"weapon", weapon(4, 0)}}, "weapon", "Kiếm Gỗ · " + cls + " · " + std::string(QuilDefs::grade_name(4)) + " ✦ phát sáng"},
        // Only the weapon glows.
        {{{"robe", {{"slot", "robe"}, {"name", "Áo"}, {"tier", 2}, {"grade", 4}, {"enhance", 15}}}}, "robe",
         "Áo +15 · " + cls + " · " + std::string(QuilDefs::grade_name(4))},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines::equipped_line(c.equipped, c.slot), c.want) << c.equipped.dump();
}

// Crit keeps its fraction (5.5, 0.05), while the others are cut to whole numbers: pen 4.9 gives 4.
// Text in place of a number counts as 0, and 1e300 stops at the largest int, 2147483647. One known
// attribute is enough to print all five; an empty or non-record "attrs" gives the dash.
TEST(SheetLines, AttrsLineKeepsCritFractionAndWholeOthers) {
    const struct {
        Json state;
        const char* want;
    } cases[] = {
        {{{"attrs", {{"crit", 5.5}, {"pen", 3}}}}, "Bạo kích 5.5% · Phá giáp 3% · Hấp huyết 0% · Né 0% · Hộ thể 0%"},
        {{{"attrs", {{"crit", 47}, {"pen", 4.9}, {"lifesteal", 3}, {"evade", 4}, {"dmgReduce", 7}}}},
         "Bạo kích 47% · Phá giáp 4% · Hấp huyết 3% · Né 4% · Hộ thể 7%"},
        {{{"attrs", {{"crit", 0.05}}}}, "Bạo kích 0.05% · Phá giáp 0% · Hấp huyết 0% · Né 0% · Hộ thể 0%"},
        {{{"attrs", {{"crit", "nhiều"}, {"pen", 1e300}}}},
         "Bạo kích 0% · Phá giáp 2147483647% · Hấp huyết 0% · Né 0% · Hộ thể 0%"},
        {Json::object(), "—"},
        {{{"attrs", Json::object()}}, "—"},
        {{{"attrs", 7}}, "—"},
        {{{"attrs", Json::array({1, 2})}}, "—"},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines::attrs_line(c.state), c.want) << c.state.dump();
}

// The weapon and the set are judged apart and the higher milestone is shown. With nine pieces at
// +10 and a weapon at +4 the set wins with +10. Eight pieces at +13 are one short of a set and a
// weapon at +3 is one level short, so together they give nothing. A weapon that is not a record
// counts as none.
TEST(SheetLines, FootRingTakesTheBetterOfSetAndWeapon) {
    const struct {
        Json equipped;
        std::string want;
    } cases[] = {
        {{{"weapon", weapon(2, 15)}}, "Kim quang linh văn (mốc +13)"},
        {worn_set(9, 10, 4), "Tử quang linh văn (mốc +10)"},
        {worn_set(8, 13, 3), "chưa có — khắc vũ khí +4 hoặc 9 món +4"},
        {worn_set(9, 4, 0), std::string(QuilDefs::enhance_aura_name(4)) + " (mốc +4)"},
        {Json::object(), "chưa có — khắc vũ khí +4 hoặc 9 món +4"},
        {{{"weapon", "kiếm"}}, "chưa có — khắc vũ khí +4 hoặc 9 món +4"},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines::foot_ring_line(c.equipped), c.want) << c.equipped.dump();
}

TEST(SheetLines, ResonanceNeedsTwoOfOneTier) {
    EXPECT_EQ(Lines::resonance_line(Json::object()), "chưa đủ món cùng bậc");
    EXPECT_EQ(Lines::resonance_line({{"weapon", weapon(1, 0)}}), "chưa đủ món cùng bậc");
    const std::string set = eng::read_str(QuilDefs::tier_def(1), "setName");
    // Three tier 1 pieces and one tier 2 weapon. The expected count, milestone and bonus are asked
    // of QuilDefs, so the check is on how the line is put together and holds if the set numbers in
    // the data change.
    const QuilSetResonance r = QuilDefs::set_resonance(worn_set(3, 0, 0));
    std::string want = set + " · " + std::to_string(r.count) + " món";
    // The milestone part is present only once a milestone is active; otherwise the line ends after
    // the piece count.
    if (r.active > 0) want += " · mốc " + std::to_string(r.active) + ": " + QuilItemText::bonus_text(r.bonus);
    EXPECT_EQ(Lines::resonance_line(worn_set(3, 0, 0)), want);
}

// Absent and zero differ for the element: without the key it comes from the sect, while an
// explicit 0, or an unknown 99, drops that part of the line. A missing branch reads as 1, as the
// sect 3 case shows. Sect 0 shows no branch but still prints an element given to it.
TEST(SheetLines, SectLineDefaultsBranchToOneAndElementToTheSect) {
    const struct {
        Json state;
        std::string want;
    } cases[] = {
        {Json::object(), QuilDefs::sect_name(0)},
        {{{"sect", 2}}, "Phi Vũ Các · Cung Pháp  ·  Hệ Mộc"},
        {{{"sect", 2}, {"element", 0}}, "Phi Vũ Các · Cung Pháp"},
        {{{"sect", 0}, {"element", 4}}, QuilDefs::sect_name(0) + "  ·  Hệ Hỏa"},
        {{{"sect", 1}, {"branch", 2}, {"element", 5}},
         QuilDefs::sect_name(1) + " · " + QuilDefs::branch_name(1, 2) + "  ·  Hệ Thổ"},
        {{{"sect", 3}, {"element", 99}}, QuilDefs::sect_name(3) + " · " + QuilDefs::branch_name(3, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines::sect_line(c.state), c.want) << c.state.dump();
}

TEST(SheetLines, RowsInOrderWithDefaults) {
    const auto rows = Lines::rows(Json::object(), Json::object());
    const char* keys[] = {"Cảnh giới", "Lực chiến", "Cấp độ", "Tu vi", "HP", "MP", "Công kích", "Phòng ngự",
                          "Thuộc tính linh văn", "Cộng hưởng bộ", "Vòng sáng dưới chân", "Linh Thạch", "Vũ khí",
                          "Áo bào", "Pháp bảo sau lưng", "Pháp luân", "Nội công", "Ấn lòng bàn tay"};
    // This has to stop the test on a mismatch, because the loops below index keys and values by
    // rows.size().
    ASSERT_EQ(rows.size(), std::size(keys));
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].key, keys[i]);
    const char* values[] = {"", "0", "Lv 0", "0 / 0", "0 / 0", "0 / 0", "0", "0", "—", "chưa đủ món cùng bậc",
                            "chưa có — khắc vũ khí +4 hoặc 9 món +4", "0", "— chưa mặc —", "— chưa mặc —",
                            "— chưa mặc —", "— chưa mặc —", "Tầng 0 (+0.0% chỉ số)", "— chưa hiện —"};
    // Starts at 1 because the text of row 0 comes from realm_text and is compared on its own
    // below; the empty values[0] only holds the place.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].value, values[i]) << rows[i].key;
    EXPECT_EQ(rows[0].value, QuilDefs::realm_text("", 0));

    // 812.9 health prints as 812, cut and not rounded. Inner power gives 0.4% a level, so level 7
    // reads 2.8%. The indexes used below follow the order of keys above, 16 being inner power and
    // 17 the palm mark, so a new row in the middle shifts them.
    const Json s{{"level", 23}, {"power", 15300}, {"hp", 812.9}, {"hpMax", 1000}, {"noicong", 7},
                 {"visual", {{"palmMark", true}}}};
    const auto filled = Lines::rows(s, Json::object());
    EXPECT_EQ(filled[1].value, QuilStyle::fmt_num(15300));
    EXPECT_EQ(filled[2].value, "Lv 23");
    EXPECT_EQ(filled[4].value, "812 / 1000");
    EXPECT_EQ(filled[16].value, "Tầng 7 (+2.8% chỉ số)");
    EXPECT_EQ(filled[17].value, "Ấn Cửu Nhãn — Thủ Nhãn");
}

TEST(SheetLines, RowHeight) {
    const struct {
        float key, value;
        bool power;
        float want;
    } cases[] = {
        {18, 18, false, 24}, {18, 18, true, 27}, {18, 40.2f, false, 44}, {60, 19, false, 63}, {0, 0, false, 24},
    };
    for (const auto& c : cases) EXPECT_EQ(QuilCharacterPage::row_height(c.key, c.value, c.power), c.want);
}

// Records what the page sends through the action signal, so a test can tell a request to the game
// from a change that stays inside the panels.
class Sheet : public panels_test::PanelsFixture {
protected:
    Sheet() {
        actions = panels->action.connect([this](const Json& a) { emitted.push_back(a); });
    }
    // The state goes in before the panel opens because the page is built from it. The frame
    // afterwards lays the page out, which the tests need before they read rectangles or click.
    void open(Json state) {
        panels->self_state = eng::make_json_ref(std::move(state));
        panels->open_panel("character");
        frame();
    }
    eng::Node& body() { return *panels->_body; }
    // Searches direct children only, and gives null when the list is missing, sits deeper or is of
    // another type.
    eng::TouchScroll* status() {
        return dynamic_cast<eng::TouchScroll*>(body().find_child("status", eng::FindMode::Direct));
    }

    std::vector<Json> emitted;
    // Declared after emitted and so destroyed before it, as the handler appends to that list.
    eng::Connection actions;
};

// 49 is the last level that offers the button and 50 the first that does not. The press only sends
// the request: the page stays open and no level changes here.
TEST_F(Sheet, InnerPowerButtonBelowFiftyOnly) {
    open({{"noicong", 49}, {"stones", 2500}, {"noicongCost", {{"stones", 1500}, {"tuvi", 800}}}});
    eng::Button* up = panels_test::button_with(body(), "Nâng nội công (1500 LT + 800 tu vi)");
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(panels_test::is_accent(*up));
    click(up->global_rect().center());
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "noicong_up"}}));
    EXPECT_EQ(panels->_open_kind, "character");

    // The cost is text this time, which would read as zero prices. Looking for the "0 LT + 0 tu
    // vi" button below makes sure that such a button is not what level 50 shows. The bonus at 50
    // is 50 x 0.4 = 20.0%.
    panels->self_state = eng::make_json_ref({{"noicong", 50}, {"noicongCost", "cao"}});
    panels->refresh();
    frame();
    EXPECT_EQ(panels_test::label_containing(body(), "Nâng nội công"), nullptr);
    EXPECT_EQ(panels_test::button_with(body(), "Nâng nội công (0 LT + 0 tu vi)"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "Tầng 50 (+20.0% chỉ số)"), nullptr);
}

TEST_F(Sheet, NameSectAndFigureTexts) {
    open({{"sect", 2}, {"name", "Lâm Phong"}, {"visual", {{"skin", "vip_dao_hoa"}, {"mount", "sword"}}}});
    EXPECT_NE(panels_test::label_with(body(), "Lâm Phong"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "Phi Vũ Các · Cung Pháp  ·  Hệ Mộc"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "Trang phục: Đào Hoa Nguyệt Ảnh"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "Tọa kỵ: " + QuilDefs::mount_name("sword")), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "Kết duyên Lv40."), nullptr);

    // A state that is not a record reads as the empty one.
    panels->self_state = eng::make_json_ref(Json::array({1, 2}));
    panels->refresh();
    frame();
    // This is the page's own default name. The fixture's first state carries the same name, but
    // open() has replaced that state with one named differently.
    EXPECT_NE(panels_test::label_with(body(), "Đạo hữu"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "Tọa kỵ: Không tọa kỵ"), nullptr);
}

TEST_F(Sheet, LongWornNameWrapsItsRowAndTheListScrolls) {
    // Worn items live in panels->equipped, apart from self_state, so open() does not overwrite
    // them. They have to be set before it, since the page reads them while building.
    panels->equipped["weapon"] = eng::make_json_ref(weapon(1, 2, "Thanh Long Yển Nguyệt Đao Của Vị Tướng Quân Trấn Thủ Biên Ải Phương Bắc"));
    open({{"level", 30}});
    eng::Label* value = panels_test::label_containing(body(), "Thanh Long Yển Nguyệt");
    ASSERT_NE(value, nullptr);
    EXPECT_GE(value->line_count(), 2);
    eng::Control* row = dynamic_cast<eng::Control*>(value->parent());
    ASSERT_NE(row, nullptr);
    // Only the weapon is worn, so the other slots supply a row of one line to measure the wrapped
    // one against.
    auto* empty_row = dynamic_cast<eng::Control*>(panels_test::label_with(body(), "— chưa mặc —")->parent());
    ASSERT_NE(empty_row, nullptr);
    EXPECT_EQ(empty_row->size().y, 24.0f) << "one line of 15 px text is under the 21 px minimum";
    // The same rule as row_height, here on a laid-out page: the wrapped text is taller than the
    // floor, so its own height plus 3 decides.
    EXPECT_EQ(row->size().y, std::ceil(value->content_height() + 3));
    EXPECT_GT(row->size().y, empty_row->size().y);
    ASSERT_NE(status(), nullptr);
    EXPECT_GT(status()->max_scroll(), 0);
    // The list lies over the status card's inner area, a direct child of the body.
    EXPECT_EQ(status()->parent(), &body());
}

TEST_F(Sheet, WardrobeButtonOpensTheWornSkin) {
    open({{"sect", 1}, {"visual", {{"skin", "tc"}}}});
    panels->_skin_preview = "vip_kim_o";  // left over from an earlier visit
    eng::Button* wardrobe = panels_test::button_with(body(), "👘 Đổi trang phục");
    ASSERT_NE(wardrobe, nullptr);
    click(wardrobe->global_rect().center());
    frame();
    EXPECT_EQ(panels->_open_kind, "skin");
    EXPECT_EQ(panels->_skin_preview, "tc");
    EXPECT_TRUE(panels->is_open());
    // Switching to the wardrobe stays inside the panels, so nothing goes out through action.
    EXPECT_TRUE(emitted.empty());
}

TEST_F(Sheet, AuditCharacterBuilds) {
    capture::fill_audit_character(*panels);
    // Opened directly, since open() would replace the state that the audit helper has just filled
    // in.
    panels->open_panel("character");
    frame();
    EXPECT_NE(panels_test::label_with(body(), "Kim quang linh văn (mốc +13)"), nullptr);
    EXPECT_NE(panels_test::label_containing(body(), "Tàn Ấn Chân Tiên Y Kiếm +15"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "Bạo kích 47% · Phá giáp 4% · Hấp huyết 3% · Né 4% · Hộ thể 7%"), nullptr);
    // Far past the end on purpose: the list holds the offset to max_scroll, so the test need not
    // know the content's height.
    status()->set_scroll_v(100000);
    frame(2);
    EXPECT_EQ(status()->scroll_v(), status()->max_scroll());
    // The last row shows inside the list at its end.
    eng::Label* last = panels_test::label_with(body(), "Ấn Cửu Nhãn — Thủ Nhãn");
    ASSERT_NE(last, nullptr);
    const eng::Rect2 list = status()->global_rect();
    // Measures the text's own height and not the label's box, and allows half a pixel for
    // rounding.
    EXPECT_LE(last->global_rect().y + last->content_height(), list.y + list.h + 0.5f);
    EXPECT_GE(last->global_rect().y, list.y);
}

}  // namespace
