// Sprite strips over real pictures in a temporary resource folder: frame layout from the
// manifest and the picture, the manifest's key spellings, caching, and which strip an actor
// chooses for its kind, look, animation and facing.
#include <gtest/gtest.h>

#include <fstream>

#include "game/world/quil_actor.h"
#include "game/world/quil_body_painter.h"
#include "game/world/quil_strips.h"
#include "world_rig.h"

namespace {

using eng::Json;

// Each test gets its own resource folder, but the strips and the manifest are kept in static
// state. That state is reset both before and after a test, so nothing looked up in one folder
// answers for the next.
class Strips : public ::testing::Test {
protected:
    Strips() {
        root = rig.use_temp_resources();
        QuilStrips::reset_for_tests();
    }
    // This body runs before the members are destroyed, so the strips are dropped while the rig
    // still exists.
    ~Strips() override { QuilStrips::reset_for_tests(); }

    // Writes the text as it is, so a test can also supply a manifest of the wrong shape. It has to
    // run before the first strip lookup, because the manifest is read once and then kept.
    void manifest(const std::string& text) {
        std::filesystem::create_directories(root / "assets/td");
        std::ofstream(root / "assets/td/manifest.json") << text;
    }
    // The assertion returns from this helper only: a failed write fails the test, yet the calling
    // test goes on.
    void picture(const std::string& td_rel, int w, int h) {
        ASSERT_TRUE(rig.write_picture("assets/td/" + td_rel, w, h));
    }

    world_test::WorldRig rig;
    std::filesystem::path root;
};

TEST_F(Strips, FrameLayoutFromTheManifestElseThePicture) {
    // The entries mix usable and unusable values. Zero, negative or non-numeric values count as
    // absent, and sizes or counts that are too large are cut to the picture.
    manifest(R"({"mon/four.png": {"frames": 4}, "mon/zero.png": {"frame_w": 0, "frames": 0},
        "mon/fifty.png": {"frame_w": 128, "frames": 50}, "mon/tall.png": {"frame_h": 500, "frame_w": -9},
        "mon/wide.png": {"frame_w": 9999}, "mon/fast.png": {"fps": 12.5}, "mon/bad.png": {"frames": "four"}})");
    struct Case {
        const char* rel;
        int w, h;
        int fw, fh, frames;
        double fps;
    };
    // With no usable count, the frames are the picture width over the frame width: 960 / 160 = 6
    // for the plain player strip. For tall.png the height 500 is cut to 128 and the width -9 is
    // dropped for a square frame, giving 512 / 128 = 4.
    const Case cases[] = {
        {"chars/plain.png", 960, 160, 160, 160, 6, 8.0},  // player strips default to 160 px frames
        {"mon/square.png", 600, 100, 100, 100, 6, 8.0},   // others to square frames
        {"mon/four.png", 512, 128, 128, 128, 4, 8.0},
        {"mon/zero.png", 512, 128, 128, 128, 4, 8.0},
        {"mon/fifty.png", 512, 128, 128, 128, 4, 8.0},    // no more frames than fit
        {"mon/tall.png", 512, 128, 128, 128, 4, 8.0},     // no frame taller than the picture
        {"mon/wide.png", 512, 128, 512, 128, 1, 8.0},     // nor wider
        {"chars/narrow.png", 96, 128, 96, 128, 1, 8.0},
        {"mon/fast.png", 64, 32, 32, 32, 2, 12.5},
        {"mon/bad.png", 64, 32, 32, 32, 2, 8.0},
    };
    // The pictures come before the lookups because a path that was once missing stays empty.
    for (const Case& c : cases) picture(c.rel, c.w, c.h);
    for (const Case& c : cases) {
        const QuilSpriteStrip& s = QuilStrips::strip(c.rel);
        ASSERT_FALSE(s.empty()) << c.rel;
        EXPECT_EQ(s.fw, c.fw) << c.rel;
        EXPECT_EQ(s.fh, c.fh) << c.rel;
        EXPECT_EQ(s.frames, c.frames) << c.rel;
        EXPECT_EQ(s.fps, c.fps) << c.rel;
        EXPECT_EQ(s.rel, c.rel);
    }
}

