// The breakthrough's confirm dialog, built alone in a scene tree with the style kit's fonts, on a
// main controller wired to recording doubles: what each bag shows and what "go" sends.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/label.h"
#include "game/core/quil_trib_confirm.h"
#include "style_test_support.h"
#include "support/dispatch_harness.h"

using eng::Json;

namespace {

class TribConfirm : public style_test::StyleFixture {
protected:
    TribConfirm() {
        // The player enters before the dialog is built, at level 9 and with no tribulation
        // running, so opening is not refused.
        h.feed(R"({"t":"enter_ok","self":{"id":1,"level":9,"hp":1000,"hpMax":1000}})");
        h.main._build_trib_confirm(*screens);
        dialog = h.main._trib_confirm;
        frame();
    }
    /** The bag as an "inv" message brings it. */
    void bag(Json items) { h.main._on_message(Json{{"t", "inv"}, {"items", std::move(items)}}); }
    // Mixes "qty" and "count" on purpose: both spellings must reach the labels as amounts.
    void full_bag() {
        bag({{{"uid", 1}, {"def", "pill_truc_co"}, {"qty", 1}},
             {{"uid", 2}, {"def", "do_kiep_phu"}, {"qty", 2}},
             {{"uid", 3}, {"def", "ho_kiep_dan_0"}, {"count", 1}}});
    }
    // Goes through the controller's own entry point, so the refusal during a tribulation and the
    // refresh from the bag are part of each test.
    void open() {
        h.main.trib._show_trib_confirm();
        frame();
    }
    std::vector<Json> sent() const { return h.net.sent; }

    DispatchHarness h;
    QuilTribConfirm* dialog = nullptr;
};

TEST_F(TribConfirm, AFullBagOffersBothProtections) {
    full_bag();
    open();
    ASSERT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->_trib_title_l->text(), "ĐỘ KIẾP — Luyện Khí → Trúc Cơ");
    EXPECT_EQ(dialog->_trib_warn_l->text(),
              "Mười đạo thiên lôi sẽ giáng xuống thân ngươi. Trụ vững cả 10 đạo để bước vào Trúc Cơ; thất bại mất "
              "30% tu vi viên mãn (Trúc Cơ Đan được giữ lại).");
    EXPECT_EQ(dialog->_trib_pill_l->text(), "Trúc Cơ Đan  x1   (bắt buộc)");
    EXPECT_EQ(dialog->_trib_pill_l->color(), QuilStyle::INK);
    // The label shows the whole stack of 2, although a trial uses one at most.
    EXPECT_EQ(dialog->_trib_phu_l->text(), "Độ Kiếp Phù  x2\nTự đỡ 1 đạo lôi chí mạng (tối đa 1 lá)");
    EXPECT_EQ(dialog->_trib_dan_l->text(), "Hộ Kiếp Đan (Trúc Cơ)  x1\nBảo hiểm không rớt tu vi (tiêu hao khi bắt đầu)");
    // Both start ticked because both are held; a player who wants to save one has to untick it.
    for (eng::CheckBox* box : {dialog->_trib_phu_check, dialog->_trib_dan_check}) {
        EXPECT_FALSE(box->disabled());
        EXPECT_TRUE(box->is_pressed());
        EXPECT_EQ(box->focus_mode(), eng::FocusMode::None);
    }
    EXPECT_FALSE(dialog->_trib_go_btn->disabled());
    EXPECT_EQ(dialog->_trib_go_btn->text(), "⚡ Đón Thiên Kiếp");

    tap(*dialog->_trib_go_btn);
    EXPECT_FALSE(dialog->visible());
    // The whole list is compared, so a second request from the same tap would fail as well.
    EXPECT_EQ(sent(), (std::vector<Json>{{{"t", "breakthrough"}, {"usePhu", true}, {"useDan", true}}}));
}

TEST_F(TribConfirm, UntickingTheTalismanKeepsIt) {
    full_bag();
    open();
    tap(*dialog->_trib_phu_check);
    EXPECT_FALSE(dialog->_trib_phu_check->is_pressed());
    tap(*dialog->_trib_go_btn);
    EXPECT_EQ(sent(), (std::vector<Json>{{{"t", "breakthrough"}, {"usePhu", false}, {"useDan", true}}}));

    // Nothing answered the request, so no tribulation is running and the dialog can open again.
    // The earlier untick must not last into this opening.
    open();
    EXPECT_TRUE(dialog->_trib_phu_check->is_pressed()) << "each opening ticks what is held";
}

