// The interface capture tools' plain parts (the width option, the page walk, the touch-scroll
// verdict) and, on their real kit, a picture that cannot be written failing either tool.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "capture_kit.h"
#include "engine/io/resources.h"
#include "engine/render/font_library.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/ui/quil_style.h"
#include "interface_tools.h"
#include "mobile_audit.h"
#include "support/headless_loop.h"
#include "support/temp_dir.h"
#include "touch_scroll_script.h"

namespace {

// The last --w decides, for the value and for the warning: "abc" then "800" gives 800 silently,
// while the reverse order gives 1600 with a warning. No option at all gives 1600 without one.
TEST(MobileAuditWidth, WholeNumbersFrom320To4096AreKeptAnythingElseWarnsAndIsTheDefault) {
    struct Case {
        std::vector<std::string> args;
        int want;
        bool warned;
    };
    // 319 and 4097 sit just outside the accepted range, 320 and 4096 on its ends.
    const Case cases[] = {
        {{"--w=1280"}, 1280, false}, {{"--w=320"}, 320, false},   {{"--w=4096"}, 4096, false},
        {{"--w=abc"}, 1600, true},   {{"--w=0"}, 1600, true},     {{"--w=-5"}, 1600, true},
        {{"--w=99999"}, 1600, true}, {{"--w="}, 1600, true},      {{"--w=319"}, 1600, true},
        {{"--w=4097"}, 1600, true},  {{"--w=12abc"}, 1600, true}, {{"--w=1280.5"}, 1600, true},
        {{"--w= 1280"}, 1600, true}, {{}, 1600, false},           {{"--w=abc", "--w=800"}, 800, false},
        {{"--w=800", "--w=abc"}, 1600, true},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        const std::string what = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(capture::audit_width(c.args, err), c.want) << what;
        EXPECT_EQ(!err.str().empty(), c.warned) << what << ": " << err.str();
    }
}

// A body at (258, 122) with: a label ending at 358; a hidden one far right; a list; a card whose
// label ends at 758; and, last, a long label ending at 758 too, which the walk meets first.
class PageWalk : public ::testing::Test {
protected:
    // Rectangles are relative to the parent. The card starts at 258 + 300 = 558, so its label ends
    // at 558 + 100 + 100 = 758; the long label ends at 258 + 400 + 100 = 758 as well, which makes
    // the tie.
    PageWalk() {
        QuilStyle::define_fonts(gui.font_roles(), eng::Resources::packaged());
        body = loop.root().make_child<eng::Control>("body");
        body->set_rect({258, 122, 764, 524});
        label(*body, "trái", {0, 0, 100, 20});
        // Would end at 258 + 600 + 100 = 958 and win if hidden labels counted.
        label(*body, "ẩn", {600, 0, 100, 20})->hide();
        list = body->make_child<eng::ScrollContainer>("list");
        list->set_rect({0, 40, 300, 200});
        card = body->make_child<eng::Control>("card");
        card->set_rect({300, 0, 300, 300});
        label(*card, "thẻ", {100, 0, 100, 20});
        inner = card->make_child<eng::ScrollContainer>("inner");
        inner->set_rect({0, 100, 200, 100});
        // Added last on purpose: the walk meets later siblings first, so this one must win the tie
        // against the card's label.
        label(*body, LONG, {400, 30, 100, 20});
        loop.frames(1);
    }
    eng::Label* label(eng::Node& parent, std::string text, eng::Rect2 rect) {
        auto* l = parent.make_child<eng::Label>(std::move(text));
        l->set_clip_text(true);  // exactly the rectangle given
        l->set_rect(rect);
        return l;
    }

