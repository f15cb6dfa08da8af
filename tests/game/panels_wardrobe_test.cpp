// The wardrobe: its rules as tables (lock reasons, badges, what a sword card offers, prices in
// full) and the page on a real host driven through the input router (previewing, wearing, the
// mount controls and the sword buttons).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/ui/touch_scroll.h"
#include "game/panels/quil_wardrobe_rules.h"
#include "mobile_audit.h"
#include "panels_page_query.h"
#include "panels_test_support.h"

using eng::Json;
using Rules = QuilWardrobeRules;
using Kind = Rules::SwordAction::Kind;

namespace {

// A sect outfit gives one reason to a character without a sect (0) and another to a member of a
// different sect; an empty reason means it can be worn. The default outfit "" has no lock, and an
// id that is not known is refused with the gender text.
TEST(WardrobeRules, LockReasons) {
    const std::string tcm = QuilDefs::sect_name(1);
    const struct {
        const char* skin;
        const char* gender;
        int sect;
        std::string want;
    } cases[] = {
        {"tc", "m", 0, "Khóa: Gia nhập " + tcm + " mới mặc được"},
        {"tc", "f", 2, "Khóa: Chỉ đệ tử " + tcm + " mới mặc được"},
        {"tc", "m", 1, ""},
        {"pv", "m", 2, ""},
        {"", "f", 0, ""},
        {"khong_co", "m", 1, "Khóa: Không hợp giới tính nhân vật"},
    };
    for (const auto& c : cases) EXPECT_EQ(Rules::skin_lock_reason(c.skin, c.gender, c.sect), c.want) << c.skin;
    // VIP outfits ignore the sect, including 0, the character who has joined none.
    for (const QuilSkinDef& vip : QuilDefs::VIP_SKINS) {
        for (int sect = 0; sect <= 3; ++sect) EXPECT_EQ(Rules::skin_lock_reason(vip.id, "f", sect), "") << vip.id;
    }
    // What decides is that visual.skin is there, not that it has text: its empty value, the
    // default outfit, beats the "pv" at the top level.
    EXPECT_EQ(Rules::current_skin(Json{{"skin", "pv"}, {"visual", {{"skin", ""}}}}), "") << "the look's key wins";
}

// No preview and an empty one differ: nullopt falls back to the worn outfit, while "" is a real
// choice, the default outfit. An unknown preview id is dropped for the worn one, but an unknown
// worn id is kept, because it describes what the character has on.
TEST(WardrobeRules, PreviewFallsBackToTheWornOutfit) {
    const Json s{{"visual", {{"skin", "tl"}}}};
    EXPECT_EQ(Rules::preview_of(std::nullopt, s), "tl");
    EXPECT_EQ(Rules::preview_of(std::string("vip_tu_dien"), s), "vip_tu_dien");
    EXPECT_EQ(Rules::preview_of(std::string(""), s), "");
    EXPECT_EQ(Rules::preview_of(std::string("../../etc"), s), "tl");
    EXPECT_EQ(Rules::preview_of(std::nullopt, Json{{"skin", "la_la"}}), "la_la") << "an unknown worn id stays";
}

// Being worn comes first: "tl" on a character of sect 3 shows the worn badge and not the sect one.
// The VIP row takes its colour from VIP_SKINS[0], so it relies on vip_kim_o being the first entry
// there.
TEST(WardrobeRules, Badges) {
    const struct {
        const char* skin;
        const char* worn;
        int sect;
        std::string text;
        eng::Color color;
    } cases[] = {
        {"tl", "tl", 3, "✓ Đang mặc", QuilStyle::HP_COL},
        {"vip_kim_o", "", 0, "✦ VIP · hào quang", QuilDefs::VIP_SKINS[0].col.lightened(0.25f)},
        {"tc", "", 1, "Môn phái của ngươi", QuilStyle::HP_COL},
        {"tc", "", 2, "Chỉ " + QuilDefs::sect_name(1), QuilStyle::MUTED},
        {"", "tc", 1, "", QuilStyle::MUTED},
    };
    for (const auto& c : cases) {
        const Rules::Badge b = Rules::outfit_badge(c.skin, c.worn, c.sect);
        EXPECT_EQ(b.text, c.text) << c.skin;
        // With no text there is nothing to colour, so the colour in that row of the table is only
        // a filler.
        if (!c.text.empty()) {
            EXPECT_EQ(b.color, c.color) << c.skin;
        }
    }
}

// Dots split the digits into threes from the right, first needed at 1000. The minus sign stays
// outside the groups, and LLONG_MAX checks that the largest value passes through whole.
TEST(WardrobeRules, GroupedPrices) {
    const struct {
        long long n;
        const char* want;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1.000"}, {1500, "1.500"}, {800000, "800.000"},
                 {1500000, "1.500.000"}, {-1500, "-1.500"}, {LLONG_MAX, "9.223.372.036.854.775.807"}};
    for (const auto& c : cases) EXPECT_EQ(Rules::fmt_grouped(c.n), c.want);
}

const QuilPhiKiemDef& sword(std::string_view id) {
    for (const QuilPhiKiemDef& k : QuilDefs::PHI_KIEM) {
        if (k.id == id) return k;
    }
    // ASSERT cannot be used in a function that returns a value, so an unknown id is recorded as a
    // failure and the first sword is returned to keep the reference valid.
    ADD_FAILURE() << id;
    return QuilDefs::PHI_KIEM[0];
}

// An unowned sword is offered for sale, and the button is enabled and accented only when both
// level and stones suffice. An owned one can be chosen once the level is reached; a choice is not
// accented. The first sword counts as owned even without a list, and story 7 opens it at level 5
// where story 6 does not. With mountPreview on, neither level nor ownership is asked for.
TEST(WardrobeRules, SwordActions) {
    // For bichthuy this character falls short twice: level 25 against 30, and 5000 stones against
    // 6000. The kim_o case isolates the stones, with level 90 and one stone too few.
    const Json base{{"level", 25}, {"stones", 5000}, {"phiKiemOwned", {"tanquang"}}};
    const struct {
        Json state;
        const char* id;
        Kind kind;
        const char* text;
        bool enabled, accent;
    } cases[] = {
        {base, "tanquang", Kind::InUse, "✓ Đang dùng", false, false},
        {base, "thanhphong", Kind::Buy, "Mua · 1.500 LT", true, true},
        {base, "bichthuy", Kind::Buy, "Mua · 6.000 LT", false, false},                          // level 30
        {{{"level", 90}, {"stones", 799999}}, "kim_o", Kind::Buy, "Mua · 800.000 LT", false, false},  // stones
        {{{"level", 25}, {"phiKiemOwned", {"tanquang", "tudien"}}}, "tudien", Kind::Choose, "Chưa đủ cấp", false, false},
        {{{"level", 70}, {"phiKiemOwned", {"tanquang", "tudien"}}}, "tudien", Kind::Choose, "Chọn kiếm này", true, false},
        {{{"level", 1}, {"mountPreview", true}}, "thienmenh", Kind::Choose, "Chọn kiếm này", true, false},
        {{{"level", 5}, {"story", 7}, {"phiKiem", "thanhphong"}}, "tanquang", Kind::Choose, "Chọn kiếm này", true, false},
        {{{"level", 5}, {"story", 6}, {"phiKiem", "thanhphong"}}, "tanquang", Kind::Choose, "Chưa đủ cấp", false, false},
        // An owned list that is not a list counts as the first sword alone.
        {{{"level", 25}, {"stones", 5000}, {"phiKiemOwned", "thanhphong"}}, "thanhphong", Kind::Buy, "Mua · 1.500 LT",
         true, true},
    };
    for (const auto& c : cases) {
        const Rules::SwordAction a = Rules::sword_action(sword(c.id), c.state);
        EXPECT_EQ(a.kind, c.kind) << c.id << " " << c.state.dump();
        EXPECT_EQ(a.text, c.text) << c.id << " " << c.state.dump();
        EXPECT_EQ(a.enabled, c.enabled) << c.id << " " << c.state.dump();
        EXPECT_EQ(a.accent, c.accent) << c.id << " " << c.state.dump();
    }
    for (const QuilPhiKiemDef& k : QuilDefs::PHI_KIEM) {
        const Json preview{{"level", 1}, {"mountPreview", true}, {"phiKiemOwned", {"tanquang"}}};
        const Rules::SwordAction a = Rules::sword_action(k, preview);
        // No phiKiem is set, so tanquang is the sword in use and shows that instead of a choice.
        if (k.id != "tanquang") {
            EXPECT_TRUE(a.kind == Kind::Choose && a.enabled && a.text == "Chọn kiếm này") << k.id;
        }
    }
}

// The price closes the line only for a sword that is not owned. tanquang has none even with an
// empty state, because the first sword counts as owned.
TEST(WardrobeRules, SwordLineRoundsTheSpeedBonus) {
    EXPECT_EQ(Rules::sword_line(sword("thanhphong"), Json{{"phiKiemOwned", {"tanquang"}}}),
              "Phẩm Phàm · Lv20 · +63% tốc · 1.500 LT");
    EXPECT_EQ(Rules::sword_line(sword("tanquang"), Json::object()), "Phẩm Phàm · Lv20 · +60% tốc");
    EXPECT_EQ(Rules::sword_line(sword("thienmenh"), Json{{"phiKiemOwned", {"thienmenh"}}}),
              "Phẩm " + std::string(QuilDefs::grade_name(4)) + " · Lv85 · +87% tốc");
}

class Wardrobe : public panels_test::PanelsFixture {
protected:
    Wardrobe() { actions = panels->action.connect([this](const Json& a) { emitted.push_back(a); }); }
    // Closes first so that a second call in one test is a real reopening, which also puts the
    // preview back to the worn outfit.
    void open(Json state) {
        panels->self_state = eng::make_json_ref(std::move(state));
        panels->close();
        panels->open_panel("skin");
        frame();
    }
    // Stands in for a press on an outfit card by setting the host's field and rebuilding. It must
    // follow open(), since opening resets the preview.
    void preview(std::string skin) {
        panels->_skin_preview = std::move(skin);
        panels->rebuild();
        frame();
    }
    eng::Node& body() { return *panels->_body; }
    eng::TouchScroll* list() {
        return dynamic_cast<eng::TouchScroll*>(body().find_child("wardrobe", eng::FindMode::Direct));
    }
    /** Scrolls the list so that c shows, then taps it. */
    void tap_in_list(eng::Control& c) {
        // The card's distance from the top of the list plus the current scroll is its place in the
        // content; 40 less leaves it just under the top edge. With the list at y 44, the card at
        // 344 and no scroll, that is 300 - 40 = 260, which brings the card to 84. Near the end of
        // the content the scroll stops earlier and the card stays lower.
        list()->set_scroll_v(int(c.global_rect().y - list()->global_rect().y) + list()->scroll_v() - 40);
        // The new offset has to reach the layout before the card's rectangle is read again for the
        // click.
        frame(2);
        click(c.global_rect().center());
        frame();
    }
    // Null when the page offers no wearing, which is so for a locked outfit and for the one
    // already worn; the tests use that as their check.
    eng::Button* wear() { return panels_test::button_with(body(), "Mặc trang phục này"); }

