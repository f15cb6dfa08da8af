// The painted body as recorded: colour lift and hurt flash, the outline and rim copies, the idle
// slices, and the drawn figure's first letter.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "game/world/quil_actor.h"
#include "game/world/quil_body_painter.h"
#include "game/world/quil_strips.h"
#include "world_rig.h"

namespace {

using eng::Color;
using eng::Json;
using eng::Vec2;

// Nothing is rendered here: an actor is recorded into a draw list, frames_of picks out the
// textured quads, and the tests read their corners, texture coordinates and colours. For a player
// the order of the quads carries meaning: the rim first, then eight outline copies, and the frame
// itself last, with each of them doubled when the idle body is cut in two. Tests set the actor's
// timers by hand and then call frames(), which queues a redraw before recording.
struct Quad {
    Vec2 corner[4];
    Vec2 uv[4];
    Color color;
};

/** The textured quads a node recorded: the body frame and its copies. */
std::vector<Quad> frames_of(const eng::DrawList& list) {
    std::vector<Quad> out;
    for (const auto& c : list.commands()) {
        // Untextured fills are dropped, so a figure drawn without art gives an empty result.
        if (c.op != eng::DrawOp::Fill || !(c.flags & eng::draw_flag::Quad) || c.texture == 0) continue;
        Quad q;
        for (int i = 0; i < 4; ++i) {
            // A quad's eight points lie in a row: four corners, then their four texture
            // coordinates. Corner 0 is the top left and corner 2 the bottom right.
            q.corner[i] = list.points()[c.points + uint32_t(i)];
            q.uv[i] = list.points()[c.points + 4 + uint32_t(i)];
        }
        q.color = c.color;
        out.push_back(q);
    }
    return out;
}

void expect_colour(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

class BodyPaint : public ::testing::Test {
protected:
    // The files must be on disk before a test paints its first actor. The checks are EXPECT
    // because the ASSERT macros return from the function, which a constructor does not allow.
    BodyPaint() {
        const auto root = rig.use_temp_resources();
        QuilStrips::reset_for_tests();
        std::filesystem::create_directories(root / "assets/td");
        std::ofstream(root / "assets/td/manifest.json") << R"({"chars/male_down_walk.png": {"frames": 4},
            "chars/male_down_idle.png": {"frames": 4}})";
        for (const char* rel : {"chars/male_down_walk.png", "chars/male_down_idle.png", "mon/dog_down_walk.png"}) {
            EXPECT_TRUE(rig.write_picture(std::string("assets/td/") + rel, 4 * 96, 128));
        }
    }
    ~BodyPaint() override { QuilStrips::reset_for_tests(); }

    // Walking is the default because an idle body is cut into two slices, which would double the
    // quad counts. The species lets a monster find the dog strip; clearing it leads to the drawn
    // figure.
    QuilActor& add(const char* kind, double h = 128) {
        auto* a = rig.tree.root().make_child<QuilActor>();
        a->setup(kind, 1, "", "", {}, {}, h);
        a->species = "cho_hoang";
        a->act = "walk";
        a->_t = 0.5;
        return *a;
    }
    std::vector<Quad> frames(QuilActor& a) {
        a.queue_redraw();
        return frames_of(rig.drawn(a));
    }
    world_test::WorldRig rig;
};

TEST_F(BodyPaint, ColourLiftHurtFlashAndCopies) {
    QuilActor& p = add("player");
    p._spawn_t = 0.4;  // alpha 0.8
    auto q = frames(p);
    ASSERT_EQ(q.size(), 10u) << "rim, eight outline copies, the frame";
    // The lift multiplies the plain tint {1, 0.99, 0.95}, which the monster below shows unlifted,
    // by 1.16.
    expect_colour(q[9].color, {1.16f, 1.1484f, 1.102f, 0.8f}, "humanoid lift");
    // The spawn alpha scales each layer's own: 0.32 becomes 0.256 for the rim and 0.92 becomes
    // 0.736 for the outline.
    expect_colour(q[0].color, {2.3f, 1.95f, 1.15f, 0.32f * 0.8f}, "rim");
    for (int i = 1; i < 9; ++i) expect_colour(q[size_t(i)].color, {0.02f, 0.015f, 0.01f, 0.92f * 0.8f}, "outline");

    p.play_hurt();
    // _hurt_t holds the time left, so the smaller value below is the later moment; 0.17 already
    // counts as red. The flash replaces the lift but keeps the spawn alpha.
    p._hurt_t = 0.2;
    expect_colour(frames(p)[9].color, {2.2f, 2.0f, 1.9f, 0.8f}, "white flash for the first 0.08 s");
    p._hurt_t = 0.17;
    expect_colour(frames(p)[9].color, {1.6f, 0.55f, 0.5f, 0.8f}, "then red");

    QuilActor& m = add("monster");
    q = frames(m);
    ASSERT_EQ(q.size(), 1u) << "monsters have no outline";
    expect_colour(q[0].color, {1, 0.99f, 0.95f, 1}, "no lift");
    QuilActor& n = add("npc");
    n.npc_id = "nobody";
    EXPECT_TRUE(frames(n).empty()) << "an NPC without art is the drawn figure";
}