    // Longer than 48 code points and full of multi-byte letters, so a cut counted in bytes would
    // end earlier than the expected text.
    static constexpr const char* LONG = "Tàn Ấn Chân Tiên Y Pháp Luân +15 · Đế Binh · Thiên · phát sáng";
    // loop and fonts are declared before gui because gui is constructed from them.
    test::HeadlessLoop loop;
    eng::FontLibrary fonts;
    eng::Gui gui{loop.tree, fonts};
    eng::Control* body = nullptr;
    eng::Control* card = nullptr;
    eng::ScrollContainer* list = nullptr;
    eng::ScrollContainer* inner = nullptr;
};

TEST_F(PageWalk, TheFarthestShownLabelWinsATieKeepsTheFirstFoundAndEachListIsListedOnce) {
    const capture::PageAudit a = capture::audit_page(*body);
    EXPECT_FLOAT_EQ(a.worst_label_right, 758.0f);
    EXPECT_EQ(a.text, "Tàn Ấn Chân Tiên Y Pháp Luân +15 · Đế Binh · Thi") << "48 code points of the one met first";
    // Stops the test here on a wrong size, as the lines below index into the list.
    ASSERT_EQ(a.scrolls.size(), 2u);
    // Page coordinates: the inner list is at x 558 + 0 and y 122 + 0 + 100 = 222. The other list
    // is at y 122 + 40 = 162.
    EXPECT_EQ(a.scrolls[0].rect, (eng::Rect2{558, 222, 200, 100})) << "the card, walked before the list";
    EXPECT_EQ(a.scrolls[1].rect, (eng::Rect2{258, 162, 300, 200}));
    EXPECT_FALSE(a.scrolls[1].vbar_visible) << "nothing to scroll";

    // Hiding the card also takes its label out of the contest, but the inner list beneath it must
    // still be reported.
    card->hide();
    const capture::PageAudit hidden = capture::audit_page(*body);
    EXPECT_EQ(hidden.text, a.text) << "the long label still wins";
    EXPECT_EQ(hidden.scrolls.size(), 2u) << "a hidden list is still a list of the page";
}

// The only label is hidden, so the result has to keep its starting values.
TEST(PageWalkEmpty, NoShownLabelLeavesZero) {
    eng::Control body;
    body.make_child<eng::Label>("ẩn")->hide();
    const capture::PageAudit a = capture::audit_page(body);
    EXPECT_EQ(a.worst_label_right, 0.0f);
    EXPECT_EQ(a.text, "");
    EXPECT_TRUE(a.scrolls.empty());
}

// Starts from readings that pass and changes one field per case. The offsets in good rise from 180
// through 420 to 530 and then stay there; both press counts are 1, so 2 after the swipe stands for
// an unwanted click.
TEST(TouchScrollVerdict, EachBoundFailsOnItsOwn) {
    capture::TouchScrollReadings good;
    good.bar_w = 16, good.tap_presses = 1, good.swipe_presses = 1, good.mid = 180;
    good.glide = 420, good.settled = 530, good.final_offset = 530;
    // If the baseline itself failed, every case below would pass without proving anything.
    ASSERT_TRUE(good.ok());
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*spoil)(capture::TouchScrollReadings&);
    };
    const Case cases[] = {
        {"the drag clicked", [](auto& r) { r.swipe_presses = 2; }},
        {"the tap did not click", [](auto& r) { r.swipe_presses = 0; }},
        {"too short a drag", [](auto& r) { r.mid = 120; }},
        {"no glide", [](auto& r) { r.glide = r.mid; }},
        {"moved back", [](auto& r) { r.settled = r.glide - 1; }},
        {"still moving", [](auto& r) { r.final_offset = r.settled + 1; }},
        {"thin bar", [](auto& r) { r.bar_w = 13.9f; }},
    };
    for (const Case& c : cases) {
        capture::TouchScrollReadings r = good;
        c.spoil(r);
        EXPECT_FALSE(r.ok()) << c.what;
    }
}

// Returns the text after the last line break that has any, without its newline: "A\nB\n" gives
// "B". Empty output gives an empty string.
std::string last_line(const std::ostringstream& out) {
    std::string line;
    std::istringstream lines(out.str());
    for (std::string l; std::getline(lines, l);) line = l;
    return line;
}

TEST(InterfaceTools, APictureThatCannotBeWrittenFailsEitherTool) {
    test::TempDir temp;
    // A regular file takes the place of the root folder, so no folder can be created beneath it.
    // The temporary stream closes at the end of this statement, before a tool runs.
    std::ofstream(temp / "blocked") << "a file where the folder should go";
    struct Case {
        int (*run)(capture::Kit&, const capture::Args&);
        capture::Args args;
        const char* folder;
        const char* fail_line;
    };
    // The second case passes a width because its verdict line repeats it.
    const Case cases[] = {
        {capture::touch_scroll, {}, "screenshots-touch-scroll", "TOUCH SCROLL FAIL"},
        {capture::mobile_fix, {"--w=1280"}, "screenshots-mobile-fix-ui", "MOBILE FIX CAPTURE FAIL w=1280"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fail_line);
        std::ostringstream out, err;
        capture::Kit kit{"interface tools test", out, err};
        ASSERT_TRUE(kit.ready());
        // Redirected only after the kit has been found ready, so the failure under test is the
        // writing of pictures and not the kit's setup.
        kit.resource_root = temp / "blocked";
        // A failed picture has to show in three places: the return value, the closing verdict line
        // and an error naming the folder.
        EXPECT_EQ(c.run(kit, c.args), 1);
        EXPECT_EQ(last_line(out), c.fail_line);
        EXPECT_NE(err.str().find("picture not written: " + (temp / "blocked" / c.folder).string()), std::string::npos)
            << err.str();
        EXPECT_EQ(out.str().find("] /"), std::string::npos) << "no picture line for a picture not written";
    }
}

}  // namespace
