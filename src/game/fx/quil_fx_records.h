#pragma once
// The effects layer's records: one live effect (fx_record), one floating text (number_record),
// and the pool that keeps them in spawn order. Records are plain structs whose fields carry the
// keys their spawn calls set; every value was bounded at spawn, so the passes draw without checks.
//
// The pool keeps dropped records for reuse: their text storage stays allocated, and the layer
// passes dropped target storage on to the next records that need it, so a long fight allocates
// only while the pool grows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace quil_fx {

/** Points further out than this are moved in: products of larger ones overflow to infinity. */
inline constexpr float MAX_COORD = 1.0e6f;
/** Target points kept per record; further ones are dropped at spawn. */
inline constexpr size_t MAX_TARGETS = 64;

/** A point a caller handed in, bounded per axis; a non-finite coordinate becomes 0. */
inline eng::Vec2 safe_point(eng::Vec2 p) {
    auto axis = [](float v) { return std::isfinite(v) ? eng::clamp(v, -MAX_COORD, MAX_COORD) : 0.0f; };
    return {axis(p.x), axis(p.y)};
}

/** A number a caller handed in: fallback when not finite, else clamped to lo..hi. */
inline float safe_number(float v, float fallback, float lo, float hi) {
    return std::isfinite(v) ? eng::clamp(v, lo, hi) : fallback;
}

/** A colour a caller handed in: each channel that is not finite takes the fallback's. */
inline eng::Color safe_color(eng::Color c, eng::Color fallback) {
    auto ch = [](float v, float f) { return std::isfinite(v) ? v : f; };
    return {ch(c.r, fallback.r), ch(c.g, fallback.g), ch(c.b, fallback.b), ch(c.a, fallback.a)};
}

/** The frame of a body picture a clone record names without a region: one 96 × 128 cell. */
inline constexpr eng::Rect2 CLONE_REGION{0, 0, 96, 128};

/** What draws a record, resolved once at spawn so the passes never compare text per frame. */
enum class Kind : uint8_t {
    Other,       /**< the eight-spoke star ("hit" without its picture among them) */
    Strip,       /**< a sprite strip, drawn by the strips node */
    Slash,
    Heal,        /**< "heal" and "levelup" */
    Projectile,
    Ring,
    Burst,
    Signature,   /**< a kind of the signature-effect table; `glow` names its row */
};

/** The target points of a signature effect, copied at spawn (at most MAX_TARGETS). */
class TargetList {
public:
    using Storage = std::unique_ptr<std::array<eng::Vec2, MAX_TARGETS>>;

    /** Copies (bounded) the first MAX_TARGETS points. Storage is made once and then reused: a list
     *  without its own takes `spare`'s when there is one, else makes it. */
    void assign(std::span<const eng::Vec2> points, Storage* spare = nullptr) {
        const size_t n = std::min(points.size(), MAX_TARGETS);
        if (n > 0 && !_pts && spare && *spare) _pts = std::move(*spare);
        if (n > 0 && !_pts) _pts = std::make_unique<std::array<eng::Vec2, MAX_TARGETS>>();
        for (size_t i = 0; i < n; ++i) (*_pts)[i] = safe_point(points[i]);
        _count = n;
    }
    void clear() { _count = 0; }
    /** Empties the list and hands its storage over (null when it has none). */
    Storage release() {
        _count = 0;
        return std::move(_pts);
    }
    bool empty() const { return _count == 0; }
    size_t size() const { return _count; }
    std::span<const eng::Vec2> view() const {
        return _pts ? std::span<const eng::Vec2>(_pts->data(), _count) : std::span<const eng::Vec2>();
    }
    const eng::Vec2& operator[](size_t i) const { return (*_pts)[i]; }

private:
    std::unique_ptr<std::array<eng::Vec2, MAX_TARGETS>> _pts;
    size_t _count = 0;
};

/** One live effect. The frame step reads the first four fields; the rest only the passes. */
struct fx_record {
    double t = 0.0;       /**< age, s */
    double dur = 0.0;     /**< lifetime, s */
    eng::Vec2 pos;        /**< px: centre, anchor, current position or origin, by kind */
    eng::Vec2 vel;        /**< px/s; zero except for projectile strips */

    Kind kind_id = Kind::Other;
    int16_t glow = -1;    /**< row of the signature table for Kind::Signature, else -1 */
    std::string kind;     /**< as spawned: "strip", "burst", "ring", a simple or a signature kind */
    int dir = 1;          /**< left-right mirror: below 0 mirrors; kept as given */
    eng::Texture tex;     /**< the strip's picture, or a simple kind's optional picture */
    eng::Color color{1, 1, 1, 1};

