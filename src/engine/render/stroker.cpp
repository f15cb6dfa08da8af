/*
 * Turns polylines into triangles for the batch, with optional one-pixel fringes fading to clear.
 * stroke() reserves worst-case space, has prepare() transform the points and drop repeats, then
 * tries up to three routes: a single-rail textured strip, the fast mitred path, and the general
 * path that can bevel. A route that gives up leaves its counts unset, so the next one overwrites
 * the same reservation, and only the final counts are committed. The points, directions, lengths,
 * rails and template vertices are members shared by these steps. line() stands apart and writes
 * one segment directly.
 */
#include "engine/render/stroker.h"

#include "engine/render/canvas.h"
#include "engine/render/texture_atlas.h"

namespace eng {

namespace {

// A quarter turn taking (1, 0) to (0, 1), so the + side of a stroke is the side a positive cross
// product turns toward.
Vec2 perp(Vec2 d) { return {-d.y, d.x}; }

// Points closer than this (squared window pixels) are one point.
constexpr float Repeat2 = 1e-8f;

// Indices of one segment from the point whose vertices start at a to the one at b: the core
// quad, then with a fringe the fringe quad on each side (as segment() writes them).
// SegmentAa is the same pattern for b = a + 4.
constexpr uint32_t SegmentAa[18] = {0, 2, 6, 0, 6, 4, 0, 1, 5, 0, 5, 4, 2, 3, 7, 2, 7, 6};
constexpr uint32_t SegmentPlain[6] = {0, 1, 3, 0, 3, 2};

// Both ends are given because the segment closing a loop runs from the last point back to the
// first, where b is not a + 4 and the fixed pattern cannot serve.
void segment_aa(uint32_t* t, uint32_t a, uint32_t b) {
    t[0] = a, t[1] = a + 2, t[2] = b + 2, t[3] = a, t[4] = b + 2, t[5] = b;
    t[6] = a, t[7] = a + 1, t[8] = b + 1, t[9] = a, t[10] = b + 1, t[11] = b;
    t[12] = a + 2, t[13] = a + 3, t[14] = b + 3, t[15] = a + 2, t[16] = b + 3, t[17] = b + 2;
}

void segment_plain(uint32_t* t, uint32_t a, uint32_t b) {
    t[0] = a, t[1] = a + 1, t[2] = b + 1, t[3] = a, t[4] = b + 1, t[5] = b;
}

}  // namespace

// Fills _p with the transformed points kept, and _dir and _len with the segment that starts at
// each. Needs at least one point, and returns how many were kept. It may clear closed: a loop left
// with two points is stroked as an open line. The arrays only grow, so their size says nothing
// about the current stroke; use the returned count and _nseg.
size_t Stroker::prepare(std::span<const Vec2> points, const Affine2& m, bool& closed) {
    const size_t count = points.size();
    if (_p.size() < count) {
        _p.resize(count);
        _dir.resize(count);
        _len.resize(count);
    }
    Vec2* p = _p.data();
    p[0] = m.apply(points[0]);
    size_t n = 1;
    for (size_t i = 1; i < count; ++i) {
        const Vec2 q = m.apply(points[i]);
        const Vec2 d = q - p[n - 1];
        const float l2 = d.length_squared();
        // The distance is taken from the last kept point, so many tiny steps still add up to a new
        // one. Written negated so that a NaN distance is dropped as well; if the first point is
        // NaN, nothing after it is kept.
        if (!(l2 > Repeat2)) continue;
        const float len = std::sqrt(l2);
        _len[n - 1] = len;
        _dir[n - 1] = d * (1.0f / len);
        p[n++] = q;
    }
    // A loop whose last point repeats its first would have a closing segment with no direction, so
    // the repeat goes and the segment is rebuilt from the point before it.
    if (closed && n > 2 && (p[0] - p[n - 1]).length_squared() <= Repeat2) --n;
    closed = closed && n > 2;
    if (closed) {
        const Vec2 d = p[0] - p[n - 1];
        _len[n - 1] = d.length();
        _dir[n - 1] = d * (1.0f / _len[n - 1]);
    }
    _nseg = closed ? n : n - 1;
    return n;
}

void Stroker::bake_line_ramps(TextureAtlas& atlas) {
    // Width w spans w + 1 pixels, fringe to fringe; its ramp has a texel at each whole pixel
    // across it: clear at both ends, opaque between, so bilinear filtering gives exactly the
    // fringe's one-pixel slope.
    uint8_t texels[(MaxRampWidth + 2) * 4];
    for (int w = 1; w <= MaxRampWidth; ++w) {
        // Width 3 gives five texels with alpha 0, 255, 255, 255, 0; sampling from centre 0.5 to
        // centre 4.5 covers four texels over the four pixels from fringe to fringe.
        const int n = w + 2;
        for (int i = 0; i < n; ++i) {
            texels[i * 4] = texels[i * 4 + 1] = texels[i * 4 + 2] = 255;
            texels[i * 4 + 3] = i == 0 || i == n - 1 ? 0 : 255;
        }
        Texture t = atlas.add(n, 1, texels, n);
        _ramps[w] = {t.uv({0.5f, 0.5f}), t.uv({float(n) - 0.5f, 0.5f}), float(t.layer), t.id};
    }
}

// Null unless the width is within 1e-4 of a baked whole number and its ramp lies in the texture
// the batch is using. A width of 2.5 has no ramp, and a NaN width fails the negated test.
const Stroker::LineRamp* Stroker::ramp_for(float width, uint32_t texture) const {
    const float w = std::round(width);
    if (!(std::abs(width - w) <= 1e-4f) || w < 1.0f || w > float(MaxRampWidth)) return nullptr;
    const LineRamp& r = _ramps[int(w)];
    return r.texture != 0 && r.texture == texture ? &r : nullptr;
}

void Stroker::stroke(BatchBuilder& out, std::span<const Vec2> points, const Affine2& m, float width, Color color,
                     Vec2 white_uv, Antialias aa, PathEnd end, StrokeRoute route) {
    _last_fast = _last_texture_line = false;
    if (points.size() < 2) return;
    const float h = width * 0.5f;
    const size_t most = points.size();  // before repeats are dropped
    // Upper bounds per point: 8 vertices are two sides, two rails and two ends of a bevel; 27
    // indices are 18 for a segment and 9 for a bevel wedge. The writers below do no bounds checks,
    // so a change to what they emit must keep within these.
    _r = out.reserve(uint32_t(most * 8), uint32_t(most * 27));
    _nv = _ni = 0;
    bool closed = end == PathEnd::Closed;
    const size_t n = prepare(points, m, closed);
    if (n < 2) return;
    const LineRamp* ramp =
        aa == Antialias::Yes && route == StrokeRoute::Auto ? ramp_for(width, out.state_texture()) : nullptr;
    if (ramp) {
        // A texture line: one rail at the fringe's edge, the ramp across it.
        _rails = 1;
        // Width 3 puts the edges 2 pixels from the centre line, matching the ramp's span of 4.
        _rail[0] = h + 0.5f;
        _core = {{}, ramp->plus, color, ramp->layer};
        _core_minus = {{}, ramp->minus, color, ramp->layer};
        _last_texture_line = _last_fast = fast<1>(n, closed);
    }
    // Also reached when a textured strip met a joint it could not mitre; the templates are then
    // set again, so the ramp coordinates never reach general().
    if (!_last_fast) {
        _rails = aa == Antialias::Yes ? 2 : 1;
        // Width 3 has its core edge at 1 and its fringe edge at 2, so alpha is half at the true
        // edge, 1.5. Below width 1 the core offset stops at 0 instead of crossing the centre line.
        _rail[0] = _rails == 2 ? std::max(h - 0.5f, 0.0f) : h;
        _rail[1] = h + 0.5f;
        _core = _core_minus = {{}, white_uv, color, 0.0f};
        _fringe = {{}, white_uv, color.with_alpha(0.0f), 0.0f};
        _last_fast = route == StrokeRoute::Auto && (_rails == 2 ? fast<2>(n, closed) : fast<1>(n, closed));
        if (!_last_fast) general(n, closed);
    }
    out.commit(_nv, _ni);
}

// ---- fast path -----------------------------------------------------------------------------
// The same arithmetic as joint() below, for points whose joints do not bevel, with the rail
// count fixed at compile time and everything a vertex needs besides its position held in
// locals, so the loop writes vertices straight from registers.

namespace {

struct Rig {
    Vertex core, fringe;  /**< positions filled per point */
    Vertex core_minus;    /**< the core on the - side: differs from core only on a texture line */
    float rail0, rail1;   /**< offsets of the core edge and the fringe edge */
};

[[gnu::always_inline]] inline void put(Vertex* v, const Vertex& tmpl, Vec2 pos) {
    *v = tmpl;
    v->pos = pos;
}

template <int Rails>
[[gnu::always_inline]] inline void put_straight(const Rig& k, Vec2 p, Vec2 normal, Vertex* v) {
    const Vec2 c = normal * k.rail0;
    if constexpr (Rails == 1) {
        put(v + 0, k.core, p + c);
        put(v + 1, k.core_minus, p - c);
    } else {
        const Vec2 f = normal * k.rail1;
        put(v + 0, k.core, p + c);
        put(v + 1, k.fringe, p + f);
        put(v + 2, k.core, p - c);
        put(v + 3, k.fringe, p - f);
    }
}

// Keeps the inner corner of a sharp turn from reaching back past the shorter neighbouring segment:
// the offset keeps its direction but is cut to inner_max.
[[gnu::always_inline]] inline Vec2 clamp_inner(Vec2 m, float max2, float inner_max) {
    return m.length_squared() > max2 ? m.normalized() * inner_max : m;
}

template <int Rails>
[[gnu::always_inline]] inline bool put_mitre(const Rig& k, Vec2 p, Vec2 d_in, Vec2 d_out, float inner_max, Vertex* v) {
    // Writes a point's vertices with both sides moved along the mitre, or returns false where the
    // joint needs a bevel. joint() makes the same decisions with the same thresholds, so the two
    // must change together.
    const Vec2 n_in = perp(d_in), n_out = perp(d_out);
    const float cross = d_in.cross(d_out), denom = 1.0f + n_in.dot(n_out);
    // A small cross product also occurs when the line doubles back; denom tells them apart, near 2
    // going straight on and near 0 on a reversal.
    if (std::abs(cross) < 1e-4f && denom > 1.0f) {
        put_straight<Rails>(k, p, n_out, v);
        return true;
    }
    if (denom <= 1e-4f) return false;
    // For a turn from (1, 0) to (0, 1) the normals are (0, 1) and (-1, 0), denom is 1 and the
    // mitre is (-1, 1), about 1.41 half-widths long. Its squared length is 2 / denom, so it grows
    // without limit as the turn nears a reversal.
    const Vec2 mv = (n_in + n_out) * (1.0f / denom);
    if (mv.length_squared() > Stroker::MiterLimit * Stroker::MiterLimit) return false;
    // Only the inner side is clamped: the + side when the stroke turns toward +cross.
    const bool inner_plus = cross > 0;
    const float max2 = inner_max * inner_max;
    const Vec2 c = mv * k.rail0;
    const Vec2 c_plus = inner_plus ? clamp_inner(c, max2, inner_max) : c;
    const Vec2 c_minus = inner_plus ? c : clamp_inner(c, max2, inner_max);
    if constexpr (Rails == 1) {
        put(v + 0, k.core, p + c_plus);
        put(v + 1, k.core_minus, p - c_minus);
    } else {
        const Vec2 f = mv * k.rail1;
        const Vec2 f_plus = inner_plus ? clamp_inner(f, max2, inner_max) : f;
        const Vec2 f_minus = inner_plus ? f : clamp_inner(f, max2, inner_max);
        put(v + 0, k.core, p + c_plus);
        put(v + 1, k.fringe, p + f_plus);
        put(v + 2, k.core, p - c_minus);
        put(v + 3, k.fringe, p - f_minus);
    }
    return true;
}

template <int Rails>
void put_indices(uint32_t* t, uint32_t base, size_t n, bool closed) {
    constexpr uint32_t Per = Rails * 2, PerSeg = Rails == 2 ? 18 : 6;
    const uint32_t* pattern = Rails == 2 ? SegmentAa : SegmentPlain;
    // Each point owns Per consecutive vertices, so the pattern is just shifted: with two rails,
    // segment 2 starts at base + 8.
    for (size_t s = 0; s + 1 < n; ++s, t += PerSeg) {
        const uint32_t a = base + uint32_t(s) * Per;
        for (uint32_t j = 0; j < PerSeg; ++j) t[j] = a + pattern[j];
    }
    if (!closed) return;
    if constexpr (Rails == 2) {
        segment_aa(t, base + uint32_t(n - 1) * Per, base);
    } else {
        segment_plain(t, base + uint32_t(n - 1) * Per, base);
    }
}

}  // namespace

template <int Rails>
bool Stroker::fast(size_t n, bool closed) {
    // Writes one fixed group of vertices per point and stops at the first joint that needs a
    // bevel. The counts are set only at the end, so vertices written before a failure are not
    // counted.
    constexpr uint32_t Per = Rails * 2, PerSeg = Rails == 2 ? 18 : 6;
    const Rig k{_core, _fringe, _core_minus, _rail[0], _rail[1]};
    const Vec2* p = _p.data();
    const Vec2* dir = _dir.data();
    const float* len = _len.data();
    Vertex* v = _r.vertices;
    if (closed) {
        // On a loop the first point is a joint too, between the closing segment n - 1 and segment
        // 0.
        if (!put_mitre<Rails>(k, p[0], dir[n - 1], dir[0], std::min(len[n - 1], len[0]), v)) return false;
    } else {
        put_straight<Rails>(k, p[0], perp(dir[0]), v);
    }
    // The incoming segment is carried in locals: vertex stores could alias the arrays.
    const size_t last = closed ? n : n - 1;
    Vec2 d_in = dir[0];
    float len_in = len[0];
    for (size_t i = 1; i < last; ++i) {
        const Vec2 d_out = dir[i];
        const float len_out = len[i];
        if (!put_mitre<Rails>(k, p[i], d_in, d_out, std::min(len_in, len_out), v + i * Per)) return false;
        d_in = d_out, len_in = len_out;
    }
    if (!closed) put_straight<Rails>(k, p[n - 1], perp(dir[n - 2]), v + (n - 1) * Per);
    put_indices<Rails>(_r.indices, _r.base, n, closed);
    _nv = uint32_t(n) * Per;
    _ni = uint32_t(_nseg) * PerSeg;
    return true;
}

// ---- general path --------------------------------------------------------------------------

void Stroker::joint(size_t i, bool closed, Joint& j) {
    // Emits the vertices of point i and records their indices by side, rail and end: entry 0
    // serves the incoming segment, entry 1 the outgoing one. They differ only on the outer side of
    // a bevel.
    size_t n = _nseg + (closed ? 0 : 1), nseg = _nseg;
    bool has_in = closed || i > 0, has_out = closed || i + 1 < n;
    // In a loop of four, point 0 has incoming segment 3 and outgoing 0. In an open line of three
    // points the last wraps to outgoing 0, which does not exist there, so has_out makes it reuse
    // segment 1.
    size_t si = (i + nseg - 1) % nseg, so = i % nseg;
    Vec2 d_in = has_in ? _dir[si] : _dir[so], d_out = has_out ? _dir[so] : _dir[si];
    Vec2 n_in = perp(d_in), n_out = perp(d_out);
    float cross = d_in.cross(d_out), denom = 1.0f + n_in.dot(n_out);
    // An open end counts as straight and is cut square across its only segment.
    bool straight = !(has_in && has_out) || (std::abs(cross) < 1e-4f && denom > 1.0f);
    Vec2 mv = denom > 1e-4f ? (n_in + n_out) * (1.0f / denom) : Vec2{};
    j.bevel = !straight && (denom <= 1e-4f || mv.length_squared() > MiterLimit * MiterLimit);
    j.outer = cross > 0 ? 1 : 0;  // side 0 lies along +normal, side 1 along -normal
    float inner_max = has_in && has_out ? std::min(_len[si], _len[so]) : 0.0f;
    Vec2 p = _p[i];
    for (int side = 0; side < 2; ++side) {
        float sign = side == 0 ? 1.0f : -1.0f;
        for (int r = 0; r < _rails; ++r) {
            float off = _rail[r];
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
            const Vertex& tmpl = r == 0 ? _core : _fringe;
            uint32_t ia = _r.base + _nv;
            _r.vertices[_nv] = tmpl;
            _r.vertices[_nv++].pos = a;
            uint32_t ib = ia;
            // Where both ends coincide one vertex is shared, so points may own different numbers
            // of vertices and the fixed index pattern cannot be used here.
            if (!(a == b)) {
                ib = _r.base + _nv;
                _r.vertices[_nv] = tmpl;
                _r.vertices[_nv++].pos = b;
            }
            j.v[side][r][0] = ia;
            j.v[side][r][1] = ib;
        }
    }
}

// Joins the outgoing vertices of a to the incoming ones of b, first the core, then the fringe on
// each side.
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

// Fills the gap a bevel opens on the outer side: one core triangle to the inner corner and, with a
// fringe, a quad between the two outer rails.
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

void Stroker::general(size_t n, bool closed) {
    _nv = _ni = 0;
    Joint first{}, prev{}, cur{};
    joint(0, closed, first);
    // Does something only on a loop, since an open end never bevels.
    wedge(first);
    prev = first;
    for (size_t i = 1; i < n; ++i) {
        joint(i, closed, cur);
        segment(prev, cur);
        wedge(cur);
        prev = cur;
    }
    // The first joint already holds its incoming vertices, so closing the loop needs no new ones.
    if (closed) segment(prev, first);
}

void Stroker::line(BatchBuilder& out, Vec2 a, Vec2 b, float width, Color color, Vec2 white_uv, Antialias aa) {
    Vec2 d = b - a;
    float len = d.length();
    // Rejects lines too short to have a direction, and NaN or infinite lengths, before anything is
    // reserved.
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
    // Width 1 gives a core of zero width and a fringe reaching 1 pixel to each side. Only the long
    // sides fade; the ends are cut square at a and b.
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

}  // namespace eng
