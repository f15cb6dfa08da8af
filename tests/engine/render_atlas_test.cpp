// The shared atlas: packing on the null renderer, then real pixels of packed pictures at
// several scales, growth by a layer, a picture too large for it, and one batch for a frame.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/render/texture_cache.h"
#include "render_test_support.h"

using namespace eng;

namespace {

// Builds a picture of one colour, four bytes per pixel with no padding between rows.
Image solid(int w, int h, std::array<uint8_t, 4> c) {
    Image img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), c.begin(), c.end());
    return img;
}

// The last argument is the row stride in pixels, equal to the width because these pictures have no
// padding.
Texture add(TextureAtlas& atlas, const Image& img) { return atlas.add(img.width, img.height, img.rgba.data(), img.width); }

// Distinct, far-apart opaque colours: a neighbour's texel always shows.
std::array<uint8_t, 4> colour_of(int i) {
    // Each channel steps by its own amount modulo 200 and stays within 40 to 239. Picture 0 is
    // (40, 40, 40) and picture 1 is (137, 97, 191).
    return {uint8_t(40 + (i * 97) % 200), uint8_t(40 + (i * 57) % 200), uint8_t(40 + (i * 151) % 200), 255};
}

TEST(TextureAtlas, BlocksAreAlignedApartAndInsideTheirLayer) {
    NullRenderer store;
    TextureAtlas& atlas = store.atlas();
    // The fixed seed gives the same sizes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    struct Placed {
        Texture t;
        int x0, y0, x1, y1;  // the block with its gutter
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 600; ++i) {
        int w = 1 + int(rng() % 180), h = 1 + int(rng() % 120);
        Texture t = add(atlas, solid(w, h, colour_of(i)));
        ASSERT_TRUE(t.valid()) << i;
        EXPECT_EQ(t.id, atlas.texture());
        // t.x and t.y point at the picture itself; its gutter starts before them, and it is that
        // outer corner that lies on a multiple of 4.
        EXPECT_EQ((t.x - TextureAtlas::Gutter) % 4, 0);
        EXPECT_EQ((t.y - TextureAtlas::Gutter) % 4, 0);
        int g = TextureAtlas::Gutter;
        // x1 and y1 are one past the block's last texel, so two blocks that share an edge value
        // touch without overlapping.
        placed.push_back({t, t.x - g, t.y - g, t.x + w + g, t.y + h + g});
        EXPECT_LE(t.x + w + g, TextureAtlas::PageSize);
        EXPECT_LE(t.y + h + g, TextureAtlas::PageSize);
    }
    EXPECT_GE(atlas.layers(), 2) << "600 pictures fill more than one layer";
    // The white block sits in the corner at 0,0 with a gutter on both sides. The check below
    // applies to every layer, not just the first.
    const int white = TextureAtlas::WhiteSize + 2 * TextureAtlas::Gutter;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        EXPECT_TRUE(a.x0 >= white || a.y0 >= white) << "over the white block";
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            // Blocks in different layers may have the same coordinates.
            if (a.t.layer != b.t.layer) continue;
            // Two rectangles are apart as soon as one ends before the other begins on either axis.
            bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
}

TEST(TextureAtlas, RefusesWhatCannotFitAndStopsAtTheLastLayer) {
    NullRenderer store;
    TextureAtlas& atlas = store.atlas();
    const Image tall = solid(1, TextureAtlas::PageSize, {1, 2, 3, 255});
    // The picture alone is exactly as tall as a page, so any gutter above or below pushes it over.
    EXPECT_FALSE(add(atlas, tall).valid()) << "no room for its gutter";
    EXPECT_FALSE(atlas.add(0, 4, tall.rgba.data(), 1).valid());
    EXPECT_FALSE(atlas.add(4, 4, nullptr, 4).valid());
    EXPECT_FALSE(atlas.add(4, 4, tall.rgba.data(), 2).valid()) << "stride below the width";
    const Image big = solid(1000, 1000, {9, 9, 9, 255});
    int placed = 0;
    while (add(atlas, big).valid()) ++placed;
    EXPECT_EQ(atlas.layers(), TextureAtlas::MaxLayers);
    // Pictures of 1000 by 1000 go in two by two, four to a layer, until the layers run out and
    // add() returns an invalid texture.
    EXPECT_EQ(placed, 4 * TextureAtlas::MaxLayers);
    EXPECT_TRUE(add(atlas, solid(3, 3, {1, 1, 1, 255})).valid()) << "small pictures still fit between";
}

