// The HUD's skill buttons over the packaged document: the slots and the hotbar, their locks and
// tooltips, the two pages on a real config.cfg, assigning, switching and the attack pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_hotbar.h"
#include "game/hud/quil_skill_book.h"
#include "game/hud/quil_toast_line.h"
#include "game/defs_test_docs.h"
#include "game/hud_rig.h"

namespace {

// Level 80 and 999 mana keep level locks and mana costs out of the way, so tests using this state
// see every skill open.
const eng::Json SWORD{{"sect", 3}, {"branch", 1}, {"level", 80}, {"mp", 999}, {"name", "Lâm Phong"}};
const std::string NET = "[net]\nserver = \"ws://a:1/ws-quil\"\n";

/** Over the packaged document. */
class HudSkills : public test_defs::DocTest {
protected:
    // The skill names, unlock levels and mana costs expected in these tests are those of the
    // packaged document, so an edit to that data can change the results here.
    void SetUp() override { test_defs::use_docs(QUIL_RESOURCE_DIR "/data/defs.json", ""); }
};

std::string toast_of(QuilHud& hud) { return hud._toast_l->text(); }

}  // namespace

TEST_F(HudSkills, IconPathsFollowTheBranchsWeaponAndClampTheId) {
    struct Case {
        int sect, branch, id;
        const char* path;
    };
    // Skill ids are clamped to 0..7: 9 becomes 7 and -4 becomes 0. The number after the b follows
    // sect and branch together, so sect 3 gives b5 for branch 1 and b6 for branch 2. Sect 42 gives
    // the same picture as sect 3.
    for (Case c : {Case{3, 1, 1, "assets/icons/skill_b5_1.png"}, {0, 1, 3, "assets/icons/skill_b0_3.png"},
                   {3, 1, 9, "assets/icons/skill_b5_7.png"}, {1, 2, -4, "assets/icons/skill_b2_0.png"},
                   {3, 2, 2, "assets/icons/skill_b6_2.png"}, {42, 1, 1, "assets/icons/skill_b5_1.png"}})
        EXPECT_EQ(QuilHud::skill_icon_path(c.sect, c.branch, c.id), c.path) << c.sect << "/" << c.branch << "/" << c.id;
}

TEST_F(HudSkills, OrdersAndTheDefaultSecondPageGoByUnlockLevel) {
    // Skill 7 comes before 6 because the order goes by unlock level, not by id. Page two takes up
    // to four skills from the fourth place on, here 4, 5, 7, 6; sect 0 has just one left there, so
    // the rest is filled with 0, the basic attack.
    EXPECT_EQ(QuilSkillBook::hotbar_order(3, 1), (std::vector<int>{1, 2, 3, 4, 5, 7, 6}));
    EXPECT_EQ(QuilSkillBook::default_page2(3, 1), (QuilSkillPage{4, 5, 7, 6}));
    EXPECT_EQ(QuilSkillBook::default_page2(0, 1), (QuilSkillPage{4, 0, 0, 0}));
    // Equal levels keep their list order; missing ids count as 0 and missing levels as 1.
    const eng::Json list = eng::Json::parse(R"([{"id": 3, "unlock": 5}, {"id": 1, "unlock": 5}, {"unlock": 2},
                                                {"id": 2}, {"id": 6, "unlock": 9}])");
    // The levels read as 5, 5, 2, 1 and 9. Sorted, that is id 2, the entry without an id, then 3,
    // 1 and 6; the entry without an id counts as 0 and is left out of the order. Page two skips
    // the first three and starts at 6.
    EXPECT_EQ(QuilSkillBook::hotbar_order(list), (std::vector<int>{2, 3, 1, 6}));
    EXPECT_EQ(QuilSkillBook::default_page2(list), (QuilSkillPage{6, 0, 0, 0}));
    EXPECT_EQ(QuilSkillBook::hotbar_order(eng::Json("nonsense")), std::vector<int>{});
}

