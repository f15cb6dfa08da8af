// The sect choice screen: fitting, the texts of each step from the built-in and the packaged
// sects, the choice by presses on the real cards, and a document's odd sects.
#include <gtest/gtest.h>

#include "engine/io/file_io.h"
#include "engine/ui/texture_rect.h"
#include "game/defs/quil_defs.h"
#include "game/sect_choice_support.h"
#include "game/world/quil_world_looks.h"
#include "support/temp_dir.h"

using eng::Json;
using eng::Vec2;
using Strings = std::vector<std::string>;
using sect_test::texts_of;

namespace {

// Adds nothing to the shared fixture. It gives these tests their suite name and is the base of the
// fixture with its own document.
class SectChoice : public sect_test::SectChoiceFixture {};

/** The pictures on a card or panel. */
std::vector<eng::Texture> pictures_on(const eng::Node& n) {
    // Results are in tree order, and callers compare the whole vector, so an extra or a missing
    // picture fails as well as a wrong one.
    std::vector<eng::Texture> out;
    for (const eng::TextureRect* t : sect_test::all_of<eng::TextureRect>(n)) out.push_back(t->picture().texture);
    return out;
}

/** The one character picture on a card or panel, as the world answers it: picture and region. */
void expect_char_picture(const eng::Node& n, const eng::TextureRegion& want, const char* what) {
    const auto rects = sect_test::all_of<eng::TextureRect>(n);
    // A fatal check, because the next lines index the first element.
    ASSERT_EQ(rects.size(), 1u) << what;
    EXPECT_EQ(rects[0]->picture().texture, want.texture) << what;
    // The region is compared too: a strip holds several frames in one texture, so the texture
    // alone would not show that the right frame is used.
    EXPECT_EQ(rects[0]->picture().region, want.region) << what;
}

}  // namespace

TEST_F(SectChoice, CanvasFitsTheVisibleAreaCentredWithBands) {
    struct Case {
        Vec2 area;
        float scale;
        Vec2 origin;
    };
    // The scale is the smaller of width / 1280 and height / 720, and the rest is split evenly. For
    // 1000x720 that is min(0.78125, 1) = 0.78125. The canvas is then 562.5 high and starts at (720
    // - 562.5) / 2 = 78.75.
    const Case cases[] = {
        {{1280, 720}, 1.0f, {0, 0}},   {{1560, 720}, 1.0f, {140, 0}},      {{1280, 800}, 1.0f, {0, 40}},
        {{2560, 1440}, 2.0f, {0, 0}},  {{1000, 720}, 0.78125f, {0, 78.75f}},
    };
    for (const Case& c : cases) {
        gui.set_viewport_size(c.area);
        open();
        EXPECT_FLOAT_EQ(canvas().scale().x, c.scale) << c.area.x << "x" << c.area.y;
        EXPECT_FLOAT_EQ(canvas().scale().y, c.scale);
        EXPECT_EQ(canvas().size(), QuilSectChoice::CANVAS) << "the design canvas keeps its own size";
        EXPECT_EQ(canvas().global_rect(), (eng::Rect2{c.origin, QuilSectChoice::CANVAS * c.scale}));
        EXPECT_EQ(screen->global_rect(), (eng::Rect2{{0, 0}, c.area})) << "the stopper covers the bands too";
    }
    // An area that changes while the screen shows fits it again at once.
    gui.set_viewport_size({2560, 1600});
    // No frame runs between the resize and this check, so the fit has to happen inside the
    // viewport change itself. For 2560x1600 the scale is min(2, 2.22) = 2, and (1600 - 1440) / 2 =
    // 80 is left above.
    EXPECT_FLOAT_EQ(canvas().scale().x, 2.0f);
    EXPECT_EQ(canvas().position(), Vec2(0, 80));
}

