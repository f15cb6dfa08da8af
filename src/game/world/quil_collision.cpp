/*
 * Decides where an actor may stand and moves it out of obstacles. The constructor turns props into
 * two rectangle lists, one for walkers and one for flyers, and then indexes each list in a bucket
 * grid. The grids store positions in those lists, so a list must not change without rebuilding its
 * grid. is_blocked searches the grids, while collide goes through the lists in order; water
 * concerns walkers only.
 */
#include "game/world/quil_collision.h"

#include <algorithm>
#include <cmath>

#include "game/defs/quil_defs_types.h"
#include "game/world/quil_prop_kinds.h"

namespace {

constexpr int MAX_BUCKETS_PER_AXIS = 512;  /**< a huge map gets wider buckets, not more of them */
// Negative, so water is shrunk by 6 px on each side and its rim can be walked on.
constexpr float WATER_SHORE = -6.0f;

// Obstacles grow by just over half the actor's radius: a radius of 20 adds 11 px.
float grow_of(float r) { return 0.55f * r; }

// Tested before growing, since growth would turn an empty rectangle into a solid one.
bool non_empty(const eng::Rect2& r) { return r.w > 0 && r.h > 0; }

/** One axis of the border clamp; an axis narrower than the margins gives the map's middle. */
float clamp_axis(float v, float extent, float margin) {
    const float lo = margin, hi = extent - margin;
    // With an extent of 100 and a margin of 60 the limits cross (60 and 40) and the result is 50.
    // The negated test also catches NaN limits.
    if (!(lo <= hi) || !std::isfinite(v)) return extent * 0.5f;
    return eng::clamp(v, lo, hi);
}

}  // namespace

QuilCollision::QuilCollision(std::span<const QuilPlacedProp> props, std::vector<eng::Rect2> water, eng::Vec2 size)
    : _water(std::move(water)), _size(size) {
    for (const QuilPlacedProp& p : props) {
        // The two footprints are independent: a prop may add to both lists, to one or to neither.
        if (auto f = QuilPropKinds::footprint(p.kind, {p.x, p.y}, p.h)) _colliders.push_back(*f);
        if (auto t = QuilPropKinds::tall_footprint(p.kind, {p.x, p.y}, p.h)) _tall_colliders.push_back(*t);
    }
    _build_grid(_colliders, _walk_grid);
    _build_grid(_tall_colliders, _tall_grid);
}

QuilCollision QuilCollision::from_layout(const QuilMapLayout& l, eng::Vec2 size) {
    std::vector<QuilPlacedProp> props;
    for (const QuilProp& p : l.props) props.push_back({p.kind, p.x, p.y, p.h, false});
    // The local props may go away afterwards, as the constructor only reads them to derive its
    // rectangles.
    return QuilCollision(props, l.water, size);
}

// ---- the bucket grid ----------------------------------------------------------------------------

int QuilCollision::_col(const Grid& g, float x) const {
    const float c = std::floor(x / g.cell.x);
    // Positions beyond the map fall into the edge buckets, for rectangles and queries alike, so
    // they still meet. The clamp comes before the cast because converting an out-of-range float to
    // int is undefined.
    return std::isfinite(c) ? int(eng::clamp(c, 0.0f, float(g.cols - 1))) : 0;
}

int QuilCollision::_row(const Grid& g, float y) const {
    const float r = std::floor(y / g.cell.y);
    return std::isfinite(r) ? int(eng::clamp(r, 0.0f, float(g.rows - 1))) : 0;
}

void QuilCollision::_build_grid(const std::vector<eng::Rect2>& rects, Grid& g) const {
    const auto buckets = [](float extent) {
        const float n = std::ceil(extent / CELL);
        return std::isfinite(n) ? int(eng::clamp(n, 1.0f, float(MAX_BUCKETS_PER_AXIS))) : 1;
    };
    g.cols = buckets(_size.x);
    g.rows = buckets(_size.y);
    g.cell = {std::max(_size.x / float(g.cols), 1.0f), std::max(_size.y / float(g.rows), 1.0f)};
    // One entry more than there are buckets, so that bucket b can be read as the range first[b] up
    // to first[b + 1], the last bucket included.
    std::vector<uint32_t> counts(size_t(g.cols) * size_t(g.rows) + 1, 0);
    const auto each_bucket = [&](const eng::Rect2& r, auto&& fn) {
        for (int row = _row(g, r.y); row <= _row(g, r.y + r.h); ++row) {
            for (int col = _col(g, r.x); col <= _col(g, r.x + r.w); ++col) fn(size_t(row) * size_t(g.cols) + size_t(col));
        }
    };
    for (const eng::Rect2& r : rects) each_bucket(r, [&](size_t b) { ++counts[b + 1]; });
    // Running sums turn counts into start positions: bucket sizes 2, 0, 3 are stored as 0, 2, 0, 3
    // and become 0, 2, 2, 5.
    for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
    // Copied before the fill below, which advances counts as its write positions.
    g.first = counts;
    g.items.assign(counts.back(), 0);
    // A rectangle is listed in every bucket it touches, so a query needs to look only at the
    // buckets around its point.
    for (uint32_t i = 0; i < rects.size(); ++i) each_bucket(rects[i], [&](size_t b) { g.items[counts[b]++] = i; });
}

