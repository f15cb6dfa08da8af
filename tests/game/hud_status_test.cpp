// The HUD's status side on a real HUD with the style kit's fonts: the player's state in the hub,
// the cultivation bar and the breakthrough button, the mount and PK marks, the avatar, the
// objective strip's sizes, the quest tracker's texts, heights and collapsing on a real config.cfg,
// and the tap guard on the tree's manual clock and through the real input router.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/render/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "engine/io/file_io.h"
#include "game/defs/quil_defs.h"
#include "game/hud/quil_combat_cluster.h"
#include "game/hud/quil_cultivation_bar.h"
#include "game/hud/quil_objective_strip.h"
#include "game/hud/quil_quest_tracker.h"
#include "game/hud/quil_status_hub.h"
#include "game/hud_rig.h"
#include "game/world/quil_world_looks.h"

namespace {

using eng::Json;

// Each call wraps the state in a new record, so nothing set by an earlier call is merged into it.
void show(QuilHud& hud, Json state) { hud.set_self(eng::make_json_ref(std::move(state))); }

const QuilStatusHub& hub(const QuilHud& hud) { return *hud._status_hub; }

}  // namespace

TEST(HudStatus, TheStateShowsInTheHubAndTheCultivationBar) {
    struct Case {
        const char* what;
        Json state;
        const char* name;
        const char* level;
        const char* realm;  /**< nullptr: not checked */
        const char* hp;
        double cultivation;  /**< the bar's fill 0..1 */
        std::string text;
        // Whether the breakthrough button shows: it needs the last layer of a realm and enough
        // cultivation for the next level.
        bool can_break;
    };
    const std::string mortal(QuilCultivationBar::MORTAL_TEXT), full(QuilCultivationBar::FULL_TEXT);
    // Level 0 is a mortal, with an empty bar even at 50 of 100. Levels 19 and 29 are last layers
    // and 18 is not, so 500 of 500 allows a breakthrough at 19 alone. A need of 0, or none given,
    // reads as full. Hit points lose their fraction, so 40.9 shows 40, and stop at the largest
    // 32-bit integer. Text or NaN in a number's place counts as 0, and a name that is not text
    // gives the default name.
    const Case cases[] = {
        {"an empty record", Json::object(), "Đạo hữu", "Lv0", "Phàm Nhân", "Khí Huyết 0 / 0", 0.0, mortal, false},
        {"a mortal", {{"name", "Lâm Phong"}, {"level", 0}, {"tuvi", 50}, {"tuviNeed", 100}}, "Lâm Phong", "Lv0",
         "Phàm Nhân", "Khí Huyết 0 / 0", 0.0, mortal, false},
        {"short numbers", {{"level", 5}, {"tuvi", 12600}, {"tuviNeed", 40000}, {"hp", 40.9}, {"hpMax", 100}}, "Đạo hữu",
         "Lv5", nullptr, "Khí Huyết 40 / 100", 0.315, "Tu vi 12.6K / 40.0K · 31.5%", false},
        {"last layer, enough", {{"level", 19}, {"tuvi", 500}, {"tuviNeed", 500}}, "Đạo hữu", "Lv19", nullptr,
         "Khí Huyết 0 / 0", 1.0, "Tu vi 500 / 500 · 100.0%", true},
        {"not a last layer", {{"level", 18}, {"tuvi", 500}, {"tuviNeed", 500}}, "Đạo hữu", "Lv18", nullptr,
         "Khí Huyết 0 / 0", 1.0, "Tu vi 500 / 500 · 100.0%", false},
        {"last layer, short", {{"level", 19}, {"tuvi", 499}, {"tuviNeed", 500}}, "Đạo hữu", "Lv19", nullptr,
         "Khí Huyết 0 / 0", 0.998, "Tu vi 499 / 500 · 99.8%", false},
        {"nothing more needed", {{"level", 29}, {"tuvi", 0}, {"tuviNeed", 0}}, "Đạo hữu", "Lv29", nullptr,
         "Khí Huyết 0 / 0", 1.0, full, true},
        {"huge hit points", {{"level", 1}, {"hp", 1e300}, {"hpMax", 1e300}, {"tuvi", 1e300}, {"tuviNeed", 1}},
         "Đạo hữu", "Lv1", nullptr, "Khí Huyết 2147483647 / 2147483647", 1.0, "Tu vi 1000000000.0M / 1 · 1000000.0%",
         false},
        {"not a number", {{"level", 1}, {"hp", std::nan("")}, {"hpMax", "100"}, {"name", 7}}, "Đạo hữu", "Lv1",
         nullptr, "Khí Huyết 0 / 0", 1.0, full, false},
        {"text for numbers", {{"level", "9"}, {"hp", "40"}, {"tuvi", "x"}, {"tuviNeed", 10}}, "Đạo hữu", "Lv0",
         "Phàm Nhân", "Khí Huyết 0 / 0", 0.0, mortal, false},
    };
    // One HUD takes all the rows in turn, so each state must also clear what the one before it
    // showed, such as a name the next record lacks.
    HudRig rig;
    QuilHud& hud = *rig.hud;
    for (const Case& c : cases) {
        show(hud, c.state);
        EXPECT_EQ(hub(hud)._name_l->text(), c.name) << c.what;
        EXPECT_EQ(hub(hud)._level_l->text(), c.level) << c.what;
        if (c.realm) {
            EXPECT_EQ(hub(hud)._realm_l->text(), c.realm) << c.what;
        }
        EXPECT_EQ(hub(hud)._hp_l->text(), c.hp) << c.what;
        // The fill stays within 0..1 even where the text goes far past 100%, as in the row with
        // huge numbers; 12600 of 40000 gives 0.315.
        EXPECT_NEAR(hud.cultivation()._bar->ratio(), c.cultivation, 1e-3) << c.what;
        EXPECT_EQ(hud.cultivation()._text_l->text(), c.text) << c.what;
        EXPECT_EQ(hud.cultivation()._break_btn->visible(), c.can_break) << c.what;
    }
}

