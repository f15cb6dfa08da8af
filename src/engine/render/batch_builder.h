#pragma once
// One frame's vertices, indices and draw batches, ready for the GPU.
//
// Batch merging: there is always one open batch. A primitive joins it when it uses the same
// texture, blend mode and clip rectangle; any difference in those three closes it and opens
// a new one. Nothing else splits a batch: colours (including modulate above 1) and the array
// layer live in the vertices. Glyphs, pictures up to 1024 texels and the white block shapes
// draw with all live in the one atlas texture, so in practice only a blend change, a clip
// change or a picture with a texture of its own closes a batch.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace eng {

struct Vertex {
    Vec2 pos;          /**< window pixels */
    Vec2 uv;           /**< normalised texture coordinates in the layer */
    Color color;       /**< straight alpha; may exceed 1 to brighten the texel */
    float layer = 0;   /**< array layer of the texture */
};

struct DrawBatch {
    uint32_t texture = 0;  /**< texture id */
    BlendMode blend = BlendMode::Normal;
    bool clipped = false;
    Rect2 clip;            /**< window pixels, when clipped */
    uint32_t first_index = 0;
    uint32_t index_count = 0;
};

class BatchBuilder {
public:
    /** Room for primitives: write up to the reserved counts, then commit what was written. */
    struct Reserved {
        Vertex* vertices;
        uint32_t* indices;
        uint32_t base;  /**< index of vertices[0]; add it to every index written */
    };

    void reset();
    /** State for the primitives that follow. */
    void set_state(uint32_t texture, BlendMode blend, const std::optional<Rect2>& clip);
    uint32_t state_texture() const { return _state.texture; }
    Reserved reserve(uint32_t max_vertices, uint32_t max_indices);
    void commit(uint32_t vertices, uint32_t indices);

    const Vertex* vertices() const { return _vertices.data(); }
    uint32_t vertex_count() const { return _vertex_count; }
    const uint32_t* indices() const { return _indices.data(); }
    uint32_t index_count() const { return _index_count; }
    const std::vector<DrawBatch>& batches() const { return _batches; }

private:
    bool same_state(const DrawBatch& b) const;

    std::vector<Vertex> _vertices;   /**< grows, never shrinks: no allocation once warm */
    std::vector<uint32_t> _indices;
    uint32_t _vertex_count = 0;
    uint32_t _index_count = 0;
    std::vector<DrawBatch> _batches;
    DrawBatch _state;                /**< state of the primitives being added */
};

}  // namespace eng
