// Text: measuring on the CPU alone, the fallback chain, and glyphs drawn by the GL renderer.
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/render/font_library.h"
#include "render_test_support.h"

using namespace eng;

namespace {

const char* const Login = "Đăng nhập";

TEST(FontLibrary, MeasuresWithoutAGpuAndWidthGrowsWithSize) {
    FontLibrary fonts;
    float prev = 0.0f;
    for (float size : {8.0f, 12.0f, 16.5f, 24.0f, 48.0f, 300.0f}) {
        float w = fonts.measure({0, size}, Login);
        EXPECT_GT(w, prev) << size;
        // Unhinted advances: width is close to proportional to the size.
        EXPECT_NEAR(w / size, fonts.measure({0, 24.0f}, Login) / 24.0f, 0.02f) << size;
        prev = w;
    }
    FontMetrics m = fonts.metrics({0, 20.0f});
    EXPECT_GT(m.ascent, 10.0f);
    EXPECT_GT(m.descent, 0.0f);
    EXPECT_GT(m.line_height, m.ascent);
}

TEST(FontLibrary, KerningPullsPairsTogether) {
    FontLibrary fonts;
    float pair = fonts.measure({0, 40}, "AV");
    float apart = fonts.measure({0, 40}, "A") + fonts.measure({0, 40}, "V");
    EXPECT_LT(pair, apart - 1.0f);
}

TEST(FontLibrary, BadSizesAndBadBytesMeasureSafely) {
    FontLibrary fonts;
    EXPECT_EQ(fonts.measure({0, 0.0f}, "abc"), 0.0f);
    EXPECT_EQ(fonts.measure({0, -3.0f}, "abc"), 0.0f);
    EXPECT_EQ(fonts.measure({0, std::nanf("")}, "abc"), 0.0f);
    EXPECT_EQ(fonts.measure({0, 16.0f}, ""), 0.0f);
    EXPECT_TRUE(std::isfinite(fonts.measure({0, 1e30f}, "abc")));
    // Truncated and stray bytes count as replacement characters, never crash.
    EXPECT_GT(fonts.measure({0, 16.0f}, "\xC3\x28\xE2\x82\xFF"), 0.0f);
    EXPECT_EQ(fonts.measure({0, 16.0f}, "\n\t"), 0.0f);
}

TEST(FontLibrary, EveryCodePointOfTheInterfaceFindsAFace) {
    FontLibrary fonts;
    // Vietnamese precomposed letters, curly quotes, the CJK name, the keyboard symbols and the HUD's
    // marks (menu, close, page swap, bullets, arrows, the boss's swords, the chat's full-width bracket).
    for (char32_t cp : {U'Đ', U'ă', U'ậ', U'ữ', U'“', U'”', U'仙', U'⇧', U'⌫', U'␣', U'⏎', U'⚠', U'✓', U'☰', U'✕',
                        U'⇄', U'•', U'◆', U'▸', U'⚔', U'［', U'−', U'…', U'—', U'·'}) {
        GlyphRef g = fonts.lookup(0, cp);
        EXPECT_NE(g.index, 0u) << "no glyph for U+" << std::hex << uint32_t(cp);
    }
    std::string latin = fonts.face_path(fonts.lookup(0, U'a').face);
    EXPECT_NE(latin.find("DejaVuSans"), std::string::npos) << latin;
    EXPECT_NE(fonts.lookup(0, U'仙').face, fonts.lookup(0, U'a').face);
}

TEST(FontLibrary, EmojiOfTheInterfaceComeFromSymbolaAsOutlines) {
    // The lock of locked skills, the ranking's medals and the wardrobe's robe: colour-bitmap emoji
    // faces cannot be drawn by the coverage glyph path, so the chain must reach an outline face.
    FontLibrary fonts;
    for (char32_t cp : {U'🔒', U'🥇', U'🥈', U'🥉', U'👘'}) {
        GlyphRef g = fonts.lookup(0, cp);
        ASSERT_NE(g.index, 0u) << "no glyph for U+" << std::hex << uint32_t(cp);
        EXPECT_NE(fonts.face_path(g.face).find("Symbola"), std::string::npos) << fonts.face_path(g.face);
        GlyphBitmap bmp;
        ASSERT_TRUE(fonts.rasterize(g, 24, 0.0f, bmp)) << "U+" << std::hex << uint32_t(cp);
        int lit = 0;
        for (int y = 0; y < bmp.height; ++y)
            for (int x = 0; x < bmp.width; ++x) lit += bmp.coverage[y * bmp.pitch + x] > 128;
        EXPECT_GT(lit, 20) << "U+" << std::hex << uint32_t(cp);
    }
}

TEST(FontLibrary, RolePathComesFirstAndAMissingFileFallsBack) {
    FontLibrary fonts;
    float plain = fonts.measure({0, 20.0f}, "Quil Tiên Hiệp");
    fonts.set_role_path(1, "/nonexistent/font.ttf");
    EXPECT_FLOAT_EQ(fonts.measure({1, 20.0f}, "Quil Tiên Hiệp"), plain);
    fonts.set_role_path(2, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_GT(fonts.measure({2, 20.0f}, "Quil Tiên Hiệp"), plain);
    EXPECT_NE(fonts.face_path(fonts.lookup(2, U'Q').face).find("Bold"), std::string::npos);
}

TEST(FontLibrary, WeightAxisOfAVariableFontMakesItBolder) {
    const std::string inter = "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf";
    FontLibrary fonts;
    fonts.set_role_path(1, inter);
    fonts.set_role_path(2, inter, 700.0f);
    fonts.set_role_path(3, inter, 1e9f);  // clamped to the axis
    fonts.set_role_path(4, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 700.0f);  // no axis: ignored
    ASSERT_NE(fonts.face_path(fonts.lookup(1, U'a').face), "") << "Inter variable font missing";
    const char* text = "Đăng nhập Quillmere";
    float regular = fonts.measure({1, 20}, text), bold = fonts.measure({2, 20}, text);
    EXPECT_GT(bold, regular * 1.03f);
    EXPECT_GE(fonts.measure({3, 20}, text), bold);
    EXPECT_FLOAT_EQ(fonts.measure({4, 20}, text), fonts.measure({0, 20}, text));
    EXPECT_NE(fonts.lookup(1, U'a').face, fonts.lookup(2, U'a').face) << "one face per weight";
}

using RenderText = render_test::PixelFixture;

int lit_pixels(const Image& img, int channel) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += img.pixel(x, y)[channel] > 64;
    return n;
}

TEST_F(RenderText, LoginLabelDrawsGlyphPixelsWithinItsMeasuredWidth) {
    DrawList list;
    Canvas(list).text({0, 16.0f}, {4, 40}, Login, Color(1, 1, 1));
    draw({&list});
    EXPECT_GT(lit_pixels(frame, 0), 40);
    float w = fonts.measure({0, 16.0f}, Login);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = int(4 + w + 3); x < frame.width; ++x) ASSERT_EQ(at(x, y).r, 0) << x << "," << y;
    }
    // The precomposed letters draw their marks: more ink than the bare letters.
    int marked = lit_pixels(frame, 0);
    DrawList bare;
    Canvas(bare).text({0, 16.0f}, {4, 40}, "Dang nhap", Color(1, 1, 1));
    draw({&bare});
    EXPECT_GT(marked, lit_pixels(frame, 0) + 5);
}

