// The panel host: opening, switching and closing pages, what each clears and keeps, the frame's
// layout for the view, the backdrop that keeps presses from the HUD and the world, and the
// server's ranking and check-in pushes.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "panels_test_support.h"

using eng::Json;

namespace {

// Swaps the inventory, rank and check-in pages for logging doubles, so a test can count how often
// the host builds a page; every other kind keeps the host's own page. A count includes the build
// done by opening, so a page opened once and pushed to once reads 2.
class Host : public panels_test::PanelsFixture {
protected:
    Host() {
        for (std::string_view kind : {"inventory", "rank", "checkin"}) {
            // The reference stays good while later kinds are added, because std::map never moves
            // its elements. The page has to write to this very entry, since the tests read the
            // counts back through logs.
            auto& log = logs[std::string(kind)];
            panels->set_page(kind, std::make_unique<panels_test::BagLikePage>(log));
        }
    }
    // Constructed before the constructor body runs, so the body may already fill it although it is
    // declared below.
    std::map<std::string, panels_test::PageLog> logs;
};

// open_panel works as a toggle: the open kind closes, a different kind takes over without an extra
// close. The dim, the frame and is_open() have to change together.
TEST_F(Host, SameKindTwiceClosesAndAnotherKindReplaces) {
    panels->open_panel("shop");
    EXPECT_TRUE(panels->is_open());
    EXPECT_TRUE(panels->_dim->visible());
    EXPECT_TRUE(panels->_panel->visible());
    EXPECT_EQ(panels->_title->text(), "VẠN BẢO CÁC");
    panels->open_panel("shop");
    EXPECT_FALSE(panels->is_open());
    EXPECT_FALSE(panels->_dim->visible());
    EXPECT_FALSE(panels->_panel->visible());

    panels->open_panel("shop");
    panels->open_panel("rank");
    EXPECT_EQ(panels->_open_kind, "rank");
    EXPECT_EQ(panels->_title->text(), "XẾP HẠNG");
    // Replacing the shop counts as one plain open: the rank page is built once, not once for the
    // closing and once for the opening.
    EXPECT_EQ(logs["rank"].builds, 1);
    EXPECT_TRUE(panels->_panel->visible());
}

TEST_F(Host, EveryKindHasItsTitleAndAnUnknownKindAnEmptyBody) {
    const std::pair<const char*, const char*> titles[] = {
        {"inventory", "HÀNH TRANG"}, {"character", "NHÂN VẬT"}, {"shop", "VẠN BẢO CÁC"}, {"rank", "XẾP HẠNG"},
        {"checkin", "ĐIỂM DANH 7 NGÀY"}, {"giftcode", "GIFTCODE"}, {"map", "BẢN ĐỒ THẾ GIỚI — LẠC NGUYÊN GIỚI"},
        {"auto", "CÀI ĐẶT AUTO"}, {"skin", "TRANG PHỤC"}, {"skills", "KỸ NĂNG MÔN PHÁI"},
        {"law", "LUẬT LẠC NGUYÊN GIỚI"}, {"congphap", "CÔNG PHÁP BỊ ĐỘNG"},
    };
    for (auto [kind, title] : titles) EXPECT_EQ(QuilPanels::title_of(kind), title);
    // An unknown kind still opens the frame, with an empty title and no body children, rather than
    // being refused.
    panels->open_panel("nowhere");
    EXPECT_TRUE(panels->is_open());
    EXPECT_EQ(panels->_title->text(), "");
    EXPECT_EQ(panels->_body->child_count(), 0u);
}

// Two lifetimes are kept apart here. The item selection and the skin preview belong to one visit,
// while filter, sort, tab, tier, grade and slot outlast opening and closing.
TEST_F(Host, ReopeningClearsTheSelectionAndThePreviewButKeepsThePageState) {
    // Everything is set before the first open, so a value that open_panel clears shows up as a
    // change and the rest must come through untouched.
    panels->_selected_uid = 21;
    panels->_skin_preview = "vip_kim_o";
    panels->_bag_filter = "pill";
    panels->_bag_sorted = true;
    panels->_shop_tab = "gear";
    panels->_gear_tier = 4;
    panels->_gear_grade = 2;
    panels->_cp_slot = 1;
    panels->open_panel("inventory");
    EXPECT_TRUE(panels->_selected_uid.is_null());
    panels->_selected_uid = 21;
    // switch_to is not open_panel: it resets the preview for the wardrobe but leaves the selection
    // made in the bag alone.
    panels->switch_to("skin");
    // The fallback "?" tells an unset preview from one set to the empty string: only the latter,
    // the worn skin, passes.
    EXPECT_EQ(panels->_skin_preview.value_or("?"), "") << "the wardrobe opens on the worn (default) skin";
    EXPECT_EQ(panels->_selected_uid, 21) << "switching in place keeps the bag's selection";
    panels->_skin_preview = "vip_kim_o";
    panels->close();
    EXPECT_TRUE(panels->_selected_uid.is_null());
    panels->open_panel("skin");
    EXPECT_EQ(panels->_skin_preview.value_or("?"), "") << "the wardrobe opens on the worn (default) skin";
    panels->close();
    EXPECT_EQ(panels->_bag_filter, "pill");
    EXPECT_TRUE(panels->_bag_sorted);
    EXPECT_EQ(panels->_shop_tab, "gear");
    EXPECT_EQ(panels->_gear_tier, 4);
    EXPECT_EQ(panels->_gear_grade, 2);
    EXPECT_EQ(panels->_cp_slot, 1);
}

TEST_F(Host, CloseThroughThePortForgetsThePopup) {
    panels->open_panel("inventory");
    panels->_selected_uid = 3;
    panels->rebuild();
    // Without a real popup first, the check for an empty rectangle after closing would pass for
    // nothing.
    ASSERT_GT(panels->_item_popup_rect.w, 0.0f);
    // Goes through the base interface, so the overrides that outside callers reach are what is
    // tested.
    QuilPanelsPort& port = *panels;
    port.close();
    EXPECT_FALSE(port.is_open());
    EXPECT_TRUE(panels->_selected_uid.is_null());
    EXPECT_EQ(panels->_item_popup_rect, eng::Rect2{});
    // The two builds counted below come from open_panel and rebuild; this refresh arrives after
    // the close and must add none.
    port.refresh();
    EXPECT_EQ(logs["inventory"].builds, 2) << "a closed host rebuilds nothing";
}

// Opens the pages before any state exists, so each has to cope with missing fields. The kinds
// follow each other without a close, which works only because no kind repeats: a repeat would
// toggle the host shut and fail is_open().
TEST_F(Host, EveryPageBuildsWithoutAState) {
    auto* bare = layer->make_child<QuilPanels>();  // its own pages, and no state handed over yet
    for (const char* kind : {"inventory", "character", "shop", "rank", "checkin", "giftcode", "map", "auto", "skin",
                             "skills", "law", "congphap"}) {
        bare->open_panel(kind);
        frame();
        EXPECT_TRUE(bare->is_open()) << kind;
        EXPECT_TRUE(bare->state().is_object());
    }
    bare->self_state = eng::make_json_ref(Json::array());  // a state that is no record reads as empty
    // The last kind opened is still showing, so this refresh rebuilds a real page on top of the
    // array state.
    bare->refresh();
    frame();
    EXPECT_TRUE(bare->state().empty());
}

TEST_F(Host, FrameFitsTheViewAndFollowsItsChanges) {
    struct Case {
        eng::Vec2 view;
        float scale;
        eng::Vec2 frame;
    };
    // The frame is 800 by 600 at full size, is never enlarged, and keeps 8 px free on each side.
    // At 640x480 the height decides: 464/600 is about 0.773, less than 624/800 = 0.78, so y is 8
    // and x about 10.7. At 400x900 the width decides: 384/800 = 0.48 makes the frame 288 high,
    // which puts y at 306.
    const Case cases[] = {
        {{1280, 720}, 1.0f, {240, 60}},
        {{1560, 720}, 1.0f, {380, 60}},
        {{640, 480}, 464.0f / 600.0f, {(640 - 800 * 464.0f / 600.0f) / 2, 8}},
        {{400, 900}, 384.0f / 800.0f, {8, (900 - 600 * 384.0f / 800.0f) / 2}},
    };
    panels->open_panel("rank");
    for (const Case& c : cases) {
        gui.set_viewport_size(c.view);  // re-lays the open frame at once
        EXPECT_NEAR(panels->_panel->scale().x, c.scale, 1e-4f) << c.view.x;
        EXPECT_NEAR(panels->_panel->global_position().x, c.frame.x, 1e-3f) << c.view.x;
        EXPECT_NEAR(panels->_panel->global_position().y, c.frame.y, 1e-3f) << c.view.x;
    }
    gui.set_viewport_size({1280, 720});
    // Back at full scale the body sits 18 px right of and 62 px below the frame's corner at (240,
    // 60). Coming here after the scaled views also shows that no earlier scale or offset lingers.
    EXPECT_EQ(panels->_body->global_position(), (eng::Vec2{258, 122}));
}

TEST_F(Host, BackdropClosesOnAnyButtonOrWheelAndNothingGetsThrough) {
    struct Case {
        const char* what;
        eng::InputEvent press;
    };
    // Left of the frame, which starts at x = 240 in the 1280x720 view, so the press lands on the
    // backdrop.
    const eng::Vec2 outside{100, 360};
    const Case cases[] = {
        {"left", eng::synthetic_mouse_button(eng::MouseButton::Left, true, outside)},
        {"right", eng::synthetic_mouse_button(eng::MouseButton::Right, true, outside)},
        {"middle", eng::synthetic_mouse_button(eng::MouseButton::Middle, true, outside)},
        {"wheel", eng::InputEvent{eng::MouseWheelEvent{{0, -1}, outside}}},
        {"touch", eng::synthetic_touch(0, true, outside)},
    };
    for (const Case& c : cases) {
        // Each press closes the host, so every round has to open it again. The HUD and world
        // counters are never reset, so a leak in one round also fails the later ones.
        panels->open_panel("rank");
        push(c.press);
        // Checked before any release is sent: the press alone has to close the host.
        frame();
        EXPECT_FALSE(panels->is_open()) << c.what;
        EXPECT_EQ(hud->presses, 0) << c.what;
        EXPECT_EQ(world->presses + world->touches, 0) << c.what;
        // The matching release, whatever it was.
        if (auto* b = c.press.as<eng::MouseButtonEvent>()) release(outside, b->button);
        // A wheel event matches neither branch, as it has no release. Buttons and touches are let
        // go so that the next round does not start with one still held.
        if (c.press.is<eng::TouchEvent>()) push(eng::synthetic_touch(0, false, outside));
        frame();
    }
    // Closed, the HUD and the world get the presses again.
    click(outside);
    // Exactly one over the whole test, so none of the earlier presses or releases reached the HUD
    // as a press.
    EXPECT_EQ(hud->presses, 1);
}

TEST_F(Host, PressesInsideTheFrameStayInTheFrameAndTheCrossCloses) {
    panels->open_panel("rank");
    // The body's corner plus an offset, in the unscaled 1280x720 layout; moving the frame or the
    // body means moving this point as well.
    click({258 + 100, 122 + 300});  // the page's card, on none of its controls
    EXPECT_TRUE(panels->is_open());
    EXPECT_EQ(hud->presses, 0);
    EXPECT_EQ(world->presses, 0);
    // 30 px in from the right edge of the 800 px frame and 30 px down from its top.
    click({240 + 770, 60 + 30});  // the "✕"
    EXPECT_FALSE(panels->is_open());
}

TEST_F(Host, RankingAndCheckInPushesStoreAndRebuildOnlyTheirOpenPage) {
    panels->open_panel("inventory");
    const Json rows = Json::array({{{"name", "A"}, {"level", 9}}});
    // Pushes may come while another page is showing: the data must be stored for later, and the
    // open inventory must keep its single build.
    panels->show_rank("power", rows);
    panels->show_checkin(3, true, Json::array({1, 2}));
    EXPECT_EQ(logs["inventory"].builds, 1);
    EXPECT_EQ(panels->rank_kind(), "power");
    EXPECT_EQ(panels->rank_rows, rows);
    EXPECT_EQ(panels->checkin_day, 3);
    EXPECT_TRUE(panels->checkin_claimed);
    EXPECT_EQ(panels->checkin_rewards.size(), 2u);
    panels->open_panel("rank");
    // A string instead of rows still rebuilds the open page, but rank_rows has to stay an array,
    // so the pages can walk it without checking its type.
    panels->show_rank("level", "not rows");
    EXPECT_EQ(logs["rank"].builds, 2);
    EXPECT_TRUE(panels->rank_rows.is_array());
    panels->open_panel("checkin");
    panels->show_checkin(4, false, Json::array());
    EXPECT_EQ(logs["checkin"].builds, 2);
}

TEST_F(Host, EquippedItemsReachThePagesAsOneRecord) {
    auto sword = eng::make_json_ref({{"uid", 31}, {"slot", "weapon"}});
    // Of the three slots only the sword counts as worn: a null reference and an empty record are
    // both left out of the result, so pages never see a slot without an item.
    panels->equipped = {{"weapon", sword}, {"head", nullptr}, {"ring", eng::make_json_ref(Json::object())}};
    panels->open_panel("rank");
    EXPECT_EQ(panels->equipped_json(), (Json{{"weapon", *sword}}));
}

TEST_F(Host, ActionCarriesThePageRecord) {
    std::vector<Json> got;
    eng::Connection c = panels->action.connect([&](const Json& a) { got.push_back(a); });
    panels->emit({{"kind", "sell"}, {"uid", 21}});
    // No frame runs between emit and this check, so the record has to be delivered during the call
    // itself.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Json{{"kind", "sell"}, {"uid", 21}}));
}

}  // namespace
