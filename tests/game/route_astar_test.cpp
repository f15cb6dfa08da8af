// The route planner on bitmap grids ('#' blocked): its rules one by one, whole paths against a
// plain open list scanned for the lowest total on random grids full of equal-cost ties, and a
// map far too large to hold as a grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/core/quil_astar.h"

using eng::Vec2;

namespace {

// Checks the route planner on small character grids and against an independent search. plan()
// hands a Bitmap to the planner through a callback, while reference() answers the same question
// with dense arrays and a linear scan. The random-grid test wants both paths equal point for
// point, so the neighbour order, strict comparisons and ring scan in reference() are part of the
// expected result, not free choices. Positions are in pixels, 64 to a cell.
struct Bitmap {
    std::vector<std::string> rows;
    int cols() const { return rows.empty() ? 0 : int(rows[0].size()); }
    int count() const { return int(rows.size()); }
    // The row comes first in the storage although the column comes first in the arguments. There
    // is no range check, and cols() reads only row 0, so rows must be equally long and callers
    // must stay inside the grid.
    bool blocked(int c, int r) const { return rows[size_t(r)][size_t(c)] == '#'; }
};

// A new planner for each call, so no test depends on what an earlier search left behind.
std::vector<Vec2> plan(const Bitmap& b, Vec2 from, Vec2 to) {
    QuilAstar astar;
    std::vector<Vec2> out;
    astar.find(b.cols(), b.count(), from, to, [&](int c, int r) { return b.blocked(c, r); }, out);
    return out;
}

Vec2 centre(int c, int r) { return QuilAstar::centre(c, r); }

/** The planner as first written: a plain list scanned for the strictly lowest total, dense arrays. */
std::vector<Vec2> reference(const Bitmap& b, Vec2 from, Vec2 to) {
    const int cols = b.cols(), rows = b.count();
    // Truncates, then clamps, so points off the map fall into an edge cell. With 40 columns, 100
    // gives cell 1, -100 gives -1 and then 0, and 2660 gives 41 and then 39.
    auto cell = [](float v, int n) { return std::clamp(int(v / 64.0f), 0, n - 1); };
    // Looks for a free cell in squares of growing radius, each from its top row and left to right.
    // A larger square rescans the inner cells, but those are already known to be blocked, so the
    // first hit lies on the new ring.
    auto free_near = [&](int c, int r) {
        if (!b.blocked(c, r)) return std::pair{c, r};
        for (int k = 1; k <= 5; ++k) {
            for (int dy = -k; dy <= k; ++dy) {
                for (int dx = -k; dx <= k; ++dx) {
                    const int x = c + dx, y = r + dy;
                    if (x >= 0 && y >= 0 && x < cols && y < rows && !b.blocked(x, y)) return std::pair{x, y};
                }
            }
        }
        // Nothing is free within five cells, so the blocked cell itself comes back. As a goal it
        // cannot be entered from another cell, and the search then ends with an empty path.
        return std::pair{c, r};
    };
    const auto [sc, sr] = free_near(cell(from.x, cols), cell(from.y, rows));
    const auto [gc, gr] = free_near(cell(to.x, cols), cell(to.y, rows));
    // 1e9 stands for "not reached yet"; it is far above any path cost on these grids, so the first
    // way into a cell is accepted.
    std::vector<double> cost(size_t(cols * rows), 1e9);
    std::vector<int> parent(size_t(cols * rows), -1);
    std::vector<bool> listed(size_t(cols * rows), false);
    auto h = [&](int i) {
        const double dx = i % cols - gc, dy = i / cols - gr;
        return std::sqrt(dx * dx + dy * dy);
    };
    const int start = sr * cols + sc, goal = gr * cols + gc;
    cost[size_t(start)] = 0;
    std::vector<int> open{start};
    listed[size_t(start)] = true;
    const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int iter = 0; !open.empty() && iter < 20000; ++iter) {
        size_t best = 0;
        for (size_t i = 1; i < open.size(); ++i) {
            // The strict comparison keeps the entry listed earliest among equal totals. With <=
            // the latest would win, and tied grids would give other paths.
            if (cost[size_t(open[i])] + h(open[i]) < cost[size_t(open[best])] + h(open[best])) best = i;
        }
        const int cur = open[best];
        // Erasing keeps the remaining entries in insertion order, which the tie rule relies on.
        // Swapping with the last entry would be faster but would change which tie wins.
        open.erase(open.begin() + long(best));
        listed[size_t(cur)] = false;
        if (cur == goal) {
            std::vector<Vec2> out;
            // Only the start keeps parent -1, which ends the walk. The points come out goal first,
            // hence the reversal.
            for (int at = cur; at >= 0; at = parent[size_t(at)]) out.push_back(centre(at % cols, at / cols));
            std::reverse(out.begin(), out.end());
            // The exact point follows the cell centre, even when the ring scan moved the goal to
            // another cell.
            out.push_back(to);
            return out;
        }
        const int c = cur % cols, r = cur / cols;
        for (const auto& s : steps) {
            const int x = c + s[0], y = r + s[1];
            if (x < 0 || y < 0 || x >= cols || y >= rows || b.blocked(x, y)) continue;
            const bool diag = s[0] && s[1];
            // A diagonal needs both cells beside it free: going from (0, 0) to (1, 1) asks about
            // (1, 0) and (0, 1). Both lie inside the grid because the target does.
            if (diag && (b.blocked(c + s[0], r) || b.blocked(c, r + s[1]))) continue;
            const int n = y * cols + x;
            const double g = cost[size_t(cur)] + (diag ? std::sqrt(2.0) : 1.0);
            // An equally cheap way found later does not replace the parent, so the first one found
            // shapes the path.
            if (!(g < cost[size_t(n)])) continue;
            cost[size_t(n)] = g;
            parent[size_t(n)] = cur;
            // A cell that is still listed keeps its place when its cost falls; only an unlisted
            // one goes to the end.
            if (!listed[size_t(n)]) {
                open.push_back(n);
                listed[size_t(n)] = true;
            }
        }
    }
    return {};
}

}  // namespace

