/*
 * Keeps the live effects, floating numbers and sky records of a scene, ages them and paints them.
 * The spawn methods clean the caller's values and append a record to _fx or _nums; process() then
 * moves, ages and drops the records and asks for redraws. draw() paints the main pass, while three
 * child nodes made in enter_tree() serve the strips, the ground and the glow. A kind's name is
 * resolved once, in _append(), so drawing goes by the stored kind_id and glow index. The strips
 * node works from a list of places in _fx, which has to be rebuilt or emptied whenever records are
 * removed.
 */
#include "game/fx/quil_fx_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/fx/quil_fx_kinds.h"
#include "game/fx/quil_fx_numbers.h"
#include "game/fx/quil_fx_simple.h"
#include "game/fx/quil_fx_strips.h"
#include "game/fx/quil_fx_trib_sky.h"
#include "game/ui/quil_style.h"

using quil_fx::safe_color;
using quil_fx::safe_number;
using quil_fx::safe_point;

namespace {

/** Largest caller scale of a strip or effect; far past any the game uses. */
constexpr float MAX_SCALE = 16.0f;

}  // namespace

QuilFxLayer::QuilFxLayer() : eng::Node("fx") {
    set_z_index(Z_INDEX);
    _spare_targets.reserve(64);  // more signature effects than a fight keeps live: passing storage on never grows it
}

QuilFxLayer::~QuilFxLayer() = default;

void QuilFxLayer::enter_tree() {
    if (_strips) return;  // made once; a layer that re-enters keeps its children
    _strips = make_child<QuilFxStrips>(_fx);
    _strips->set_z_index(-1);
    _strips->set_blend_mode(eng::BlendMode::Additive);
    _ground = make_child<GroundLayer>();
    _ground->set_z_index(-5);
    // Absolute takes -5 as it stands instead of adding it to this layer's own Z_INDEX, which puts
    // the ground drawings below the characters.
    _ground->set_z_mode(eng::ZMode::Absolute);
    _ground->host = this;
    _glow = make_child<GlowLayer>();
    _glow->set_z_index(-1);
    _glow->host = this;
}

// ---- spawns ------------------------------------------------------------------------------

fx_record& QuilFxLayer::_append(std::string_view kind) {
    fx_record& r = _fx.append();
    r.kind.assign(kind);
    r.glow = int16_t(quil_fx::glow_index(kind));
    // The signature table is asked first, so a name found there is never looked up as a simple
    // kind; glow is -1 for all others.
    r.kind_id = r.glow >= 0 ? quil_fx::Kind::Signature : quil_fx::simple_kind_of(kind);
    return r;
}

void QuilFxLayer::spawn_fx(eng::Vec2 pos, std::string_view kind, int dir, std::string_view tex, eng::Color color) {
    fx_record& r = _append(kind);
    r.pos = r.from = r.to = safe_point(pos);
    r.dir = dir;
    // With no texture name the record keeps an invalid texture, and _draw_record() then falls
    // through to the simple drawing instead of the picture.
    r.tex = tex.empty() ? eng::Texture{} : QuilStyle::tex(tex);
    r.color = safe_color(color, {1.0f, 0.85f, 0.4f});
    r.dur = kind == "levelup" ? 1.4 : 0.55;
}

// Returns null for an unknown strip name or a texture that is not valid. Both checks come before
// _append(), so a failed spawn leaves no half-filled record in _fx.
fx_record* QuilFxLayer::_append_strip(eng::Vec2 pos, std::string_view name, int dir, float scale) {
    const quil_fx::StripRow* row = quil_fx::find_strip(name);
    if (!row) return nullptr;
    const eng::Texture tex = QuilStyle::tex(row->path);
    if (!tex.valid()) return nullptr;
    const float s = safe_number(scale, 1.0f, 0.0f, MAX_SCALE);
    fx_record& r = _append("strip");
    r.pos = safe_point(pos);
    r.dir = dir;
    r.tex = tex;
    r.frames = row->frames;
    r.dw = row->width * s;
    r.dh = row->height * s;
    r.bottom = row->bottom;
    r.dur = row->frames / 12.0;  // once at 12 frames a second
    return &r;
}

void QuilFxLayer::spawn_strip(eng::Vec2 pos, std::string_view name, int dir, float scale) {
    _append_strip(pos, name, dir, scale);
}