TEST_F(BodyPaint, OutlineOffsetFollowsTheHeight) {
    // The offset grows more slowly than the height: 230 is 2.5 times 92, yet the offset rises only
    // from 1.5 to 2.5.
    const std::pair<double, float> table[] = {{128, 2.0f}, {92, 1.5f}, {230, 2.5f}};
    for (auto [h, o] : table) {
        QuilActor& p = add("player", h);
        const auto q = frames(p);
        ASSERT_EQ(q.size(), 10u);
        // Offsets are measured from the frame's own corner, so where the body is anchored cancels
        // out.
        const Vec2 frame = q[9].corner[0];
        EXPECT_NEAR(q[0].corner[0].y - frame.y, -(o + 1), 1e-4f) << "rim one pixel above the outline, h " << h;
        EXPECT_NEAR(q[0].corner[0].x, frame.x, 1e-4f);
        // The order matters, since copy i + 1 is compared with step i. Diagonal copies move by the
        // full offset on both axes.
        const Vec2 steps[8] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (int i = 0; i < 8; ++i) {
            const Vec2 d = q[size_t(i) + 1].corner[0] - frame;
            EXPECT_NEAR(d.x, steps[i].x * o, 1e-4f) << "h " << h << " copy " << i;
            EXPECT_NEAR(d.y, steps[i].y * o, 1e-4f) << "h " << h << " copy " << i;
        }
    }
}

TEST_F(BodyPaint, IdleBodyComesInTwoSlicesOverPlantedFeet) {
    QuilActor& p = add("player");
    p.act = "idle";
    p._t = 2.0;
    const auto q = frames(p);
    ASSERT_EQ(q.size(), 20u) << "each copy and the frame as two slices";
    // Screen height and frame height are both 128 here, so a pixel equals a texel and the 4 px
    // overlap is 4 texels.
    const float h = 128, w = 96, fh = 128;
    const eng::Texture tex = p._strip_for().tex;
    const auto v = [&](float texel_y) { return tex.uv({0, texel_y}).y; };
    const float amp = 0.75f;
    const float bob = float(p._breath().x) * amp;
    const float sway = float(std::sin((p._t + p._phase) * 1.15)) * 0.45f * amp;
    const Quad& lower = q[18];
    const Quad& upper = q[19];
    EXPECT_NEAR(lower.corner[0].x, -w / 2, 1e-3f);
    // The cut lies 0.62 of the way down: the lower slice covers the last 48.64 px and takes no bob
    // or sway, which keeps the feet still.
    EXPECT_NEAR(lower.corner[0].y, -0.38f * h, 1e-3f);
    EXPECT_NEAR(lower.corner[2].y, 0.0f, 1e-3f);
    EXPECT_NEAR(lower.uv[0].y, v(0.62f * fh + 0.5f), 1e-6f) << "rows from 0.62 fh (half a texel in)";
    EXPECT_NEAR(lower.uv[2].y, v(fh - 0.5f), 1e-6f);
    EXPECT_NEAR(upper.corner[0].x, -w / 2 + sway, 1e-3f);
    EXPECT_NEAR(upper.corner[0].y, -h + bob, 1e-3f);
    // The upper slice is 79.36 + 4 = 83.36 px tall. The extra rows reach over the lower slice, so
    // the cut stays covered while the bob lifts it by less than 4 px.
    EXPECT_NEAR(upper.corner[2].y - upper.corner[0].y, 0.62f * h + 4, 1e-3f);
    EXPECT_NEAR(upper.uv[0].y, v(0.5f), 1e-6f);
    EXPECT_NEAR(upper.uv[2].y, v(0.62f * fh + fh * 4 / h - 0.5f), 1e-6f) << "4 px of overlap";
    // With no sway the check of the upper slice's x would pass even if that slice never moved
    // sideways.
    EXPECT_NE(sway, 0.0f);
}

TEST_F(BodyPaint, StrainSquashesAndLungeLeans) {
    QuilActor& p = add("player");
    p._trib_strain = 1.0;
    p._trib_impact_t = 0.55;
    const Quad f = frames(p)[9];
    // Strain and impact add up to 0.26, so the body is 128 * 0.74 = 94.72 px tall and 96 * 1.143 =
    // 109.73 px wide.
    const float squash = 0.17f + 0.09f;
    EXPECT_NEAR(f.corner[2].y - f.corner[0].y, 128 * (1 - squash), 1e-3f);
    EXPECT_NEAR(f.corner[1].x - f.corner[0].x, 96 * (1 + 0.55f * squash), 1e-3f);

    QuilActor& a = add("player");
    a.set_facing(Json("right"));
    a.act = "run";
    const float still = frames(a)[9].corner[0].x;
    a.play_attack();
    // Both measurements use the same act, so the difference in x is the lean alone: 128 * 0.055 =
    // 7.04 px towards the right, where the actor faces.
    a.act = "run";  // no atk strip in this folder: the idle frame leans into the blow
    a._attack_t = QuilActor::ATTACK_DUR * 0.5;  // phase 0.5: the lunge
    const float lunging = frames(a)[9].corner[0].x;
    EXPECT_NEAR(lunging - still, 128 * 0.055f, 1e-3f);
}

TEST_F(BodyPaint, DrawnFigureWritesTheFirstCodePoint) {
    QuilActor& m = add("monster");
    m.species = "";
    m.set_display_name("Đại Bàng");
    const auto t = world_test::texts_of(rig.drawn(m));
    ASSERT_EQ(t.size(), 2u);
    // The letter takes two bytes in UTF-8, so cutting the name after its first byte would leave
    // broken text.
    EXPECT_EQ(t[0].text, "Đ");
    EXPECT_EQ(t[0].size, 30.0f);
    EXPECT_NEAR(t[0].baseline_left.y, -0.38f * 128, 1e-3f);
    EXPECT_LT(t[0].baseline_left.x, 0.0f) << "centred on the feet";
}

}  // namespace
