// diag_move_capture: a character walking a diamond of four exact diagonals; each leg's sprite
// facing must be the one the facing rule gives when neither axis wins.
#include <array>
#include <cstdio>
#include <ostream>
#include <vector>

#include "engine/render/canvas.h"
#include "game/world/quil_actor.h"
#include "world_tools.h"

namespace capture {

namespace {

struct Leg {
    eng::Vec2 from, to;
    const char* want;
    const char* caption;
};

constexpr std::array<Leg, 4> LEGS{{
    {{380, 380}, {640, 640}, "down", "Đi chéo xuống-phải · sprite: TRƯỚC (down)"},
    {{640, 640}, {900, 380}, "right", "Đi chéo lên-phải · sprite: PHẢI (right)"},
    {{900, 380}, {640, 120}, "up", "Đi chéo lên-trái · sprite: SAU (up)"},
    {{640, 120}, {380, 380}, "left", "Đi chéo xuống-trái · sprite: TRÁI (left)"},
}};
constexpr int STEPS = 14;

/** The diamond path and the dots of the points walked so far. */
class DiamondTrail : public eng::Node {
public:
    DiamondTrail() : eng::Node("diamond") { set_z_index(-50); }
    std::vector<eng::Vec2> points;

protected:
    void draw(eng::Canvas& c) override {
        const eng::Vec2 path[] = {{640, 120}, {900, 380}, {640, 640}, {380, 380}, {640, 120}};
        for (int i = 0; i < 4; ++i) c.line(path[i], path[i + 1], {1, 1, 1, 0.35f}, 3.0f);
        for (eng::Vec2 p : points) c.circle(p, 4.0f, {1.0f, 0.85f, 0.4f, 0.85f});
    }
};

struct Scene {
    QuilActor* hero = nullptr;
    DiamondTrail* trail = nullptr;
    CaptionLayer* captions = nullptr;
};

Scene build(Kit& kit) {
    Scene s;
    kit.root().make_child<Backdrop>(Road::None);
    s.trail = kit.root().make_child<DiamondTrail>();
    CharacterSpec hero;
    hero.pos = {380, 380};
    hero.name = "KiemThu";
    hero.height = 150;
    hero.act = "walk";
    s.hero = make_character(kit.root(), hero);
    s.captions = kit.root().make_child<CaptionLayer>();
    return s;
}

void set_captions(Scene& s, const Leg& leg) {
    s.captions->clear();
    s.captions->add_centred("Di chuyển 8 hướng · sprite 4 hướng chính", {640, 52}, 30);
    s.captions->add_centred(leg.caption, {640, 94}, 26, {1.0f, 0.92f, 0.7f});
}

/** Turns toward the leg's end and checks the sprite facing; whether it is the expected one. */
bool turn(Kit& kit, Scene& s, int n) {
    const Leg& leg = LEGS[size_t(n)];
    s.hero->face_toward(leg.to);
    const eng::Vec2 d = (leg.to - leg.from).normalized();
    const std::string_view got = s.hero->sprite_facing();
    kit.report.out << "[diag-move] leg " << n << " move=" << text_of(d) << " sprite=" << got << " want=" << leg.want
                   << std::endl;
    if (got == leg.want) return true;
    kit.report.err << "leg " << n << " sprite " << got << " != " << leg.want << std::endl;
    return false;
}

/** The leg's 14 steps, one picture each and the leg's own at step 7; the pictures taken. */
int walk(Kit& kit, Scene& s, int n, int frame) {
    const Leg& leg = LEGS[size_t(n)];
    for (int step = 0; step < STEPS; ++step) {
        const eng::Vec2 p = leg.from + (leg.to - leg.from) * (float(step + 1) / STEPS);
        s.hero->set_position(p);
        s.hero->_t += 0.09;
        s.trail->points.push_back(p);
        s.hero->queue_redraw();
        s.trail->queue_redraw();
        if (step == 7) kit.capture("diag-move", "diag_leg" + std::to_string(n) + ".png");
        char name[32];
        std::snprintf(name, sizeof name, "frame_%02d.png", frame++);
        kit.capture("diag-move", name);
    }
    return frame;
}

}  // namespace

int diag_move(Kit& kit, const Args&) {
    kit.use_folder("screenshots-diag-move");
    kit.make_picture_folder();
    Scene s = build(kit);
    bool ok = true;
    int frames = 0;
    for (int n = 0; n < int(LEGS.size()); ++n) {
        set_captions(s, LEGS[size_t(n)]);
        ok = turn(kit, s, n) && ok;
        frames = walk(kit, s, n, frames);
    }
    kit.report.out << "[diag-move] frames=" << frames << " ok=" << (ok ? "true" : "false") << std::endl;
    return kit.report.verdict(ok, "DIAG MOVE CAPTURE OK", "DIAG MOVE CAPTURE FAIL");
}

}  // namespace capture