void QuilFxLayer::spawn_projectile_strip(eng::Vec2 from, eng::Vec2 to, std::string_view name, float scale) {
    const eng::Vec2 a = safe_point(from), b = safe_point(to);
    fx_record* r = _append_strip(a, name, b.x >= a.x ? 1 : -1, scale);
    if (!r) return;
    // At 800 units a second, a flight of 320 takes 0.4 s; one of 100 is stretched to 0.24 s and
    // one of 600 cut to 0.5 s, flying at 1200. The lower bound also keeps the division below from
    // dividing by zero when both points coincide.
    r->dur = std::clamp(double((b - a).length()) / 800.0, 0.24, 0.5);  // the whole strip plays in flight
    r->vel = (b - a) / float(r->dur);  // reaches `to` just as it expires
    r->bottom = false;
}

void QuilFxLayer::spawn_number(eng::Vec2 pos, std::string_view text, eng::Color color, float size, float pop) {
    number_record& n = _nums.append();
    n.text.assign(text);
    n.color = safe_color(color, {1, 1, 1, 1});
    n.size = int(std::lround(safe_number(size, 24.0f, 1.0f, 512.0f)));
    n.pop = safe_number(pop, 1.0f, 0.0f, MAX_SCALE);
    n.pos = safe_point(pos) + eng::Vec2{float(_rng.uniform(-14.0, 14.0)), 0.0f};
    n.drift = float(_rng.uniform(-26.0, 26.0)) * n.pop;
}

void QuilFxLayer::spawn_burst(eng::Vec2 pos, eng::Color color, bool big, bool ring) {
    fx_record& r = _append("burst");
    r.pos = r.from = r.to = safe_point(pos);
    r.color = safe_color(color, {1.0f, 0.78f, 0.35f});
    r.big = big;
    r.ring = ring;
    r.seed = _rng.uniform(0.0, double(eng::TAU));
    r.dur = big ? 0.75 : 0.55;
}

void QuilFxLayer::spawn_ring(eng::Vec2 pos, eng::Color color, float radius) {
    fx_record& r = _append("ring");
    r.pos = r.from = r.to = safe_point(pos);
    r.color = safe_color(color, {1.0f, 0.85f, 0.45f});
    r.radius = safe_number(radius, 64.0f, 0.0f, quil_fx::MAX_COORD);
    r.dur = 0.45;
}

void QuilFxLayer::spawn_glow(std::string_view kind, eng::Vec2 pos, int dir, eng::Color color, float scale,
                             eng::Vec2 to_pos, const std::vector<eng::Vec2>& targets, const eng::Json& clone,
                             int weapon_type) {
    fx_record& r = _append(kind);
    r.pos = r.from = safe_point(pos);
    r.to = to_pos.x == 0.0f && to_pos.y == 0.0f ? r.pos : safe_point(to_pos);  // exactly (0, 0): no end point
    r.dir = dir;
    r.color = safe_color(color, {1, 1, 1, 1});
    r.scale = safe_number(scale, 1.0f, 0.0f, MAX_SCALE);
    // Storage left by expired effects is offered for reuse. assign() may take it through the
    // pointer, leaving it null, and just then is the empty slot popped; storage not taken stays
    // for the next spawn.
    quil_fx::TargetList::Storage* spare = _spare_targets.empty() ? nullptr : &_spare_targets.back();
    r.targets.assign(targets, spare);  // a copy: the caller's list need not outlive the call
    if (spare && !*spare) _spare_targets.pop_back();
    r.wt = weapon_type;
    _read_clone(clone, r);
    r.seed = _rng.uniform(0.0, 100.0);
    r.dur = quil_fx::glow_dur(kind);
}

void QuilFxLayer::_read_clone(const eng::Json& clone, fx_record& r) {
    // Read once here, so drawing never touches the Json: {"tex": a resource path, "region": [x, y, w, h]}.
    const eng::Json& tex = eng::read_any(clone, "tex");
    if (tex.is_string()) r.clone_tex = QuilStyle::tex(tex.get_ref<const std::string&>());
    const eng::Json& region = eng::read_arr(clone, "region");
    if (region.size() != 4) return;
    // The four numbers are gathered here first, so a bad one, even the last, leaves clone_region
    // wholly at its default rather than half overwritten.
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!region[i].is_number() || !std::isfinite(region[i].get<double>())) return;  // none: the default
        v[i] = float(std::clamp(region[i].get<double>(), -1e6, 1e6));
    }
    r.clone_region = {v[0], v[1], v[2], v[3]};
}

// ---- queries and clearing ----------------------------------------------------------------

bool QuilFxLayer::has_number_containing(std::string_view needle) const {
    return std::any_of(_nums.begin(), _nums.end(),
                       [&](const number_record& n) { return n.text.find(needle) != std::string::npos; });
}

