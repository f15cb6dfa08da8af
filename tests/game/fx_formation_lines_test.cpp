// The formation ring and edge on a canvas of our own, read back by their commands: which
// segments are gaps for a seed, how nearness shades width and alpha, the closing segment, and the
// edge's ten shaded steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "game/fx/quil_fx_formation_lines.h"
#include "support/draw_probe.h"

namespace {

using eng::DrawOp;
using eng::Vec2;
using test::DrawProbe;

const Vec2 CENTRE{500, 400};
constexpr float RX = 200, RY = 100;
const eng::Color JADE{0.2f, 0.85f, 0.58f};

/** One drawn ring segment: the index of the point it ends on (1..96), its line and highlight. */
struct Segment {
    int end = 0;
    const eng::DrawCommand* shadow = nullptr;
    const eng::DrawCommand* line = nullptr;
    const eng::DrawCommand* highlight = nullptr;
};

/** Ring point m's index from where it lies (the jitter is far below half a step). */
int point_index(Vec2 p) {
    const float a = std::atan2((p.y - CENTRE.y) / RY, (p.x - CENTRE.x) / RX);
    const int i = int(std::lround(a / (eng::TAU / 96)));
    return (i % 96 + 96) % 96;
}

std::vector<Segment> segments(const eng::DrawList& list) {
    const DrawProbe p(list);
    const auto& cmds = p.commands();
    std::vector<Segment> out;
    for (size_t i = 0; i + 1 < cmds.size(); ++i) {
        if (cmds[i].color.with_alpha(1) != quil_fx::KT_RING_SHADE) continue;
        Segment s{0, &cmds[i], &cmds[i + 1], nullptr};
        if (i + 2 < cmds.size() && cmds[i + 2].color.with_alpha(1) != quil_fx::KT_RING_SHADE)
            s.highlight = &cmds[i + 2];
        s.end = point_index(p.points(cmds[i + 1])[0]) + 1;
        out.push_back(s);
    }
    return out;
}

std::set<int> gaps(double seed) {
    eng::DrawList list;
    eng::Canvas c(list);
    quil_fx::_kt_ring(c, CENTRE, RX, RY, JADE, 0.8, 3, seed);
    std::set<int> missing;
    for (int i = 1; i <= 96; ++i) missing.insert(i);
    for (const Segment& s : segments(list)) missing.erase(s.end);
    return missing;
}

TEST(FxKtRing, ItsGapsDependOnlyOnTheSeed) {
    EXPECT_EQ(gaps(0), (std::set<int>{22, 27, 34, 48, 74, 77, 78}));
    EXPECT_EQ(gaps(7), (std::set<int>{30, 54, 68, 71, 95}));
    EXPECT_EQ(gaps(7), gaps(7)) << "the same in every frame";
}

TEST(FxKtRing, NearSegmentsAreWiderBrighterAndHighlightedAndTheLastClosesOnTheFirstPoint) {
    eng::DrawList list;
    eng::Canvas c(list);
    quil_fx::_kt_ring(c, CENTRE, RX, RY, JADE, 0.8, 3, 0);
    const DrawProbe p(list);
    const auto segs = segments(list);
    ASSERT_EQ(segs.size(), 96u - 7u);
    for (const Segment& s : segs) {
        const double n = 0.5 + 0.5 * std::sin(eng::TAU * (s.end - 1) / 96);
        const float W = 3 * float(0.55 + 0.75 * n);
        EXPECT_NEAR(s.line->width, W, 1e-5f) << s.end;
        EXPECT_NEAR(s.line->color.a, 0.8 * (0.3 + 0.7 * n), 1e-6) << s.end;
        EXPECT_NEAR(s.shadow->width, W + 2.2f, 1e-5f);
        EXPECT_NEAR(s.shadow->color.a, 0.55 * s.line->color.a, 1e-6);
        const auto sh = p.points(*s.shadow), ln = p.points(*s.line);
        EXPECT_EQ(sh[0], ln[0] + Vec2(0, 2.5f)) << "the drop shadow 2.5 px below";
        EXPECT_EQ(s.highlight != nullptr, n > 0.45) << s.end;
        if (s.highlight) {
            EXPECT_EQ(s.highlight->color.with_alpha(1), JADE.lightened(0.45f).with_alpha(1));
            EXPECT_NEAR(s.highlight->width, std::max(0.36f * W, 0.8f), 1e-5f);
        }
        for (const eng::DrawCommand* cmd : {s.shadow, s.line, s.highlight}) {
            if (cmd) {
                EXPECT_TRUE(cmd->flags & eng::draw_flag::Antialiased);
            }
        }
        if (s.end == 25) {
            EXPECT_NEAR(s.line->width / 3, 1.3f, 1e-5f) << "the bottom";
        }
        if (s.end == 73) {
            EXPECT_NEAR(s.line->width / 3, 0.55f, 1e-5f) << "the top";
        }
    }
    // The last segment runs from point 95 back onto point 0, where the first one starts.
    ASSERT_EQ(segs.back().end, 96);
    EXPECT_EQ(p.points(*segs.back().line)[1], p.points(*segs.front().line)[0]);
}

TEST(FxKtEdge, TenStepsShadedByHeightWithNoGap) {
    eng::DrawList list;
    eng::Canvas c(list);
    const Vec2 a0{300, 300}, a1{700, 500};  // from the top of the formation to its bottom
    quil_fx::_kt_edge(c, a0, a1, {500, 400}, 100, JADE, 1, 2);
    const DrawProbe p(list);
    ASSERT_EQ(p.size(), 20u);
    for (int s = 0; s < 10; ++s) {
        const eng::DrawCommand &shadow = p.commands()[size_t(2 * s)], &step = p.commands()[size_t(2 * s + 1)];
        const Vec2 from = a0.lerp(a1, float(s) / 10);
        const double n = std::clamp(0.5 + (from.y - 400) / 200, 0.0, 1.0);
        EXPECT_EQ(p.points(step)[0], from) << s;
        EXPECT_EQ(p.points(step)[1], a0.lerp(a1, float(s + 1) / 10)) << s;
        EXPECT_EQ(p.points(shadow)[0], from + Vec2(0, 2));
        EXPECT_NEAR(step.color.a, 0.3 + 0.7 * n, 1e-6);
        EXPECT_NEAR(step.width, 2 * (0.55 + 0.75 * n), 1e-5);
        EXPECT_NEAR(shadow.width, step.width + 1.8f, 1e-5f);
        EXPECT_NEAR(shadow.color.a, 0.5 * step.color.a, 1e-6);
        EXPECT_EQ(shadow.color.with_alpha(1), quil_fx::KT_RING_SHADE);
    }
}

}  // namespace
