/*
 * Gathers a frame's vertices and indices in growing arrays and cuts the indices into batches by
 * state. The cycle is set_state, reserve, write, commit; reset empties it for the next frame.
 */
#include "engine/render/batch_builder.h"

namespace eng {

void BatchBuilder::reset() {
    _vertex_count = 0;
    _index_count = 0;
    _batches.clear();
}

void BatchBuilder::set_state(uint32_t texture, BlendMode blend, const std::optional<Rect2>& clip) {
    _state.texture = texture;
    _state.blend = blend;
    _state.clipped = clip.has_value();
    _state.clip = clip.value_or(Rect2{});
}

bool BatchBuilder::same_state(const DrawBatch& b) const {
    return b.texture == _state.texture && b.blend == _state.blend && b.clipped == _state.clipped &&
           (!b.clipped || b.clip == _state.clip);
}

// The pointers hold only until the next reserve, which may move the arrays. Counts advance in
// commit, so uncommitted space is handed out again.
BatchBuilder::Reserved BatchBuilder::reserve(uint32_t max_vertices, uint32_t max_indices) {
    if (_vertex_count + max_vertices > _vertices.size())
        _vertices.resize(std::max<size_t>(_vertices.size() * 2, _vertex_count + max_vertices));
    if (_index_count + max_indices > _indices.size())
        _indices.resize(std::max<size_t>(_indices.size() * 2, _index_count + max_indices));
    return {_vertices.data() + _vertex_count, _indices.data() + _index_count, _vertex_count};
}

void BatchBuilder::commit(uint32_t vertices, uint32_t indices) {
    // Without indices the vertices are dropped too, and the next reserve overwrites them.
    if (indices == 0) return;
    if (_batches.empty() || !same_state(_batches.back())) {
        DrawBatch b = _state;
        b.first_index = _index_count;
        b.index_count = 0;
        _batches.push_back(b);
    }
    _batches.back().index_count += indices;
    _vertex_count += vertices;
    _index_count += indices;
}

}  // namespace eng
