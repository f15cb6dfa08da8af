// The bag page on the self-test's bag and equipment at 1280 x 720, clicked through the real input
// router at window points: selection and the popup, the outside press, the filter, the grid's
// cells and counts, and the popup's actions; and the bag's rules as tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "game/panels/quil_bag_page.h"
#include "game/panels/quil_bag_rules.h"
#include "game/panels/quil_icon_cell.h"
#include "game/panels/quil_item_text.h"
#include "panels_bag_data.h"
#include "panels_test_support.h"

using eng::Json;
using eng::JsonRef;

using panels_test::mock_gear;
using panels_test::stack;

namespace {

// Opens the bag page on the self-test's data and records every action the panels emit. The helpers
// look controls up in the panels' body at each call instead of keeping pointers, because a click
// or a refresh can rebuild the page and replace them.
class Bag : public panels_test::PanelsFixture {
protected:
    // The bag is filled before the page opens, so the first build already shows it and needs no
    // refresh. The handler is connected before that too, so an action emitted during opening would
    // land in emitted and upset the counts.
    Bag() {
        panels_test::fill_self_test_bag(*panels);
        actions = panels->action.connect([this](const Json& a) { emitted.push_back(a); });
        panels->open_panel("inventory");
        frame();
    }

    /** The grid's cells, filled ones first as the grid shows them. */
    std::vector<QuilIconCell*> cells() const {
        std::vector<QuilIconCell*> out;
        auto* list = panels->_body->find_child("bag_grid", eng::FindMode::Recursive);
        // With no bag grid in the body, as on another page, the result is empty and not a failure.
        if (!list) return out;
        for (size_t i = 0; i < list->child_count(); ++i) {
            auto* column = list->child(i);
            for (size_t j = 0; j < column->child_count(); ++j) {
                // A column may hold children other than grids. For those the cast gives null, and
                // the loop's condition then skips them.
                auto* grid = dynamic_cast<eng::GridContainer*>(column->child(j));
                for (size_t k = 0; grid && k < grid->child_count(); ++k) {
                    if (auto* c = dynamic_cast<QuilIconCell*>(grid->child(k))) out.push_back(c);
                }
            }
        }
        return out;
    }
    /** The labels of the filled cells, from their tooltips' first lines. */
    std::vector<std::string> shown_labels() const {
        std::vector<std::string> out;
        for (QuilIconCell* c : cells()) {
            // A tooltip without a line break is taken whole: find returns npos, and substr accepts
            // that as "to the end".
            if (!c->look().empty) out.push_back(c->tooltip().substr(0, c->tooltip().find('\n')));
        }
        return out;
    }
    // Visits a node before its children and the children in order. The callback must not add or
    // remove nodes, since the loop indexes the live child list.
    static void walk(eng::Node& n, const std::function<void(eng::Node&)>& f) {
        f(n);
        for (size_t i = 0; i < n.child_count(); ++i) walk(*n.child(i), f);
    }
    // Needs the label's whole text and a label that is visible in the tree, so text left in a
    // hidden part does not count.
    bool has_text(std::string_view text) const {
        bool found = false;
        walk(*panels->_body, [&](eng::Node& n) {
            if (auto* l = dynamic_cast<eng::Label*>(&n); l && l->is_visible_in_tree() && l->text() == text) found = true;
        });
        return found;
    }
    // Matches a part of the text and does not ask for visibility. A false result is therefore the
    // stronger one: not even a hidden label contains the part.
    bool has_text_containing(std::string_view part) const {
        bool found = false;
        walk(*panels->_body, [&](eng::Node& n) {
            if (auto* l = dynamic_cast<eng::Label*>(&n); l && l->text().find(part) != std::string::npos) found = true;
        });
        return found;
    }
    // The walk does not stop at a match, so the last button with that text in tree order is
    // returned, or null when there is none. Tests that dereference the result at once rely on the
    // button being there.
    eng::Button* button(std::string_view text) const {
        eng::Button* found = nullptr;
        walk(*panels->_body, [&](eng::Node& n) {
            if (auto* b = dynamic_cast<eng::Button*>(&n); b && b->text() == text) found = b;
        });
        return found;
    }
    // The text alone may not single out the popup's cross, so its position is checked too: its
    // left edge must lie to the right of body x 448, the x at which the popup's rectangle starts.
    eng::Button* popup_cross() const {
        eng::Button* found = nullptr;
        walk(*panels->_body, [&](eng::Node& n) {
            auto* b = dynamic_cast<eng::Button*>(&n);
            if (b && b->text() == "✕" && b->global_rect().x > body_point({448, 0}).x) found = b;
        });
        return found;
    }
    // Looked up by node name, unlike the other buttons. The cast passes a missing node on as null,
    // which is how a test sees that enhancing is not offered.
    eng::Button* enhance_button() const {
        return dynamic_cast<eng::Button*>(panels->_body->find_child("enhance", eng::FindMode::Recursive));
    }
    void tap(const eng::Control& c) { click(c.global_rect().center()); }
    // Compared as text, so a uid held as a number and one held as a string read the same.
    std::string selection() const { return eng::id_text(panels->_selected_uid); }
    /** Selects through a click on the cell showing that label (closing any popup over the grid first). */
    void select_cell(std::string_view label) {
        // The popup covers the right part of the grid, so a click on a cell below it would hit the
        // popup instead. The cells are collected only after this tap, which may have rebuilt them.
        if (eng::Button* cross = popup_cross()) tap(*cross);
        for (QuilIconCell* c : cells()) {
            // rfind with position 0 tests for a prefix, so "Hồi Huyết Đan" finds the cell labelled
            // "Hồi Huyết Đan x25". The first match in grid order wins.
            if (c->tooltip().rfind(std::string(label), 0) == 0) return tap(*c);
        }
        // Does not stop the test: it goes on with no new selection, so later failures may only
        // follow from this one.
        ADD_FAILURE() << "no cell " << label;
    }