    std::vector<Json> emitted;
    eng::Connection actions;
};

TEST_F(Wardrobe, SectOutfitGating) {
    open({{"sect", 0}});
    preview("tc");
    EXPECT_NE(panels_test::label_with(body(), "Khóa: Gia nhập " + QuilDefs::sect_name(1) + " mới mặc được"), nullptr);
    EXPECT_EQ(wear(), nullptr);

    // A refresh keeps the preview on "tc" while the sect changes under it, so the same outfit goes
    // from one lock text to the other and then to the wear button.
    panels->self_state = eng::make_json_ref({{"sect", 2}});
    panels->refresh();
    frame();
    EXPECT_NE(panels_test::label_with(body(), "Khóa: Chỉ đệ tử " + QuilDefs::sect_name(1) + " mới mặc được"), nullptr);
    EXPECT_EQ(wear(), nullptr);

    panels->self_state = eng::make_json_ref({{"sect", 1}});
    panels->refresh();
    frame();
    ASSERT_NE(wear(), nullptr);
    EXPECT_TRUE(panels_test::is_accent(*wear()));
    click(wear()->global_rect().center());
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "set_skin"}, {"skin", "tc"}}));
    EXPECT_EQ(panels->_skin_preview, "tc") << "nothing changes before the server answers";
}