TEST(HudStatus, BarsFillAgainstTheirMaximumAndNeverAgainstZero) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    // The mana maximum of 0 is printed as it is, but the bar measures against at least 1, so 30
    // fills it to 1.0 and nothing is divided by zero.
    show(hud, {{"realm", "Trúc Cơ"}, {"level", 14}, {"hp", 40}, {"hpMax", 100}, {"mp", 30}, {"mpMax", 0}});
    EXPECT_DOUBLE_EQ(hub(hud)._hp_bar->ratio(), 0.4);
    EXPECT_EQ(hub(hud)._realm_l->text(), QuilDefs::realm_text("Trúc Cơ", 14));
    EXPECT_EQ(hub(hud)._mp_l->text(), "Linh Lực 30 / 0");
    EXPECT_DOUBLE_EQ(hub(hud)._mp_bar->ratio(), 1.0) << "30 of a maximum of 1";
}

TEST(HudStatus, TheBreakthroughButtonHidesDuringATribulationUntilTheNextState) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    // The same record is shown before and after the tribulation, so the record cannot be the
    // reason for the button's change.
    const Json ready{{"level", 19}, {"tuvi", 500}, {"tuviNeed", 500}};
    show(hud, ready);
    ASSERT_TRUE(hud.cultivation()._break_btn->visible());
    hud.set_tribulation(3, 10, "strike");
    EXPECT_FALSE(hud.cultivation()._break_btn->visible());
    EXPECT_EQ(hud.tribulation_text(), "ĐANG ĐỘ KIẾP");
    // Half a second of frames passes with no new state; a frame update that worked out the button
    // again would bring it back here.
    rig.step_ms(500);
    EXPECT_FALSE(hud.cultivation()._break_btn->visible()) << "frames do not bring it back";
    // Ending the tribulation clears its text; the button is looked at again after the next
    // set_self, which decides its visibility anew.
    hud.hide_tribulation();
    EXPECT_EQ(hud.tribulation_text(), "");
    show(hud, ready);
    EXPECT_TRUE(hud.cultivation()._break_btn->visible());
}

