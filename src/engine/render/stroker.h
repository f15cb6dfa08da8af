#pragma once
// Strokes in window pixels: a polyline as one strip whose joints are never covered twice
// (mitred, bevelled past the miter limit), butt ends, and optionally a feathered edge of one
// pixel whose outer rail has alpha 0.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/batch_builder.h"

namespace eng {

enum class Antialias;
enum class PathEnd;

class Stroker {
public:
    /** Miter length (in half-widths) past which a joint is bevelled. */
    static constexpr float MiterLimit = 2.0f;

    /**
     * points and width in window pixels; widths under one pixel should already have been
     * raised to one with the alpha lowered by the caller. The batch state must be set.
     */
    void stroke(BatchBuilder& out, std::span<const Vec2> points, float width, Color color, Vec2 white_uv,
                Antialias aa, PathEnd end);

    /** One segment: the common case, without the joint machinery. */
    void line(BatchBuilder& out, Vec2 a, Vec2 b, float width, Color color, Vec2 white_uv, Antialias aa);

private:
    /** Vertex indices of one point: [side][rail][0 = end of incoming, 1 = start of outgoing]. */
    struct Joint {
        uint32_t v[2][2][2];
        bool bevel;
        int outer;  /**< side that is bevelled */
    };

    void joint(size_t i, bool closed, Joint& j);
    void segment(const Joint& a, const Joint& b);
    void wedge(const Joint& j);

    std::vector<Vec2> _p;     /**< points without repeats */
    std::vector<Vec2> _dir;   /**< unit direction of segment i (from point i) */
    std::vector<float> _len;  /**< length of segment i */
    float _rail[2] = {};      /**< offsets from the centre line: core edge, fringe edge */
    int _rails = 1;
    Color _color;
    Vec2 _uv;
    BatchBuilder::Reserved _r{};
    uint32_t _nv = 0, _ni = 0;  /**< written so far into _r */
};

}  // namespace eng