    // Grows over the whole test. A test that counts actions in several steps has to clear it in
    // between.
    std::vector<Json> emitted;
    eng::Connection actions;
};

TEST_F(Bag, SelfTestClicksSelectSwitchAndDismiss) {
    EXPECT_TRUE(panels->_selected_uid.is_null());
    EXPECT_TRUE(has_text("14 / 60 ô"));
    // A row holds six cells and the six stacks fill the first, so the seventh entry, uid 21, opens
    // the second row.
    click({566, 345});  // the first cell of the second row: the +15 weapon
    frame(20);
    EXPECT_EQ(selection(), "21");
    EXPECT_EQ(panels->_item_popup_rect, (eng::Rect2{448, 44, 308, 470}));
    click({566, 257});  // the first cell: outside the popup, and it selects in the same frame
    EXPECT_EQ(selection(), "11");

    click({566, 345});
    // Press and release are split by three frames here, where click sends them together. The press
    // already lands outside the open popup, so the selection has to survive the frames in between.
    press({566, 257});
    frame(3);
    release({566, 257});
    frame();
    EXPECT_EQ(selection(), "11") << "a release three frames later still selects";

    click({566, 345});
    // Only the press is sent, which shows that the popup closes on the press and does not wait for
    // the release.
    press({658, 622});  // an empty spot of the bag card, no release
    frame(20);
    EXPECT_TRUE(panels->_selected_uid.is_null());
    EXPECT_EQ(dynamic_cast<eng::Button*>(gui.pointer_capture()), nullptr) << "no button took the press";
    EXPECT_TRUE(emitted.empty());
    // Ends the press, so that the pointer is not still held for the steps that follow.
    release({658, 622});
    frame();

    panels->_bag_filter = "pill";
    EXPECT_EQ(shown_labels().size(), 14u) << "the filter shows only through a refresh";
    panels->refresh();
    frame();
    EXPECT_EQ(shown_labels(), (std::vector<std::string>{"Hồi Huyết Đan x25", "Hồi Linh Đan x18", "Độ Kiếp Đan x3"}));
    // The counter shows the size of the bag, not the three pills the filter leaves.
    EXPECT_TRUE(has_text("14 / 60 ô"));
}

TEST_F(Bag, GridFillsFourRowsAndCountsTheWholeBag) {
    struct Case {
        const char* what;
        int gear;
        const char* filter;
        size_t filled, empty;
        bool message;
    };
    // The grid is padded to at least 24 cells, four rows of six: 7 shown leave 17 empty, while 25
    // are past the minimum and get no padding at all. The message depends on what is shown, so a
    // bag of 30 gear pieces displays it under the pill filter.
    const Case cases[] = {
        {"empty bag", 0, "all", 0, 24, true},
        {"30 gear, pills shown", 30, "pill", 0, 24, true},
        {"7 shown", 7, "all", 7, 17, false},
        {"25 shown", 25, "all", 25, 0, false},
    };
    for (const Case& c : cases) {
        panels->items.clear();
        // Uids start at 100 and do not repeat; grades cycle through 0 to 4 and enhancement levels
        // through 0 to 15.
        for (int i = 0; i < c.gear; ++i) panels->items.push_back(mock_gear(100 + i, "ring", 1, i % 5, i % 16));
        panels->_bag_filter = c.filter;
        panels->refresh();
        frame();
        size_t filled = 0, empty = 0;
        // The conditional yields one of the two counters itself, so the increment applies to
        // whichever it picked.
        for (QuilIconCell* cell : cells()) (cell->look().empty ? empty : filled)++;
        EXPECT_EQ(filled, c.filled) << c.what;
        EXPECT_EQ(empty, c.empty) << c.what;
        EXPECT_EQ(has_text("Chưa có vật phẩm loại này."), c.message) << c.what;
        EXPECT_TRUE(has_text(std::to_string(c.gear) + " / 60 ô")) << c.what;
    }
}

TEST_F(Bag, TabsAndSortingRebuildAndShowTheirState) {
    // No refresh is called here: a click on a tab rebuilds the page by itself, unlike writing
    // _bag_filter directly.
    tap(*button("Đan dược"));
    EXPECT_EQ(panels->_bag_filter, "pill");
    EXPECT_EQ(shown_labels().size(), 3u);
    tap(*button("Tất cả"));
    tap(*button("Sắp xếp"));
    EXPECT_TRUE(panels->_bag_sorted);
    // The button's own caption carries the sorted state, so from here on it is found only under
    // the text with the tick.
    ASSERT_NE(button("Sắp xếp ✓"), nullptr);
    const std::vector<std::string> labels = shown_labels();
    ASSERT_EQ(labels.size(), 14u);
    // The ring with uid 24 has grade 4 as well, so it is the label that puts the weapon ahead of
    // it.
    EXPECT_EQ(labels.front(), QuilItemText::label(*panels->items[6])) << "the grade-4 weapon leads the gear";
    EXPECT_EQ(labels.back(), "Hồi Linh Đan x18") << "pills come last";
}

// Sorted, gear comes first, then other items, then pills. Among the rings grade 4 leads; uids 2
// and 5 tie in both grade and label and so keep their bag order, which gives 4, 2, 5, 3, 1.
TEST(BagRules, SortingByCategoryThenGradeThenLabelKeepsTies) {
    QuilInventory items = {
        eng::make_json_ref({{"uid", 1}, {"def", "hp_potion"}, {"name", "B"}}),
        eng::make_json_ref({{"uid", 2}, {"slot", "ring"}, {"grade", 1}, {"name", "A"}}),
        eng::make_json_ref({{"uid", 3}, {"def", "stone"}, {"name", "C"}}),
        eng::make_json_ref({{"uid", 4}, {"slot", "ring"}, {"grade", 4}, {"name", "Z"}}),
        eng::make_json_ref({{"uid", 5}, {"slot", "ring"}, {"grade", 1}, {"name", "A"}}),
        eng::make_json_ref(Json(42)),
        nullptr,
    };
    auto uids = [](const std::vector<const Json*>& shown) {
        std::vector<int> out;
        for (const Json* it : shown) out.push_back(eng::read_int(*it, "uid"));
        return out;
    };
    // Without sorting the bag's order stays as it is. The bare number 42 and the null entry are
    // dropped in either mode, so callers get pointers to real records only.
    EXPECT_EQ(uids(QuilBagRules::shown_items(items, "all", false)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(uids(QuilBagRules::shown_items(items, "all", true)), (std::vector<int>{4, 2, 5, 3, 1}));
    EXPECT_EQ(uids(QuilBagRules::shown_items(items, "gear", true)), (std::vector<int>{4, 2, 5}));
    // Membership in the two filters comes from the record: the potion counts as a pill by its def,
    // while the entries with a slot are the gear.
    EXPECT_EQ(uids(QuilBagRules::shown_items(items, "pill", false)), (std::vector<int>{1}));
}

TEST(BagRules, FindItemLooksInTheBagThenTheWornGear) {
    JsonRef bag_ring = eng::make_json_ref({{"uid", 7}, {"slot", "ring"}});
    JsonRef worn_sword = eng::make_json_ref({{"uid", "31"}, {"slot", "weapon"}});
    // The same ring sits in the bag and on the player, as the fixture's robe, head and ring do.
    // Comparing pointers below shows that the shared record itself is returned and not a copy.
    const QuilInventory items = {bag_ring};
    // An empty slot can be present with a null record, so the search has to step over it on its
    // way to the others.
    const QuilEquipped equipped = {{"weapon", worn_sword}, {"head", nullptr}, {"ring", bag_ring}};
    EXPECT_EQ(QuilBagRules::find_item(items, equipped, 7), bag_ring.get());
    // Ids match across JSON types in both directions: "7" finds the number 7, and 31 finds the
    // string "31".
    EXPECT_EQ(QuilBagRules::find_item(items, equipped, "7"), bag_ring.get());
    EXPECT_EQ(QuilBagRules::find_item(items, equipped, 31), worn_sword.get());
    EXPECT_EQ(QuilBagRules::find_item(items, equipped, 99), nullptr);
    // A null id means nothing is selected, so it must not match the empty head slot.
    EXPECT_EQ(QuilBagRules::find_item(items, equipped, nullptr), nullptr);
    EXPECT_TRUE(QuilBagRules::is_worn(equipped, 7.0));
    EXPECT_FALSE(QuilBagRules::is_worn(equipped, 8));
}

TEST(BagRules, EnhancementPreviewOfATierZeroWeapon) {
    QuilDefs::set_paths(std::string(QUIL_RESOURCE_DIR) + "/data/defs.json", "");
    QuilDefs::reload_for_tests();
    auto weapon = [](int e) { return Json{{"slot", "weapon"}, {"tier", 0}, {"enhance", e}}; };
    const QuilInventory none;
    // The two bags differ only in the key that holds the amount, qty or count. Both have to read
    // as three charms.
    const QuilInventory by_qty = {eng::make_json_ref({{"def", "ho_van_phu_5_10"}, {"qty", 3}})};
    const QuilInventory by_count = {eng::make_json_ref({{"def", "ho_van_phu_5_10"}, {"count", 3}})};
    struct Case {
        int enhance;
        const QuilInventory* bag;
        const char *chance, *cost, *risk;
    };
    // A null text is not checked in that row. The charm ho_van_phu_5_10 helps at +5 but not at
    // +10, where the same bag is reported as having none. The floor named in the risk line also
    // moves, from +5 to +10.
    const Case cases[] = {
        {0, &none, "Luyện khí +0 → +1 · 100%", "1 Linh Văn Thạch · 22 LT", "thất bại không rớt cấp"},
        {5, &none, "Luyện khí +5 → +6 · 65%", "2 Linh Văn Thạch · 394 LT",
         "thất bại rớt 1 cấp (sàn +5) · chưa có Hộ Văn Phù"},
        {5, &by_qty, nullptr, nullptr, "thất bại rớt 1 cấp (sàn +5) · Hộ Văn Phù x3 cứu rớt"},
        {5, &by_count, nullptr, nullptr, "thất bại rớt 1 cấp (sàn +5) · Hộ Văn Phù x3 cứu rớt"},
        {10, &none, nullptr, "4 Linh Văn Thạch + 1 Thiên Tinh Sa · 1039 LT",
         "thất bại rớt 1 cấp (sàn +10) · chưa có Hộ Văn Phù"},
        {10, &by_qty, nullptr, nullptr, "thất bại rớt 1 cấp (sàn +10) · chưa có Hộ Văn Phù"},
    };
    for (const Case& c : cases) {
        const QuilBagRules::EnhanceLines l = QuilBagRules::enhance_lines(weapon(c.enhance), *c.bag);
        if (c.chance) {
            EXPECT_EQ(l.chance, c.chance);
        }
        if (c.cost) {
            EXPECT_EQ(l.cost, c.cost);
        }
        EXPECT_EQ(l.risk, c.risk) << c.enhance;
    }
    // The extra material starts at +10: the table above asks for one there, while +9 does not
    // mention it.
    EXPECT_EQ(QuilBagRules::enhance_lines(weapon(9), none).cost.find("Thiên Tinh Sa"), std::string::npos);
    QuilDefs::reload_for_tests();
}

TEST(BagRules, ComparisonAndLineAdvances) {
    auto gear = [](Json uid, Json stats) { return eng::make_json_ref({{"uid", uid}, {"slot", "ring"}, {"stats", stats}}); };
    const QuilEquipped worn = {{"ring", gear(1, {{"atk", 50}, {"def", 10}, {"hp", 100}})}};
    // Each stat shows the new value minus the worn one: 55 - 50 gives +5 and 8 - 10 gives -2.
    // Equal hp is left out, and mp, which the worn ring lacks, counts from 0 and gives +3.
    EXPECT_EQ(QuilBagRules::compare_text(*gear(2, {{"atk", 55}, {"def", 8}, {"hp", 100}, {"mp", 3}}), worn),
              "So với đang mặc: Công kích +5 · Phòng ngự -2 · Linh lực +3");
    EXPECT_EQ(QuilBagRules::compare_text(*gear(2, {{"atk", 50}, {"def", 10}, {"hp", 100}}), worn), "");
    // The uid "1" is text here and a number on the worn ring, yet it is the same piece. It gives
    // no comparison although its atk differs.
    EXPECT_EQ(QuilBagRules::compare_text(*gear("1", {{"atk", 90}}), worn), "") << "the worn piece itself";
    // Nothing is worn in the head slot, so there is nothing to compare with and the text is empty.
    EXPECT_EQ(QuilBagRules::compare_text(*eng::make_json_ref({{"uid", 3}, {"slot", "head"}}), worn), "");

    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "đ";  // two bytes each: code points count, not bytes
    // Sixty characters take 34 and one more takes 46. Cut to 60 bytes the string has 30 characters
    // and takes 19; at 62 bytes it has 31 and takes 34. The byte counts are even so that no
    // character is split.
    EXPECT_EQ(QuilBagRules::detail_advance(sixty), 34.0f);
    EXPECT_EQ(QuilBagRules::detail_advance(sixty + "a"), 46.0f);
    EXPECT_EQ(QuilBagRules::detail_advance(sixty.substr(0, 60)), 19.0f);
    EXPECT_EQ(QuilBagRules::detail_advance(sixty.substr(0, 62)), 34.0f);
    // Milestone lines break later: 72 bytes are 36 characters and still take 15, while the 37th
    // raises it to 28.
    EXPECT_EQ(QuilBagRules::milestone_advance(sixty.substr(0, 72)), 15.0f);
    EXPECT_EQ(QuilBagRules::milestone_advance(sixty.substr(0, 74)), 28.0f);
}

TEST_F(Bag, WornWeaponFromTheWornColumnShowsItsBlockAndUnequips) {
    // The worn column's first cell is the weapon slot.
    click(body_point({8 + 38, 222 + 32 + 24}));
    frame();
    // Uid 31 is in the equipment but not in the bag, so the popup below can be filled only by
    // looking through the worn gear as well.
    ASSERT_EQ(selection(), "31");
    EXPECT_TRUE(has_text("Linh văn viên mãn +15 ✦"));
    EXPECT_NE(button("Bán"), nullptr);
    EXPECT_FALSE(has_text_containing("So với đang mặc")) << "the worn piece is not compared with itself";
    EXPECT_EQ(button("Trang bị pháp bảo"), nullptr);
    tap(*button("Tháo pháp bảo"));
    ASSERT_EQ(emitted.size(), 1u);
    // Taking a piece off names the slot, while equipping, enhancing and selling name the uid.
    EXPECT_EQ(emitted[0], (Json{{"kind", "unequip"}, {"slot", "weapon"}}));
    EXPECT_EQ(selection(), "31") << "an action leaves the popup as it is";
}

TEST_F(Bag, BagGearEquipsEnhancesAndSellsWithItsNumericUid) {
    select_cell("Hài");  // the +6 boots, worn by nobody
    eng::Button* equip = button("Trang bị pháp bảo");
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->style(eng::ButtonState::Normal).bg, QuilStyle::GOLD) << "an accent button";
    tap(*equip);
    // The popup still shows the boots after the equip action. The rate is read from the
    // definitions, so a change to the data does not break this line.
    EXPECT_TRUE(has_text("Luyện khí +6 → +7 · " + std::to_string(QuilDefs::enhance_rate(6)) + "%"));
    ASSERT_NE(enhance_button(), nullptr);
    tap(*enhance_button());
    tap(*button("Bán"));
    ASSERT_EQ(emitted.size(), 3u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "equip"}, {"uid", 25}}));
    // The controller forwards a uid as it came, so the type emitted here is the one that ends up
    // in the server message.
    EXPECT_TRUE(emitted[0]["uid"].is_number());
    EXPECT_EQ(emitted[1], (Json{{"kind", "enhance"}, {"uid", 25}}));
    EXPECT_EQ(emitted[2], (Json{{"kind", "sell"}, {"uid", 25}}));
}