TEST(HudStatus, MountAndPkShowOnTheMountButtonAndTheMenu) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    struct Case {
        Json state;
        const char* label;
        // True when the mount button has the warm tint that marks a mount in use; otherwise it
        // must be plain white.
        bool tinted;
        const char* fly;
        const char* pk;
    };
    // A record with flying set but no mount named is treated as riding the sword. The menu shows
    // its on mark for flight and PK, and an empty text rather than an off mark when they are not
    // active. The rows without a mount come last, so they also prove that tint and texts are taken
    // back.
    const Case cases[] = {
        {{{"mount", "sword"}}, "Ngự kiếm", true, "BẬT", ""},
        {{{"flying", true}, {"pk", true}}, "Ngự kiếm", true, "BẬT", "BẬT"},
        {{{"mount", ""}, {"pk", false}}, "Tọa kỵ", false, "", ""},
        {Json::object(), "Tọa kỵ", false, "", ""},
    };
    for (const Case& c : cases) {
        show(hud, c.state);
        // Used in the failure message alone, to show which mount the looks read from the record.
        const std::string mount = QuilWorldLooks::mount_of(c.state);
        EXPECT_EQ(hud.cluster()._mount_l->text(), c.label) << c.state.dump() << " mount=" << mount;
        const eng::Color tint = hud._mount_btn->modulate();
        EXPECT_EQ(tint, c.tinted ? (eng::Color{1.15f, 1.05f, 0.8f}) : eng::Color{}) << c.state.dump();
        EXPECT_EQ(hud._menu_state_l.at("fly")->text(), c.fly) << c.state.dump();
        EXPECT_EQ(hud._menu_state_l.at("pk")->text(), c.pk) << c.state.dump();
    }
}

TEST(HudStatus, TheAvatarIsAStripFrameAsItIsAWholePictureCroppedOrTheGlyph) {
    HudRig rig;
    QuilStatusHub& h = *rig.hud->_status_hub;
    // A made-up texture of 200 by 200 is enough, as nothing is drawn. An empty region means the
    // whole picture, which the hub crops to the 92 px square at 34, 16.
    const eng::Texture whole{7, 200, 200};
    h.show(Json::object(), {whole, {}});
    EXPECT_EQ(h._avatar->picture().region, (eng::Rect2{34, 16, 92, 92}));
    EXPECT_TRUE(h._avatar->visible());
    EXPECT_FALSE(h._glyph->visible());

    const eng::Rect2 frame{0, 0, 96, 128};
    h.show(Json::object(), {whole, frame});
    EXPECT_EQ(h._avatar->picture().region, frame) << "a strip frame is shown unchanged";

    // The crop starts at 34, 16 as before but ends at the picture's edge: 60 - 34 leaves 26 px of
    // width and 40 - 16 leaves 24 of height.
    const eng::Texture small{8, 60, 40};
    h.show(Json::object(), {small, {}});
    EXPECT_EQ(h._avatar->picture().region, (eng::Rect2{34, 16, 26, 24})) << "never texels outside the picture";

    // With no texture the avatar and the glyph change places, so one of the two is on show in each
    // case here.
    h.show(Json::object(), {});
    EXPECT_FALSE(h._avatar->visible());
    EXPECT_TRUE(h._glyph->visible());
    EXPECT_EQ(h._glyph->text(), "仙");

    // Through set_self the hub asks the looks for the state's sect, gender, skin and branch.
    rig.hud->set_self(eng::make_json_ref({{"sect", 2}, {"gender", "f"}, {"branch", 1}}));
    // The expected region is asked from the looks with the same sect, gender and branch, so the
    // check does not depend on which picture or id they return.
    const eng::TextureRegion want =
        QuilStatusHub::avatar_region(QuilWorldLooks::char_tex(2, "f", -1, "", 1));
    EXPECT_EQ(h._avatar->picture().texture, want.texture);
    EXPECT_EQ(h._avatar->picture().region, want.region);
}

TEST(HudStatus, TheHudKeepsTheOwnersRecordItself) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    eng::JsonRef state = eng::make_json_ref({{"hp", 10}, {"hpMax", 50}});
    hud.set_self(state);
    // The HUD must hold the caller's handle, not a copy: the level written next, with no second
    // set_self, would be missing from a copy.
    EXPECT_EQ(hud._self, state);
    (*state)["level"] = 12;
    EXPECT_EQ(eng::read_int(*hud._self, "level"), 12) << "a merge into the owner's record is seen at once";
    hud.set_self(nullptr);
    EXPECT_EQ(hub(hud)._name_l->text(), "Đạo hữu") << "a null handle reads as an empty record";
}

// ---- objective strip ------------------------------------------------------------------------