TEST_F(SectChoice, BuiltInSectsAndBranchesWithoutADocument) {
    // Has to come before the screen opens, since the cards' texts are made from the definitions in
    // force then. The fixture's destructor puts the packaged document back.
    test_defs::use_no_doc();
    open();
    EXPECT_FALSE(has_button("← Quay lại")) << "no way back from the first step";
    EXPECT_EQ(texts_of(canvas())[0], "ĐẠI HỘI CHIÊU MỘ ĐỆ TỬ — CHỌN MÔN PHÁI");
    EXPECT_EQ(texts_of(canvas())[1], "Ba môn phái mở cửa. Lựa chọn này là vĩnh viễn.");
    // The order is name, role, one line for each branch, ratings, motto. Other tests pick texts by
    // index, so a new label in the middle of a card shifts them.
    EXPECT_EQ(card_texts("Thiên Cương Môn"), (Strings{"Thiên Cương Môn", "Cận chiến nặng", "Đao Pháp (Đao)",
                                                       "Thương Pháp (Thương)", "Công 5 · Thủ 4", "Thân là thành."}));
    EXPECT_EQ(card_texts("Phi Vũ Các")[4], "Công 5 · Thủ 2");
    EXPECT_EQ(label("Thiên Cương Môn").font_role(), QuilStyle::LOGO_ROLE);
    EXPECT_EQ(label("Thiên Cương Môn").color(), QuilDefs::sect_color(1));
    // The lookup returns the label's parent as a plain control. The cast relies on a card being a
    // panel with its labels as direct children.
    EXPECT_EQ(static_cast<const eng::Panel&>(card("Phi Vũ Các")).style().border_color, QuilDefs::sect_color(2));
    EXPECT_EQ(card("Thiên Cương Môn").size(), Vec2(360, 470));
    // Three cards of 360 and two gaps of 20 make 1120, and (1280 - 1120) / 2 = 80. The third card
    // starts at 80 + 2 * 380 = 840.
    EXPECT_FLOAT_EQ(card("Thiên Cương Môn").position().x, 80.0f) << "three cards 20 apart, the row centred";
    EXPECT_FLOAT_EQ(card("Rirez Liên Tông").position().x, 840.0f);

    // Every sect shows the world's character picture for the screen's gender: a strip's first frame.
    const eng::TextureRegion male = QuilWorldLooks::char_tex(1, "m");
    // Checked first, so that the comparison below cannot pass by matching two empty pictures.
    ASSERT_TRUE(male.valid());
    EXPECT_GT(male.region.w, 0.0f) << "a frame, not the whole strip";
    for (const char* sect : {"Thiên Cương Môn", "Phi Vũ Các", "Rirez Liên Tông"}) expect_char_picture(card(sect), male, sect);

    press_card("Thiên Cương Môn");
    EXPECT_EQ(screen->_step, 1);
    EXPECT_EQ(texts_of(canvas())[0], "CHỌN NHÁNH VŨ KHÍ") << "the old step is gone after the frame";
    EXPECT_EQ(label("Thiên Cương Môn").font_size(), 24.0f) << "the sect's name heads the branches";
    // The built-in branch has no role, yet its empty label is still there, so the moves stay at
    // index 3. Without a document the moves after the first have numbered names.
    EXPECT_EQ(card_texts("Đao Pháp"), (Strings{"Đao Pháp", "Vũ khí: Đao", "",
                                                "Chiêu thức: Đao Kích · Chiêu 1 · Chiêu 2 · Chiêu 3 · Chiêu 4"}));
    const eng::Texture weapon = QuilStyle::tex("assets/weapons/w1_g2.png");
    ASSERT_TRUE(weapon.valid());
    // The picture follows the weapon type: type 1 shows w1_g2 and type 2 shows w2_g2.
    EXPECT_EQ(pictures_on(card("Đao Pháp")), std::vector<eng::Texture>{weapon});
    EXPECT_EQ(pictures_on(card("Thương Pháp")), std::vector<eng::Texture>{QuilStyle::tex("assets/weapons/w2_g2.png")});
    EXPECT_TRUE(has_button("← Quay lại"));
}

TEST_F(SectChoice, WithoutCharacterPicturesTheCardsShowNoneAndKeepTheirTexts) {
    test_defs::use_no_doc();
    test::TempDir empty;
    // Puts the packaged root back however the test body ends. It is declared after the temporary
    // folder and so is destroyed before it, which means the root does not point at a removed
    // folder.
    struct Restore {
        ~Restore() { eng::Resources::set_packaged_root({}); }
    } restore;
    eng::Resources::set_packaged_root(empty.path());
    // The fixture's constructor handed over the resources before the root moved, so they are
    // handed over again. The strips are then reset so that none loaded from the real folder is
    // reused.
    QuilStyle::use_textures(&textures, eng::Resources::packaged());
    QuilStrips::reset_for_tests();
    open();
    EXPECT_TRUE(pictures_on(card("Phi Vũ Các")).empty());
    EXPECT_EQ(card_texts("Phi Vũ Các")[0], "Phi Vũ Các");
    // Walks through the branch and element steps to reach the confirmation, which also has a place
    // for the character picture.
    press_card("Phi Vũ Các");
    press_card("Cung Pháp");
    press_card("Kim");
    EXPECT_TRUE(pictures_on(card("Phi Vũ Các")).empty()) << "nor does the confirmation";
    EXPECT_EQ(card_texts("Phi Vũ Các")[2], "Ngũ hành: Kim");
}