bool QuilCollision::_grid_hit(const Grid& g, const std::vector<eng::Rect2>& rects, eng::Vec2 pos, float grow) const {
    // A grown rectangle holds pos exactly when the rectangle reaches the square of side 2 grow around it.
    for (int row = _row(g, pos.y - grow); row <= _row(g, pos.y + grow); ++row) {
        for (int col = _col(g, pos.x - grow); col <= _col(g, pos.x + grow); ++col) {
            const size_t b = size_t(row) * size_t(g.cols) + size_t(col);
            for (uint32_t i = g.first[b]; i < g.first[b + 1]; ++i) {
                const eng::Rect2& r = rects[g.items[i]];
                if (non_empty(r) && r.grown(grow).has_point(pos)) return true;
            }
        }
    }
    return false;
}

// ---- queries ------------------------------------------------------------------------------------

bool QuilCollision::_in_rects(eng::Vec2 pos, std::span<const eng::Rect2> rects, float grow) {
    for (const eng::Rect2& r : rects) {
        if (non_empty(r) && r.grown(grow).has_point(pos)) return true;
    }
    return false;
}

bool QuilCollision::_border_blocked(eng::Vec2 pos, float r) const {
    const float m = BORDER + r;
    // Phrased as not inside, so a NaN position counts as blocked.
    return !(pos.x >= m && pos.x <= _size.x - m && pos.y >= m && pos.y <= _size.y - m);
}

bool QuilCollision::_walk_blocked(eng::Vec2 pos, float r) const {
    // The actor's radius widens the props but not the water, which uses the fixed shore alone.
    return _grid_hit(_walk_grid, _colliders, pos, grow_of(r)) || _in_rects(pos, _water, WATER_SHORE);
}

bool QuilCollision::is_blocked(eng::Vec2 pos, float r, Move move, int fly_grade) const {
    if (_border_blocked(pos, r)) return true;
    if (move == Move::Walk) return _walk_blocked(pos, r);
    // From grade 2 on, tall props no longer stop a flyer; the border above still does.
    return fly_grade < 2 && _grid_hit(_tall_grid, _tall_colliders, pos, grow_of(r));
}

eng::Vec2 QuilCollision::_push_out(eng::Vec2 pos, const eng::Rect2& rect) {
    if (!rect.has_point(pos)) return pos;
    const float left = pos.x - rect.x, right = rect.x + rect.w - pos.x;
    const float top = pos.y - rect.y, bottom = rect.y + rect.h - pos.y;
    // The shortest way out wins, ties going left, right, top, bottom. In a rectangle with x
    // 100..140 and y 100..130, the point (135, 110) is 5 from the right edge and moves to (141,
    // 110), one px clear of it.
    const float nearest = std::min({left, right, top, bottom});
    if (left == nearest) return {rect.x - 1, pos.y};
    if (right == nearest) return {rect.x + rect.w + 1, pos.y};
    if (top == nearest) return {pos.x, rect.y - 1};
    return {pos.x, rect.y + rect.h + 1};
}

eng::Vec2 QuilCollision::collide(eng::Vec2 pos, float r, Move move, int fly_grade) const {
    const float m = BORDER + r;
    eng::Vec2 p{clamp_axis(pos.x, _size.x, m), clamp_axis(pos.y, _size.y, m)};
    if (move == Move::Fly && fly_grade >= 2) return p;
    const float g = grow_of(r);
    // Leaving one rectangle can end inside another handled earlier in the same pass; the second
    // pass gets to correct that.
    for (int pass = 0; pass < 2; ++pass) {
        if (move == Move::Fly) {
            for (const eng::Rect2& t : _tall_colliders) {
                if (non_empty(t)) p = _push_out(p, t.grown(g));
            }
            continue;
        }
        for (const eng::Rect2& c : _colliders) {
            if (non_empty(c)) p = _push_out(p, c.grown(g));
        }
        for (const eng::Rect2& w : _water) {
            if (non_empty(w)) p = _push_out(p, w.grown(WATER_SHORE));
        }
    }
    return p;
}