TEST_F(Bag, PillsMaterialsAndTheElementReversal) {
    panels->items.push_back(stack(17, "nghich_ngu_hanh_dan", "Nghịch Ngũ Hành Đan", 1, 3));
    panels->refresh();
    frame();
    select_cell("Nghịch Ngũ Hành Đan");
    EXPECT_TRUE(has_text("Đổi hệ thành:"));
    // This pill needs an element, so five element buttons stand in place of the plain use button.
    EXPECT_EQ(button("Sử dụng"), nullptr);
    const char* elements[] = {"Kim", "Mộc", "Thủy", "Hỏa", "Thổ"};
    for (const char* e : elements) tap(*button(e));
    ASSERT_EQ(emitted.size(), 5u);
    // Elements are numbered from 1 in the order of the buttons, so the first button sends 1 and
    // the fifth sends 5.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(emitted[size_t(i)], (Json{{"kind", "use_item"}, {"uid", 17}, {"element", i + 1}}));

    emitted.clear();
    select_cell("Hồi Huyết Đan");
    tap(*button("Sử dụng"));
    // An ordinary pill is emitted without an element; the controller fills in 0 when it builds the
    // message.
    EXPECT_EQ(emitted.back(), (Json{{"kind", "use_item"}, {"uid", 11}}));

    // A material can only be sold: using, wearing, taking off and enhancing must all be missing
    // from its popup.
    select_cell("Thiên Tinh Sa");
    EXPECT_NE(button("Bán"), nullptr);
    for (const char* other : {"Sử dụng", "Trang bị pháp bảo", "Tháo pháp bảo"}) EXPECT_EQ(button(other), nullptr) << other;
    EXPECT_EQ(enhance_button(), nullptr);
}

