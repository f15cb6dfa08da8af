#include "engine/render/polygon_triangulator.h"

namespace eng {

namespace {

// Relative tolerance for "collinear" and "same point": polygons here are a few to a few
// thousand units across, so float noise sits far below this.
constexpr float Eps = 1e-6f;

bool same_point(Vec2 a, Vec2 b) {
    float scale = std::max({1.0f, std::abs(a.x), std::abs(a.y)});
    return std::abs(a.x - b.x) <= Eps * scale && std::abs(a.y - b.y) <= Eps * scale;
}

bool collinear(Vec2 a, Vec2 b, Vec2 c) {
    Vec2 u = b - a, v = c - b;
    return std::abs(u.cross(v)) <= Eps * std::sqrt(u.length_squared() * v.length_squared());
}

float signed_area(std::span<const Vec2> p, const std::vector<uint32_t>& ring) {
    double a = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        Vec2 u = p[ring[i]], v = p[ring[(i + 1) % n]];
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
    int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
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
    _ring.clear();
    for (uint32_t i = 0; i < p.size(); ++i) {
        if (!_ring.empty() && same_point(p[_ring.back()], p[i])) continue;
        _ring.push_back(i);
    }
    while (_ring.size() > 1 && same_point(p[_ring.front()], p[_ring.back()])) _ring.pop_back();
    // Dropping one collinear point can make its neighbours collinear: sweep until stable.
    for (bool changed = true; changed && _ring.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < _ring.size() && _ring.size() >= 3; ++i) {
            size_t n = _ring.size();
            if (collinear(p[_ring[(i + n - 1) % n]], p[_ring[i]], p[_ring[(i + 1) % n]])) {
                _ring.erase(_ring.begin() + long(i));
                changed = true;
                --i;
            }
        }
    }
}

bool PolygonTriangulator::self_intersects(std::span<const Vec2> p) const {
    size_t n = _ring.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[_ring[i]], b = p[_ring[(i + 1) % n]];
        for (size_t j = i + 1; j < n; ++j) {
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (adjacent) continue;
            if (segments_touch(a, b, p[_ring[j]], p[_ring[(j + 1) % n]])) return true;
        }
    }
    return false;
}

bool PolygonTriangulator::is_ear(std::span<const Vec2> p, size_t i) const {
    size_t n = _ring.size();
    uint32_t ia = _ring[(i + n - 1) % n], ib = _ring[i], ic = _ring[(i + 1) % n];
    Vec2 a = p[ia], b = p[ib], c = p[ic];
    if ((b - a).cross(c - b) <= 0) return false;  // reflex or flat corner
    for (uint32_t k : _ring) {
        if (k == ia || k == ib || k == ic) continue;
        if (in_triangle(p[k], a, b, c)) return false;
    }
    return true;
}

bool PolygonTriangulator::clip_ears(std::span<const Vec2> p, std::vector<uint32_t>& out) {
    while (_ring.size() > 3) {
        size_t n = _ring.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            if (is_ear(p, i)) ear = i;
        }
        if (ear == n) return false;
        out.insert(out.end(), {_ring[(ear + n - 1) % n], _ring[ear], _ring[(ear + 1) % n]});
        _ring.erase(_ring.begin() + long(ear));
    }
    out.insert(out.end(), {_ring[0], _ring[1], _ring[2]});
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
    if (self_intersects(points)) return false;
    size_t kept = out.size();
    if (clip_ears(points, out)) return true;
    out.resize(kept);
    return false;
}

}  // namespace eng