TEST(RouteAstar, SameCellGivesItsCentreThenTheGoalPoint) {
    const Bitmap open{std::vector<std::string>(6, "........")};
    // 100 / 64, 120 / 64 and 110 / 64 all truncate to 1, so both points share cell (1, 1), whose
    // centre is 64 + 32 = 96.
    EXPECT_EQ(plan(open, {100, 100}, {120, 110}), (std::vector<Vec2>{{96, 96}, {120, 110}}));
}

TEST(RouteAstar, BlockedEndsTakeTheFirstFreeCellOfTheRingScan) {
    // The goal (3, 3) and its whole first ring are walled; the second ring, scanned from its top
    // row and left to right, first finds (4, 1) free.
    const Bitmap goal_walled{{"........",
                              ".###.#..",
                              ".#####..",
                              "..###...",
                              "..###...",
                              "........"}};
    const std::vector<Vec2> path = plan(goal_walled, {40, 360}, {3 * 64 + 10, 3 * 64 + 20});
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path[path.size() - 2], centre(4, 1));
    EXPECT_EQ(path.back(), Vec2(3 * 64 + 10, 3 * 64 + 20)) << "the exact goal point last";

    // A start inside a wall leaves from the scan's first free cell.
    const Bitmap start_walled{{"#.......",
                               "##......",
                               "........"}};
    const std::vector<Vec2> from_wall = plan(start_walled, {10, 10}, {7 * 64 + 5, 2 * 64 + 5});
    ASSERT_FALSE(from_wall.empty());
    EXPECT_EQ(from_wall.front(), centre(1, 0)) << "ring 1 scanned from its top row: (1, 0) before (0, 1)";
}

