// The character sheet and the wardrobe of the layout audit's character drawn by the GL renderer
// and written as PNG pictures, scrolled and not; at 1280 and 1600 px wide no shown label of either
// page ends right of the frame, and the lists reach their last rows.
#include <gtest/gtest.h>

#include "engine/ui/touch_scroll.h"
#include "mobile_audit.h"
#include "panels_capture_rig.h"

namespace {

class SheetCapture : public ::testing::TestWithParam<int> {};

TEST_P(SheetCapture, PagesFitTheFrameScrolledAndNot) {
    const int width = GetParam();
    panels_test::CaptureRig rig;
    ASSERT_TRUE(rig.open(width));
    capture::fill_audit_character(*rig.panels);
    const std::string w = std::to_string(width);
    for (const char* kind : {"character", "skin"}) {
        SCOPED_TRACE(kind);
        rig.panels->open_panel(kind);
        rig.render_to(w + "_" + kind + ".png");
        auto widest = rig.rightmost_label();
        EXPECT_LE(widest.worst_label_right, rig.frame_right()) << widest.text;
        rig.scroll_body_lists_to_end();
        rig.render_to(w + "_" + kind + "_scrolled.png");
        widest = rig.rightmost_label();
        EXPECT_LE(widest.worst_label_right, rig.frame_right()) << widest.text;
        auto* list = dynamic_cast<eng::TouchScroll*>(
            rig.panels->_body->find_child(std::string(kind) == "skin" ? "wardrobe" : "status", eng::FindMode::Direct));
        ASSERT_NE(list, nullptr);
        EXPECT_GT(list->max_scroll(), 0);
        EXPECT_EQ(list->scroll_v(), list->max_scroll());
    }
    // A VIP outfit previewed: its glow behind the figure.
    rig.panels->_skin_preview = "vip_kim_o";
    rig.panels->rebuild();
    rig.render_to(w + "_skin_vip.png");
    const eng::Vec2 frame = rig.panels->_panel->global_rect().position();
    const eng::Color glow = rig.at(frame + eng::Vec2{18 + 30, 62 + 150});
    EXPECT_GT(glow.r, glow.b + 0.05f) << "the gold glow fills the card around the figure";
    EXPECT_LE(rig.rightmost_label().worst_label_right, rig.frame_right());
}

INSTANTIATE_TEST_SUITE_P(Widths, SheetCapture, ::testing::Values(1280, 1600));

}  // namespace
