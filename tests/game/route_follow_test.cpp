// Route guidance in the frame loop on the recording doubles: starting and stopping it from the
// quest tracker, walking around a wall to arrival, the stuck check on game time, asking to
// teleport at the route's portal, the next leg after a map change, and what ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/frame_harness.h"

using eng::Json;
using eng::Vec2;

namespace {

// Steps the controller frame by frame against a world that records calls, then reads the outcome
// from the route's state, the path marker and the toasts. A test gives the tracker a record, calls
// _quest_hint() to plan, and then runs frames or feeds in server messages. Frames count as 1/60 s,
// so the time limits below turn into frame counts. The doubles do not answer a teleport request,
// so a test has to send the map change itself before the next leg can start.
constexpr Vec2 START{640.0f, 1120.0f};
// The marker position expected whenever no route is shown; it lies far from any point used here.
constexpr Vec2 NONE{-99999.0f, -99999.0f};
constexpr std::string_view BLOCKED = "Đường bị chặn, hãy tự đi một đoạn rồi bấm Tìm đường lại.";

// The wall covers x 900 to 980 and y 800 to 1440. A straight walk east from START at y 1120 would
// run into it, so a route to x 1400 has to go around.
struct RouteRig : FrameHarness {
    RouteRig() {
        // A wall straight across the way east; the village's portal leads to "edge".
        world.walls = {{900.0f, 800.0f, 80.0f, 640.0f}};
        defs.map_list = Json::array({
            {{"id", "village"},
             {"portals", Json::array({{{"x", 1500}, {"y", 400}, {"to", "edge"}, {"toX", 300}, {"toY", 400},
                                       {"label", "Cổng rừng"}}})}},
            {{"id", "edge"}},
        });
        enter(START);
        main.story_step = 28;  // no opening quest: the tracker's point leads
    }
    void track(const Json& q) { main.quest = q; }
    // The texts in the order shown, counted from the last time the log was cleared.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        for (const CallLog::Call* c : log.all("toast")) out.push_back(eng::read_str(c->args, "text"));
        return out;
    }
    /** Frames until guidance stops, at most n; the frames run. */
    int run_until_stopped(int n) {
        // The route is tested before each frame, so one that has already stopped runs none. A
        // result of n can mean that it is still active.
        int i = 0;
        for (; i < n && main.route._path_active; ++i) frames(1);
        return i;
    }
    bool inside_wall() const { return world.is_blocked(main.self_pos, 0.0f, QuilFlight::Walking); }
};

}  // namespace

TEST(RouteFollow, WalksAroundTheWallAndArrives) {
    RouteRig h;
    h.track({{"title", "Gốc cây"}, {"x", 1400}, {"y", 1120}});
    h.main.route._quest_hint();
    EXPECT_EQ(h.toasts(), std::vector<std::string>{"Đang tìm đường đến Gốc cây… (đẩy cần để dừng)"});
    EXPECT_EQ(h.world.marker, Vec2(1400, 1120));
    EXPECT_EQ(h.world.marker_label, "Gốc cây");
    // A way around the wall needs at least one point between its two ends.
    ASSERT_GE(h.main.route._path_points.size(), 3u);
    EXPECT_EQ(h.main.route._path_points.back(), Vec2(1400, 1120)) << "the exact goal last";

    bool crossed_wall = false;
    // The limit of 900 frames, 15 s, turns a route that never ends into a failed check instead of
    // an endless loop.
    for (int i = 0; i < 900 && h.main.route._path_active; ++i) {
        h.frames(1);
        // Collected over the whole walk, so a single frame inside the wall fails the test even if
        // the player comes out again.
        crossed_wall |= h.inside_wall();
    }
    EXPECT_FALSE(crossed_wall);
    EXPECT_FALSE(h.main.route._path_active);
    EXPECT_LE(h.main.self_pos.distance_to({1400, 1120}), QuilRoute::ARRIVE);
    EXPECT_EQ(h.toasts().back(), "Đã đến Gốc cây.");
    EXPECT_EQ(h.world.marker, NONE);
    EXPECT_EQ(h.world.marker_label, "");
}