TEST_F(HudSkills, SlotsShowLocksManaAndTheirIcons) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    // At level 0 a skill that needs level 1 shows the lock with that level, is disabled and is
    // dimmed.
    hud.set_self(eng::make_json_ref({{"sect", 0}, {"level", 0}, {"mp", 0}}));
    QuilCombatCluster& k = hud.cluster();
    EXPECT_EQ(k._slot_labels[1]->text(), "🔒1");
    EXPECT_TRUE(k._slot_btns[1]->disabled());
    EXPECT_EQ(k._slot_btns[1]->modulate(), (eng::Color{0.55f, 0.55f, 0.6f}));
    EXPECT_EQ(k._slot_labels[0]->text(), "") << "the basic attack needs no level";
    EXPECT_FALSE(k._slot_btns[0]->disabled());

    // Too little mana disables a learnt skill but leaves its colour alone, so a maintainer can
    // tell the two reasons apart: a level lock dims the button, a lack of mana does not. With 7
    // mana skill 1 at 6 is open and skill 2 at 10 is not.
    hud.set_self(eng::make_json_ref({{"sect", 0}, {"level", 8}, {"mp", 7}}));
    EXPECT_EQ(k._slot_labels[2]->text(), "") << "learnt";
    EXPECT_TRUE(k._slot_btns[2]->disabled()) << "skill 2 costs 10 mana";
    EXPECT_EQ(k._slot_btns[2]->modulate(), eng::Color{});
    EXPECT_FALSE(k._slot_btns[1]->disabled()) << "skill 1 costs 6";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(k._slot_icon_paths[i], QuilHud::skill_icon_path(0, 1, hud.assign()[i]));
        EXPECT_TRUE(k._slot_icons[i]->picture().valid()) << i;
    }
    hud.set_self(eng::make_json_ref(SWORD));
    EXPECT_EQ(k._slot_icon_paths[1], "assets/icons/skill_b5_1.png");
    // The line with the skill's call appears for a skill that has one; the basic attack's tooltip
    // below goes straight from its description to the hint about holding.
    EXPECT_EQ(k._slot_btns[1]->tooltip(),
              "Nhất Kiếm Kinh Hồng (Lv10) — MP 12, hồi chiêu 3s\nMột kiếm nhanh như chim hồng kinh sợ.\n"
              "Hô chiêu: “Kinh Hồng!”\nGiữ lâu để đổi chiêu");
    EXPECT_EQ(k._slot_btns[0]->tooltip(), "Kiếm Kích (Lv1) — MP 0, hồi chiêu 1s\nMột đường kiếm thẳng.\nGiữ lâu để đổi chiêu");
}

TEST_F(HudSkills, TheHotbarShowsTheOrderedSkillsWithTheirKeys) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    hud.set_self(eng::make_json_ref({{"sect", 0}, {"level", 2}, {"mp", 50}}));
    QuilHotbar& h = *hud._hotbar;
    EXPECT_EQ(h._hot_count, 4) << "sect 0 has four skills after the basic attack";
    // The bar has seven buttons whatever the sect; those past the skill count are hidden, so sect
    // 0 shows the first four.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(h._hot_btns[i]->visible(), i < 4) << i;
    EXPECT_EQ(h._hot_labels[0]->text(), "1 Quyền Phong");
    EXPECT_EQ(h._hot_labels[1]->text(), "2 🔒3");
    EXPECT_TRUE(h._hot_btns[1]->disabled());
    EXPECT_FALSE(h._hot_btns[0]->disabled());

    hud.set_self(eng::make_json_ref(SWORD));
    EXPECT_EQ(h._hot_count, 7);
    EXPECT_EQ(h._hot_order, (std::array<int, 7>{1, 2, 3, 4, 5, 7, 6}));
    EXPECT_EQ(h._hot_btns[0]->tooltip(),
              "Nhất Kiếm Kinh Hồng (phím 1, Lv10) — MP 12, hồi 3s\nMột kiếm nhanh như chim hồng kinh sợ.");
    std::vector<int> got;
    eng::Connection c = hud.skill_pressed.connect([&](int i) { got.push_back(i); });
    // Button 5 is the sixth in the order 1, 2, 3, 4, 5, 7, 6, so the signal must carry skill 7 and
    // not the key's number.
    rig.click(*h._hot_btns[5]);
    EXPECT_EQ(got, (std::vector<int>{7})) << "a key casts the skill it shows";
}

TEST_F(HudSkills, TheFirstStateGivesPageTwoItsDefaultAndSwitchingSavesAll) {
    HudRig rig(HudRigOptions().on("Android").with_config(NET));
    QuilHud& hud = *rig.hud;
    hud.set_self(eng::make_json_ref());
    EXPECT_TRUE(hud._page2_pending) << "an empty state decides nothing";
    hud.set_self(eng::make_json_ref(SWORD));
    EXPECT_FALSE(hud._page2_pending);
    // The default replaces page two in memory alone; the file gets it when something else causes a
    // save.
    EXPECT_EQ(hud.assign_pages[1], (QuilSkillPage{4, 5, 7, 6}));
    EXPECT_FALSE(rig.saved().has("hud", "assign_pages")) << "written with the next save";

    hud.toggle_skill_page();
    EXPECT_EQ(hud.skill_page, 1);
    EXPECT_EQ(hud.assign(), (QuilSkillPage{4, 5, 7, 6}));
    EXPECT_EQ(hud._page_label->text(), "2/2");
    EXPECT_EQ(toast_of(hud), "Bảng kỹ năng 2/2");
    EXPECT_EQ(hud.cluster()._slot_icon_paths[2], "assets/icons/skill_b5_7.png");
    eng::Settings saved = rig.saved();
    EXPECT_EQ(saved.get_int("hud", "skill_page"), 1);
    // assign holds page one even while page two is on show, and assign_pages holds both.
    EXPECT_EQ(saved.get("hud", "assign"), eng::Json::array({0, 1, 2, 3}));
    EXPECT_EQ(saved.get("hud", "assign_pages"), eng::Json::parse("[[0, 1, 2, 3], [4, 5, 7, 6]]"));
    EXPECT_EQ(saved.get_str("net", "server"), "ws://a:1/ws-quil");

    // The page toggle flashes warm and eases back to white.
    EXPECT_EQ(hud._page_btn->modulate(), eng::Color{});
    // A step of no length is enough to put the flash at its start colour. After 110 ms red is
    // halfway from 1.35 to 1, which is 1.175, and at 230 ms in all the ease is over.
    rig.step_ms(0);
    EXPECT_EQ(hud._page_btn->modulate(), (eng::Color{1.35f, 1.2f, 0.9f}));
    rig.step_ms(110);
    EXPECT_NEAR(hud._page_btn->modulate().r, 1.175f, 1e-4);
    rig.step_ms(120);
    EXPECT_EQ(hud._page_btn->modulate(), eng::Color{});

    hud.toggle_skill_page();
    EXPECT_EQ(hud._page_label->text(), "1/2");
    EXPECT_EQ(toast_of(hud), "Bảng kỹ năng 1/2");
    // The fallback 9 would show if the key had not been written; 0 is the stored page.
    EXPECT_EQ(rig.saved().get_int("hud", "skill_page", 9), 0);
}