TEST_F(Wardrobe, EveryVipOutfitIsWearable) {
    open({{"sect", 2}, {"gender", "f"}});
    for (const QuilSkinDef& vip : QuilDefs::VIP_SKINS) {
        preview(std::string(vip.id));
        EXPECT_NE(wear(), nullptr) << vip.id;
        EXPECT_NE(panels_test::label_with(body(), "✦ VIP ✦"), nullptr) << vip.id;
    }
    preview("");  // the default outfit, worn already
    // The state names no outfit, which means the default one is worn.
    EXPECT_NE(panels_test::label_with(body(), "✓ Đang mặc trang phục này"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), std::string(QuilDefs::SKIN_DEFAULT_DESC)), nullptr);
}

TEST_F(Wardrobe, UnknownWornOutfitIsPreviewedByItsId) {
    open({{"visual", {{"skin", "ao_moi_2099"}}}});
    // Opening copies the worn id into the preview without checking it against the known outfits,
    // and the page then uses the id as the name.
    EXPECT_EQ(panels->_skin_preview, "ao_moi_2099");
    EXPECT_NE(panels_test::label_with(body(), "ao_moi_2099"), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "✓ Đang mặc trang phục này"), nullptr);
}

TEST_F(Wardrobe, CardPressPreviewsAndReopeningShowsTheWornOne) {
    open({{"sect", 3}, {"visual", {{"skin", "tl"}}}});
    EXPECT_EQ(panels->_skin_preview, "tl");
    // Searched inside the list only, so that the label found is the card's and not one from the
    // preview side.
    eng::Label* name = panels_test::label_with(*list(), "Kim Ô Diệu Nhật");
    ASSERT_NE(name, nullptr);
    tap_in_list(*dynamic_cast<eng::Control*>(name->parent()));
    EXPECT_EQ(panels->_skin_preview, "vip_kim_o");
    EXPECT_TRUE(emitted.empty()) << "a card only previews";
    EXPECT_NE(wear(), nullptr);
    EXPECT_NE(panels_test::label_with(body(), "✦ VIP ✦"), nullptr);

    panels->close();
    panels->open_panel("skin");
    frame();
    // The preview is dropped on closing, unlike the shop's tab and tier, which are kept.
    EXPECT_EQ(panels->_skin_preview, "tl");
    EXPECT_EQ(panels_test::label_with(body(), "✦ VIP ✦"), nullptr);
}