TEST_F(Bag, ComparisonShowsOnlyWhileTheStackEndsHighEnough) {
    // The two weapons differ in their enhancement level, and both get the same atk below, so it is
    // the height of the text above that decides whether the comparison is shown.
    panels->items = {mock_gear(40, "weapon", 0, 1, 0), mock_gear(41, "weapon", 0, 1, 7)};
    panels->equipped = {{"weapon", mock_gear(31, "weapon", 5, 3, 15)}};  // no set resonance line
    (*panels->items[0])["stats"]["atk"] = 200;
    (*panels->items[1])["stats"]["atk"] = 200;
    panels->refresh();
    frame();
    select_cell(QuilItemText::label(*panels->items[0]));
    // A difference of +10 from 200 means the worn weapon has an atk of 190.
    EXPECT_TRUE(has_text("So với đang mặc: Công kích +10")) << "a plain +0 piece leaves room";
    select_cell(QuilItemText::label(*panels->items[1]));
    EXPECT_FALSE(has_text_containing("So với đang mặc")) << "the aura line pushes the stack past 306 px";
}

TEST_F(Bag, MilestonesAndTheSetResonanceOfTheWornGear) {
    click(body_point({8 + 38, 222 + 32 + 24}));  // the worn +15 weapon
    frame();
    EXPECT_TRUE(has_text("✦ Linh văn pháp bảo"));
    const std::vector<QuilMilestoneLine> lines = QuilDefs::linh_van_lines(*panels->equipped["weapon"]);
    // Fatal, because the last of the three lines is indexed below. The texts come from the
    // definitions, so only the tick and the level in front of them are fixed here.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(has_text("✓ +5: " + lines[0].text));
    EXPECT_TRUE(has_text("✓ +15: " + lines[2].text));
    const QuilSetResonance set = QuilDefs::set_resonance(panels->equipped_json());
    // The resonance line needs at least two matching pieces. Without this check a change to the
    // worn set would show up only as a missing label.
    ASSERT_GE(set.count, 2);
    EXPECT_TRUE(has_text_containing("Cộng hưởng bộ " + eng::read_str(QuilDefs::tier_def(set.tier), "setName") + ": " +
                                    std::to_string(set.count) + " món"));
}

