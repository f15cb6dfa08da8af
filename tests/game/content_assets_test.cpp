// The generated placeholder assets and the shipped fonts: present where the game looks for
// them, laid out as their strips and manifest say, and loadable by the real decoders.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace {

// Joins a path relative to the resource folder onto QUIL_RESOURCE_DIR, a string the build
// supplies, so results do not depend on the working directory when that string is an absolute
// path.
std::string res(const std::string& rel) { return std::string(QUIL_RESOURCE_DIR) + "/" + rel; }

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
// The returned pointer owns the surface and frees it through SDL_FreeSurface. It is null when the
// file is missing or cannot be decoded, so callers test it before reading w or h.
SurfacePtr load_png(const std::string& rel) { return {IMG_Load(res(rel).c_str()), &SDL_FreeSurface}; }

// A text that does not parse gives a default Json instead of an error, which is why the caller
// asserts is_object() before walking the entries.
eng::Json manifest() {
    std::ifstream in(res("assets/td/manifest.json"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = eng::parse_json(ss.str());
    return parsed ? *parsed : eng::Json();
}

/** Files the self-test and the interface load by a fixed path. */
std::vector<std::string> fixed_paths() {
    // Starts with the paths that follow no pattern; the loops below append the families whose
    // names can be composed.
    std::vector<std::string> paths = {
        "assets/boot_splash.png", "assets/logo.png", "assets/td/portraits/elder.png", "assets/td/portraits/yen_tieu.png",
        "assets/audio/tribulation_heartbeat.wav", "assets/audio/thunder.wav", "assets/audio/nguyen_anh.wav",
        "assets/fonts/BeVietnamPro-Bold.ttf", "assets/fonts/BeVietnamPro-Regular.ttf", "assets/td/manifest.json",
        "assets/ui/hud_quest_panel.png", "assets/ui/hud_skill_button.png", "assets/ui/hud_joystick_base.png",
        "assets/ui/hud_joystick_knob.png", "assets/ui/hud_exp_bar.png", "assets/ui/menu_auto.png",
        "assets/ui/menu_fly.png", "assets/icons/skill_generic_dash.png", "assets/items/potion_hp.png",
        "assets/items/potion_mp.png", "assets/items/stone_enhance.png", "assets/items/pill.png",
        "assets/fx/hit.png", "assets/td/mounts/pk_thanhphong_right.png", "assets/td/fx/loi_dieu_energy_up.png",
        "assets/td/fx/loi_dieu_energy_down.png", "assets/td/chars/male_down_idle.png",
        "assets/td/chars/female_down_idle.png",
    };
    // Adds 2 × 4 × 4 × 2 = 64 strips. The body and the skin are joined without a separator, so the
    // first path ends in "malevip_kim_o_down_idle.png".
    for (const char* g : {"male", "female"})
        for (const char* skin : {"vip_kim_o", "vip_huyen_bang", "vip_tu_dien", "vip_dao_hoa"})
            for (const char* f : {"down", "right", "up", "left"})
                for (const char* a : {"idle", "walk"})
                    paths.push_back(std::string("assets/td/chars/") + g + skin + "_" + f + "_" + a + ".png");
    // The upper bound is inclusive: eight icons, numbered 0 to 7.
    for (int i = 0; i <= 7; ++i) paths.push_back("assets/icons/skill_b5_" + std::to_string(i) + ".png");
    for (const char* m : {"inventory", "character", "skin", "shop", "rank", "checkin", "giftcode", "map", "pk"})
        paths.push_back(std::string("assets/ui/menu_") + m + ".png");
    return paths;
}

class ContentAssets : public ::testing::Test {
protected:
    // Runs once before the first test of the suite and is paired with IMG_Quit after the last. No
    // SDL_Init is needed, because decoding into surfaces and loading WAV data open neither a
    // window nor an audio device.
    static void SetUpTestSuite() {
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
    }
};

}  // namespace

TEST_F(ContentAssets, EveryFixedPathExists) {
    // EXPECT keeps the loop going, so one run lists every missing file.
    for (const auto& p : fixed_paths()) EXPECT_TRUE(std::filesystem::exists(res(p))) << p;
}

TEST_F(ContentAssets, SplashSettingNamesAPictureThatLoads) {
    const std::string splash = QUIL_BOOT_SPLASH;
    // The setting is compared with the literal, but the picture is loaded through the setting
    // itself, so the value the build passes in is what gets decoded.
    EXPECT_EQ(splash, "assets/boot_splash.png");
    const auto img = load_png(splash);
    ASSERT_TRUE(img);
    // Strictly wider than tall; a square picture fails.
    EXPECT_GT(img->w, img->h);
}

// Ties each manifest entry to its real picture. For character strips the width rule works in both
// directions: an "_atk.png" strip must have 128 px frames, and every other strip must not.
TEST_F(ContentAssets, EveryManifestStripLaysItsFramesSideBySide) {
    const auto m = manifest();
    ASSERT_TRUE(m.is_object());
    // A lower bound, so strips can be added to the manifest without touching this test.
    ASSERT_GE(m.size(), 64u);
    // The keys are picture paths relative to assets/td, and the trace names the strip in any
    // failure below.
    for (const auto& [rel, entry] : m.items()) {
        SCOPED_TRACE(rel);
        const auto img = load_png("assets/td/" + rel);
        ASSERT_TRUE(img);
        const int fw = eng::read_int(entry, "frame_w"), fh = eng::read_int(entry, "frame_h");
        const int frames = eng::read_int(entry, "frames");
        EXPECT_GE(frames, 1);
        EXPECT_GT(eng::read_num(entry, "fps"), 0.0);
        // The frames must fill the width exactly, with no gap or margin: 6 frames of 64 px need a
        // picture 384 px wide.
        EXPECT_EQ(img->w, fw * frames);
        EXPECT_EQ(img->h, fh);
        // A 128 px wide multi-frame strip reads as an attack with the weapon painted in: only the
        // attack strips may have that width.
        if (rel.starts_with("chars/")) { EXPECT_EQ(fw == 128, rel.ends_with("_atk.png")); }
    }
}

TEST_F(ContentAssets, EffectStripsSplitIntoTheirFrameCounts) {
    struct Row { const char* name; int frames; };
    const Row rows[] = {
        {"kim_basic_slash", 13}, {"kim_projectile", 8}, {"kim_aoe", 14}, {"moc_basic", 14}, {"moc_aoe", 14},
        {"thuy_basic", 8}, {"thuy_aoe", 14}, {"hoa_basic", 10}, {"hoa_aoe", 16}, {"tho_basic", 13},
        {"tho_aoe", 14}, {"crescent_slash", 13}, {"golden_arrow", 8}, {"hit", 6}, {"crit_burst", 14},
        {"heal", 13}, {"buff_aura", 14}, {"levelup", 16}, {"ceremony_pillar", 15}, {"ground_fire", 12},
        {"vortex", 14}, {"ice_pillar", 14}, {"blossom_burst", 14}, {"golden_discs", 16}, {"flame_pillar", 13},
        {"meteor", 14},
    };
    // The names lack the "fx_" prefix and the extension, which are added here. A strip redrawn
    // with another frame count needs its row changed too.
    for (const auto& r : rows) {
        const auto img = load_png(std::string("assets/fx/fx_") + r.name + ".png");
        ASSERT_TRUE(img) << r.name;
        // A 13-frame strip 832 px wide passes with 64 px frames, while 896 px leaves a remainder
        // of 12 and fails.
        EXPECT_EQ(img->w % r.frames, 0) << r.name;
        // Rejects slivers that happen to divide evenly: 104 px over 13 frames gives 8, which is
        // not enough.
        EXPECT_GT(img->w / r.frames, 8) << r.name;
    }
}

TEST_F(ContentAssets, WeaponPicturesAreSquare128) {
    for (const char* w : {"dao", "thuong", "cung", "phidao", "kiem", "quat"}) {
        const auto img = load_png(std::string("assets/td/weapons/") + w + ".png");
        ASSERT_TRUE(img) << w;
        EXPECT_EQ(img->w, 128) << w;
        EXPECT_EQ(img->h, 128) << w;
    }
}

namespace {

/** The alpha of every pixel of a picture, row by row (empty when it does not load). */
struct Alpha {
    // Both sizes stay 0 when loading fails; otherwise the vector holds exactly w × h values
    // without row padding.
    int w = 0, h = 0;
    std::vector<uint8_t> a;
    // With w = 4, pixel (2, 1) is at index 6. An alpha of exactly 128 counts as transparent. There
    // is no range check, so x and y must lie inside the picture.
    bool opaque(int x, int y) const { return a[size_t(y) * size_t(w) + size_t(x)] > 128; }
};
Alpha alpha_of(const std::string& rel) {
    Alpha out;
    const auto img = load_png(rel);
    if (!img) return out;
    // Converting first gives every source format the same four bytes per pixel in R, G, B, A
    // memory order, so alpha is at offset 3.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(img.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return out;
    out.w = rgba->w, out.h = rgba->h;
    // Source rows are stepped by pitch, which may be larger than w × 4, while the copy is packed.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.a.push_back(static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]);
    return out;
}

}  // namespace

TEST_F(ContentAssets, TheThunderBirdFliesTowardPlusXWithItsBodyWhereTheEffectPlacesIt) {
    const Alpha up = alpha_of("assets/td/fx/loi_dieu_energy_up.png");
    const Alpha down = alpha_of("assets/td/fx/loi_dieu_energy_down.png");
    ASSERT_GT(up.w, 0);
    EXPECT_EQ(up.w, up.h) << "square";
    EXPECT_EQ(down.w, up.w);
    EXPECT_EQ(down.h, up.h);
    // The body's centre as fractions of the picture: at 256 px this is pixel (135, 148).
    const int cx = int(0.53 * up.w), cy = int(0.58 * up.h);
    size_t above[2] = {0, 0};
    int pose = 0;
    for (const Alpha* p : {&up, &down}) {
        EXPECT_TRUE(p->opaque(cx, cy)) << "the body's centre, pose " << pose;
        // Starting values that any opaque pixel improves on. A fully transparent pose keeps them
        // and fails both extent checks below.
        int left = p->w, right = -1;
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x) {
                if (!p->opaque(x, y)) continue;
                left = std::min(left, x), right = std::max(right, x);
                // Adds 1 for an opaque pixel above the centre row, since y grows downward. The
                // slot follows the loop order: 0 for the up pose, 1 for the down pose.
                above[pose] += y < cy;
            }
        // At 256 px the rightmost opaque column must be at least 205 and the leftmost at most 75.
        EXPECT_GT(right, int(0.8 * p->w)) << "the beak at the right, pose " << pose;
        EXPECT_LT(left, int(0.3 * p->w)) << "the tail at the left, pose " << pose;
        ++pose;
    }
    EXPECT_GT(above[0], above[1]) << "the wings raised in the first, lowered in the second";
}