TEST_F(RenderText, OutlineGoesUnderTheFillInItsOwnColour) {
    DrawList list;
    Canvas(list).text({0, 20.0f}, {4, 50}, "Quil", Color(1, 1, 1), 2.0f, Color(0, 0, 1));
    draw({&list});
    int fill = lit_pixels(frame, 0), outline = lit_pixels(frame, 2);
    EXPECT_GT(fill, 30);
    EXPECT_GT(outline, fill);  // blue rings every white glyph
    // Where the fill is full the outline does not show through.
    int white_over_blue = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) white_over_blue += at(x, y).r == 255 && at(x, y).b == 255;
    EXPECT_GT(white_over_blue, 0);
}

TEST_F(RenderText, TextSharesTheBatchOfShapes) {
    DrawList list;
    Canvas c(list);
    c.rect({0, 0, 20, 20}, Color(1, 0, 0));
    c.text({0, 14.0f}, {2, 60}, "Đăng nhập 仙 ✓", Color(1, 1, 1), 1.0f);
    c.line({0, 80}, {90, 80}, Color(0, 1, 0), 2.0f, Antialias::Yes);
    draw({&list});
    EXPECT_EQ(renderer->stats().draw_calls, 1u);
}

TEST_F(RenderText, ScaledTextIsRasterisedAtItsScreenSize) {
    DrawList small, big;
    Canvas(small).text({0, 10.0f}, {2, 30}, "Ha", Color(1, 1, 1));
    Canvas(big).text({0, 10.0f}, {1, 15}, "Ha", Color(1, 1, 1));
    draw({&small});
    int at_10 = lit_pixels(frame, 0);
    render({{&big, Affine2::scaling({2, 2}), Color{}, BlendMode::Normal, {}}});
    int at_20 = lit_pixels(frame, 0);
    EXPECT_GT(at_20, at_10 * 3);  // area grows by about four
}

}  // namespace

namespace {

TEST_F(RenderText, ChangingARoleFontRedrawsWithTheNewFace) {
    DrawList list;
    Canvas(list).text({3, 20.0f}, {2, 40}, "WWWW", Color(1, 1, 1));
    draw({&list});
    int regular = lit_pixels(frame, 0);
    fonts.set_role_path(3, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    draw({&list});
    EXPECT_GT(lit_pixels(frame, 0), regular + 20);
}

}  // namespace

namespace {
// How far the accent's per-column centre moves up and down: a tilde waves, a flat bar does not.
float accent_wave(FontLibrary& fonts, char32_t cp, int px) {
    eng::GlyphBitmap b;
    if (!fonts.rasterize(fonts.lookup(1, cp), px, 0.0f, b)) return 0.0f;
    const int accent_rows = std::clamp(b.height - int(px * 0.56f), 0, b.height);  // above the x-height
    float lo = 1e9f, hi = -1e9f;
    for (int x = 0; x < b.width; ++x) {
        float ink = 0, ink_y = 0;
        for (int y = 0; y < accent_rows; ++y) {
            float c = b.coverage[y * b.pitch + x];
            ink += c;
            ink_y += c * float(y);
        }
        if (ink < 200) continue;
        lo = std::min(lo, ink_y / ink);
        hi = std::max(hi, ink_y / ink);
    }
    return hi > lo ? hi - lo : 0.0f;
}
}  // namespace

TEST(FontLibrary, SmallBoldTildeKeepsItsWave) {
    // Hinting once snapped the tilde of "ã" flat at key-label sizes, so it read as "ā".
    FontLibrary fonts;
    fonts.set_role_path(1, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    for (int px : {20, 22}) EXPECT_GT(accent_wave(fonts, U'ã', px), 1.0f) << px << " px";
}
