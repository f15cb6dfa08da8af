#include "engine/render/stroker.h"

#include "engine/render/canvas.h"

namespace eng {

namespace {

Vec2 perp(Vec2 d) { return {-d.y, d.x}; }

}  // namespace

void Stroker::joint(size_t i, bool closed, Joint& j) {
    size_t n = _p.size(), nseg = _dir.size();
    bool has_in = closed || i > 0, has_out = closed || i + 1 < n;
    size_t si = (i + nseg - 1) % nseg, so = i % nseg;
    Vec2 d_in = has_in ? _dir[si] : _dir[so], d_out = has_out ? _dir[so] : _dir[si];
    Vec2 n_in = perp(d_in), n_out = perp(d_out);
    float cross = d_in.cross(d_out), denom = 1.0f + n_in.dot(n_out);
    bool straight = !(has_in && has_out) || (std::abs(cross) < 1e-4f && denom > 1.0f);
    Vec2 mv = denom > 1e-4f ? (n_in + n_out) / denom : Vec2{};
    j.bevel = !straight && (denom <= 1e-4f || mv.length_squared() > MiterLimit * MiterLimit);
    j.outer = cross > 0 ? 1 : 0;  // side 0 lies along +normal, side 1 along -normal
    float inner_max = has_in && has_out ? std::min(_len[si], _len[so]) : 0.0f;
    Vec2 p = _p[i];
    for (int side = 0; side < 2; ++side) {
        float sign = side == 0 ? 1.0f : -1.0f;
        for (int r = 0; r < _rails; ++r) {
            float off = _rail[r];
            Color c = r == 0 ? _color : _color.with_alpha(0.0f);
            Vec2 a, b;
            if (straight) {
                a = b = p + n_out * (sign * off);
            } else if (side == j.outer && j.bevel) {
                a = p + n_in * (sign * off);
                b = p + n_out * (sign * off);
            } else {
                Vec2 m = mv * off;
                if (side != j.outer && m.length_squared() > inner_max * inner_max) m = m.normalized() * inner_max;
                a = b = p + m * sign;
            }
            uint32_t ia = _r.base + _nv;
            _r.vertices[_nv++] = {a, _uv, c};
            uint32_t ib = ia;
            if (!(a == b)) {
                ib = _r.base + _nv;
                _r.vertices[_nv++] = {b, _uv, c};
            }
            j.v[side][r][0] = ia;
            j.v[side][r][1] = ib;
        }
    }
}

void Stroker::segment(const Joint& a, const Joint& b) {
    auto quad = [this](uint32_t q0, uint32_t q1, uint32_t q2, uint32_t q3) {
        uint32_t* o = _r.indices + _ni;
        o[0] = q0, o[1] = q1, o[2] = q2, o[3] = q0, o[4] = q2, o[5] = q3;
        _ni += 6;
    };
    quad(a.v[0][0][1], a.v[1][0][1], b.v[1][0][0], b.v[0][0][0]);
    if (_rails == 2) {
        for (int s = 0; s < 2; ++s) quad(a.v[s][0][1], a.v[s][1][1], b.v[s][1][0], b.v[s][0][0]);
    }
}

void Stroker::wedge(const Joint& j) {
    if (!j.bevel) return;
    int o = j.outer, in = 1 - o;
    uint32_t* t = _r.indices + _ni;
    t[0] = j.v[o][0][0], t[1] = j.v[o][0][1], t[2] = j.v[in][0][0];
    _ni += 3;
    if (_rails == 2) {
        t = _r.indices + _ni;
        t[0] = j.v[o][0][0], t[1] = j.v[o][1][0], t[2] = j.v[o][1][1];
        t[3] = j.v[o][0][0], t[4] = j.v[o][1][1], t[5] = j.v[o][0][1];
        _ni += 6;
    }
}

void Stroker::line(BatchBuilder& out, Vec2 a, Vec2 b, float width, Color color, Vec2 white_uv, Antialias aa) {
    Vec2 d = b - a;
    float len = d.length();
    if (!(len > 1e-4f) || !std::isfinite(len)) return;
    Vec2 n = perp(d / len);
    float h = width * 0.5f;
    if (aa == Antialias::No) {
        BatchBuilder::Reserved r = out.reserve(4, 6);
        Vec2 o = n * h;
        r.vertices[0] = {a + o, white_uv, color};
        r.vertices[1] = {a - o, white_uv, color};
        r.vertices[2] = {b - o, white_uv, color};
        r.vertices[3] = {b + o, white_uv, color};
        static constexpr uint32_t Quad[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; ++i) r.indices[i] = r.base + Quad[i];
        out.commit(4, 6);
        return;
    }
    // Core quad 0-1-2-3, fringe rails 4-7 outside it with alpha 0.
    BatchBuilder::Reserved r = out.reserve(8, 18);
    Vec2 core = n * std::max(h - 0.5f, 0.0f), fringe = n * (h + 0.5f);
    Color clear = color.with_alpha(0.0f);
    r.vertices[0] = {a + core, white_uv, color};
    r.vertices[1] = {a - core, white_uv, color};
    r.vertices[2] = {b - core, white_uv, color};
    r.vertices[3] = {b + core, white_uv, color};
    r.vertices[4] = {a + fringe, white_uv, clear};
    r.vertices[5] = {a - fringe, white_uv, clear};
    r.vertices[6] = {b - fringe, white_uv, clear};
    r.vertices[7] = {b + fringe, white_uv, clear};
    static constexpr uint32_t Tris[18] = {0, 1, 2, 0, 2, 3, 0, 4, 7, 0, 7, 3, 1, 5, 6, 1, 6, 2};
    for (int i = 0; i < 18; ++i) r.indices[i] = r.base + Tris[i];
    out.commit(8, 18);
}

void Stroker::stroke(BatchBuilder& out, std::span<const Vec2> points, float width, Color color, Vec2 white_uv,
                     Antialias aa, PathEnd end) {
    bool closed = end == PathEnd::Closed;
    _p.clear();
    for (Vec2 v : points) {
        if (_p.empty() || (v - _p.back()).length_squared() > 1e-8f) _p.push_back(v);
    }
    if (closed && _p.size() > 2 && (_p.front() - _p.back()).length_squared() <= 1e-8f) _p.pop_back();
    if (_p.size() < 2) return;
    closed = closed && _p.size() > 2;
    size_t n = _p.size(), nseg = closed ? n : n - 1;
    _dir.resize(nseg);
    _len.resize(nseg);
    for (size_t s = 0; s < nseg; ++s) {
        Vec2 d = _p[(s + 1) % n] - _p[s];
        _len[s] = d.length();
        _dir[s] = d / _len[s];
    }
    float h = width * 0.5f;
    _rails = aa == Antialias::Yes ? 2 : 1;
    _rail[0] = _rails == 2 ? std::max(h - 0.5f, 0.0f) : h;
    _rail[1] = h + 0.5f;
    _color = color;
    _uv = white_uv;
    uint32_t per_seg = _rails == 2 ? 18 : 6, per_joint = _rails == 2 ? 9 : 3;
    _r = out.reserve(uint32_t(n * 8), uint32_t(nseg * per_seg + n * per_joint));
    _nv = _ni = 0;
    Joint first{}, prev{}, cur{};
    joint(0, closed, first);
    wedge(first);
    prev = first;
    for (size_t i = 1; i < n; ++i) {
        joint(i, closed, cur);
        segment(prev, cur);
        wedge(cur);
        prev = cur;
    }
    if (closed) segment(prev, first);
    out.commit(_nv, _ni);
}

}  // namespace eng
