// The HUD's section of config.cfg on real files: what each key's rules read, a damaged or missing
// file, the one writer keeping every other section, and a new HUD starting from what was saved.
#include <gtest/gtest.h>

#include "engine/io/file_io.h"
#include "engine/io/settings.h"
#include "engine/ui/label.h"
#include "game/hud/quil_hud_settings.h"
#include "game/hud/quil_minimap_panel.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud_rig.h"
#include "support/temp_dir.h"

namespace {

// The file is written and read while the temporary folder exists, and the result comes back by
// value, so a caller can keep it after the folder's owner is gone.
QuilHudSaved saved_from(const std::string& text) {
    test::TempDir dir;
    eng::write_file_atomic(dir / "config.cfg", text);
    return QuilHudSettings(dir.path()).load();
}

}  // namespace

TEST(HudSettings, EachKeyIsReadByItsRules) {
    struct Case {
        const char* what;
        std::string hud;  /**< the section's lines */
        QuilSkillPages pages;
        // True when both pages were taken from assign_pages; false when page two is still the
        // default, so a later state may replace it.
        bool final_pages;
        int page;
    };
    const QuilSkillPage p2{4, 5, 6, 7};
    // assign_pages is taken whole or not at all: one page missing, short or holding text rejects
    // both. Page one then comes from assign if that has four numbers, else it is 0, 1, 2, 3, and
    // page two is p2. Numbers lose their fraction and are clamped to 0..7, so [9, -3, 2.7, 1]
    // reads as 7, 0, 2, 1. skill_page is clamped to 0..1, so 7 gives 1 and -4 gives 0.
    const Case cases[] = {
        {"both pages", "assign_pages = [[2, 1, 3, 0], [4, 5, 6, 7]]\nskill_page = 1", {{{2, 1, 3, 0}, p2}}, true, 1},
        {"pages of the wrong length", "assign_pages = [[1, 2], [3]]\nassign = [3, 2, 1, 0]", {{{3, 2, 1, 0}, p2}}, false, 0},
        {"one page only", "assign_pages = [[1, 2, 3, 4]]\nassign = [5, 5, 5, 5]", {{{5, 5, 5, 5}, p2}}, false, 0},
        {"a page with text", "assign_pages = [[1, 2, 3, \"x\"], [4, 5, 6, 7]]", {{{0, 1, 2, 3}, p2}}, false, 0},
        {"cut toward zero, clamped", "assign = [9, -3, 2.7, 1]", {{{7, 0, 2, 1}, p2}}, false, 0},
        {"assign of three", "assign = [1, 2, 3]\nskill_page = 7", {{{0, 1, 2, 3}, p2}}, false, 1},
        {"page below range", "skill_page = -4", {{{0, 1, 2, 3}, p2}}, false, 0},
        {"wrong kinds", "assign = \"1,2,3,4\"\nskill_page = \"1\"\nminimap_on = 0", {{{0, 1, 2, 3}, p2}}, false, 0},
    };
    for (const Case& c : cases) {
        const QuilHudSaved s = saved_from("[hud]\n" + c.hud + "\n");
        EXPECT_EQ(s.pages, c.pages) << c.what;
        EXPECT_EQ(s.pages_final, c.final_pages) << c.what;
        EXPECT_EQ(s.skill_page, c.page) << c.what;
        // Holds for the last row too: its minimap_on is the number 0, not a boolean, so it does
        // not switch the map off.
        EXPECT_TRUE(s.minimap_on) << c.what;
    }
    const QuilHudSaved flags = saved_from("[hud]\nquest_collapsed = true\nminimap_on = false\n");
    EXPECT_TRUE(flags.quest_collapsed);
    EXPECT_FALSE(flags.minimap_on);
}

