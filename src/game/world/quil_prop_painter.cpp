/*
 * Paints one prop with the canvas origin at its foot, sizing nearly everything as a fraction of
 * the height h. _draw_prop runs the sequence: the planter's back half, the picture lookup, then
 * either the drawn shapes or a shadow, the swayed picture, the planter's front half and the glow.
 * That order is the layering, since later calls paint over earlier ones. The kind tables at the
 * top steer shadow, sway and planter crop by name, while lookup results stay in _prop_tex_cache
 * between frames.
 */
#include "game/world/quil_prop_painter.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "game/ui/quil_style.h"
#include "game/world/quil_shapes.h"

namespace {

using eng::Color;
using eng::Rect2;
using eng::Vec2;

constexpr std::string_view TREES[] = {"tree",   "pine",      "cherry_tree", "peach_tree",
                                      "spirit_tree", "banyan", "snow_pine",   "dead_tree"};
constexpr std::string_view SWAYING[] = {"tree",   "pine",      "cherry_tree", "peach_tree", "spirit_tree",
                                        "banyan", "snow_pine", "bush",        "bamboo"};
constexpr std::string_view SHADOWED[] = {"tree",        "pine",   "cherry_tree", "peach_tree", "spirit_tree",
                                         "banyan",      "stall",  "sect_hall",   "tea_house",  "forge_shed"};

struct Alias {
    std::string_view kind, picture;
};
// Tried only after both direct file names have failed. The alias changes the picture alone:
// shadow, sway and glow still go by the original kind.
constexpr Alias ALIASES[] = {{"house", "house_a"}, {"sign", "inn_signpost"}, {"fence", "fence_h"}, {"banner", "banner_sect"}};

// Matches whole names, so a variant such as "tree_b" has to be listed itself. N is deduced from
// the array, which lets a table grow without a count to update.
template <size_t N>
bool among(std::string_view kind, const std::string_view (&list)[N]) {
    for (std::string_view k : list) {
        if (k == kind) return true;
    }
    return false;
}

// The prefix test takes in every house variant, such as "house_a"; the other kinds must match an
// entry exactly.
bool has_shadow(std::string_view kind) { return kind.starts_with("house") || among(kind, SHADOWED); }

eng::Texture picture(std::string_view name) {
    return QuilStyle::tex("assets/td/props/" + std::string(name) + ".png");
}

// ---- the drawn shapes, one function per kind ------------------------------------------------

constexpr Color TRUNK{0.36f, 0.23f, 0.12f};
constexpr Color POLE{0.3f, 0.19f, 0.1f};
constexpr Color ROOF{0.55f, 0.3f, 0.16f};

void house(eng::Canvas& c, float h) {
    // For h = 200 the walls are 230 wide and 124 high, and the roof fills the remaining 76. Door
    // and windows keep fixed pixel widths, so they look relatively larger on a small house.
    const float w = 1.15f * h;
    c.rect({-w / 2, -0.62f * h, w, 0.62f * h}, {0.88f, 0.78f, 0.62f});
    const Vec2 roof[4] = {{-0.62f * w, -0.62f * h}, {0.62f * w, -0.62f * h}, {0.34f * w, -h}, {-0.34f * w, -h}};
    c.convex_polygon(roof, ROOF);
    c.rect({-16, -0.42f * h, 32, 0.42f * h}, {0.34f, 0.2f, 0.1f});
    const Color lit{1.0f, 0.88f, 0.55f};
    c.rect({-0.38f * w, -0.52f * h, 30, 30}, lit);
    c.rect({0.38f * w - 30, -0.52f * h, 30, 30}, lit);
}

void tree(eng::Canvas& c, float h, bool pine) {
    c.rect({-7, -0.42f * h, 14, 0.42f * h}, TRUNK);
    if (pine) {
        for (int i = 0; i < 3; ++i) {
            // The three tiers start at 0.34h, 0.56h and 0.78h above the foot with half widths
            // 0.23h, 0.175h and 0.12h. Each is 0.34h tall, so it overlaps the next one, and the
            // last tip ends at 1.12h, above the nominal height.
            const float base = -h * (0.34f + 0.22f * i), half = h * (0.46f - 0.11f * i) / 2;
            const Vec2 tri[3] = {{-half, base}, {half, base}, {0, base - 0.34f * h}};
            c.convex_polygon(tri, {0.16f, 0.38f, 0.22f});
        }
        return;
    }
    c.circle({0, -0.72f * h}, 0.3f * h, {0.24f, 0.52f, 0.26f});
    c.circle({-0.2f * h, -0.56f * h}, 0.21f * h, {0.29f, 0.58f, 0.3f});
    c.circle({0.2f * h, -0.56f * h}, 0.21f * h, {0.27f, 0.55f, 0.28f});
}

void stall(eng::Canvas& c, float h) {
    const float w = 1.25f * h;
    c.rect({-w / 2, -0.45f * h, w, 0.45f * h}, {0.52f, 0.36f, 0.2f});
    const Vec2 awning[4] = {{-0.58f * w, -0.72f * h}, {0.58f * w, -0.72f * h}, {0.4f * w, -h}, {-0.4f * w, -h}};
    c.convex_polygon(awning, {0.72f, 0.3f, 0.2f});
    c.rect({-0.42f * w, -0.62f * h, 0.84f * w, 10}, {0.96f, 0.8f, 0.45f});
}

void well(eng::Canvas& c, float h) {
    c.circle({0, -0.3f * h}, 0.42f * h, {0.55f, 0.52f, 0.48f});
    c.circle({0, -0.34f * h}, 0.3f * h, {0.16f, 0.34f, 0.48f});
    c.rect({-0.44f * h, -h, 8, 0.62f * h}, TRUNK);
    c.rect({0.44f * h - 8, -h, 8, 0.62f * h}, TRUNK);
    const Vec2 roof[3] = {{-0.58f * h, -0.92f * h}, {0.58f * h, -0.92f * h}, {0, -1.18f * h}};
    c.convex_polygon(roof, ROOF);
}

void lantern(eng::Canvas& c, float h) {
    c.rect({-4, -h, 8, h}, POLE);
    // The translucent halo goes down before the lamp box, which then covers its middle and stays
    // crisp.
    c.circle({0, -0.88f * h}, 0.3f * h, {1.0f, 0.78f, 0.35f, 0.25f});
    c.rect({-13, -h, 26, 34}, {1.0f, 0.82f, 0.42f});
    c.rect({-16, -h - 6, 32, 8}, {0.45f, 0.16f, 0.1f});
}

void rock(eng::Canvas& c, float h) {
    const Vec2 body[5] = {{-0.42f * h, 0}, {-0.3f * h, -0.62f * h}, {0, -h}, {0.34f * h, -0.7f * h}, {0.42f * h, 0}};
    c.convex_polygon(body, {0.52f, 0.5f, 0.48f});
    // The shaded side reuses the body's right-hand corners; move a corner in both lists or the
    // outline and the shade come apart.
    const Vec2 face[4] = {{0, -h}, {0.34f * h, -0.7f * h}, {0.42f * h, 0}, {0, 0}};
    c.convex_polygon(face, {0.44f, 0.42f, 0.4f});
}

void crystal(eng::Canvas& c, float h) {
    const Color blue{0.55f, 0.85f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        // i % 2 lifts only the middle shard: the tips stand at 0.65h, 0.83h and 0.65h. Centres
        // 0.24h apart with half widths of 0.13h make neighbouring shards overlap slightly at the
        // base.
        const float x = float(i - 1) * 0.24f * h, tip = h * (0.65f + 0.18f * float(i % 2));
        const Vec2 shard[3] = {{x - 0.13f * h, 0}, {x, -tip}, {x + 0.13f * h, 0}};
        c.convex_polygon(shard, blue.with_alpha(0.85f));
    }
    c.circle({0, -0.4f * h}, 0.42f * h, blue.with_alpha(0.14f));
}

void banner(eng::Canvas& c, float h) {
    c.rect({-4, -h, 8, h}, POLE);
    c.rect({4, -h, 0.42f * h, 0.62f * h}, {0.62f, 0.2f, 0.14f});
    c.rect({4, -h, 0.42f * h, 8}, QuilStyle::GOLD);
}

void gate(eng::Canvas& c, float h) {
    const Color post{0.42f, 0.26f, 0.14f};
    c.rect({-0.55f * h, -h, 16, h}, post);
    c.rect({0.55f * h - 16, -h, 16, h}, post);
    c.rect({-0.72f * h, -h - 18, 1.44f * h, 20}, ROOF);
    c.rect({-0.4f * h, -h + 26, 0.8f * h, 34}, {0.2f, 0.12f, 0.06f});
}

void fence(eng::Canvas& c, float h) {
    // Post centres run from -0.85h to 0.83h in steps of 0.42h, and 4.5 is half a post's width. The
    // rails reach 0.9h to both sides, just past the outer posts.
    for (int i = 0; i < 5; ++i) c.rect({-0.85f * h + 0.42f * h * float(i) - 4.5f, -h, 9, h}, {0.55f, 0.42f, 0.24f});
    for (float y : {-0.72f * h, -0.36f * h}) c.rect({-0.9f * h, y - 4, 1.8f * h, 8}, {0.62f, 0.48f, 0.28f});
}

void sign(eng::Canvas& c, float h) {
    c.rect({-4, -h, 8, h}, TRUNK);
    const Rect2 board{-0.42f * h, -h, 0.84f * h, 0.42f * h};
    c.rect(board, {0.66f, 0.5f, 0.3f});
    c.rect(board, QuilStyle::GOLD_DIM, eng::RectStyle::Outline, 3.0f);
}

void flowers(eng::Canvas& c, float h) {
    constexpr Color petals[3] = {{1, 0.55f, 0.65f}, {1, 0.85f, 0.4f}, {0.85f, 0.65f, 1.0f}};
    for (int i = 0; i < 7; ++i) {
        // Sine and cosine of the index give a scattered look that is identical in every frame,
        // with no random state. The absolute value keeps the blossom centres between the foot and
        // 0.5h above it.
        c.circle({0.42f * h * std::sin(2.4f * i), -0.5f * h * std::abs(std::cos(1.9f * i))}, 7, petals[i % 3]);
    }
}

}  // namespace

