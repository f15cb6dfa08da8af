// The keyboard's pages as data: rows, stretch factors, accents and the Vietnamese letters.
#include <gtest/gtest.h>

#include "engine/core/utf8_cursor.h"
#include "game/ui/quil_keyboard_layout.h"

namespace {

using Page = QuilKeyPage;
using Action = QuilKeyAction;

// Joins the labels with single spaces, so one comparison checks the keys and their order. Some
// labels hold a space themselves, as "Tiếng Việt" does, so the result alone doesn't show where a
// key ends.
std::string labels(const QuilKeyRow& row) {
    std::string out;
    for (const QuilKey& k : row) out += (out.empty() ? "" : " ") + k.label;
    return out;
}

// Decodes UTF-8, since the Vietnamese letters take two or three bytes each and a byte count would
// say nothing about the number of letters.
std::u32string code_points(std::string_view s) {
    std::u32string out;
    eng::Utf8Cursor cur(s);
    for (char32_t cp; cur.next(cp);) out.push_back(cp);
    return out;
}

TEST(KeyboardLayout, VietnameseLettersArePrecomposedLowerCaseAndComplete) {
    const std::u32string cps = code_points(QuilKeyboardLayout::VN_CHARS);
    // Twelve vowels (a ă â e ê i o ô ơ u ư y) with five tones each make 60, and the seven letters
    // without a tone mark at the end make 67.
    ASSERT_EQ(cps.size(), 67u);
    for (char32_t cp : cps) {
        // A decomposed á would be two code points, a and U+0301, and a backspace that removes one
        // code point would take off just the accent.
        EXPECT_FALSE(cp >= 0x300 && cp <= 0x36F) << "combining mark U+" << std::hex << unsigned(cp);
        // U+FFFD is the replacement character that stands for bytes which don't decode.
        EXPECT_NE(cp, 0xFFFDu);
    }
    EXPECT_EQ(cps.substr(0, 5), U"áàảãạ") << "acute, grave, hook, tilde, dot";
    EXPECT_EQ(cps.substr(60), U"đăâêôơư");
    // std::unique finds equal neighbours only, so a copy is sorted first; cps keeps its order.
    std::u32string sorted = cps;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "no letter twice";
}

TEST(KeyboardLayout, AbcPageRowsAndShift) {
    auto rows = QuilKeyboardLayout::rows(Page::Abc, QuilShift::Off);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(labels(rows[0]), "1 2 3 4 5 6 7 8 9 0");
    EXPECT_EQ(labels(rows[1]), "q w e r t y u i o p");
    EXPECT_EQ(labels(rows[2]), "a s d f g h j k l");
    EXPECT_EQ(labels(rows[3]), "⇧ z x c v b n m ⌫");
    EXPECT_EQ(labels(rows[4]), "Tiếng Việt ?123 Bàn phím máy ␣ . @ Xong ⏎");
    EXPECT_FALSE(rows[3].front().accent) << "the shift key lights only while on";
    EXPECT_EQ(rows[3].front().stretch, 1.6f);
    EXPECT_TRUE(rows[3].back().accent);
    EXPECT_EQ(rows[3].back().action, Action::Backspace);

    auto shifted = QuilKeyboardLayout::rows(Page::Abc, QuilShift::On);
    EXPECT_EQ(labels(shifted[0]), "1 2 3 4 5 6 7 8 9 0") << "digits ignore the shift";
    EXPECT_EQ(labels(shifted[1]), "Q W E R T Y U I O P");
    EXPECT_EQ(shifted[2][0].text, "A") << "a key types what it shows";
    EXPECT_TRUE(shifted[3].front().accent);
    EXPECT_EQ(labels(shifted[4]), labels(rows[4])) << "the bottom row is never shifted";
}

TEST(KeyboardLayout, SymbolPage) {
    // Passed with the shift on, to show that it changes nothing on this page.
    auto rows = QuilKeyboardLayout::rows(Page::Sym, QuilShift::On);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(labels(rows[0]), "! @ # $ % ^ & * ( )");
    EXPECT_EQ(labels(rows[1]), "- _ = + [ ] { } ; :");
    EXPECT_EQ(labels(rows[2]), "ABC ' \" , . < > / ? \\ | ⌫");
    EXPECT_EQ(rows[2].front().action, Action::Page);
    EXPECT_EQ(rows[2].front().page, Page::Abc);
    EXPECT_EQ(labels(rows[3]), "Tiếng Việt Bàn phím máy ␣ . @ Xong ⏎") << "no ?123 on its own page";
}

TEST(KeyboardLayout, VietnamesePageHasRowsOfFourteenAndNoShiftOrBackspace) {
    auto rows = QuilKeyboardLayout::rows(Page::Vn, QuilShift::On);
    ASSERT_EQ(rows.size(), 6u);
    // 4 × 14 + 11 = 67, one key for each letter of VN_CHARS.
    const size_t sizes[] = {14, 14, 14, 14, 11};
    std::string typed;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].size(), sizes[i]);
        for (const QuilKey& k : rows[i]) {
            EXPECT_EQ(k.action, Action::Type);
            typed += k.text;
        }
    }
    // Joining the texts of all five rows has to give the whole string back, so a letter left out,
    // doubled or moved shows here. The shift is on, and the letters stay lower case.
    EXPECT_EQ(typed, QuilKeyboardLayout::VN_CHARS) << "in order, not shifted";
    EXPECT_EQ(labels(rows[5]), "ABC ?123 Bàn phím máy ␣ . @ Xong ⏎");
    EXPECT_EQ(rows[5][0].stretch, 1.4f);
}

TEST(KeyboardLayout, BottomRowKeys) {
    // Copied by value, so the row doesn't depend on how long the result of rows() lives.
    const QuilKeyRow row = QuilKeyboardLayout::rows(Page::Abc, QuilShift::Off).back();
    // What a key must be, from left to right. The text is empty for keys that do something other
    // than type.
    struct Want {
        Action action;
        float stretch;
        bool accent;
        const char* text;
    };
    const Want want[] = {{Action::Page, 1.8f, true, ""},  {Action::Page, 1.2f, true, ""},
                         {Action::System, 2.0f, true, ""}, {Action::Type, 4.0f, false, " "},
                         {Action::Type, 1.0f, false, "."}, {Action::Type, 1.0f, false, "@"},
                         {Action::Done, 2.0f, true, ""}};
    // Must stop the test on a mismatch, because the loop indexes want by the row's size.
    ASSERT_EQ(row.size(), std::size(want));
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i].action, want[i].action) << row[i].label;
        EXPECT_EQ(row[i].stretch, want[i].stretch) << row[i].label;
        EXPECT_EQ(row[i].accent, want[i].accent) << row[i].label;
        EXPECT_EQ(row[i].text, want[i].text) << row[i].label;
    }
    // The first two keys have the same action and accent; the page they lead to tells them apart.
    EXPECT_EQ(row[0].page, Page::Vn);
    EXPECT_EQ(row[1].page, Page::Sym);
}

}  // namespace