TEST(HudSettings, AMissingOrDamagedFileGivesTheDefaults) {
    const QuilHudSaved def;
    // The empty text stands for no file at all: the folder is made but nothing is written into it.
    // The other two are an unclosed section header and bytes that are not valid UTF-8.
    for (const std::string& text : {std::string(), std::string("[hud\nassign = [1,"), std::string("\xff\xfe[[[")}) {
        const QuilHudSaved s = text.empty() ? QuilHudSettings(test::TempDir().path()).load() : saved_from(text);
        EXPECT_EQ(s.pages, def.pages);
        EXPECT_FALSE(s.pages_final);
        EXPECT_EQ(s.skill_page, 0);
        EXPECT_FALSE(s.quest_collapsed);
        EXPECT_TRUE(s.minimap_on);
    }
}

TEST(HudSettings, TheWriterSetsOnlyItsKeysAndKeepsEveryOtherSection) {
    test::TempDir dir;
    eng::write_file_atomic(dir / "config.cfg",
                           "[net]\nserver = \"ws://a:1/ws-quil\"\n[hud]\nnote = \"giữ\"\nminimap_on = false\n");
    const QuilHudSettings settings(dir.path());
    // Page index 1 is the one on show, yet assign must receive page one, 1, 2, 3, 0; the full pair
    // goes to assign_pages.
    settings.save_assign({{{1, 2, 3, 0}, {7, 6, 5, 4}}}, 1);
    settings.save_quest_collapsed(true);
    eng::Settings cfg;
    ASSERT_TRUE(cfg.load(dir / "config.cfg"));
    EXPECT_EQ(cfg.get("hud", "assign"), eng::Json::array({1, 2, 3, 0}));
    EXPECT_EQ(cfg.get("hud", "assign_pages"), eng::Json::parse("[[1, 2, 3, 0], [7, 6, 5, 4]]"));
    EXPECT_EQ(cfg.get_int("hud", "skill_page"), 1);
    EXPECT_TRUE(cfg.get_bool("hud", "quest_collapsed"));
    // The fallback is true, so false can come only from the key that was in the file before the
    // two saves.
    EXPECT_FALSE(cfg.get_bool("hud", "minimap_on", true));
    EXPECT_EQ(cfg.get_str("hud", "note"), "giữ");
    EXPECT_EQ(cfg.get_str("net", "server"), "ws://a:1/ws-quil");
    const QuilHudSaved back = settings.load();
    EXPECT_EQ(back.pages, (QuilSkillPages{{{1, 2, 3, 0}, {7, 6, 5, 4}}}));
    EXPECT_TRUE(back.pages_final);

    const QuilHudSettings nowhere{std::filesystem::path()};
    nowhere.save_minimap_on(false);  // a HUD without a folder writes nothing
    EXPECT_EQ(nowhere.load().minimap_on, true);
}

TEST(HudSettings, ANewHudStartsFromWhatWasSaved) {
    HudRig rig(HudRigOptions().on("Android").with_config(
        "[hud]\nassign_pages = [[2, 1, 3, 0], [4, 5, 6, 7]]\nskill_page = 1\nminimap_on = false\nquest_collapsed = true\n"));
    QuilHud& hud = *rig.hud;
    // assign() gives the page on show, which is page two because skill_page was saved as 1.
    EXPECT_EQ(hud.assign(), (QuilSkillPage{4, 5, 6, 7}));
    EXPECT_EQ(hud.skill_page, 1);
    EXPECT_FALSE(hud._page2_pending) << "both pages came from the file";
    EXPECT_EQ(hud._page_label->text(), "2/2");
    EXPECT_FALSE(hud._minimap_on);
    EXPECT_FALSE(hud._minimap_panel->visible());
    EXPECT_EQ(hud._menu_state_l.at("minimap")->text(), "TẮT");
    EXPECT_TRUE(hud.tracker()._quest_collapsed);

    // Without a config.cfg the HUD starts on the default first page, and page two stays pending
    // until a state tells which skills it should hold.
    HudRig plain;
    EXPECT_EQ(plain.hud->assign(), (QuilSkillPage{0, 1, 2, 3}));
    EXPECT_TRUE(plain.hud->_page2_pending);
    EXPECT_EQ(plain.hud->_menu_state_l.at("minimap")->text(), "BẬT");
}