TEST(HudObjective, TheStripsWidthAndLinesFollowTheTextAndTheViewport) {
    struct Case {
        // The width of the text on one line, and the width of the whole viewport.
        float text_w, viewport_w;
        eng::Vec2 size;
    };
    // The strip is the text plus 28 px, at least 320 and at most 600 or the room between the side
    // panels, whichever is less. It has one line of 42 px if the text fits the width less 24, else
    // 62. So 576 wants 604, gets 600 and just fits in 576, while 577 wraps. At a viewport of 1000
    // the room is 340, which leaves 316 for a text of 400. With the fixed room of 520, a text of
    // 496 fits exactly.
    const Case cases[] = {
        {100, 1280, {320, 42}},  // raised to 320
        {296, 1280, {324, 42}},  // an unclamped strip always holds its text on one line
        {400, 1280, {428, 42}},
        {576, 1280, {600, 42}},  // 600 - 24 holds 576
        {577, 1280, {600, 62}},
        {700, 1280, {600, 62}},  // lowered to 600
        {400, 900, {300, 62}},   // the room is max(900 - 660, 300)
        {400, 1000, {340, 62}},
        {700, 100, {520, 62}},   // a viewport of 100 px or less has 520
        {496, 60, {520, 42}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuilObjectiveStrip::size_for(c.text_w, c.viewport_w), c.size) << c.text_w << " in " << c.viewport_w;
    }
}

TEST(HudObjective, TheStripIsPlacedBetweenHubAndMinimapAndMovesTheTrialBanner) {
    const std::string long_text =
        "Đến Rừng Sau Thôn, tiêu diệt mười con Sói Xám đang quấy nhiễu dân làng và mang da sói về cho trưởng thôn";
    struct Case {
        float width;
        const char* text;
        eng::Rect2 rect;  /**< w 0: not checked */
    };
    HudRig rig;
    QuilHud& hud = *rig.hud;
    QuilObjectiveStrip& strip = *hud._objective;
    EXPECT_FALSE(strip.visible());
    // The trial banner's place while no objective is shown; it must come back to this at the end.
    EXPECT_EQ(hud._trial_panel->position().y, 64.0f);

    hud.set_objective("Gặp trưởng thôn");
    // The short text gets the least width, 320, centred in 1280: (1280 - 320) / 2 is 480.
    EXPECT_EQ(strip.rect(), (eng::Rect2{480, 12, 320, 42}));
    EXPECT_EQ(strip._text_l->text(), "Mục tiêu: Gặp trưởng thôn");
    EXPECT_EQ(strip._text_l->line_count(), 1);
    // The banner follows the strip's lower edge with 6 px between: the strip starts at 12, so its
    // 42 px end at 54 and the banner is at 60.
    EXPECT_EQ(hud._trial_panel->position().y, 18.0f + 42.0f);

    hud.set_objective(long_text);
    // Centred, a strip of 600 would start at 340; it is held at 356 instead, to stay clear of the
    // hub on its left.
    EXPECT_EQ(strip.rect(), (eng::Rect2{356, 12, 600, 62}));
    EXPECT_EQ(strip._text_l->line_count(), 2) << "wrapped at its width, two lines shown";
    EXPECT_EQ(hud._trial_panel->position().y, 18.0f + 62.0f);

    // No new objective is set and no frame is run here, so the new width must come from the
    // viewport change itself. The room is now 300, and the strip keeps to its leftmost place, 356,
    // rather than the centred 300.
    rig.gui.set_viewport_size({900, 720});
    EXPECT_EQ(strip.rect(), (eng::Rect2{356, 12, 300, 62})) << "the layout pass refits it";

    hud.set_objective("");
    EXPECT_FALSE(strip.visible());
    EXPECT_EQ(hud._trial_panel->position().y, 64.0f);
}

// ---- quest tracker --------------------------------------------------------------------------

