// Where the HUD puts things: the combat cluster's table, the menu grid's scale, the strips kept
// between the status hub and the minimap, and a viewport too narrow to lay out.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_hud_layout.h"
#include "game/hud/quil_hud_menu.h"
#include "game/hud/quil_joystick_view.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/hud/quil_toast_line.h"
#include "game/hud_rig.h"

namespace {

eng::Vec2 centre_of(const eng::Control& c) { return c.rect().center(); }

}  // namespace

TEST(HudLayout, ClusterButtonsSitAroundTheMainButtonByTheTable) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    QuilCombatCluster& k = hud.cluster();
    struct Case {
        const char* what;
        const eng::Control* button;
        eng::Vec2 centre;
        float diameter;
    };
    // The centres are for a 1280 x 720 viewport. The main button lies 92 px from the right edge
    // and 104 px from the bottom.
    const Case cases[] = {
        {"main", k._slot_btns[0], {1188, 616}, 124}, {"slot 1", k._slot_btns[1], {1060, 610}, 82},
        {"slot 2", k._slot_btns[2], {1092, 520}, 82}, {"slot 3", k._slot_btns[3], {1182, 488}, 82},
        {"page", k._page_btn, {1010, 522}, 56},       {"AUTO", k._auto_btn, {974, 458}, 66},
        {"HP", k._hp_btn, {896, 586}, 60},            {"MP", k._mp_btn, {896, 504}, 60},
        {"mount", k._mount_btn, {896, 420}, 66},      {"dodge", k._dodge_btn, {966, 664}, 76},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(centre_of(*c.button), c.centre) << c.what;
        EXPECT_EQ(c.button->size(), (eng::Vec2{c.diameter, c.diameter})) << c.what;
        EXPECT_TRUE(c.button->visible()) << c.what;
    }
    EXPECT_EQ(centre_of(*hud._joy), (eng::Vec2{195, 525}));

    // The viewport is widened under the same HUD, with no rebuild. The cluster is tied to the
    // right edge and moves by the full 280 px, so the main button's centre goes from 1188 to 1468.
    rig.gui.set_viewport_size({1560, 720});
    for (const Case& c : cases) EXPECT_EQ(centre_of(*c.button), (c.centre + eng::Vec2{280, 0})) << c.what << " at 1560";
    EXPECT_EQ(centre_of(*hud._joy), (eng::Vec2{195, 525})) << "the joystick keeps to the left";
    EXPECT_EQ(hud.size(), (eng::Vec2{1560, 720}));
}

TEST(HudLayout, PlacementIsAPureFunctionOfTheSize) {
    const QuilClusterPlacement p = QuilHudLayout::cluster({1280, 720});
    // A 124 px square centred on (1188, 616) starts 62 px up and to the left, at (1126, 554).
    EXPECT_EQ(p.slots[0], (eng::Rect2{1126, 554, 124, 124}));
    EXPECT_EQ(p.joystick, (eng::Vec2{85, 415}));
    // The dodge button's 76 px square starts at (928, 626). A margin of 8 px on each side gives
    // the 92 px area that takes taps.
    EXPECT_EQ(QuilHudLayout::square(QuilHudLayout::DODGE, {1188, 616}).grown(QuilHudLayout::DODGE.tap_margin),
              (eng::Rect2{920, 618, 92, 92}));
    // Widths under 100, negative or NaN fall back to the base canvas. The NaN case matters because
    // comparisons with NaN are false, so a plain "less than" test would let it through.
    for (eng::Vec2 v : {eng::Vec2{99, 720}, eng::Vec2{0, 0}, eng::Vec2{-5, 300}, eng::Vec2{NAN, 720}})
        EXPECT_EQ(QuilHudLayout::layout_size(v), (eng::Vec2{1280, 720}));
    // A width of exactly 100 is still accepted as it is.
    EXPECT_EQ(QuilHudLayout::layout_size({100, 200}), (eng::Vec2{100, 200}));
}

