/*
 * Sets up the map view's children and random source, then advances the view each frame. process
 * eases the zoom first, glides registered players and monsters toward their targets, asks for a
 * ground redraw and runs ambient life last. A species table gives monsters their height and
 * colour, with fallbacks for names not in it.
 */
#include "game/world/quil_world.h"

#include <random>

#include "game/fx/quil_fx_layer.h"
#include "game/world/quil_ambient.h"
#include "game/world/quil_world_layers.h"
#include "game/world/quil_world_looks.h"

namespace {

struct SpeciesLook {
    std::string_view species;
    double h;
    eng::Color col;
};
constexpr eng::Color DEFAULT_MONSTER_COL{0.6f, 0.4f, 0.4f};
constexpr SpeciesLook SPECIES[] = {
    {"cho_hoang", 84, {0.62f, 0.48f, 0.32f}},
    {"khi_rung", 96, {0.58f, 0.4f, 0.24f}},
    {"heo_rung", 100, {0.45f, 0.34f, 0.28f}},
    {"tuong_khi_duoi_cut", 168, {0.5f, 0.32f, 0.18f}},
    {"boss_hac_phong_vuong", 216, {0.3f, 0.12f, 0.45f}},
    {"linh_ho", 92, {0.95f, 0.55f, 0.25f}},
    {"thi_luyen_thu_ho", 190, DEFAULT_MONSTER_COL},
};

const SpeciesLook* look_of(std::string_view species) {
    for (const SpeciesLook& s : SPECIES) {
        if (s.species == species) return &s;
    }
    return nullptr;
}

}  // namespace

double QuilWorld::monster_h(std::string_view species, bool boss) {
    if (const SpeciesLook* s = look_of(species)) return s->h;
    // The boss flag counts only for a species missing from the table: linh_ho stays at 92 either
    // way.
    return boss ? 190.0 : 104.0;
}

eng::Color QuilWorld::monster_col(std::string_view species) {
    const SpeciesLook* s = look_of(species);
    return s ? s->col : DEFAULT_MONSTER_COL;
}

// The children are made at once rather than on entering the tree, so the effects port is there
// from the first call.
QuilWorld::QuilWorld() : eng::Node("world") {
    set_y_sort(true);
    _ground = make_child<GroundLayer>(*this);
    _fx = make_child<QuilFxLayer>();
    _leaves_layer = make_child<LeafLayer>(*this);
    _ambient = std::make_unique<QuilAmbient>(*this);
    _rng.reseed(std::random_device{}());
}

// Defined here because _ambient is a unique_ptr to a class the header only declares, and deleting
// it needs the full type.
QuilWorld::~QuilWorld() = default;

QuilFxPort& QuilWorld::fx() { return *_fx; }

QuilActor* QuilWorld::_make_actor() {
    auto* a = make_child<QuilActor>();
    a->set_trail_rng(&_rng);
    return a;
}

eng::TextureRegion QuilWorld::char_tex(int sect, std::string_view gender) const {
    return QuilWorldLooks::char_tex(sect, gender);
}

void QuilWorld::_glide(QuilWorldRegistry& reg, float k) {
    for (QuilWorldRecord& r : reg.records()) {
        if (QuilActor* a = r.actor.get()) a->set_position(a->position().lerp(r.target, k));
    }
}

void QuilWorld::_update_ambient(double dt) { _ambient->_update_ambient(dt); }

void QuilWorld::process(double dt) {
    _t += dt;
    if (std::abs(zoom - zoom_target) > 0.0005) {
        // The exponential makes the easing independent of frame length: two steps of 0.05 s close
        // the same gap as one of 0.1 s.
        zoom += (zoom_target - zoom) * (1.0 - std::exp(-1.7 * dt));
        if (std::abs(zoom - zoom_target) <= 0.0005) zoom = zoom_target;
        _apply_cam();
    }
    // Capped at 1 so that a frame of 0.1 s or longer lands on the target instead of overshooting.
    const float k = float(std::min(1.0, 10.0 * dt));
    _glide(_players, k);
    _glide(_monsters, k);
    _ground->queue_redraw();
    _update_ambient(dt);
}