TEST(TextureCache, PlacesPicturesInTheAtlasUpToItsLimit) {
    NullRenderer store;
    TextureCache cache(store);
    const std::string small = ::testing::TempDir() + "atlas_small.png", wide = ::testing::TempDir() + "atlas_wide.png";
    // The first picture is exactly at the limit and the second is one pixel wider, so the pair
    // pins the limit as inclusive.
    ASSERT_TRUE(save_png(small, solid(TextureCache::MaxAtlasSide, 8, {1, 2, 3, 255}), PngAlpha::Keep));
    ASSERT_TRUE(save_png(wide, solid(TextureCache::MaxAtlasSide + 1, 8, {1, 2, 3, 255}), PngAlpha::Keep));
    EXPECT_EQ(cache.get(small).id, store.atlas().texture());
    Texture own = cache.get(wide);
    EXPECT_TRUE(own.valid());
    EXPECT_NE(own.id, store.atlas().texture());
    // A page width of 0 marks a texture that is not part of an atlas page.
    EXPECT_EQ(own.page_width, 0);
}

class RenderAtlas : public render_test::PixelFixture {
protected:
    // Fixes the side at 400 pixels, which the row wrapping and the pixel comparisons below rely
    // on.
    int window_side() const override { return 400; }
    /** Whether every pixel of the rectangle is c (within one step per channel). */
    ::testing::AssertionResult all_of(Rect2 r, std::array<uint8_t, 4> c) const {
        for (int y = int(r.y); y < int(r.y + r.h); ++y) {
            for (int x = int(r.x); x < int(r.x + r.w); ++x) {
                render_test::Rgba p = at(x, y);
                // The one-step allowance covers rounding on the way to the frame. Neighbouring
                // colours are much further apart, so bleeding would still show.
                if (std::abs(p.r - c[0]) > 1 || std::abs(p.g - c[1]) > 1 || std::abs(p.b - c[2]) > 1)
                    return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << p.r << "," << p.g << ","
                                                         << p.b << " not " << int(c[0]) << "," << int(c[1]) << ","
                                                         << int(c[2]);
            }
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(RenderAtlas, PackedPicturesShowNoNeighbourTexelAtAnyScale) {
    // Forty solid pictures of odd sizes packed side by side; drawn on whole pixels, every
    // pixel of each must be its own colour, the edges included. Squashing one axis only is
    // what reaches furthest: the mip level follows the squashed axis while the other samples
    // next to the edge.
    std::vector<Texture> pics;
    for (int i = 0; i < 40; ++i) {
        // Widths run from 5 to 23 in steps of 3 and heights from 9 to 25 in steps of 4. Picture 8,
        // for example, is 8 by 21.
        pics.push_back(add(renderer->atlas(), solid(5 + i % 7 * 3, 9 + i % 5 * 4, colour_of(i))));
        ASSERT_TRUE(pics.back().valid());
    }
    for (Vec2 scale : {Vec2{0.5f, 0.5f}, Vec2{1, 1}, Vec2{2, 2}, Vec2{1, 0.2f}, Vec2{0.2f, 1}, Vec2{2, 0.25f}}) {
        DrawList list;
        Canvas c(list);
        std::vector<Rect2> dst;
        float x = 0, y = 0, row = 0;
        for (const Texture& t : pics) {
            // Sizes are rounded to whole pixels and kept at 1 or more, so no edge pixel is only
            // partly covered. A width of 5 at scale 0.2 gives 1.
            Rect2 r{x, y, std::max(1.0f, std::round(float(t.width) * scale.x)),
                    std::max(1.0f, std::round(float(t.height) * scale.y))};
            // When a picture would cross the right edge, a new row starts below the tallest one so
            // far. y has to be advanced before row is reset to 0.
            if (r.x + r.w > 400) x = 0, y += row + 2, row = 0, r.x = 0, r.y = y;
            ASSERT_LE(r.y + r.h, 400.0f);
            c.texture_rect(t, r);
            dst.push_back(r);
            x += r.w + 2;
            row = std::max(row, r.h);
        }
        draw({&list});
        // The order of dst matches that of pics, so index i also gives the colour the picture was
        // made with.
        for (size_t i = 0; i < pics.size(); ++i) EXPECT_TRUE(all_of(dst[i], colour_of(int(i)))) << "scale " << scale.x << " x " << scale.y;
    }
}

TEST_F(RenderAtlas, GrowingByALayerKeepsEveryEarlierPictureAndGlyph) {
    TextureAtlas& atlas = renderer->atlas();
    std::vector<Texture> pics;
    // pics is captured by reference, so the same scene drawn after the growth also contains the
    // fifth picture.
    auto scene = [&](DrawList& list) {
        Canvas c(list);
        for (size_t i = 0; i < pics.size(); ++i) c.texture_rect(pics[i], {float(i) * 50, 0, 48, 48});
        c.text({0, 20}, {4, 120}, "Kiếm", Color(1, 1, 1));
        c.rect({200, 200, 20, 20}, Color(1, 0, 1));
    };
    // Four pictures of this size fill the first layer, so the fifth has to open a second one.
    for (int i = 0; i < 4; ++i) pics.push_back(add(atlas, solid(1000, 1000, colour_of(i))));
    ASSERT_EQ(atlas.layers(), 1);
    DrawList before_list;
    scene(before_list);
    draw({&before_list});
    // The frame is copied because the second draw replaces it.
    Image before = frame;
    save_png(::testing::TempDir() + "atlas_before_growth.png", frame);
    // The four handles obtained earlier are used again after this call, so growing must leave
    // their positions and layers valid.
    pics.push_back(add(atlas, solid(1000, 1000, colour_of(4))));
    ASSERT_EQ(atlas.layers(), 2);
    EXPECT_EQ(pics.back().layer, 1);
    DrawList after_list;
    scene(after_list);
    draw({&after_list});
    save_png(::testing::TempDir() + "atlas_after_growth.png", frame);
    for (int y = 0; y < 400; ++y) {
        // Only the left 200 columns are compared. They hold the first four pictures and the text,
        // while the fifth picture begins at x 200 and is new in the second frame.
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(std::memcmp(before.pixel(x, y), frame.pixel(x, y), 4), 0) << x << "," << y;
        }
    }
    EXPECT_TRUE(all_of({200, 0, 48, 48}, colour_of(4)));
    // Plain shapes must survive the growth too; this one lies outside the compared columns.
    EXPECT_TRUE(all_of({200, 200, 20, 20}, {255, 0, 255, 255}));
    EXPECT_GT(at(8, 112).r, 200) << "the text is drawn";
}

TEST_F(RenderAtlas, APictureTooLargeForTheAtlasKeepsItsOwnTextureAndDraws) {
    TextureCache cache(*renderer);
    Image img = solid(1500, 40, {250, 40, 30, 255});
    // The last 100 pixels of each row are cleared, 400 bytes in all; the next loop sets their blue
    // and alpha to 255.
    for (int y = 0; y < 40; ++y) std::fill_n(img.rgba.begin() + (y * 1500 + 1400) * 4, 400, 0);  // blue end
    for (int y = 0; y < 40; ++y)
        for (int x = 1400; x < 1500; ++x) img.rgba[size_t(y * 1500 + x) * 4 + 2] = img.rgba[size_t(y * 1500 + x) * 4 + 3] = 255;
    const std::string path = ::testing::TempDir() + "atlas_large.png";
    ASSERT_TRUE(save_png(path, img, PngAlpha::Keep));
    Texture t = cache.get(path);
    ASSERT_TRUE(t.valid());
    EXPECT_NE(t.id, renderer->atlas().texture());
    DrawList list;
    // The picture is drawn at a tenth of its width, so the colour change at texel 1400 falls at x
    // 140.
    Canvas(list).texture_rect(t, {0, 100, 150, 40});
    draw({&list});
    // The checks stop at 130 and resume at 142, leaving out the pixels near the seam where
    // filtering may mix the two colours.
    EXPECT_TRUE(all_of({0, 100, 130, 40}, {250, 40, 30, 255}));
    EXPECT_TRUE(all_of({142, 100, 8, 40}, {0, 0, 255, 255}));
}

TEST_F(RenderAtlas, TextShapesAndAtlasPicturesInterleavedDrawInOneBatch) {
    Texture a = add(renderer->atlas(), solid(8, 8, {255, 0, 0, 255}));
    Texture b = add(renderer->atlas(), solid(8, 8, {0, 255, 0, 255}));
    DrawList list;
    Canvas c(list);
    // Each round draws a circle, a picture, outlined text and a smooth line in turn, so needing
    // another texture or state for any of them would break the batch.
    for (int i = 0; i < 10; ++i) {
        float y = float(i) * 24;
        c.circle({10, y + 10}, 8, Color(0, 0, 0, 0.5f));
        c.texture_rect(i % 2 ? a : b, {24, y, 16, 16});
        c.text({0, 14}, {48, y + 14}, "Tên " + std::to_string(i), Color(1, 1, 1), 1.0f, Color(0, 0, 0));
        const Vec2 pts[] = {{120, y}, {140, y + 10}, {160, y}};
        c.polyline(pts, Color(1, 1, 0), 2.0f, Antialias::Yes);
    }
    draw({&list});
    // Forty drawing calls on the canvas must end up as a single call to the renderer.
    EXPECT_EQ(renderer->stats().draw_calls, 1u);
    // Round 0 uses b, the green picture, around (32, 8); round 1 lies 24 pixels lower and uses a,
    // the red one. This shows that batching did not mix up the pictures.
    EXPECT_EQ(at(32, 8).g, 255);
    EXPECT_EQ(at(32, 32).r, 255);
}

}  // namespace