TEST(HudQuest, TheObjectiveLineCarriesTheCountAndTheReward) {
    struct Case {
        Json quest;
        const char* text;
    };
    // The count is added for a target above 1, with missing progress read as 0. An empty or
    // missing objective falls back to desc, and the title is never used in its place. A reward
    // counts only as text, so the number 5 adds no line, and a target of "many" adds no count.
    const Case cases[] = {
        {{{"objective", "Diệt Sói Xám"}, {"progress", 2}, {"target", 5}}, "Diệt Sói Xám  (2/5)"},
        {{{"objective", "Gặp trưởng thôn"}, {"progress", 0}, {"target", 1}}, "Gặp trưởng thôn"},
        {{{"desc", "Hái linh thảo"}, {"target", 3}}, "Hái linh thảo  (0/3)"},
        {{{"objective", ""}, {"desc", "Hái linh thảo"}}, "Hái linh thảo"},
        {{{"objective", "Diệt Sói Xám"}, {"reward", "200 tu vi"}}, "Diệt Sói Xám\nThưởng: 200 tu vi"},
        {{{"title", "x"}, {"target", "many"}, {"reward", 5}}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuilQuestTracker::objective_text(c.quest), c.text) << c.quest.dump();
}

TEST(HudQuest, TheTrackersHeightFollowsTheWrappedObjective) {
    struct Formula {
        float text_h;
        bool claim;
        float height;
    };
    // The height is 58, plus the text with 8 px of air held between 24 and 64, plus 14, plus 46
    // for a claim button. A text of 30 gives 58 + 38 + 14 = 110, or 156 with the button. Texts of
    // 0 and 10 both take the least room, 96, and from 56 on the tracker stays at 136, or 182 with
    // the button.
    for (Formula f : {Formula{0, false, 96}, {10, false, 96}, {30, false, 110}, {56, false, 136}, {200, false, 136},
                      {30, true, 156}, {200, true, 182}}) {
        EXPECT_EQ(QuilQuestTracker::height_for(f.text_h, f.claim), f.height) << f.text_h << " " << f.claim;
    }

    HudRig rig;
    QuilHud& hud = *rig.hud;
    const QuilQuestTracker& t = hud.tracker();
    // Measured from the rig's own font at the objective's role and size, so the expected heights
    // hold if the font files change.
    const float line_h = rig.fonts.metrics(rig.gui.font(QuilStyle::REGULAR_ROLE, 14)).line_height;
    // Nine lines go past the 64 px limit, so this also covers a text that has to be cut.
    for (int lines : {1, 3, 9}) {
        std::string text = "Dòng 1";
        for (int i = 2; i <= lines; ++i) text += "\nDòng " + std::to_string(i);
        for (bool claim : {false, true}) {
            hud.set_quest({{"title", "Thử"}, {"objective", text}}, claim);
            // The formula is written out here instead of calling height_for, so the panel's real
            // size is checked against the numbers and not against the same function.
            const float want = 58.0f + std::clamp(float(lines) * line_h + 8.0f, 24.0f, 64.0f) + 14.0f + (claim ? 46 : 0);
            EXPECT_FLOAT_EQ(t._quest_panel->size().y, want) << lines << " lines, claim " << claim;
            EXPECT_EQ(t._claim_btn->visible(), claim);
            EXPECT_LE(t._objective_l->content_height(), std::clamp(float(lines) * line_h + 8.0f, 24.0f, 64.0f))
                << "the lines shown stay in the objective's room";
            if (claim) {
                // The button sits in the 46 px added at the foot, 2 px above where that strip
                // begins.
                EXPECT_FLOAT_EQ(t._claim_btn->position().y, want - 46.0f - 2.0f);
            }
        }
    }
}

TEST(HudQuest, TrackerExpandButtonAndBossBarFollowTheQuestAndTheCollapsedState) {
    // The file starts with a section that is not the HUD's, so the saves made by collapsing and
    // expanding can be seen to leave it alone.
    HudRig rig(HudRigOptions().with_config("[net]\nserver = \"ws://a:1/ws-quil\"\n"));
    QuilHud& hud = *rig.hud;
    const QuilQuestTracker& t = hud.tracker();
    EXPECT_FALSE(t._quest_panel->visible());
    EXPECT_FALSE(t._quest_expand_btn->visible());
    EXPECT_EQ(hud._boss_panel->position(), (eng::Vec2{16, 106})) << "no quest: the boss bar takes its place";

    hud.set_quest({{"title", "Sói Xám"}, {"objective", "Diệt Sói Xám"}, {"progress", 2}, {"target", 5}}, true);
    EXPECT_TRUE(t._quest_panel->visible());
    EXPECT_EQ(t._quest_panel->size().x, QuilQuestTracker::WIDTH_PC);
    EXPECT_EQ(t._title_l->text(), "Sói Xám");
    EXPECT_EQ(t._objective_l->text(), "Diệt Sói Xám  (2/5)");
    // The boss bar has three places: 106 with no quest, below the tracker at its height plus 114
    // while it is expanded, and 156 while it is collapsed. A change to the tracker's height has to
    // move the boss bar too.
    EXPECT_EQ(hud._boss_panel->position().y, t._quest_panel->size().y + 114.0f);

    hud._set_quest_collapsed(true);
    EXPECT_FALSE(t._quest_panel->visible());
    EXPECT_TRUE(t._quest_expand_btn->visible());
    EXPECT_EQ(t._quest_expand_btn->text(), "◆ Nhiệm vụ ! ▸") << "a claim waits";
    EXPECT_EQ(hud._boss_panel->position().y, 156.0f);
    EXPECT_TRUE(rig.saved().get_bool("hud", "quest_collapsed"));
    EXPECT_EQ(rig.saved().get_str("net", "server"), "ws://a:1/ws-quil") << "other sections kept";
    // Still collapsed, the new quest has no claim, so the button loses its mark; with no title
    // given, the tracker falls back to the general word for a quest.
    hud.set_quest({{"objective", "Diệt Sói Xám"}}, false);
    EXPECT_EQ(t._quest_expand_btn->text(), "◆ Nhiệm vụ ▸");
    EXPECT_EQ(t._title_l->text(), "Nhiệm vụ");

    {
        // The second rig has its own folder, and the first one's config.cfg is copied there before
        // the HUD is made. The collapsed state can therefore reach the new HUD through the file
        // alone.
        HudRig again(HudRigOptions().with_config(eng::read_file(rig.config_path()).value_or("")));
        again.hud->set_quest({{"objective", "x"}}, false);
        EXPECT_TRUE(again.hud->tracker()._quest_collapsed) << "a new HUD starts collapsed";
        EXPECT_TRUE(again.hud->tracker()._quest_expand_btn->visible());
    }

    rig.click(*t._quest_expand_btn);
    EXPECT_TRUE(t._quest_panel->visible());
    // The fallback is true, so this fails both when the old value stays and when the key is lost.
    EXPECT_FALSE(rig.saved().get_bool("hud", "quest_collapsed", true));
    rig.click(*t._quest_collapse_btn);
    EXPECT_TRUE(t._quest_expand_btn->visible()) << "the − button collapses";

    // An empty record means no quest, and that wins over the claim flag: tracker, expand button
    // and claim button all hide, and the boss bar goes back up.
    hud.set_quest(Json::object(), true);
    EXPECT_FALSE(t._quest_panel->visible());
    EXPECT_FALSE(t._quest_expand_btn->visible());
    EXPECT_FALSE(t._claim_btn->visible());
    EXPECT_EQ(hud._boss_panel->position().y, 106.0f);
}

TEST(HudQuest, TheClaimButtonPulsesAboutItsCentreWhileItShows) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    const eng::Button& claim = *hud.tracker()._claim_btn;
    hud.set_quest({{"objective", "Diệt Sói Xám"}}, true);
    const eng::Vec2 centre = claim.global_rect().center();
    float widest = 1.0f;
    // The 40 frames cover about 0.67 s. At 5 radians a second the sine peaks about 0.31 s in, so
    // the run goes past the widest point, 1.06.
    for (int i = 0; i < 40; ++i) {
        rig.step_ms(1000.0 / 60);
        const float s = claim.scale().x;
        EXPECT_NEAR(s, 1.0 + 0.06 * std::sin(5.0 * hud._t), 1e-4);
        EXPECT_NEAR(claim.global_rect().center().x, centre.x, 0.01f);
        EXPECT_NEAR(claim.global_rect().center().y, centre.y, 0.01f);
        widest = std::max(widest, s);
    }
    // Shows that the frames came near the peak, so the checks on the centre were made with the
    // button really enlarged.
    EXPECT_GT(widest, 1.05f);
    // No frame runs after this call, so set_quest itself must put the scale back to 1.
    hud.set_quest({{"objective", "Diệt Sói Xám"}}, false);
    EXPECT_EQ(claim.scale().x, 1.0f);
}