TEST(HudLayout, MenuGridShrinksRatherThanCoverTheClusterOrTheHotbar) {
    struct Case {
        const char* what;
        const char* os;
        eng::Vec2 viewport;
        float scale;
    };
    const float toggle_bottom_gap = 12 + 160 + 8 + QuilHudLayout::GRID_GAP;  // the grid top under the minimap
    // Unscaled, the grid is 512 x 146. At 480 wide, 12 px margins leave 456 px. At 663 high, the
    // space above the cluster sets the scale. At 400 high that space is negative, so the 72 px
    // minimum height takes over.
    const Case cases[] = {
        {"room to spare", "Linux", {1280, 720}, 1.0f},
        {"narrow", "Linux", {480, 720}, 456.0f / 512.0f},
        {"cluster term", "Android", {1280, 663}, (663 - 345 - toggle_bottom_gap) / 146.0f},
        {"never under 72 px", "Android", {1280, 400}, 72.0f / 146.0f},
    };
    for (const Case& c : cases) {
        HudRig rig(HudRigOptions().on(c.os).sized(c.viewport));
        QuilHud& hud = *rig.hud;
        hud._set_menu_open(true);
        const eng::Control& grid = *hud._menu_panel;
        EXPECT_NEAR(grid.scale().x, c.scale, 1e-5) << c.what;
        EXPECT_EQ(grid.position().y, hud.menu().toggle()->position().y + QuilHudLayout::GRID_GAP) << c.what;
        // The position is unscaled, so the drawn right edge needs the width times the scale. It is
        // 16 px from the viewport's edge unless the 12 px left margin pushes it out: at 480 wide,
        // 12 + 456 = 468 wins over 464.
        const float right = grid.position().x + QuilHudMenu::GRID_SIZE.x * grid.scale().x;
        EXPECT_NEAR(right, std::max(c.viewport.x - 16, 12 + QuilHudMenu::GRID_SIZE.x * c.scale), 1e-3) << c.what;
        EXPECT_GE(grid.position().x, 12.0f) << c.what;
        EXPECT_TRUE(grid.visible()) << c.what;
        hud.panels_open = true;
        hud._layout();
        EXPECT_FALSE(grid.visible()) << c.what << ": hidden while a panel is open";
    }
    HudRig narrow(HudRigOptions().sized({480, 720}));
    narrow.hud->_set_menu_open(true);
    EXPECT_EQ(narrow.hud->_menu_panel->position().x, 12.0f);
    EXPECT_NEAR(narrow.hud->_menu_panel->position().x + 512 * narrow.hud->_menu_panel->scale().x, 468.0f, 1e-3);
}

TEST(HudLayout, StripsKeepBetweenTheStatusHubAndTheMinimap) {
    struct Case {
        float width, strip, x;
    };
    // The strip is centred where it can be: (1280 - 320) / 2 = 480. A 600 px strip would be
    // centred at 340, which is too far left, so it starts at 356.
    for (Case c : {Case{1280, 320, 480}, {1280, 600, 356}, {900, 300, 356}, {1280, 700, 356}, {2000, 320, 840}})
        EXPECT_EQ(QuilHudLayout::objective_x(c.width, c.strip), c.x) << c.width << " " << c.strip;
    // The dialogue box follows the same idea with its own limit: 260 is its centred place at 1280,
    // while at 1000 the centred 120 becomes 238.
    for (Case c : {Case{1280, 760, 260}, {1000, 760, 238}, {2000, 760, 620}, {1400, 760, 320}})
        EXPECT_EQ(QuilHudLayout::dialogue_x(c.width, c.strip), c.x) << c.width;
}

TEST(HudLayout, ANarrowViewportIsLaidOutAsTheBaseCanvas) {
    // A width of 60 is under the 100 px limit, so positions are worked out for 1280 x 720 and the
    // minimap starts at x = 1048.
    HudRig rig(HudRigOptions().sized({60, 40}));
    EXPECT_EQ(rig.hud->size(), (eng::Vec2{1280, 720}));
    EXPECT_EQ(rig.hud->_minimap_panel->position(), (eng::Vec2{1280 - 232, 12}));
    EXPECT_EQ(rig.hud->_toast_l->rect().center().y, 128.0f);
}