bool QuilPropPainter::is_tree(std::string_view kind) { return among(kind, TREES); }

// The two waves add up to at most 0.019 radians, about 1.1 degrees. The phase sets plants swaying
// out of step, and the sum is taken in double so that a large clock value keeps its precision.
// Kinds that don't sway get exactly 0, which _draw_prop tests for.
float QuilPropPainter::sway_angle(std::string_view kind, float phase, double t) {
    if (!among(kind, SWAYING)) return 0.0f;
    return float(0.014 * std::sin(1.15 * t + phase) + 0.005 * std::sin(2.3 * t + 1.7 * phase));
}

eng::Texture QuilPropPainter::_prop_tex(std::string_view kind) {
    // The map's transparent hash lets the view be looked up directly; a string is built only on a
    // miss.
    if (auto it = _prop_tex_cache.find(kind); it != _prop_tex_cache.end()) return it->second;
    eng::Texture t = picture(kind);
    if (!t.valid()) t = picture("prop_" + std::string(kind));
    // "sign" is tried as sign.png, then prop_sign.png, then inn_signpost.png. The validity test
    // inside the loop keeps an alias from replacing a picture already found.
    for (const Alias& a : ALIASES) {
        if (!t.valid() && a.kind == kind) t = picture(a.picture);
    }
    // Failed lookups are stored too, otherwise a kind without a picture would repeat the whole
    // search each frame. A picture added while the program runs therefore isn't noticed by this
    // painter.
    _prop_tex_cache.emplace(std::string(kind), t);
    return t;
}

