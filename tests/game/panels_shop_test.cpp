// The shop on a real host driven through the input router: the items tab from the packaged
// document, from the built-in list and from a user document with odd entries; the gear tab's
// tier, grade, heading and rows, and which tab, tier and grade survive closing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/texture_rect.h"
#include "engine/ui/touch_scroll.h"
#include "game/panels/quil_shop_page.h"
#include "defs_test_docs.h"
#include "panels_page_query.h"
#include "panels_test_support.h"
#include "support/temp_dir.h"

using eng::Json;

namespace {

// The id is the first of "item", "id" and "def" that holds text, so a numeric "item" of 5 falls
// through to "def". An entry with none of them has an empty id.
TEST(ShopRules, EntryIdsAndIcons) {
    const struct {
        Json entry;
        const char* id;
    } ids[] = {
        {{{"item", "a"}, {"id", "b"}, {"def", "c"}}, "a"},
        {{{"id", "b"}, {"def", "c"}}, "b"},
        {{{"def", "c"}}, "c"},
        {{{"item", 5}, {"def", "c"}}, "c"},
        {Json::object(), ""},
    };
    for (const auto& c : ids) EXPECT_EQ(QuilShopPage::entry_id(c.entry), c.id) << c.entry.dump();
    // Families of ids share one picture, as pill_truc_co uses pill.png, while do_kiep_phu has a
    // file of its own. An id with a slash, or an empty one, gives no path, so an id from a
    // document cannot lead out of the items folder.
    const struct {
        const char* id;
        std::optional<std::string> path;
    } icons[] = {
        {"pill_truc_co", "assets/items/pill.png"},
        {"hp_potion_s", "assets/items/potion_hp.png"},
        {"mp_potion_l", "assets/items/potion_mp.png"},
        {"enhance_stone", "assets/items/stone_enhance.png"},
        {"do_kiep_phu", "assets/items/do_kiep_phu.png"},
        {"../x", std::nullopt},
        {"a/b", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : icons) EXPECT_EQ(QuilShopPage::icon_path(c.id), c.path) << c.id;
}

class Shop : public panels_test::PanelsFixture {
protected:
    Shop() { actions = panels->action.connect([this](const Json& a) { emitted.push_back(a); }); }
    // Closing first makes each call a fresh opening, so whatever a test still finds afterwards was
    // kept by the host and not by the page. The default level of 35 is what selects gear tier 3.
    void open(Json state = {{"level", 35}, {"stones", 4200}}) {
        panels->self_state = eng::make_json_ref(std::move(state));
        panels->close();
        panels->open_panel("shop");
        frame();
    }
    eng::Node& body() { return *panels->_body; }
    // Null while the other tab is showing, because each tab builds a list under its own name.
    eng::Node* list(const char* name) { return body().find_child(name, eng::FindMode::Direct); }
    /** The rows of a list, in order. */
    std::vector<eng::Node*> rows(const char* name) {
        std::vector<eng::Node*> out;
        eng::Node* l = list(name);
        // A missing list gives no rows, and children of the list that are not a column are passed
        // over. The pointers belong to the page as it stands, so rows are fetched again after a
        // tap that rebuilds it.
        for (size_t i = 0; l && i < l->child_count(); ++i) {
            if (auto* column = dynamic_cast<eng::VBoxContainer*>(l->child(i))) {
                for (size_t j = 0; j < column->child_count(); ++j) out.push_back(column->child(j));
            }
        }
        return out;
    }
    void tap(eng::Control& c) { click(c.global_rect().center()); }

    std::vector<Json> emitted;
    eng::Connection actions;
};

TEST_F(Shop, PackagedItemsTab) {
    open();
    EXPECT_NE(panels_test::label_with(body(), "Linh Thạch của đạo hữu: 4200"), nullptr);
    EXPECT_TRUE(panels_test::is_accent(*panels_test::button_with(body(), "Đan dược · Vật phẩm")));
    const auto shown = rows("shop_items");
    // Stops here on a wrong count, since the lines below use shown[0].
    ASSERT_EQ(shown.size(), QuilDefs::shop_items().size());
    auto icons = panels_test::all_of<eng::TextureRect>(*shown[0]);
    ASSERT_EQ(icons.size(), 1u);
    // Compares texture ids: asking the style kit for the same path gives the picture that the row
    // should hold.
    EXPECT_EQ(icons[0]->picture().texture.id, QuilStyle::tex("assets/items/potion_hp.png").id);
    EXPECT_NE(panels_test::label_with(*shown[0], "50 Linh Thạch"), nullptr);
    tap(*panels_test::button_with(*shown[0], "Mua"));
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "buy"}, {"item", "hp_potion_s"}, {"qty", 1}}));
}

TEST_F(Shop, BuiltInListWithoutADocument) {
    // Has to come before open(), because the page reads the item list while building. The next
    // fixture points QuilDefs back at the packaged data in its constructor.
    test_defs::use_no_doc();
    open();
    const auto shown = rows("shop_items");
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_NE(panels_test::label_with(*shown[0], "Đan Hồi Huyết"), nullptr);
    tap(*panels_test::button_with(*shown[0], "Mua"));
    ASSERT_EQ(emitted.size(), 1u);
    // The built-in list has ids of its own: its first potion is potion_hp, where the packaged
    // document has hp_potion_s.
    EXPECT_EQ(emitted[0], (Json{{"kind", "buy"}, {"item", "potion_hp"}, {"qty", 1}}));
}

