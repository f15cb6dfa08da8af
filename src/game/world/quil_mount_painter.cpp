/*
 * Paints the mount under a rider in two stages: it chooses a picture strip for the actor's mount,
 * facing and action, then draws one frame of it, or plain shapes when no strip is found. The
 * choice starts with the most specific picture and falls back to the mount's down-facing one.
 * Lookups share a table of strip pointers that is valid for one generation of the strip cache, so
 * the generation is compared before the table is read. Positions are relative to the actor, with y
 * growing downwards; the pictures and the drawn sword are raised by subtracting the mount's lift.
 */
#include "game/world/quil_mount_painter.h"

#include <cmath>
#include <cstring>

#include "engine/io/resources.h"
#include "engine/render/canvas.h"
#include "game/defs/quil_defs.h"
#include "game/world/quil_actor.h"
#include "game/world/quil_shapes.h"
#include "game/world/quil_strips.h"

std::unordered_map<std::string, const QuilSpriteStrip*, QuilMountPainter::PathHash, std::equal_to<>>
    QuilMountPainter::_paths;
uint32_t QuilMountPainter::_paths_generation = 0;

namespace {

// _mount_strip returns this by reference, so it must outlive the call and cannot be a local there.
const QuilSpriteStrip EMPTY;
constexpr float SWORD_SCALE = 0.88f;  /**< 176 px of the 200 px picture */
constexpr float BEAST_W = 196.0f;     /**< px */
constexpr eng::Color BEAST_GLOW{1.0f, 0.82f, 0.42f};
constexpr eng::Color GOLD{0.95f, 0.78f, 0.35f};
constexpr eng::Color WHITE{1, 1, 1};
constexpr auto AA = eng::Antialias::Yes;

bool moving(std::string_view act) { return act == "walk" || act == "run" || act == "fly"; }
bool beast(std::string_view mount) { return mount == "beast_ho" || mount == "beast_lang"; }
bool sideways(std::string_view f) { return f == "right" || f == "left"; }
float side_of(const QuilActor& a) { return a.facing == "left" ? -1.0f : 1.0f; }

/** The point under the rider's feet in each flying-sword picture, px. */
eng::Vec2 sword_anchor(std::string_view f) {
    if (f == "right") return {112, 37};
    if (f == "left") return {88, 37};
    if (f == "up") return {39, 96};
    return {40, 120};
}

int64_t floor_mod(int64_t v, int64_t n) {
    // The % operator keeps the sign of v: -1 % 4 is -1, which becomes 3 here, so a negative time
    // still picks a valid frame.
    const int64_t r = v % n;
    return r < 0 ? r + n : r;
}

}  // namespace

std::string_view QuilMountPainter::_mount_card(const QuilActor& a) { return a.facing; }

const QuilSpriteStrip* QuilMountPainter::_guarded_strip(std::string_view prefix, std::string_view id,
                                                        std::string_view facing, std::string_view end) {
    // Ids that could never pass the guard are not remembered: a server cannot grow the table with them.
    if (!eng::is_safe_id(id)) return nullptr;
    // The key is joined on the stack and looked up as a view, so finding a remembered path builds
    // no string. A path over 128 bytes gives null and is not remembered.
    char buf[128];
    size_t n = 0;
    for (std::string_view part : {std::string_view("mounts/"), prefix, id, std::string_view("_"), facing, end}) {
        if (n + part.size() > sizeof buf) return nullptr;
        std::memcpy(buf + n, part.data(), part.size());
        n += part.size();
    }
    const std::string_view rel(buf, n);
    // The stored pointers lead into the strip cache and may dangle once its generation changes, so
    // they are dropped before any lookup.
    if (_paths_generation != QuilStrips::generation()) {
        _paths.clear();
        _paths_generation = QuilStrips::generation();
    }
    if (auto it = _paths.find(rel); it != _paths.end()) return it->second;
    const QuilSpriteStrip* found = nullptr;
    const std::string dir = "assets/td/mounts/" + std::string(prefix);
    const std::string suffix = "_" + std::string(facing) + std::string(end);
    // Only a path that passes this check reaches the strip loader. A refused path and an empty
    // strip are both stored as null, so the next call for them ends at the lookup above.
    if (eng::Resources::packaged().guarded_path(dir, id, suffix)) {
        const QuilSpriteStrip& s = QuilStrips::strip(rel);
        if (!s.empty()) found = &s;
    }
    return _paths.emplace(std::string(rel), found).first->second;
}

