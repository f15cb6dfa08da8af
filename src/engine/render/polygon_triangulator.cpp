#include "engine/render/polygon_triangulator.h"

namespace eng {

namespace {

// Relative tolerance for "collinear" and "same point": polygons here are a few to a few
// thousand units across, so float noise sits far below this.
constexpr float Eps = 1e-6f;

bool same_point(Vec2 a, Vec2 b) {
    float scale = std::max(1.0f, std::max(std::abs(a.x), std::abs(a.y)));
    return std::abs(a.x - b.x) <= Eps * scale && std::abs(a.y - b.y) <= Eps * scale;
}

// |u x v| <= Eps |u| |v|, squared.
bool collinear(Vec2 a, Vec2 b, Vec2 c) {
    Vec2 u = b - a, v = c - b;
    float cross = u.cross(v);
    return cross * cross <= Eps * Eps * (u.length_squared() * v.length_squared());
}

int sign_of(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

float signed_area(std::span<const Vec2> p, const std::vector<uint32_t>& ring) {
    double a = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        Vec2 u = p[ring[i]], v = p[ring[i + 1 < n ? i + 1 : 0]];
        a += double(u.x) * v.y - double(v.x) * u.y;
    }
    return float(a * 0.5);
}

int orient(Vec2 a, Vec2 b, Vec2 c) {
    float o = (b - a).cross(c - a);
    return o > 0 ? 1 : (o < 0 ? -1 : 0);
}

bool on_segment(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool segments_touch(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    int o1 = orient(a, b, c), o2 = orient(a, b, d);
    if (o1 == o2 && o1 != 0) return false;  // c and d on one side of ab: the common case
    int o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && on_segment(a, b, c)) || (o2 == 0 && on_segment(a, b, d)) ||
           (o3 == 0 && on_segment(c, d, a)) || (o4 == 0 && on_segment(c, d, b));
}

// Inside or on the edge of the counter-clockwise (positive area) triangle abc.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return (b - a).cross(p - a) >= 0 && (c - b).cross(p - b) >= 0 && (a - c).cross(p - c) >= 0;
}

}  // namespace

void PolygonTriangulator::clean(std::span<const Vec2> p) {
    // One pass with the kept points as a stack: a repeat is skipped, and a point that makes
    // the last two kept ones collinear takes the place of the middle one.
    _ring.clear();
    for (uint32_t i = 0; i < p.size(); ++i) {
        if (!_ring.empty() && same_point(p[_ring.back()], p[i])) continue;
        while (_ring.size() >= 2 && collinear(p[_ring[_ring.size() - 2]], p[_ring.back()], p[i])) _ring.pop_back();
        _ring.push_back(i);
    }
    // Then round the join of the last point and the first, until both corners there turn.
    size_t first = 0;
    for (bool changed = true; changed && _ring.size() - first >= 3;) {
        changed = false;
        size_t n = _ring.size();
        if (same_point(p[_ring[first]], p[_ring[n - 1]]) ||
            collinear(p[_ring[n - 2]], p[_ring[n - 1]], p[_ring[first]])) {
            _ring.pop_back();
            changed = true;
        } else if (collinear(p[_ring[n - 1]], p[_ring[first]], p[_ring[first + 1]])) {
            ++first;
            changed = true;
        }
    }
    _ring.erase(_ring.begin(), _ring.begin() + long(first));
}

inline bool PolygonTriangulator::reflex(uint32_t i) const {
    const Vec2 a = _pts[_prev[i]], b = _pts[i], c = _pts[_next[i]];
    return (b - a).cross(c - b) <= 0;
}

bool PolygonTriangulator::convex() const {
    // An outline that turns one way all along goes round once exactly when the x direction of
    // its edges changes sign twice round the loop; one drawn round twice or more (a star in one
    // stroke) changes it four times or more. Starting from the last edge's sign counts the wrap;
    // if that edge is vertical the wrap may go uncounted, which still tells two from four.
    const size_t n = _pts.size();
    Vec2 a = _pts[n - 2], b = _pts[n - 1];
    int flips = 0, last = sign_of(b.x - a.x);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 c = _pts[i];
        if ((b - a).cross(c - b) <= 0) return false;
        const int sign = sign_of(c.x - b.x);
        if (sign != 0) {
            if (last != 0 && sign != last) ++flips;
            last = sign;
        }
        a = b, b = c;
    }
    return flips <= 2;
}

