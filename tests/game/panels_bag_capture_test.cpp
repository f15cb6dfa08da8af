// The bag page at 1280 x 720 drawn by the GL renderer on a hidden window and written as PNG
// pictures: the bag, the popup of the worn +15 weapon with its milestones and set resonance, and
// the "pill" filter; pixel checks of the backdrop, the popup card and the frame.
#include <gtest/gtest.h>

#include <cmath>

#include "panels_bag_data.h"
#include "panels_capture_rig.h"

namespace {

bool near(eng::Color a, eng::Color b, float tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST(BagCapture, BagPopupAndPillFilter) {
    panels_test::CaptureRig rig;
    ASSERT_TRUE(rig.open(1280));
    QuilPanels* panels = rig.panels;
    panels_test::fill_self_test_bag(*panels);
    panels->open_panel("inventory");
    rig.render_to("bag_pc.png");
    // The backdrop dims the world around the frame; the frame's own background inside it.
    const eng::Color dimmed = rig.at({100, 360});
    EXPECT_LT(dimmed.g, panels_test::WORLD_GREEN.g * 0.5f);
    EXPECT_TRUE(near(rig.at({250, 300}), {0.06f, 0.09f, 0.07f}, 0.03f));

    panels->_selected_uid = 31;  // the worn +15 weapon
    panels->rebuild();
    rig.render_to("bag_item_popup.png");
    // The popup card covers the grid's right part.
    EXPECT_TRUE(near(rig.at({258 + 600, 122 + 300}), {0.1f, 0.065f, 0.035f}, 0.05f));

    panels->_selected_uid = 25;  // the +6 boots: the enhancement preview and the comparison
    panels->rebuild();
    rig.render_to("bag_gear_popup.png");

    panels->_selected_uid = nullptr;
    panels->_bag_filter = "pill";
    panels->refresh();
    rig.render_to("bag_filter_pill.png");
}

}  // namespace