// ---- taps -----------------------------------------------------------------------------------

namespace {

// Counts the quest_tapped signals of one HUD. The handler holds this object's address, so it must
// stay where it was made, and n is declared before the connection so that it is ready when the
// handler is joined.
struct TapCount {
    explicit TapCount(QuilHud& hud) : conn(hud.quest_tapped.connect([this] { ++n; })) {}
    int n = 0;
    eng::Connection conn;
};

// The position does not matter, as these presses are handed straight to the tracker's handler and
// pass no hit test.
eng::InputEvent left_press() { return eng::synthetic_mouse_button(eng::MouseButton::Left, true, {0, 0}); }

}  // namespace

TEST(HudQuestTaps, ATapCountsAtMostOnceIn350Ms) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    TapCount taps(hud);
    hud._on_quest_panel_input(left_press());  // at 0 ms
    EXPECT_EQ(taps.n, 1);
    rig.step_ms(200);
    hud._on_quest_panel_input(left_press());
    EXPECT_EQ(taps.n, 1) << "200 ms after the last accepted tap";
    rig.step_ms(200);
    hud._on_quest_panel_input(left_press());
    EXPECT_EQ(taps.n, 2) << "400 ms after the first: the ignored tap did not move the reference";
    // The time kept is that of the last accepted tap in clock milliseconds. Had the ignored tap at
    // 200 ms been kept, the one at 400 ms would have been only 200 ms later and would have been
    // refused.
    EXPECT_EQ(hud._quest_tap_msec, 400);

    // Group 16 of the self-test: a mouse press and a touch press within one frame are one tap.
    rig.step_ms(1000);
    // With the last tap put far in the past, the mouse press is accepted for certain. The touch
    // press comes at the same millisecond, inside the 350 ms, so the count goes from 2 to 3 and
    // not to 4.
    hud._quest_tap_msec = -10000;
    hud._on_quest_panel_input(left_press());
    hud._on_quest_panel_input(eng::synthetic_touch(0, true, {0, 0}));
    EXPECT_EQ(taps.n, 3);

    // Releases, other buttons and motion are no taps.
    rig.step_ms(1000);
    // A second has passed since the last accepted tap, so the time guard would let these through;
    // they must be refused for their kind.
    hud._on_quest_panel_input(eng::synthetic_mouse_button(eng::MouseButton::Left, false, {0, 0}));
    hud._on_quest_panel_input(eng::synthetic_mouse_button(eng::MouseButton::Right, true, {0, 0}));
    hud._on_quest_panel_input(eng::synthetic_touch(0, false, {0, 0}));
    hud._on_quest_panel_input(eng::synthetic_mouse_motion({4, 4}, {1, 1}));
    EXPECT_EQ(taps.n, 3);
}