// The frame index must stay usable as an array index whatever the manifest says. With 1e300 the
// product of time and speed is far beyond an int, so converting it directly would be undefined
// behaviour.
TEST_F(Strips, AnyFpsKeepsTheFrameInRange) {
    manifest(R"({"mon/neg.png": {"fps": -3}, "mon/huge.png": {"fps": 1e300}, "mon/still.png": {"fps": 0}})");
    QuilActor a;
    a.kind = "monster";
    for (const char* rel : {"mon/neg.png", "mon/huge.png", "mon/still.png"}) {
        // No entry gives a frame size, so 192 x 32 is cut into six square frames.
        picture(rel, 6 * 32, 32);
        const QuilSpriteStrip& s = QuilStrips::strip(rel);
        ASSERT_EQ(s.frames, 6);
        for (const char* act : {"idle", "run"}) {
            a.act = act;
            for (a._t = 0.0; a._t < 10.0; a._t += 0.05) {
                const int i = QuilBodyPainter::frame_index(a, s);
                ASSERT_GE(i, 0) << rel << " at " << a._t;
                ASSERT_LT(i, 6) << rel << " at " << a._t;
            }
        }
    }
}

// For the first four pictures the key that should win says 4 and the bare file name says 2. The
// pictures alone would give 256 / 32 = 8 frames, so a 4 shows that the right entry was found. For
// e.png the more exact key holds a string, which is skipped in favour of the bare name.
TEST_F(Strips, ManifestKeySpellingsInOrder) {
    for (const char* rel : {"mon/a.png", "mon/b.png", "mon/c.png", "mon/d.png", "mon/e.png"}) picture(rel, 256, 32);
    const std::string full = (root / "assets/td/mon/d.png").string();
    manifest(R"({"a.png": {"frames": 2}, "mon/a.png": {"frames": 4},
        "b.png": {"frames": 2}, "assets/td/mon/b.png": {"frames": 4}, "c.png": {"frames": 2}, "td/mon/c.png": {"frames": 4},
        ")" + full + R"(": {"frames": 4}, "d.png": {"frames": 2},
        "mon/e.png": "not an entry", "e.png": {"frames": 4}})");
    for (const char* rel : {"mon/a.png", "mon/b.png", "mon/c.png", "mon/d.png", "mon/e.png"}) {
        EXPECT_EQ(QuilStrips::strip(rel).frames, 4) << rel;
    }
}

TEST_F(Strips, EveryPathAndTheManifestAreReadOnce) {
    manifest("[1, 2, 3]");  // not an object: no manifest, and never read again
    picture("mon/here.png", 64, 32);
    // Only the difference from this count is checked, so earlier reads do not matter.
    const int reads = QuilStrips::manifest_reads();
    EXPECT_TRUE(QuilStrips::strip("mon/missing.png").empty());
    EXPECT_FALSE(QuilStrips::strip("mon/here.png").empty());
    // Taken after both paths were looked up once; from here on neither a hit nor a miss may load
    // again.
    const int loads = rig.cache->loads();
    // The file exists now, but the remembered miss still answers until a reset.
    picture("mon/missing.png", 64, 32);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(QuilStrips::strip("mon/missing.png").empty()) << "a miss is kept";
        EXPECT_EQ(QuilStrips::strip("mon/here.png").fw, 32);
    }
    EXPECT_EQ(rig.cache->loads(), loads);
    EXPECT_EQ(QuilStrips::manifest_reads(), reads + 1);
    EXPECT_TRUE(QuilStrips::manifest().empty());
}

