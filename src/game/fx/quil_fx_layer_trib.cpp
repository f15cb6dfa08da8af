// The layer's tribulation operations and the ageing of its skies. A sky is keyed by the player's
// id as text, so 1, 1.0 and "1" are one sky. Its age, shatter and end run on frame time; its bolt
// runs on the tree's monotonic clock from the strike, so a bolt lasts 1.15 s of real time at any
// frame rate or time scale.
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "game/fx/quil_fx_layer.h"

using quil_fx::safe_point;

int64_t QuilFxLayer::_now_ms() const { return tree() ? tree()->clock().msec() : 0; }

trib_record& QuilFxLayer::_gather(std::string_view key, eng::Vec2 pos, bool phu) {
    trib_record* r = _tribs.find(key);
    if (!r) {
        r = &_tribs.add(key);
        r->seed = _rng.uniform01() * 100.0;
        r->bolt_seed = _rng.uniform01() * 100.0;
    }
    r->pos = safe_point(pos);
    r->ending = false;  // a gather during the end cancels it; end_t stays where it was
    r->phu = phu;
    queue_redraw();
    return *r;
}

void QuilFxLayer::tribulation_gather(const eng::Json& id, eng::Vec2 pos, bool phu) {
    _gather(eng::id_text(id), pos, phu);
}

void QuilFxLayer::tribulation_strike(const eng::Json& id, eng::Vec2 pos, bool blocked, int bolt, int bolts,
                                     bool phu) {
    trib_record& r = _gather(eng::id_text(id), pos, phu);
    r.bolt_t = 0.0;  // one bolt per sky: a new strike restarts it with a new shape
    r.bolt_start_ms = _now_ms();
    r.bolt_seed = _rng.uniform01() * 100.0;
    r.blocked = blocked;
    r.bolt = bolt;
    r.bolts = bolts;
    r.shatter_t = blocked ? 0.0 : 99.0;  // an unblocked bolt cuts a running shatter short
}

void QuilFxLayer::tribulation_end(const eng::Json& id, eng::Vec2 pos, bool success) {
    const std::string key = eng::id_text(id);
    const trib_record* before = _tribs.find(key);
    trib_record& r = _gather(key, pos, before && before->phu);  // the shield flag stays as it was
    r.ending = true;
    r.end_t = 0.0;
    r.success = success;
}

void QuilFxLayer::tribulation_remove(const eng::Json& id) {
    _tribs.remove(eng::id_text(id));
    queue_redraw();
}

void QuilFxLayer::tribulation_clear() {
    _tribs.clear();
    queue_redraw();
}

bool QuilFxLayer::tribulation_phu(const eng::Json& id) const {
    const trib_record* r = _tribs.find(eng::id_text(id));
    return r && r->phu;
}

bool QuilFxLayer::tribulation_shatter(const eng::Json& id) const {
    const trib_record* r = _tribs.find(eng::id_text(id));
    return r && r->shatter_t < quil_fx::TRIB_SHATTER_DUR;
}

bool QuilFxLayer::tribulation_active(const eng::Json& id) const {
    if (id.is_null()) return !_tribs.empty();
    return _tribs.find(eng::id_text(id)) != nullptr;
}

void QuilFxLayer::_age_tribs(double dt) {
    if (_tribs.empty()) return;
    const int64_t now = _now_ms();
    // One in-order pass ages every sky and compacts out the ended ones before the frame is drawn.
    _tribs.drop_if([&](trib_record& r) {
        r.t += dt;
        r.bolt_t = r.bolt_start_ms ? double(now - *r.bolt_start_ms) / 1000.0 : r.bolt_t + dt;
        r.shatter_t += dt;
        if (!r.ending) return false;
        r.end_t += dt;
        return r.end_t >= quil_fx::TRIB_END_DUR;
    });
}
