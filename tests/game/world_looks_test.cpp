// The look helpers the interface shares: the outfit and the mount a state shows, and a
// character's picture over real files, in candidate order.
#include <gtest/gtest.h>

#include "engine/render/null/null_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/texture_rect.h"
#include "game/login_rig.h"
#include "game/world/quil_strips.h"
#include "game/world/quil_world_looks.h"
#include "world_rig.h"

namespace {

using eng::Json;
using Looks = QuilWorldLooks;

// The result is dereferenced without a check, so the text passed in must be valid JSON.
Json parse(const char* text) { return *eng::parse_json(text); }

// A "skin" key inside an object "visual" wins even when its value is empty, which is how a look
// can take a skin off. The outer key counts when that inner key is absent or "visual" is not an
// object. A value of the wrong type reads as empty and does not fall back.
TEST(WorldLooks, SkinOfPrefersThePresentKeyOfTheLook) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"skin": "tc", "visual": {"skin": ""}})", ""},
        {R"({"skin": "tc", "visual": {"mount": ""}})", "tc"},
        {R"({"skin": "tc", "visual": {"skin": "vip_kim_o"}})", "vip_kim_o"},
        {R"({"skin": "tc", "visual": "vip_kim_o"})", "tc"},
        {R"({"skin": 5, "visual": {"skin": 7}})", ""},
        {R"({})", ""},
    };
    for (auto [state, want] : cases) EXPECT_EQ(Looks::skin_of(parse(state)), want) << state;
}

// A non-empty mount name in either place, or a true "flying", is enough. Types are strict: the
// number 3 is no mount name and 1 is not true, so the last case shows nothing.
TEST(WorldLooks, AnyMountShowsAsTheFlyingSword) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"visual": {"mount": "beast_lang"}})", "sword"},
        {R"({"mount": "beast_ho"})", "sword"},
        {R"({"flying": true})", "sword"},
        {R"({"visual": {"mount": ""}, "mount": "", "flying": false})", ""},
        {R"({"visual": {"mount": 3}, "flying": 1})", ""},
    };
    for (auto [state, want] : cases) EXPECT_EQ(Looks::mount_of(parse(state)), want) << state;
}

class CharTex : public ::testing::Test {
protected:
    CharTex() {
        rig.use_temp_resources();
        // Strips are kept in state shared between tests, so those loaded from another resource
        // folder must be dropped once the temporary one is in use.
        QuilStrips::reset_for_tests();
    }
    // This body runs before the member rig is destroyed, so the strips are dropped while the rig
    // still exists.
    ~CharTex() override { QuilStrips::reset_for_tests(); }
    // A failed ASSERT here leaves this helper but not the calling test, which goes on without the
    // picture.
    void picture(const std::string& rel, int w = 96 * 2, int h = 128) { ASSERT_TRUE(rig.write_picture(rel, w, h)); }
    /** Which picture char_tex answered, by its size: every fixture has its own width. */
    int width_of(const eng::TextureRegion& r) { return r.valid() ? r.texture.width : 0; }
    world_test::WorldRig rig;
};

TEST_F(CharTex, CandidatesInOrder) {
    picture("assets/td/chars/malevip_kim_o_down_idle.png", 100);
    picture("assets/td/chars/femalesect1_down_idle.png", 110);
    picture("assets/td/chars/male_down_idle.png", 120);
    picture("assets/chars/skin_vip_dao_hoa_f.png", 130);
    picture("assets/chars/mortal_m.png", 140);
    picture("assets/chars/sect1_f.png", 150);
    picture("assets/chars/sect3_f.png", 160);
    EXPECT_EQ(width_of(Looks::char_tex(0, "m", -1, "vip_kim_o")), 100);
    // The strip comes from the skin "tc", not from the number 2: the same call without a skin
    // finds no picture below.
    EXPECT_EQ(width_of(Looks::char_tex(2, "f", -1, "tc")), 110);
    EXPECT_EQ(width_of(Looks::char_tex(2, "x", 3, "unknown", 2)), 120) << "any gender but f is male";
    EXPECT_EQ(width_of(Looks::char_tex(0, "f", -1, "vip_dao_hoa")), 130) << "no female strips: the skin picture";
    EXPECT_EQ(width_of(Looks::char_tex(0, "f")), 150) << "no mortal_f: sect 0 counts as 1";
    EXPECT_EQ(width_of(Looks::char_tex(3, "f", -1, "../etc")), 160) << "an unknown skin names no file";
    EXPECT_FALSE(Looks::char_tex(2, "f").valid());
    // A picture 100 px wide counts as one frame, so the region takes its full width and is not cut
    // to 96.
    EXPECT_EQ(Looks::char_tex(0, "m", -1, "vip_kim_o").region, eng::Rect2(0, 0, 100, 128)) << "a strip's first frame";
}

TEST(CharTexPackaged, PlainBodyFirstFrame) {
    world_test::WorldRig rig;
    QuilStrips::reset_for_tests();
    const eng::TextureRegion r = Looks::char_tex(0, "m");
    ASSERT_TRUE(r.valid());
    EXPECT_EQ(r.region, eng::Rect2(0, 0, 96, 128));
    // Strip names are relative to assets/td, unlike the full paths the fixture writes. Equal
    // textures show that the picture was taken from the strip itself.
    EXPECT_EQ(r.texture, QuilStrips::strip("chars/male_down_idle.png").tex);
    QuilStrips::reset_for_tests();
}

TEST(CharTexPackaged, CreationScreenPreviewsThePlainBody) {
    eng::NullRenderer store;
    eng::TextureCache cache(store);
    // Installs a pointer to a local cache in shared state, so it has to be replaced before this
    // test returns.
    QuilStyle::use_textures(&cache, eng::Resources::packaged());
    QuilStrips::reset_for_tests();
    {
        // The inner block destroys the login screen, and the preview that p refers to, while the
        // cache and the renderer behind it are still alive.
        LoginRig rig;
        rig.main->_set_create_gender("f");
        const eng::TextureRegion& p = rig.main->_create_preview->picture();
        EXPECT_TRUE(p.valid());
        EXPECT_EQ(p.region, eng::Rect2(0, 0, 96, 128));
        EXPECT_EQ(p.texture, QuilStrips::strip("chars/female_down_idle.png").tex);
    }
    // Strips hold textures from the local cache, so they are dropped before the cache is detached
    // and destroyed.
    QuilStrips::reset_for_tests();
    QuilStyle::use_textures(nullptr, eng::Resources::packaged());
}

}  // namespace
