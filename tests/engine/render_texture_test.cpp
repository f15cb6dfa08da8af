// Pictures: the per-path cache, modulation, source regions and mirroring, on real pixels.
#include <gtest/gtest.h>

#include "engine/render/edge_bleed.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "render_test_support.h"

using namespace eng;

namespace {

// Builds a picture one texel high from entries of four bytes: red, green, blue, alpha. Two entries
// give a 2x1 image with 8 bytes, so the width and the buffer agree for whatever is passed in.
Image solid_strip(std::initializer_list<std::array<uint8_t, 4>> texels) {
    Image img;
    img.width = int(texels.size());
    img.height = 1;
    for (const auto& t : texels) img.rgba.insert(img.rgba.end(), t.begin(), t.end());
    return img;
}

// The five calls to get name three different paths, so three loads are counted: a repeat is
// answered from the cache whether the first try found a picture or not. Just the real file reaches
// the store, hence one texture.
TEST(TextureCache, LoadsOncePerPathAndCachesMisses) {
    NullRenderer store;
    TextureCache cache(store);
    std::string path = ::testing::TempDir() + "cache_pic.png";
    ASSERT_TRUE(save_png(path, solid_strip({{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}})));

    Texture t = cache.get(path);
    EXPECT_TRUE(t.valid());
    EXPECT_EQ(t.width, 3);
    EXPECT_EQ(t.height, 1);
    EXPECT_EQ(cache.get(path), t);

    std::string missing = ::testing::TempDir() + "no_such_picture.png";
    EXPECT_FALSE(cache.get(missing).valid());
    // A remembered miss counts as cached: the answer means the path has been tried, not that it
    // has a texture.
    EXPECT_TRUE(cache.cached(missing));
    EXPECT_FALSE(cache.get(missing).valid());
    EXPECT_FALSE(cache.get("").valid());
    EXPECT_EQ(cache.loads(), 3);
    EXPECT_EQ(store.texture_count(), 1u);
}

TEST(TextureCache, ACorruptFileIsAMiss) {
    NullRenderer store;
    TextureCache cache(store);
    std::string path = ::testing::TempDir() + "corrupt.png";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    // The file opens with the eight-byte PNG signature, so checking the signature alone would
    // accept it; the failure has to come from decoding what follows.
    std::fputs("\x89PNG\r\n\x1a\n not really", f);
    std::fclose(f);
    EXPECT_FALSE(cache.get(path).valid());
}

class RenderTexture : public render_test::PixelFixture {
protected:
    // Callers pass temporaries, so the renderer has to take the pixels during the call. The size
    // travels with the id in the returned Texture, and the image is not needed afterwards.
    Texture upload(const Image& img) {
        return {renderer->create_texture(img.width, img.height, img.rgba.data(), TextureFilter::Mipmapped),
                img.width, img.height};
    }
};

TEST_F(RenderTexture, HalfGreyModulatedByTwoComesOutWhite) {
    Texture grey = upload(solid_strip({{128, 128, 128, 255}}));
    DrawList list;
    Canvas c(list);
    // 128 / 255 * 2 is just over 1 and is cut to 255 in the frame. The second rect has no colour
    // and shows that the picture itself arrives as 128.
    c.texture_rect(grey, {0, 0, 40, 40}, Color(2, 2, 2, 1));
    c.texture_rect(grey, {50, 0, 40, 40});
    draw({&list});
    EXPECT_EQ(at(20, 20).r, 255);
    EXPECT_EQ(at(20, 20).g, 255);
    EXPECT_NEAR(at(70, 20).r, 128, 1);
}

TEST_F(RenderTexture, ModulateAboveOneBrightensThroughTheItemToo) {
    Texture grey = upload(solid_strip({{64, 64, 64, 255}}));
    DrawList list;
    Canvas(list).texture_rect(grey, {0, 0, 40, 40}, Color(2, 1, 1, 1));
    // The colour of the rect and the colour of the item multiply: red is 64 * 2 * 1.5 = 192 and
    // green stays 64. Cutting either factor to 1 on the way would give 96 or 128 instead.
    render({{&list, Affine2{}, Color(1.5f, 1, 1), BlendMode::Normal, {}}});
    EXPECT_NEAR(at(20, 20).r, 192, 2);
    EXPECT_NEAR(at(20, 20).g, 64, 1);
}

TEST_F(RenderTexture, MirroredRectShowsThePictureFlipped) {
    Texture strip = upload(solid_strip({{255, 0, 0, 255}, {0, 0, 255, 255}}));
    DrawList list;
    Canvas c(list);
    c.texture_rect(strip, {0, 0, 40, 20});  // red left, blue right
    // Local x lands at 80 - x and y moves down by 40. Pixel 45 therefore shows local x 35, the
    // blue end, and pixel 75 shows local x 5, the red end.
    c.set_transform({80, 40}, 0.0f, {-1, 1});
    c.texture_rect(strip, {0, 0, 40, 20});  // drawn from x 80 back to 40: blue left
    draw({&list});
    EXPECT_GT(at(5, 10).r, 200);
    EXPECT_GT(at(35, 10).b, 200);
    EXPECT_GT(at(45, 50).b, 200);
    EXPECT_GT(at(75, 50).r, 200);
}

TEST_F(RenderTexture, FrameRegionDoesNotBleedIntoItsNeighbours) {
    // Three frames of 4 texels: red, green, blue. Frame 1 stretched large stays green.
    Image img;
    img.width = 12;
    img.height = 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) {
            uint8_t px[4] = {uint8_t(x < 4 ? 255 : 0), uint8_t(x >= 4 && x < 8 ? 255 : 0), uint8_t(x >= 8 ? 255 : 0), 255};
            img.rgba.insert(img.rgba.end(), px, px + 4);
        }
    Texture t = upload(img);
    DrawList list;
    // Each texel covers 24 pixels, so blending between texels would mix in red or blue over the
    // outer 12 pixels on both sides. The samples include x 0 and x 95 to catch exactly that.
    Canvas(list).texture_rect_region(t, {0, 0, 96, 96}, {4, 0, 4, 4});
    draw({&list});
    for (int x = 0; x < 96; x += 5) {
        EXPECT_EQ(at(x, 48).r, 0) << x;
        EXPECT_EQ(at(x, 48).b, 0) << x;
        EXPECT_EQ(at(x, 48).g, 255) << x;
    }
}

