/*
 * Paints terrain by covering the view with 64 px cells and choosing a picture for each.
 * _draw_ground fixes the order, and as later layers cover earlier ones, that order is part of the
 * result. The base puts one solid tile in each cell, while a region tests the cell's four corners
 * and turns the answers into a tile number, so neighbouring cells agree along their shared edge.
 * _union and _corners are scratch that is refilled before use; _union is also rebuilt by the road
 * edges, so no span over it may be used after that call.
 */
#include "game/world/quil_ground_painter.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "game/world/quil_world.h"

namespace {

constexpr float CELL = QuilGroundPainter::CELL;
constexpr float HALF_TILE = QuilGroundPainter::TILE_SIDE * 0.5f;
constexpr eng::Color BORDER{0.1f, 0.06f, 0.03f, 0.9f};
constexpr eng::Color SAFE_TINT{1.0f, 0.86f, 0.55f, 0.05f};
constexpr eng::Color WILD_TINT{0.45f, 0.6f, 0.9f, 0.05f};
constexpr eng::Color DUSK_TINT{0.3f, 0.4f, 0.8f, 0.1f};
constexpr std::string_view WATER_SET = "water_grass";

bool has_size(eng::Rect2 r) { return r.w > 0 && r.h > 0; }

// Converting a double outside int's range is undefined, so the value is clamped first and NaN or
// infinity becomes 0.
int index_of(double v) { return std::isfinite(v) ? int(eng::clamp(v, -1.0e9, 1.0e9)) : 0; }

/** The mood over the whole view: dusk on the opening and secret maps, warm where it is safe. */
eng::Color mood_of(const QuilWorld& w) {
    const std::string_view id = w.map_id_view();
    if (id == "intro" || id == "map2" || id == "bicanh") return DUSK_TINT;
    return w.safe ? SAFE_TINT : WILD_TINT;
}

}  // namespace

void QuilGroundPainter::_draw_ground(const QuilWorld& w, eng::Canvas& c) {
    const QuilMapLayout& l = w._layout;
    const eng::Rect2 view = w.ground_view_rect();
    // The base is cut to the map, so this backdrop is what shows where the view reaches past the
    // edge.
    c.rect(view, l.gcol.darkened(0.45f));
    _fill_base(w, c, view, l.wang, l.base);
    _draw_grass_tufts(w, c);
    _union.assign(l.paths.begin(), l.paths.end());
    if (has_size(l.plaza)) _union.push_back(l.plaza);
    const float path_inset = l.road_crisp ? 10.0f : 32.0f;
    // Each road also counts the corners inside the other roads and the plaza, so crossings merge
    // without a border. Cells shared by two roads get the same tile from either call.
    for (const eng::Rect2& p : l.paths) _wang_rect(w, c, view, p, l.path_wang, l.path_side, path_inset, _union);
    if (has_size(l.plaza)) _wang_rect(w, c, view, l.plaza, l.plaza_wang, l.plaza_side, 32.0f, l.paths);
    if (l.road_crisp) _draw_road_edges(w, c, view, l.paths, l.plaza);
    for (const eng::Rect2& wr : l.water) {
        _wang_rect(w, c, view, wr, WATER_SET, 0, 32.0f);
        // _wang_rect clips to the view by itself, but the water life draws the whole pond, hence
        // the test here.
        if (wr.intersects(view)) _draw_water_life(w, c, wr);
    }
    c.rect({0, 0, float(w.map_w), float(w.map_h)}, BORDER, eng::RectStyle::Outline, 6.0f);
    // The tint comes before the portals and marks, so they keep their full colours.
    c.rect(view, mood_of(w));
    _draw_portals(w, c);
    _draw_route_marker(w, c);
    _draw_quest_marks(w, c);
}

QuilGroundPainter::CellRange QuilGroundPainter::cells_over(eng::Rect2 r, float cell) {
    // The end is exclusive: x = 100 and w = 100 with 64 px cells give 1 and 4, so columns 1 to 3.
    // The sum is made in double to avoid rounding in float.
    return {index_of(std::floor(r.x / cell)), index_of(std::ceil((double(r.x) + r.w) / cell)),
            index_of(std::floor(r.y / cell)), index_of(std::ceil((double(r.y) + r.h) / cell))};
}