TEST_F(SectChoice, PackagedSectsNameTheirEnvoysAndCutTheMottoAtItsFirstStop) {
    open("f");
    const Strings t = card_texts("Thiên Cương Môn");
    // Fatal, because indices 5 and 6 are read next. The seventh text is the envoy line, which the
    // built-in sects' cards do not have.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[5], "Thân là thành.");
    EXPECT_EQ(t[6], "Trưởng lão Thiên Cương Cổ Trấn Nhạc — chạm sứ giả ở đài để nghe lời mời");
    EXPECT_EQ(label(t[6]).font_size(), 13.0f);
    const eng::TextureRegion female = QuilWorldLooks::char_tex(2, "f");
    ASSERT_TRUE(female.valid());
    // Shows that the two genders really have different textures. Otherwise the next check would
    // pass with the male picture as well.
    EXPECT_NE(female.texture, QuilWorldLooks::char_tex(2, "m").texture);
    expect_char_picture(card("Phi Vũ Các"), female, "the female picture on a female's cards");
    press_card("Thiên Cương Môn");
    EXPECT_EQ(card_texts("Đao Pháp")[3],
              "Chiêu thức: Đao Kích · Phá Sơn Trảm · Cuồng Phong Đao · Nguyên Anh Xuất Khiếu · Hổ Khiếu Sơn Lâm");
    EXPECT_EQ(card_texts("Đao Pháp")[2], "Chém mạnh, đánh lan gần");
}

TEST_F(SectChoice, ElementCardsNameWhatEachGeneratesOvercomesAndFears) {
    open();
    press_card("Phi Vũ Các");
    press_card("Cung Pháp");
    ASSERT_EQ(screen->_step, 2);
    // Row e - 1 belongs to element e, so the ids are Kim 1, Mộc 2, Thủy 3, Hỏa 4, Thổ 5. The rows
    // mirror each other: Kim overcomes Mộc, so Mộc's last line names Kim.
    const Strings expected[] = {
        {"Kim", "Sắc bén, xuyên phá", "Sinh Thủy", "Khắc Mộc (+15%)", "Bị Hỏa khắc (−15%)"},
        {"Mộc", "Sinh sôi, hồi phục", "Sinh Hỏa", "Khắc Thổ (+15%)", "Bị Kim khắc (−15%)"},
        {"Thủy", "Linh hoạt, khống chế", "Sinh Mộc", "Khắc Hỏa (+15%)", "Bị Thổ khắc (−15%)"},
        {"Hỏa", "Bùng nổ, thiêu đốt", "Sinh Thổ", "Khắc Kim (+15%)", "Bị Thủy khắc (−15%)"},
        {"Thổ", "Vững chãi, phòng thủ", "Sinh Kim", "Khắc Thủy (+15%)", "Bị Mộc khắc (−15%)"},
    };
    for (int e = 1; e <= 5; ++e) {
        const Strings& want = expected[e - 1];
        // Works because labels are matched by their whole text: "Kim" finds the card's heading and
        // not "Sinh Kim" or "Khắc Kim (+15%)" on other cards.
        EXPECT_EQ(card_texts(want[0]), want) << e;
        EXPECT_EQ(label(want[0]).color(), QuilDefs::element_color(e));
        EXPECT_EQ(static_cast<const eng::Panel&>(card(want[0])).style().border_color, QuilDefs::element_color(e));
        EXPECT_EQ(label(want[4]).color(), eng::Color(1.0f, 0.55f, 0.45f));
    }
    EXPECT_EQ(card("Kim").size(), Vec2(218, 380));
    // The distance is one card's width plus the gap: 218 + 16 = 234.
    EXPECT_FLOAT_EQ(card("Mộc").position().x - card("Kim").position().x, 234.0f) << "16 apart";
    // Checks the wording as well as the colour, since a label that is not found fails the test in
    // the lookup.
    EXPECT_EQ(label("Vòng sinh: Kim → Thủy → Mộc → Hỏa → Thổ → Kim · Vòng khắc: Kim → Mộc → Thổ → Thủy → Hỏa → Kim")
                  .color(),
              QuilStyle::GOLD);
}

