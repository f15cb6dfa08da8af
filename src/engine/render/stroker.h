#pragma once
// Strokes in window pixels: a polyline as one strip whose joints are never covered twice
// (mitred, bevelled past the miter limit), butt ends, and optionally a feathered edge of one
// pixel whose outer rail has alpha 0.
//
// One pass transforms the points, drops repeats and works out each segment's direction and
// length. A stroke whose joints all mitre (or run straight) then takes the fast path: a fixed
// number of vertices per point, filled from two prepared vertices, and one index pattern per
// segment. A stroke with a bevelled joint takes the general joint-by-joint path. Both give the
// same vertices and indices wherever the fast path applies.
//
// Texture lines: once bake_line_ramps() has put a coverage ramp per whole width 1..MaxRampWidth
// in the atlas, an antialiased stroke of such a width whose joints all mitre is drawn with one
// rail at the fringe's edge and the ramp across it: 2 vertices per point and 6 indices per
// segment instead of 4 and 18, the same coverage.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/batch_builder.h"

namespace eng {

enum class Antialias;
enum class PathEnd;

class TextureAtlas;

/** Which path a stroke may take; General exists so the fast paths can be checked against it. */
enum class StrokeRoute { Auto, General };

class Stroker {
public:
    /** Miter length (in half-widths) past which a joint is bevelled. */
    static constexpr float MiterLimit = 2.0f;
    /** Widest stroke, window pixels, that can be drawn as a texture line. */
    static constexpr int MaxRampWidth = 8;

    /** Places the texture lines' coverage ramps in the atlas; without them every stroke is geometry. */
    void bake_line_ramps(TextureAtlas& atlas);

    /**
     * points in local units, m to window pixels; width in window pixels (widths under one
     * pixel should already have been raised to one with the alpha lowered by the caller).
     * The batch state must be set.
     */
    void stroke(BatchBuilder& out, std::span<const Vec2> points, const Affine2& m, float width, Color color,
                Vec2 white_uv, Antialias aa, PathEnd end, StrokeRoute route = StrokeRoute::Auto);

    /** Whether the last stroke took the fast path (a texture line or not). */
    bool last_was_fast() const { return _last_fast; }
    bool last_was_texture_line() const { return _last_texture_line; }

    /** One segment in window pixels: the common case, without the joint machinery. */
    void line(BatchBuilder& out, Vec2 a, Vec2 b, float width, Color color, Vec2 white_uv, Antialias aa);

private:
    /** Vertex indices of one point: [side][rail][0 = end of incoming, 1 = start of outgoing]. */
    struct Joint {
        uint32_t v[2][2][2];
        bool bevel;
        int outer;  /**< side that is bevelled */
    };

    struct LineRamp {
        Vec2 plus, minus;      /**< texel centres of the ramp's two clear ends */
        float layer = 0;
        uint32_t texture = 0;  /**< 0: not baked */
    };

    /** The ramp for a stroke this wide drawn in this texture, or null. */
    const LineRamp* ramp_for(float width, uint32_t texture) const;
    /** Transformed points without repeats, with directions and lengths; the point count. */
    size_t prepare(std::span<const Vec2> points, const Affine2& m, bool& closed);
    /** False, with nothing committed, when a joint bevels. */
    template <int Rails>
    bool fast(size_t n, bool closed);
    void general(size_t n, bool closed);
    void joint(size_t i, bool closed, Joint& j);
    void segment(const Joint& a, const Joint& b);
    void wedge(const Joint& j);

    std::vector<Vec2> _p;     /**< points without repeats */
    std::vector<Vec2> _dir;   /**< unit direction of segment i (from point i) */
    std::vector<float> _len;  /**< length of segment i */
    size_t _nseg = 0;
    float _rail[2] = {};      /**< offsets from the centre line: core edge, fringe edge */
    int _rails = 1;
    Vertex _core{}, _fringe{};  /**< the colour and texel of each rail; positions filled per point */
    Vertex _core_minus{};       /**< the core rail on the - side (another texel on a texture line) */
    LineRamp _ramps[MaxRampWidth + 1];  /**< by width */
    BatchBuilder::Reserved _r{};
    uint32_t _nv = 0, _ni = 0;  /**< written so far into _r */
    bool _last_fast = false, _last_texture_line = false;
};

}  // namespace eng
