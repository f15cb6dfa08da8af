// The HUD's menu entries against recording collaborators.
#include <gtest/gtest.h>

#include "support/dispatch_harness.h"

using eng::Json;

// The ranking request carries the kind held by the panels, so "power" set beforehand must come
// back in the sent message.
TEST(LoginMenu, RankAsksForTheOpenRankingAndASecondPressClosesSilently) {
    DispatchHarness h;
    h.panels.ranking = "power";
    h.main._on_menu("rank");
    EXPECT_TRUE(h.panels.open);
    ASSERT_EQ(h.net.sent.size(), 1u);
    EXPECT_EQ(h.net.sent[0], (Json{{"t", "rank"}, {"kind", "power"}}));

    // The same entry works as a toggle. The count stays at one because a second request on closing
    // would fetch a ranking with no panel to show it.
    h.main._on_menu("rank");
    EXPECT_FALSE(h.panels.open);
    EXPECT_EQ(h.net.sent.size(), 1u) << "closing sends nothing";
}

TEST(LoginMenu, PanelEntriesHandOverTheStateFirst) {
    for (const char* kind : {"shop", "inventory", "character", "skin", "checkin", "giftcode", "map", "skills", "law",
                             "congphap"}) {
        // A fresh harness for each entry keeps a panel opened by one kind from satisfying the
        // checks of the next.
        DispatchHarness h;
        h.main.autohunt.auto_hp_pct = 55;
        h.main.inventory.push_back(eng::make_json_ref(Json{{"uid", 1}}));
        h.main._on_menu(kind);
        EXPECT_EQ(h.panels.open_kind, kind);
        EXPECT_EQ(h.panels.self_state, h.main.self_state) << "the same record, not a copy";
        EXPECT_EQ(h.panels.items.size(), 1u) << kind;
        EXPECT_EQ(h.panels.auto_hp_pct, 55) << kind;
        EXPECT_TRUE(h.net.sent.empty()) << kind;
    }
}

TEST(LoginMenu, AutoToggleFlipsAndUnknownEntriesDoNothing) {
    DispatchHarness h;
    h.main._on_menu("auto_toggle");
    EXPECT_TRUE(h.main.autohunt.auto_on);
    h.main._on_menu("auto_toggle");
    EXPECT_FALSE(h.main.autohunt.auto_on);
    // Clearing the log leaves only calls made by the loop below to be counted. Entries match
    // exactly: "Shop" fails on its capital and "rank " on its trailing space.
    h.log.clear();
    for (const char* other : {"", "logout", "Shop", "rank "}) h.main._on_menu(other);
    EXPECT_EQ(h.log.count("open_panel"), 0u);
    EXPECT_TRUE(h.net.sent.empty());
}

TEST(LoginMenu, AChosenSectIsAskedForAndAnnounced) {
    DispatchHarness h;
    h.sect_choice.show_choice("f");
    // The arguments are sect, branch and element, in that order.
    h.main._on_sect_chosen(2, 1, 3);
    ASSERT_EQ(h.net.sent.size(), 1u);
    EXPECT_EQ(h.net.sent[0], (Json{{"t", "join_sect"}, {"sect", 2}, {"branch", 1}, {"element", 3}}));
    EXPECT_FALSE(h.sect_choice.shown());
    EXPECT_EQ(h.log.last("toast")["text"], "Đang bái nhập Sect2 · " + h.defs.branch_name(2, 1) + " · hệ Elem3…");
}
