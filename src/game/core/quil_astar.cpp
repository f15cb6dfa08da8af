#include "game/core/quil_astar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr double NO_COST = 1e9;  /**< the cost of a cell not reached yet */
constexpr double DIAGONAL = 1.4142135623730951;
constexpr size_t FIRST_CAPACITY = 1024;
/** Grids up to this many cells are held whole (a few MB at most); larger ones only as touched. */
constexpr size_t DENSE_CELLS = size_t(1) << 17;
/** Keys pack column and row into 32 bits each; this keeps every neighbour's index in range. */
constexpr int MAX_CELLS = 1 << 30;

struct Step {
    int dx, dy;
};
/** East, west, south, north, then the diagonals; y grows downward. */
constexpr std::array<Step, 8> STEPS = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

size_t hash_of(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return size_t(key);
}

/** The entry that should come out of the heap first is the "largest" to std::push_heap. */
struct Later {
    template <typename E>
    bool operator()(const E& a, const E& b) const {
        return a.f != b.f ? a.f > b.f : a.seq > b.seq;
    }
};

}  // namespace

QuilAstar::Cell& QuilAstar::_fresh(Cell& c, uint64_t key) {
    c = Cell{};
    c.key = key;
    c.stamp = _stamp;
    c.g = NO_COST;
    ++_used;
    return c;
}

inline QuilAstar::Cell& QuilAstar::_at(uint64_t key) {
    if (_dense) {
        Cell& c = _cells[size_t(uint32_t(key)) * size_t(_cols) + size_t(key >> 32)];
        return c.stamp == _stamp ? c : _fresh(c, key);
    }
    return _at_sparse(key);
}

QuilAstar::Cell& QuilAstar::_at_sparse(uint64_t key) {
    if (_cells.empty() || (_used + 1) * 2 > _cells.size()) _grow();
    const size_t mask = _cells.size() - 1;
    for (size_t i = hash_of(key) & mask;; i = (i + 1) & mask) {
        Cell& c = _cells[i];
        if (c.stamp != _stamp) return _fresh(c, key);
        if (c.key == key) return c;
    }
}

inline bool QuilAstar::_is_blocked(int col, int row) {
    Cell& c = _at(key_of(col, row));
    if (c.blocked < 0) c.blocked = (*_blocked)(col, row) ? 1 : 0;
    return c.blocked == 1;
}

int QuilAstar::cell_of(float v, int count) {
    const double c = double(v) / CELL;
    if (!(c >= 0.0)) return 0;  // negative or not a number
    if (c >= double(count)) return count - 1;
    return int(c);
}

int QuilAstar::cells_for(double len) {
    if (!(len > 0.0)) return 1;
    const double n = std::ceil(len / CELL);
    return n >= double(MAX_CELLS) ? MAX_CELLS : std::max(1, int(n));
}

void QuilAstar::find(int cols, int rows, eng::Vec2 from, eng::Vec2 to, const Blocked& blocked,
                     std::vector<eng::Vec2>& out) {
    out.clear();
    _cols = std::clamp(cols, 1, MAX_CELLS);
    _rows = std::clamp(rows, 1, MAX_CELLS);
    _blocked = &blocked;
    if (++_stamp == 0) {
        for (Cell& c : _cells) c.stamp = 0;
        _stamp = 1;
    }
    _used = 0;
    // A small grid is indexed directly: its cells lie side by side like the map's. Any other
    // grid goes through the table, which holds only the cells the search touches.
    const size_t cells = size_t(_cols) * size_t(_rows);
    const bool dense = cells <= DENSE_CELLS;
    if (dense != _dense || (dense && _cells.size() < cells)) {
        _cells.assign(dense ? cells : 0, Cell{});
        _dense = dense;
    }
    _open.clear();
    _next_seq = 0;
    _expansions = 0;

    const auto [sc, sr] = _free_near(cell_of(from.x, _cols), cell_of(from.y, _rows));
    std::tie(_goal_col, _goal_row) = _free_near(cell_of(to.x, _cols), cell_of(to.y, _rows));
    const uint64_t goal = key_of(_goal_col, _goal_row);
    Cell& start = _at(key_of(sc, sr));
    start.g = 0.0;
    _push(start, sc, sr);

    while (!_open.empty() && _expansions < MAX_EXPANSIONS) {
        std::pop_heap(_open.begin(), _open.end(), Later{});
        const Entry e = _open.back();
        _open.pop_back();
        Cell& cur = _at(e.key);
        if (!cur.in_open || cur.seq != e.seq || cur.f != e.f) continue;  // a superseded entry
        ++_expansions;
        cur.in_open = false;
        if (e.key == goal) {
            _rebuild(goal, to, out);
            break;
        }
        const double g = cur.g;
        const int col = int(e.key >> 32), row = int(uint32_t(e.key));
        for (const Step s : STEPS) {
            const int nc = col + s.dx, nr = row + s.dy;
            if (nc < 0 || nr < 0 || nc >= _cols || nr >= _rows || _is_blocked(nc, nr)) continue;
            const bool diagonal = s.dx != 0 && s.dy != 0;
            if (diagonal && (_is_blocked(col + s.dx, row) || _is_blocked(col, row + s.dy))) continue;
            const double cost = g + (diagonal ? DIAGONAL : 1.0);
            Cell& n = _at(key_of(nc, nr));
            if (!(cost < n.g)) continue;
            n.g = cost;
            n.parent = e.key;
            n.has_parent = true;
            _push(n, nc, nr);
        }
    }
    _blocked = nullptr;
}

void QuilAstar::_push(Cell& c, int col, int row) {
    if (!c.in_open) {
        c.in_open = true;
        c.seq = _next_seq++;
    }
    c.f = c.g + _estimate(col, row);
    _open.push_back({c.f, c.seq, c.key});
    std::push_heap(_open.begin(), _open.end(), Later{});
}

double QuilAstar::_estimate(int col, int row) const {
    const double dx = double(col) - double(_goal_col), dy = double(row) - double(_goal_row);
    return std::sqrt(dx * dx + dy * dy);
}

std::pair<int, int> QuilAstar::_free_near(int col, int row) {
    if (!_is_blocked(col, row)) return {col, row};
    for (int r = 1; r <= MAX_RING; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const int c = col + dx, w = row + dy;
                if (c >= 0 && w >= 0 && c < _cols && w < _rows && !_is_blocked(c, w)) return {c, w};
            }
        }
    }
    return {col, row};
}

void QuilAstar::_rebuild(uint64_t goal, eng::Vec2 to, std::vector<eng::Vec2>& out) {
    // Costs fall strictly along the parents, so the chain ends; the bound is only a guard.
    uint64_t key = goal;
    for (size_t n = 0; n <= _used; ++n) {
        out.push_back(centre(int(key >> 32), int(uint32_t(key))));
        const Cell& c = _at(key);
        if (!c.has_parent) break;
        key = c.parent;
    }
    std::reverse(out.begin(), out.end());
    out.push_back(to);
}

void QuilAstar::_grow() {
    std::vector<Cell> old = std::move(_cells);
    _cells.assign(old.empty() ? FIRST_CAPACITY : old.size() * 2, Cell{});
    const size_t mask = _cells.size() - 1;
    for (const Cell& c : old) {
        if (c.stamp != _stamp) continue;
        size_t i = hash_of(c.key) & mask;
        while (_cells[i].stamp == _stamp) i = (i + 1) & mask;
        _cells[i] = c;
    }
}