TEST_F(RenderTexture, TexturedPolygonMapsTexelUvs) {
    Texture strip = upload(solid_strip({{255, 0, 0, 255}, {0, 0, 255, 255}}));
    DrawList list;
    const Vec2 pts[] = {{10, 10}, {90, 10}, {90, 50}, {10, 50}};
    // Uvs count texels, not fractions of the picture: 1.5 is the centre of the second texel and
    // 0.5 the centre of the single row. Sampling a centre keeps the red neighbour out of the
    // result.
    const Vec2 uvs[] = {{1.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 0.5f}};  // all blue
    Canvas(list).polygon(pts, {}, uvs, strip);
    draw({&list});
    EXPECT_EQ(at(50, 30).b, 255);
    EXPECT_EQ(at(50, 30).r, 0);
}

TEST_F(RenderTexture, BatchesBreakOnlyOnTextureBlendOrClip) {
    Texture a = upload(solid_strip({{255, 0, 0, 255}})), b = upload(solid_strip({{0, 255, 0, 255}}));
    DrawList list;
    Canvas c(list);
    c.texture_rect(a, {0, 0, 10, 10});
    c.texture_rect(a, {10, 0, 10, 10}, Color(3, 1, 1, 0.5f));  // colour changes do not split
    c.texture_rect(b, {20, 0, 10, 10});                        // texture does
    c.texture_rect(b, {30, 0, 10, 10});
    DrawList more;
    Canvas(more).texture_rect(b, {40, 0, 10, 10});
    // Four draw calls: the two rects of a; the two rects of b together with the first use of
    // `more`; the additive item; the additive item with a clip.
    render({{&list, Affine2{}, Color{}, BlendMode::Normal, {}},
            {&more, Affine2{}, Color{}, BlendMode::Normal, {}},     // same state: joins
            {&more, Affine2{}, Color{}, BlendMode::Additive, {}},   // blend splits
            {&more, Affine2{}, Color{}, BlendMode::Additive, Rect2{0, 0, 50, 50}}});  // clip splits
    EXPECT_EQ(renderer->stats().draw_calls, 4u);
}

