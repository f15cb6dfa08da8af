#pragma once
// The world view's registry of other players or of monsters: one record per id in the order the
// ids were first seen, found by the id's text form (7, 7.0 and "7" are one id) while each record
// keeps the id as first received, which signals and snapshots hand back.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"
#include "engine/scene/handle.h"

class QuilActor;

struct QuilWorldRecord {
    eng::Json id;                   /**< as first received */
    eng::Handle<QuilActor> actor;   /**< a child of the world */
    eng::Vec2 target;               /**< last server position: tx, ty, which the actor glides to */
    std::string species;            /**< monsters: fixed on creation */
    bool boss = false;              /**< monsters */
};

class QuilWorldRegistry {
public:
    QuilWorldRecord* find(const eng::Json& id);
    const QuilWorldRecord* find(const eng::Json& id) const;
    QuilWorldRecord& add(const eng::Json& id, QuilActor* actor, eng::Vec2 at);
    /** Frees the record's actor and forgets it; false when the id is not registered. */
    bool remove(const eng::Json& id);
    /** Frees every actor and forgets every record. */
    void clear();

    /** In first-creation order. */
    std::vector<QuilWorldRecord>& records() { return _records; }
    const std::vector<QuilWorldRecord>& records() const { return _records; }
    size_t size() const { return _records.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<QuilWorldRecord> _records;
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> _index;  /**< id text -> record */
};
