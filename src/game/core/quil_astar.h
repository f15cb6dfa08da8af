#pragma once
// The path planner of route guidance: A* over a grid of square cells, given only the grid's
// size, the two points and whether a cell is blocked, so it runs the same on a test bitmap as on
// the world's collision.
//
// A grid of up to 2^17 cells is held whole (a few MB); a larger one only as the cells the search
// touches (an open-addressing table kept between plans), so a map size from the server cannot
// make it allocate more than the expansion cap allows. The open list is a heap keyed by (estimate total, entry number),
// which picks what a plain list scanned for the strictly lowest total would: among equal totals
// the cell that joined the list first, a cell keeping its place while it is updated in the list
// and counting as new when it joins again after its expansion.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

class QuilAstar {
public:
    static constexpr float CELL = 64.0f;          /**< px per cell side */
    static constexpr int MAX_EXPANSIONS = 20000;  /**< a search gives up after this many */
    static constexpr int MAX_RING = 5;            /**< cells out a blocked end looks for a free one */

    /** Whether the cell (column, row) stops a walker; asked at most once per cell and search. */
    using Blocked = std::function<bool(int col, int row)>;

    /** The cell holding the point, clamped to the grid (a non-finite coordinate counts as 0). */
    static int cell_of(float v, int count);
    /** The centre of a cell, world px. */
    static eng::Vec2 centre(int col, int row) { return {(float(col) + 0.5f) * CELL, (float(row) + 0.5f) * CELL}; }
    /** Cells needed to cover a length of px: ceil(len / CELL), at least 1, bounded for the keys. */
    static int cells_for(double len);

    /**
     * Fills out with the cell centres from the start's cell to the goal's and then the exact goal
     * point; clears it when there is no path. cols and rows below 1 count as 1.
     */
    void find(int cols, int rows, eng::Vec2 from, eng::Vec2 to, const Blocked& blocked, std::vector<eng::Vec2>& out);

    /** Expansions of the last search, for tests and the benchmark. */
    int expansions() const { return _expansions; }

private:
    struct Cell {
        uint64_t key = 0;
        uint32_t stamp = 0;     /**< the search that wrote it; any other stamp is an empty slot */
        uint32_t seq = 0;       /**< entry number of its current place in the open list */
        double g = 0.0;         /**< best cost so far */
        double f = 0.0;         /**< g plus the estimate, as last put in the open list */
        uint64_t parent = 0;
        bool has_parent = false;
        bool in_open = false;
        int8_t blocked = -1;    /**< -1 not asked yet */
    };
    struct Entry {
        double f;
        uint32_t seq;
        uint64_t key;
    };

    static uint64_t key_of(int col, int row) { return (uint64_t(uint32_t(col)) << 32) | uint32_t(row); }
    /** The cell's record in this search, made when absent; valid until the next call. */
    Cell& _at(uint64_t key);
    Cell& _at_sparse(uint64_t key);
    Cell& _fresh(Cell& c, uint64_t key);
    void _grow();
    bool _is_blocked(int col, int row);
    /** The cell itself when free, else the first free cell of the rings around it, else itself. */
    std::pair<int, int> _free_near(int col, int row);
    double _estimate(int col, int row) const;
    void _push(Cell& c, int col, int row);
    void _rebuild(uint64_t goal, eng::Vec2 to, std::vector<eng::Vec2>& out);

    std::vector<Cell> _cells;    /**< the whole grid row by row, or a power-of-two table probed linearly */
    bool _dense = false;
    size_t _used = 0;
    uint32_t _stamp = 0;
    std::vector<Entry> _open;
    uint32_t _next_seq = 0;
    int _expansions = 0;
    // the current search
    int _cols = 1, _rows = 1;
    int _goal_col = 0, _goal_row = 0;
    const Blocked* _blocked = nullptr;
};
