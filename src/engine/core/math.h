#pragma once
// Plain value types shared by the whole program: points, rectangles, colours, 2x3 transforms.
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float length_squared() const { return x * x + y * y; }
    float distance_to(Vec2 o) const { return (o - *this).length(); }
    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    /** Unit vector; the zero vector (or a non-finite one) stays zero. */
    Vec2 normalized() const {
        float l = length();
        if (!(l > 0.0f) || !std::isfinite(l)) return {};
        return {x / l, y / l};
    }
    /** Angle from +x toward +y, in radians. */
    float angle() const { return std::atan2(y, x); }
    static Vec2 from_angle(float a) { return {std::cos(a), std::sin(a)}; }
    Vec2 rotated(float a) const {
        float c = std::cos(a), s = std::sin(a);
        return {x * c - y * s, x * s + y * c};
    }
    constexpr Vec2 lerp(Vec2 o, float t) const { return {x + (o.x - x) * t, y + (o.y - y) * t}; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/** Axis-aligned rectangle: left, top, width, height. A point is inside when left <= x < left + w. */
struct Rect2 {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr Rect2() = default;
    constexpr Rect2(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
    constexpr Rect2(Vec2 pos, Vec2 size) : x(pos.x), y(pos.y), w(size.x), h(size.y) {}

    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 end() const { return {x + w, y + h}; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool has_point(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool intersects(const Rect2& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    /** Each side moved outward by m. */
    constexpr Rect2 grown(float m) const { return {x - m, y - m, w + 2 * m, h + 2 * m}; }
    constexpr Rect2 intersection(const Rect2& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

/** Colour with float channels; values above 1 are allowed for modulation (they brighten). */
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    /** From 0xRRGGBB (alpha 1). */
    static constexpr Color hex(unsigned rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    /** Red, green and blue times 1 - p; alpha kept. */
    constexpr Color darkened(float p) const { return {r * (1 - p), g * (1 - p), b * (1 - p), a}; }
    constexpr Color lightened(float p) const { return {r + (1 - r) * p, g + (1 - g) * p, b + (1 - b) * p, a}; }
    constexpr Color lerp(const Color& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

/**
 * 2x3 affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
 * Columns x_axis = (a, b), y_axis = (c, d), origin = (tx, ty).
 */
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 identity() { return {}; }
    static constexpr Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 rotation(float rad) {
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs, sn, -sn, cs, 0, 0};
    }
    /** Offset, then scale in the parent's axes after the rotation: M = T * S * R. */
    static Affine2 make(Vec2 offset, float rot, Vec2 scale) {
        return translation(offset) * scaling(scale) * rotation(rot);
    }

    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b,      b * o.a + d * o.b,      a * o.c + c * o.d,
                b * o.c + d * o.d,      a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }
    /** Inverse; a singular transform inverts to identity rather than to infinities. */
    constexpr Affine2 inverse() const {
        float det = determinant();
        if (det == 0.0f) return {};
        float id = 1.0f / det;
        float na = d * id, nb = -b * id, nc = -c * id, nd = a * id;
        return {na, nb, nc, nd, -(na * tx + nc * ty), -(nb * tx + nd * ty)};
    }
    /** Largest axis scale: how many screen pixels one local unit covers at most. */
    float max_scale() const {
        return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
    }
    constexpr bool operator==(const Affine2&) const = default;
};

constexpr float PI = 3.14159265358979323846f;
constexpr float TAU = 2.0f * PI;

template <typename T>
constexpr T clamp(T v, T lo, T hi) { return v < lo ? lo : (hi < v ? hi : v); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
/** v when it is a finite number above zero, else fallback: sizes and rates read from callers stay sane. */
template <typename T>
T positive_or(T v, T fallback) { return std::isfinite(v) && v > T(0) ? v : fallback; }

}  // namespace eng