int QuilGroundPainter::trunc_cell(double v, double cell) { return index_of(std::trunc(v / cell)); }

int QuilGroundPainter::tile_variation(int cx, int cy) {
    const double h = QuilWorld::_hash2(3.0 * cx + 17.0, 5.0 * cy + 29.0);
    // The modulo folds a hash of exactly 1 back to 0; a hash of 0.6 gives 4, mirrored without a
    // turn.
    return int(std::floor(h * 8.0)) % 8;
}

// Turned first, then mirrored: a mirror after a turn by a is the mirrored picture turned by -a.
void QuilGroundPainter::_draw_tile_mirrored(eng::Canvas& c, eng::Texture tex, int cx, int cy) {
    if (!tex.valid()) return;
    const int v = tile_variation(cx, cy);
    const eng::Vec2 centre{CELL * float(cx) + 32.0f, CELL * float(cy) + 32.0f};
    // The square is centred on the origin, so the matrix turns it about its own middle before
    // moving it to the cell.
    const eng::Rect2 square{-HALF_TILE, -HALF_TILE, TILE_SIDE, TILE_SIDE};
    if (v == 0) {  // most common case without a transform of its own
        c.texture_rect(tex, {centre.x - HALF_TILE, centre.y - HALF_TILE, TILE_SIDE, TILE_SIDE});
        return;
    }
    const bool mirrored = v >= 4;
    const float turn = float(v % 4) * eng::PI * 0.5f;
    const float w = float(tex.width), h = float(tex.height);
    c.set_transform_matrix(eng::Affine2::translation(centre) * eng::Affine2::rotation(mirrored ? -turn : turn));
    // A source rectangle that starts at the right edge with negative width reads the picture
    // mirrored.
    c.texture_rect_region(tex, square, mirrored ? eng::Rect2{w, 0, -w, h} : eng::Rect2{0, 0, w, h});
    c.reset_transform();
}

void QuilGroundPainter::_fill_base(const QuilWorld& w, eng::Canvas& c, eng::Rect2 view, std::string_view set,
                                   int side) {
    const eng::Texture solid = tiles._wang_tex(set, side == 1 ? QuilWangTiles::SOLID_1 : QuilWangTiles::SOLID_0);
    const eng::Rect2 r = eng::Rect2{0, 0, float(w.map_w), float(w.map_h)}.intersection(view);
    if (!has_size(r)) return;
    // Without the picture the flat colour stands in for the tiles, and the soft patches are left
    // out too.
    if (!solid.valid()) {
        c.rect(r, FLAT_GROUND);
        return;
    }
    const CellRange cr = cells_over(r, CELL);
    for (int cy = cr.y0; cy < cr.y1; ++cy)
        for (int cx = cr.x0; cx < cr.x1; ++cx) _draw_tile_mirrored(c, solid, cx, cy);
    // Patch cells are cut toward zero, left of the map's edge too: the range is one wider there.
    const int px0 = trunc_cell(view.x, 256) - 1, px1 = trunc_cell(double(view.x) + view.w, 256);
    const int py0 = trunc_cell(view.y, 256) - 1, py1 = trunc_cell(double(view.y) + view.h, 256);
    Patch p;
    for (int py = py0; py <= py1; ++py)
        for (int px = px0; px <= px1; ++px) {
            if (soft_patch(px, py, w.map_w, w.map_h, p)) c.circle(p.centre, p.radius, p.color);
        }
}

