#pragma once
// The drawing API a node uses in its draw callback: it writes commands into a DrawList,
// in the node's local coordinates. Angles are radians from +x toward +y (clockwise on
// screen); widths and radii are local units. Nothing here needs a GPU, so drawing code can
// be tested by the commands it records.
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/polygon_triangulator.h"
#include "engine/render/texture.h"

namespace eng {

enum class Antialias { No, Yes };
enum class RectStyle { Filled, Outline };
/** Whether a stroke joins its last point back to its first. */
enum class PathEnd { Open, Closed };

class Canvas {
public:
    /**
     * triangulator: scratch for concave fills, kept by whoever makes canvases over and over
     * (the scene's draw pass) so warm frames allocate nothing; null uses one of the canvas's own.
     */
    explicit Canvas(DrawList& out, PolygonTriangulator* triangulator = nullptr)
        : _out(out), _tri(triangulator ? *triangulator : _own_tri) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // ---- per-call transform: applies to the commands recorded after it ----------------
    /** Offset, then the scale in the parent's axes after the rotation (M = T * S * R). */
    void set_transform(Vec2 offset, float rotation, Vec2 scale);
    void set_transform_matrix(const Affine2& m);
    void reset_transform();
    const Affine2& transform() const { return _transform; }

    // ---- strokes: butt ends, joints mitred (bevelled past the limit) -------------------
    void line(Vec2 a, Vec2 b, Color color, float width = 1.0f, Antialias aa = Antialias::No);
    /** Closed: the last point joins the first with a mitred corner (an outline). */
    void polyline(std::span<const Vec2> points, Color color, float width = 1.0f, Antialias aa = Antialias::No,
                  PathEnd end = PathEnd::Open);
    /** n_points evenly from a0 to a1 inclusive (a1 may be below a0). */
    void arc(Vec2 center, float radius, float a0, float a1, int n_points, Color color, float width = 1.0f,
             Antialias aa = Antialias::No);

    // ---- fills: plain edges ------------------------------------------------------------
    /** Filled disc; its segment count follows the radius on screen. */
    void circle(Vec2 center, float radius, Color color);
    /** Any simple polygon, concave included; one that cannot be triangulated draws nothing. */
    void polygon(std::span<const Vec2> points, Color color);
    /** As polygon, one colour per point (ignored unless sizes match). */
    void polygon(std::span<const Vec2> points, std::span<const Color> colors);
    /** As polygon, textured: uvs in texels of tex, one per point; colours as above or empty. */
    void polygon(std::span<const Vec2> points, std::span<const Color> colors, std::span<const Vec2> uvs,
                 Texture tex);
    /**
     * A convex polygon (the caller's promise), by default with an edge feathered over one pixel;
     * without, a fan from the first point.
     */
    void convex_polygon(std::span<const Vec2> points, Color color, Antialias aa = Antialias::Yes);
    /**
     * Triangles whose triangulation is known: three indices into points each. An index out of
     * range, a count that is not a multiple of three or a non-finite point draws nothing.
     */
    void triangles(std::span<const Vec2> points, std::span<const uint32_t> indices, Color color);
    void rect(Rect2 r, Color color, RectStyle style = RectStyle::Filled, float width = 1.0f);

    // ---- pictures ----------------------------------------------------------------------
    /** The whole picture stretched into dst; modulate components above 1 brighten. */
    void texture_rect(Texture tex, Rect2 dst, Color modulate = {});
    /** The region src (texels, fractional allowed) stretched into dst. */
    void texture_rect_region(Texture tex, Rect2 dst, Rect2 src, Color modulate = {});

    // ---- text: one line, UTF-8, from the baseline-left point ------------------------------
    void text(Font font, Vec2 baseline_left, std::string_view utf8, Color color, float outline_width = 0.0f,
              Color outline_color = {0, 0, 0, 1});

private:
    DrawCommand& begin(DrawOp op, Color color);
    uint32_t push_points(std::span<const Vec2> points);
    void stroke(std::span<const Vec2> points, Color color, float width, Antialias aa, PathEnd end);
    void fill(std::span<const Vec2> points, std::span<const Color> colors, std::span<const Vec2> uvs,
              Texture tex, Color color);
    void quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Texture* tex, Color color);

    void fan(std::span<const Vec2> points, Color color);

    DrawList& _out;
    PolygonTriangulator _own_tri;  /**< used when no triangulator is handed in; empty until then */
    PolygonTriangulator& _tri;
    Affine2 _transform;
    uint32_t _transform_index = UINT32_MAX;  /**< index in the list of _transform; MAX = identity */
};

}  // namespace eng