const QuilSpriteStrip& QuilMountPainter::_mount_strip(const QuilActor& a) {
    const std::string_view f = _mount_card(a);
    // A sword tries the pk_ picture of its phi_kiem id, then the general sword picture for the
    // facing, then the down-facing one. A moving beast tries its _walk strip before the plain one.
    if (a.mount == "sword") {
        if (const auto* s = _guarded_strip("pk_", a.phi_kiem, f, ".png")) return *s;
    }
    if (beast(a.mount) && moving(a.act)) {
        if (const auto* s = _guarded_strip("", a.mount, f, "_walk.png")) return *s;
    }
    if (const auto* s = _guarded_strip("", a.mount, f, ".png")) return *s;
    const auto* s = _guarded_strip("", a.mount, "down", ".png");
    return s ? *s : EMPTY;
}

void QuilMountPainter::_draw_mount(const QuilActor& a, eng::Canvas& c, double alpha) {
    const QuilSpriteStrip& s = _mount_strip(a);
    const bool sword = a.mount == "sword";
    if (s.empty()) {
        if (sword) {
            _draw_flying_sword(a, c, alpha);
        } else {
            _draw_beast_placeholder(a, c, alpha);
        }
        return;
    }
    int frame = 0;
    // The count test also keeps a zero frame count away from the modulus below. A mount that is
    // not moving shows frame 0.
    if (s.frames > 1 && moving(a.act)) {
        // The strip plays at 1.4 times its own rate: at 10 fps and _t = 1 the step is 14, which is
        // frame 2 of 4. Saturating keeps a huge time from overflowing the integer conversion.
        frame = int(floor_mod(eng::saturate_int64(std::floor(a._t * s.fps * 1.4)), s.frames));
    }
    if (sword) {
        _draw_sword_picture(a, c, s, frame, float(alpha));
    } else {
        _draw_beast_picture(a, c, s, frame, float(alpha));
    }
}

void QuilMountPainter::_draw_sword_picture(const QuilActor& a, eng::Canvas& c, const QuilSpriteStrip& s, int frame,
                                           float alpha) {
    const std::string_view f = _mount_card(a);
    const bool horizontal = sideways(f);
    const float lift = float(a.mount_lift());
    // The extra 1.18 stretches the picture across the blade only: in height for side views, in
    // width for the others.
    const eng::Vec2 scale = horizontal ? eng::Vec2{SWORD_SCALE, 1.18f * SWORD_SCALE}
                                       : eng::Vec2{1.18f * SWORD_SCALE, SWORD_SCALE};
    // Side views sit 16 px higher; the glow adds the 16 back and so stays at the lift height.
    const eng::Vec2 feet{0, horizontal ? -lift - 16 : -lift};
    const QuilPhiKiemDef& def = QuilDefs::phi_kiem_def(a.phi_kiem);
    // Clamping holds the glow's opacity between 0.2 and 0.4 of alpha, whatever grade the
    // definition carries.
    const float grade = float(eng::clamp(def.grade, 0, 4));
    QuilShapes::_ellipse(c, feet + eng::Vec2{0, horizontal ? 16.0f : 6.0f}, 84, 16,
                         def.col.with_alpha((0.2f + 0.05f * grade) * alpha));
    const eng::Vec2 anchor = sword_anchor(f);
    // Puts the scaled anchor exactly on feet. Facing right, the picture starts at x = -112 * 0.88
    // = -98.56, so its anchor column lands on x = 0.
    const eng::Vec2 start{feet.x - anchor.x * scale.x, feet.y - anchor.y * scale.y};
    c.texture_rect_region(s.tex, {start.x, start.y, float(s.fw) * scale.x, float(s.fh) * scale.y},
                          {float(frame * s.fw), 0, float(s.fw), float(s.fh)}, WHITE.with_alpha(alpha));
}