TEST_F(Bag, ServerAnswersRebuildTheSameSelection) {
    select_cell("Hài");
    (*panels->items[10])["enhance"] = 7;  // the boots came back one level up
    // The record was changed in place under the same uid, and the selection holds just the uid, so
    // a refresh is enough to show the new level.
    panels->refresh();
    frame();
    EXPECT_TRUE(has_text_containing("Luyện khí +7 → +8"));
    // Entry 10 is the boots: six stacks come first, then uids 21 to 24. They are not worn either,
    // so after this the selected uid finds nothing and the popup has to go.
    panels->items.erase(panels->items.begin() + 10);  // then sold
    panels->refresh();
    frame();
    EXPECT_EQ(panels->_item_popup_rect, eng::Rect2{});
    EXPECT_EQ(button("Bán"), nullptr);
}

TEST_F(Bag, PageRowSwitchesInPlace) {
    select_cell("Hài");
    // A preview other than the default, so that its reset on entering the wardrobe can be seen.
    panels->_skin_preview = "vip_kim_o";
    tap(*button("Nhân vật"));
    EXPECT_EQ(panels->_open_kind, "character");
    EXPECT_TRUE(panels->_selected_uid.is_null()) << "the row lies outside the popup: its press closed it";
    panels->switch_to("inventory");
    frame();
    tap(*button("Trang phục"));
    EXPECT_EQ(panels->_open_kind, "skin");
    // The fallback "?" tells an unset preview from one that is set to the empty default skin; only
    // the latter passes.
    EXPECT_EQ(panels->_skin_preview.value_or("?"), "") << "the wardrobe opens on the worn (default) skin";
    panels->open_panel("inventory");
    frame();
    EXPECT_TRUE(panels->_selected_uid.is_null()) << "coming back through the menu clears it";
}