TEST_F(ContentAssets, GroundTilesCoverEveryCornerPatternOfEverySet) {
    for (const char* set : {"grass_dirt", "darkgrass_dirt", "grass_stone", "cave_stone", "swamp_mud", "sand_dirt",
                            "snow_stone", "lava_rock", "water_grass"})
        for (int bits = 0; bits < 16; ++bits) {
            std::string key;
            // Writes the highest bit first: bits = 6 gives "0110", hence "grass_dirt_0110.png".
            for (int i = 3; i >= 0; --i) key += char('0' + ((bits >> i) & 1));
            const auto img = load_png(std::string("assets/td/tiles/wang/") + set + "_" + key + ".png");
            ASSERT_TRUE(img) << set << "_" << key;
            EXPECT_EQ(img->w, img->h);
        }
}

TEST_F(ContentAssets, SoundsAreShortAudiblePcm) {
    // Every entry of the folder is loaded as a WAV, so a file of another kind placed there fails
    // the test.
    for (const auto& entry : std::filesystem::directory_iterator(res("assets/audio"))) {
        const std::string path = entry.path().string();
        SDL_AudioSpec spec;
        Uint8* buf = nullptr;
        Uint32 len = 0;
        ASSERT_TRUE(SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) << path << ": " << SDL_GetError();
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        const auto* s = reinterpret_cast<const int16_t*>(buf);
        // Two bytes per 16-bit sample, counted over all channels.
        const size_t n = len / 2;
        int peak = 0;
        // Widening to int before abs lets -32768 become 32768, which int16_t cannot hold.
        for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(s[i])));
        EXPECT_GT(peak, 3000) << path;                      // audible
        // At 44100 Hz, 66150 samples give 1.5. As n spans all channels, a two-channel sound has to
        // stay under one second.
        EXPECT_LT(double(n) / spec.freq, 2.0) << path;      // short
        EXPECT_LT(std::abs(int(s[n - 1])), 400) << path;   // ends without a click
        SDL_FreeWAV(buf);
    }
}

TEST_F(ContentAssets, FontsCoverVietnamese) {
    // Besides accented letters, the list holds the punctuation, arrows and marker shapes that the
    // fonts must also draw.
    const char32_t letters[] = {U'ệ', U'ữ', U'Đ', U'ơ', U'ư', U'ả', U'ỹ', U'Ộ', U'ằ', U'·', U'→', U'◆', U'▸', U'−', U'—'};
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    for (const char* f : {"assets/fonts/BeVietnamPro-Regular.ttf", "assets/fonts/BeVietnamPro-Bold.ttf"}) {
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(ft, res(f).c_str(), 0, &face), 0) << f;
        // FreeType answers index 0 for a character the font has no glyph for. The code point is
        // printed in hex to identify it.
        for (char32_t c : letters) EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << f << " U+" << std::hex << uint32_t(c);
        FT_Done_Face(face);
    }
    // Released last, after each face opened from it is done.
    FT_Done_FreeType(ft);
}