TEST_F(SectChoice, PressesChooseGoBackKeepTheChoicesAndConfirmExactlyWhatIsShown) {
    test_defs::use_no_doc();
    open();
    press_card("Phi Vũ Các");
    press_card("Cung Pháp");
    press_card("Thủy");
    EXPECT_EQ(texts_of(canvas())[0], "XÁC NHẬN CON ĐƯỜNG TU TIÊN");
    EXPECT_EQ(card_texts("Phi Vũ Các")[2], "Ngũ hành: Thủy");

    press_button("← Quay lại");
    EXPECT_EQ(screen->_step, 2);
    EXPECT_EQ(texts_of(canvas())[0], "CHỌN NGŨ HÀNH");
    // Going back keeps sect 2, branch 1 and element 3 (Thủy). The next press replaces just the
    // element, with 4 (Hỏa). The extra parentheses keep the macro from splitting its argument at
    // the commas inside the braces.
    EXPECT_EQ((std::array{screen->_sect, screen->_branch, screen->_element}), (std::array{2, 1, 3}));
    press_card("Hỏa");

    EXPECT_EQ(card_texts("Phi Vũ Các"),
              (Strings{"Phi Vũ Các", "Cung Pháp · Vũ khí Cung", "Ngũ hành: Hỏa", "“Đi nhanh hơn số phận.”",
                       "⚠ Môn phái + nhánh vĩnh viễn. Ngũ hành đổi bằng Nghịch Ngũ Hành Đan, hồi 7 ngày."}));
    EXPECT_EQ(label("Ngũ hành: Hỏa").color(), QuilDefs::element_color(4));
    EXPECT_EQ(card("Phi Vũ Các").size(), Vec2(680, 400));
    expect_char_picture(card("Phi Vũ Các"), QuilWorldLooks::char_tex(2, "m"), "the confirmation's picture");
    EXPECT_TRUE(emitted.empty()) << "nothing is emitted before the confirmation";
    press_button("Bái nhập môn phái");
    // Comparing the whole record also shows that one press emits one choice, with the element
    // picked after going back.
    EXPECT_EQ(emitted, (std::vector<std::array<int, 3>>{{2, 1, 4}}));

    // Opening again starts over with nothing chosen.
    open("f");
    // Step, sect, branch and element are all back at 0, though the earlier choice was 2, 1, 4.
    EXPECT_EQ((std::array{screen->_step, screen->_sect, screen->_branch, screen->_element}), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(screen->_gender, "f");
    EXPECT_TRUE(screen->shown());
    screen->hide_choice();
    EXPECT_FALSE(screen->shown());
}

TEST_F(SectChoice, AtABandAPressReachesNeitherAControlBeneathNorTheWorld) {
    // Stands for the game world: it gets the input that no control has taken. It counts events and
    // not taps, which is why the end of the test asks for more than zero and not for an exact
    // number.
    struct Unhandled : eng::Node {
        int seen = 0;
        bool unhandled_input(const eng::InputEvent&) override {
            ++seen;
            return true;
        }
    };
    auto* world = tree.root().make_child<Unhandled>();
    gui.set_viewport_size({1560, 720});
    int beneath_presses = 0;
    // Covers x 10 to 110 and y 300 to 400, inside the left band, which is 140 wide. The tap at
    // (60, 350) hits its middle.
    auto* beneath = QuilStyle::button(*screens, "x", {10, 300, 100, 100}, [&] { ++beneath_presses; });
    // The button was added after the screen and would lie above it and take the tap itself. At
    // index 0 it is beneath.
    screens->move_child(beneath, 0);  // under the screen, in the left band
    open();
    tap({60, 350});
    tap({1500, 600});
    EXPECT_EQ(beneath_presses, 0);
    EXPECT_EQ(world->seen, 0);
    // The same two taps now act as the counter-check: the first reaches the button and the second,
    // with no button under it, the world. This shows that the zeros above came from the screen and
    // not from badly aimed taps.
    screen->hide_choice();
    tap({60, 350});
    tap({1500, 600});
    EXPECT_EQ(beneath_presses, 1) << "hidden, the screen stops nothing";
    EXPECT_GT(world->seen, 0);
}

// ---- a document's own sects ---------------------------------------------------------------

namespace {

/** Three sects with the mottoes to cut, a sect without an id in place 2 whose second branch
 *  has no id either, a branch with no weapon picture and a sect without ratings. */
const char* const ODD_SECTS = R"({"sects": [
  {"id": 1, "name": "Nhất Môn", "philosophy": "Thân là thành. Thêm.",
   "branches": [{"id": 1, "name": "Đao Một", "weaponType": 1, "weaponName": "Đao"}]},
  {"name": "Vô Danh Các", "role": "Lạ", "philosophy": ".Một. Hai.",
   "branches": [{"id": 1, "name": "Kỳ Binh", "weaponType": 9, "weaponName": "Móc", "role": "Móc kéo"},
                {"name": "Song Cung", "weaponType": 3, "weaponName": "Cung"}]},
  {"id": 3, "name": "Tam Tông", "philosophy": "Không dấu chấm", "cong": "7", "thu": 1.5,
   "branches": []}
]})";