bool PolygonTriangulator::self_intersects() {
    const size_t n = _pts.size();
    _boxes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = _pts[i], b = _pts[i + 1 < n ? i + 1 : 0];
        _boxes[i] = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    for (size_t i = 0; i < n; ++i) {
        const Box bi = _boxes[i];
        for (size_t j = i + 2, end = i == 0 ? n - 1 : n; j < end; ++j) {  // adjacent edges share a point
            const Box& bj = _boxes[j];
            if (bj.x0 > bi.x1 || bj.x1 < bi.x0 || bj.y0 > bi.y1 || bj.y1 < bi.y0) continue;
            if (segments_touch(_pts[i], _pts[i + 1], _pts[j], _pts[j + 1 < n ? j + 1 : 0])) return true;
        }
    }
    return false;
}

bool PolygonTriangulator::is_ear(uint32_t i) const {
    if (_reflex[i]) return false;
    const uint32_t ia = _prev[i], ic = _next[i];
    const Vec2 a = _pts[ia], b = _pts[i], c = _pts[ic];
    // Only a corner that is not convex can lie inside an ear of a simple polygon.
    for (uint32_t k = _next[ic]; k != ia; k = _next[k]) {
        if (_reflex[k] && in_triangle(_pts[k], a, b, c)) return false;
    }
    return true;
}

bool PolygonTriangulator::clip_ears(uint32_t* t) {
    const uint32_t n = uint32_t(_pts.size());
    _next.resize(n);
    _prev.resize(n);
    _reflex.resize(n);
    for (uint32_t i = 0; i < n; ++i) _next[i] = i + 1 < n ? i + 1 : 0, _prev[i] = i > 0 ? i - 1 : n - 1;
    for (uint32_t i = 0; i < n; ++i) _reflex[i] = reflex(i);
    uint32_t left = n, i = 0, misses = 0;
    while (left > 3) {
        if (!is_ear(i)) {
            i = _next[i];
            if (++misses > left) return false;  // a whole lap without an ear
            continue;
        }
        const uint32_t a = _prev[i], c = _next[i];
        t[0] = _ring[a], t[1] = _ring[i], t[2] = _ring[c], t += 3;
        _next[a] = c, _prev[c] = a;
        _reflex[a] = reflex(a), _reflex[c] = reflex(c);
        --left;
        misses = 0;
        i = a;  // the corner before the ear may have just become one
    }
    t[0] = _ring[_prev[i]], t[1] = _ring[i], t[2] = _ring[_next[i]];
    return true;
}

bool PolygonTriangulator::triangulate(std::span<const Vec2> points, std::vector<uint32_t>& out) {
    if (points.size() < 3 || points.size() > MaxPoints) return false;
    for (Vec2 v : points) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    }
    clean(points);
    if (_ring.size() < 3) return false;
    float area = signed_area(points, _ring);
    if (!(std::abs(area) > 0.0f)) return false;
    if (area < 0) std::reverse(_ring.begin(), _ring.end());
    const size_t n = _ring.size();
    _pts.resize(n);
    for (size_t i = 0; i < n; ++i) _pts[i] = points[_ring[i]];
    const size_t at = out.size();
    if (convex()) {
        out.resize(at + (n - 2) * 3);
        uint32_t* t = out.data() + at;
        for (size_t k = 1; k + 1 < n; ++k, t += 3) t[0] = _ring[0], t[1] = _ring[k], t[2] = _ring[k + 1];
        return true;
    }
    if (self_intersects()) return false;
    out.resize(at + (n - 2) * 3);
    if (clip_ears(out.data() + at)) return true;
    out.resize(at);
    return false;
}

}  // namespace eng