TEST_F(Bag, CardShowsThePlayer) {
    EXPECT_TRUE(has_text("◆ Linh Thạch  " + QuilStyle::fmt_num(123456)));
    EXPECT_TRUE(has_text("Tiêu Dao · Lv50"));
    EXPECT_TRUE(has_text(QuilDefs::realm_text("", 50)));
    EXPECT_TRUE(has_text("Lực Chiến: 8800"));
    for (const char* s : {"Công 320", "Thủ 140", "Khí Huyết 5200", "Linh Lực 2100", "Trang bị đang mặc"}) {
        EXPECT_TRUE(has_text(s)) << s;
    }
    // The worn cells are told from the bag's by their height, below 60. A change to either cell
    // size has to keep that limit between them.
    std::vector<std::string> worn;  // the worn column's captions, in slot order
    walk(*panels->_body, [&](eng::Node& n) {
        auto* c = dynamic_cast<QuilIconCell*>(&n);
        if (c && c->size().y < 60) worn.push_back(c->caption() + "|" + c->tooltip());
    });
    // Fatal, since the captions are paired with SLOT_ORDER by index below.
    ASSERT_EQ(worn.size(), QuilDefs::SLOT_ORDER.size());
    EXPECT_EQ(worn[0], "Vũ khí|Vũ khí: " + QuilItemText::label(*panels->equipped["weapon"]));
    for (size_t i = 0; i < worn.size(); ++i) {
        // Nothing is worn in this slot, so its cell must stay in the column and say that it is
        // empty.
        if (QuilDefs::SLOT_ORDER[i] == "backart") {
            EXPECT_EQ(worn[i], "Sau lưng|" + std::string(QuilDefs::slot_name("backart")) + ": trống");
        }
    }
    // Without a player record the card falls back to a general name, level 0 and no stones, and
    // the page must still build.
    panels->self_state = nullptr;
    panels->refresh();
    frame();
    EXPECT_TRUE(has_text("Đạo hữu · Lv0"));
    EXPECT_TRUE(has_text("◆ Linh Thạch  0"));
}

}  // namespace
