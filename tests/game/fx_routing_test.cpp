// The routing of the signature kinds: which passes draw each kind, and that every painter keeps
// every recorded number finite over its whole life, also for degenerate and far-off records.
// Each painter family adds its kinds' rows to the first table.
#include <gtest/gtest.h>

#include <vector>

#include "fx_rig.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/selftest/quil_selftest_formations.h"

namespace {

using eng::Vec2;

enum class Draws { Nothing, Something };

// One expected result, compared in all three passes, so a kind that starts to draw in an extra
// pass fails just as one that stops drawing does.
struct RouteRow {
    const char* kind;
    Draws ground, glow, main;
};

constexpr Draws O = Draws::Nothing, X = Draws::Something;

// The test clears the layer before each row, so the order of the rows is free. Columns follow
// RouteRow: {"phap_tran", X, X, O} expects commands in ground and glow and an empty main pass.
const RouteRow ROUTE_ROWS[] = {
    {"foo", O, O, X},
    // ordinary weapon glows
    {"phap_tran", X, X, O},
    {"thai_cuc", X, O, X},
    {"lotus", O, O, X},
    {"kiem_khi", O, X, O},
    {"dao_slam", O, X, O},
    {"arrow_rain", O, X, O},
    {"petal_wind", O, X, O},
    {"dragon", O, X, O},
    {"afterimage", O, X, O},
    {"stun_stars", O, O, X},
    // sword signature effects
    {"kinh_hong", O, O, X},
    {"van_kiem", O, O, X},
    {"cu_kiem", O, O, X},
    // bow shots
    {"truy_phong", O, O, X},
    {"lien_chau", O, O, X},
    // bow sky strikes
    {"tinh_ha", O, O, X},
    {"thien_vu", O, O, X},
    // summoned dragon
    {"rirez_long", O, O, X},
    // sword river
    {"kiem_ha", X, O, X},
    // summoned beasts
    {"loi_dieu", O, O, X},
    {"beast45", O, O, X},
    // sword array
    {"kiem_tran", X, O, X},
    // bow arrow formation
    {"tien_tran", X, O, X},
};

class FxRouting : public fx_test::LayerRig {};

TEST_F(FxRouting, EachKindDrawsInItsPassesAtHalfItsLife) {
    for (const RouteRow& row : ROUTE_ROWS) {
        layer->clear_all();
        layer->spawn_glow(row.kind, {900, 800}, 1, {1, 0.85f, 0.4f}, 1.0f, {1160, 760});
        // Half of the kind's own duration puts short and long kinds alike in the middle of their
        // life; one fixed time could fall after the end of a short kind.
        frame(0.5 * quil_fx::glow_dur(row.kind));
        auto drew = [](const test::DrawProbe& p) { return p.size() > 0 ? Draws::Something : Draws::Nothing; };
        EXPECT_EQ(drew(ground()), row.ground) << row.kind << " ground";
        EXPECT_EQ(drew(glow()), row.glow) << row.kind << " glow";
        EXPECT_EQ(drew(main()), row.main) << row.kind << " main";
    }
}

TEST_F(FxRouting, EveryKindHasAPainterAndDrawsOnSomeCanvasAtHalfItsLife) {
    const std::vector<Vec2> eight = {{1000, 700}, {1120, 660}, {1240, 720}, {1060, 800},
                                     {1180, 820}, {1300, 780}, {1020, 900}, {1160, 920}};
    QuilFxPort& port = *layer;  // as the combat presenter reaches it
    for (const quil_fx::GlowKind& kind : quil_fx::GLOW_KINDS) {
        const quil_fx::Route& r = quil_fx::route(quil_fx::glow_index(kind.name));
        EXPECT_TRUE(r.ground || r.glow || r.main) << kind.name << " has no painter";
        // The targets of the kind's self-test cast, else eight points.
        size_t aimed = 0;
        // aimed starts at 0, which is a valid index into the eight fallback points when a kind has
        // no formation.
        const quil_formations::Formation* f = quil_formations::cast_formation(kind.name, aimed);
        const std::vector<Vec2> targets = f ? std::vector<Vec2>(f->targets.begin(), f->targets.end()) : eight;
        layer->clear_all();
        // at() checks its index, so an aimed value outside the formation throws and fails the test
        // instead of reading past the vector.
        port.spawn_glow(kind.name, f ? f->player : Vec2{900, 800}, 1, {1, 0.85f, 0.4f}, 1.0f, targets.at(aimed),
                        targets);
        frame(0.5 * kind.dur);
        EXPECT_GT(ground().size() + glow().size() + main().size(), 0u) << kind.name << " draws nothing";
    }
    for (const quil_formations::KindCast& c : quil_formations::KIND_CASTS) {  // no cast falls back by a typo
        EXPECT_GE(quil_fx::glow_index(c.kind), 0) << c.kind;
        const quil_formations::Formation* f = quil_formations::find(c.formation);
        // The null test comes first, so a formation name that is not found fails here without
        // being dereferenced.
        EXPECT_TRUE(f && c.aimed < f->targets.size()) << c.formation;
    }
}

/** How a record may arrive: the spawn call's arguments. */
struct Arrival {
    const char* name;
    Vec2 pos;
    Vec2 to;
    std::vector<Vec2> targets;
    float scale = 1.0f;
    int dir = 1;
};

// The rows aim at calculations that can break down: coincident targets give directions of length
// zero, scale 0 gives empty sizes, and corners a million units out strain products of coordinates.
// Rows that leave out scale or dir take 1.
std::vector<Arrival> arrivals() {
    return {
        {"from = to, no targets", {900, 800}, {0, 0}, {}},
        {"64 coincident targets", {900, 800}, {1100, 700}, std::vector<Vec2>(64, {1100, 700})},
        {"scale 0, dir 0", {900, 800}, {1100, 700}, {{1000, 900}, {1200, 600}}, 0.0f, 0},
        {"far corner", {1e6f, 1e6f}, {-1e6f, -1e6f}, {{-1e6f, 1e6f}, {1e6f, -1e6f}}, 16.0f, -1},
        {"other far corner", {-1e6f, -1e6f}, {1e6f, 1e6f}, {}, 1.0f},
    };
}

TEST_F(FxRouting, EveryPainterDrawsOnlyFiniteNumbers) {
    for (const Arrival& s : arrivals()) {
        for (const quil_fx::GlowKind& kind : quil_fx::GLOW_KINDS) {
            layer->clear_all();
            layer->spawn_glow(kind.name, s.pos, s.dir, {1, 0.85f, 0.4f}, s.scale, s.to, s.targets);
            const fx_record& r = rec();
            const quil_fx::Route& route = quil_fx::route(r.glow);
            // Eleven steps take k from 0.0 to 1.0 with both ends included, because a division by k
            // or by 1 − k breaks down exactly there.
            for (int step = 0; step <= 10; ++step) {
                for (quil_fx::Painter p : {route.ground, route.glow, route.main}) {
                    if (!p) continue;
                    // A fresh list for each call ties a bad number to one painter, one arrival and
                    // one k.
                    eng::DrawList list;
                    eng::Canvas c(list);
                    p(c, r, step / 10.0);
                    EXPECT_EQ(test::DrawProbe(list).first_non_finite(), "") << kind.name << ", " << s.name
                                                                            << ", k " << step / 10.0;
                }
            }
        }
    }
}

/** What a painter behind an adapter was handed. */
struct Seen {
    Vec2 pos;
    double k = 0, seed = 0;
    eng::Color colour;
    float scale = 0;
    int dir = 0;
};
// The three painters below are passed as template arguments, so they are plain functions without
// captures and report through this shared variable.
Seen seen;

void at(eng::Canvas&, Vec2 pos, double k, eng::Color colour, float scale, double seed) {
    seen = {pos, k, seed, colour, scale, 0};
}
void facing(eng::Canvas&, Vec2 pos, double k, eng::Color colour, float scale, int dir, double seed) {
    seen = {pos, k, seed, colour, scale, dir};
}
void whole(eng::Canvas&, const fx_record& r, double k, eng::Color colour, float scale, int dir) {
    seen = {r.pos, k, r.seed, colour, scale, dir};
}

TEST(FxRoutingTable, AdaptersHandTheRecordsValuesOn) {
    // The values set here and the k of 0.25 all differ from one another, so an adapter that swaps
    // two arguments, such as scale and seed, is caught.
    fx_record r;
    r.pos = {3, 4};
    r.color = {0.1f, 0.2f, 0.3f};
    r.scale = 1.5f;
    r.seed = 42.5;
    r.dir = -1;
    eng::DrawList list;
    eng::Canvas c(list);
    for (quil_fx::Painter p : {&quil_fx::at_point<at>, &quil_fx::at_point_facing<facing>, &quil_fx::with_record<whole>}) {
        // Without this reset, an adapter that failed to call its painter would pass on the values
        // left by the one before it.
        seen = {};
        p(c, r, 0.25);
        EXPECT_EQ(seen.pos, r.pos);
        EXPECT_EQ(seen.k, 0.25);
        EXPECT_EQ(seen.colour, r.color);
        EXPECT_EQ(seen.scale, 1.5f);
        EXPECT_EQ(seen.seed, 42.5);
    }
    // This reads what the last adapter in the loop stored, so at_point must not be moved to the
    // end: its painter receives no direction and leaves 0.
    EXPECT_EQ(seen.dir, -1);
}

TEST(FxRoutingTable, KindsLookUpByExactName) {
    // The two indices pin positions as well as names: a kind inserted before tinh_ha moves it off
    // 23 and fails here.
    EXPECT_EQ(quil_fx::glow_index("phap_tran"), 0);
    EXPECT_EQ(quil_fx::glow_index("tinh_ha"), 23);
    EXPECT_EQ(quil_fx::glow_index("Phap_tran"), -1);
    EXPECT_EQ(quil_fx::glow_index(""), -1);
    // Indices outside the table are allowed and give null painters, so the −1 of an unknown name
    // can be passed straight to route.
    EXPECT_EQ(quil_fx::route(-1).main, nullptr);
    EXPECT_EQ(quil_fx::route(99).ground, nullptr);
    EXPECT_EQ(quil_fx::BAGUA_PATTERNS, (std::array<int, 8>{7, 3, 5, 1, 0, 4, 2, 6}));
}

}  // namespace