TEST_F(Shop, UserDocumentEntriesNameNoFileAndSkipNonRecords) {
    // Declared first so that the directory outlives every use of the document inside it.
    test::TempDir dir;
    const auto doc = dir / "defs.json";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before use_docs reads it.
    std::ofstream(doc) << R"({"shop": [{"item": "../x", "name": "Lạ", "price": 5}, 7, {"def": "la_ban"},
                                       {"item": "enhance_huge", "price": 1e300}]})";
    // With the packaged path missing, the rows can come only from the user document.
    test_defs::use_docs(test_defs::missing(), doc.string());
    open();
    const auto shown = rows("shop_items");
    // Four entries less the bare 7 leave three, so index 1 is la_ban and index 2 is enhance_huge.
    ASSERT_EQ(shown.size(), 3u) << "the number is skipped";
    EXPECT_TRUE(panels_test::all_of<eng::TextureRect>(*shown[0]).empty()) << "a climbing id names no picture";
    EXPECT_NE(panels_test::label_with(*shown[1], "la_ban"), nullptr) << "no name: the id";
    EXPECT_NE(panels_test::label_with(*shown[1], "0 Linh Thạch"), nullptr);
    // The picture goes by the start of the id, so this made-up enhance item still has one, and its
    // huge price does not cost it the row.
    EXPECT_EQ(panels_test::all_of<eng::TextureRect>(*shown[2]).size(), 1u);
    tap(*panels_test::button_with(*shown[0], "Mua"));
    EXPECT_EQ(emitted.back(), (Json{{"kind", "buy"}, {"item", "../x"}, {"qty", 1}})) << "the server judges the id";
    test_defs::use_docs(QUIL_RESOURCE_DIR "/data/defs.json", "");
}

TEST_F(Shop, GearTabChoosesTheRealmTierAndKeepsTheChoice) {
    open();
    tap(*panels_test::button_with(body(), "Trang bị theo cảnh giới"));
    frame();
    EXPECT_EQ(panels->_shop_tab, "gear");
    // Picked from the character's level: 35 gives tier 3 here, and level 5 gives tier 0 in the
    // next test.
    EXPECT_EQ(panels->_gear_tier, 3);
    EXPECT_NE(panels_test::label_with(body(), "Bộ Tử Phủ · Bảo Khí · Phàm"), nullptr);
    const auto shown = rows("shop_gear");
    ASSERT_EQ(shown.size(), QuilDefs::SLOT_ORDER.size());
    EXPECT_NE(panels_test::label_with(*shown[0], "3520 Linh Thạch"), nullptr);
    EXPECT_NE(panels_test::label_with(*shown[0], QuilDefs::gear_item_name(3, "weapon")), nullptr);

    const std::string realm7 = eng::read_str(QuilDefs::tier_def(7), "realm");
    // The lock marks a tier above the character's level but does not stop the choice. Tier 7 needs
    // level 70, and at level 35 its gear can still be bought ahead, as the last check shows.
    tap(*panels_test::button_with(body(), realm7 + " 🔒"));
    frame();
    panels->close();
    open();
    EXPECT_EQ(panels->_gear_tier, 7) << "tab and tier are kept";
    // Looked up again because closing and opening has built a new page.
    eng::Button* chosen = panels_test::button_with(body(), realm7 + " 🔒");
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(panels_test::is_accent(*chosen));
    EXPECT_NE(panels_test::label_containing(body(), " · 🔒 cần Lv70 (" + realm7 + ") mới mặc được, mua trước vẫn được"),
              nullptr);
    // A locked tier not chosen has muted text; an open one does not.
    const std::string realm8 = eng::read_str(QuilDefs::tier_def(8), "realm");
    EXPECT_EQ(panels_test::button_with(body(), realm8 + " 🔒")->font_color(eng::ButtonState::Normal), QuilStyle::MUTED);
    EXPECT_EQ(panels_test::button_with(body(), eng::read_str(QuilDefs::tier_def(0), "realm"))->font_color(
                  eng::ButtonState::Normal),
              QuilStyle::INK);
    tap(*panels_test::button_with(*rows("shop_gear")[0], "Mua"));
    ASSERT_FALSE(emitted.empty());
    // No grade button was pressed, so grade 0 is sent.
    EXPECT_EQ(emitted.back(), (Json{{"kind", "buy_gear"}, {"tier", 7}, {"slot", "weapon"}, {"grade", 0}}));
}

TEST_F(Shop, GradeButtonsColourTheRows) {
    // Set before the panel opens, so the page comes up on the gear tab without a press.
    panels->_shop_tab = "gear";
    open({{"level", 5}});
    EXPECT_EQ(panels->_gear_tier, 0);
    tap(*panels_test::button_with(body(), std::string(QuilDefs::grade_name(3))));
    frame();
    EXPECT_EQ(panels->_gear_grade, 3);
    const auto shown = rows("shop_gear");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(dynamic_cast<eng::Panel*>(shown[0])->style().border_color, QuilDefs::grade_color(3));
    // Rows follow SLOT_ORDER, so row 12 must show the price of slot 12 at the chosen tier 0 and
    // grade 3.
    EXPECT_NE(panels_test::label_with(*shown[12], std::to_string(QuilDefs::gear_price(0, 3, QuilDefs::SLOT_ORDER[12])) +
                                                      " Linh Thạch"),
              nullptr);
    tap(*panels_test::button_with(*shown[0], "Mua"));
    EXPECT_EQ(emitted.back(), (Json{{"kind", "buy_gear"}, {"tier", 0}, {"slot", "weapon"}, {"grade", 3}}));
    const eng::Button* other = panels_test::button_with(body(), std::string(QuilDefs::grade_name(1)));
    // A grade that is not chosen still writes its name in its own colour, here grade 1 while 3 is
    // chosen.
    EXPECT_EQ(other->font_color(eng::ButtonState::Normal), QuilDefs::grade_color(1));
}

}  // namespace
