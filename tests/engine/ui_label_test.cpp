// Labels: wrapping that splits a word only when it cannot fit, line limits and heights, and the
// chat colour markup with its escape.
#include <gtest/gtest.h>

#include "engine/core/utf8_text.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/rich_label.h"
#include "ui_test_support.h"

using namespace eng;

namespace {

using UiLabel = ui_test::UiFixture;

std::vector<std::string> lines_of(FontLibrary& fonts, Font f, std::string_view text, float width) {
    std::vector<TextLine> ls;
    wrap_text(fonts, f, text, width, Wrap::Word, ls);
    std::vector<std::string> out;
    for (const TextLine& l : ls) out.emplace_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

TEST_F(UiLabel, ALongVietnameseSentenceWrapsIntoTheExpectedLines) {
    Font f = gui.font(font_role::Regular, 16);
    // Twelve equal words at a width that holds exactly three with their spaces.
    std::string text;
    for (int i = 0; i < 12; ++i) text += i ? " Lạc" : "Lạc";
    float three = fonts.measure(f, "Lạc Lạc Lạc");
    Label* l = add<Label>({0, 0, 0, 0}, text);
    l->set_font(font_role::Regular, 16);
    l->set_wrap(Wrap::Word);  // unwrapped it had grown to the whole text: a wrapping one may shrink
    l->set_size({three + 1, 10});
    EXPECT_EQ(l->line_count(), 4);
    l->set_size({three - 1, 10});
    EXPECT_EQ(l->line_count(), 6) << "one pixel less: two words a line";
    EXPECT_FLOAT_EQ(l->content_height(), 6 * l->line_height());
    EXPECT_GE(l->size().y, l->content_height()) << "the label grows to its lines";

    // A real sentence: every line fits, and no line could have taken the next word.
    const std::string sentence =
        "Ngũ hành độc lập với môn phái: khắc hệ +15% sát thương · bị khắc −15%. Môn phái và nhánh vũ "
        "khí vĩnh viễn, ngũ hành đổi được bằng Nghịch Ngũ Hành Đan.";
    const float width = 260;
    auto ls = lines_of(fonts, f, sentence, width);
    ASSERT_GT(ls.size(), 2u);
    for (size_t i = 0; i < ls.size(); ++i) {
        EXPECT_LE(fonts.measure(f, ls[i]), width) << ls[i];
        EXPECT_NE(ls[i].front(), ' ');
        if (i + 1 < ls.size()) {
            std::string next_word = ls[i + 1].substr(0, ls[i + 1].find(' '));
            EXPECT_GT(fonts.measure(f, ls[i] + " " + next_word), width) << ls[i];
        }
    }
}

TEST_F(UiLabel, AWordIsSplitOnlyWhenItCannotFitOnALineOfItsOwn) {
    Font f = gui.font(font_role::Regular, 16);
    float w = fonts.measure(f, "Thiên Đạo");
    auto ls = lines_of(fonts, f, "Thiên ThiênĐạoVôCựcChânKinh Đạo", w);
    // The long word starts its own line and is cut between code points; the short ones stay whole.
    ASSERT_GE(ls.size(), 3u);
    EXPECT_EQ(ls.front(), "Thiên");
    EXPECT_TRUE(ls.back().ends_with(" Đạo") || ls.back() == "Đạo") << ls.back();
    std::string joined;
    for (size_t i = 1; i < ls.size(); ++i) joined += ls[i];
    EXPECT_NE(joined.find("ThiênĐạoVôCựcChânKinh"), std::string::npos) << "no code point lost";
    for (const std::string& l : ls) EXPECT_LE(fonts.measure(f, l), w);
    // A width below one glyph still makes progress: one code point per line.
    EXPECT_EQ(lines_of(fonts, f, "Đạo", 1.0f), (std::vector<std::string>{"Đ", "ạ", "o"}));
}

TEST_F(UiLabel, NewlinesLimitsAndUnwrappedSizes) {
    Label* l = add<Label>({0, 0, 0, 0}, "Dòng một\nDòng hai\nDòng ba");
    EXPECT_EQ(l->line_count(), 3);
    float lh = l->line_height();
    EXPECT_GT(lh, 10.0f);
    EXPECT_FLOAT_EQ(l->combined_minimum_size().y, std::ceil(3 * lh));
    l->set_max_lines(1);
    EXPECT_FLOAT_EQ(l->content_height(), lh);
    EXPECT_GE(l->size().x, fonts.measure(gui.font(font_role::Regular, 16), "Dòng một"));
    l->set_clip_text(true);
    EXPECT_EQ(l->combined_minimum_size().x, 0.0f) << "a clipped label asks for no width";
    l->set_text("");
    EXPECT_EQ(l->line_count(), 1);
}

TEST(Markup, ColoursNestAndEscapedTextReadsBackAsWritten) {
    Color base{1, 1, 1, 1};
    MarkupText m = parse_markup("[color=#ff0000]Đỏ [color=#00ff0080]lục[/color] đỏ[/color] trắng", base);
    EXPECT_EQ(m.plain, "Đỏ lục đỏ trắng");
    ASSERT_EQ(m.spans.size(), 4u);
    EXPECT_EQ(m.spans[0].color, Color(1, 0, 0, 1));
    EXPECT_NEAR(m.spans[1].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(m.plain.substr(m.spans[1].begin, m.spans[1].end - m.spans[1].begin), "lục");
    EXPECT_EQ(m.spans[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(m.spans[3].color, base);

    // A player who types markup gets it shown, never applied.
    const std::string typed = "[color=#ff0000]giả[/color] [lb] [/color] [b]";
    MarkupText e = parse_markup("[color=#ffd700]" + escape_markup(typed) + "[/color]", base);
    EXPECT_EQ(e.plain, typed);
    ASSERT_EQ(e.spans.size(), 1u);
    EXPECT_EQ(e.spans[0].color, Color::hex(0xffd700));
    // Broken and unknown tags are text; a stray close keeps the base.
    EXPECT_EQ(parse_markup("[color=#12]a[/color][x", base).plain, "[color=#12]a[x");
}

TEST_F(UiLabel, RichLabelDrawsEachStretchInItsColour) {
    RichLabel* r = add<RichLabel>({0, 0, 600, 20});
    r->set_color({0.5f, 0.5f, 0.5f, 1});
    r->append_line(colored_markup("Hệ thống", Color::hex(0xff0000)) + ": chào");
    r->append_line(escape_markup("[color=#00ff00]x"));
    tree.draw(Viewport::fit({1280, 720}));
    std::vector<std::pair<std::string, Color>> drawn;
    const DrawList& l = r->draw_list();
    for (const DrawCommand& c : l.commands()) {
        if (c.op == DrawOp::Text) drawn.emplace_back(l.text().substr(c.aux, c.aux_count), c.color);
    }
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], std::make_pair(std::string("Hệ thống"), Color(1, 0, 0, 1)));
    EXPECT_EQ(drawn[1], std::make_pair(std::string(": chào"), Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(drawn[2].first, "[color=#00ff00]x");
    EXPECT_EQ(r->line_count(), 2);
}

TEST_F(UiLabel, VisibleCharsCutTheTextButKeepTheWholeTextsLines) {
    // A typed-out line must not reflow: the words stay on the lines the whole text gives them.
    const std::string text = "Người không phải đệ tử tông này. Hãy gặp giám sự tông mình để nhận nhiệm vụ ngay.";
    Label* l = add<Label>({0, 0, 200, 200}, text);
    l->set_wrap(Wrap::Word);
    l->set_size({200, 200});
    auto drawn = [&] {
        tree.draw(Viewport::fit({1280, 720}));
        std::vector<std::string> out;
        const DrawList& d = l->draw_list();
        for (const DrawCommand& c : d.commands()) {
            if (c.op == DrawOp::Text) out.emplace_back(d.text().substr(c.aux, c.aux_count));
        }
        return out;
    };
    const std::vector<std::string> whole = drawn();
    ASSERT_GE(whole.size(), 3u);
    const size_t first_line = utf8::length(whole[0]);
    struct Case {
        int visible;
        size_t lines;          /**< lines drawn */
        std::string last;      /**< the last drawn line */
    };
    const Case cases[] = {
        {0, 0, ""},
        {3, 1, std::string(utf8::prefix(whole[0], 3))},  // "Ngư": code points, never bytes
        {int(first_line), 1, whole[0]},
        {int(first_line) + 2, 2, std::string(utf8::prefix(whole[1], 1))},  // the break's space is dropped
        {-1, whole.size(), whole.back()},
        {100000, whole.size(), whole.back()},
    };
    for (const Case& c : cases) {
        l->set_visible_chars(c.visible);
        const std::vector<std::string> got = drawn();
        ASSERT_EQ(got.size(), c.lines) << c.visible;
        if (c.lines) {
            EXPECT_EQ(got.back(), c.last) << c.visible;
        }
        for (size_t i = 0; i + 1 < got.size(); ++i) EXPECT_EQ(got[i], whole[i]) << "line " << i << " moved";
    }
    EXPECT_EQ(l->line_count(), int(whole.size()));
}

}  // namespace
