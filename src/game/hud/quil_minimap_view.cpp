/*
 * Keeps a copy of the latest map record and paints it scaled to fit the control. set_data replaces
 * the copy and queues a redraw; draw then takes one scale and one origin and uses them for
 * terrain, marks and player, so these stay aligned. Terrain goes down first and the player last,
 * so the arrowhead is never hidden by a mark. Points that aren't finite are stored as they come
 * and skipped while drawing.
 */
#include "game/hud/quil_minimap_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/render/canvas.h"
#include "engine/ui/style_box.h"
#include "game/ui/quil_style.h"

namespace {

using eng::Color;
using eng::Rect2;
using eng::Vec2;

constexpr Color WATER_EDGE{0.2f, 0.52f, 0.66f, 0.78f};
constexpr Color WATER_SHINE{0.55f, 0.85f, 0.92f, 0.35f};
constexpr Color PLAZA{0.72f, 0.68f, 0.58f, 0.52f};
constexpr Color PLAZA_INNER{0.91f, 0.8f, 0.55f, 0.35f};
constexpr Color ROOF_EDGE{0.3f, 0.16f, 0.1f, 0.55f};
constexpr Color ROOF{0.62f, 0.34f, 0.2f, 0.88f};
constexpr Color RIDGE{0.88f, 0.58f, 0.34f, 0.85f};
constexpr Color OUTLINE{0.91f, 0.75f, 0.38f, 0.55f};
constexpr Color NORTH{0.96f, 0.85f, 0.55f, 0.85f};
constexpr Color ARROW_UNDER{0.05f, 0.12f, 0.06f, 0.9f};
constexpr Color ARROW_OVER{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float NORTH_FROM_RIGHT = 13.0f, NORTH_FROM_TOP = 38.0f;
constexpr float NORTH_SIZE = 10.0f;  /**< px, the regular font */
constexpr float STAR_R = 6.0f;
constexpr float MIN_SIDE = 2.0f;     /**< px a terrain rectangle is made at least */
constexpr float SKIP_SIDE = 0.5f;    /**< px at or under which it is left out */

/** Map sides that are not finite or not above 0 count as 1. */
float side_or_one(float v) { return std::isfinite(v) && v > 0.0f ? v : 1.0f; }

bool finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void diamond(eng::Canvas& c, Vec2 at, float r, Color color) {
    const std::array<Vec2, 4> pts{at + Vec2{0, -r}, at + Vec2{r, 0}, at + Vec2{0, r}, at + Vec2{-r, 0}};
    c.convex_polygon(pts, color);
}

// Ten points 36 degrees apart, starting straight up; even ones lie on the full radius and odd ones
// at 0.45 of it, which makes five tips.
void star(eng::Canvas& c, Vec2 at) {
    std::array<Vec2, 10> pts{};
    for (size_t i = 0; i < pts.size(); ++i) {
        const float r = i % 2 == 0 ? STAR_R : 0.45f * STAR_R;
        pts[i] = at + Vec2::from_angle(-eng::PI / 2.0f + float(i) * eng::PI / 5.0f) * r;
    }
    c.polygon(pts, QuilMinimapView::BOSS);
}

void outline(eng::Canvas& c, Rect2 r, Color color) {
    const std::array<Vec2, 4> pts{r.position(), Vec2{r.x + r.w, r.y}, r.end(), Vec2{r.x, r.y + r.h}};
    c.polyline(pts, color, 1.0f, eng::Antialias::No, eng::PathEnd::Closed);
}

// Draws nothing when terrain_rect gives no rectangle, so callers need not check sizes.
void fill(eng::Canvas& c, Rect2 world, float sc, Vec2 o, float grow, Color color) {
    if (const auto r = QuilMinimapView::terrain_rect(world, sc, o, grow)) c.rect(*r, color);
}

}  // namespace

QuilMinimapView::QuilMinimapView() : eng::Control("minimap_view") { set_pointer_filter(eng::PointerFilter::Ignore); }

void QuilMinimapView::set_data(const QuilMinimap& m) {
    // Both sides must stay above 0 because scale divides by them.
    _w = side_or_one(m.map_w);
    _h = side_or_one(m.map_h);
    _self = m.self;
    // A facing that isn't finite becomes a quarter turn, which points down the screen as y grows
    // downwards.
    _facing = std::isfinite(m.facing_ang) ? m.facing_ang : eng::PI / 2.0f;
    // Clearing keeps the capacity, so refilling allocates only when there are more bosses than
    // before.
    _bosses.clear();
    for (const QuilMonsterSnapshot& s : m.monsters) {
        if (s.boss) _bosses.push_back(s.pos);
    }
    _portals.clear();
    // Portals come as JSON: anything but an array leaves the list empty, and a missing coordinate
    // counts as 0.
    if (m.portals.is_array()) {
        for (const eng::Json& p : m.portals) _portals.push_back({eng::read_float(p, "x", 0.0f), eng::read_float(p, "y", 0.0f)});
    }
    _npcs.assign(m.npcs.begin(), m.npcs.end());
    // Assigning keeps the vectors' room, so a warm frame copies without allocating.
    _terrain.paths.assign(m.terrain.paths.begin(), m.terrain.paths.end());
    _terrain.water.assign(m.terrain.water.begin(), m.terrain.water.end());
    _terrain.buildings.assign(m.terrain.buildings.begin(), m.terrain.buildings.end());
    _terrain.plaza = m.terrain.plaza;
    _terrain.base_col = m.terrain.base_col;
    _terrain.path_col = m.terrain.path_col;
    queue_redraw();
}

Color QuilMinimapView::ground_color(Color base) {
    return base.darkened(0.3f).lerp(GROUND_TINT, 0.35f).with_alpha(0.56f);
}

Color QuilMinimapView::path_top_color(Color path) { return path.lightened(0.16f).with_alpha(0.68f); }

std::optional<Rect2> QuilMinimapView::terrain_rect(Rect2 world, float sc, Vec2 origin, float grow) {
    Rect2 r{origin + world.position() * sc, world.size() * sc};
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return std::nullopt;
    // The centre is taken before widening, so a thin rectangle grows evenly to both sides and
    // stays in place.
    const Vec2 c = r.center();
    r.w = std::max(r.w, MIN_SIDE);
    r.h = std::max(r.h, MIN_SIDE);
    // Example: a 10 by 100 strip at scale 0.086 is 0.86 by 8.6 px and is widened to 2 by 8.6.
    // Grown by 1.5 it draws 5 px wide; shrunk by 1.5 its width would be -1, so it is left out and
    // thin water shows its edge colour alone.
    r = Rect2{c - r.size() * 0.5f, r.size()}.grown(grow);
    if (r.w <= SKIP_SIDE || r.h <= SKIP_SIDE) return std::nullopt;
    return r;
}

// The smaller ratio, so the whole map fits: 2560 by 1792 in 220 by 160 gives min(0.0859, 0.0893) =
// 0.0859.
float QuilMinimapView::scale() const { return std::min(size().x / _w, size().y / _h); }

// Half of the room left over: in that example the map is 220 by 154 px and starts at (0, 3).
Vec2 QuilMinimapView::origin() const { return (size() - Vec2{_w, _h} * scale()) * 0.5f; }

void QuilMinimapView::draw(eng::Canvas& c) {
    eng::StyleBox::flat(PANE).set_radius(RADIUS).draw(c, local_rect());
    const float sc = scale();
    const Vec2 o = origin();
    const Rect2 map{o, Vec2{_w, _h} * sc};
    // The ground is translucent, so the pane painted before it shows through.
    c.rect(map, ground_color(_terrain.base_col));
    draw_terrain(c, sc, o);
    // Drawn after the terrain, so shapes reaching the map's border don't cover its outline.
    outline(c, map, OUTLINE);
    outline(c, local_rect(), OUTLINE.with_alpha(0.38f));
    draw_north(c);
    for (Vec2 p : _portals) {
        if (!finite(p)) continue;
        diamond(c, o + p * sc, 5.0f, PORTAL);
        // The smaller gold diamond leaves a rim of the portal colour around it.
        diamond(c, o + p * sc, 3.0f, QuilStyle::GOLD);
    }
    for (Vec2 p : _bosses) {
        if (finite(p)) star(c, o + p * sc);
    }
    if (finite(_self)) draw_player(c, o + _self * sc);
}

void QuilMinimapView::draw_terrain(eng::Canvas& c, float sc, Vec2 o) const {
    const QuilMinimapTerrain& t = _terrain;
    for (const Rect2& r : t.water) {
        // The grown rectangle makes the rim; the shrunk one lightens the middle over it.
        fill(c, r, sc, o, 1.5f, WATER_EDGE);
        fill(c, r, sc, o, -1.5f, WATER_SHINE);
    }
    // Every path gets its wide, faint pass before any gets its top pass. In a single loop, the
    // edge of a later path would be painted across the top of an earlier one where they cross.
    for (const Rect2& r : t.paths) fill(c, r, sc, o, 2.5f, t.path_col.with_alpha(0.3f));
    for (const Rect2& r : t.paths) fill(c, r, sc, o, 0.0f, path_top_color(t.path_col));
    // A zero side means no plaza; without this test terrain_rect would widen it to 2 px and draw a
    // speck.
    if (t.plaza.w != 0.0f && t.plaza.h != 0.0f) {
        fill(c, t.plaza, sc, o, 0.0f, PLAZA);
        fill(c, t.plaza, sc, o, -2.0f, PLAZA_INNER);
    }
    for (const Rect2& r : t.buildings) {
        fill(c, r, sc, o, 1.0f, ROOF_EDGE);
        fill(c, r, sc, o, -0.8f, ROOF);
        // The ridge is placed on the rectangle without growth, through its middle and 1 px short
        // of each end.
        if (const auto b = terrain_rect(r, sc, o, 0.0f)) {
            const float y = b->center().y;
            c.line({b->x + 1.0f, y}, {b->x + b->w - 1.0f, y}, RIDGE, 1.2f, eng::Antialias::Yes);
        }
    }
}

void QuilMinimapView::draw_north(eng::Canvas& c) {
    // Measured from the view's corner and not from the map, so the mark stays put whatever the
    // map's shape.
    const Vec2 at{size().x - NORTH_FROM_RIGHT, NORTH_FROM_TOP};
    diamond(c, at + Vec2{0, -4}, 4.5f, NORTH);
    const eng::Font f = font(QuilStyle::REGULAR_ROLE, NORTH_SIZE);
    // Negative means not yet measured; the width is then kept for later draws.
    if (_north_w < 0.0f) _north_w = measure_text(f, "B");
    // The letter's cap top sits just under the diamond's lower corner.
    c.text(f, {std::round(at.x - _north_w * 0.5f), at.y + 8.0f}, "B", NORTH);
}

void QuilMinimapView::draw_player(eng::Canvas& c, Vec2 at) const {
    // d points along the facing and n is d turned a quarter, so the arrowhead is laid out in its
    // own axes and turns with the player.
    const Vec2 d = Vec2::from_angle(_facing), n{-d.y, d.x};
    // Tip 8 px ahead, two barbs 5 px behind, and between them a notch only 2 px behind, so the
    // shape is concave and needs polygon rather than convex_polygon.
    const std::array<Vec2, 4> pts{at + d * 8.0f, at - d * 5.0f + n * 4.5f, at - d * 2.0f, at - d * 5.0f - n * 4.5f};
    c.polygon(pts, ARROW);
    // The wider dark line goes first; 0.6 px of it stays visible on each side of the white one.
    c.polyline(pts, ARROW_UNDER, 2.6f, eng::Antialias::Yes, eng::PathEnd::Closed);
    c.polyline(pts, ARROW_OVER, 1.4f, eng::Antialias::Yes, eng::PathEnd::Closed);
}