// The folder is sparse on purpose: each strip that is absent, such as a walking sword strip or a
// left strip for one outfit, forces a particular fallback in the tests below.
class StripChoice : public Strips {
protected:
    StripChoice() {
        // Without these entries the default 160 px frame would apply, and 768 px would not split
        // into the six frames the attack test expects.
        manifest(R"({"chars/male_down_atk.png": {"frame_w": 128, "frames": 6},
                     "chars/male_left_atk.png": {"frame_w": 128, "frames": 6}})");
        for (const char* rel : {"chars/male_down_idle.png", "chars/male_down_idle_sword.png", "chars/male_left_idle.png",
                                "chars/male_down_walk.png", "chars/malevip_kim_o_left_idle.png",
                                "chars/malevip_kim_o_down_walk.png", "chars/malevip_dao_hoa_down_walk.png",
                                "chars/femalevip_dao_hoa_down_walk.png",
                                "mon/dog_down_idle.png", "mon/dog_left_walk.png"}) {
            picture(rel, 96 * 4, 128);
        }
        picture("chars/male_down_atk.png", 128 * 6, 128);
        picture("chars/male_left_atk.png", 128 * 6, 128);
        a.setup("player", 1, "A", "", {}, {}, 128);
    }
    // Replaces the look with one that holds just a weapon. Type 5 is handled as a sword, type 2 is
    // not.
    void hold(int weapon_type) {
        a.set_visual(Json{{"weapon", {{"type", weapon_type}}}});
    }
    std::string chosen() { return a._strip_for().rel; }
    QuilActor a;
};

TEST_F(StripChoice, SwordWielderShowsThePaintedSwordExceptWhileSwinging) {
    hold(5);
    EXPECT_EQ(chosen(), "chars/male_down_idle_sword.png");
    EXPECT_TRUE(a._weapon_painted(a._strip_for()));
    a.play_attack();
    EXPECT_EQ(chosen(), "chars/male_down_atk.png");
    EXPECT_TRUE(a._baked_atk(a._strip_for())) << "the swing is in the picture: no lunge, no separate sword";
    // Clearing the clock is not enough, since act stays atk after the swing has ended.
    a._attack_t = 0;
    a.act = "idle";
    a.force_idle_loop(0.3);  // level 0: ends any loop
    a.level = 40;
    a.force_idle_loop(0.3);
    EXPECT_EQ(chosen(), "chars/male_down_idle.png") << "the flourish swings the separate sword";
    EXPECT_FALSE(a._weapon_painted(a._strip_for()));
    // Ends the flourish, so the walk is judged without it.
    a._loop_t = -1;
    a.act = "walk";
    EXPECT_EQ(chosen(), "chars/male_down_walk.png") << "no walking sword strip here";
}

TEST_F(StripChoice, OtherWeaponsSwingOverTheIdleBody) {
    hold(2);
    a.set_facing(Json("left"));
    a.play_attack();
    EXPECT_EQ(chosen(), "chars/male_left_idle.png") << "although an atk strip exists";
    EXPECT_FALSE(a._weapon_painted(a._strip_for()));
    // The attack is still running; only the weapon is gone, which isolates its effect on the
    // choice.
    a.set_visual(Json::object());
    EXPECT_EQ(chosen(), "chars/male_left_atk.png") << "unarmed players use the atk strip";
}

// The facing is tried before the animation: kim_o has a down walk too, yet its left idle wins.
// Only when the facing has no strip at all does the down one serve.
TEST_F(StripChoice, OutfitsFallBackByFacingThenDown) {
    a.skin = "vip_kim_o";
    a.set_facing(Json("left"));
    a.act = "walk";
    EXPECT_EQ(chosen(), "chars/malevip_kim_o_left_idle.png") << "no left walk: its left idle";
    a.skin = "vip_dao_hoa";
    EXPECT_EQ(chosen(), "chars/malevip_dao_hoa_down_walk.png") << "no left strip at all: its down walk";
    a.gender = "f";
    EXPECT_EQ(chosen(), "chars/femalevip_dao_hoa_down_walk.png");
    a.skin = "pv";  // no sect strips in the folder: the plain body
    a.gender = "m";
    a.act = "idle";
    EXPECT_EQ(chosen(), "chars/male_left_idle.png");
}

