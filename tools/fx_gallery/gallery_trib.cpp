// The gallery's tribulation sky: player 1's sky made through the layer's real calls, then posed on
// the paused layer by writing its fields, as the self-test pins a bolt's age.
#include <algorithm>
#include <cstdio>

#include "game/fx/quil_fx_layer.h"
#include "gallery_stage.h"

namespace fx_gallery {

namespace {

/** Age of the sky when --t= is not given: past its fade-in and the band's descent. */
constexpr double DEFAULT_T = 6.0;

/** The i-th value of a pose list, its last past the end, or the fallback for an empty list. */
double pick(const std::vector<double>& list, size_t i, double fallback) {
    return list.empty() ? fallback : list[std::min(i, list.size() - 1)];
}

}  // namespace

void Stage::spawn_trib() {
    const eng::Json id = 1;
    _layer->tribulation_gather(id, _o.pos, _o.phu);
    if (_o.phase == "strike") _layer->tribulation_strike(id, _o.pos, _o.blocked, _o.bolt, _o.bolts, _o.phu);
    if (_o.phase == "end" || _o.phase == "fail") _layer->tribulation_end(id, _o.pos, _o.phase == "end");
    _layer->set_processing(false);  // the poses write the clocks; nothing ages them
    _lifetime = 0.0;
}

size_t Stage::trib_poses() const {
    return std::max({size_t(1), _o.ts.size(), _o.end_ts.size(), _o.shatter_ts.size(), _o.bolt_ts.size()});
}

std::string Stage::pose_trib(size_t i) {
    trib_record* r = _layer->_tribs.find("1");
    if (!r) return {};
    r->t = pick(_o.ts, i, DEFAULT_T);
    r->end_t = pick(_o.end_ts, i, r->end_t);
    r->shatter_t = pick(_o.shatter_ts, i, r->shatter_t);
    r->bolt_t = pick(_o.bolt_ts, i, r->bolt_t);
    _layer->queue_redraw();
    _age = r->t;
    char label[160];
    // The clock the sheet varies comes first, so a narrow cell still shows it.
    std::snprintf(label, sizeof label, "trib %s%s%s bolt %d/%d  bolt_t=%.2f t=%.2f end_t=%.2f shatter_t=%.2f",
                  _o.phase.c_str(), r->phu ? " phu" : "", r->blocked ? " blocked" : "", r->bolt, r->bolts,
                  r->bolt_t, r->t, r->end_t, r->shatter_t);
    return label;
}

}  // namespace fx_gallery