void QuilPropPainter::_draw_prop(eng::Canvas& c, std::string_view kind, float h, float phase, bool planter, double t) {
    if (!std::isfinite(h) || !std::isfinite(phase)) return;
    if (planter) _draw_planter(c, kind, h);
    // Leaves before the picture lookup, so a picture named for the campfire would not be used.
    if (kind == "campfire") {
        _draw_campfire(c, h, phase, t);
        return;
    }
    const eng::Texture tex = _prop_tex(kind);
    if (!tex.valid()) {
        _draw_shapes(c, kind, h);  // over the planter's back half; drawn shapes get no front rim
        return;
    }
    // The width follows the picture's proportions; the max keeps a zero height from dividing.
    const float w = h * float(tex.width) / float(std::max(tex.height, 1));
    // Painted before the sway transform is set, so the shadow lies still while the plant moves. In
    // a planter the ring and soil take its place.
    if (!planter && has_shadow(kind)) QuilShapes::ellipse_n(c, 24, {0, -2}, 0.46f * w, 0.055f * h, {0, 0, 0, 0.22f});
    // A tree of h = 200 with a picture 400 high shows its top 330 rows, drawn from -200 to -11.
    // That lower edge, 0.055h above the foot, is where the soil mound of _draw_planter_front peaks
    // for middling heights, so change both together.
    const float crop = planter ? (is_tree(kind) ? 0.175f : 0.06f) : 0.0f;
    const Rect2 src{0, 0, float(tex.width), float(tex.height) * (1.0f - crop)};
    const Rect2 dst{-w / 2, -h, w, planter ? 0.945f * h : h};
    const float angle = sway_angle(kind, phase, t);
    // The rotation turns about the origin, which is the foot, so the plant leans without sliding
    // over the ground.
    if (angle != 0.0f) c.set_transform_matrix(eng::Affine2::rotation(angle));
    c.texture_rect_region(tex, dst, src);
    // Without this the planter's front half and the glow would lean along with the picture.
    c.reset_transform();
    if (planter) _draw_planter_front(c, kind, h);
    if (kind == "lantern" || kind == "festival_lantern") {
        // Two waves of unrelated speed make an uneven flicker, with alpha staying between 0.08 and
        // 0.24. Only pictures get this pulse; the drawn lantern has a steady halo of its own.
        const double a = 0.16 + 0.05 * std::sin(7 * t + phase) + 0.03 * std::sin(13 * t + 2 * phase);
        c.circle({0, -0.82f * h}, 0.34f * h, {1.0f, 0.78f, 0.38f, float(a)});
    } else if (kind == "crystal") {
        c.circle({0, -0.45f * h}, 0.46f * h, {0.55f, 0.85f, 1.0f, float(0.1 + 0.05 * std::sin(2 * t + phase))});
    }
}

// Names must match exactly here, and of the trees only "tree" and "pine" have shapes: a
// cherry_tree whose picture is absent becomes the disc.
void QuilPropPainter::_draw_shapes(eng::Canvas& c, std::string_view kind, float h) {
    if (kind == "house") return house(c, h);
    if (kind == "tree" || kind == "pine") return tree(c, h, kind == "pine");
    if (kind == "stall") return stall(c, h);
    if (kind == "well") return well(c, h);
    if (kind == "lantern") return lantern(c, h);
    if (kind == "rock") return rock(c, h);
    if (kind == "crystal") return crystal(c, h);
    if (kind == "banner") return banner(c, h);
    if (kind == "gate") return gate(c, h);
    if (kind == "fence") return fence(c, h);
    if (kind == "sign") return sign(c, h);
    if (kind == "flowers") return flowers(c, h);
    c.circle({0, -0.5f * h}, 0.4f * h, {0.4f, 0.5f, 0.35f});
}