bool QuilGroundPainter::soft_patch(int px, int py, double map_w, double map_h, Patch& out) {
    const double h1 = QuilWorld::_hash2(3.0 * px + 11.0, 7.0 * py + 5.0);
    const double h2 = QuilWorld::_hash2(13.0 * px + 2.0, 17.0 * py + 9.0);
    const double x = 256.0 * px + 64.0 + 128.0 * h1, y = 256.0 * py + 64.0 + 128.0 * h2;
    // Tested before out is written, so the caller's patch is unchanged on false.
    if (x < 0 || y < 0 || x > map_w || y > map_h) return false;
    out.centre = {float(x), float(y)};
    out.radius = float(80.0 + 90.0 * h2);
    // h1 also sets x, so light patches have their centre in the right half of their cell and dark
    // ones in the left half or on the middle.
    out.color = h1 > 0.5 ? eng::Color{1.0f, 1.0f, 0.85f, 0.045f} : eng::Color{0.0f, 0.15f, 0.0f, 0.05f};
    return true;
}

bool QuilGroundPainter::_in_rect_inset(eng::Vec2 p, eng::Rect2 r, float inset) {
    // A rectangle narrower than twice the inset holds no point at all: 60 px with an inset of 32
    // would need x >= 32 and x <= 28.
    return r.x + inset <= p.x && p.x <= r.x + r.w - inset && r.y + inset <= p.y && p.y <= r.y + r.h - inset;
}

void QuilGroundPainter::_wang_rect(const QuilWorld& w, eng::Canvas& c, eng::Rect2 view, eng::Rect2 rect,
                                   std::string_view set, int inside, float inset,
                                   std::span<const eng::Rect2> union_rects) {
    // One cell more on each side, since transition tiles can reach past the rectangle.
    const eng::Rect2 area = rect.grown(CELL).intersection(view);
    if (!has_size(area)) return;
    const QuilMapLayout& l = w._layout;
    // No grass borders on an all-stone map.
    const bool all_inside = set == "grass_stone" && inside == 1 && l.wang == "grass_stone" && l.base == 1;
    auto counts = [&](eng::Vec2 p) {
        if (all_inside || _in_rect_inset(p, rect, inset)) return true;
        for (const eng::Rect2& u : union_rects) {
            if (_in_rect_inset(p, u, inset)) return true;
        }
        return false;
    };
    const int in_bits = inside == 1 ? 15 : 0;  // a corner inside shows the inside side
    const int solid_inside = in_bits, solid_outside = 15 - in_bits;
    const CellRange cr = cells_over(area, CELL);
    // Each grid point is shared by four cells: test it once.
    const size_t cols = size_t(cr.x1 - cr.x0) + 1, rows = size_t(cr.y1 - cr.y0) + 1;
    // There is one more grid point than cells each way. Old values may survive the resize, but the
    // loop below writes each entry.
    _corners.resize(cols * rows);
    for (size_t j = 0; j < rows; ++j)
        for (size_t i = 0; i < cols; ++i) {
            _corners[j * cols + i] = counts({CELL * float(cr.x0 + int(i)), CELL * float(cr.y0 + int(j))});
        }
    for (int cy = cr.y0; cy < cr.y1; ++cy)
        for (int cx = cr.x0; cx < cr.x1; ++cx) {
            const uint8_t* top = &_corners[size_t(cy - cr.y0) * cols + size_t(cx - cr.x0)];
            const uint8_t* bottom = top + cols;
            const int mask = (top[0] ? 8 : 0) | (top[1] ? 4 : 0) | (bottom[0] ? 2 : 0) | (bottom[1] ? 1 : 0);
            // Bits say which corners show side 1. With only the upper left corner inside, mask is
            // 8: inside == 1 gives 8, and inside == 0 gives 7, the other three corners.
            const int bits = (mask & in_bits) | (~mask & 15 & solid_outside);
            if (bits == solid_outside) continue;  // the base shows through
            const eng::Texture t = tiles._wang_tex(set, bits);
            // Only the solid tile may be turned or mirrored; a transition tile must keep its
            // corners where the neighbours expect them.
            if (bits == solid_inside) {
                _draw_tile_mirrored(c, t, cx, cy);
            } else if (t.valid()) {
                c.texture_rect(t, {CELL * float(cx) - 0.7f, CELL * float(cy) - 0.7f, TILE_SIDE, TILE_SIDE});
            }
        }
}