TEST(HudQuestTaps, TapsThroughTheRouterOnTrackerObjectiveAndButtons) {
    HudRig rig(HudRigOptions().on("Android"));
    QuilHud& hud = *rig.hud;
    const QuilQuestTracker& t = hud.tracker();
    hud.set_quest({{"title", "Sói Xám"}, {"objective", "Diệt Sói Xám"}}, true);
    hud.set_objective("Diệt Sói Xám");
    TapCount taps(hud);
    int presses_seen = 0;
    // Counts the presses that arrive at the panel before the tap guard, mouse and touch alike, so
    // that routing and counting can be checked apart.
    eng::Connection seen = t._quest_panel->gui_event.connect([&](const eng::GuiEvent& e) {
        const auto* b = e.event.as<eng::MouseButtonEvent>();
        const auto* touch = e.event.as<eng::TouchEvent>();
        if ((b && b->pressed) || (touch && touch->pressed)) ++presses_seen;
    });

    // The title label's centre lies inside the panel but on a child, so the tap must pass through
    // the label to reach the tracker.
    const eng::Vec2 body = t._title_l->global_rect().center();
    rig.tap(body);
    EXPECT_EQ(presses_seen, 2) << "the touch and its emulated press both reach the tracker";
    EXPECT_EQ(taps.n, 1) << "and count once";

    // The second between taps is longer than the guard's 350 ms, so a tap that does not count
    // below was stopped by the routing and not by the guard.
    rig.step_ms(1000);
    rig.tap(t._hint_l->global_rect().center());
    EXPECT_EQ(taps.n, 2) << "the hint lets the tap through to the tracker";

    rig.step_ms(1000);
    int claims = 0;
    eng::Connection claimed = hud.quest_claim_pressed.connect([&] { ++claims; });
    // The claim button's tap raises the claim signal alone. The collapse button comes last of the
    // tracker's taps, because it hides the panel the others need.
    rig.tap(*t._claim_btn);
    rig.step_ms(1000);
    rig.tap(*t._quest_collapse_btn);
    EXPECT_EQ(taps.n, 2) << "the tracker's own buttons keep their presses";
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(t._quest_collapsed);

    rig.step_ms(1000);
    // This one is a mouse click, not a touch, and the tracker is collapsed by now; the strip still
    // raises the same signal.
    rig.click(*hud._objective);
    EXPECT_EQ(taps.n, 3) << "a click on the objective strip counts";
}

