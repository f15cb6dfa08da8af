// The page helpers: cards, one-line labels, named touch lists and text rows.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "panels_test_support.h"

namespace {

// Each test builds widgets straight into the body of an open panel and inspects them through the
// pointers the helpers return, so other children of the body do not affect the checks.
class Kit : public panels_test::PanelsFixture {
protected:
    void SetUp() override { panels->open_panel("nowhere"); }
    eng::Control& body() { return *panels->_body; }
};

TEST_F(Kit, CardClipsAndFitLabelShowsOneLine) {
    eng::Panel* card = QuilPanelKit::card(body(), {10, 10, 300, 200});
    EXPECT_TRUE(card->clips_contents());
    EXPECT_EQ(card->rect(), (eng::Rect2{10, 10, 300, 200}));
    eng::Label* l = QuilStyle::label(*card, "Một dòng chữ rất dài không thể nằm gọn trong chiếc hộp nhỏ này", 18);
    QuilPanelKit::fit_label(*l, 120, 28);
    frame();
    // The line count includes wrapped lines that the box hides. Without this check, the height
    // check below would also pass for a text that was short enough never to be cut.
    EXPECT_GT(l->line_count(), 1);
    EXPECT_FLOAT_EQ(l->content_height(), l->line_height()) << "only the first line shows";
    EXPECT_EQ(l->size(), (eng::Vec2{120, 28}));
}

TEST_F(Kit, ListsAreNamedTouchListsWithAColumnInside) {
    // The helper returns the inner column, not the list. The list, which carries the name and the
    // rectangle, is reached as the column's parent.
    eng::VBoxContainer* column = QuilPanelKit::vscroll(*panels, body(), {20, 30, 400, 300}, 360, "quests");
    auto* list = dynamic_cast<eng::TouchScroll*>(column->parent());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name(), "quests");
    EXPECT_EQ(list->rect(), (eng::Rect2{20, 30, 400, 300}));
    EXPECT_EQ(column->separation(), 8.0f);
    EXPECT_EQ(column->custom_minimum_size().x, 360.0f);

    eng::VBoxContainer* whole = QuilPanelKit::scroll_vbox(*panels, body(), "laws");
    auto* whole_list = dynamic_cast<eng::TouchScroll*>(whole->parent());
    ASSERT_NE(whole_list, nullptr);
    // No rectangle is passed here, so these numbers pin the helper's own: the list spans y 8 to
    // 516, and its column is 32 px narrower than its 764.
    EXPECT_EQ(whole_list->rect(), (eng::Rect2{0, 8, 764, 508}));
    EXPECT_EQ(whole->separation(), 10.0f);
    EXPECT_EQ(whole->custom_minimum_size().x, 732.0f);
}

TEST_F(Kit, TextRowPlacesItsTextsAfterAnIconOnlyWhenThePictureExists) {
    struct Case {
        const char* icon;
        bool has_icon;
        float text_x;
    };
    // A path to a missing picture must give the same row as an empty path: the text moves back
    // from x 88 to x 16, leaving no gap where the icon would be.
    const Case cases[] = {
        {"assets/items/pill.png", true, 88},
        {"assets/items/no_such_picture.png", false, 16},
        {"", false, 16},
    };
    for (const Case& c : cases) {
        eng::Panel* row = QuilPanelKit::text_row(body(), "Luật thứ nhất", "Nội dung", QuilStyle::GOLD, c.icon);
        EXPECT_EQ(row->size(), QuilPanelKit::ROW_SIZE) << c.icon;
        EXPECT_TRUE(row->clips_contents());
        bool icon = false;
        // Stays -1 until the first label in child order sets it; later labels are ignored. A row
        // without labels therefore fails in every case.
        float text_x = -1;
        for (size_t i = 0; i < row->child_count(); ++i) {
            if (dynamic_cast<eng::TextureRect*>(row->child(i))) icon = true;
            if (auto* l = dynamic_cast<eng::Label*>(row->child(i)); l && text_x < 0) text_x = l->position().x;
        }
        EXPECT_EQ(icon, c.has_icon) << c.icon;
        EXPECT_EQ(text_x, c.text_x) << c.icon;
        row->queue_free();
    }
}

TEST_F(Kit, AGrowingTextRowShowsItsWholeBodyAndAFixedOneCutsIt) {
    struct Case {
        const char* body;
        QuilPanelKit::RowFit fit;
        bool taller;
    };
    // ROW_SIZE is the smallest height, not just the default: four lines grow the row, the same
    // text under Fixed does not, and one line under Grow neither grows nor shrinks it.
    const Case cases[] = {
        {"Dòng một.\nDòng hai.\nDòng ba.\nDòng bốn: chi phí của chiêu.", QuilPanelKit::RowFit::Grow, true},
        {"Dòng một.\nDòng hai.\nDòng ba.\nDòng bốn: chi phí của chiêu.", QuilPanelKit::RowFit::Fixed, false},
        {"Một dòng.", QuilPanelKit::RowFit::Grow, false},
    };
    for (const Case& c : cases) {
        eng::Panel* row = QuilPanelKit::text_row(body(), "Luật", c.body, QuilStyle::GOLD, {}, c.fit);
        // Relies on text_row adding the body text as its last child; a child added after it would
        // break this lookup.
        const auto* text = dynamic_cast<const eng::Label*>(row->child(row->child_count() - 1));
        ASSERT_NE(text, nullptr);
        const float shown_to = text->position().y + text->size().y;
        EXPECT_EQ(row->size().y > QuilPanelKit::ROW_SIZE.y, c.taller) << c.body;
        EXPECT_EQ(row->custom_minimum_size(), row->size()) << "the list lays it out at its size";
        if (c.taller) {
            // At least, not exactly, four: the text has three line breaks, and a long line may
            // wrap further.
            EXPECT_GE(text->size().y, 4 * text->line_height()) << "four lines in the box";
            EXPECT_LE(shown_to, row->size().y) << "inside the row";
        } else {
            EXPECT_EQ(row->size(), QuilPanelKit::ROW_SIZE);
        }
        row->queue_free();
    }
}

}  // namespace
