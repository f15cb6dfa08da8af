#pragma once
// The ground of the world view, drawn every frame onto its ground layer, back to front:
// backdrop, base terrain, grass tufts, roads, plaza, road edges, ponds with their water life,
// the map's border, the mood tint, portals with signboards, the route marker and the quest marks.
//
// Only what meets the view grown by a margin is drawn, and every variation (a tile's turn, a
// tuft, a pebble) comes from hashes of cell indexes, so panning never makes anything flicker and
// nothing of the picture is kept between frames. What is kept: the tile pictures, the signboards'
// texts and widths (made again only when the map or the player's level changes) and the route
// label's width, so a frame allocates nothing.
//
// Members by file:
//   quil_ground_painter.cpp  the order, base terrain, terrain regions, tiles
//   quil_ground_details.cpp  grass tufts, road edges, water life
//   quil_ground_signs.cpp    portals with signboards, the route marker, the quest marks
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "game/world/quil_wang_tiles.h"

namespace eng {
class Canvas;
class Gui;
}
class QuilWorld;

class QuilGroundPainter {
public:
    static constexpr float CELL = 64.0f;        /**< px: one tile */
    static constexpr float TILE_SIDE = 65.4f;   /**< px: neighbours overlap by 0.7 px, so no seam shows */
    static constexpr float VIEW_MARGIN = 80.0f; /**< px beyond the visible area that is drawn */
    static constexpr eng::Color FLAT_GROUND{0.36f, 0.55f, 0.28f};  /**< the base without its picture */

    /** Cell indexes [x0, x1) x [y0, y1) over a rectangle: floor of its start, ceil of its end. */
    struct CellRange {
        int x0, x1, y0, y1;
    };
    static CellRange cells_over(eng::Rect2 r, float cell);
    /** A coordinate's cell index cut toward zero, kept within ±1e9 so odd sizes stay defined. */
    static int trunc_cell(double v, double cell);

    /** Draws the whole ground of w onto its ground layer's canvas. */
    void _draw_ground(const QuilWorld& w, eng::Canvas& c);

    // ---- base terrain and regions (quil_ground_painter.cpp) ----------------------------------
    /** The hashed variation of cell (cx, cy): 0..7; turned (v mod 4) x 90°, mirrored when v >= 4. */
    static int tile_variation(int cx, int cy);
    /** One solid tile in a cell with its turn and mirror about the cell's centre. */
    static void _draw_tile_mirrored(eng::Canvas& c, eng::Texture tex, int cx, int cy);
    void _fill_base(const QuilWorld& w, eng::Canvas& c, eng::Rect2 view, std::string_view set, int side);
    /** Edges included. */
    static bool _in_rect_inset(eng::Vec2 p, eng::Rect2 r, float inset);
    /** A region of a second terrain over the base: the set's inside side within rect (and the
     *  union's rects), its transitions around. */
    void _wang_rect(const QuilWorld& w, eng::Canvas& c, eng::Rect2 view, eng::Rect2 rect, std::string_view set,
                    int inside, float inset = 32.0f, std::span<const eng::Rect2> union_rects = {});
    /** A soft patch's centre, radius and colour; false when its centre lies off the map. */
    struct Patch {
        eng::Vec2 centre;
        float radius = 0;
        eng::Color color;
    };
    static bool soft_patch(int px, int py, double map_w, double map_h, Patch& out);

    // ---- details (quil_ground_details.cpp) ---------------------------------------------------
    void _draw_grass_tufts(const QuilWorld& w, eng::Canvas& c);
    /** One tuft cell's foot and first hash; false when the cell has no tuft (map and ground aside). */
    static bool tuft_of(int cx, int cy, eng::Vec2& foot, double& h1);
    void _draw_road_edges(const QuilWorld& w, eng::Canvas& c, eng::Rect2 view, std::span<const eng::Rect2> paths,
                          eng::Rect2 plaza);
    /** One side of a road: on the line at `fixed` across it, from a to b along it. */
    struct Side {
        float fixed, a, b;
        bool horizontal;  /**< a top or bottom side, running along x */
    };
    /** Calls open(from, to) for every stretch of the side that no solid but solids[self] covers
     *  and that is longer than 4 px, in order; the whole side when nothing covers it. */
    template <typename F>
    void for_each_open_stretch(const Side& s, std::span<const eng::Rect2> solids, size_t self, F&& open);
    static void _edge_line(const QuilWorld& w, eng::Canvas& c, float fixed, float a, float b, bool horizontal);
    static void _draw_water_life(const QuilWorld& w, eng::Canvas& c, eng::Rect2 wr);

    // ---- signs and marks (quil_ground_signs.cpp) ---------------------------------------------
    /** The tone colours of a signboard: "ok", "safe", "locked", "weak" (anything else: "ok"). */
    static eng::Color tone_color(std::string_view tone);
    void _draw_portals(const QuilWorld& w, eng::Canvas& c);
    void _draw_route_marker(const QuilWorld& w, eng::Canvas& c);
    void _draw_quest_marks(const QuilWorld& w, eng::Canvas& c);

    /** One portal's signboard as last laid out. */
    struct Board {
        eng::Vec2 pos;
        std::string title;
        std::string sub;
        eng::Color tone;
        float title_w = 0;  /**< px at size 20 */
        float sub_w = 0;    /**< px at size 15 */
        float width = 0;    /**< px: the wider text + 24 */
    };
    const std::vector<Board>& boards() const { return _boards; }
    /** How many times the signboards have been laid out. */
    int board_layouts() const { return _board_layouts; }

    QuilWangTiles tiles;

private:
    void _cover(const Side& s, std::span<const eng::Rect2> solids, size_t self);

    void _layout_boards(const QuilWorld& w, eng::Gui* gui);

    std::vector<eng::Rect2> _union;   /**< scratch: paths and plaza, refilled each frame */
    std::vector<eng::Vec2> _covered;  /**< scratch: covered stretches of a road's side */
    std::vector<uint8_t> _corners;    /**< scratch: which grid points of a region count as inside */
    // The signboards, made for one map and level.
    std::vector<Board> _boards;
    uint64_t _boards_map = UINT64_MAX;  /**< the world's map generation they were made for */
    int _boards_level = 0;
    bool _boards_measured = false;      /**< made with a real interface's fonts */
    int _board_layouts = 0;
    // The route label's width, kept per label.
    std::string _route_label;
    float _route_label_w = -1.0f;       /**< below 0: not measured yet */
    float _mark_w = -1.0f;              /**< the quest mark's width */
};

template <typename F>
void QuilGroundPainter::for_each_open_stretch(const Side& s, std::span<const eng::Rect2> solids, size_t self, F&& open) {
    _cover(s, solids, self);
    if (_covered.empty()) {
        open(s.a, s.b);
        return;
    }
    float from = s.a;
    for (eng::Vec2 cov : _covered) {
        if (cov.x - from > 4.0f) open(from, cov.x);
        from = std::max(from, cov.y);
    }
    if (s.b - from > 4.0f) open(from, s.b);
}
