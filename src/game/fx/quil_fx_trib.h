#pragma once
// The tribulation sky of one player (trib_record) and the layer's ordered list of them, keyed by
// the player's id in its text form. Insertion order is the drawing order. Records are pooled as
// the effect records are: dropped records keep their storage for the next sky, and none is freed
// while the layer lives.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "game/fx/quil_fx_records.h"

namespace quil_fx {

/** How long one bolt is drawn, s of the monotonic clock. */
inline constexpr double TRIB_BOLT_DUR = 1.15;
/** How long a shatter is drawn after a blocked bolt, s of frame time. */
inline constexpr double TRIB_SHATTER_DUR = 1.2;
/** How long an ended sky fades before it is dropped, s of frame time. */
inline constexpr double TRIB_END_DUR = 2.0;

/** One player's tribulation sky. Drawing reads only these fields. */
struct trib_record {
    std::string id;            /**< the player's id as text: the list's key */
    eng::Vec2 pos;             /**< the player's feet, px; every gather, strike and end sets it */
    double t = 0.0;            /**< age, s of frame time */
    double seed = 0.0;         /**< 0..100: band, motes, idle sparks, success motes; fixed for life */
    double bolt_t = 99.0;      /**< s since the last strike; above TRIB_BOLT_DUR no bolt shows */
    double bolt_seed = 0.0;    /**< 0..100: the current bolt and the shatter; new at each strike */
    bool blocked = false;      /**< the last bolt was blocked by the shield */
    bool ending = false;       /**< ended and fading out */
    double end_t = 0.0;        /**< s since the end; grows only while ending */
    bool success = false;      /**< the outcome given to the end */
    bool phu = false;          /**< the talisman shield is up */
    double shatter_t = 99.0;   /**< s since the last blocked bolt; below TRIB_SHATTER_DUR it shatters */
    std::optional<int64_t> bolt_start_ms;  /**< monotonic clock at the last strike; none before one */
    int bolt = 1;              /**< number of the last bolt, from 1 (any value; drawing bounds it) */
    int bolts = 10;            /**< bolts of the whole tribulation (any value; drawing bounds it) */

    /** Back to a fresh record, keeping the id's storage. */
    void reset() {
        std::string keep = std::move(id);
        keep.clear();
        *this = trib_record{};
        id = std::move(keep);
    }
};

/** The skies in insertion order, found by key. A handful live at once, so a search is a scan. */
class TribList {
public:
    using const_iterator = RecordPool<trib_record>::const_iterator;

    trib_record* find(std::string_view key) {
        for (trib_record& r : _pool)
            if (r.id == key) return &r;
        return nullptr;
    }
    const trib_record* find(std::string_view key) const {
        for (const trib_record& r : _pool)
            if (r.id == key) return &r;
        return nullptr;
    }
    /** A fresh record at the end with that key (the caller knows there is none yet). */
    trib_record& add(std::string_view key) {
        trib_record& r = _pool.append();
        r.id.assign(key);
        return r;
    }
    /** Drops the record of that key, if any; the others keep their order. */
    void remove(std::string_view key) {
        _pool.drop_if([&](const trib_record& r) { return r.id == key; });
    }
    /** Drops every record for which dead(r) holds, in one in-order pass. */
    template <typename Dead>
    void drop_if(Dead dead) {
        _pool.drop_if(dead);
    }
    void clear() { _pool.clear(); }

    size_t size() const { return _pool.size(); }
    bool empty() const { return _pool.empty(); }
    trib_record& operator[](size_t i) { return _pool[i]; }
    const trib_record& operator[](size_t i) const { return _pool[i]; }
    auto begin() { return _pool.begin(); }
    auto end() { return _pool.end(); }
    const_iterator begin() const { return _pool.begin(); }
    const_iterator end() const { return _pool.end(); }

private:
    RecordPool<trib_record> _pool;
};

}  // namespace quil_fx

using trib_record = quil_fx::trib_record;