// Opens the screen on the odd document above, so each test starts at the first step with its three
// sects. The base destructor brings the packaged document back afterwards.
class SectChoiceDocument : public SectChoice {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // another document's sects.
        ASSERT_TRUE(eng::write_file_atomic(dir / "defs.json", ODD_SECTS));
        test_defs::use_docs((dir / "defs.json").string());
        open();
    }
    test::TempDir dir;
};

}  // namespace

TEST_F(SectChoiceDocument, MottoesAreCutAfterTheFirstStopUnlessItOpensThem) {
    EXPECT_EQ(card_texts("Nhất Môn"), (Strings{"Nhất Môn", "", "Đao Một (Đao)", "Công 5 · Thủ 4", "Thân là thành."}))
        << "ratings completed for a known id";
    // Without an id there are no ratings to fill in, so both show "?". The motto's first stop is
    // at its very start, where a cut would leave a lone dot, so it stays whole and is not cut at
    // the second stop either.
    EXPECT_EQ(card_texts("Vô Danh Các"),
              (Strings{"Vô Danh Các", "Lạ", "Kỳ Binh (Móc)", "Song Cung (Cung)", "Công ? · Thủ ?", ".Một. Hai."}));
    // Ratings appear as the document gives them, whether the text "7" or the number 1.5. An empty
    // branch list adds no line, so the ratings follow the role directly.
    EXPECT_EQ(card_texts("Tam Tông"), (Strings{"Tam Tông", "", "Công 7 · Thủ 1.5", "Không dấu chấm"}));
    press_card("Nhất Môn");
    press_card("Đao Một");
    press_card("Kim");
    EXPECT_EQ(card_texts("Nhất Môn")[3], "“Thân là thành. Thêm.”") << "whole on the confirmation";
}

TEST_F(SectChoiceDocument, ASectAndABranchWithoutIdsAreChosenByPlaceAndNamedOnTheConfirmation) {
    press_card("Vô Danh Các");
    // The sect has no id, so its place in the list, counted from 1, is used instead.
    EXPECT_EQ(screen->_sect, 2);
    const Strings odd = card_texts("Kỳ Binh");
    ASSERT_EQ(odd.size(), 4u) << "a branch without a weapon picture keeps the rest of its card";
    EXPECT_EQ(odd[1], "Vũ khí: Móc");
    EXPECT_EQ(odd[2], "Móc kéo");
    EXPECT_TRUE(pictures_on(card("Kỳ Binh")).empty());
    // Type 3 has a picture while type 9 has none, so within one sect the missing picture affects
    // just its own card.
    EXPECT_EQ(pictures_on(card("Song Cung")), std::vector<eng::Texture>{QuilStyle::tex("assets/weapons/w3_g2.png")});

    press_card("Song Cung");
    EXPECT_EQ(screen->_branch, 2);
    press_card("Thổ");
    EXPECT_EQ(card_texts("Vô Danh Các")[1], "Song Cung · Vũ khí Cung");
    press_button("Bái nhập môn phái");
    // Sect 2 and branch 2 both come from their places in the document, and 5 is Thổ.
    EXPECT_EQ(emitted, (std::vector<std::array<int, 3>>{{2, 2, 5}}));
}

TEST_F(SectChoiceDocument, ASectWithoutBranchesOffersOnlyTheWayBack) {
    press_card("Tam Tông");
    // The cards are the panels on the canvas at this step, so an empty list means no branch is
    // offered. The back button is not counted, as it is not a panel.
    EXPECT_TRUE(sect_test::all_of<eng::Panel>(canvas()).empty());
    press_button("← Quay lại");
    EXPECT_EQ(screen->_step, 0);
    EXPECT_EQ(sect_test::all_of<eng::Panel>(canvas()).size(), 3u);
}