// Level 20, story 7 or the preview mode each open the sword mount by itself. While it is locked
// the button shows the level needed instead of its name, so the text to look for changes with the
// case. The accent marks the mount in use, not one that is merely available.
TEST_F(Wardrobe, MountButton) {
    const struct {
        Json state;
        const char* text;
        bool enabled, accent;
    } cases[] = {
        {{{"level", 15}, {"story", 3}}, "Lv20", false, false},
        {{{"level", 15}, {"story", 7}}, "Ngự kiếm", true, false},
        {{{"level", 1}, {"mountPreview", true}}, "Ngự kiếm", true, false},
        {{{"level", 20}}, "Ngự kiếm", true, false},
        {{{"level", 40}, {"visual", {{"mount", "sword"}}}}, "Ngự kiếm", true, true},
    };
    for (const auto& c : cases) {
        open(c.state);
        eng::Button* b = panels_test::button_with(body(), c.text);
        ASSERT_NE(b, nullptr) << c.state.dump();
        EXPECT_EQ(!b->disabled(), c.enabled) << c.state.dump();
        EXPECT_EQ(panels_test::is_accent(*b), c.accent) << c.state.dump();
        EXPECT_EQ(b->tooltip(), QuilDefs::MOUNTS[0].desc);
    }
    open({{"level", 20}, {"mountPreview", false}});
    EXPECT_NE(panels_test::label_with(body(), "Tọa kỵ: Không tọa kỵ"), nullptr);
    // The presses only send requests and nothing here answers them, so the state and the three
    // button texts stay as they are through the loop.
    for (const char* text : {"Ngự kiếm", "Xuống tọa kỵ", "Xem trước: TẮT"}) {
        click(panels_test::button_with(body(), text)->global_rect().center());
    }
    ASSERT_EQ(emitted.size(), 3u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "set_mount"}, {"mount", "sword"}}));
    EXPECT_EQ(emitted[1], (Json{{"kind", "set_mount"}, {"mount", ""}}));
    // The toggle sends the value wanted and not the present one: true while the preview is off,
    // and false from the second page below.
    EXPECT_EQ(emitted[2], (Json{{"kind", "mount_preview"}, {"on", true}}));

    open({{"mountPreview", true}});
    eng::Button* toggle = panels_test::button_with(body(), "Xem trước: BẬT");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(panels_test::is_accent(*toggle));
    EXPECT_EQ(toggle->tooltip(), "Xem trước tọa kỵ chưa mở khóa (chỉ tài khoản demo/test)");
    click(toggle->global_rect().center());
    EXPECT_EQ(emitted.back(), (Json{{"kind", "mount_preview"}, {"on", false}}));
}

