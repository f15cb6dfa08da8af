// What a tribulation sky draws: the band placed from the view and culled with the feet, the
// motes and idle sparks, the charge glow, the shield or its shatter, and the success beam; a
// posed record always draws the same finite picture; and the band's real pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/canvas.h"
#include "fx_trib_rig.h"
#include "game/fx/quil_fx_toolkit.h"
#include "game/fx/quil_fx_trib_sky.h"
#include "support/frame_capture.h"

namespace {

using eng::Color;
using eng::DrawOp;
using eng::Vec2;
using fx_test::drawn;
using fx_test::TribRig;

// Each case creates a sky through the layer's calls, pins the ages in its record, redraws with
// processing off, and then searches the recorded commands for a part by its colour, width and
// point count. The colours below are therefore search keys as much as expected values. A pose
// changes only the fields it names, so earlier ages and flags carry over to later poses in the
// same test. Geometry is expected in the map's own coordinates, worked out from the visible
// rectangle. The last test renders real frames over a grey ground, where dark and light parts can
// be told apart.
constexpr Color BACKDROP{0.075f, 0.018f, 0.028f};
constexpr Color CHARGE{0.95f, 0.22f, 0.16f};
constexpr Color IDLE_SPARK{0.45f, 0.75f, 1.0f};
constexpr Color GOLD{1.0f, 0.82f, 0.34f};
constexpr Color BEAM{1.0f, 0.8f, 0.34f};
constexpr Color BEAM_CORE{1.0f, 0.95f, 0.8f};

class FxTribSky : public TribRig {
protected:
    /** The band's outer backdrop rectangle, or null when the band is not drawn. */
    std::vector<Vec2> backdrop() const {
        // The points are copied out, so the result outlives the next draw, and an empty vector
        // stands for a band that is not drawn. The corners run top left, top right, bottom right,
        // bottom left.
        const auto probe = main();
        const auto found = drawn(probe, DrawOp::Fill, BACKDROP);
        if (found.empty()) return {};
        const auto pts = probe.points(*found[0]);
        return {pts.begin(), pts.end()};
    }
    /** Closed strokes of n points (the shield's rim is two of 56). */
    size_t closed_strokes(size_t n) const {
        size_t count = 0;
        for (const eng::DrawCommand* c : main().of(DrawOp::Stroke))
            if ((c->flags & eng::draw_flag::Closed) && c->point_count == n) ++count;
        return count;
    }
    /** The shatter's shards: open gold strokes of seven points, 7 px wide. */
    size_t shards() const {
        size_t count = 0;
        // Colour and width alone do not identify a shard, so the seven points are checked as well.
        for (const eng::DrawCommand* c : drawn(main(), DrawOp::Stroke, GOLD, 7.0f)) count += c->point_count == 7;
        return count;
    }
};

TEST_F(FxTribSky, TheViewRectangleIsThePartOfTheMapOnScreen) {
    // At zoom 0.5 the 1280 by 720 canvas shows 2560 by 1440 map px. Centred on (1280, 920), that
    // starts at (0, 920 − 720) = (0, 200).
    const eng::Rect2 v = layer->_view_rect_local();
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_FLOAT_EQ(v.y, 200);
    EXPECT_FLOAT_EQ(v.w, 2560);
    EXPECT_FLOAT_EQ(v.h, 1440);
}

TEST_F(FxTribSky, TheBandHangsFromTheViewAtEveryZoomAndLiftsWhileGatheringAndEnding) {
    // The lift falls from 0.85 band heights to 0 over the 3.4 s of gathering and rises to 0.7 over
    // the 2 s of ending. At 1.7 s it is 0.106 of 273.6 px, about 29 px, so the outer rectangle
    // starts near y = 6.8.
    struct Case {
        float zoom;
        Vec2 cam;
        double t, end_t;
        bool ending;
        double lift;  /**< in band heights */
    } cases[] = {
        {0.5f, {1280, 920}, 10.0, 0, false, 0.0},
        {0.42f, {1280, 920}, 10.0, 0, false, 0.0},
        {1.0f, {0, 0}, 10.0, 0, false, 0.0},
        {0.5f, {1280, 920}, 0.5, 0, false, (1 - quil_fx::_ease_out(0.5 / 3.4)) * 0.85},
        {0.5f, {1280, 920}, 1.7, 0, false, 0.125 * 0.85},          // ease_out(0.5) = 0.875
        {0.5f, {1280, 920}, 10.0, 1.0, true, 0.875 * 0.7},
        {0.5f, {1280, 920}, 10.0, 2.0, true, 0.7},
    };
    for (const Case& c : cases) {
        look_at(c.cam, c.zoom);
        // The feet are put at the camera, since a sky too far outside the view has no band to
        // measure.
        layer->tribulation_gather(1, c.cam);
        pose([&](trib_record& r) {
            r.t = c.t;
            r.ending = c.ending;
            r.end_t = c.end_t;
        });
        const eng::Rect2 v = layer->_view_rect_local();
        EXPECT_NEAR(v.h, 720 / c.zoom, 1e-2);
        const float h = 0.19f * v.h;
        // At 2 s the ending is complete and the band is gone, so there is no rectangle to compare.
        if (c.ending && c.end_t >= 2.0) {
            EXPECT_TRUE(backdrop().empty()) << "faded out";
            continue;
        }
        const auto b = backdrop();
        ASSERT_EQ(b.size(), 4u) << "zoom " << c.zoom << " t " << c.t;
        EXPECT_NEAR(b[0].x, v.x - 0.06f * v.w, 1e-2);
        EXPECT_NEAR(b[1].x - b[0].x, 1.12f * v.w, 1e-2);
        EXPECT_NEAR(b[2].y - b[0].y, 1.35f * h, 1e-2) << "the band is 19 % of the visible height";
        EXPECT_NEAR(b[0].y, v.y - c.lift * h - 0.6f * h, 1e-2) << "zoom " << c.zoom << " t " << c.t;
    }
}

TEST_F(FxTribSky, AtZoomHalfTheBandIsTwoHundredSeventyThreePointSixHigh) {
    layer->tribulation_gather(1, {1280, 920});
    pose([](trib_record& r) { r.t = 10; });
    const auto b = backdrop();
    ASSERT_EQ(b.size(), 4u);
    // These are plain numbers, not values taken from _view_rect_local: the test above uses that
    // rectangle for its own expectations and would follow it if it were wrong. 0.06 · 2560 = 153.6
    // and 0.19 · 1440 = 273.6.
    EXPECT_NEAR(b[0].x, -153.6f, 1e-3);
    EXPECT_NEAR(b[1].x - b[0].x, 2867.2f, 1e-2);
    EXPECT_NEAR((b[2].y - b[0].y) / 1.35f, 273.6f, 1e-2);
}

TEST_F(FxTribSky, TheBandIsCulledTwoHundredPixelsOutsideTheViewButTheMotesAreNot) {
    // With the view at 0 to 2560 by 200 to 1640, the margin allows feet from −200 to 2760 and from
    // 0 to 1840. Each pair sits on a limit, which still counts as inside, and one pixel beyond it.
    struct Case {
        Vec2 feet;
        bool band;
    } cases[] = {
        {{2760, 920}, true}, {{2761, 920}, false}, {{-200, 920}, true},   {{-201, 920}, false},
        {{1280, 0}, true},   {{1280, -1}, false},  {{1280, 1840}, true}, {{1280, 1841}, false},
    };
    for (const Case& c : cases) {
        // Clearing first leaves a single sky, so no band or mote of the previous case is counted.
        layer->tribulation_clear();
        layer->tribulation_gather(1, c.feet);
        pose([](trib_record& r) { r.t = 10; });
        EXPECT_EQ(!backdrop().empty(), c.band) << c.feet.x << ", " << c.feet.y;
        EXPECT_GE(main().count(DrawOp::Disc), 26u * 3u) << "the motes are drawn wherever the feet are";
    }
}

TEST_F(FxTribSky, IdleSparksStandInSomeSlotsOnlyWhileNoBoltShowsAndTheSkyIsNotEnding) {
    layer->tribulation_gather(1, {1280, 920});
    auto sparks = [&] { return drawn(main(), DrawOp::Stroke, IDLE_SPARK, 3.2f * 3.4f).size(); };
    int with = 0, without = 0;
    for (int slot = 9; slot < 40; ++slot) {
        // A slot lasts a third of a second, and the pose aims at its middle so that rounding
        // cannot tip it into a neighbour: slot 9 gives 3.17 s.
        pose([&](trib_record& r) { r.t = (slot + 0.5) / 3.0; });
        const bool expect = quil_fx::_hash01(sky()->seed + 7.3 * slot) > 0.3;
        EXPECT_EQ(sparks(), expect ? 1u : 0u) << "slot " << slot;
        (expect ? with : without)++;
        if (!expect) continue;
        // 1.15 s is the last age at which a bolt counts as showing. The next pose uses 1.16 s,
        // where the bolt is over, so that only the ending flag can hold the spark back.
        pose([](trib_record& r) { r.bolt_t = 1.15; });
        EXPECT_EQ(sparks(), 0u) << "a bolt shows";
        pose([](trib_record& r) { r.bolt_t = 1.16; r.ending = true; });
        EXPECT_EQ(sparks(), 0u) << "ending";
        // The record keeps its values from slot to slot, so both conditions are undone before the
        // next one is checked.
        pose([](trib_record& r) { r.bolt_t = 99; r.ending = false; });
    }
    EXPECT_GT(with, 0);
    EXPECT_GT(without, 0);
}

TEST_F(FxTribSky, TheChargeGlowFlashesInABoltsFirstHalfSecondAsWritten) {
    layer->tribulation_strike(1, {1280, 920}, false);
    for (double bolt_t : {0.0, 0.25, 0.49}) {
        pose([&](trib_record& r) {
            r.t = 10;
            r.bolt_t = bolt_t;
        });
        const auto glow = drawn(main(), DrawOp::Fill, CHARGE);
        ASSERT_EQ(glow.size(), 1u);
        // The glow falls from 0.36 to 0.234 at 0.25 s and about 0.113 at 0.49 s. It has not faded
        // to zero by then, as the factor is still 0.314.
        EXPECT_NEAR(glow[0]->color.a, 0.36 * (1 - 1.4 * bolt_t), 1e-5) << bolt_t;
    }
}

TEST_F(FxTribSky, AShieldedBlockedBoltKeepsTheShieldAndDrawsNoShatter) {
    layer->tribulation_strike(1, {1280, 920}, true, 4, 10, true);
    pose([](trib_record& r) { r.t = 5; });
    // The call reports true although the shield stays up, so its result does not tell whether
    // shards fly.
    EXPECT_TRUE(layer->tribulation_shatter(1));
    EXPECT_EQ(closed_strokes(56), 2u);
    EXPECT_EQ(shards(), 0u);
    const auto rim = drawn(main(), DrawOp::Stroke, GOLD.lightened(0.35f), 2.8f);
    ASSERT_EQ(rim.size(), 1u);
    EXPECT_NEAR(rim[0]->color.a, 0.92, 1e-5);
}

TEST_F(FxTribSky, AShatterFliesFourteenShardsAndTwentyTwoGlintsForOnePointTwoSeconds) {
    layer->tribulation_strike(1, {1280, 920}, true, 4, 10, false);
    // The counts are the same early and late in the flight: pieces fade but none drops out before
    // the end.
    for (double at : {0.3, 0.8}) {
        pose([&](trib_record& r) {
            r.t = 5;
            r.shatter_t = at;
        });
        EXPECT_EQ(closed_strokes(56), 0u) << "the shield is down";
        EXPECT_EQ(shards(), 14u);
        EXPECT_EQ(drawn(main(), DrawOp::Disc, GOLD.lightened(0.55f), 2.4f).size(), 22u) << "glints";
    }
    // At full strength while ending too, even with the shield flag back: the envelope does not scale it.
    pose([](trib_record& r) {
        r.shatter_t = 0.3;
        r.ending = true;
        r.end_t = 1.5;
        r.phu = true;
    });
    // At 0.3 s of 1.2 s the alpha is 0.95 · 0.75 = 0.7125. Scaling by the ending, which is three
    // quarters through, would make it clearly lower.
    const auto bright = drawn(main(), DrawOp::Stroke, GOLD.lightened(0.45f), 2.4f);
    ASSERT_EQ(bright.size(), 14u);
    EXPECT_NEAR(bright[0]->color.a, 0.95 * (1 - 0.3 / 1.2), 1e-5);
    // The end is exclusive: at exactly 1.2 s nothing of the shatter remains.
    pose([](trib_record& r) { r.shatter_t = 1.2; });
    EXPECT_EQ(shards(), 0u);
}

TEST_F(FxTribSky, TheGoldenBeamRisesAndFallsOverTheEndOnlyOnSuccess) {
    const Vec2 feet{-2000, 920};  // far outside the view: no band, but the beam still reaches the top
    layer->tribulation_end(1, feet, true);
    for (double end_t : {0.5, 1.0, 1.8}) {
        pose([&](trib_record& r) { r.end_t = end_t; });
        const auto probe = main();
        const auto outer = drawn(probe, DrawOp::Fill, BEAM), inner = drawn(probe, DrawOp::Fill, BEAM_CORE);
        ASSERT_EQ(outer.size(), 1u);
        ASSERT_EQ(inner.size(), 1u);
        // The strength is half a sine wave over 2 s: about 0.707 at 0.5 s, 1 at 1 s and 0.309 at
        // 1.8 s, so the outer beam peaks at 0.2.
        const double a = std::sin(M_PI * end_t / 2.0);
        EXPECT_NEAR(outer[0]->color.a, 0.2 * a, 1e-5);
        EXPECT_NEAR(inner[0]->color.a, 0.3 * a, 1e-5);
        const auto pts = probe.points(*outer[0]);
        // The left edge runs from 64 px beside the feet to 26 px beside them at the view's top, y
        // = 200, so the beam narrows upwards.
        EXPECT_EQ(pts[0], feet + Vec2(-64, 0));
        EXPECT_EQ(pts[1], Vec2(feet.x - 26, 200));
        EXPECT_TRUE(backdrop().empty());
    }
    pose([](trib_record& r) {
        // The age stays at the beam's peak, so its absence can only come from the success flag.
        r.end_t = 1.0;
        r.success = false;
    });
    EXPECT_TRUE(drawn(main(), DrawOp::Fill, BEAM).empty()) << "a failure draws no beam";
}

TEST_F(FxTribSky, TheBandLightningHoldsForEachTickOfElevenHundredths) {
    layer->tribulation_gather(1, {1280, 920});
    auto flashes = [&](double t) {
        pose([&](trib_record& r) { r.t = t; });
        std::vector<Vec2> at;
        const auto probe = main();
        // The first point of each flash is enough to compare, and the points are copied because
        // the next call redraws the list.
        for (const eng::DrawCommand* c : drawn(probe, DrawOp::Fill, {1.0f, 0.3f, 0.2f})) at.push_back(probe.points(*c)[0]);
        return at;
    };
    // Divided by 0.11, the three ages give 50.2, 50.6 and 50.9, all in one tick, while 5.62 gives
    // 51.1.
    const auto a = flashes(5.52), b = flashes(5.57), c = flashes(5.6);  // tick 50; 51 from 5.61
    // Two empty lists would compare equal, so at least one flash must exist before the equalities
    // mean anything.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
    EXPECT_NE(a, flashes(5.62));
}

TEST_F(FxTribSky, OneRecordAtOneAgeAlwaysDrawsTheSamePicture) {
    layer->tribulation_strike(1, {1280, 920}, true, 5, 10, false);
    auto picture = [&] {
        pose([](trib_record& r) {
            r.t = 4.321;
            r.shatter_t = 0.4;
        });
        const auto& list = layer->draw_list();
        return std::make_pair(list.points(), list.commands().size());
    };
    const auto first = picture();
    // Adding and removing another sky between the two pictures shows that a record draws from its
    // own seeds and ages, not from anything the layer changes meanwhile.
    layer->tribulation_gather(2, {0, 0});
    layer->tribulation_remove(2);
    EXPECT_EQ(picture(), first);
}

TEST_F(FxTribSky, EveryRecordedNumberIsFiniteForHostilePosesAndPoints) {
    const Vec2 feet[] = {{1280, 920}, {1e6f, 1e6f}, {-1e6f, -1e6f}, {1e6f, -1e6f}};
    for (Vec2 p : feet) {
        layer->tribulation_clear();
        // The three records cover different parts: a blocked strike with impossible bolt numbers,
        // a successful ending with its beam, and a gathering with its shield up.
        layer->tribulation_strike(1, p, true, INT_MIN, -5, false);
        layer->tribulation_end(2, p, true);
        layer->tribulation_gather(3, p, true);
        for (double t : {0.0, 0.01, 2.4, 3.4, 1e4, 1e9}) {
            for (trib_record& r : layer->_tribs) {
                r.t = t;
                // These limits sit just below the ages at which each part ends, so the beam,
                // shatter and bolt are still drawn when t is huge. Past their ends they would be
                // skipped and nothing would be checked.
                r.end_t = std::min(t, 1.99);
                r.shatter_t = std::min(t, 1.19);
                r.bolt_t = std::min(t, 0.49);
            }
            layer->set_processing(false);
            layer->queue_redraw();
            draw();
            EXPECT_EQ(main().first_non_finite(), "") << p.x << ", " << p.y << " at t " << t;
        }
    }
    // The records still stand at the last point of the loop, which is this camera's centre, so the
    // band is drawn across a view of 128000 by 72000 px.
    look_at({1e6f, -1e6f}, 0.01f);
    layer->queue_redraw();
    draw();
    EXPECT_EQ(main().first_non_finite(), "") << "a far, wide view";
}

// ---- real pixels ------------------------------------------------------------------------------

/** The map's ground: one opaque grey rectangle. */
class Ground : public eng::Node {
public:
    // The ground is added to the world after the effects layer, so the negative z index is what
    // keeps it behind the sky.
    Ground() : eng::Node("ground") { set_z_index(-10); }

protected:
    void draw(eng::Canvas& c) override { c.rect({-4000, -4000, 8000, 8000}, eng::Color::hex(0x505050)); }
};

TEST_F(FxTribSky, RealPixelsTheBandDarkensTheTopAndTheBeamLightsTheColumn) {
    test::FrameCapture capture;
    eng::FontLibrary fonts;
    ASSERT_TRUE(capture.open("trib sky", 640, 360, fonts));
    world->make_child<Ground>();
    auto shot = [&](const char* name) {
        const auto& items = tree.draw(eng::Viewport::fit(capture.pixels, eng::Viewport::BASE_CANVAS));
        capture.renderer->render(items, capture.pixels, {0, 0, 0, 1});
        ASSERT_TRUE(capture.renderer->read_frame(capture.image));
        EXPECT_TRUE(capture.save(name, "fx"));
    };
    auto px = [&](int x, int y) {
        // The channels are copied into an array, because the next shot overwrites the image that p
        // points into.
        const uint8_t* p = capture.image.pixel(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    layer->tribulation_gather(1, {1280, 920});
    pose([](trib_record& r) { r.t = 10; });
    shot("fx_trib_band.png");
    // The band covers the top 19 % of the screen (68 of 360 px); below it lies the bare ground.
    const auto band = px(30, 20), ground = px(30, 200);
    EXPECT_LT(band[1], 30) << "dark red storm";
    EXPECT_GT(band[0], band[1]);
    EXPECT_NEAR(ground[0], 0x50, 3);
    EXPECT_NEAR(ground[1], 0x50, 3);

    layer->tribulation_end(1, {1280, 920}, true);
    // At 1 s the sine is 1, so the beam is measured at its brightest.
    pose([](trib_record& r) { r.end_t = 1.0; });
    shot("fx_trib_beam.png");
    // Feet at the screen's middle (320, 180): the beam stands above them.
    const auto column = px(320, 140), beside = px(200, 140);
    EXPECT_GT(column[0], beside[0] + 40) << "golden light in the column";
    EXPECT_GT(column[1], beside[1] + 30);
    EXPECT_NEAR(beside[0], 0x50, 3);
}

}  // namespace
