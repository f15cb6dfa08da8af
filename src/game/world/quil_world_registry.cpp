/*
 * Keeps the records in a vector and, beside it, a map from an id's text to its position there, so
 * a change to either must be mirrored in the other. The pointers and references that find and add
 * hand out point into the vector, so a later add or remove can invalidate them.
 */
#include "game/world/quil_world_registry.h"

#include "game/world/quil_actor.h"

QuilWorldRecord* QuilWorldRegistry::find(const eng::Json& id) {
    auto it = _index.find(eng::id_text(id));
    return it == _index.end() ? nullptr : &_records[it->second];
}

const QuilWorldRecord* QuilWorldRegistry::find(const eng::Json& id) const {
    return const_cast<QuilWorldRegistry*>(this)->find(id);
}

QuilWorldRecord& QuilWorldRegistry::add(const eng::Json& id, QuilActor* actor, eng::Vec2 at) {
    // The size before the append is the position the new record takes.
    _index[eng::id_text(id)] = _records.size();
    QuilWorldRecord& r = _records.emplace_back();
    r.id = id;
    r.actor = eng::Handle<QuilActor>(actor);
    r.target = at;
    return r;
}

bool QuilWorldRegistry::remove(const eng::Json& id) {
    auto it = _index.find(eng::id_text(id));
    if (it == _index.end()) return false;
    const size_t at = it->second;
    if (QuilActor* a = _records[at].actor.get()) a->queue_free();
    _records.erase(_records.begin() + std::ptrdiff_t(at));
    _index.erase(it);
    // Later records have moved down one place: removing position 1 of 4 turns positions 2 and 3
    // into 1 and 2.
    for (auto& [key, i] : _index) {
        if (i > at) --i;
    }
    return true;
}

void QuilWorldRegistry::clear() {
    for (QuilWorldRecord& r : _records) {
        if (QuilActor* a = r.actor.get()) a->queue_free();
    }
    _records.clear();
    _index.clear();
}
