#pragma once
// A small RGBA picture with flat, antialiased shapes: every shape is a signed-distance
// function, filled and ringed by an outline of a given width in one pass.
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
    Rgba with_alpha(float na) const { return {r, g, b, na}; }
    /** Towards black by f in 0..1 (negative f lightens towards white). */
    Rgba shade(float f) const;
};

struct P2 {
    float x = 0, y = 0;
};

/** Fill and outline of one shape; outline width in px, 0 for none. */
struct Ink {
    Rgba fill;
    Rgba line{0.08f, 0.06f, 0.05f, 1};
    float width = 2.0f;
};

class Image {
public:
    Image(int w, int h);

    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint8_t>& rgba() const { return px_; }

    void circle(P2 c, float r, const Ink& ink);
    void ellipse(P2 c, float rx, float ry, const Ink& ink);
    /** A stroke with round ends: a limb, a blade, a line. */
    void capsule(P2 a, P2 b, float r, const Ink& ink);
    void rect(float x, float y, float w, float h, float radius, const Ink& ink);
    /** Any simple polygon (convex or not). */
    void polygon(const std::vector<P2>& pts, const Ink& ink);
    /** An arc ring of radius r and half-thickness t from angle a0 to a1 (radians). */
    void arc(P2 c, float r, float t, float a0, float a1, const Ink& ink);

    /** Sets every pixel from a colour function of its centre; for grounds and gradients. */
    void fill_with(const std::function<Rgba(float x, float y)>& f);
    /** Blends another picture onto this one at (dx, dy). */
    void blit(const Image& src, int dx, int dy);
    /** Mirror image left to right. */
    Image mirrored() const;

private:
    using Sdf = std::function<float(float, float)>;
    void paint(float x0, float y0, float x1, float y1, const Sdf& sdf, const Ink& ink);
    void blend(int x, int y, Rgba c);

    int w_, h_;
    std::vector<uint8_t> px_;  ///< RGBA rows, straight alpha
};

}  // namespace assetgen