TEST_F(TribConfirm, WithoutThePillTheTrialCannotStart) {
    // Holds a talisman but no pill: a protection alone does not enable the start.
    bag({{{"uid", 2}, {"def", "do_kiep_phu"}, {"qty", 1}}});
    open();
    EXPECT_EQ(dialog->_trib_pill_l->text(), "Trúc Cơ Đan  x0   (bắt buộc)");
    EXPECT_EQ(dialog->_trib_pill_l->color(), QuilStyle::DANGER);
    EXPECT_TRUE(dialog->_trib_go_btn->disabled());
    EXPECT_EQ(dialog->_trib_go_btn->text(), "Thiếu Trúc Cơ Đan");
    // A disabled button has to swallow the tap completely, neither sending nor closing the dialog.
    tap(*dialog->_trib_go_btn);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(dialog->visible());
}

TEST_F(TribConfirm, AProtectionNotHeldCannotBeTicked) {
    // The pill has neither qty nor count and so counts as 1, which is enough to start the trial
    // without protections.
    bag({{{"uid", 1}, {"def", "pill_truc_co"}}});
    open();
    for (eng::CheckBox* box : {dialog->_trib_phu_check, dialog->_trib_dan_check}) {
        EXPECT_TRUE(box->disabled());
        EXPECT_FALSE(box->is_pressed());
    }
    EXPECT_EQ(dialog->_trib_phu_l->color(), QuilStyle::MUTED);
    EXPECT_EQ(dialog->_trib_dan_l->color(), QuilStyle::MUTED);
    // Tapping the disabled box must not tick it, or the request below would claim a talisman that
    // the bag does not have.
    tap(*dialog->_trib_phu_check);
    EXPECT_FALSE(dialog->_trib_phu_check->is_pressed());
    tap(*dialog->_trib_go_btn);
    EXPECT_EQ(sent(), (std::vector<Json>{{{"t", "breakthrough"}, {"usePhu", false}, {"useDan", false}}}));
}

TEST_F(TribConfirm, TheBackdropTakesEveryTapBehindIt) {
    int presses = 0;
    // Made after the dialog, so it would be in front of it by order of creation. Opening has to
    // bring the dialog forward for the check below to hold.
    auto* behind = QuilStyle::button(*screens, "behind", {{20, 20}, {200, 60}}, [&] { ++presses; });
    full_bag();
    open();
    ASSERT_EQ(screens->child(screens->child_count() - 1), dialog) << "opened in front of every screen";
    tap(*behind);
    EXPECT_EQ(presses, 0);
    tap(*dialog->_trib_later_btn);
    EXPECT_FALSE(dialog->visible());
    EXPECT_TRUE(sent().empty()) << "later sends nothing";
    // The same tap now counts, which proves that it does hit the button and that the zero above
    // came from the backdrop.
    tap(*behind);
    EXPECT_EQ(presses, 1);
}

TEST_F(TribConfirm, DuringTheOwnTribulationNothingOpens) {
    full_bag();
    // Set by hand in place of a running tribulation. The bag is full, so the flag is the one
    // reason left to refuse.
    h.main._self_tribulating = true;
    open();
    EXPECT_FALSE(dialog->visible());
    EXPECT_EQ(h.log.last("toast")["text"], "Đang độ kiếp rồi!");
}

TEST_F(TribConfirm, TheBagCountsEveryStackOfADefinition) {
    // The talismans add up as 2 + 3 + 1 + 0 = 6. The fourth stack has a qty of 0, which wins over
    // its count of 9, since count is read only when qty is absent. The entry with just a uid has
    // no definition and must not disturb the sum.
    bag({{{"def", "do_kiep_phu"}, {"qty", 2}}, {{"def", "do_kiep_phu"}, {"count", 3}}, {{"def", "do_kiep_phu"}},
         {{"def", "do_kiep_phu"}, {"qty", 0}, {"count", 9}}, {{"def", "pill_truc_co"}}, {{"uid", 5}}});
    EXPECT_EQ(h.main.trib._inv_count("do_kiep_phu"), 6) << "qty, else count, else 1";
    EXPECT_EQ(h.main.trib._inv_count("pill_truc_co"), 1);
    EXPECT_EQ(h.main.trib._inv_count("ho_kiep_dan_0"), 0);
}

}  // namespace