// ---- notices --------------------------------------------------------------------------------

TEST(HudNotices, BossTrialDeathAndInteractTexts) {
    HudRig rig;
    QuilHud& hud = *rig.hud;
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();

    // Hit points are rounded up in the text, 120.2 to 121, while the bar keeps the exact share.
    hud.set_boss("Hắc Lang Vương", 120.2, 900);
    EXPECT_TRUE(hud._boss_panel->visible());
    EXPECT_EQ(hud._boss_l->text(), "⚔ Hắc Lang Vương   121 / 900");
    EXPECT_NEAR(hud._boss_bar->ratio(), 120.2 / 900, 1e-9);
    // Neither NaN nor infinity can be printed as a count, so both show as 0.
    hud.set_boss("Hắc Lang Vương", nan, inf);
    EXPECT_EQ(hud._boss_l->text(), "⚔ Hắc Lang Vương   0 / 0");
    // An empty name takes the bar away, whatever hit points come with it.
    hud.set_boss("", 50, 900);
    EXPECT_FALSE(hud._boss_panel->visible());

    hud.set_trial("Thí luyện: trụ vững 60 giây");
    EXPECT_TRUE(hud._trial_panel->visible());
    EXPECT_EQ(hud._trial_l->text(), "Thí luyện: trụ vững 60 giây");
    EXPECT_FALSE(hud._trial_bar->visible()) << "no guardian";
    // A guardian at 0 of 1500 still has its bar, shown empty; the call above, without numbers, had
    // none.
    hud.set_trial("Thí luyện", 0, 1500);
    EXPECT_TRUE(hud._trial_bar->visible());
    EXPECT_DOUBLE_EQ(hud._trial_bar->ratio(), 0.0);
    EXPECT_EQ(hud._trial_bar_l->text(), "Thí Luyện Thủ Hộ  0 / 1500");
    // Unlike the boss's hit points, these are cut and not rounded up: 899.9 shows as 899.
    hud.set_trial("Thí luyện", 899.9, 1500.7);
    EXPECT_EQ(hud._trial_bar_l->text(), "Thí Luyện Thủ Hộ  899 / 1500") << "both truncated";
    hud.set_trial("Thí luyện", nan, 1500);
    EXPECT_EQ(hud._trial_bar_l->text(), "Thí Luyện Thủ Hộ  0 / 1500") << "not a number counts as 0";
    hud.set_trial("");
    EXPECT_FALSE(hud._trial_panel->visible());

    EXPECT_FALSE(hud._dead_panel->visible());
    // Seconds are rounded to the nearest whole one, with a half going up. NaN and minus infinity
    // show as 0, and a huge value stops at the largest 32-bit integer.
    for (auto [seconds, text] : {std::pair{5.4, "5"}, {5.5, "6"}, {nan, "0"}, {-inf, "0"}, {1e300, "2147483647"}}) {
        hud.show_dead(seconds);
        EXPECT_TRUE(hud._dead_panel->visible());
        EXPECT_EQ(hud._dead_l->text(), std::string("Hồi sinh sau ") + text + " giây… (mất 2% tu vi cấp hiện tại)");
    }
    hud.hide_dead();
    EXPECT_FALSE(hud._dead_panel->visible());

    int pressed = 0;
    eng::Connection c = hud.interact_pressed.connect([&] { ++pressed; });
    hud.set_interact("Nói chuyện");
    // Fatal on failure, since the click below needs a visible button to land on.
    ASSERT_TRUE(hud._interact_btn->visible());
    EXPECT_EQ(hud._interact_btn->text(), "Nói chuyện");
    rig.click(*hud._interact_btn);
    EXPECT_EQ(pressed, 1);
    // An empty caption means there is nothing to interact with, and the button hides.
    hud.set_interact("");
    EXPECT_FALSE(hud._interact_btn->visible());
}