void QuilMountPainter::_draw_beast_picture(const QuilActor& a, eng::Canvas& c, const QuilSpriteStrip& s, int frame,
                                           float alpha) {
    // The width is fixed and the height follows the frame's proportions: a 392 by 294 frame is
    // drawn 196 by 147. The max() prevents a division by zero.
    const float height = BEAST_W * float(s.fh) / float(std::max(s.fw, 1));
    const eng::Vec2 feet{0, float(-a.mount_lift()) + 52};
    QuilShapes::_ellipse(c, feet + eng::Vec2{0, -0.32f * height}, 0.46f * BEAST_W, 0.34f * height,
                         BEAST_GLOW.with_alpha(0.16f * alpha));
    c.texture_rect_region(s.tex, {feet.x - BEAST_W / 2, feet.y - height, BEAST_W, height},
                          {float(frame * s.fw), 0, float(s.fw), float(s.fh)}, WHITE.with_alpha(alpha));
}

// The tip leads in the direction faced: facing up, it is 44 px above y and the tail 66 px below.
// The side view is mirrored through side_of and tilts by 7 px, tip higher.
QuilMountPainter::Blade QuilMountPainter::flying_sword_blade(const QuilActor& a) {
    const std::string_view f = a.facing;
    const float y = float(-a.mount_lift()) + (sideways(f) ? 4.0f : 0.0f);
    if (f == "up") return {{0, y - 44}, {0, y + 66}};
    if (f == "down") return {{0, y + 44}, {0, y - 66}};
    const float side = side_of(a);
    return {{67 * side, y - 3}, {-89 * side, y + 4}};
}

void QuilMountPainter::_draw_flying_sword(const QuilActor& a, eng::Canvas& c, double alpha) {
    const float al = float(alpha);
    const float glow = float(0.5 + a.glow_intensity());
    const auto [tip, tail] = flying_sword_blade(a);
    c.line(tail, tip, eng::Color{0.65f, 0.9f, 1.0f, 0.35f * al}, 12.0f + 6.0f * glow, AA);
    const eng::Vec2 mid = tail.lerp(tip, 0.55f);
    // p is perpendicular to the blade. Used at 1.5 times its 8.5 px on either side of mid, it
    // makes the blade 25.5 px across at its widest, and the corners below run round the outline in
    // order.
    const eng::Vec2 d = (tip - tail).normalized(), p = eng::Vec2{-d.y, d.x} * 8.5f;
    const eng::Vec2 blade[4] = {tail, mid + p * 1.5f, tip, mid - p * 1.5f};
    c.convex_polygon(blade, eng::Color{0.9f, 0.95f, 1.0f, al});
    c.circle(tail, 6.0f, eng::Color{0.35f, 0.2f, 0.08f, al});
    c.circle(tail.lerp(tip, 0.16f), 4.0f, GOLD.with_alpha(al));
}