TEST(RouteFollow, StandingStillReplansOnceOnGameTimeAndAFailedReplanStops) {
    // Both runs are the same except for the hit stop, so a difference in re-planning can come only
    // from the clock used.
    for (const bool hitstop : {false, true}) {
        RouteRig h;
        // On a sword that does not move: the follower steers, the player stays put.
        h.defs.sword_speed = 0.0;
        h.state_mut()["mount"] = "sword";
        h.track({{"title", "Gốc cây"}, {"x", 1400}, {"y", 1120}});
        h.main.route._quest_hint();
        // Long enough to cover all 170 frames, so game time crawls and the 2.5 s check is not
        // reached.
        if (hitstop) h.main.feedback._hitstop_t = 100.0;
        h.frames(140);
        // Planning sets the marker, so counting these calls counts the plans. The one so far is
        // from _quest_hint().
        EXPECT_EQ(h.log.count("set_path_marker"), 1u) << "2.33 s: not yet";
        // 170 frames in all are 2.83 s: past the first check at 2.5 s and well before a second
        // one.
        h.frames(30);
        EXPECT_EQ(h.main.self_pos, START);
        EXPECT_EQ(h.log.count("set_path_marker"), hitstop ? 1u : 2u)
            << (hitstop ? "2.8 s of frames are a third of a second of game time" : "one re-plan at 2.5 s");
        EXPECT_TRUE(h.main.route._path_active);
        // The rest needs the next check to come due, which the slowed clock would not reach in 150
        // frames.
        if (hitstop) continue;

        // Walled in: the next check finds no way and stops.
        h.world.walls = {{476, 956, 328, 64}, {476, 1220, 328, 64}, {476, 956, 64, 328}, {740, 956, 64, 328}};
        // The four walls close a box around START. After 320 frames, 5.33 s, the second check has
        // come due and its re-plan fails.
        h.frames(150);
        EXPECT_FALSE(h.main.route._path_active);
        EXPECT_EQ(h.toasts().back(), BLOCKED);
        EXPECT_EQ(h.world.marker, NONE);
    }
}

TEST(RouteFollow, AtThePortalItAsksOncePerCooldownThenTheMapChangePlansTheNextLeg) {
    RouteRig h;
    h.track({{"title", "Rừng"}, {"x", 500}, {"y", 500}, {"map", "edge"}});
    h.main.route._quest_hint();
    EXPECT_EQ(h.toasts(),
              std::vector<std::string>{"Mục tiêu ở Map(edge) qua cổng Sign(edge) — đang tìm đường… (đẩy cần để dừng)"});
    // The first leg ends at the portal, so the marker shows that and not the quest's own point on
    // the other map.
    EXPECT_EQ(h.world.marker, Vec2(1500, 400));
    EXPECT_EQ(h.world.marker_label, "Cổng rừng");

    std::vector<int> asked;
    // 900 frames leave room for the walk and for several cooldowns after it. A frame is noted when
    // the number of sent requests has grown.
    for (int frame = 0; frame < 900; ++frame) {
        const size_t before = h.sent("teleport").size();
        h.frames(1);
        if (h.sent("teleport").size() > before) asked.push_back(frame);
    }
    ASSERT_GE(asked.size(), 3u) << "the server never answers: asked again and again";
    for (size_t i = 1; i < asked.size(); ++i) {
        // 1.5 s at 60 frames a second is 90 frames; the tolerance of one allows for rounding in
        // the summed frame time.
        EXPECT_NEAR(asked[i] - asked[i - 1], 90, 1) << "once per 1.5 s cooldown";
    }
    EXPECT_LE(h.main.self_pos.distance_to({1500, 400}), QuilRoute::PORTAL_REACH);
    const Json ask = h.sent("teleport").back();
    EXPECT_EQ(eng::read_str(ask, "map"), "edge");
    EXPECT_EQ(eng::read_num(ask, "toX"), 300);
    EXPECT_TRUE(h.main.route._path_active);

    // The player appears at the portal's toX and toY. No second hint is given: the message alone
    // has to plan the leg to (500, 500).
    h.main._on_message({{"t", "map_change"}, {"map", {{"id", "edge"}}}, {"x", 300}, {"y", 400}});
    EXPECT_TRUE(h.main.route._path_active);
    EXPECT_EQ(h.world.marker, Vec2(500, 500));
    EXPECT_EQ(h.world.marker_label, "Rừng");
    // The leg from (300, 400) is only about 224 long. If it did not end in 600 frames, the last
    // toast would not be the arrival.
    h.run_until_stopped(600);
    EXPECT_EQ(h.toasts().back(), "Đã đến Rừng.");
}

