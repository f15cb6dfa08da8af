#pragma once
// What keeps a character out of props and water. A character is a circle of radius r around its
// foot point, tested as a point against rectangles grown by 0.55 r:
//   - the border: within 36 + r of a map edge is blocked;
//   - walking: the props' walking footprints, and the water shrunk by 6 px (the shore is walkable);
//   - flying on a sword of grade 2 or more: the border alone; below grade 2: the tall footprints.
// is_blocked answers from a grid of buckets (path finding and AUTO ask it thousands of times);
// collide walks the lists in order, as its pushes depend on it.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "game/world/quil_prop_placer.h"

struct QuilMapLayout;

class QuilCollision {
public:
    static constexpr float BORDER = 36.0f;  /**< px kept free along every edge, besides the radius */
    static constexpr float CELL = 128.0f;   /**< px of a bucket's side, at least */
    enum class Move { Walk, Fly };

    QuilCollision() = default;
    QuilCollision(std::span<const QuilPlacedProp> props, std::vector<eng::Rect2> water, eng::Vec2 map_size);
    /** From a layout's own props and water alone (no scatter). */
    static QuilCollision from_layout(const QuilMapLayout& layout, eng::Vec2 map_size);

    /** fly_grade: the grade of the own flying sword while it is ridden, else 0. */
    bool is_blocked(eng::Vec2 pos, float r, Move move = Move::Walk, int fly_grade = 0) const;
    /** The point clamped inside the border, then pushed out of what blocks it (two passes). */
    eng::Vec2 collide(eng::Vec2 pos, float r, Move move = Move::Walk, int fly_grade = 0) const;
    /** Blocked by a prop or water for a walker (the border not counted). */
    bool _walk_blocked(eng::Vec2 pos, float r) const;
    bool _border_blocked(eng::Vec2 pos, float r) const;

    /** A point inside rect moved across its nearest edge to 1 px beyond (ties: left, right, top, bottom). */
    static eng::Vec2 _push_out(eng::Vec2 pos, const eng::Rect2& rect);
    /** Whether pos lies in any non-empty rectangle grown by grow. */
    static bool _in_rects(eng::Vec2 pos, std::span<const eng::Rect2> rects, float grow);

    std::vector<eng::Rect2> _colliders;       /**< walking footprints, in prop order */
    std::vector<eng::Rect2> _tall_colliders;  /**< footprints that also stop a low flyer */

private:
    /** Rectangles by the buckets they overlap: bucket b holds items[first[b] .. first[b + 1]). */
    struct Grid {
        int cols = 0, rows = 0;
        eng::Vec2 cell{CELL, CELL};
        std::vector<uint32_t> first;
        std::vector<uint32_t> items;
    };
    void _build_grid(const std::vector<eng::Rect2>& rects, Grid& g) const;
    bool _grid_hit(const Grid& g, const std::vector<eng::Rect2>& rects, eng::Vec2 pos, float grow) const;
    int _col(const Grid& g, float x) const;
    int _row(const Grid& g, float y) const;

    std::vector<eng::Rect2> _water;
    eng::Vec2 _size{2560.0f, 1792.0f};
    Grid _walk_grid;
    Grid _tall_grid;
};