bool QuilFxLayer::has_fx_kind(std::string_view kind) const {
    // Strips are all stored under the kind "strip", so asking for a strip by its own name finds
    // nothing.
    return std::any_of(_fx.begin(), _fx.end(), [&](const fx_record& r) { return r.kind == kind; });
}

void QuilFxLayer::clear_all() {
    _fx.clear();
    _nums.clear();
    _tribs.clear();
    // The items are places in _fx and would point past its end once it is empty.
    if (_strips) _strips->items.clear();
    _queue_redraws();
}

eng::Rect2 QuilFxLayer::_view_rect_local() const {
    const eng::Affine2 inv = global_transform().inverse();
    const eng::Vec2 v = eng::Viewport::BASE_CANVAS;
    // All four corners are mapped because the layer may be turned or flipped; the result is the
    // upright box around them. With the layer merely shifted by (-100, 0), it starts at (100, 0)
    // and keeps the canvas size.
    const eng::Vec2 corners[4] = {inv.apply({0, 0}), inv.apply({v.x, 0}), inv.apply(v), inv.apply({0, v.y})};
    eng::Vec2 lo = corners[0], hi = corners[0];
    for (const eng::Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

// ---- frame step --------------------------------------------------------------------------

void QuilFxLayer::process(double dt) {
    // Returning here leaves no stale picture: the call that drops the last record still reaches
    // _queue_redraws() at its end.
    if (_fx.empty() && _nums.empty() && _tribs.empty()) return;  // at rest: no ageing, no redraws
    _age_tribs(dt);
    // One pass ages, drops and lists the strips: a kept record's new place is the count kept before it.
    const float move = float(dt);
    std::vector<uint32_t>* strips = _strips ? &_strips->items : nullptr;
    if (strips) strips->clear();
    uint32_t kept = 0;
    // This counts on drop_if visiting the records in order and closing the gaps. For a strip, an
    // expired burst and another strip, the list becomes 0, 1, since the second strip moves down
    // into the burst's place.
    _fx.drop_if([&](fx_record& r) {
        r.t += dt;
        r.pos += r.vel * move;
        if (r.t >= r.dur) {
            // The target storage is rescued before the record goes, so that spawn_glow() can hand
            // it to a later effect.
            if (auto storage = r.targets.release()) _spare_targets.push_back(std::move(storage));
            return true;
        }
        if (strips && r.kind_id == quil_fx::Kind::Strip) strips->push_back(kept);
        ++kept;
        return false;
    });
    _nums.drop_if([&](number_record& n) {
        n.t += dt;
        return n.t >= n.dur;
    });
    _queue_redraws();
}

void QuilFxLayer::_queue_redraws() {
    queue_redraw();
    if (!_strips) return;  // not in a tree yet
    _strips->queue_redraw();
    _glow->queue_redraw();
    _ground->queue_redraw();
}

// ---- main pass ---------------------------------------------------------------------------

void QuilFxLayer::_draw_record(eng::Canvas& canvas, const fx_record& r) {
    const double k = std::clamp(r.t / r.dur, 0.0, 1.0);
    if (r.kind_id == quil_fx::Kind::Strip) return;  // the strips node draws it
    if (r.kind_id == quil_fx::Kind::Signature) {  // never drawn as a simple kind
        // An empty main slot is normal: "dragon", for one, has a painter for the glow pass alone.
        if (quil_fx::Painter p = quil_fx::route(r.glow).main) p(canvas, r, k);
        return;
    }
    if (r.tex.valid()) {
        quil_fx::_draw_picture(canvas, r, k);
        return;
    }
    quil_fx::_draw_simple(canvas, r, k);
}

void QuilFxLayer::draw(eng::Canvas& canvas) {
    // Order is depth here: sky records' ground marks lie under the effects, their clouds and bolts
    // over them, and the numbers come last so that nothing in this pass covers them.
    for (const trib_record& t : _tribs) quil_fx::_draw_trib_ground(canvas, t);
    for (const fx_record& r : _fx) _draw_record(canvas, r);
    if (!_tribs.empty()) {
        const eng::Rect2 v = _view_rect_local();
        for (const trib_record& t : _tribs) {  // a later sky's band covers an earlier one's bolt
            quil_fx::_draw_trib_cloud(canvas, t, v);
            quil_fx::_draw_trib_bolt(canvas, t, v);
            quil_fx::_draw_trib_phu(canvas, t);
            quil_fx::_draw_trib_success(canvas, t, v);
        }
    }
    eng::Gui* gui = tree() ? tree()->gui() : nullptr;
    for (const number_record& n : _nums) quil_fx::draw_number(canvas, gui, n);
}