TEST_F(Wardrobe, SwordCardsOfferTheirAction) {
    open({{"level", 25}, {"stones", 5000}, {"phiKiemOwned", {"tanquang"}}});
    EXPECT_NE(panels_test::label_with(*list(), "✓ Đang dùng"), nullptr);
    EXPECT_NE(panels_test::label_with(*list(), "Phẩm Phàm · Lv20 · +63% tốc · 1.500 LT"), nullptr);
    eng::Button* buy = panels_test::button_with(*list(), "Mua · 1.500 LT");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(buy->disabled());
    EXPECT_TRUE(panels_test::is_accent(*buy));
    EXPECT_EQ(buy->tooltip(), sword("thanhphong").desc);
    // Disabled but still shown with its price, so the player can see what the sword costs.
    eng::Button* dear = panels_test::button_with(*list(), "Mua · 6.000 LT");
    ASSERT_NE(dear, nullptr);
    EXPECT_TRUE(dear->disabled());
    tap_in_list(*buy);
    ASSERT_EQ(emitted.size(), 1u);
    EXPECT_EQ(emitted[0], (Json{{"kind", "buy_phi_kiem"}, {"id", "thanhphong"}}));

    open({{"level", 1}, {"mountPreview", true}});
    // The preview offers every sword except the one in use, hence one fewer than the table holds.
    EXPECT_EQ(panels_test::buttons_with(*list(), "Chọn kiếm này").size(), QuilDefs::PHI_KIEM.size() - 1);
    // The cards follow the order of PHI_KIEM, so the last button belongs to thienmenh. It lies far
    // down the list, so it has to be scrolled into view before a click can land on it.
    tap_in_list(*panels_test::buttons_with(*list(), "Chọn kiếm này").back());
    EXPECT_EQ(emitted.back(), (Json{{"kind", "set_phi_kiem"}, {"id", "thienmenh"}}));
}

TEST_F(Wardrobe, AuditCharacterListEndsOnTheLastSwords) {
    capture::fill_audit_character(*panels);
    panels->open_panel("skin");
    frame();
    ASSERT_NE(list(), nullptr);
    // An offset past the end is held to max_scroll, which shows the last cards whatever the height
    // of the content.
    list()->set_scroll_v(100000);
    frame(2);
    EXPECT_EQ(list()->scroll_v(), list()->max_scroll());
    eng::Label* last = panels_test::label_with(*list(), "Thiên Mệnh Kiếm");
    ASSERT_NE(last, nullptr);
    const eng::Rect2 shown = list()->global_rect();
    // Both edges are checked, so the name of the last sword must lie wholly inside the visible
    // part of the list.
    EXPECT_GE(last->global_rect().y, shown.y);
    EXPECT_LE(last->global_rect().end().y, shown.end().y);
}

}  // namespace