TEST_F(StripChoice, MonstersAndNpcs) {
    a.kind = "monster";
    a.species = "cho_hoang";
    a.set_facing(Json("left"));
    a.act = "run";
    EXPECT_EQ(chosen(), "mon/dog_left_walk.png");
    // There is no left idle for the dog, so hurt ends at the down idle although a left walk
    // exists.
    a.play_hurt();
    EXPECT_EQ(chosen(), "mon/dog_down_idle.png") << "hurt shows the idle strip";
    a.set_dead(true);
    EXPECT_EQ(chosen(), "mon/dog_down_idle.png");
    a.species = "no_such_beast";
    EXPECT_TRUE(a._strip_for().empty());
    a.kind = "npc";
    a.npc_id = "nobody";
    EXPECT_TRUE(a._strip_for().empty()) << "an NPC without art is the drawn figure";
}

// Comparing addresses shows that the very same strip object is returned, and that it stays in
// place while other strips are loaded.
TEST_F(StripChoice, AnUnchangedActorReusesItsAnswerWithoutLookingUp) {
    hold(5);
    const QuilSpriteStrip* first = &a._strip_for();
    const int loads = rig.cache->loads();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(&a._strip_for(), first);
    a.set_facing(Json("left"));
    EXPECT_EQ(chosen(), "chars/male_left_idle.png") << "a changed input chooses again";
    a.set_facing(Json("down"));
    EXPECT_EQ(&a._strip_for(), first);
    EXPECT_EQ(rig.cache->loads(), loads + 2) << "only the left sword strip (missing) and the left idle strip were new";
}

TEST_F(StripChoice, AttackFramePlaysOnceThenHolds) {
    a.play_attack();
    const QuilSpriteStrip& s = a._strip_for();
    ASSERT_EQ(s.frames, 6);
    const std::pair<double, int> table[] = {{0.0, 0}, {0.23, 3}, {0.384, 5}, {0.46, 5}};
    for (auto [elapsed, want] : table) {
        // The clock counts down, so the elapsed time is the duration minus it. The index climbs
        // from 0 through 3 to 5 and stays there instead of wrapping.
        a._attack_t = QuilActor::ATTACK_DUR - elapsed;
        EXPECT_EQ(QuilBodyPainter::frame_index(a, s), want) << elapsed;
    }
    EXPECT_EQ(a._anim(), "atk") << "act stays atk after the clock ran out";
    a.set_dead(true);
    EXPECT_EQ(QuilBodyPainter::frame_index(a, s), 5) << "death holds the last frame";
    a.set_dead(false);
    a._attack_t = 0;
    a.act = "run";
    a._t = 1.3;
    const QuilSpriteStrip& walk = a._strip_for();
    // With the default 8 fps this is 1.3 * 8 * 1.5 = 15.6, floored to 15 and wrapped by the frame
    // count; running plays the strip half as fast again.
    EXPECT_EQ(QuilBodyPainter::frame_index(a, walk), int(std::floor(1.3 * walk.fps * 1.5)) % walk.frames);
}

// The first part reads the project's own resources, so the expected paths name real art. The
// region is the x, y, width and height of the first frame.
TEST(StripBodyFrame, FirstDownIdleFrameOfTheOutfit) {
    world_test::WorldRig rig;
    QuilStrips::reset_for_tests();
    QuilActor a;
    a.gender = "f";
    a.skin = "pv";
    EXPECT_EQ(a.body_frame(), (Json{{"tex", "assets/td/chars/femalesect2_down_idle.png"}, {"region", {0, 0, 96, 128}}}));
    a.skin = "vip_dao_hoa";
    EXPECT_EQ(eng::read_str(a.body_frame(), "tex"), "assets/td/chars/femalevip_dao_hoa_down_idle.png");
    a.skin = "nothing";
    a.gender = "m";
    EXPECT_EQ(eng::read_str(a.body_frame(), "tex"), "assets/td/chars/male_down_idle.png");

    // Strips from the previous folder are still cached, so the switch needs a reset before the
    // empty folder can yield an empty object.
    rig.use_temp_resources();
    QuilStrips::reset_for_tests();
    EXPECT_EQ(a.body_frame(), Json::object());
    QuilStrips::reset_for_tests();
}

}  // namespace
