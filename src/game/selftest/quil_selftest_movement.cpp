// Groups 18–21 of the full run: collision with a village house, eight-way movement with four-way
// facing, the dodge burst and AUTO steering toward a monster. Every group steps the frame
// directly, within one engine frame, and drives either the stick or nothing, never the keys.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "game/hud/quil_hud.h"
#include "game/hud/quil_joystick_view.h"
#include "game/selftest/quil_selftest.h"
#include "game/selftest/quil_selftest_groups.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_world.h"

using eng::Vec2;

namespace {

// The walk starts 140 units south of the stop line (1120 - 980), so the walker has open ground
// before the house.
constexpr Vec2 HOUSE_WALK_START{640, 1120};
constexpr float HOUSE_STOP_Y = 980.0f;  // the house's collider keeps the walker south of this
constexpr Vec2 DOG_301{640, 760};
// The dog stands 480 units north of where the AUTO group starts (1240 - 760), so AUTO must cover
// at least 350 of them to count as arrived.
constexpr float AUTO_REACH = 130.0f;

bool is_cardinal(std::string_view f) {
    return std::find(QuilActor::FACINGS4.begin(), QuilActor::FACINGS4.end(), f) != QuilActor::FACINGS4.end();
}

/** The nearest-cardinal cases, the diagonal keeping whichever neighbour came before. */
bool facing_table_ok() {
    struct Case {
        Vec2 v;
        std::string_view prev, want;
    };
    // y grows downward, so {0.3, 1} is "down". The longer axis decides the first four cases; {1,
    // 1} is a tie, and there only prev separates "right" from "down".
    constexpr std::array<Case, 6> CASES{{{{1, 0.3f}, {}, "right"},
                                         {{0.3f, 1}, {}, "down"},
                                         {{-1, -0.3f}, {}, "left"},
                                         {{-0.3f, -1}, {}, "up"},
                                         {{1, 1}, "right", "right"},
                                         {{1, 1}, "down", "down"}}};
    return std::all_of(CASES.begin(), CASES.end(),
                       [](const Case& c) { return QuilActor::facing_from_vec(c.v, c.prev) == c.want; });
}

}  // namespace

// The controller and the HUD each get the switch, so both must be set together to agree.
void QuilSelftestMovement::set_auto(QuilSelftest& s, bool on) {
    s.rig.main.autohunt.auto_on = on;
    s.rig.hud.set_auto(on);
}

// Each group enters its map afresh at its own start point, so none depends on where the one before
// left the walker.
void QuilSelftestMovement::run(QuilSelftest& s) {
    house_collision(s);
    diagonal(s);
    dodge(s);
    auto_steering(s);
}

void QuilSelftestMovement::house_collision(QuilSelftest& s) {
    s.fixtures._mock_enter(5, 0, "village", HOUSE_WALK_START);
    walk_north(s);
}

// Starts from wherever the walker stands, so the caller has to place it south of the house first.
void QuilSelftestMovement::walk_north(QuilSelftest& s) {
    const Vec2 start = s.rig.main.self_pos;
    s.steps.stick({0, -float(QuilJoystick::JOY_TRAVEL)});
    s.steps.steps(240);
    // Released before the results are read, so that no stick input carries over into the next
    // group.
    s.steps.stick_release();
    const Vec2 now = s.rig.main.self_pos;
    s.out.line("collision walk north: ", start, " -> ", now, " facing=", s.rig.main.self_facing);
    // Room for the longest finite float in %f: a sign, 39 digits, the point, 6 decimals and the
    // ending zero make 48.
    char y[48];
    std::snprintf(y, sizeof y, "%f", double(now.y));
    s.out.check(now.y >= HOUSE_STOP_Y, std::string("collision failed: walked through house to y=") + y);
    s.out.check(s.rig.main.self_facing == "up", "facing should be up, got " + s.rig.main.self_facing);
}

void QuilSelftestMovement::diagonal(QuilSelftest& s) {
    s.fixtures._mock_enter(5, 0, "village", {900, 900});
    const Vec2 start = s.rig.main.self_pos;
    // Normalised first, so the stick is pushed to its full travel and no further; a plain {1, 1}
    // times the travel would be about 1.41 times too long.
    s.steps.stick(Vec2{1, 1}.normalized() * float(QuilJoystick::JOY_TRAVEL));
    s.steps.steps(60);
    s.steps.stick_release();
    const Vec2 d = s.rig.main.self_pos - start;
    const QuilActor* me = s.rig.world.self_actor();
    const std::string_view sprite = me ? me->sprite_facing() : std::string_view{};
    s.out.line("diagonal move d=", d, " facing=", s.rig.main.self_facing, " sprite=", sprite);
    // Both axes must advance nearly alike: d = (100, 80) passes with a difference of 20, (100, 70)
    // fails with 30.
    s.out.check(d.x >= 60.0f && std::fabs(d.x - d.y) <= 24.0f,
                QuilSelftestOut::text("diagonal movement not 8-direction: ", d));
    s.out.check(is_cardinal(s.rig.main.self_facing) && is_cardinal(sprite),
                "sprite facing not 4-direction: " + s.rig.main.self_facing);
    s.out.check(facing_table_ok(), "nearest-cardinal facing mapping wrong");
}

void QuilSelftestMovement::dodge(QuilSelftest& s) {
    s.fixtures._mock_enter(5, 0, "village", {1280, 1200});
    const float x0 = s.rig.main.self_pos.x;
    // No stick is held in this group, so the last move direction is set by hand to +x, the axis on
    // which dx is measured.
    s.rig.main.motion._last_move_vec = {1, 0};
    s.rig.main.actions._dodge();
    s.steps.steps(40);
    const double dx = s.rig.main.self_pos.x - x0;
    s.out.line("dodge dx=", QuilSelftestOut::snapped(dx, 1), " cd=",
               QuilSelftestOut::snapped(s.rig.main.motion._dodge_cd, 0.01));
    s.out.check(dx >= 60.0, "dodge burst too short");
}

void QuilSelftestMovement::auto_steering(QuilSelftest& s) {
    s.fixtures._mock_enter(9, 1, "village_edge", {640, 1240}, eng::Json::array({QuilSelftestFixtures::_mock_dog(301, DOG_301)}));
    set_auto(s, true);
    // Reads the position anew on every call, so the same test serves as the loop's condition and,
    // afterwards, as the result.
    const auto far = [&s] { return (s.rig.main.self_pos - DOG_301).length() > AUTO_REACH; };
    s.steps.steps_while(1200, far);
    // Asked again because the stepping can also end at its limit of 1200 with the dog still out of
    // reach.
    const bool reached = !far();
    set_auto(s, false);
    s.out.line("AUTO steering reached=", reached, " self=", s.rig.main.self_pos);
    s.out.check(reached, "AUTO steering failed to reach monster");
}
