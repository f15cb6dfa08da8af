#pragma once
// A node's recorded drawing commands, in the node's local coordinates. The scene keeps one
// list per node and replays it every frame until the node asks for a redraw.
// Commands keep what does not depend on the final transform (points, triangulations, UVs);
// what does (stroke fringes, disc segment counts, glyph sizes) is worked out each frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class BlendMode { Normal, Additive };

enum class DrawOp : uint8_t {
    Stroke,  /**< polyline through points */
    Disc,    /**< filled circle: centre point, radius in width */
    Fill,    /**< triangles over points, by triangle indices or as one quad */
    Text,    /**< one line of UTF-8 text at a baseline-left point */
};

namespace draw_flag {
constexpr uint8_t Antialiased = 1;    /**< Stroke: feathered edges; Fill: a convex polygon with a feathered edge */
constexpr uint8_t Closed = 2;         /**< Stroke: last point joins the first */
constexpr uint8_t Quad = 4;           /**< Fill: four points, two implicit triangles */
constexpr uint8_t VertexColors = 8;   /**< Fill: one colour per point in colors() */
constexpr uint8_t Textured = 16;      /**< Fill: UVs follow the positions in points() */
}  // namespace draw_flag

/** One recorded command; its variable-length data lives in the list's pools. */
struct DrawCommand {
    DrawOp op = DrawOp::Fill;
    uint8_t flags = 0;        /**< draw_flag bits */
    uint16_t font = 0;        /**< Text: font role */
    uint32_t transform = 0;   /**< index into transforms(): the canvas transform at record time */
    uint32_t points = 0;      /**< first entry in points() */
    uint32_t point_count = 0;
    uint32_t aux = 0;         /**< Fill: first entry in indices(); Text: first byte in text() */
    uint32_t aux_count = 0;   /**< Fill: index count; Text: byte count */
    uint32_t colors = 0;      /**< VertexColors: first entry in colors(); Text: outline colour */
    uint32_t texture = 0;     /**< texture id; 0 draws with the white texel */
    uint32_t layer = 0;       /**< Textured: the texture's array layer */
    Color color;              /**< stroke, fill or text colour; image modulate */
    float width = 0.0f;       /**< Stroke: width; Disc: radius; Text: size (local units) */
    float outline = 0.0f;     /**< Text: outline width (local units), 0 for none */
};

class DrawList {
public:
    void clear() {
        _commands.clear();
        _points.clear();
        _indices.clear();
        _colors.clear();
        _text.clear();
        _transforms.clear();
    }
    bool empty() const { return _commands.empty(); }

    const std::vector<DrawCommand>& commands() const { return _commands; }
    const std::vector<Vec2>& points() const { return _points; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::string& text() const { return _text; }
    /** Canvas transforms; a command refers to one by index. Empty means identity only. */
    const std::vector<Affine2>& transforms() const { return _transforms; }
    const Affine2& transform_of(const DrawCommand& c) const {
        static const Affine2 identity;
        return c.transform < _transforms.size() ? _transforms[c.transform] : identity;
    }

private:
    friend class Canvas;
    std::vector<DrawCommand> _commands;
    std::vector<Vec2> _points;
    std::vector<uint32_t> _indices;
    std::vector<Color> _colors;
    std::string _text;
    std::vector<Affine2> _transforms;
};

}  // namespace eng