TEST(RouteFollow, OffTheDestinationMapItNeverSaysArrived) {
    {
        RouteRig h;
        h.track({{"title", "Rừng"}, {"x", 500}, {"y", 500}, {"map", "edge"}});
        h.main.route._quest_hint();
        // "cave" is on no map list, so the route planned for "edge" cannot go on from there.
        h.main._on_message({{"t", "map_change"}, {"map", {{"id", "cave"}}}, {"x", 300}, {"y", 400}});
        EXPECT_FALSE(h.main.route._path_active) << "no portal leads on from an unknown map";
        EXPECT_EQ(h.toasts().back(), "Không tìm được đường tiếp đến Rừng.");
        EXPECT_EQ(h.world.marker, NONE);
    }
    {
        RouteRig h;
        h.track({{"title", "Rừng"}, {"x", 500}, {"y", 500}, {"map", "edge"}});
        h.main.route._quest_hint();
        // With no portals and no points left, the follower looks as if it had finished its last
        // leg, yet the player is still in "village". Only comparing the map with the destination's
        // tells this from an arrival.
        h.main.route._path_route.clear();
        h.main.route._path_points.clear();
        h.frames(1);
        EXPECT_FALSE(h.main.route._path_active);
        EXPECT_EQ(h.toasts().back(), "Không tìm được đường tiếp đến Rừng.");
    }
}

TEST(RouteHint, TapsMovementAndDeathStopIt) {
    RouteRig h;
    h.track({{"title", "Gốc cây"}, {"x", 1400}, {"y", 1120}});
    h.main.route._quest_hint();
    // The same call starts and stops guidance: while a route is active, a second tap ends it.
    h.main.route._quest_hint();
    EXPECT_FALSE(h.main.route._path_active);
    EXPECT_EQ(h.toasts().back(), "Đã dừng tìm đường.");
    EXPECT_EQ(h.world.marker, NONE);

    h.main.route._quest_hint();
    h.frames(5);
    // Cleared after the start, so the count of zero below covers only what the key press causes.
    h.log.clear();
    h.hold(eng::Key::D);
    h.frames(1);
    // A key still held would also end the next route, and the check on death would then prove
    // nothing.
    h.release(eng::Key::D);
    EXPECT_FALSE(h.main.route._path_active) << "a movement key takes over";
    EXPECT_EQ(h.log.count("toast"), 0u);
    EXPECT_EQ(h.world.marker, NONE);

    h.main.route._quest_hint();
    h.log.clear();
    // Death ends the route without a message, unlike a tap, which says that it stopped.
    h.main._on_message({{"t", "dead"}});
    EXPECT_FALSE(h.main.route._path_active);
    EXPECT_EQ(h.log.count("toast"), 0u);
}

TEST(RouteHint, WithoutADestinationItSaysWhereOrNothing) {
    // An empty list of toasts means that the tap must stay silent.
    struct Case {
        Json quest;
        std::vector<std::string> toasts;
    };
    // Without a full point the toast names the target map, else the objective's text, else the
    // title; an x without a y is not a point. "island" has a full point but no portal leads there,
    // so that row reports a failed search instead.
    const std::vector<Case> cases = {
        {Json::object(), {}},
        {{{"title", "T"}, {"objective", "Diệt sói"}}, {"Mục tiêu ở: Diệt sói"}},
        {{{"title", "T"}, {"targetMap", "edge"}, {"objective", "Diệt sói"}}, {"Mục tiêu ở: Map(edge)"}},
        {{{"title", "T"}, {"x", 5}}, {"Mục tiêu ở: T"}},
        {{{"title", "Xa"}, {"x", 5}, {"y", 5}, {"map", "island"}}, {"Không tìm được đường đến Xa."}},
    };
    for (const Case& c : cases) {
        RouteRig h;
        h.track(c.quest);
        h.main.route._quest_hint();
        EXPECT_EQ(h.toasts(), c.toasts) << c.quest.dump();
        EXPECT_FALSE(h.main.route._path_active);
    }
}