TEST_F(RenderTexture, InvalidTexturesRecordNothing) {
    DrawList list;
    Canvas c(list);
    c.texture_rect(Texture{}, {0, 0, 10, 10});
    // A non-zero id is not enough, since a zero width is refused too. The next rect has a sized
    // texture but a NaN width, which must be stopped before it gets into the list.
    c.texture_rect(Texture{7, 0, 5}, {0, 0, 10, 10});
    c.texture_rect(Texture{1, 4, 4}, {0, 0, std::nanf(""), 10});
    EXPECT_TRUE(list.empty());
}

}  // namespace

namespace {

TEST(EdgeBleed, TransparentTexelsTakeTheirNeighboursColourAndStayTransparent) {
    Image img = solid_strip({{0, 0, 0, 0}, {200, 100, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                             {0, 0, 0, 0}, {0, 0, 0, 0}});
    EdgeBleed::apply(img);
    // The painted texel is at x 1, so its colour reaches four texels to the right, up to x 5, and
    // x 6 keeps its black. Alpha must stay 0, or the bleed itself would become visible.
    for (int x : {0, 2, 3, 4, 5}) {
        EXPECT_EQ(img.pixel(x, 0)[0], 200) << x;
        EXPECT_EQ(img.pixel(x, 0)[1], 100) << x;
        EXPECT_EQ(img.pixel(x, 0)[3], 0) << x;
    }
    EXPECT_EQ(img.pixel(6, 0)[0], 0) << "beyond the passes";
    // With no opaque texel to borrow from, the old colour stays. An image without pixels must also
    // pass through.
    Image all_clear = solid_strip({{9, 9, 9, 0}, {9, 9, 9, 0}});
    EdgeBleed::apply(all_clear);
    EXPECT_EQ(all_clear.pixel(0, 0)[0], 9);
    Image none;
    EdgeBleed::apply(none);
}

TEST_F(RenderTexture, LoadedSpriteShowsNoDarkHaloWhenStretched) {
    // White texel beside a transparent black one, stretched over white: any grey is a halo.
    Image img = solid_strip({{0, 0, 0, 0}, {255, 255, 255, 255}});
    std::string path = ::testing::TempDir() + "halo.png";
    // Alpha has to survive the file, and the picture has to come through the cache rather than
    // upload(), because the cache's loading is what is under test. Without the bleed, the midpoint
    // would be half grey at half alpha, about 191 over white, well under the 250 asked for below.
    ASSERT_TRUE(save_png(path, img, PngAlpha::Keep));
    TextureCache cache(*renderer);
    Texture t = cache.get(path);
    ASSERT_TRUE(t.valid());
    DrawList list;
    Canvas c(list);
    c.rect({0, 0, 96, 96}, Color(1, 1, 1));
    c.texture_rect(t, {0, 0, 96, 96});
    draw({&list});
    for (int x = 0; x < 96; ++x) ASSERT_GE(at(x, 48).r, 250) << x;
}

}  // namespace

namespace {

TEST_F(RenderTexture, OversizedTexturesAndTargetsAreRefusedOrClamped) {
    // Id 0 means no texture. Both sizes are refused, one too wide and one with no width, and the
    // null pixels are not needed for that.
    EXPECT_EQ(renderer->create_texture(1 << 20, 1, nullptr, TextureFilter::Linear), 0u);
    EXPECT_EQ(renderer->create_texture(0, 4, nullptr, TextureFilter::Linear), 0u);
    DrawList list;
    Canvas(list).rect({0, 0, 4, 4}, Color(1, 1, 1));
    // This calls the renderer directly because the fixture's render() passes the window's size. A
    // NaN width and a negative height both become 1, so there is still a frame to read.
    renderer->render({{&list, Affine2{}, Color{}, BlendMode::Normal, {}}}, {std::nanf(""), -5}, {0, 0, 0, 1});
    ASSERT_TRUE(renderer->read_frame(frame));
    EXPECT_EQ(frame.width, 1);
    EXPECT_EQ(frame.height, 1);
}

}  // namespace
