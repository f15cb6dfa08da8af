// The skills, laws and passive-book pages of a level-40 sword-branch player holding two books,
// drawn through the panel capture rig at 1280 x 720 and written as PNG pictures; pixel checks of
// the branch emblem, a skill icon and the chosen book slot's highlight; the books' list also
// scrolled to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/touch_scroll.h"
#include "game/panels/quil_congphap_page.h"
#include "game/panels/quil_panel_kit.h"
#include "panels_capture_rig.h"

namespace {

bool near(eng::Color a, eng::Color b, float tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

/** The first control under the panels' body for which pred holds. */
const eng::Control* find(const QuilPanels& panels, const std::function<bool(eng::Node&)>& pred) {
    const eng::Control* found = nullptr;
    std::function<void(eng::Node&)> walk = [&](eng::Node& n) {
        if (!found && pred(n)) found = dynamic_cast<const eng::Control*>(&n);
        for (size_t i = 0; !found && i < n.child_count(); ++i) walk(*n.child(i));
    };
    walk(*panels._body);
    return found;
}

/** The row holding the label that starts with text. */
const eng::Control* row_of(const QuilPanels& panels, std::string_view text) {
    const eng::Control* label = find(panels, [&](eng::Node& n) {
        auto* l = dynamic_cast<eng::Label*>(&n);
        return l && l->text().rfind(text, 0) == 0;
    });
    return label ? dynamic_cast<const eng::Control*>(label->parent()) : nullptr;
}

TEST(CultivationCapture, SkillsLawsAndBooks) {
    panels_test::CaptureRig rig;
    ASSERT_TRUE(rig.open(1280));
    QuilPanels& panels = *rig.panels;
    panels.self_state = eng::make_json_ref(eng::Json{
        {"level", 40}, {"sect", 3}, {"branch", 1}, {"name", "Đạo hữu"},
        {"congphap", {"cp_huyet_sat", nullptr, nullptr}},
        {"congphapOwned", {{"cp_huyet_sat", {{"grade", 2}, {"tang", 4}, {"exp", 120}}},
                           {"cp_thanh_phong", {{"grade", 1}, {"tang", 1}}}}}});

    panels.open_panel("skills");
    rig.render_to("skills_sword.png");
    const eng::Control* emblem = find(panels, [](eng::Node& n) { return dynamic_cast<eng::TextureRect*>(&n) != nullptr; });
    ASSERT_NE(emblem, nullptr);
    EXPECT_TRUE(near(rig.at(emblem->global_rect().center()), QuilStyle::GOLD, 0.12f)) << "the emblem's gold centre";
    const eng::Control* first = row_of(panels, "Kiếm Kích — Đánh thường");
    ASSERT_NE(first, nullptr);
    const eng::Rect2 r = first->global_rect();
    EXPECT_TRUE(near(rig.at({r.x + 300, r.y + r.h - 3}), QuilPanelKit::ROW_BG, 0.04f)) << "the row's own fill";
    EXPECT_FALSE(near(rig.at({r.x + 44, r.y + r.h / 2}), QuilPanelKit::ROW_BG, 0.1f)) << "the skill icon at its left";

    panels.open_panel("law");
    rig.render_to("law_page.png");

    panels.open_panel("congphap");
    rig.render_to("congphap_page.png");
    for (const auto& [slot, fill] :
         {std::pair{"Ô 1", QuilCongphapPage::SLOT_CHOSEN_BG}, std::pair{"Ô 2", QuilCongphapPage::SLOT_BG}}) {
        const eng::Control* row = row_of(panels, slot);
        ASSERT_NE(row, nullptr) << slot;
        EXPECT_TRUE(near(rig.at({row->global_rect().x + 400, row->global_rect().y + 6}), fill, 0.04f)) << slot;
    }
    auto* list = dynamic_cast<eng::TouchScroll*>(panels._body->find_child("congphap", eng::FindMode::Recursive));
    ASSERT_NE(list, nullptr);
    list->set_scroll_v(list->max_scroll());
    rig.render_to("congphap_books.png");
}

}  // namespace
