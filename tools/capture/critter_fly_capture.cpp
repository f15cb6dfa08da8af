// critter_fly_capture: the town after 100 s of ambient life (chickens on land, ducks in their
// ponds), and two flying swords at a house: the low grade stopped by it, grade 2 over its roof.
#include <ostream>

#include "game/world/quil_ambient.h"
#include "game/world/quil_world.h"
#include "world_tools.h"

namespace capture {

namespace critter_steps {

namespace {

// The point both flight queries test; the collide query starts 60 px north of it, at (640, 940).
constexpr eng::Vec2 HOUSE{640, 1000};
constexpr float RADIUS = 22.0f;

struct Flyers {
    QuilActor* bystander = nullptr;
    QuilActor* low = nullptr;
    QuilActor* high = nullptr;
};

// Tests against every pond of the layout, unlike the duck check, which looks only at the duck's
// own zone.
bool in_water(const QuilWorld& world, eng::Vec2 p) {
    for (const eng::Rect2& r : world._layout.water)
        if (r.has_point(p)) return true;
    return false;
}

std::string zone_text(const eng::Rect2& r) {
    return text_of({r.x, r.y}) + "+" + text_of({r.w, r.h});
}

/** Home, walking, 4 s on the timer and a fresh target, for the picture. */
void send_home(QuilWorld& world) {
    // Overwrites the positions the simulation arrived at, so critter_violations() has to have run
    // before this.
    QuilAmbient& amb = world.ambient();
    for (QuilCritter& c : amb._critters) {
        c.pos = c.home;
        c.state = "walk";
        c.t = 4.0;
        // Picked after position and state are reset, so the call is handed a critter that is
        // already home.
        c.target = amb._critter_pick_target(c);
        // A critter may have no node; where there is one, it is moved at once to match the new
        // position.
        if (c.node) c.node->set_position(c.pos);
    }
}

/** A male character with skin "tl" and a random id, updating with the world; a flying sword
 *  named: riding it with no weapon, else standing with the standard sword. */
QuilActor* flyer(Kit& kit, QuilWorld& world, eng::Vec2 pos, double height, const char* facing,
                 const char* sword = nullptr) {
    CharacterSpec spec;
    spec.pos = pos;
    // Each call draws from the kit's seeded source, so the order in which flyers are made decides
    // their ids.
    spec.id = kit.rng.range(1, int64_t(1) << 30);
    spec.height = height;
    spec.element = 0;
    spec.facing = facing;
    // The spec's default is off; without this the flyers would get no frame updates during the
    // wait before the picture.
    spec.processing = true;
    if (sword) {
        // Type 0 leaves the weapon out of the look altogether; the spec's default look, kept when
        // no sword is named, carries weapon type 5.
        spec.look = weapon_look(0, "tl");
        spec.look["mount"] = "sword";
        spec.look["phiKiem"] = sword;
        spec.act = "fly";
    }
    return make_character(world, spec);
}

Flyers add_flyers(Kit& kit, QuilWorld& world) {
    Flyers f;
    f.bystander = flyer(kit, world, {1010, 1300}, 170, "right");
    f.low = flyer(kit, world, {890, 1088}, 128, "left", "tanquang");
    f.high = flyer(kit, world, {640, 985}, 128, "right", "kimlien");
    return f;
}

/** The flight checks at the house; whether the low sword is blocked and the high one is not. */
bool check_flight(Kit& kit, QuilWorld& world, const Flyers& f) {
    // The self actor has to be set before the queries: the two is_blocked() calls have identical
    // arguments, so only this can make their answers differ. The high flyer remains the self actor
    // afterwards.
    world.set_self_actor(f.low);
    const bool blocked_low = world.is_blocked(HOUSE, RADIUS, QuilWorld::Move::Fly);
    // Asked while the low flyer is still the self actor. The result is only printed and does not
    // affect the return value.
    const eng::Vec2 pushed = world.collide(HOUSE - eng::Vec2{0, 60}, RADIUS, QuilWorld::Move::Fly);
    world.set_self_actor(f.high);
    const bool blocked_high = world.is_blocked(HOUSE, RADIUS, QuilWorld::Move::Fly);
    kit.report.out << "[fly] grade0 blocked_by_house=" << (blocked_low ? "true" : "false")
                   << " collide_from_north=" << text_of(pushed) << " grade2 blocked=" << (blocked_high ? "true" : "false")
                   << " lift0=" << f.low->mount_lift() << " lift2=" << f.high->mount_lift() << std::endl;
    return blocked_low && !blocked_high;
}

void add_captions(Kit& kit) {
    // Made under the root and not under the world, with places given in canvas px, so they do not
    // follow from the world positions of the flyers.
    auto* layer = kit.root().make_child<CaptionLayer>();
    auto add = [&](const char* text, eng::Vec2 at) { layer->add_shadowed(text, at, 21); };
    add("Vịt bơi trong ao · gà trên cạn", {60, 640});
    add("Kiếm đeo lưng nghiêng", {800, 640});
    add("Phi kiếm Phàm: chặn trước nhà", {760, 272});
    add("Phi kiếm Bảo: bay qua mái", {620, 120});
}

}  // namespace

QuilWorld& town_after_100s(Kit& kit) {
    QuilWorld& world = add_world(kit);
    world.set_map({{"id", "town"},
                   {"name", "Rirez Hà Trấn"},
                   {"w", 2560},
                   {"h", 1792},
                   {"safe", true},
                   {"spawnX", 1280},
                   {"spawnY", 960}},
                  false);
    // 2000 steps of 0.05 s make the 100 s. Only the ambient life is advanced, by direct calls, so
    // the kit's clock does not move.
    for (int i = 0; i < 2000; ++i) world._update_ambient(0.05);
    return world;
}

int critter_violations(Kit& kit, QuilWorld& world) {
    const QuilAmbient& amb = world.ambient();
    int bad = 0;
    for (const QuilCritter& c : amb._critters) {
        // The zone is widened by 1 px on each side, so a duck resting on the edge of its pond or
        // just past it is not counted.
        if (c.is_duck() && !c.zone.grown(1.0f).has_point(c.pos)) {
            ++bad;
            kit.report.out << "[critter] DUCK OUT OF POND " << text_of(c.pos) << " zone=" << zone_text(c.zone) << std::endl;
        } else if (!c.is_duck() && (in_water(world, c.pos) || !amb._critter_land_ok(c.pos))) {
            ++bad;
            kit.report.out << "[critter] CHICKEN OFF LAND " << text_of(c.pos) << std::endl;
        }
    }
    kit.report.out << "[critter] simulated 100s, critters=" << amb._critters.size() << " violations=" << bad
                   << std::endl;
    return bad;
}

// The order matters: critters go home after their violations were counted, the flyers exist before
// the flight check, and the wait comes after everything has been placed.
int finish(Kit& kit, QuilWorld& world, int violations) {
    send_home(world);
    const Flyers f = add_flyers(kit, world);
    const bool flight_ok = check_flight(kit, world, f);
    world.set_cam_target({760, 1170}, true);
    add_captions(kit);
    // Takes 72 undrawn steps, well within the 4 s that send_home() put on the critters' timers.
    kit.wait(1.2);
    kit.make_picture_folder();
    // The side state is read while the arguments are built, so it is the bystander's state after
    // the wait but before the two frames that capture() adds.
    kit.capture("critter-fly", "critter_fly_pc.png", "saved ",
                " side_state=" + std::string(f.bystander->weapon_state()));
    // Passes only with no violations, a good flight check and a written picture, as the reporter
    // adds its own failure count.
    return kit.report.verdict(violations == 0 && flight_ok, "CRITTER FLY OK", "CRITTER FLY FAIL");
}

}  // namespace critter_steps

int critter_fly(Kit& kit, const Args&) {
    kit.use_folder("screenshots-critter-fly");
    QuilWorld& world = critter_steps::town_after_100s(kit);
    // Counted before finish(), which sends the critters home and would hide where they had
    // strayed.
    const int violations = critter_steps::critter_violations(kit, world);
    return critter_steps::finish(kit, world, violations);
}

}  // namespace capture