TEST_F(HudSkills, SavedPagesStayWhenTheFirstStateArrives) {
    HudRig rig(HudRigOptions().on("Android").with_config(
        "[hud]\nassign_pages = [[2, 1, 3, 0], [4, 5, 6, 7]]\nskill_page = 1\n"));
    // This state would give page two 4, 5, 7, 6 if it were still pending. Pages read from the file
    // are final, so their order 4, 5, 6, 7 must survive.
    rig.hud->set_self(eng::make_json_ref(SWORD));
    EXPECT_EQ(rig.hud->assign(), (QuilSkillPage{4, 5, 6, 7}));
    EXPECT_EQ(rig.hud->assign_pages[0], (QuilSkillPage{2, 1, 3, 0}));
}

TEST_F(HudSkills, AssigningClampsTheSkillIgnoresBadSlotsAndNamesWhatItStored) {
    HudRig rig(HudRigOptions().on("Android").with_config(NET));
    QuilHud& hud = *rig.hud;
    hud.set_self(eng::make_json_ref(SWORD));
    // Slots run from 0 to 3, so 4 and -1 lie just outside; neither changes the page nor touches
    // the file.
    hud.assign_skill(4, 1);
    hud.assign_skill(-1, 1);
    EXPECT_EQ(hud.assign(), (QuilSkillPage{0, 1, 2, 3}));
    EXPECT_FALSE(rig.saved().has("hud", "assign")) << "an ignored slot saves nothing";

    // Skill 9 is stored as 7, and the toast names skill 7, so the player reads what the slot
    // really holds.
    hud.assign_skill(1, 9);
    EXPECT_EQ(hud.assign(), (QuilSkillPage{0, 7, 2, 3}));
    EXPECT_EQ(toast_of(hud), "Đã gán Kiếm Khí Trường Hà vào ô chiêu 1 (bảng 1)");
    EXPECT_EQ(hud.cluster()._slot_icon_paths[1], "assets/icons/skill_b5_7.png");
    EXPECT_EQ(rig.saved().get("hud", "assign"), eng::Json::array({0, 7, 2, 3}));
    hud.assign_skill(0, 2);
    EXPECT_EQ(toast_of(hud), "Đã gán Vạn Kiếm Quy Tông vào nút chính (bảng 1)");
    hud.assign_skill(3, -5);
    EXPECT_EQ(hud.assign()[3], 0);
    EXPECT_EQ(rig.saved().get_str("net", "server"), "ws://a:1/ws-quil");
}

TEST_F(HudSkills, TheAttackHighlightPulsesTheMainButtonAboutItsCentre) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    eng::Button& main = *hud.cluster()._slot_btns[0];
    // Taken before the pulse starts, as global_rect follows the scale: a pivot off the centre
    // would move the later centres away from this one.
    const eng::Vec2 centre = main.global_rect().center();
    hud.set_highlight_attack(true);
    for (double ms : {50.0, 130.0, 260.0}) {
        rig.step_ms(ms);
        // The pulse follows the HUD's own time, 7% either way at 6 radians a second: at 0.05 s it
        // is 1 + 0.07 sin 0.3, about 1.021.
        const float want = float(1.0 + 0.07 * std::sin(6.0 * hud._t));
        EXPECT_NEAR(main.scale().x, want, 1e-5) << hud._t;
        EXPECT_NEAR(main.global_rect().center().x, centre.x, 1e-3);
        EXPECT_NEAR(main.global_rect().center().y, centre.y, 1e-3);
    }
    hud.set_highlight_attack(false);
    rig.step_ms(16);
    // The scale must return to exactly 1, not stay at the last value of the pulse.
    EXPECT_EQ(main.scale(), (eng::Vec2{1, 1}));
    EXPECT_EQ(main.global_rect().center(), centre);
}