void QuilMountPainter::_draw_beast_placeholder(const QuilActor& a, eng::Canvas& c, double alpha) {
    const float al = float(alpha), t = float(a._t);
    const bool tiger = a.mount == "beast_ho";
    const eng::Color body = tiger ? eng::Color{0.93f, 0.9f, 0.84f, al} : eng::Color{0.2f, 0.2f, 0.26f, al};
    const eng::Color dark = tiger ? eng::Color{0.16f, 0.13f, 0.1f, al} : eng::Color{0.08f, 0.08f, 0.11f, al};
    const float side = side_of(a);
    const bool walking = a.act == "run" || a.act == "walk";
    // gait runs between -1 and 1 and drives both the legs and the body's bob. At rest it is 0 and
    // the body only drifts by 1.5 px; "fly" counts as rest here, unlike in moving().
    const float gait = walking ? std::sin(9.0f * t) : 0.0f;
    const float by = walking ? -34.0f - 3.0f * std::abs(gait) : -34.0f + 1.5f * std::sin(2.4f * t);
    constexpr float LEG_X[4] = {-56, -38, 42, 60};
    for (int i = 0; i < 4; ++i) {
        // Legs 0 and 2 swing against legs 1 and 3, by up to 10 px each way. The feet keep y = -2
        // while the body bobs, so they do not leave the ground.
        const float x = LEG_X[i] * side, swing = gait * 10.0f * side * (i % 2 == 0 ? 1.0f : -1.0f);
        const eng::Color leg = i == 0 || i == 3 ? dark : body;
        const eng::Vec2 foot{x + swing, -2};
        c.line({x, by + 10}, foot, leg, 11.0f, AA);
        c.circle(foot, 5.0f, leg);
    }
    const eng::Vec2 tail0{-76 * side, by - 6};
    const eng::Vec2 tail1 = tail0 + eng::Vec2{-30 * side, -16 + 5 * std::sin(3.4f * t)};
    c.line(tail0, tail1, body, 8.0f, AA);
    c.circle(tail1, 6.0f, dark);
    // Drawn after the legs and tail so that the body lies over them.
    QuilShapes::_ellipse(c, {0, by}, 80, 30, body);
    QuilShapes::_ellipse(c, {0, by - 9}, 70, 22, body.lightened(0.08f));
    if (tiger) {
        for (int i = 0; i < 5; ++i) {
            const float x = (-40.0f + 20.0f * float(i)) * side;
            c.line({x, by - 24}, {x + 6 * side, by + 2}, dark, 4.0f, AA);
        }
    }
    const eng::Vec2 saddle[4] = {{-26, by - 22}, {26, by - 22}, {20, by + 2}, {-20, by + 2}};
    c.convex_polygon(saddle, tiger ? eng::Color{0.62f, 0.16f, 0.14f, al} : eng::Color{0.3f, 0.18f, 0.48f, al});
    c.line(saddle[0], saddle[1], GOLD.with_alpha(al), 3.0f, AA);
    // Head and face.
    const std::string_view f = a.facing;
    const bool up = f == "up", down = f == "down";
    // The head is centred when seen from front or back, and 80 px towards the facing from the
    // side. From behind it sits 28 px lower.
    const float hx = up || down ? 0.0f : 80 * side, hy = up ? by + 6 : by - 22;
    c.circle({hx, hy}, 24.0f, body);
    for (float e : {-1.0f, 1.0f}) {
        const eng::Vec2 ear[3] = {{hx + 13 * e, hy - 14}, {hx + 18 * e, hy - 30}, {hx + 4 * e, hy - 20}};
        c.convex_polygon(ear, body);
        if (tiger) c.line({hx + 6 * e, hy - 18}, {hx + 10 * e, hy - 8}, dark, 3.0f, AA);
    }
    // Seen from behind there is no face to draw. Of the other views, only the front one gets a
    // second eye.
    if (up) return;
    const eng::Vec2 snout = down ? eng::Vec2{hx, hy + 8} : eng::Vec2{hx + 16 * side, hy + 8};
    QuilShapes::_ellipse(c, snout, 12, 8, body.lightened(0.1f));
    c.circle(down ? snout : snout + eng::Vec2{8 * side, 0}, 3.5f, dark);
    const eng::Color eye = tiger ? eng::Color{0.1f, 0.08f, 0.06f, al} : eng::Color{1.0f, 0.3f, 0.22f, al};
    c.circle(down ? eng::Vec2{hx - 8, hy - 4} : eng::Vec2{hx + 8 * side, hy - 4}, 3.2f, eye);
    if (down) c.circle({hx + 8, hy - 4}, 3.2f, eye);
}
