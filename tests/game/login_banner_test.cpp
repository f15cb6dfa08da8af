// The centre banner: shown at once, faded over its last second with the game's frame time.
#include <gtest/gtest.h>

#include "game/login_rig.h"

TEST(LoginBanner, ShowsFadesOverItsLastSecondAndHides) {
    LoginRig rig;
    eng::Label& title = *rig.main->_banner_l;
    eng::Label& sub = *rig.main->_banner_sub;
    EXPECT_FALSE(title.visible());
    EXPECT_FALSE(sub.visible());

    rig.main->show_banner("Trúc Cơ", "Cảnh giới mới", 2.0);
    EXPECT_EQ(title.text(), "Trúc Cơ");
    EXPECT_EQ(sub.text(), "Cảnh giới mới");
    EXPECT_TRUE(title.visible());
    EXPECT_TRUE(sub.visible());
    struct Step {
        double dt;
        float opacity;
        bool shown;
    };
    // Two seconds run down to 1.5, 0.75 and 0.25, and opacity is the time left, capped at 1. The
    // last step overshoots the end, which must hide both labels rather than give a negative
    // opacity.
    const Step steps[] = {{0.5, 1.0f, true}, {0.75, 0.75f, true}, {0.5, 0.25f, true}, {0.5, 0.0f, false}};
    for (const Step& s : steps) {
        rig.tree.step(s.dt);
        EXPECT_NEAR(title.opacity(), s.opacity, 1e-4f) << rig.main->_banner_t;
        EXPECT_NEAR(sub.opacity(), s.opacity, 1e-4f);
        EXPECT_EQ(title.visible(), s.shown);
        EXPECT_EQ(sub.visible(), s.shown);
    }
}

TEST(LoginBanner, ANewBannerReplacesTheOldAtOnceAndAnEmptySubtitleStaysHidden) {
    LoginRig rig;
    rig.main->show_banner("Một", "dưới", 0.6);
    rig.tree.step(0.5);
    // The first banner has 0.1 s left and is nearly faded out here. The new one must reset opacity
    // and time, and its missing subtitle must hide the label that still held the old one.
    rig.main->show_banner("Hai");
    EXPECT_EQ(rig.main->_banner_l->text(), "Hai");
    EXPECT_FLOAT_EQ(rig.main->_banner_l->opacity(), 1.0f);
    EXPECT_FALSE(rig.main->_banner_sub->visible());
    EXPECT_DOUBLE_EQ(rig.main->_banner_t, 3.4) << "the default length";
}