TEST(RouteAstar, NeverCutsACornerAndGivesNothingWithoutAWay) {
    // (1, 1) is free but only diagonally next to the start, between two walls.
    const Bitmap corner{{".#.",
                         "#..",
                         "..."}};
    // (96, 96) lies in the free cell (1, 1), so the ring scan does not move the goal and the
    // corner rule alone decides.
    EXPECT_TRUE(plan(corner, {32, 32}, {96, 96}).empty());
    const Bitmap sealed{{"....",
                         ".###",
                         ".#..",
                         ".###"}};
    EXPECT_TRUE(plan(sealed, {32, 32}, {150, 150}).empty()) << "the goal's room has no door";
}

TEST(RouteAstar, GoalWalledBeyondEveryRingIsNeverEntered) {
    // The goal is in row 7 and five rings reach up only to row 2, while the only free row is 0.
    Bitmap b{std::vector<std::string>(13, "#############")};
    b.rows[0] = ".............";
    EXPECT_TRUE(plan(b, {32, 32}, {6 * 64 + 32, 7 * 64 + 32}).empty());
}

TEST(RouteAstar, WholePathsEqualThePlainListOnRandomGrids) {
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> wall(0, 99);
    // The ends may lie 100 pixels off the map on each side, so clamping is compared too.
    std::uniform_real_distribution<float> px(-100.0f, 40 * 64 + 100.0f), py(-100.0f, 28 * 64 + 100.0f);
    int found = 0;
    for (int n = 0; n < 200; ++n) {
        Bitmap b{std::vector<std::string>(28, std::string(40, '.'))};
        const int density = 10 + n % 30;  // sparse grids tie often, dense ones wind
        for (std::string& row : b.rows) {
            for (char& ch : row) ch = wall(rng) < density ? '#' : '.';
        }
        const Vec2 from{px(rng), py(rng)}, to{px(rng), py(rng)};
        const std::vector<Vec2> want = reference(b, from, to);
        ASSERT_EQ(plan(b, from, to), want) << "grid " << n;
        // Counts the grids that have a path, since two empty results would also compare equal.
        found += !want.empty();
    }
    EXPECT_GT(found, 100) << "most grids have a way through";
}

TEST(RouteAstar, AHugeMapStopsAtTheCapWithoutHoldingTheGrid) {
    QuilAstar astar;
    // The list starts with an old point, so the test also shows that a failed search empties it.
    std::vector<Vec2> out{{1, 1}};
    const int side = QuilAstar::cells_for(1e9);
    EXPECT_EQ(side, 15625000);
    int asked = 0;
    // The comma expression counts the question and answers false, so the whole map is open and
    // only the cap can end the search.
    astar.find(side, side, {100, 100}, {9e8f, 9e8f}, [&](int, int) { return ++asked, false; }, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(astar.expansions(), QuilAstar::MAX_EXPANSIONS);
    // The bound grows with the expansions, not with side * side, which would be about 2.4e14
    // cells.
    EXPECT_LT(asked, 9 * QuilAstar::MAX_EXPANSIONS) << "only the cells the search touched";
}

TEST(RouteAstar, CellsAndSizesOfBadInputStayInsideTheGrid) {
    // Converting NaN or 1e30 to int is undefined in C++, so such values need handling before any
    // cast. NaN and negatives give the first cell, too large a value the last, 9 of 10.
    EXPECT_EQ(QuilAstar::cell_of(std::nanf(""), 10), 0);
    EXPECT_EQ(QuilAstar::cell_of(-5000.0f, 10), 0);
    EXPECT_EQ(QuilAstar::cell_of(1e30f, 10), 9);
    EXPECT_EQ(QuilAstar::cells_for(-1.0), 1);
    EXPECT_EQ(QuilAstar::cells_for(std::nan("")), 1);
    EXPECT_EQ(QuilAstar::cells_for(1e300), 1 << 30);
    EXPECT_EQ(QuilAstar::cells_for(2560.0), 40);
    // Sizes round up: 2560 / 64 is exactly 40, and one more pixel needs a 41st cell.
    EXPECT_EQ(QuilAstar::cells_for(2561.0), 41);
}
