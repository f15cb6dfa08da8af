// What the auras, the trail and the mounts record: which shapes each draws and where, the drawn
// flying sword and beasts, and the pictured sword under the rider's feet.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/json.h"
#include "engine/render/canvas.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_strips.h"
#include "world_rig.h"

namespace {

using eng::DrawOp;
using eng::Json;
using eng::Vec2;

// The tests find the blade and its glow among the recorded commands by these exact colours, so a
// change of colour in the painter must be repeated here.
constexpr eng::Color BLADE{0.9f, 0.95f, 1.0f};
constexpr eng::Color BLADE_GLOW{0.65f, 0.9f, 1.0f};

// Alpha is left out on purpose, so a faded shape still matches its colour.
bool same_rgb(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}
bool near(Vec2 a, Vec2 b) { return a.distance_to(b) < 1e-3f; }

/** Records what a painter draws on a canvas of its own. */
struct Recorder {
    // The list must be declared before the canvas: members are initialised in that order and the
    // canvas is built on the list.
    eng::DrawList list;
    eng::Canvas canvas{list};
    size_t count(DrawOp op) const {
        size_t n = 0;
        for (const auto& c : list.commands()) n += c.op == op;
        return n;
    }
    // The pointers lead into the list's own commands, so use them before anything more is drawn on
    // this recorder.
    std::vector<const eng::DrawCommand*> of(DrawOp op, eng::Color rgb) const {
        std::vector<const eng::DrawCommand*> out;
        for (const auto& c : list.commands()) {
            if (c.op == op && same_rgb(c.color, rgb)) out.push_back(&c);
        }
        return out;
    }
    // A command holds an index into the list's shared points and a count, not points of its own.
    bool has_point(const eng::DrawCommand& c, Vec2 p) const {
        for (uint32_t i = 0; i < c.point_count; ++i) {
            if (near(list.points()[c.points + i], p)) return true;
        }
        return false;
    }
};

// The setup is the same for each actor, so what a test sees depends on the look and on the fields
// it sets afterwards.
void as_player(QuilActor& a, const Json& look = Json::object()) {
    a.setup("player", 1, "", "", {}, {}, 128);
    a.set_visual(look);
}

// The strokes of a foot ring are told apart by their number of points: 72 for a closed ring, 3 for
// a piece of the main ring and 2 for a tick. Changing the painter's segment counts breaks the
// sorting even if the picture looks the same.
TEST(AuraDraw, FootRingShapesByTier) {
    for (int tier = 0; tier <= 4; ++tier) {
        QuilActor a;
        as_player(a, Json{{"footRingTier", tier}});
        Recorder r;
        a._draw_foot_ring(r.canvas, 1.0);
        if (tier == 0) {
            EXPECT_TRUE(r.list.empty());
            continue;
        }
        size_t rings = 0, pieces = 0, ticks = 0;
        for (const auto& c : r.list.commands()) {
            if (c.op != DrawOp::Stroke) continue;
            rings += c.point_count == 72 && (c.flags & eng::draw_flag::Closed);
            pieces += c.point_count == 3;
            ticks += c.point_count == 2;
        }
        EXPECT_EQ(rings, 2u) << "outer and inner ring, closed, 72 segments";
        EXPECT_EQ(pieces, 72u) << "the main ring in 72 pieces";
        // Tier 1 has 10 ticks and tier 4 has 16.
        EXPECT_EQ(ticks, size_t(8 + 2 * tier));
        // Each lit point is one comet of seven dots, and a soft dot is three discs, so one lit
        // point gives 21 discs.
        const size_t comets = size_t(a.foot_ring_points());
        EXPECT_EQ(r.count(DrawOp::Disc), comets * 7 * 3) << "seven soft dots a comet";
    }
    QuilActor dead;
    as_player(dead, Json{{"footRingTier", 4}});
    // The same look drew a ring in the loop above, so death alone empties the list.
    dead.set_dead(true);
    Recorder r;
    dead._draw_foot_ring(r.canvas, 1.0);
    EXPECT_TRUE(r.list.empty());
}

// Each case that draws nothing breaks one condition: no realm level, not alive, not a player. The
// level 10 player meets them all.
TEST(AuraDraw, RealmRadianceOnlyForALivingPlayerWithARealm) {
    struct Case {
        const char* kind;
        int level;
        bool dead, drawn;
    };
    for (const Case c : {Case{"player", 0, false, false}, Case{"player", 10, false, true},
                         Case{"player", 90, true, false}, Case{"monster", 90, false, false}}) {
        QuilActor a;
        a.setup(c.kind, 1, "", "", {}, {}, 128);
        a.level = c.level;
        a.set_dead(c.dead);
        Recorder r;
        a._draw_realm_radiance(r.canvas, {}, 1.0);
        EXPECT_EQ(!r.list.empty(), c.drawn) << c.kind << " " << c.level;
        if (!c.drawn) continue;
        EXPECT_EQ(r.count(DrawOp::Fill), 5u + 3u) << "five glows and three flames";
        size_t flames = 0, streamers = 0, arcs = 0;
        for (const auto& cmd : r.list.commands()) {
            // Flames share the Fill operation with the glows and are recognised by their 50
            // points; likewise 17 points mark a streamer and 29 an arc.
            flames += cmd.op == DrawOp::Fill && cmd.point_count == 50;
            streamers += cmd.op == DrawOp::Stroke && cmd.point_count == 17;
            arcs += cmd.op == DrawOp::Stroke && cmd.point_count == 29;
        }
        EXPECT_EQ(flames, 3u);
        EXPECT_EQ(streamers, 2u);
        EXPECT_EQ(arcs, 3u + 3u + 2u);
    }
    // Both actors have the same look and default time, so the level is what makes the disc counts
    // differ.
    QuilActor high, low;
    as_player(high);
    as_player(low);
    high.level = 90;
    low.level = 10;
    Recorder h, l;
    high._draw_realm_radiance(h.canvas, {}, 1.0);
    low._draw_realm_radiance(l.canvas, {}, 1.0);
    EXPECT_GT(h.count(DrawOp::Disc), l.count(DrawOp::Disc)) << "more motes as the realm grows";
}

// The aura is painted in two passes, one behind the actor and one in front. Each of the 14 motifs
// must appear in exactly one of them, so the two dot counts add up to 14.
TEST(AuraDraw, VipAuraLayersShareFourteenMotifs) {
    QuilActor plain;
    as_player(plain, Json{{"skin", "tl"}});
    Recorder none;
    plain._draw_vip_aura(none.canvas, {}, 1.0, QuilActor::Front::No);
    EXPECT_TRUE(none.list.empty()) << "a sect outfit has no aura";
    for (const char* skin : {"vip_kim_o", "vip_huyen_bang", "vip_tu_dien", "vip_dao_hoa"}) {
        QuilActor a;
        as_player(a, Json{{"skin", skin}});
        // The time decides which motifs are in front. It is set before both passes and before
        // rising_motif is asked, so all three agree.
        a._t = 1.7;
        Recorder back, front;
        a._draw_vip_aura(back.canvas, {}, 1.0, QuilActor::Front::No);
        a._draw_vip_aura(front.canvas, {}, 1.0, QuilActor::Front::Yes);
        int in_front = 0;
        for (int i = 0; i < 14; ++i) in_front += QuilAuraPainter::rising_motif(a, i, "").front;
        // Each rising motif ends with its soft dot: three discs of radius 1.7 x 2.6, 1.65, 1.
        const auto dots = [](const Recorder& r) {
            size_t n = 0;
            // Counts the widest of a dot's three discs, 1.7 x 2.6 = 4.42, so each motif counts
            // once.
            for (const auto& c : r.list.commands()) n += c.op == DrawOp::Disc && std::abs(c.width - 1.7f * 2.6f) < 1e-4f;
            return n;
        };
        EXPECT_EQ(dots(front), size_t(in_front)) << skin;
        EXPECT_EQ(dots(back), size_t(14 - in_front)) << skin;
        size_t arcs = 0;
        for (const auto& c : back.list.commands()) arcs += c.op == DrawOp::Stroke && c.point_count == 29;
        EXPECT_EQ(arcs, 6u) << skin << ": two layers of three arcs, only behind";
    }
}

// The motif painter is called without an actor, so the counts hold its own shapes and nothing of
// the aura around it.
TEST(AuraDraw, VipMotifShapes) {
    struct Case {
        const char* motif;
        size_t fills, strokes, discs;
        uint32_t fill_points;
    };
    const Case cases[] = {{"snow", 0, 3, 1, 0}, {"bolt", 1, 0, 0, 6}, {"petal", 1, 0, 1, 10},
                          {"sun", 0, 4, 3, 0},  {"moon", 0, 4, 3, 0}};
    for (const Case& c : cases) {
        Recorder r;
        QuilActor::_draw_vip_motif(r.canvas, {10, 10}, 6, {1, 0.5f, 0.2f}, 1, c.motif, 0.3f);
        EXPECT_EQ(r.count(DrawOp::Fill), c.fills) << c.motif;
        EXPECT_EQ(r.count(DrawOp::Stroke), c.strokes) << c.motif;
        EXPECT_EQ(r.count(DrawOp::Disc), c.discs) << c.motif;
        if (c.fills) {
            // Looks at the first command, so a motif with a fill has to draw that fill before its
            // strokes and discs. The 0 in the rows without a fill is not compared.
            EXPECT_EQ(r.list.commands()[0].point_count, c.fill_points) << c.motif;
        }
    }
}

// Particles are put into the trail by hand, so neither the generator nor the spawn rate plays a
// part.
TEST(AuraDraw, TrailMotifsAndStreaks) {
    struct Case {
        const char* motif;
        size_t shapes;  /**< commands of the motif alone */
    };
    const Case cases[] = {{"drop", 2}, {"petal", 2}, {"lotus", 2}, {"flame", 2}, {"shard", 1},
                          {"bolt", 2}, {"orb", 3},   {"rune", 3},  {"wisp", 1},  {"spark", 3}};
    for (const Case& c : cases) {
        for (int grade : {1, 2}) {
            QuilActor a;
            as_player(a);
            QuilTrailParticle p;
            p.pos = {5, -40};
            p.vel = {-30, 10};
            // A quarter of the particle's life has passed, so k = 1 - 0.2 / 0.8 = 0.75.
            p.life = 0.2;
            p.max = 0.8;
            p.r = 3;
            p.grade = grade;
            p.motif = c.motif;
            p.seed = 1.0;
            p.col = {0.5f, 0.8f, 1.0f};
            a._trail.push_back(p);
            Recorder r;
            a._draw_trail(r.canvas, 1.0);
            // From grade 2 a streak is added to the motif: "drop" records 2 commands at grade 1
            // and 3 at grade 2.
            EXPECT_EQ(r.list.commands().size(), c.shapes + (grade >= 2 ? 1 : 0)) << c.motif << " grade " << grade;
            const eng::DrawCommand& first = r.list.commands()[0];
            // The streak comes first, under the motif, so the first command's alpha is 0.75 x 0.75
            // = 0.5625 at grade 1 and 0.55 of that, about 0.309, at grade 2.
            EXPECT_NEAR(first.color.a, 0.75f * 0.75f * (grade >= 2 ? 0.55f : 1.0f), 1e-5f)
                << c.motif << ": 0.75 k, and 0.55 of it for the streak";
        }
    }
}

// Tests here use the pictures found in the resources unless they call no_pictures first.
class MountDraw : public ::testing::Test {
protected:
    void TearDown() override { QuilStrips::reset_for_tests(); }
    void no_pictures() {
        rig.use_temp_resources();
        // The reset follows the change of resources, so strips found earlier do not stand in for
        // the missing pictures.
        QuilStrips::reset_for_tests();
    }
    // Mount and sword are written straight into the fields, past set_visual, so any id can be
    // tried. The tree holds the actor, and the loops remove it before adding the next.
    QuilActor& rider(const char* mount, const char* facing, const char* sword = "tanquang") {
        auto* a = rig.tree.root().make_child<QuilActor>();
        a->setup("player", 1, "", "", {}, {}, 128);
        a->is_self = true;
        a->mount = mount;
        a->phi_kiem = sword;
        a->set_facing(Json(facing));
        return *a;
    }
    world_test::WorldRig rig;
};

// Checks the blade twice: the geometry the painter reports, then the polygon it records, which
// must contain both reported ends.
TEST_F(MountDraw, TheDrawnFlyingSwordByFacing) {
    no_pictures();
    struct Case {
        const char* facing;
        Vec2 tip, tail;  /**< y from the lift */
    };
    // Facing right and left mirror x and keep y: the tip is at 67 or -67 and one unit below the
    // lift, the tail at -89 or 89 and eight below.
    for (const Case c : {Case{"down", {0, 44}, {0, -66}}, Case{"up", {0, -44}, {0, 66}},
                         Case{"right", {67, 4 - 3}, {-89, 4 + 4}}, Case{"left", {-67, 1}, {89, 8}}}) {
        QuilActor& a = rider("sword", c.facing);
        // Set before the lift and the blade are read, so both and the drawing belong to the same
        // moment.
        a._t = 0.4;
        ASSERT_TRUE(a._mount_strip().empty());
        // y grows downwards, so being lifted is a negative offset.
        const Vec2 lift{0, float(-a.mount_lift())};
        const auto blade = QuilMountPainter::flying_sword_blade(a);
        EXPECT_TRUE(near(blade.tip, lift + c.tip)) << c.facing;
        EXPECT_TRUE(near(blade.tail, lift + c.tail)) << c.facing;
        Recorder r;
        a._draw_mount(r.canvas, 1.0);
        // Found by colour, since the mount draws other shapes too.
        const auto fills = r.of(DrawOp::Fill, BLADE);
        ASSERT_EQ(fills.size(), 1u) << c.facing;
        EXPECT_TRUE(r.has_point(*fills[0], blade.tip) && r.has_point(*fills[0], blade.tail)) << c.facing;
        const auto glow = r.of(DrawOp::Stroke, BLADE_GLOW);
        ASSERT_EQ(glow.size(), 1u);
        // The width comes to 15. An actor without a weapon has a glow_intensity of 0, so the 0.5
        // is the painter's own value for the unarmed.
        EXPECT_NEAR(glow[0]->width, 12 + 6 * 0.5f, 1e-4f) << "unarmed: glow 0.5";
        rig.tree.root().remove_child(&a);
    }
}

// The pictures stay available in this test, so an empty strip is due to the id and not to missing
// files. The ids cover an unknown name, names that climb directories and no name at all.
TEST_F(MountDraw, UnknownAndUnsafeSwordIdsFallBackToTheDrawnSword) {
    for (const char* id : {"nosuch", "../x", "pk/../../etc", ""}) {
        QuilActor& a = rider("sword", "down", id);
        EXPECT_TRUE(a._mount_strip().empty()) << id;
        Recorder r;
        a._draw_mount(r.canvas, 1.0);
        EXPECT_EQ(r.of(DrawOp::Fill, BLADE).size(), 1u) << id;
        rig.tree.root().remove_child(&a);
    }
    // The mount's name gets the same treatment as the sword's id.
    QuilActor& beast = rider("../beast_ho", "down");
    EXPECT_TRUE(beast._mount_strip().empty());
}

// The anchor is a pixel of the picture. The test finds where that pixel lands on the canvas and
// compares it with the feet, so it holds whatever the scale.
TEST_F(MountDraw, ThePicturedSwordPutsItsAnchorUnderTheFeet) {
    struct Case {
        const char* facing;
        Vec2 anchor, size;
        bool horizontal;
    };
    // Anchors and sizes are in picture pixels. The left anchor mirrors the right one: 200 - 112 =
    // 88.
    for (const Case c : {Case{"down", {40, 120}, {80, 200}, false}, Case{"up", {39, 96}, {80, 200}, false},
                         Case{"right", {112, 37}, {200, 64}, true}, Case{"left", {88, 37}, {200, 64}, true}}) {
        QuilActor& a = rider("sword", c.facing, "kimlien");
        a._t = 0.3;
        ASSERT_EQ(a._mount_strip().rel, std::string("mounts/pk_kimlien_") + c.facing + ".png");
        Recorder r;
        a._draw_mount(r.canvas, 1.0);
        const eng::DrawCommand* pic = nullptr;
        for (const auto& cmd : r.list.commands()) {
            // Keeps the last textured command; with none the pointer stays null and the assertion
            // below stops the test.
            if (cmd.flags & eng::draw_flag::Textured) pic = &cmd;
        }
        ASSERT_NE(pic, nullptr) << c.facing;
        // Points 0 and 2 of the quad are opposite corners, which is enough for its place and size.
        const Vec2 top_left = r.list.points()[pic->points], bottom_right = r.list.points()[pic->points + 2];
        const Vec2 span = bottom_right - top_left;
        // Facing down, the anchor is half way across and 120 / 200 = 0.6 of the way down a span of
        // 176, so 105.6 below the top edge.
        const Vec2 anchor = top_left + Vec2{span.x * c.anchor.x / c.size.x, span.y * c.anchor.y / c.size.y};
        const float lift = float(a.mount_lift());
        // A sideways sword sits 16 units higher than the lift alone would put it.
        EXPECT_TRUE(near(anchor, {0, -lift - (c.horizontal ? 16.0f : 0.0f)})) << c.facing << " " << anchor.x << "," << anchor.y;
        const float s = 0.88f;
        // The extra 1.18 goes to the blade's short side: facing down 80 x 200 becomes about 83.07
        // x 176, facing right 200 x 64 becomes 176 x about 66.46.
        EXPECT_NEAR(span.x, c.size.x * s * (c.horizontal ? 1 : 1.18f), 1e-3f);
        EXPECT_NEAR(span.y, c.size.y * s * (c.horizontal ? 1.18f : 1), 1e-3f);
        rig.tree.root().remove_child(&a);
    }
}

// Stripes are recognised as dark strokes exactly 4 wide. Another dark stroke of that width on the
// tiger would be counted as a sixth stripe.
TEST_F(MountDraw, TigerHasStripesAndTheWolfNone) {
    no_pictures();
    constexpr eng::Color TIGER_DARK{0.16f, 0.13f, 0.1f}, WOLF_DARK{0.08f, 0.08f, 0.11f};
    for (const char* f : {"down", "right", "up", "left"}) {
        QuilActor& tiger = rider("beast_ho", f);
        QuilActor& wolf = rider("beast_lang", f);
        Recorder t, w;
        tiger._draw_mount(t.canvas, 1.0);
        wolf._draw_mount(w.canvas, 1.0);
        size_t stripes = 0;
        for (const auto* c : t.of(DrawOp::Stroke, TIGER_DARK)) stripes += c->width == 4.0f;
        EXPECT_EQ(stripes, 5u) << f;
        // Checked separately from the count, so a stripe on the wolf is reported as such and not
        // just as a wrong number.
        for (const auto* c : w.of(DrawOp::Stroke, WOLF_DARK)) EXPECT_NE(c->width, 4.0f) << f;
        EXPECT_EQ(w.of(DrawOp::Stroke, WOLF_DARK).size(), 2u) << f << ": only its two dark legs";
        rig.tree.root().remove_child(&tiger);
        rig.tree.root().remove_child(&wolf);
    }
}

TEST_F(MountDraw, ADeadRiderDrawsNoMount) {
    // The picture of "kimlien" facing down, 80 x 200 at (1.18 x 0.88, 0.88).
    const auto sword_pictures = [](const eng::DrawList& list) {
        // The whole actor is drawn here, so the sword's picture is picked out by its size, about
        // 83.07 x 176.
        size_t n = 0;
        for (const auto& c : list.commands()) {
            if (!(c.flags & eng::draw_flag::Textured)) continue;
            const Vec2 span = list.points()[c.points + 2] - list.points()[c.points];
            n += std::abs(span.x - 80 * 1.18f * 0.88f) < 0.01f && std::abs(span.y - 200 * 0.88f) < 0.01f;
        }
        return n;
    };
    QuilActor& a = rider("sword", "down", "kimlien");
    // Finding the picture on the living rider first shows that the search works, so the zero after
    // death means something.
    EXPECT_EQ(sword_pictures(rig.drawn(a)), 1u);
    a.set_dead(true);
    // The frame lets the actor's own step bring its drawing layer up to date before it is read.
    rig.frame();
    EXPECT_EQ(sword_pictures(rig.drawn(a)), 0u);
    EXPECT_EQ(a.mount_lift(), 0.0);
    EXPECT_EQ(a.z_index(), 0);
}

}  // namespace