    int frames = 0;       /**< strips: cells in the picture */
    float dw = 0.0f;      /**< strips: drawn width, px */
    float dh = 0.0f;      /**< strips: drawn height, px */
    bool bottom = false;  /**< strips: the picture's bottom edge stands on pos */

    bool big = false;     /**< bursts: the large one */
    bool ring = true;     /**< bursts: also draws the expanding ring */
    double seed = 0.0;    /**< bursts: first shard angle, rad; signature kinds: hash seed */
    float radius = 64.0f; /**< rings: full radius, px */

    float scale = 1.0f;   /**< signature kinds: size factor */
    eng::Vec2 from;       /**< signature kinds: pos at spawn */
    eng::Vec2 to;         /**< signature kinds: end point; pos when none was given */
    TargetList targets;   /**< signature kinds: every target's point, in the caller's order */
    int wt = 5;           /**< signature kinds: the caster's weapon type 1..6 */
    eng::Texture clone_tex;                  /**< "nguyen_anh": the caster's body picture, if any */
    eng::Rect2 clone_region = CLONE_REGION;  /**< "nguyen_anh": one frame of it, px */

    /** Back to a fresh record, keeping the text's and the targets' storage. */
    void reset() {
        std::string keep = std::move(kind);
        keep.clear();
        TargetList keep_targets = std::move(targets);
        keep_targets.clear();
        *this = fx_record{};
        kind = std::move(keep);
        targets = std::move(keep_targets);
    }
};

/** One floating text (damage numbers, loot, shouts, labels). */
struct number_record {
    double t = 0.0;       /**< age, s */
    double dur = 1.05;    /**< lifetime, s */
    eng::Vec2 pos;        /**< px: the text's horizontal centre and baseline at spawn, jitter included */
    std::string text;     /**< shown as given, never read as markup */
    eng::Color color{1, 1, 1, 1};
    int size = 24;        /**< font size at full scale, px */
    float pop = 1.0f;     /**< emphasis: larger start, lasting enlargement, wider drift, higher hop */
    float drift = 0.0f;   /**< sideways travel reached at the end of life, px */

    void reset() {
        std::string keep = std::move(text);
        keep.clear();
        *this = number_record{};
        text = std::move(keep);
    }
};

/**
 * Live records in spawn order. Records stay in their slots for life; the order is a list of slot
 * numbers, so dropping compacts four-byte entries, never records. Dropped slots are reused by
 * later spawns. Position i (operator[]) is the i-th live record in spawn order; an append never
 * moves the positions before it.
 */
template <typename R>
class RecordPool {
public:
    template <typename Pool, typename T>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iter(Pool* pool, size_t i) : _pool(pool), _i(i) {}
        T& operator*() const { return (*_pool)[_i]; }
        T* operator->() const { return &(*_pool)[_i]; }
        Iter& operator++() {
            ++_i;
            return *this;
        }
        bool operator==(const Iter& o) const { return _i == o._i; }

    private:
        Pool* _pool;
        size_t _i;
    };
    using iterator = Iter<RecordPool, R>;
    using const_iterator = Iter<const RecordPool, const R>;

    /** A fresh record at the end (reset, a dropped slot's storage reused when there is one). */
    R& append() {
        uint32_t slot;
        if (_free.empty()) {
            slot = uint32_t(_slots.size());
            _slots.emplace_back();
            _free.reserve(_slots.size());  // so that dropping never allocates
        } else {
            slot = _free.back();
            _free.pop_back();
        }
        _order.push_back(slot);
        R& r = _slots[slot];
        r.reset();
        return r;
    }
    /** Drops every record for which dead(r) holds; the others keep their order. */
    template <typename Dead>
    void drop_if(Dead dead) {
        size_t w = 0;
        for (size_t i = 0; i < _order.size(); ++i) {
            // A long fight leaves the live slots scattered: fetch a few records ahead.
            if (i + 8 < _order.size()) __builtin_prefetch(&_slots[_order[i + 8]]);
            const uint32_t slot = _order[i];
            if (dead(_slots[slot])) _free.push_back(slot);
            else _order[w++] = slot;
        }
        _order.resize(w);
    }
    void clear() {
        _free.insert(_free.end(), _order.begin(), _order.end());
        _order.clear();
    }

    size_t size() const { return _order.size(); }
    bool empty() const { return _order.empty(); }
    R& operator[](size_t i) { return _slots[_order[i]]; }
    const R& operator[](size_t i) const { return _slots[_order[i]]; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, _order.size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, _order.size()}; }

private:
    std::vector<R> _slots;         /**< every record ever made; a slot is live or free */
    std::vector<uint32_t> _order;  /**< live slots in spawn order */
    std::vector<uint32_t> _free;   /**< dropped slots, reused by the next spawns */
};

}  // namespace quil_fx

using fx_record = quil_fx::fx_record;
using number_record = quil_fx::number_record;
